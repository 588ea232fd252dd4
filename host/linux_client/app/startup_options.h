#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/enumerations.h"

namespace kavo::host::linux_client {

// How the popout window is shown.
enum class PopoutMode : std::int32_t { Off = 0, Desktop = 1, Floating = 2, Topmost = 3 };

// The page a screen recording films.
enum class RecordingTarget : std::int32_t {
    Summary = 0,
    Performance = 1,
    PowerAndFreq = 2,
    FlightRecorder = 3,
    Benchmarks = 4,
    DiskSpace = 5,
};

inline constexpr int kPageCount = 15;

// The parsed command line handed from main to the main window.
struct StartupOptions {
    bool automation = false;
    // Set by the program for --self-test: the run leaves the settings file as it found it.
    bool selfTest = false;
    bool cyclePages = false;
    std::optional<int> page;
    std::optional<int> startPage;
    std::optional<bool> systemColorScheme;  // true dark
    std::optional<bool> systemContrastHigh;
    std::optional<core::DeviceKind> device;
    std::optional<int> theme;  // 1 light, 2 dark
    std::optional<int> windowSize;
    std::optional<int> displayColor;
    std::optional<int> textSizePercent;
    std::optional<PopoutMode> popoutMode;
    std::optional<std::string> popoutSkinId;
    std::optional<QString> scanPath;
    std::optional<QString> systemInfoCategory;
    QString capturePath;
    bool captureScopePage = false;
    std::optional<RecordingTarget> recordTarget;
    int recordSeconds = 0;
    std::optional<QString> error;
};

// Argument texts after the program name, from the local 8-bit encoding.
StartupOptions ParseCommandLine(int argc, char** argv);
StartupOptions ParseStartupOptions(const QStringList& arguments);

std::optional<int> PageIndexForId(const QString& id);
QString PageIdForIndex(int index);
QString ValidPageIds();
std::optional<core::DeviceKind> DeviceKindForOptionText(const QString& word);

std::optional<RecordingTarget> ParseRecordingTarget(const QString& value);
QString RecordingTargetNames();
// The canonical page id of a recording target; empty for a value outside the six targets.
std::string_view RecordingTargetPageId(int target);
// The page index a recording target films; any value outside the five others films Summary.
int RecordingTargetPage(RecordingTarget target);
// The target the options dialog preselects for the page shown.
RecordingTarget CurrentRecordingTarget(int pageIndex);

}  // namespace kavo::host::linux_client
