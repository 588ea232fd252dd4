#pragma once

#include <QPalette>
#include <array>
#include <cstdint>
#include <optional>

class QTimer;

namespace kavo::host::linux_client {

class BenchmarksPage;
class DiskSpacePageObject;
class FlightRecorderPage;
class LinuxUpdateChecker;
class PerformancePage;
class ProcessesPage;
class ServicesPage;
class SettingsPage;
class StartupPage;
class SummaryPage;
class SystemInfoPage;
class UsersPage;

// What the desktop says about its appearance, as last read from the portal or the palette.
struct DesktopAppearance {
    QPalette palette;
    std::optional<bool> prefersDark;
    bool highContrast = false;
};

// The software update check: the checker, made on first use, and the start-up check's timer.
struct UpdateCheckState {
    LinuxUpdateChecker* checker = nullptr;
    // Whether the running check was asked for by hand, and so reports every outcome.
    bool interactive = false;
    QTimer* startupTimer = nullptr;
};

// What the refresh pass reads of the recordings: whether a screen recording runs and the page
// it films, as the recorder publishes them, and the flight recorder's newest sample.
struct RecordingState {
    bool active = false;
    std::optional<int> page;
};

// The pages the window calls by their own type; each is owned by the window's page list.
struct TypedPages {
    ProcessesPage* processes = nullptr;
    ServicesPage* services = nullptr;
    UsersPage* users = nullptr;
    StartupPage* startup = nullptr;
    SystemInfoPage* systemInfo = nullptr;
    SummaryPage* summary = nullptr;
    PerformancePage* performance = nullptr;
    SettingsPage* settings = nullptr;
    BenchmarksPage* benchmarks = nullptr;
    FlightRecorderPage* flightRecorder = nullptr;
    DiskSpacePageObject* diskSpace = nullptr;
};

// The Processes highlight and Summary rank glow clocks; null where one is not made yet.
std::array<QTimer*, 2> GlowClocks(const TypedPages& pages);

}  // namespace kavo::host::linux_client
