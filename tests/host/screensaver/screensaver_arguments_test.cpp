/*
 * Calls the functions that pick options out of the command line directly, so no process or display
 * is needed. Each table row becomes one argument list with the program path in front, and the
 * returned status, flags and values are compared with the row. Status 0 accepts and 2 refuses. The
 * functions are called one by one on the same list, so a row can show one option being refused
 * while another in the same list is still accepted.
 */
#include "host/screensaver/screensaver_arguments.h"

#include <gtest/gtest.h>

namespace kavo::host::screensaver {
namespace {

// The program path takes the first place, as in a real command line, so the options under test
// begin at index 1.
QStringList Line(std::initializer_list<const char*> arguments) {
    QStringList list{QStringLiteral("/usr/bin/kavo-screensaver")};
    for (const char* argument : arguments) list << QString::fromUtf8(argument);
    return list;
}

// Numbers follow C notation: 0x2a is 2 × 16 + 10 and 052 is 5 × 8 + 2, both 42. The whole text
// must be a number, so "42x" and "09" (9 is no octal digit) are refused.
TEST(ScreensaverWindowId, EnvironmentAndOptionChooseTheManagersWindow) {
    struct Case {
        const char* name;
        const char* environment;
        std::initializer_list<const char*> arguments;
        int status;
        // Tells two refusals with status 2 apart: an option that lacks its value leaves the
        // message out, while an empty or unusable id asks for it.
        bool message;
        std::uint32_t windowId;
    };
    const Case cases[] = {
        {"hexadecimal from the environment", "0x2a", {"-root"}, 0, false, 42},
        {"octal from the environment", "052", {"-root"}, 0, false, 42},
        {"decimal option", "", {"-window-id", "42"}, 0, false, 42},
        {"option overrides the environment", "7", {"-window-id", "0x2A"}, 0, false, 42},
        {"largest 32-bit id", "", {"-window-id", "4294967295"}, 0, false, 4294967295u},
        {"one past 32 bits", "", {"-window-id", "4294967296"}, 2, true, 0},
        {"zero", "", {"-window-id", "0"}, 2, true, 0},
        {"not a number", "screen", {}, 2, true, 0},
        {"trailing text", "", {"-window-id", "42x"}, 2, true, 0},
        {"bad octal digit", "", {"-window-id", "09"}, 2, true, 0},
        {"negative", "", {"-window-id", "-42"}, 2, true, 0},
        {"empty environment is full screen", "", {}, 0, false, 0},
        {"option without its value", "42", {"-window-id"}, 2, false, 0},
        {"empty option value", "", {"-window-id", ""}, 2, true, 0},
        {"empty option value overrides the environment", "42", {"-window-id", ""}, 2, true, 0},
        {"-root without any id", "", {"-root"}, 2, true, 0},
        {"first occurrence counts", "", {"-window-id", "5", "-window-id", "bad"}, 0, false, 5},
        {"equals sign is not a value", "", {"-window-id=42"}, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowIdChoice choice =
            ChooseWindowId(Line(c.arguments), QString::fromUtf8(c.environment));
        EXPECT_EQ(choice.status, c.status);
        EXPECT_EQ(choice.printMessage, c.message);
        // Compared for refused rows too, so a refusal must hand back 0 and not a partly parsed
        // number such as the 42 of "42x".
        EXPECT_EQ(choice.windowId, c.windowId);
    }
}

// Here the environment text comes first, unlike in ChooseWindowId. The mere presence of -window-id
// is enough, even without a value or next to --configure; -root alone is not.
TEST(ScreensaverWindowId, EmbeddingForcesTheX11Platform) {
    EXPECT_TRUE(WantsEmbeddedPlatform(QStringLiteral("0x2a"), Line({})));
    EXPECT_TRUE(WantsEmbeddedPlatform({}, Line({"--configure", "-window-id"})));
    EXPECT_FALSE(WantsEmbeddedPlatform({}, Line({"-root", "--test-seconds", "3"})));
}

TEST(ScreensaverTestOptions, ValuesAreCheckedStrictly) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> arguments;
        // The fields are status, test mode and seconds. Test mode is kept apart from the number: a
        // refused "61" gives {2, true, 0}, and an option without its value gives {0, true, 0}.
        TestSecondsChoice seconds;
        // Status, then count. "always" becomes 2147483647, the largest 31-bit count, and one more
        // than that is refused.
        NotCurrentChoice notCurrent;
        int captureStatus;
    };
    const Case cases[] = {
        {"no test options", {}, {0, false, 0}, {0, 0}, 0},
        {"three seconds", {"--test-seconds", "3"}, {0, true, 3}, {0, 0}, 0},
        {"bounds", {"--test-seconds", "60"}, {0, true, 60}, {0, 0}, 0},
        {"zero seconds", {"--test-seconds", "0"}, {2, true, 0}, {0, 0}, 0},
        {"61 seconds", {"--test-seconds", "61"}, {2, true, 0}, {0, 0}, 0},
        {"fraction", {"--test-seconds", "1.5"}, {2, true, 0}, {0, 0}, 0},
        {"signed", {"--test-seconds", "+3"}, {2, true, 0}, {0, 0}, 0},
        {"seconds without a value stay in test mode", {"--test-seconds"}, {0, true, 0}, {0, 0}, 0},
        {"not current always",
         {"--test-seconds", "3", "--test-gl-not-current", "always"},
         {0, true, 3},
         {0, 2147483647},
         0},
        {"not current three times",
         {"--test-gl-not-current", "3", "--test-seconds", "3"},
         {0, true, 3},
         {0, 3},
         0},
        {"not current alone", {"--test-gl-not-current", "2"}, {0, false, 0}, {2, 0}, 0},
        {"not current zero",
         {"--test-seconds", "3", "--test-gl-not-current", "0"},
         {0, true, 3},
         {2, 0},
         0},
        {"not current beyond 31 bits",
         {"--test-seconds", "3", "--test-gl-not-current", "2147483648"},
         {0, true, 3},
         {2, 0},
         0},
        {"not current without a value",
         {"--test-seconds", "3", "--test-gl-not-current"},
         {0, true, 3},
         {2, 0},
         0},
        {"capture in a test run",
         {"--test-seconds", "3", "--capture", "frame.png"},
         {0, true, 3},
         {0, 0},
         0},
        {"capture without test seconds", {"--capture", "frame.png"}, {0, false, 0}, {0, 0}, 2},
        {"capture without a value", {"--test-seconds", "3", "--capture"}, {0, true, 3}, {0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList arguments = Line(c.arguments);
        const TestSecondsChoice seconds = ChooseTestSeconds(arguments);
        EXPECT_EQ(seconds.status, c.seconds.status);
        EXPECT_EQ(seconds.testMode, c.seconds.testMode);
        EXPECT_EQ(seconds.seconds, c.seconds.seconds);
        const NotCurrentChoice notCurrent = ChooseNotCurrentCount(arguments);
        EXPECT_EQ(notCurrent.status, c.notCurrent.status);
        EXPECT_EQ(notCurrent.count, c.notCurrent.count);
        // The table checks only the status; the path is checked once after the loop.
        EXPECT_EQ(ChooseCapture(arguments).status, c.captureStatus);
    }
    // The path comes back exactly as given.
    EXPECT_EQ(ChooseCapture(Line({"--test-seconds", "3", "--capture", "a.jpg"})).path,
              QStringLiteral("a.jpg"));
}

}  // namespace
}  // namespace kavo::host::screensaver
