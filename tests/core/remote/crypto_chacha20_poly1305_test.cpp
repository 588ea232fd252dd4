/*
 * Runs ChaCha20, Poly1305 and the combined seal and open calls against the RFC 8439 vectors, then
 * tries inputs that must be refused. The tests climb in layers: the raw block function, the
 * authenticator, the one-time key taken from block zero, and finally whole sealed messages. When a
 * sealed-message test fails, the lower layers show whether the cause is a primitive or the way
 * they are joined. Inputs are decoded from hex and results are mostly compared as lower-case hex,
 * so a mismatch can be read directly against the RFC. The tests share no mutable state and can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/remote/chacha20_poly1305.h"
#include "tests/core/remote/crypto_test_util.h"

namespace kavo::core::remote {
namespace {

using testing::Hex;
using testing::Sequence;
using testing::Text;
using testing::ToHex;

// These 114 bytes fill one 64-byte ChaCha20 block and leave 50 bytes in a second, so the seal test
// also covers a partial final block.
const char* const kSunscreen =
    "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the future, "
    "sunscreen would be it.";

// Returns the 64-byte keystream block as 128 hex digits. ChaCha20Block receives bare pointers and
// cannot see the vector sizes, so callers must pass a 32-byte key and a 12-byte nonce; a shorter
// vector would be read past its end.
std::string Block(const std::vector<std::uint8_t>& key, const std::vector<std::uint8_t>& nonce,
                  std::uint32_t counter) {
    std::array<std::uint8_t, 64> out;
    ChaCha20Block(key.data(), nonce.data(), counter, out.data());
    return ToHex(out);
}

TEST(ChaCha20, Rfc8439BlockVectors) {
    struct Case {
        const char* key;
        const char* nonce;
        std::uint32_t counter;
        const char* block;
    };
    // 64 hex digits make 32 zero bytes. The cases keep c_str() pointers into this string, so it
    // has to be declared before them and stay unchanged while they are used.
    const std::string zeros32(64, '0');
    // The appendix cases move one input at a time away from all zeros: the counter, the last key
    // byte, the second key byte, then the last nonce byte. A word loaded in the wrong place or
    // byte order therefore shows up in a specific case.
    const Case cases[] = {
        // Section 2.3.2.
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "000000090000004a00000000", 1,
         "10f1e7e4d13b5915500fdd1fa32071c4c7d1f4c733c068030422aa9ac3d46c4e"
         "d2826446079faa0914c2d705d98b02a2b5129cd1de164eb9cbd083e8a2503c4e"},
        // Appendix A.1, vectors 1 to 5.
        {zeros32.c_str(), "000000000000000000000000", 0,
         "76b8e0ada0f13d90405d6ae55386bd28bdd219b8a08ded1aa836efcc8b770dc7"
         "da41597c5157488d7724e03fb8d84a376a43b8f41518a11cc387b669b2ee6586"},
        {zeros32.c_str(), "000000000000000000000000", 1,
         "9f07e7be5551387a98ba977c732d080dcb0f29a048e3656912c6533e32ee7aed"
         "29b721769ce64e43d57133b074d839d531ed1f28510afb45ace10a1f4b794d6f"},
        {"0000000000000000000000000000000000000000000000000000000000000001",
         "000000000000000000000000", 1,
         "3aeb5224ecf849929b9d828db1ced4dd832025e8018b8160b82284f3c949aa5a"
         "8eca00bbb4a73bdad192b5c42f73f2fd4e273644c8b36125a64addeb006c13a0"},
        {"00ff000000000000000000000000000000000000000000000000000000000000",
         "000000000000000000000000", 2,
         "72d54dfbf12ec44b362692df94137f328fea8da73990265ec1bbbea1ae9af0ca"
         "13b25aa26cb4a648cb9b9d1be65b2c0924a66c54d545ec1b7374f4872e99f096"},
        {zeros32.c_str(), "000000000000000000000002", 0,
         "c2c64d378cd536374ae204b9ef933fcd1a8b2288b3dfa49672ab765b54ee27c7"
         "8a970e0e955c14f3a88e741b97c286f75f8fc299e8148362fa198a39531bed6d"},
    };
    for (const Case& c : cases) {
        // The left side is a std::string, so this compares characters and not the address held in
        // c.block. Three cases share the zero key, so tell them apart by the expected block in the
        // failure output.
        EXPECT_EQ(Block(Hex(c.key), Hex(c.nonce), c.counter), c.block) << c.key;
    }
}

// A Poly1305 key is r in its first 16 bytes and s in its last 16. The message is evaluated as a
// polynomial in r modulo p = 2^130 - 5, s is added, and the low 128 bits are the tag,
// little-endian.
TEST(Poly1305, Rfc8439MacVectors) {
    struct Case {
        std::string key;
        std::vector<std::uint8_t> message;
        const char* tag;
    };
    // With r equal to 1 or 2 and s equal to 0, the multiplication is trivial and the tag shows the
    // reduced sum itself, which makes carry and reduction mistakes visible.
    const std::string r1 = "01000000000000000000000000000000";
    const std::string r2 = "02000000000000000000000000000000";
    const std::string s0 = "00000000000000000000000000000000";
    const std::string ff = "ffffffffffffffffffffffffffffffff";
    // Four 16-byte blocks, used with an r that has a bit set in its upper half as well, so
    // products carry across the 64-bit boundary.
    const auto tenMessage =
        Hex("e33594d7505e43b900000000000000003394d7505e4379cd0100000000000000"
            "0000000000000000000000000000000001000000000000000000000000000000");
    // The first three of the four blocks, so the pair of cases shows the state before and after
    // the last block: tag 13... becomes 14...55....
    const std::vector<std::uint8_t> elevenMessage(tenMessage.begin(), tenMessage.begin() + 48);
    // Several cases sit on the edge of the reduction. For r = 2 and a block of all ff, the block
    // with its extra top bit is 2^129 - 1; doubled it is 2^130 - 2, which is p + 3, so the tag is
    // 03. For the block fdff...ff the product is 2^130 - 6, or p - 1, which must not be reduced,
    // and its low 128 bits give faff...ff.
    const Case cases[] = {
        // Section 2.5.2.
        {"85d6be7857556d337f4452fe42d506a80103808afb0db2fd4abff6af4149f51b",
         Text("Cryptographic Forum Research Group"), "a8061dc1305136c6c22b8baf0c0127a9"},
        // Appendix A.3, vectors 1 and 4 to 11.
        {"0000000000000000000000000000000000000000000000000000000000000000",
         std::vector<std::uint8_t>(64, 0), "00000000000000000000000000000000"},
        {"1c9240a5eb55d38af333888604f6b5f0473917c1402b80099dca5cbc207075c0",
         Text("'Twas brillig, and the slithy toves\nDid gyre and gimble in the wabe:\nAll mimsy "
              "were the borogoves,\nAnd the mome raths outgrabe."),
         "4541669a7eaaee61e708dc7cbcc5eb62"},
        {r2 + s0, Hex(ff), "03000000000000000000000000000000"},
        {r2 + ff, Hex("02000000000000000000000000000000"), "03000000000000000000000000000000"},
        {r1 + s0, Hex(ff + "f0ffffffffffffffffffffffffffffff" + "11000000000000000000000000000000"),
         "05000000000000000000000000000000"},
        {r1 + s0, Hex(ff + "fbfefefefefefefefefefefefefefefe" + "01010101010101010101010101010101"),
         "00000000000000000000000000000000"},
        {r2 + s0, Hex("fdffffffffffffffffffffffffffffff"), "faffffffffffffffffffffffffffffff"},
        {"01000000000000000400000000000000" + s0, tenMessage, "14000000000000005500000000000000"},
        {"01000000000000000400000000000000" + s0, elevenMessage,
         "13000000000000000000000000000000"},
    };
    for (const Case& c : cases) {
        const auto key = Hex(c.key);
        EXPECT_EQ(ToHex(detail::Poly1305(key.data(), c.message)), c.tag) << c.key;
    }
}

// The one-time Poly1305 key is the first half of the keystream block with counter 0, which is why
// message encryption has to start at counter 1: reusing block 0 would expose the authenticator
// key.
TEST(Poly1305, Rfc8439OneTimeKeyGeneration) {
    struct Case {
        const char* key;
        const char* nonce;
        const char* oneTimeKey;
    };
    const Case cases[] = {
        // Section 2.6.2.
        {"808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f",
         "000000000001020304050607",
         "8ad5a08b905f81cc815040274ab29471a833b637e3fd0da508dbb8e2fdd1a646"},
        // Appendix A.4.
        {"0000000000000000000000000000000000000000000000000000000000000000",
         "000000000000000000000000",
         "76b8e0ada0f13d90405d6ae55386bd28bdd219b8a08ded1aa836efcc8b770dc7"},
        {"0000000000000000000000000000000000000000000000000000000000000001",
         "000000000000000000000002",
         "ecfa254f845f647473d3cb140da9e87606cb33066c447b87bc2666dde3fbb739"},
        {"1c9240a5eb55d38af333888604f6b5f0473917c1402b80099dca5cbc207075c0",
         "000000000000000000000002",
         "965e3bc6f9ec7ed9560808f4d229f94b137ff275ca9b3fcbdd59deaad23310ae"},
    };
    for (const Case& c : cases) {
        // Keeps 64 hex digits, the first 32 of the block's 64 bytes; the rest of the block is
        // discarded.
        EXPECT_EQ(Block(Hex(c.key), Hex(c.nonce), 0).substr(0, 64), c.oneTimeKey);
    }
}

TEST(Aead, Rfc8439Section282Seal) {
    const auto key = Sequence(0x80, 32);
    const auto nonce = Hex("070000004041424344454647");
    const auto aad = Hex("50515253c0c1c2c3c4c5c6c7");
    // The expected output is 114 bytes of ciphertext followed by the 16-byte tag, which is the
    // last line of the hex below.
    const auto sealed = ChaCha20Poly1305Seal(key, nonce, Text(kSunscreen), aad);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(ToHex(*sealed),
              "d31a8d34648e60db7b86afbc53ef7ec2a4aded51296e08fea9e2b5a736ee62d6"
              "3dbea45e8ca9671282fafb69da92728b1a71de0a9e060b2905d6a5b67ecd3b36"
              "92ddbd7f2d778b8c9803aee328091b58fab324e4fad675945585808b4831d7bc"
              "3ff4def08e4b7a9de576d26586cec64b6116"
              "1ae10b594f09e26a7e902ecbd0600691");
    const auto opened = ChaCha20Poly1305Open(key, nonce, *sealed, aad);
    ASSERT_TRUE(opened);
    EXPECT_EQ(std::string(opened->begin(), opened->end()), kSunscreen);
}

// Opens a ciphertext that comes from the RFC and not from our own seal, so a mistake made alike in
// both directions cannot cancel out.
TEST(Aead, Rfc8439AppendixA5Open) {
    const auto key = Hex("1c9240a5eb55d38af333888604f6b5f0473917c1402b80099dca5cbc207075c0");
    const auto nonce = Hex("000000000102030405060708");
    const auto aad = Hex("f33388860000000000004e91");
    const auto sealed =
        Hex("64a0861575861af460f062c79be643bd5e805cfd345cf389f108670ac76c8cb2"
            "4c6cfc18755d43eea09ee94e382d26b0bdb7b73c321b0100d4f03b7f355894cf"
            "332f830e710b97ce98c8a84abd0b948114ad176e008d33bd60f982b1ff37c855"
            "9797a06ef4f0ef61c186324e2b3506383606907b6a7c02b0f9f6157b53c867e4"
            "b9166c767b804d46a59b5216cde7a4e99040c5a40433225ee282a1b0a06c523e"
            "af4534d7f83fa1155b0047718cbc546a0d072b04b3564eea1b422273f548271a"
            "0bb2316053fa76991955ebd63159434ecebb4e466dae5a1073a6727627097a10"
            "49e617d91d361094fa68f0ff77987130305beaba2eda04df997b714d6c6f2c29"
            "a6ad5cb4022b02709b"
            "eead9d67890cbb22392336fea1851f38");
    const auto opened = ChaCha20Poly1305Open(key, nonce, sealed, aad);
    ASSERT_TRUE(opened);
    const std::string text(opened->begin(), opened->end());
    // rfind with position 0 can match only at the start, which makes this a prefix test. The size
    // check below covers the remainder: 281 sealed bytes less the 16-byte tag leave 265.
    EXPECT_EQ(
        text.rfind("Internet-Drafts are draft documents valid for a maximum of six months", 0), 0u);
    EXPECT_EQ(text.size(), sealed.size() - 16);
}

TEST(Aead, EmptyPlaintextIsATagAlone) {
    const auto key = Sequence(1, 32);
    const auto nonce = Sequence(7, 12);
    const auto sealed = ChaCha20Poly1305Seal(key, nonce, {}, {});
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->size(), 16u);
    const auto opened = ChaCha20Poly1305Open(key, nonce, *sealed, {});
    ASSERT_TRUE(opened);
    // Success with no plaintext is a present but empty result, distinct from the absent result
    // that signals refusal, so callers must test the result and not its size.
    EXPECT_TRUE(opened->empty());
}

TEST(Aead, RefusesBadLengthsShortInputAndAnyFlippedBit) {
    const auto key = Sequence(1, 32);
    const auto nonce = Sequence(7, 12);
    // Both the additional data and the message are 17 bytes, one more than a Poly1305 block, so
    // each needs zero padding before the length fields.
    const auto aad = Sequence(3, 17);
    const auto message = Text("seventeen bytes!!");
    for (std::size_t badKey : {16u, 33u}) {
        EXPECT_FALSE(ChaCha20Poly1305Seal(Sequence(1, badKey), nonce, message, aad));
    }
    for (std::size_t badNonce : {8u, 24u}) {
        EXPECT_FALSE(ChaCha20Poly1305Seal(key, Sequence(1, badNonce), message, aad));
    }
    const auto sealed = *ChaCha20Poly1305Seal(key, nonce, message, aad);
    EXPECT_FALSE(ChaCha20Poly1305Open(Sequence(1, 16), nonce, sealed, aad));
    EXPECT_FALSE(ChaCha20Poly1305Open(key, Sequence(1, 8), sealed, aad));
    // One byte short of a tag, so there is nothing that could be split into ciphertext and tag.
    EXPECT_FALSE(ChaCha20Poly1305Open(key, nonce, std::vector<std::uint8_t>(15, 0), aad));
    // Covers all 33 sealed bytes, 264 bits: bits 0 to 135 lie in the ciphertext and 136 to 263 in
    // the tag. Bit 13, for example, is byte 1 with mask 0x20.
    for (std::size_t bit = 0; bit < sealed.size() * 8; ++bit) {
        auto flipped = sealed;
        flipped[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        EXPECT_FALSE(ChaCha20Poly1305Open(key, nonce, flipped, aad)) << bit;
    }
    // The additional data is not carried in the sealed bytes, so a change to it can be noticed
    // only through the tag.
    for (std::size_t bit = 0; bit < aad.size() * 8; ++bit) {
        auto flipped = aad;
        flipped[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        EXPECT_FALSE(ChaCha20Poly1305Open(key, nonce, sealed, flipped)) << bit;
    }
}

}  // namespace
}  // namespace kavo::core::remote
