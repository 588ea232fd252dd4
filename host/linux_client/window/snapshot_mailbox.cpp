#include "host/linux_client/window/snapshot_mailbox.h"

#include <QCoreApplication>
#include <algorithm>

#include "core/validation/snapshot_validation.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

// Registered before main runs, so Qt picks a free number once per program.
const QEvent::Type kSnapshotsPendingEventType = QEvent::Type(QEvent::registerEventType(-1));

template <typename Records>
void ScaleCpuPercents(Records& records, double scale) {
    for (auto& record : records) {
        if (record.cpuPercent.value) *record.cpuPercent.value *= scale;
    }
}

}  // namespace

QEvent::Type SnapshotsPendingEventType() { return kSnapshotsPendingEventType; }

std::vector<std::shared_ptr<const core::SystemSnapshot>> TakeSnapshotBatch(
    SnapshotMailbox& mailbox) {
    std::vector<std::shared_ptr<const core::SystemSnapshot>> batch;
    std::lock_guard lock(mailbox.mutex);
    batch.reserve(mailbox.pending.size());
    std::move(mailbox.pending.begin(), mailbox.pending.end(), std::back_inserter(batch));
    mailbox.pending.clear();
    mailbox.event_posted = false;
    return batch;
}

void TaskManagerWindow::EnqueueSnapshot(std::shared_ptr<const core::SystemSnapshot> snapshot) {
    // Checked on the caller's thread, the sampling thread in the program, so the GUI thread
    // never spends a pass on it and a broken sample never pushes a good one out.
    if (!snapshot || !core::ValidateSnapshot(*snapshot).empty()) return;
    {
        std::lock_guard lock(snapshotMailbox_.mutex);
        snapshotMailbox_.pending.push_back(std::move(snapshot));
        while (snapshotMailbox_.pending.size() > snapshotMailbox_.capacity)
            snapshotMailbox_.pending.pop_front();
        if (snapshotMailbox_.event_posted) return;
        snapshotMailbox_.event_posted = true;
    }
    QCoreApplication::postEvent(this, new QEvent(kSnapshotsPendingEventType),
                                Qt::NormalEventPriority);
}

void TaskManagerWindow::customEvent(QEvent* event) {
    if (event->type() == kSnapshotsPendingEventType) {
        DrainSnapshotMailbox();
        return;
    }
    QMainWindow::customEvent(event);
}

void TaskManagerWindow::DrainSnapshotMailbox() {
    auto batch = TakeSnapshotBatch(snapshotMailbox_);
    // A drain event can outlive the shutdown that emptied the mailbox; it must not refresh.
    if (shutdownStarted_.load()) return;
    if (batch.empty()) return;
    for (std::size_t i = 0; i + 1 < batch.size(); ++i) AppendSnapshotToHistories(*batch[i]);
    currentSnapshot_ = batch.back();
    PrepareDisplayedSnapshot();
    // The pass reads from its own reference: a nested re-run may replace the member.
    const std::shared_ptr<const core::SystemSnapshot> displayed = displayedSnapshot_;
    RefreshAllPages(*displayed);
    modes_->Remote().Publish();
    if (immediateSampleKeyHeld_ && engine_) engine_->RequestImmediateSample();
}

void TaskManagerWindow::PrepareDisplayedSnapshot() {
    if (!currentSnapshot_) return;
    double scale = 1.0;
    if (liveSettings_.perCoreCpuStatistics) {
        const std::uint32_t processors = currentSnapshot_->system.logicalProcessorCount;
        scale = processors == 0 ? 1.0 : double(processors);
    }
    const bool scaleChanged = scale != cpuPercentScale_;
    cpuPercentScale_ = scale;
    if (cpuPercentScale_ == 1.0) {
        displayedSnapshot_ = currentSnapshot_;
    } else {
        auto copy = std::make_shared<core::SystemSnapshot>(*currentSnapshot_);
        ScaleCpuPercents(copy->processes, cpuPercentScale_);
        ScaleCpuPercents(copy->sessions, cpuPercentScale_);
        ScaleCpuPercents(copy->recentlyExited, cpuPercentScale_);
        displayedSnapshot_ = std::move(copy);
    }
    // Smoothed CPU figures must not average the two scales.
    if (scaleChanged && typedPages_.processes) typedPages_.processes->ResetCpuSmoothing();
}

QString FormatDeviceUtilization(const TaskManagerWindow& window,
                                const core::DeviceSnapshot& device) {
    return FormatDeviceUtilization(device, window.CpuPercentScale());
}

QString FormatDeviceUtilization(const core::DeviceSnapshot& device, double cpuScale) {
    if (device.key.kind != core::DeviceKind::cpu)
        return FormatPercentReading(device.utilizationPercent);
    core::ObservedValue<double> scaled = device.utilizationPercent;
    if (scaled.value) *scaled.value *= cpuScale;
    return FormatPercentReading(scaled);
}

}  // namespace kavo::host::linux_client
