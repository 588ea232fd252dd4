/*
 * Wraps OpenSSL's key exchange, authenticated encryption, HMAC, HKDF and SHA-256 as functions that
 * take byte views and return their result by value. They share no state: each call creates its own
 * OpenSSL objects and frees them on return. A key exchange or an opening that fails returns an
 * empty optional, since tests may provoke that, while the sealing, HMAC and HKDF helpers throw
 * through OpenSslRequire.
 */
#pragma once

// OpenSSL counterparts of the remote cipher primitives, for tests only: the program never
// links OpenSSL, so a mistake shared by our own primitives and their users cannot hide here.
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/sha.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/remote/secret_bytes.h"

namespace kavo::core::remote::testing {

using Buffer = std::vector<std::uint8_t>;

// A failing OpenSSL call throws, which fails the test that made it.
inline void OpenSslRequire(bool ok) {
    if (!ok) throw std::runtime_error("OpenSSL call failed");
}

// The free function is part of the type, so a handle cannot be given the wrong one, and unique_ptr
// skips the call for null. Locals are destroyed in reverse order, so a context goes before the
// object it was made from.
template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using PkeyCtxPtr = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using CipherCtxPtr = std::unique_ptr<EVP_CIPHER_CTX, Deleter<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>>;
using MacPtr = std::unique_ptr<EVP_MAC, Deleter<EVP_MAC, EVP_MAC_free>>;
using MacCtxPtr = std::unique_ptr<EVP_MAC_CTX, Deleter<EVP_MAC_CTX, EVP_MAC_CTX_free>>;
using KdfPtr = std::unique_ptr<EVP_KDF, Deleter<EVP_KDF, EVP_KDF_free>>;
using KdfCtxPtr = std::unique_ptr<EVP_KDF_CTX, Deleter<EVP_KDF_CTX, EVP_KDF_CTX_free>>;

inline std::optional<Bytes32> OpenSslX25519(const Bytes32& privateKey, const Bytes32& peer) {
    PkeyPtr own(EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, privateKey.data(), 32));
    PkeyPtr other(EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, peer.data(), 32));
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new(own.get(), nullptr));
    Bytes32 out{};
    // Goes in as the room available and comes back as the number of bytes written.
    std::size_t length = out.size();
    // The order is fixed: init, peer, derive. OpenSSL also refuses a peer key that leads to an
    // all-zero secret, and that ends here as nullopt.
    if (EVP_PKEY_derive_init(ctx.get()) <= 0 ||
        EVP_PKEY_derive_set_peer(ctx.get(), other.get()) <= 0 ||
        EVP_PKEY_derive(ctx.get(), out.data(), &length) <= 0 || length != 32) {
        return std::nullopt;
    }
    return out;
}

inline Bytes32 OpenSslX25519PublicKey(const Bytes32& privateKey) {
    PkeyPtr own(EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, privateKey.data(), 32));
    Bytes32 out{};
    std::size_t length = out.size();
    OpenSslRequire(EVP_PKEY_get_raw_public_key(own.get(), out.data(), &length) == 1);
    return out;
}

// Returns the ciphertext with the 16-byte tag behind it: 5 bytes of plaintext give 21, with the
// tag at offset 5.
inline Buffer OpenSslSeal(ByteView key, ByteView nonce, ByteView plaintext, ByteView aad) {
    CipherCtxPtr ctx(EVP_CIPHER_CTX_new());
    Buffer out(plaintext.size() + 16);
    int length = 0;
    // No lengths are passed, so the key must have 32 bytes and the nonce 12, the cipher's default.
    OpenSslRequire(EVP_EncryptInit_ex(ctx.get(), EVP_chacha20_poly1305(), nullptr, key.data(),
                                      nonce.data()) == 1);
    if (!aad.empty()) {
        // A null output marks the data as authenticated but not encrypted; it has to go in before
        // any plaintext.
        OpenSslRequire(EVP_EncryptUpdate(ctx.get(), nullptr, &length, aad.data(),
                                         static_cast<int>(aad.size())) == 1);
    }
    if (!plaintext.empty()) {
        OpenSslRequire(EVP_EncryptUpdate(ctx.get(), out.data(), &length, plaintext.data(),
                                         static_cast<int>(plaintext.size())) == 1);
    }
    // The tag exists only once the encryption is finalised, so this comes before fetching it.
    OpenSslRequire(EVP_EncryptFinal_ex(ctx.get(), out.data() + plaintext.size(), &length) == 1);
    OpenSslRequire(EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_GET_TAG, 16,
                                       out.data() + plaintext.size()) == 1);
    return out;
}

// Undoes OpenSslSeal, or returns nullopt when key, nonce, data or tag do not match. The input must
// hold at least the 16 tag bytes; the phone checks this before calling.
inline std::optional<Buffer> OpenSslOpen(ByteView key, ByteView nonce, ByteView sealed,
                                         ByteView aad) {
    CipherCtxPtr ctx(EVP_CIPHER_CTX_new());
    const std::size_t n = sealed.size() - 16;
    // The spare bytes keep out.data() + n inside the buffer even for an empty message; they are
    // cut off at the end.
    Buffer out(n + 16);
    // Copied because the control call below takes a pointer to non-const data.
    Buffer tag(sealed.end() - 16, sealed.end());
    int length = 0;
    EVP_DecryptInit_ex(ctx.get(), EVP_chacha20_poly1305(), nullptr, key.data(), nonce.data());
    if (!aad.empty()) {
        EVP_DecryptUpdate(ctx.get(), nullptr, &length, aad.data(), static_cast<int>(aad.size()));
    }
    if (n > 0)
        EVP_DecryptUpdate(ctx.get(), out.data(), &length, sealed.data(), static_cast<int>(n));
    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_SET_TAG, 16, tag.data());
    // The plaintext is already in out by now, but it is handed over only if the tag proves
    // genuine.
    if (EVP_DecryptFinal_ex(ctx.get(), out.data() + n, &length) <= 0) return std::nullopt;
    out.resize(n);
    return out;
}

inline Bytes32 OpenSslHmac(ByteView key, ByteView message) {
    MacPtr mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
    MacCtxPtr ctx(EVP_MAC_CTX_new(mac.get()));
    char digest[] = "SHA256";
    // The parameter takes a non-const pointer, hence the local array; size 0 lets OpenSSL measure
    // the string itself.
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                 OSSL_PARAM_END};
    static const std::uint8_t kEmpty = 0;
    OpenSslRequire(
        EVP_MAC_init(ctx.get(), key.empty() ? &kEmpty : key.data(), key.size(), params) == 1);
    OpenSslRequire(EVP_MAC_update(ctx.get(), message.data(), message.size()) == 1);
    Bytes32 out{};
    std::size_t length = 0;
    OpenSslRequire(EVP_MAC_final(ctx.get(), out.data(), &length, out.size()) == 1);
    return out;
}

inline Buffer OpenSslHkdf(ByteView ikm, ByteView salt, std::size_t length, ByteView info) {
    KdfPtr kdf(EVP_KDF_fetch(nullptr, "HKDF", nullptr));
    KdfCtxPtr ctx(EVP_KDF_CTX_new(kdf.get()));
    char digest[] = "SHA256";
    // The parameters store plain non-const pointers, so these copies must live until the derive
    // call has run.
    Buffer ikmCopy(ikm.begin(), ikm.end()), saltCopy(salt.begin(), salt.end()),
        infoCopy(info.begin(), info.end());
    std::vector<OSSL_PARAM> params = {
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, ikmCopy.data(), ikmCopy.size())};
    // HKDF treats a missing salt as a block of zeros, so leaving an empty one out gives the
    // standard result. The phone's client key is derived this way.
    if (!saltCopy.empty()) {
        params.push_back(OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, saltCopy.data(),
                                                           saltCopy.size()));
    }
    if (!infoCopy.empty()) {
        params.push_back(OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, infoCopy.data(),
                                                           infoCopy.size()));
    }
    // The array is passed without a count; OpenSSL reads on until it meets this end marker.
    params.push_back(OSSL_PARAM_construct_end());
    Buffer out(length);
    OpenSslRequire(EVP_KDF_derive(ctx.get(), out.data(), out.size(), params.data()) == 1);
    return out;
}

inline Bytes32 OpenSslSha256(ByteView data) {
    Bytes32 out{};
    // SHA256 is told no output size; Bytes32 has exactly the 32 bytes it writes.
    SHA256(data.data(), data.size(), out.data());
    return out;
}

}  // namespace kavo::core::remote::testing
