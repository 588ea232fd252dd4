#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/metrics_panel.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/task_manager_window.h"
#include "host/linux_client/window/window_utilities.h"

// The rows of the Performance device list, the remembered selection and the user's order.
namespace kavo::host::linux_client {

namespace {

// The row to select after a refresh: the remembered device by kind and id, else the first
// device of its kind, else the first row; -1 without devices.
int PerformanceRowToSelect(const std::vector<core::DeviceSnapshot>& devices,
                           const std::optional<core::DeviceKey>& remembered) {
    if (devices.empty()) return -1;
    if (!remembered) return 0;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (devices[i].key.kind == remembered->kind && devices[i].key.id == remembered->id)
            return int(i);
    }
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (devices[i].key.kind == remembered->kind) return int(i);
    }
    return 0;
}

}  // namespace

void TaskManagerWindow::RefreshPerformanceDeviceList(std::int64_t sampledAt,
                                                     const core::SystemSnapshot& snapshot) {
    const int page = pageStack_ ? pageStack_->currentIndex() : -1;
    const bool shown = launchOptions_.automation || page == kPerformancePage ||
                       IsPageBeingRecorded(kPerformancePage);
    if (!performance_device_list_ || !ShouldRefreshLive() || !shown) {
        // The histories keep every sample even while nobody looks at the rows.
        AppendDeviceHistories(sampledAt, snapshot);
        return;
    }
    QListWidget* list = performance_device_list_;
    {
        const QSignalBlocker blocker(list);
        const QSize rowSize(285, int(std::lround(62 * CurrentDesignMetrics().uiScale)));
        while (std::size_t(list->count()) < devices_.size()) {
            auto* item = new QListWidgetItem(list);
            item->setSizeHint(rowSize);
        }
        while (std::size_t(list->count()) > devices_.size())
            delete list->takeItem(list->count() - 1);

        const int selected = PerformanceRowToSelect(devices_, main_graph_device_);
        for (std::size_t i = 0; i < devices_.size(); ++i) {
            const core::DeviceSnapshot& device = devices_[i];
            const QString title = QString::fromStdString(device.name);
            const QStringList lines = DescribePerformanceDevice(device, cpuPercentScale_);
            QListWidgetItem* item = list->item(int(i));
            const QString spoken = tr("%1. %2").arg(title, lines.join(QStringLiteral(", ")));
            // Unchanged data is not written again, so a steady list repaints nothing.
            if (item->data(Qt::AccessibleTextRole).toString() != spoken)
                item->setData(Qt::AccessibleTextRole, spoken);
            if (item->data(Qt::UserRole + 10).toString() != title)
                item->setData(Qt::UserRole + 10, title);
            if (item->data(Qt::UserRole + 11).toStringList() != lines)
                item->setData(Qt::UserRole + 11, lines);
        }
        AppendDeviceHistories(sampledAt, snapshot);
        list->setCurrentRow(selected);
    }
    if (devices_.empty()) ShowEmptyPerformanceDetail();
}

void TaskManagerWindow::ShowEmptyPerformanceDetail() {
    main_graph_device_.reset();
    if (performance_graph_) {
        performance_graph_->ClearHistory();
        if (performance_graph_stack_)
            performance_graph_stack_->setCurrentWidget(performance_graph_);
    }
    if (performance_title_label_) performance_title_label_->setText(tr("Performance"));
    if (performance_subtitle_label_)
        performance_subtitle_label_->setText(tr("No Linux devices available"));
    if (performance_meter_) {
        performance_meter_->SetValue(std::nullopt);
        performance_meter_->SetValueText(QStringLiteral("\u2014"));
    }
    if (performance_graph_title_label_) performance_graph_title_label_->clear();
    if (cpu_graph_mode_button_) cpu_graph_mode_button_->hide();
    if (gpu_graph_mode_button_) gpu_graph_mode_button_->hide();
    if (gpu_memory_panel_) gpu_memory_panel_->hide();
    if (gpu_memory_graph_) gpu_memory_graph_->ClearHistory();
    gpu_memory_graph_device_.reset();
    if (disk_io_panel_) disk_io_panel_->hide();
    if (disk_io_graph_) disk_io_graph_->ClearHistory();
    disk_io_graph_device_.reset();
    if (performance_metrics_panel_) performance_metrics_panel_->Clear();
}

void TaskManagerWindow::RememberSelectedPerformanceDevice(int row) {
    // An automation run never changes what the user will see selected next time.
    if (launchOptions_.automation || row < 0 || std::size_t(row) >= devices_.size()) return;
    const core::DeviceKey& key = devices_[std::size_t(row)].key;
    if (liveSettings_.performanceSelectedDeviceKind == key.kind &&
        liveSettings_.performanceSelectedDeviceId == key.id)
        return;
    liveSettings_.performanceSelectedDeviceKind = key.kind;
    liveSettings_.performanceSelectedDeviceId = key.id;
    RequestSettingsSave();
}

}  // namespace kavo::host::linux_client
