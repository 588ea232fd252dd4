/*
 * Checks HMAC-SHA-256 and HKDF-SHA-256 against the RFC 4231 and RFC 5869 vectors, and then the
 * limits those vectors leave open. HKDF is built from HMAC, so an HMAC failure usually brings HKDF
 * failures with it and should be looked at first. The last test covers the comparison used for
 * secret values, including inputs of unequal length.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/remote/hmac_sha256.h"
#include "tests/core/remote/crypto_test_util.h"

namespace kavo::core::remote {
namespace {

using testing::Hex;
using testing::Sequence;
using testing::Text;
using testing::ToHex;

TEST(Hmac, Rfc4231Cases1To7) {
    struct Case {
        std::vector<std::uint8_t> key;
        std::vector<std::uint8_t> data;
        std::string mac;  // case 5 gives only the first 128 bits
    };
    // 131 bytes exceed SHA-256's 64-byte block, so these cases go through the step that hashes the
    // key first.
    const std::vector<std::uint8_t> longKey(131, 0xaa);
    const Case cases[] = {
        {std::vector<std::uint8_t>(20, 0x0b), Text("Hi There"),
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {Text("Jefe"), Text("what do ya want for nothing?"),
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::vector<std::uint8_t>(20, 0xaa), std::vector<std::uint8_t>(50, 0xdd),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {Sequence(1, 25), std::vector<std::uint8_t>(50, 0xcd),
         "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {std::vector<std::uint8_t>(20, 0x0c), Text("Test With Truncation"),
         "a3b6167473100ee06e0c796c2955552b"},
        {longKey, Text("Test Using Larger Than Block-Size Key - Hash Key First"),
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {longKey,
         Text("This is a test using a larger than block-size key and a larger than block-size "
              "data. The key needs to be hashed before being used by the HMAC algorithm."),
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    int number = 1;
    for (const Case& c : cases) {
        // Cutting our MAC to the expected length lets the truncated case compare 32 hex digits
        // while the others compare all 64.
        EXPECT_EQ(ToHex(HmacSha256(c.key, c.data)).substr(0, c.mac.size()), c.mac)
            << "case " << number++;
    }
}

// HMAC replaces a key by its digest only when it is longer than 64 bytes. Hashing at exactly 64 as
// well would make the last two MACs equal and fail the final check.
TEST(Hmac, BlockSizeKeyIsUsedDirectlyAndLongerKeyHashed) {
    const auto key64 = Sequence(3, 64);
    const auto key65 = Sequence(3, 65);
    const auto message = Text("message");
    const Bytes32 digest65 = core::Sha256(key65.data(), key65.size());
    EXPECT_EQ(HmacSha256(key65, message), HmacSha256(digest65, message));
    const Bytes32 digest64 = core::Sha256(key64.data(), key64.size());
    EXPECT_NE(HmacSha256(key64, message), HmacSha256(digest64, message));
}

TEST(Hkdf, Rfc5869AppendixA1ToA3) {
    struct Case {
        std::vector<std::uint8_t> ikm, salt, info;
        std::size_t length;
        const char* okm;
    };
    // Lengths 42 and 82 end inside the second and third 32-byte output blocks, so both chaining
    // and truncation are exercised. The last case leaves salt and info empty.
    const Case cases[] = {
        {std::vector<std::uint8_t>(22, 0x0b), Sequence(0, 13), Sequence(0xf0, 10), 42,
         "3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865"},
        {Sequence(0, 80), Sequence(0x60, 80), Sequence(0xb0, 80), 82,
         "b11e398dc80327a1c8e7f78c596a49344f012eda2d4efad8a050cc4c19afa97c"
         "59045a99cac7827271cb41c65e590e09da3275600c2f09b8367793a9aca3db71"
         "cc30c58179ec3e87c14c01d5c1f3434f1d87"},
        {std::vector<std::uint8_t>(22, 0x0b),
         {},
         {},
         42,
         "8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d9d201395faa4b61a96c8"},
    };
    for (const Case& c : cases) {
        // The length comes before info in this call, and key material and salt have the same type
        // here, so swapping those two would still compile.
        EXPECT_EQ(ToHex(HkdfSha256(c.ikm, c.salt, c.length, c.info)), c.okm);
    }
}

TEST(Hkdf, OutputLengthBoundsAndEmptySalt) {
    const auto ikm = Sequence(9, 32);
    const auto info = Text("info");
    // A request for zero bytes and one over the limit both return an empty vector. The limit is
    // 255 blocks of 32 bytes, 8160, because HKDF numbers its blocks with a single byte.
    EXPECT_TRUE(HkdfSha256(ikm, {}, 0, info).empty());
    EXPECT_TRUE(HkdfSha256(ikm, {}, 8161, info).empty());
    EXPECT_EQ(HkdfSha256(ikm, {}, 8160, info).size(), 8160u);
    // HMAC pads short keys with zeros to the block size, so no salt and 32 zero bytes act as the
    // same key.
    const std::vector<std::uint8_t> zeroSalt(32, 0);
    EXPECT_EQ(HkdfSha256(ikm, {}, 32, info), HkdfSha256(ikm, zeroSalt, 32, info));
}

TEST(ConstantTimeEqual, LengthsAndContents) {
    const auto abc = Text("abc");
    EXPECT_TRUE(ConstantTimeEqual({}, {}));
    EXPECT_TRUE(ConstantTimeEqual(abc, Text("abc")));
    EXPECT_FALSE(ConstantTimeEqual(abc, Text("abd")));
    EXPECT_FALSE(ConstantTimeEqual(abc, Text("ab")));
    EXPECT_FALSE(ConstantTimeEqual(abc, Text("abcd")));
    // The literal is split because a hex escape takes every hex digit that follows, and b and c
    // would be read as part of it.
    EXPECT_FALSE(ConstantTimeEqual(Text("\x80"
                                        "bc"),
                                   abc));
}

}  // namespace
}  // namespace kavo::core::remote
