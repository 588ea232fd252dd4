#pragma once

#include <array>
#include <functional>
#include <memory>

#include "core/model/system_snapshot.h"
#include "host/linux_client/app/startup_options.h"

class QStackedWidget;

namespace kavo::host::linux_client {

struct ColorsPanelWidgets;
struct CommandBarWidgets;
struct DesktopAppearance;
struct GraphScrollClock;
struct MenuBarItems;
struct NavigationRailWidgets;
struct StatusBarWidgets;
struct StoredViewFlags;
struct TypedPages;

// What the self-test reads and drives of the main window beyond the window's public names. The
// window fills every entry with its modes; each pointer lives as long as the window, which
// outlives the run its modes hold.
struct SelfTestLinks {
    const TypedPages* pages = nullptr;
    std::function<QStackedWidget*()> pageStack;
    const NavigationRailWidgets* rail = nullptr;
    const CommandBarWidgets* commandBar = nullptr;
    const StatusBarWidgets* status = nullptr;
    const MenuBarItems* menus = nullptr;
    // Built on the first opening of the panel; buildColorsPanel builds it ahead of that.
    const ColorsPanelWidgets* colorsPanel = nullptr;
    // The appearance inputs the probes vary and put back before the window applies them again.
    DesktopAppearance* desktop = nullptr;
    StoredViewFlags* textMap = nullptr;
    // The graph timeline, so the presence walk can leave a scroll step pending.
    GraphScrollClock* timeline = nullptr;
    // The pages shown since the run began, which the verdict asks for.
    std::array<bool, kPageCount>* visitedPages = nullptr;

    std::function<std::shared_ptr<const core::SystemSnapshot>()> currentSnapshot;
    std::function<std::shared_ptr<const core::SystemSnapshot>()> displayedSnapshot;
    std::function<void()> requestImmediateSample;
    // Holds back the start-up update check, which would otherwise land during the walk.
    std::function<void()> stopStartupUpdateCheck;
    // From then on no settings reach the file, to the end of the process.
    std::function<void()> holdSettingsWrites;
    // Applies the stored popout mode to the popout, when one was made.
    std::function<void()> applyPopoutMode;
    std::function<void()> updateGraphScrollClock;
    std::function<void()> buildColorsPanel;
    // Rebuilds the device list from `snapshot` and shows it on the Performance page.
    std::function<void(const core::SystemSnapshot& snapshot)> rebuildDeviceList;
};

}  // namespace kavo::host::linux_client
