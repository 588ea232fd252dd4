/*
 * Gives tests a way into a TaskManagerWindow and a fixture that builds one without real samples.
 * The accessors that return non-const references hand out the window's own fields, so a test can
 * replace a value as well as read it. QuietWindowTest builds on the temporary home and plugs in
 * services whose Collect counts the call and returns null, which leaves the test to supply
 * snapshots itself.
 */
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {

// Reaches the window's private state from tests.
struct TaskManagerWindowTestAccess {
    static std::vector<core::DeviceSnapshot>& Devices(TaskManagerWindow& w) { return w.devices_; }
    static QListWidget*& DeviceList(TaskManagerWindow& w) {
        return w.Performance()->performance_device_list_;
    }
    static StoredViewFlags& TextMap(TaskManagerWindow& w) { return w.textMapState_; }
    static QStackedWidget* PageStack(TaskManagerWindow& w) { return w.pageStack_; }
    static QLabel* ProviderDot(TaskManagerWindow& w) { return w.status_.providerDot; }
    static QLabel* StatusLabel(TaskManagerWindow& w) { return w.status_.label; }
    static QAction* CombinedDisks(TaskManagerWindow& w) { return w.menus_.combinedDisksAction; }
    // Assigning through this changes the current snapshot and leaves the displayed one as it was.
    static std::shared_ptr<const core::SystemSnapshot>& Current(TaskManagerWindow& w) {
        return w.currentSnapshot_;
    }
    // The desktop as the appearance pass sees it.
    static QPalette& DesktopPalette(TaskManagerWindow& w) { return w.desktop_.palette; }
    static std::optional<bool>& DesktopPrefersDark(TaskManagerWindow& w) {
        return w.desktop_.prefersDark;
    }
    static bool& DesktopHighContrast(TaskManagerWindow& w) { return w.desktop_.highContrast; }
    static QTimer*& StartupUpdateTimer(TaskManagerWindow& w) { return w.updateCheck_.startupTimer; }
};

namespace testing {

// A window whose platform services deliver no samples, so each test feeds its own.
class QuietWindowTest : public TemporaryHome {
  protected:
    std::unique_ptr<TaskManagerWindow> MakeWindow(StartupOptions options = {},
                                                  WindowSeams seams = {}) {
        // Overwrites a factory the caller put in `seams`. The lambda holds this fixture and the
        // services hold the address of collects_, so the window has to be gone before the fixture
        // is.
        seams.createPlatformServices = [this] {
            return std::make_unique<CountingServices>(&collects_);
        };
        // The qualifier is needed: a plain MakeWindow would find this method first.
        return testing::MakeWindow(options, std::move(seams));
    }

    std::atomic<int> collects_{0};
};

}  // namespace testing
}  // namespace kavo::host::linux_client
