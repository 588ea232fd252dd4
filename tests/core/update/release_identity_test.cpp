/*
 * Checks how version text is parsed into 64-bit components, how two parsed versions compare, and
 * what the running build and a computer without a host name report. The comparisons parse their
 * operands first, so they depend on the parser as well.
 */
#include "core/update/release_identity.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kavo::core {
namespace {

TEST(ReleaseIdentityTest, ParsesVersionTexts) {
    // No value in components means the whole text must be refused. Leading zeros are dropped
    // (007.00 gives 7 and 0), and 18446744073709551615, the largest 64-bit value, passes while one
    // more is refused instead of wrapping.
    const struct {
        std::string text;
        std::optional<std::vector<std::uint64_t>> components;
    } cases[] = {
        {"1.1.1", std::vector<std::uint64_t>{1, 1, 1}},
        {"01.2", std::vector<std::uint64_t>{1, 2}},
        {"007.00", std::vector<std::uint64_t>{7, 0}},
        {"18446744073709551615", std::vector<std::uint64_t>{18446744073709551615ULL}},
        {"", std::nullopt},
        {"1..2", std::nullopt},
        {".1", std::nullopt},
        {"1.", std::nullopt},
        {"1.2-beta", std::nullopt},
        {"v1.2", std::nullopt},
        {" 1.2", std::nullopt},
        {"+1", std::nullopt},
        {"18446744073709551616", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<ReleaseIdentity> parsed = ParseReleaseVersion(c.text);
        // Stops on a mismatch, so components holds a value wherever it is dereferenced below.
        ASSERT_EQ(parsed.has_value(), c.components.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->components, *c.components) << c.text;
        }
    }
}

TEST(ReleaseIdentityTest, OrdersByComponentsWithMissingOnesAsZero) {
    const auto v = [](const char* text) { return ParseReleaseVersion(text).value(); };
    // Components compare as numbers: 9 is below 10, although as text 1.10 sorts before 1.9.
    EXPECT_TRUE(v("1.9") < v("1.10"));
    EXPECT_TRUE(v("1.1.9") < v("1.2"));
    EXPECT_TRUE(v("1.99.99") < v("2"));
    EXPECT_FALSE(v("1.1") < v("1.1.0"));
    EXPECT_FALSE(v("1.1.0") < v("1.1"));
    EXPECT_TRUE(v("1.1") == v("1.1.0"));
    EXPECT_TRUE(v("1.0.0") == v("1"));
    EXPECT_TRUE(v("1.1") != v("1.1.1"));
    EXPECT_EQ(ReleaseIdentity{}.Major(), 0u);
    EXPECT_TRUE(ReleaseIdentity{} == v("0.0"));
}

TEST(ReleaseIdentityTest, RunningBuildIsOnePointOnePointOne) {
    EXPECT_EQ(CurrentReleaseIdentity().components, (std::vector<std::uint64_t>{1, 1, 1}));
}

TEST(ReleaseIdentityTest, ComputerWithoutHostNameIsLinuxPc) {
    EXPECT_EQ(ComputerDisplayNameFromHost(""), "Linux PC");
    EXPECT_EQ(ComputerDisplayNameFromHost("desk"), "desk");
}

}  // namespace
}  // namespace kavo::core
