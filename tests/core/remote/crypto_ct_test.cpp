// Secret-dependent steps under memcheck: secrets are marked undefined, so any branch or
// memory index that depends on them is reported as a conditional jump on an uninitialised
// value. Outside valgrind the marks do nothing and the tests only check results.
#include <gtest/gtest.h>
#include <valgrind/memcheck.h>

#include "core/remote/chacha20_poly1305.h"
#include "core/remote/key_schedule.h"
#include "core/remote/x25519.h"
#include "tests/core/remote/crypto_test_util.h"

namespace kavo::core::remote {
namespace {

using testing::SeededBytes;

template <typename T>
void MarkSecret(T& value) {
    VALGRIND_MAKE_MEM_UNDEFINED(&value, sizeof value);
}

// What the caller may learn: the result, once the secret-dependent work is done.
template <typename T>
T Declassify(T value) {
    VALGRIND_MAKE_MEM_DEFINED(&value, sizeof value);
    return value;
}

TEST(SecretIndependence, X25519LadderDoesNotBranchOnTheScalarOrPoint) {
    SeededBytes random(200);
    Bytes32 scalar = random.Key(), point = random.Key();
    const Bytes32 expected = *X25519SharedSecret(scalar, point);
    MarkSecret(scalar);
    MarkSecret(point);
    Bytes32 out;
    X25519(scalar.data(), point.data(), out.data());
    EXPECT_EQ(Declassify(out), expected);
}

TEST(SecretIndependence, AllZeroCheckVisitsEveryByte) {
    for (Bytes32 value : {Bytes32{}, Bytes32{0, 0, 0, 1}}) {
        const bool expected = value[3] == 0;
        MarkSecret(value);
        EXPECT_EQ(Declassify(IsAllZero(value)), expected);
    }
}

TEST(SecretIndependence, TagComputationAndCheckDoNotBranchOnTheKey) {
    SeededBytes random(201);
    Bytes32 key = random.Key();
    const std::vector<std::uint8_t> nonce = random.Bytes(12), aad = random.Bytes(20),
                                    plaintext = random.Bytes(100);
    const std::vector<std::uint8_t> sealed = *ChaCha20Poly1305Seal(key, nonce, plaintext, aad);
    const ByteView ciphertext = ByteView(sealed).first(100);
    const ByteView received = ByteView(sealed).last(16);
    MarkSecret(key);
    const Poly1305Tag tag = ChaCha20Poly1305Tag(key.data(), nonce.data(), aad, ciphertext);
    EXPECT_TRUE(Declassify(ConstantTimeEqual(tag, received)));
    Poly1305Tag wrong = tag;
    wrong[15] ^= 1;
    EXPECT_FALSE(Declassify(ConstantTimeEqual(wrong, received)));
    // Sealing itself touches the key only through the block function and the tag.
    const auto again = ChaCha20Poly1305Seal(key, nonce, plaintext, aad);
    ASSERT_TRUE(again.has_value());
    std::vector<std::uint8_t> output = *again;
    VALGRIND_MAKE_MEM_DEFINED(output.data(), output.size());
    EXPECT_EQ(output, sealed);
}

TEST(SecretIndependence, ConstantTimeEqualAndTokenProofDoNotBranchOnContents) {
    SeededBytes random(202);
    Bytes32 a = random.Key(), b = a, c = random.Key();
    MarkSecret(a);
    MarkSecret(b);
    MarkSecret(c);
    EXPECT_TRUE(Declassify(ConstantTimeEqual(a, b)));
    EXPECT_FALSE(Declassify(ConstantTimeEqual(a, c)));

    Bytes32 token = random.Key(), sessionKey = random.Key();
    const Bytes32 proof = ComputeTokenProof(token, sessionKey);
    MarkSecret(token);
    MarkSecret(sessionKey);
    EXPECT_TRUE(Declassify(VerifyTokenProof(proof, token, sessionKey)));
}

}  // namespace
}  // namespace kavo::core::remote
