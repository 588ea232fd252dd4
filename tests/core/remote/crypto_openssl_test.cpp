// Cross-checks every primitive against OpenSSL on seeded random inputs; OpenSSL is linked
// into the tests only, never into the program.
#include <gtest/gtest.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>

#include <memory>
#include <optional>

#include "core/remote/chacha20_poly1305.h"
#include "core/remote/frames.h"
#include "core/remote/hmac_sha256.h"
#include "core/remote/key_schedule.h"
#include "core/remote/x25519.h"
#include "tests/core/remote/crypto_test_util.h"

namespace kavo::core::remote {
namespace {

using testing::SeededBytes;
using Buffer = std::vector<std::uint8_t>;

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

std::optional<Bytes32> OpenSslX25519(const Bytes32& privateKey, const Bytes32& peer) {
    PkeyPtr own(EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, privateKey.data(), 32));
    PkeyPtr other(EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, peer.data(), 32));
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new(own.get(), nullptr));
    Bytes32 out{};
    std::size_t length = out.size();
    if (EVP_PKEY_derive_init(ctx.get()) <= 0 ||
        EVP_PKEY_derive_set_peer(ctx.get(), other.get()) <= 0 ||
        EVP_PKEY_derive(ctx.get(), out.data(), &length) <= 0 || length != 32) {
        return std::nullopt;
    }
    return out;
}

Buffer OpenSslSeal(ByteView key, ByteView nonce, ByteView plaintext, ByteView aad) {
    CipherCtxPtr ctx(EVP_CIPHER_CTX_new());
    Buffer out(plaintext.size() + 16);
    int length = 0;
    EXPECT_EQ(
        EVP_EncryptInit_ex(ctx.get(), EVP_chacha20_poly1305(), nullptr, key.data(), nonce.data()),
        1);
    if (!aad.empty()) {
        EXPECT_EQ(EVP_EncryptUpdate(ctx.get(), nullptr, &length, aad.data(),
                                    static_cast<int>(aad.size())),
                  1);
    }
    if (!plaintext.empty()) {
        EXPECT_EQ(EVP_EncryptUpdate(ctx.get(), out.data(), &length, plaintext.data(),
                                    static_cast<int>(plaintext.size())),
                  1);
    }
    EXPECT_EQ(EVP_EncryptFinal_ex(ctx.get(), out.data() + plaintext.size(), &length), 1);
    EXPECT_EQ(
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_GET_TAG, 16, out.data() + plaintext.size()),
        1);
    return out;
}

std::optional<Buffer> OpenSslOpen(ByteView key, ByteView nonce, ByteView sealed, ByteView aad) {
    CipherCtxPtr ctx(EVP_CIPHER_CTX_new());
    const std::size_t n = sealed.size() - 16;
    Buffer out(n + 16);
    Buffer tag(sealed.end() - 16, sealed.end());
    int length = 0;
    EVP_DecryptInit_ex(ctx.get(), EVP_chacha20_poly1305(), nullptr, key.data(), nonce.data());
    if (!aad.empty()) {
        EVP_DecryptUpdate(ctx.get(), nullptr, &length, aad.data(), static_cast<int>(aad.size()));
    }
    if (n > 0)
        EVP_DecryptUpdate(ctx.get(), out.data(), &length, sealed.data(), static_cast<int>(n));
    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_SET_TAG, 16, tag.data());
    if (EVP_DecryptFinal_ex(ctx.get(), out.data() + n, &length) <= 0) return std::nullopt;
    out.resize(n);
    return out;
}

Bytes32 OpenSslHmac(ByteView key, ByteView message) {
    MacPtr mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
    MacCtxPtr ctx(EVP_MAC_CTX_new(mac.get()));
    char digest[] = "SHA256";
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                 OSSL_PARAM_END};
    static const std::uint8_t kEmpty = 0;
    EXPECT_EQ(EVP_MAC_init(ctx.get(), key.empty() ? &kEmpty : key.data(), key.size(), params), 1);
    EXPECT_EQ(EVP_MAC_update(ctx.get(), message.data(), message.size()), 1);
    Bytes32 out{};
    std::size_t length = 0;
    EXPECT_EQ(EVP_MAC_final(ctx.get(), out.data(), &length, out.size()), 1);
    return out;
}

Buffer OpenSslHkdf(ByteView ikm, ByteView salt, std::size_t length, ByteView info) {
    KdfPtr kdf(EVP_KDF_fetch(nullptr, "HKDF", nullptr));
    KdfCtxPtr ctx(EVP_KDF_CTX_new(kdf.get()));
    char digest[] = "SHA256";
    Buffer ikmCopy(ikm.begin(), ikm.end()), saltCopy(salt.begin(), salt.end()),
        infoCopy(info.begin(), info.end());
    std::vector<OSSL_PARAM> params = {
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, ikmCopy.data(), ikmCopy.size())};
    if (!saltCopy.empty()) {
        params.push_back(OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, saltCopy.data(),
                                                           saltCopy.size()));
    }
    if (!infoCopy.empty()) {
        params.push_back(OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, infoCopy.data(),
                                                           infoCopy.size()));
    }
    params.push_back(OSSL_PARAM_construct_end());
    Buffer out(length);
    EXPECT_EQ(EVP_KDF_derive(ctx.get(), out.data(), out.size(), params.data()), 1);
    return out;
}

TEST(OpenSsl, X25519MatchesIncludingNonCanonicalAndHighBitPoints) {
    SeededBytes random(100);
    std::vector<Bytes32> points;
    for (int i = 0; i < 40; ++i) {
        Bytes32 u = random.Key();
        if (i % 2 == 0) u[31] |= 0x80;  // bit 255 set
        points.push_back(u);
    }
    for (std::uint8_t low = 0xed; low != 0; ++low) {  // p .. 2^255 - 1, with and without bit 255
        Bytes32 u;
        u.fill(0xff);
        u[0] = low;
        u[31] = 0x7f;
        points.push_back(u);
        u[31] = 0xff;
        points.push_back(u);
    }
    for (const Bytes32& u : points) {
        const Bytes32 scalar = random.Key();
        const auto ours = X25519SharedSecret(scalar, u);
        const auto theirs = OpenSslX25519(scalar, u);
        ASSERT_EQ(ours.has_value(), theirs.has_value()) << testing::ToHex(u);
        if (ours) {
            EXPECT_EQ(*ours, *theirs) << testing::ToHex(u);
        }
    }
}

TEST(OpenSsl, ChaCha20KeystreamMatches) {
    SeededBytes random(101);
    for (int i = 0; i < 20; ++i) {
        const Bytes32 key = random.Key();
        const Buffer nonce = random.Bytes(12);
        const auto counter = static_cast<std::uint32_t>(random.Next());
        std::array<std::uint8_t, 64> ours;
        ChaCha20Block(key.data(), nonce.data(), counter, ours.data());

        Buffer iv = {static_cast<std::uint8_t>(counter), static_cast<std::uint8_t>(counter >> 8),
                     static_cast<std::uint8_t>(counter >> 16),
                     static_cast<std::uint8_t>(counter >> 24)};
        iv.insert(iv.end(), nonce.begin(), nonce.end());
        CipherCtxPtr ctx(EVP_CIPHER_CTX_new());
        const Buffer zeros(64, 0);
        Buffer theirs(64);
        int length = 0;
        ASSERT_EQ(EVP_EncryptInit_ex(ctx.get(), EVP_chacha20(), nullptr, key.data(), iv.data()), 1);
        ASSERT_EQ(EVP_EncryptUpdate(ctx.get(), theirs.data(), &length, zeros.data(), 64), 1);
        EXPECT_EQ(Buffer(ours.begin(), ours.end()), theirs);
    }
}

TEST(OpenSsl, AeadMatchesForEveryLengthAndRefusesFlippedBits) {
    SeededBytes random(102);
    for (std::size_t length = 0; length <= 130; ++length) {
        for (std::size_t aadLength = 0; aadLength <= 40; ++aadLength) {
            const Bytes32 key = random.Key();
            const Buffer nonce = random.Bytes(12);
            const Buffer plaintext = random.Bytes(length);
            const Buffer aad = random.Bytes(aadLength);
            const auto sealed = ChaCha20Poly1305Seal(key, nonce, plaintext, aad);
            ASSERT_TRUE(sealed);
            ASSERT_EQ(*sealed, OpenSslSeal(key, nonce, plaintext, aad))
                << length << "/" << aadLength;
            EXPECT_EQ(*OpenSslOpen(key, nonce, *sealed, aad), plaintext);

            Buffer flipped = *sealed;
            const std::size_t bit = random.Next() % (flipped.size() * 8);
            flipped[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
            EXPECT_FALSE(ChaCha20Poly1305Open(key, nonce, flipped, aad));
            EXPECT_FALSE(OpenSslOpen(key, nonce, flipped, aad));
        }
    }
}

TEST(OpenSsl, AeadMatchesForLongMessagesAcrossTheWideBlockPath) {
    SeededBytes random(106);
    for (std::size_t length : {511u, 512u, 513u, 1041u, 4096u, 70000u}) {
        const Bytes32 key = random.Key();
        const Buffer nonce = random.Bytes(12);
        const Buffer plaintext = random.Bytes(length);
        const auto sealed = ChaCha20Poly1305Seal(key, nonce, plaintext, {});
        ASSERT_TRUE(sealed);
        EXPECT_EQ(*sealed, OpenSslSeal(key, nonce, plaintext, {})) << length;
        EXPECT_EQ(*ChaCha20Poly1305Open(key, nonce, *sealed, {}), plaintext);
    }
}

TEST(OpenSsl, HmacMatchesForKeysAroundTheBlockSize) {
    SeededBytes random(103);
    for (std::size_t keyLength : {0u, 64u, 65u, 131u}) {
        for (std::size_t messageLength : {0u, 1u, 55u, 56u, 64u, 119u, 1000u}) {
            const Buffer key = random.Bytes(keyLength);
            const Buffer message = random.Bytes(messageLength);
            EXPECT_EQ(HmacSha256(key, message), OpenSslHmac(key, message))
                << keyLength << "/" << messageLength;
        }
    }
}

TEST(OpenSsl, HkdfMatchesForOutputLengthsToTheLimit) {
    SeededBytes random(104);
    for (std::size_t length : {1u, 32u, 33u, 8160u}) {
        for (std::size_t saltLength : {0u, 13u, 80u}) {
            const Buffer ikm = random.Bytes(32);
            const Buffer salt = random.Bytes(saltLength);
            const Buffer info = random.Bytes(length % 3 * 10);
            EXPECT_EQ(HkdfSha256(ikm, salt, length, info), OpenSslHkdf(ikm, salt, length, info))
                << length << "/" << saltLength;
        }
    }
}

TEST(OpenSsl, CoreFramesOpenInPlainOpenSslWithTheKeyDirections) {
    const Bytes32 sessionKey = SeededBytes(105).Key();
    FrameCipher server = MakeServerFrameCipher(sessionKey);
    const Buffer message = testing::Text("{\"t\":\"hb\"}");
    SealFrame(server, testing::Text("{}"));
    const Buffer frame = *SealFrame(server, message);

    // Server to viewer: the session key itself, nonce 00000000 || counter big-endian.
    ASSERT_EQ(frame[4], 0x02);
    const Buffer nonce = {0,        0,        0,        0,         frame[5],  frame[6],
                          frame[7], frame[8], frame[9], frame[10], frame[11], frame[12]};
    EXPECT_EQ(nonce, testing::Hex("00000000 0000000000000001"));
    const auto opened = OpenSslOpen(sessionKey, nonce, ByteView(frame).subspan(13), {});
    ASSERT_TRUE(opened);
    EXPECT_EQ(*opened, message);

    // Viewer to server: the client-frame key derived from the session key.
    const Bytes32 clientKey = DeriveClientFrameKey(sessionKey);
    const Buffer zeroNonce(12, 0);
    const Buffer body = OpenSslSeal(clientKey, zeroNonce, message, {});
    EXPECT_EQ(*OpenFrame(server, EncodeSealedFrame(0, body)), message);
}

}  // namespace
}  // namespace kavo::core::remote
