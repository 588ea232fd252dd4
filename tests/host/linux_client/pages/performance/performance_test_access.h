/*
 * Gives tests a way into the Performance page of a real window, and a fixture that opens the
 * window and feeds it. PerformancePageTestAccess holds no state: each call goes through the window
 * passed in, to the page or to the window's own timeline. PerformancePageTest makes the window in
 * Open, which has to come before Feed or any access, and drops it in TearDown.
 */
#pragma once

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <memory>

#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/widgets/cpu_core_grid.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_access.h"
#include "tests/host/linux_client/window/window_test_peer.h"

namespace kavo::host::linux_client {

// The Performance page's widgets and state, as the tests read them.
struct PerformancePageTestAccess {
    static QListWidget* List(TaskManagerWindow& w) {
        return w.Performance()->performance_device_list_;
    }
    static QLabel* Title(TaskManagerWindow& w) { return w.Performance()->performance_title_label_; }
    static ElidedLabel* Subtitle(TaskManagerWindow& w) {
        return w.Performance()->performance_subtitle_label_;
    }
    static VfdMeterWidget* Meter(TaskManagerWindow& w) {
        return w.Performance()->performance_meter_;
    }
    static QPushButton* CpuButton(TaskManagerWindow& w) {
        return w.Performance()->Graphs().CpuButton();
    }
    static QPushButton* GpuButton(TaskManagerWindow& w) {
        return w.Performance()->Graphs().GpuButton();
    }
    static QAction* EfficiencyAction(TaskManagerWindow& w) {
        return w.Performance()->Graphs().EfficiencyAction();
    }
    static QStackedWidget* Stack(TaskManagerWindow& w) {
        return w.Performance()->performance_graph_stack_;
    }
    static GraphWidget* Graph(TaskManagerWindow& w) { return w.Performance()->performance_graph_; }
    static CpuCoreGridWidget* CpuGrid(TaskManagerWindow& w) {
        return w.Performance()->Graphs().CpuGrid();
    }
    static CpuCoreGridWidget* EngineGrid(TaskManagerWindow& w) {
        return w.Performance()->Graphs().GpuEngineGrid();
    }
    static QWidget* GpuMemoryPanel(TaskManagerWindow& w) {
        return w.Performance()->Panels().GpuMemoryPanel();
    }
    static QWidget* DiskPanel(TaskManagerWindow& w) {
        return w.Performance()->Panels().DiskPanel();
    }
    // A reference, so a test can set a mode that SetCpuGraphMode would refuse. Writing it touches
    // no widget; ShowGraphArea applies it.
    static int& CpuGraphMode(TaskManagerWindow& w) {
        return w.Performance()->graphs_.cpuGraphMode_;
    }
    static int& GpuGraphMode(TaskManagerWindow& w) {
        return w.Performance()->graphs_.gpuGraphMode_;
    }
    // Open to writing as well, so a test can replace a device's history with a handmade one.
    static WindowSampleHistories& Histories(TaskManagerWindow& w) {
        return w.sampleTimeline_.Histories();
    }
    // Empty when the page shows no device.
    static std::optional<core::DeviceKey>& MainGraphDevice(TaskManagerWindow& w) {
        return w.Performance()->main_graph_device_;
    }
    // Counts in the same unit as a sample's sequence. A test that plants a history sets this to
    // its newest sequence so the graph is drawn at that sample.
    static std::uint64_t& ScrollPosition(TaskManagerWindow& w) {
        return w.timeline_.scrollPosition;
    }
    // Picks the graph widget for the device passed in, which need not be the one selected in the
    // list.
    static void ShowGraphArea(TaskManagerWindow& w, const core::DeviceSnapshot& device) {
        w.Performance()->ShowGraphArea(device);
    }
};

namespace testing {

// A window on screen (so the per-sample refresh is live) whose samples come from the test.
class PerformancePageTest : public QuietWindowTest {
  protected:
    // Destroys the window while the fixture around it is still whole.
    void TearDown() override { window_.reset(); }

    void Open(StartupOptions options = {}) {
        window_ = MakeWindow(options);
        window_->show();
        // show() can return before the window is on screen, so this waits for it. Until then a
        // feed might not refresh the page.
        ASSERT_TRUE(WaitFor([&] { return window_->IsWindowPresent(); }));
    }
    // Makes the snapshot current and runs one refresh pass over it.
    void Feed(std::shared_ptr<const core::SystemSnapshot> snapshot) {
        // Set before the refresh pass, so that code asking the window for its current snapshot
        // during the pass gets the one being shown.
        TaskManagerWindowTestPeer::SetCurrentSnapshot(*window_, snapshot);
        TaskManagerWindowTestPeer::RefreshAllPages(*window_, *snapshot);
    }

    // Null until Open has run.
    std::unique_ptr<TaskManagerWindow> window_;
};

}  // namespace testing
}  // namespace kavo::host::linux_client
