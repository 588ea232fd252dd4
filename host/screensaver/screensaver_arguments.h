#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The screensaver's command line and the screensaver manager's window id, read strictly:
// options match exactly, a value is the next argument and the first occurrence counts.
namespace kavo::host::screensaver {

inline constexpr int kExitBadArguments = 2;
inline constexpr char kWindowIdEnvironment[] = "XSCREENSAVER_WINDOW";
inline constexpr char kWindowIdMessage[] =
    "A screensaver manager must provide XSCREENSAVER_WINDOW.\n";
inline constexpr int kNotCurrentAlways = 2147483647;

// Whether the option occurs after the program path.
bool HasOption(const QStringList& arguments, const QString& option);
// The argument after the option's first occurrence; none when absent or last.
std::optional<QString> OptionValue(const QStringList& arguments, const QString& option);

// A window id in C notation (0x hexadecimal, leading 0 octal, else decimal), whole, 1..2^32-1.
std::optional<std::uint32_t> ParseWindowIdText(const QString& text);

// The manager's window: from the environment, overridden by "-window-id". status 0 goes on,
// with windowId 0 meaning full screen (an empty variable; an empty "-window-id" is refused).
struct WindowIdChoice {
    int status = 0;
    bool printMessage = false;
    std::uint32_t windowId = 0;
};
WindowIdChoice ChooseWindowId(const QStringList& arguments, const QString& environmentValue);

// Whether the program must run on X11 (embedded): the variable is set or "-window-id" occurs.
bool WantsEmbeddedPlatform(const QString& environmentValue, const QStringList& rawArguments);

// "--test-gl-not-current": how many successful make-current calls count as failures.
struct NotCurrentChoice {
    int status = 0;
    int count = 0;
};
NotCurrentChoice ChooseNotCurrentCount(const QStringList& arguments);

// "--test-seconds": test mode, and after how many seconds the run quits (0: no quit timer, for
// a run that names no value).
struct TestSecondsChoice {
    int status = 0;
    bool testMode = false;
    int seconds = 0;
};
TestSecondsChoice ChooseTestSeconds(const QStringList& arguments);

// "--capture": the file a frame is saved to one second into a test run; empty when absent.
struct CaptureChoice {
    int status = 0;
    QString path;
};
CaptureChoice ChooseCapture(const QStringList& arguments);

}  // namespace kavo::host::screensaver
