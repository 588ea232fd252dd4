#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

// Reaches the window's live-refresh state that only the pages set: the page feeds, the
// Processes page's model, the recording state and the Summary page's stack.
struct TaskManagerWindowTestPeer {
    static void SpyOnSteps(TaskManagerWindow& window, std::function<void(int)> spy) {
        window.refreshStepSpy_ = std::move(spy);
    }
    static void FeedFlightRecorder(TaskManagerWindow& window,
                                   std::function<void(const core::SystemSnapshot&)> feed) {
        window.livePages_.flightRecorder = std::move(feed);
    }
    static void FeedPowerAndFreq(TaskManagerWindow& window,
                                 std::function<void(const core::SystemSnapshot&)> feed) {
        window.livePages_.powerAndFreq = std::move(feed);
    }
    static void FeedInstalledApps(TaskManagerWindow& window,
                                  std::function<void(const core::SystemSnapshot&)> feed) {
        window.livePages_.installedApps = std::move(feed);
    }
    static void SetRecordedPage(TaskManagerWindow& window, std::optional<int> page) {
        window.recordingActive_ = page.has_value();
        window.recordingPage_ = page;
    }
    static void SetProcessModel(TaskManagerWindow& window, ProcessTableModel* model) {
        window.processModel_ = model;
    }
    static void SetProcessViews(TaskManagerWindow& window, ProcessTreeView* view,
                                ProcessTableModel* model, ProcessFilterProxyModel* proxy) {
        window.processView_ = view;
        window.processModel_ = model;
        window.processProxyModel_ = proxy;
    }
    static QTimer* HighlightTimer(TaskManagerWindow& window) {
        return window.processHighlightTimer_;
    }
    static void SetSummaryStack(TaskManagerWindow& window, QStackedWidget* stack,
                                QWidget* content) {
        window.summaryStack_ = stack;
        window.summaryContent_ = content;
    }
    static void QueueServiceAction(TaskManagerWindow& window, const std::string& unit,
                                   std::int32_t action) {
        window.pendingServiceActions_[unit].action = action;
    }
    static void RefreshAllPages(TaskManagerWindow& window, const core::SystemSnapshot& s) {
        window.RefreshAllPages(s);
    }
    // Page switching and the Summary inputs.
    static void SpyOnPageRefreshes(TaskManagerWindow& window,
                                   std::function<void(const char*)> spy) {
        window.pageRefreshSpy_ = std::move(spy);
    }
    static void SetCurrentSnapshot(TaskManagerWindow& window,
                                   std::shared_ptr<const core::SystemSnapshot> snapshot) {
        window.currentSnapshot_ = std::move(snapshot);
        window.displayedSnapshot_ = window.currentSnapshot_;
    }
    static void SetSettingsDialog(TaskManagerWindow& window, QWidget* dialog) {
        window.settingsDialog_ = dialog;
    }
    static void AddSummaryGraphCard(TaskManagerWindow& window, int series, QWidget* card,
                                    TaskManagerWindow::SummaryCardTarget target) {
        window.summaryGraphCards_[std::size_t(series)] = card;
        window.summaryKeyboardTargets_.insert(card);
        window.summaryCardTargets_[card] = target;
    }
    static void AddSummaryCardTarget(TaskManagerWindow& window, QWidget* card,
                                     TaskManagerWindow::SummaryCardTarget target) {
        window.summaryKeyboardTargets_.insert(card);
        window.summaryCardTargets_[card] = target;
    }
    static void AddSummaryDeviceCard(TaskManagerWindow& window, const core::DeviceKey& key,
                                     QWidget* card) {
        window.summaryDeviceCards_[key] = card;
        window.summaryKeyboardTargets_.insert(card);
    }
    // A process-history entry at `sampledAt`, the moment the newest-sample inspection pins.
    static void KeepSummarySample(TaskManagerWindow& window, std::uint64_t sampledAt) {
        core::SystemSnapshot snapshot;
        snapshot.sampledAt = std::int64_t(sampledAt);
        window.processHistory_.Record(snapshot, {}, false);
    }
    static bool SamplePinned(TaskManagerWindow& window) {
        return window.summaryInspection_.Pinned().has_value();
    }
    static void SetServiceRows(TaskManagerWindow& window, std::vector<core::ServiceSnapshot> rows) {
        window.serviceRows_ = std::move(rows);
    }
    static QTableWidget* ServicesTable(TaskManagerWindow& window) { return window.services_table_; }
    static void RefreshProcessInspector(TaskManagerWindow& window) {
        window.RefreshProcessInspector();
    }
};

}  // namespace kavo::host::linux_client
