#!/bin/sh
# Throwaway certificates for the HTTPS tests, written into the folder given:
#   ca.pem                      the test CA the tests trust
#   leaf.pem / leaf.key         localhost and 127.0.0.1, issued by the CA
#   other-name.pem / .key       issued by the CA for another host name
#   expired.pem / .key          localhost, issued by the CA, valid only in 2020
#   self-signed.pem / .key      localhost, signed by itself
set -eu
dir=$1
cd "$dir"
key() { openssl ecparam -name prime256v1 -genkey -noout -out "$1" 2>/dev/null; }

key ca.key
openssl req -x509 -new -key ca.key -subj "/CN=KAVO Test CA" -days 3650 -out ca.pem \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign"

cat > ca.cnf <<CNF
[ca]
default_ca = test
[test]
dir = .
database = index.txt
new_certs_dir = .
serial = serial
default_md = sha256
policy = any
copy_extensions = copy
unique_subject = no
[any]
commonName = supplied
CNF
: > index.txt
echo 1000 > serial

issue() {  # name subject alt-names [ca options...]
    name=$1; subject=$2; san=$3; shift 3
    key "$name.key"
    openssl req -new -key "$name.key" -subj "/CN=$subject" -addext "subjectAltName=$san" \
        -out "$name.csr"
    openssl ca -batch -config ca.cnf -cert ca.pem -keyfile ca.key -in "$name.csr" \
        -out "$name.pem" -notext "$@" 2>/dev/null
}
issue leaf localhost "DNS:localhost,IP:127.0.0.1" -days 3650
issue other-name other.invalid "DNS:other.invalid" -days 3650
issue expired localhost "DNS:localhost,IP:127.0.0.1" \
    -startdate 20200101000000Z -enddate 20200201000000Z

key self-signed.key
openssl req -x509 -new -key self-signed.key -subj "/CN=localhost" -days 3650 \
    -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" -out self-signed.pem
