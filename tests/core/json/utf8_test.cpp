/*
 * Checks that SanitizeUtf8Text copies valid text and puts U+FFFD in place of control characters
 * and invalid UTF-8.
 */
#include "core/json/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kavo::core {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

TEST(SanitizeUtf8Text, ReplacesControlsAndEachMaximalInvalidPartOnce) {
    const std::string r = kReplacement;
    // Tab, the zero byte and 0x7F are valid UTF-8 but still replaced, because they are controls.
    // The explicit length 3 keeps the zero byte in the input.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Hi\xFF", "Hi" + r},
        {"\xE2\x82"
         "A",
         r + "A"},  // a truncated three-byte sequence is one replacement
        {"a\tb", "a" + r + "b"},
        {std::string("x\0y", 3), "x" + r + "y"},
        {"\x7F", r},
        {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"\xED\xA0\x80", r + r + r},  // a surrogate is three invalid bytes
        {"", ""},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(SanitizeUtf8Text(input), expected) << input;
    }
}

}  // namespace
}  // namespace kavo::core
