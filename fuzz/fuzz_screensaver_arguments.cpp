// fuzz-links: kavo_fuzz_screensaver_arguments
// Arbitrary bytes as the screensaver's command line: split at NUL bytes, the first piece is
// XSCREENSAVER_WINDOW and the rest are the arguments after the program path. Nothing crashes,
// every choice is either a refusal with the bad-argument status or a value within its range,
// and a "-window-id" that is given never ends in a full-screen run.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/screensaver/screensaver_arguments.h"

using namespace kavo::host::screensaver;

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    QStringList pieces;
    for (;;) {
        const std::size_t end = rest.find('\0');
        const std::string_view piece = rest.substr(0, end);
        pieces << QString::fromUtf8(piece.data(), qsizetype(piece.size()));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    const QString environment = pieces.takeFirst();
    QStringList arguments{QStringLiteral("kavo-screensaver")};
    arguments << pieces;
    const bool windowOption = HasOption(arguments, QStringLiteral("-window-id"));

    const WindowIdChoice window = ChooseWindowId(arguments, environment);
    Check(window.status == 0 || window.status == kExitBadArguments);
    if (window.status != 0) Check(window.windowId == 0);
    if (window.status == 0) {
        Check(!window.printMessage);
        if (windowOption) Check(window.windowId != 0);
        const QString text =
            windowOption ? *OptionValue(arguments, QStringLiteral("-window-id")) : environment;
        if (window.windowId != 0) Check(ParseWindowIdText(text) == window.windowId);
    }
    if (const auto id = ParseWindowIdText(environment)) Check(*id != 0);
    Check(WantsEmbeddedPlatform(environment, arguments) ==
          (!environment.isEmpty() || windowOption));

    const NotCurrentChoice notCurrent = ChooseNotCurrentCount(arguments);
    Check(notCurrent.status == 0 || notCurrent.status == kExitBadArguments);
    if (notCurrent.status == 0 && HasOption(arguments, QStringLiteral("--test-gl-not-current")))
        Check(notCurrent.count >= 1 && notCurrent.count <= kNotCurrentAlways);

    const TestSecondsChoice seconds = ChooseTestSeconds(arguments);
    Check(seconds.status == 0 || seconds.status == kExitBadArguments);
    Check(seconds.testMode == HasOption(arguments, QStringLiteral("--test-seconds")));
    if (seconds.status == 0 && seconds.seconds != 0)
        Check(seconds.seconds >= 1 && seconds.seconds <= 60);

    const CaptureChoice capture = ChooseCapture(arguments);
    Check(capture.status == 0 || capture.status == kExitBadArguments);
    if (capture.status == 0 && !capture.path.isEmpty()) Check(seconds.testMode);
    return 0;
}
