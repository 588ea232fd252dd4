/*
 * Turns the command line and the manager's environment value into small choice structs, where a
 * nonzero status tells the caller to exit with it. The lookups share one exact, first-match
 * search, and the functions keep no state and print nothing. The capture and not-current choices
 * also require the test option to be present, but leave checking its value to ChooseTestSeconds.
 */
#include "host/screensaver/screensaver_arguments.h"

#include "core/json/json_reader.h"

namespace kavo::host::screensaver {
namespace {

const QString kWindowIdOption = QStringLiteral("-window-id");
const QString kRootOption = QStringLiteral("-root");
const QString kTestSecondsOption = QStringLiteral("--test-seconds");
const QString kNotCurrentOption = QStringLiteral("--test-gl-not-current");
const QString kCaptureOption = QStringLiteral("--capture");

// Starts at 1 to skip the program path; an empty list gives -1. "--capture=x" does not match
// "--capture".
qsizetype OptionIndex(const QStringList& arguments, const QString& option) {
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (arguments[i] == option) return i;
    return -1;
}

// A plain decimal integer within [low, high].
std::optional<int> DecimalInRange(const QString& text, int low, int high) {
    const auto value = core::ParseUnsignedDecimal(text.toStdString());
    // Neither bound may be negative, since the cast would turn -1 into a huge number. Comparing in
    // 64 bits comes before narrowing, so a large input is refused rather than wrapped.
    if (!value || *value < std::uint64_t(low) || *value > std::uint64_t(high)) return std::nullopt;
    return int(*value);
}

}  // namespace

bool HasOption(const QStringList& arguments, const QString& option) {
    return OptionIndex(arguments, option) >= 0;
}

// The next argument is taken even when it looks like an option: "--capture --test-seconds 5" gives
// the path "--test-seconds".
std::optional<QString> OptionValue(const QStringList& arguments, const QString& option) {
    const qsizetype index = OptionIndex(arguments, option);
    if (index < 0 || index + 1 >= arguments.size()) return std::nullopt;
    return arguments[index + 1];
}

std::optional<std::uint32_t> ParseWindowIdText(const QString& text) {
    bool ok = false;
    // Base 0 reads the prefix: "0x1A" is 26 and "010" is 8. Parsing in 64 bits lets 4294967296 be
    // refused instead of becoming 0, the value that means full screen.
    const qulonglong value = text.toULongLong(&ok, 0);
    if (!ok || value == 0 || value > 4294967295ull) return std::nullopt;
    return std::uint32_t(value);
}

WindowIdChoice ChooseWindowId(const QStringList& arguments, const QString& environmentValue) {
    QString text = environmentValue;
    if (HasOption(arguments, kWindowIdOption)) {
        const auto value = OptionValue(arguments, kWindowIdOption);
        if (!value) return {kExitBadArguments, false, 0};
        // Given but empty is a malformed id, not a request for full screen.
        if (value->isEmpty()) return {kExitBadArguments, true, 0};
        text = *value;
    }
    WindowIdChoice choice;
    if (!text.isEmpty()) {
        const auto id = ParseWindowIdText(text);
        if (!id) return {kExitBadArguments, true, 0};
        choice.windowId = *id;
    }
    // "-root" needs a window id from either source; beside a valid one it changes nothing.
    if (HasOption(arguments, kRootOption) && choice.windowId == 0)
        return {kExitBadArguments, true, 0};
    return choice;
}

// Looks only at presence: a malformed id still selects X11 and is refused later by ChooseWindowId.
bool WantsEmbeddedPlatform(const QString& environmentValue, const QStringList& rawArguments) {
    return !environmentValue.isEmpty() || HasOption(rawArguments, kWindowIdOption);
}

NotCurrentChoice ChooseNotCurrentCount(const QStringList& arguments) {
    if (!HasOption(arguments, kNotCurrentOption)) return {};
    const auto value = OptionValue(arguments, kNotCurrentOption);
    if (!HasOption(arguments, kTestSecondsOption) || !value) return {kExitBadArguments, 0};
    // Tested before the number, as the word would fail the decimal check.
    if (*value == QStringLiteral("always")) return {0, kNotCurrentAlways};
    const auto count = DecimalInRange(*value, 1, kNotCurrentAlways);
    if (!count) return {kExitBadArguments, 0};
    return {0, *count};
}

TestSecondsChoice ChooseTestSeconds(const QStringList& arguments) {
    if (!HasOption(arguments, kTestSecondsOption)) return {};
    const auto value = OptionValue(arguments, kTestSecondsOption);
    // Without a value the run stays in test mode but nothing ends it early.
    if (!value) return {0, true, 0};
    // "1" to "60" pass; "0" and "61" are refused.
    const auto seconds = DecimalInRange(*value, 1, 60);
    if (!seconds) return {kExitBadArguments, true, 0};
    return {0, true, *seconds};
}

// An absent option gives status 0 and no path, so the caller checks HasOption before it schedules
// a capture.
CaptureChoice ChooseCapture(const QStringList& arguments) {
    if (!HasOption(arguments, kCaptureOption)) return {};
    const auto value = OptionValue(arguments, kCaptureOption);
    if (!HasOption(arguments, kTestSecondsOption) || !value) return {kExitBadArguments, {}};
    return {0, *value};
}

}  // namespace kavo::host::screensaver
