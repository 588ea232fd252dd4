/*
 * Checks the loop that fills a buffer from getrandom by feeding it scripted answers, then draws
 * real values from the shared entropy source. Each script entry answers one call, and the recorded
 * request lengths show how many bytes the loop still wanted at that point.
 */
#include "core/remote/entropy.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <future>
#include <vector>

namespace kavo::core::remote {
namespace {

// Plays back a script of getrandom answers: a positive count delivers that many bytes
// (numbered from 1 on), a negative entry fails with that errno.
struct ScriptedRandom {
    std::vector<long> script;
    std::size_t calls = 0;
    std::vector<std::size_t> requested;
    std::uint8_t nextByte = 1;

    static long Call(void* context, void* buffer, std::size_t length, unsigned flags) {
        auto& self = *static_cast<ScriptedRandom*>(context);
        EXPECT_EQ(flags, 0u);
        self.requested.push_back(length);
        // at() throws when the loop makes more calls than the script has entries, so an endless
        // retry cannot go unnoticed.
        const long step = self.script.at(self.calls++);
        if (step < 0) {
            errno = static_cast<int>(-step);
            return -1;
        }
        auto* bytes = static_cast<std::uint8_t*>(buffer);
        for (long i = 0; i < step && static_cast<std::size_t>(i) < length; ++i) {
            bytes[i] = self.nextByte++;
        }
        return step;
    }
};

TEST(FillRandomBytes, ZeroLengthMakesNoCall) {
    ScriptedRandom source;
    detail::FillRandomBytesFrom(&ScriptedRandom::Call, &source, nullptr, 0);
    EXPECT_EQ(source.calls, 0u);
}

TEST(FillRandomBytes, ContinuesAfterShortReadsAndEintr) {
    ScriptedRandom source;
    // Three bytes arrive and 7 remain; the interruption and the zero answer leave that at 7. Two
    // more bytes leave 5, which survive another interruption and then arrive together.
    source.script = {3, -EINTR, 0, 2, -EINTR, 5};
    std::vector<std::uint8_t> buffer(10, 0);
    detail::FillRandomBytesFrom(&ScriptedRandom::Call, &source, buffer.data(), buffer.size());
    EXPECT_EQ(buffer, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(source.requested, (std::vector<std::size_t>{10, 7, 7, 7, 5, 5}));
}

TEST(FillRandomBytesDeathTest, AbortsOnAnyOtherFailure) {
    // This style runs the test binary again for the child process instead of continuing in a bare
    // fork, which matters once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto fill = [] {
        ScriptedRandom source;
        // The error comes after 4 good bytes, so a partly filled buffer is not accepted either.
        source.script = {4, -ENOSYS};
        std::uint8_t buffer[8];
        detail::FillRandomBytesFrom(&ScriptedRandom::Call, &source, buffer, sizeof buffer);
    };
    EXPECT_DEATH(fill(), "");
}

TEST(DefaultEntropy, SameObjectFromEveryThread) {
    Entropy* here = &DefaultEntropy();
    auto there = std::async(std::launch::async, [] { return &DefaultEntropy(); });
    EXPECT_EQ(there.get(), here);
}

TEST(DefaultEntropy, FreshKernelValuesForEveryRole) {
    Entropy& entropy = DefaultEntropy();
    EXPECT_NE(entropy.EphemeralPrivateKey(), entropy.EphemeralPrivateKey());
    EXPECT_NE(entropy.IdentityPrivateKey(), entropy.IdentityPrivateKey());
    EXPECT_NE(entropy.HandshakeNonce(), entropy.HandshakeNonce());
    EXPECT_NE(entropy.DeviceToken(), entropy.DeviceToken());
    // Repeated draws make small bytes likely, and those must keep their leading zero for the
    // length to stay 32.
    for (int i = 0; i < 20; ++i) {
        const std::string id = entropy.Identifier();
        ASSERT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    }
    EXPECT_NE(entropy.Identifier(), entropy.Identifier());
}

}  // namespace
}  // namespace kavo::core::remote
