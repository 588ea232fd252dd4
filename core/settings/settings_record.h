#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/engine/update_speed.h"
#include "core/model/enumerations.h"

namespace kavo::core {

enum class ThemeMode : std::int32_t { system = 0, light = 1, dark = 2 };

enum class TemperatureUnit : std::int32_t { celsius = 0, fahrenheit = 1 };

enum class DefaultPage : std::int32_t {
    summary = 0,
    processes = 1,
    performance = 2,
    appHistory = 3,
    startup = 4,
    users = 5,
    details = 6,
    services = 7,
};

enum class SortDirection : std::int32_t { ascending = 0, descending = 1 };

enum class ThroughputUnit : std::int32_t { bytesPerSecond = 0, bitsPerSecond = 1 };

inline constexpr std::uint32_t kSettingsSchemaVersion = 12;

// Every persistent user preference. Settings owned by other parts of the program live as
// text in extraStrings; members nobody here knows ride along in extraJson, so both
// survive a load and a later save.
struct SettingsRecord {
    std::uint32_t schemaVersion = kSettingsSchemaVersion;
    ThemeMode theme = ThemeMode::system;
    TemperatureUnit temperatureUnit = TemperatureUnit::celsius;
    std::string applicationFont = "Michroma";
    std::uint32_t textSizePercent = 100;
    std::string applicationLanguage;
    std::uint32_t visualBloomLevel = 7;
    bool colorKeyedGraphs = true;
    bool dashedSummaryGraphLines = false;
    bool smoothGraphCurves = true;
    std::uint32_t visualFrameRate = 60;
    bool highlightProcessUpdates = true;
    bool showSelfInReports = false;
    // Nothing in this program reads it; it stays in the file for compatibility.
    bool hideMicrosoftServicesAndProcesses = false;
    bool hideKernelThreads = false;
    bool perCoreCpuStatistics = false;
    DefaultPage defaultPage = DefaultPage::summary;
    UpdateSpeed updateSpeed = UpdateSpeed::medium;
    std::uint32_t graphPixelsPerUpdate = 16;
    bool compressedGraphTime = true;
    std::uint32_t graphHistoryMultiplier = 15;
    bool alwaysOnTop = false;
    // Nothing in this program reads these five; they stay in the file for compatibility.
    bool hideWhenMinimized = false;
    bool hideOnClose = false;
    bool showFullAccountName = false;
    bool showAllAccountHistory = false;
    bool confirmEfficiencyMode = true;
    bool diskSpaceSuppressStopConfirm = false;
    // Nothing in this program reads it; it stays in the file for compatibility.
    bool uptimeVisible = true;
    double popoutOpacity = 1.0;
    bool popoutOpaqueOnHover = true;
    bool checkForUpdatesOnStart = true;
    bool autoUpdateOnStart = false;
    bool showSettingsAsDialog = false;
    std::vector<std::string> processTableHiddenColumns;
    std::map<std::string, std::uint32_t> processTableColumnWidths;
    std::vector<std::string> startupTableHiddenColumns;
    std::map<std::string, std::uint32_t> startupTableColumnWidths;
    std::vector<std::string> usersTableHiddenColumns;
    std::map<std::string, std::uint32_t> usersTableColumnWidths;
    std::vector<std::string> servicesTableHiddenColumns;
    std::map<std::string, std::uint32_t> servicesTableColumnWidths;
    std::string processTableSortColumn = "memory";
    SortDirection processTableSortDirection = SortDirection::descending;
    DeviceKind performanceSelectedDeviceKind = DeviceKind::cpu;
    std::string performanceSelectedDeviceId;
    ThroughputUnit networkThroughputUnit = ThroughputUnit::bytesPerSecond;
    std::vector<std::string> performanceDeviceOrder;
    std::vector<std::string> expandedUserIDs;
    std::map<std::string, std::string> extraStrings;
    std::map<std::string, std::string> extraJson;

    friend bool operator==(const SettingsRecord&, const SettingsRecord&) = default;
};

enum class SettingsLoadStatus : std::int32_t {
    loaded = 0,
    noFile = 1,
    definitionChanged = 2,
    corrupt = 3,
    unreadable = 4,
};

struct SettingsLoadResult {
    SettingsRecord settings;
    SettingsLoadStatus status = SettingsLoadStatus::loaded;
    std::filesystem::path quarantinePath;
    std::string message;
};

}  // namespace kavo::core
