#include <algorithm>

#include "host/linux_client/window/task_manager_window.h"

// Steps of the per-sample refresh that belong to pages still to be built. Each stays an empty
// call until its page's own source file takes it over.
namespace kavo::host::linux_client {

void TaskManagerWindow::RecordExitTimes(const core::SystemSnapshot&) {}
void TaskManagerWindow::RefreshSummaryPanels(std::int64_t, bool, const core::SystemSnapshot&) {}
void TaskManagerWindow::RefreshSummaryMeters(const core::SystemSnapshot&) {}
void TaskManagerWindow::RefreshPopoutIfVisible(const core::SystemSnapshot&) {}
void TaskManagerWindow::RefreshSummaryTiles(const core::SystemSnapshot&) {}
void TaskManagerWindow::FitWindowToSummary() {}
void TaskManagerWindow::RelayoutSummary() {}
void TaskManagerWindow::RefreshUsersTable(const core::SystemSnapshot&) {}
void TaskManagerWindow::RefreshUserDetails() {}
void TaskManagerWindow::RefreshPerformanceSelection() {}
void TaskManagerWindow::AppendSummaryGraphSamples(std::int64_t, bool, const core::SystemSnapshot&) {
}
void TaskManagerWindow::PublishRemoteSnapshot() {}

// Until the Summary sample clock lands every sample extends the histories, and the graphs'
// scroll target follows the newest sample.
bool TaskManagerWindow::AdvanceSummarySampleClock(std::int64_t sampledAt, std::int64_t) {
    historyAppendDue_ = true;
    if (sampledAt > 0) {
        graphScrollTarget_ = std::max(graphScrollTarget_, std::uint64_t(sampledAt));
        if (graphScrollPosition_ == 0 || liveSettings_.visualFrameRate == 0)
            graphScrollPosition_ = graphScrollTarget_;
    }
    return false;
}

// Until the Performance device list lands, its step feeds the device histories it will read.
void TaskManagerWindow::RefreshPerformanceDeviceList(std::int64_t sampledAt,
                                                     const core::SystemSnapshot& snapshot) {
    AppendDeviceHistories(sampledAt, snapshot);
}

}  // namespace kavo::host::linux_client

// The Summary history inspection, the Performance and Settings pages' own steps and the disk
// lights, as page switching and the input guards call them. The inspection keeps only its two
// flags until the Summary history lands.
namespace kavo::host::linux_client {

void TaskManagerWindow::EndSummaryHistoryInspection() {
    summaryInspectionActive_ = false;
    summarySamplePinned_ = false;
}
void TaskManagerWindow::ShowSummaryHistorySample(std::optional<std::uint64_t>, int) {}
void TaskManagerWindow::BeginSummaryHistoryInspection(std::uint64_t, int) {
    summaryInspectionActive_ = true;
}
void TaskManagerWindow::PinSummaryHistorySample(std::uint64_t, int) { summarySamplePinned_ = true; }
bool TaskManagerWindow::StepSummaryHistoryCursor(int, bool) { return false; }
void TaskManagerWindow::ExplainSystemPressure() {}
void TaskManagerWindow::AnimateRankGlow() {}
std::optional<core::SessionSnapshot> TaskManagerWindow::SelectedUserSession() const {
    return std::nullopt;
}
bool TaskManagerWindow::CanDisconnectSession(const core::SessionSnapshot&) const { return false; }

}  // namespace kavo::host::linux_client
