#include <QStackedWidget>
#include <memory>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/window/task_manager_window.h"

// The Performance page joins the window here: how it starts, the window's re-run of its device
// rows outside the pass, and the device selections other pages ask of it.
namespace kavo::host::linux_client {

void TaskManagerWindow::InstallPerformancePage() {
    PerformancePageStart start;
    start.cpuGraphMode = textMapState_.cpuGraphMode;
    start.gpuGraphMode = textMapState_.gpuGraphMode;
    start.automation = launchOptions_.automation;
    auto page = std::make_unique<PerformancePage>(MakePageContext(), MakeDeviceViews(), start);
    typedPages_.performance = page.get();
    AddPage(std::move(page));
}

void TaskManagerWindow::RefreshPerformanceDeviceList(std::int64_t sampledAt,
                                                     const core::SystemSnapshot& snapshot) {
    // The histories keep every sample even while nobody looks at the rows.
    sampleTimeline_.FeedDevices(sampledAt, snapshot, devices_, HistoryCapacity());
    const int page = pageStack_ ? pageStack_->currentIndex() : -1;
    const bool shown = launchOptions_.automation || page == kPerformancePage ||
                       IsPageBeingRecorded(kPerformancePage);
    if (typedPages_.performance && ShouldRefreshLive() && shown)
        typedPages_.performance->RefreshDeviceRows();
}

void TaskManagerWindow::SelectPerformanceDevice(const core::DeviceKey& key) {
    if (!typedPages_.performance) return;
    const std::optional<int> row = typedPages_.performance->RowForDevice(key);
    if (!row) return;
    ShowPage(kPerformancePage);
    typedPages_.performance->SelectRow(*row);
}

void TaskManagerWindow::ShowPerformanceDeviceKind(core::DeviceKind kind) {
    for (const auto& device : devices_) {
        if (device.key.kind == kind) {
            // A copy: the selection may rebuild the device list.
            const core::DeviceKey key = device.key;
            SelectPerformanceDevice(key);
            return;
        }
    }
}

}  // namespace kavo::host::linux_client
