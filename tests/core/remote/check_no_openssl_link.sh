#!/bin/sh
# Fails when a product library or program depends on libcrypto or libssl, either as a
# shared-library dependency or through an unresolved OpenSSL symbol. The --control file is
# known to link OpenSSL and must be caught, so a broken check cannot pass silently.
set -eu

openssl_use() {
    file=$1
    if readelf -d "$file" 2>/dev/null | grep -Eq 'NEEDED.*lib(crypto|ssl)\.so'; then
        echo "$file: needs $(readelf -d "$file" | grep -Eo 'lib(crypto|ssl)\.so[^]]*' | head -1)"
        return 0
    fi
    symbols=$(nm -u "$file" 2>/dev/null |
        grep -Eo '\b(EVP|OPENSSL|SSL|CRYPTO|ERR|BIO|OSSL)_[A-Za-z0-9_]+' | sort -u | head -3)
    if [ -n "$symbols" ]; then
        echo "$file: uses" $symbols
        return 0
    fi
    return 1
}

control=""
if [ "${1:-}" = "--control" ]; then
    control=$2
    shift 2
fi
if [ -n "$control" ] && ! openssl_use "$control" >/dev/null; then
    echo "check is blind: $control links OpenSSL but was not detected"
    exit 1
fi

status=0
for file in "$@"; do
    [ -n "$file" ] || continue
    if [ ! -e "$file" ]; then
        echo "$file: missing"
        status=1
    elif openssl_use "$file"; then
        status=1
    else
        echo "$file: no OpenSSL"
    fi
done
exit $status
