/*
 * Checks X25519 against the RFC 7748 vectors, then its handling of points and lengths it must
 * refuse. The vector and iteration tests use the raw function through Mult, while key agreement
 * and refusal go through the checked calls, whose result is absent on failure. All values are
 * 32-byte little-endian strings.
 */
#include <gtest/gtest.h>

#include "core/remote/x25519.h"
#include "tests/core/remote/crypto_test_util.h"

namespace kavo::core::remote {
namespace {

using testing::Hex;
using testing::Hex32;
using testing::ToHex;

// The raw function has no result to report a refusal with, so small-order points have to be tested
// through X25519SharedSecret instead.
Bytes32 Mult(const Bytes32& scalar, const Bytes32& u) {
    Bytes32 out;
    X25519(scalar.data(), u.data(), out.data());
    return out;
}

TEST(X25519, Rfc7748Section52Vectors) {
    struct Case {
        const char* scalar;
        const char* u;
        const char* out;
    };
    const Case cases[] = {
        {"a546e36bf0527c9d3b16154b82465edd62144c0ac1fc5a18506a2244ba449ac4",
         "e6db6867583030db3594c1a424b15f7c726624ec26b3353b10a903a6d0ab1c4c",
         "c3da55379de9c6908e94ea4df28d084f32eccf03491c71f754b4075577a28552"},
        {"4b66e9d4d1b4673c5ad22691957d6af5c11b6421e0ea01d42ca4169e7918ba0d",
         "e5210f12786811d3f4b7959d0538ae2c31dbe7106fc03c3efc4cd549c715a493",
         "95cbde9476e8907d7aade45cb4b873f88b595a68799fa152e6f8f7647aac7957"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToHex(Mult(Hex32(c.scalar), Hex32(c.u))), c.out);
    }
}

TEST(X25519, Rfc7748Section52Iterations) {
    // Sets only the first byte, which in little-endian form is the number 9, the curve's base
    // point.
    Bytes32 k{9}, u{9};
    // Each result becomes the next scalar, and the old scalar becomes the next point. The order of
    // the two assignments matters, because u must take k before k is overwritten. One wrong round
    // spoils all that follow, so the value after 1000 rounds covers many scalars and points at
    // once.
    for (int i = 1; i <= 1000; ++i) {
        const Bytes32 next = Mult(k, u);
        u = k;
        k = next;
        if (i == 1) {
            EXPECT_EQ(ToHex(k), "422c8e7a6227d7bca1350b3e2bb7279f7897b87bb6854b783c60e80311ae3079");
        }
    }
    EXPECT_EQ(ToHex(k), "684cf59ba83309552800ef566f2f4d3c1c3887c49360e3875f2eb94d99532c51");
}

TEST(X25519, Rfc7748Section61KeyAgreement) {
    const auto alice = Hex("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a");
    const auto bob = Hex("5dab087e624a8a4b79e17f8b83800ee66f3bb1292618b6fd1c2f8b27ff88e0eb");
    const auto alicePublic = X25519PublicKey(alice);
    const auto bobPublic = X25519PublicKey(bob);
    // The public keys are dereferenced below, so the test has to stop here if either is absent.
    ASSERT_TRUE(alicePublic && bobPublic);
    EXPECT_EQ(ToHex(*alicePublic),
              "8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a");
    EXPECT_EQ(ToHex(*bobPublic),
              "de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f");
    const auto shared1 = X25519SharedSecret(alice, *bobPublic);
    const auto shared2 = X25519SharedSecret(bob, *alicePublic);
    ASSERT_TRUE(shared1 && shared2);
    EXPECT_EQ(ToHex(*shared1), "4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742");
    // Each side combines its own private key with the other's public key, and both must reach the
    // same secret.
    EXPECT_EQ(*shared1, *shared2);
}

TEST(X25519, RefusesSmallOrderPointsAndWrongLengths) {
    const auto key = Hex("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a");
    // Points of order 1, 2, 4 and 8 (and p, p+1 which reduce to two of them).
    const char* smallOrder[] = {
        "0000000000000000000000000000000000000000000000000000000000000000",
        "0100000000000000000000000000000000000000000000000000000000000000",
        "e0eb7a7c3b41b8ae1656e3faf19fc46ada098deb9c32b1fd866205165f49b800",
        "5f9c95bca3508c24b1d0b1559c83ef5b04445cc4581c8e86d8224eddd09f1157",
        "ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f",
        "edffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f",
        "eeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f",
    };
    for (const char* point : smallOrder) {
        EXPECT_FALSE(X25519SharedSecret(key, Hex(point)).has_value()) << point;
    }
    // One byte below and one above the required 32, filled with a nonzero value so that the
    // content does not look like the zero point.
    const std::vector<std::uint8_t> short31(31, 9), long33(33, 9);
    EXPECT_FALSE(X25519SharedSecret(key, short31));
    EXPECT_FALSE(X25519SharedSecret(key, long33));
    EXPECT_FALSE(X25519SharedSecret(short31, Hex32(smallOrder[3])));
    EXPECT_FALSE(X25519PublicKey(short31));
    EXPECT_FALSE(X25519PublicKey(long33));
}

TEST(X25519, IgnoresBit255AndClampsOnACopy) {
    const Bytes32 scalar =
        Hex32("a546e36bf0527c9d3b16154b82465edd62144c0ac1fc5a18506a2244ba449ac4");
    Bytes32 u = Hex32("e6db6867583030db3594c1a424b15f7c726624ec26b3353b10a903a6d0ab1c4c");
    const Bytes32 plain = Mult(scalar, u);
    // Byte 31 goes from 0x4c to 0xcc. The top bit is not part of the coordinate, so the result has
    // to stay the same.
    u[31] |= 0x80;
    EXPECT_EQ(Mult(scalar, u), plain);

    Bytes32 clamped = scalar;
    // Clamping clears the three lowest bits, clears bit 255 and sets bit 254. Here the first byte
    // goes from a5 to a0, and the last from c4 to 44.
    clamped[0] &= 248;
    clamped[31] = (clamped[31] & 127) | 64;
    const Bytes32 before = scalar;
    // Clamping a clamped scalar changes nothing, so both forms must give one public key. The
    // comparison after it confirms that the caller's scalar was not altered on the way.
    EXPECT_EQ(*X25519PublicKey(scalar), *X25519PublicKey(clamped));
    EXPECT_EQ(scalar, before);
}

}  // namespace
}  // namespace kavo::core::remote
