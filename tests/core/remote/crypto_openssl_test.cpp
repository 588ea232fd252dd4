// Cross-checks every primitive against OpenSSL on seeded random inputs; OpenSSL is linked
// into the tests only, never into the program.
#include <gtest/gtest.h>

#include <optional>

#include "core/remote/chacha20_poly1305.h"
#include "core/remote/frames.h"
#include "core/remote/hmac_sha256.h"
#include "core/remote/key_schedule.h"
#include "core/remote/x25519.h"
#include "tests/core/remote/crypto_test_util.h"
#include "tests/core/remote/openssl_reference.h"

namespace kavo::core::remote {
namespace {

using testing::Buffer;
using testing::CipherCtxPtr;
using testing::OpenSslHkdf;
using testing::OpenSslHmac;
using testing::OpenSslOpen;
using testing::OpenSslSeal;
using testing::OpenSslX25519;
using testing::SeededBytes;

// Feeds the same scalar and point to both implementations and requires the same verdict as well as
// the same bytes. Forty points are random, half with bit 255 forced on, and 38 more are encodings
// at or above the field prime.
TEST(OpenSsl, X25519MatchesIncludingNonCanonicalAndHighBitPoints) {
    SeededBytes random(100);
    std::vector<Bytes32> points;
    for (int i = 0; i < 40; ++i) {
        Bytes32 u = random.Key();
        if (i % 2 == 0) u[31] |= 0x80;  // bit 255 set
        points.push_back(u);
    }
    // Points are little-endian, so byte 0 is the lowest and p = 2^255 - 19 is ed ff ... ff 7f. The
    // loop takes the 19 values ed to ff and ends when the 8-bit counter wraps to 0.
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
        // Some points must be refused: low = 0xed encodes p, which reduces to 0 and gives an
        // all-zero secret. Both sides have to agree on that before either value is read.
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
        // Truncation keeps the low 32 bits, so the counter ranges over its whole width and not
        // just small block numbers.
        const auto counter = static_cast<std::uint32_t>(random.Next());
        std::array<std::uint8_t, 64> ours;
        ChaCha20Block(key.data(), nonce.data(), counter, ours.data());

        // OpenSSL takes a 16-byte IV here: the block counter as four little-endian bytes, then the
        // 12-byte nonce. Counter 0x01020304 becomes 04 03 02 01.
        Buffer iv = {static_cast<std::uint8_t>(counter), static_cast<std::uint8_t>(counter >> 8),
                     static_cast<std::uint8_t>(counter >> 16),
                     static_cast<std::uint8_t>(counter >> 24)};
        iv.insert(iv.end(), nonce.begin(), nonce.end());
        CipherCtxPtr ctx(EVP_CIPHER_CTX_new());
        // Encrypting zeros returns the bare keystream, since XOR with zero changes nothing.
        const Buffer zeros(64, 0);
        Buffer theirs(64);
        int length = 0;
        ASSERT_EQ(EVP_EncryptInit_ex(ctx.get(), EVP_chacha20(), nullptr, key.data(), iv.data()), 1);
        ASSERT_EQ(EVP_EncryptUpdate(ctx.get(), theirs.data(), &length, zeros.data(), 64), 1);
        EXPECT_EQ(Buffer(ours.begin(), ours.end()), theirs);
    }
}

// Tries 131 message lengths with 41 additional-data lengths, which covers empty input, every
// padding remainder modulo 16 and the block borders at 64 and 128 bytes.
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
            // The sealed buffer holds at least the 16-byte tag, so the modulus is never zero, even
            // for an empty message. The chosen bit may fall in the ciphertext or in the tag.
            const std::size_t bit = random.Next() % (flipped.size() * 8);
            flipped[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
            EXPECT_FALSE(ChaCha20Poly1305Open(key, nonce, flipped, aad));
            EXPECT_FALSE(OpenSslOpen(key, nonce, flipped, aad));
        }
    }
}

TEST(OpenSsl, AeadMatchesForLongMessagesAcrossTheWideBlockPath) {
    SeededBytes random(106);
    // 512 bytes are eight ChaCha20 blocks, and the first three lengths sit just below, on and
    // above that size. 1041 is two such runs plus 17 bytes, which leaves a tail that is itself not
    // a whole block.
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
        // SHA-256 padding needs at least 9 bytes, so 55 is the longest tail that still fits in its
        // block and 56 spills into another. 119 is 64 + 55, the same edge one block later.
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
            // Varies the info size with the output length: 1 gives 10 bytes, 32 gives 20, and 33
            // and 8160 give none.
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
    // Uses up counter 0, so the frame examined below carries counter 1 and a wrong byte order in
    // the nonce would be visible.
    SealFrame(server, testing::Text("{}"));
    const Buffer frame = *SealFrame(server, message);

    // Server to viewer: the session key itself, nonce 00000000 || counter big-endian.
    ASSERT_EQ(frame[4], 0x02);
    // Bytes 5 to 12 of the frame hold the counter, and four zero bytes in front of them complete
    // the 12-byte nonce. The sealed body starts at byte 13.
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
    // The server has already sent two frames and still accepts counter 0 here, so its receive
    // counter is separate from its send counter.
    EXPECT_EQ(*OpenFrame(server, EncodeSealedFrame(0, body)), message);
}

}  // namespace
}  // namespace kavo::core::remote
