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

// What the rail and command bar call on pages and panels built elsewhere that are not yet page
// objects (pages/page.h). A page sets its hooks when it is installed; an unset hook is skipped.
struct PageHooks {
    // Every change of the filter text reaches each of these, in this order.
    std::function<void(const QString&)> filterConnections;
    std::function<void(const QString&)> filterInstalledApps;
    std::function<void(const QString&)> filterDrivers;
    // Collect again on Refresh while their page is on screen.
    std::function<void()> refreshConnections;
    std::function<void()> refreshInstalledApps;
    std::function<void()> refreshDrivers;
    // Told on every page switch whether their page is now current, so they start or stop
    // their collectors and timers.
    std::function<void(bool)> setConnectionsActive;
    std::function<void(bool)> setInstalledAppsActive;
    std::function<void(bool)> setDriversActive;
    // Armed while the Settings page is current.
    std::function<void(bool)> setSettingsInterludeArmed;
    // Buttons of the rail and the command bar.
    std::function<void()> showSettings;
    std::function<void()> toggleColorsPanel;
    std::function<bool()> colorsPanelVisible;
    std::function<void()> showRunNewTask;
    std::function<void()> showRemoteConnections;
    // The Settings page's update speed reaches the Connections page's own refresh and the
    // remote server, which pauses with the sampling.
    std::function<void(core::UpdateSpeed)> setConnectionsUpdateSpeed;
    std::function<void(bool)> setRemoteServerPaused;
};

// The scroll area of the Performance detail area: its content always spans the viewport width,
// never scrolls sideways, and is at least as tall as the viewport.
class PerformanceDetailScrollArea : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FitDetailContent();
};

}  // namespace kavo::host::linux_client
