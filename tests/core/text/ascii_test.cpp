#include "core/text/ascii.h"

#include <gtest/gtest.h>

namespace kavo::core {
namespace {

TEST(AsciiTest, EqualsIgnoringAsciiCaseFoldsOnlyAsciiLetters) {
    EXPECT_TRUE(EqualsIgnoringAsciiCase("Neon.KavoSkin", "neon.kavoskin"));
    EXPECT_TRUE(EqualsIgnoringAsciiCase("", ""));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("abc", "abcd"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("\xC3\x89", "\xC3\xA9"));  // É and é
    EXPECT_FALSE(EqualsIgnoringAsciiCase("@", "`"));
}

// The neighbours of A and Z ('@', '[', '`', '{') and bytes above 0x7F are left as they are.
TEST(AsciiTest, LoweringChangesOnlyCapitals) {
    EXPECT_EQ(ToLowerAscii("AZ@[`{az09\xC3\x89"), "az@[`{az09\xC3\x89");
    EXPECT_EQ(ToLowerAscii(""), "");
    static_assert(AsciiLower('Q') == 'q' && AsciiLower('q') == 'q' && AsciiLower('[') == '[');
}

TEST(AsciiTest, HexDigitsInEitherCase) {
    struct Case {
        char c;
        int value;
    } const cases[] = {{'0', 0},  {'9', 9},  {'a', 10}, {'F', 15}, {'f', 15}, {'g', -1},
                       {'G', -1}, {'/', -1}, {':', -1}, {'@', -1}, {'`', -1}, {'\xC1', -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(HexDigitValue(c.c), c.value) << c.c;
        EXPECT_EQ(IsHexDigit(c.c), c.value >= 0) << c.c;
    }
}

TEST(AsciiTest, EndsWithIgnoringAsciiCase) {
    struct Case {
        const char* text;
        bool ends;
    } const cases[] = {
        {"/opt/Tool.AppImage", true}, {"t.APPIMAGE", true},        {".appimage", true},
        {"appimage", false},          {"Tool.AppImage.sh", false}, {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EndsWithIgnoringAsciiCase(c.text, ".appimage"), c.ends) << c.text;
    }
}

// The neighbours of the letter and digit ranges, a NUL and a byte above 0x7F are escaped unless
// named; the marker and the digit case are the caller's.
TEST(AsciiTest, EscapesEveryByteOutsideThePlainSet) {
    struct Case {
        std::string_view alsoPlain;
        char marker;
        HexDigitCase digitCase;
        std::string expected;
    } const cases[] = {
        {"", '_', HexDigitCase::lower, "aZ09_2f_40_5b_60_7b_3a_00_c3"},
        {"/:", '%', HexDigitCase::upper, "aZ09/%40%5B%60%7B:%00%C3"},
    };
    const std::string text("aZ09/@[`{:\0\xC3", 12);
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeBytesAsHex(text, c.alsoPlain, c.marker, c.digitCase), c.expected)
            << c.marker;
    }
    EXPECT_EQ(EscapeBytesAsHex("", "", '%', HexDigitCase::upper), "");
}

}  // namespace
}  // namespace kavo::core
