/*
 * Checks strict integer parsing, ASCII trimming, and splitting into lines, words and key-value
 * pairs. The parsers return success as a bool and write the number through a pointer, while the
 * splitters hand out views, so the source text has to outlive the results. NextLine and NextWord
 * are called in a loop and shorten the remaining text each time until they return false.
 */
#include "providers/procfs/text_parsers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavo::providers {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(TextParsers, UInt64AcceptsOnlyPlainDigitsWithinRange) {
    struct Case {
        std::string text;
        bool ok;
        std::uint64_t value;
    };
    // 18446744073709551615 is the largest 64-bit value. The next number also has 20 digits, so
    // counting digits cannot detect overflow, and unchecked arithmetic would wrap it to 0. White
    // space is allowed around the digits but not between them, and signs, hex prefixes and
    // separators are refused.
    const std::vector<Case> cases = {
        {" 42\n", true, 42},
        {"007", true, 7},
        {"18446744073709551615", true, 18446744073709551615ULL},
        {"18446744073709551616", false, 0},
        {"99999999999999999999", false, 0},
        {"+42", false, 0},
        {"-1", false, 0},
        {"4 2", false, 0},
        {"0x10", false, 0},
        {"1_000", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"\v\f12\r", true, 12},
    };
    for (const Case& c : cases) {
        // 777 is a marker that no row expects as a parsed number, so any write during a failed
        // parse shows up.
        std::uint64_t out = 777;
        EXPECT_EQ(ParseTrimmedUInt64(c.text, &out), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(out, c.ok ? c.value : 777) << "out must stay untouched on failure";
    }
}

TEST(TextParsers, UInt32BoundsAndLeadingZeros) {
    std::uint32_t out = 5;
    EXPECT_TRUE(ParseTrimmedUInt32("4294967295", &out));
    EXPECT_EQ(out, 4294967295U);
    // Narrowing a 64-bit result without a range check would store 0 here; the earlier 4294967295
    // has to survive instead.
    EXPECT_FALSE(ParseTrimmedUInt32("4294967296", &out));
    EXPECT_EQ(out, 4294967295U);
    EXPECT_TRUE(ParseTrimmedUInt32("007", &out));
    EXPECT_EQ(out, 7U);
}

TEST(TextParsers, Int64SignRulesAndBounds) {
    struct Case {
        std::string text;
        bool ok;
        std::int64_t value;
    };
    // The negative side reaches one further than the positive one: 9223372036854775808 is valid
    // only with a minus, so parsing it as a positive int64_t and negating afterwards would fail.
    // The sign must touch the digits, and a plus is refused.
    const std::vector<Case> cases = {
        {"-9223372036854775808", true, INT64_MIN},
        {"9223372036854775807", true, INT64_MAX},
        {"9223372036854775808", false, 0},
        {"-9223372036854775809", false, 0},
        {"-", false, 0},
        {"+5", false, 0},
        {"--5", false, 0},
        {" -17 ", true, -17},
        {"- 5", false, 0},
    };
    for (const Case& c : cases) {
        std::int64_t out = 99;
        EXPECT_EQ(ParseTrimmedInt64(c.text, &out), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(out, c.ok ? c.value : 99);
    }
}

TEST(TextParsers, FirstWordUnsigned) {
    std::uint64_t out = 0;
    EXPECT_TRUE(ParseFirstWordUInt64("123 kB", &out));
    EXPECT_EQ(out, 123U);
    // Leading white space is skipped, and a tab ends the word just as a space does.
    EXPECT_TRUE(ParseFirstWordUInt64("\t 123\tkB\n", &out));
    EXPECT_FALSE(ParseFirstWordUInt64("", &out));
    EXPECT_FALSE(ParseFirstWordUInt64("kB 12", &out));
    EXPECT_FALSE(ParseFirstWordUInt64("-3 kB", &out));
}

TEST(TextParsers, TrimAndSplitUseTheSixAsciiSpaces) {
    EXPECT_EQ(TrimAsciiWhitespace(" \t\v\fab c\r\n"), "ab c");
    EXPECT_EQ(TrimAsciiWhitespace("   "), "");
    // Byte 0xa0 can be the tail of a UTF-8 character, so trimming it could cut a character in
    // half.
    EXPECT_EQ(TrimAsciiWhitespace("\xa0x\xa0"), "\xa0x\xa0") << "only ASCII white space is trimmed";
    EXPECT_THAT(SplitWhitespace("  a\tbb \n c "), ElementsAre("a", "bb", "c"));
    EXPECT_THAT(SplitWhitespace(""), IsEmpty());
    EXPECT_THAT(SplitWhitespace("   "), IsEmpty());
}

TEST(TextParsers, LinesAndWordsSplitWithoutEmptyTails) {
    struct Case {
        const char* text;
        std::vector<std::string_view> lines;
    };
    // A newline ends a line and does not start another: "a\n" is one line and "\n" is one empty
    // line. Empty lines in the middle are kept.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\n\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"key: value\nlast", {"key: value", "last"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string_view> lines;
        std::string_view rest = c.text, line;
        while (NextLine(rest, line)) lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << '"' << c.text << '"';
    }
    std::vector<std::string_view> words;
    std::string_view rest = " \tone two\n three  ", word;
    while (NextWord(rest, word)) words.push_back(word);
    EXPECT_THAT(words, ElementsAre("one", "two", "three"));
}

TEST(TextParsers, KeyedLinesAreTrimmedAndNeedTheSeparator) {
    std::vector<std::pair<std::string_view, std::string_view>> pairs;
    // A line without the separator produces no call, whereas "Empty:" is reported with an empty
    // value, so a callback can tell a missing key from an empty one.
    ForEachKeyedLine("Name:\tbash \nno separator\n  Pid : 42\nEmpty:\n", ':',
                     [&](std::string_view key, std::string_view value) {
                         pairs.emplace_back(key, value);
                     });
    EXPECT_THAT(pairs, ElementsAre(std::pair<std::string_view, std::string_view>{"Name", "bash"},
                                   std::pair<std::string_view, std::string_view>{"Pid", "42"},
                                   std::pair<std::string_view, std::string_view>{"Empty", ""}));
}

}  // namespace
}  // namespace kavo::providers
