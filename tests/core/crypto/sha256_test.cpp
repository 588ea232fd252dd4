/*
 * Compares SHA-256 digests with known values, through both the hex helper and the raw digest
 * turned into hex. It also checks that input is taken by length and that the hex text is lower
 * case with two digits a byte.
 */
#include "core/crypto/sha256.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace kavo::core {
namespace {

struct DigestCase {
    std::string input;
    const char* hex;
};

// Expected digests taken from the sha256sum command; the lengths around 55/56 and 64
// bytes are where the padding spills into a second block.
TEST(Sha256Test, MatchesReferenceDigests) {
    // Padding adds one marker byte and an eight-byte length: 55 + 1 + 8 = 64 fills one block
    // exactly, while 56 bytes need a second. The million bytes run through many blocks.
    const DigestCase cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqr"
         "lmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const DigestCase& c : cases) {
        EXPECT_EQ(Sha256Hex(c.input), c.hex) << "length " << c.input.size();
        // The pointer-and-length form must agree with the string form for the same bytes.
        const Sha256Digest raw = Sha256(c.input.data(), c.input.size());
        EXPECT_EQ(ToLowerHex(raw.data(), raw.size()), c.hex);
    }
}

TEST(Sha256Test, HashesBytesNotText) {
    // The explicit length keeps the zero byte and the "b"; without it the string would end after
    // "a".
    const std::string withNul("a\0b", 3);
    EXPECT_NE(Sha256Hex(withNul), Sha256Hex("a"));
    const std::string hex = Sha256Hex(withNul);
    EXPECT_EQ(hex.size(), 64u);
    EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(Sha256Test, LowerHexWritesHighNibbleFirst) {
    // 0x00 shows that leading zeros are kept, and 0xAB shows the digit order.
    const std::array<unsigned char, 3> bytes = {0x00, 0xAB, 0xFF};
    EXPECT_EQ(ToLowerHex(bytes.data(), bytes.size()), "00abff");
    EXPECT_EQ(ToLowerHex(bytes.data(), 0), "");
}

}  // namespace
}  // namespace kavo::core
