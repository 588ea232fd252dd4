#pragma once

#include <QScrollArea>
#include <QString>
#include <functional>

#include "core/settings/settings_record.h"

namespace kavo::host::linux_client {

// Positions of the pages in the window's page stack; every part of the program (navigation
// rows, page switches, command-line page ids, the refresh pass) uses these indexes.
enum PageIndex : int {
    kSummaryPage = 0,
    kPerformancePage = 1,
    kProcessesPage = 2,
    kSystemInfoPage = 3,
    kStartupPage = 4,
    kUsersPage = 5,
    kServicesPage = 6,
    kPowerPage = 7,
    kFlightRecorderPage = 8,
    kConnectionsPage = 9,
    kInstalledAppsPage = 10,
    kDriversPage = 11,
    kDiskSpacePage = 12,
    kBenchmarksPage = 13,
    kSettingsPage = 14,
};

// Pages 0..13 have navigation rows; Settings is reached through its own button.
inline constexpr int kNavigationRowCount = 14;

// The "kavoSurface" word the window style sheet keys each page on.
QString PageSurfaceWord(int index);

// The page the window opens on for the saved start-page choice.
int DefaultPageIndex(core::DefaultPage page);

}  // namespace kavo::host::linux_client
