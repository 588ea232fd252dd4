#include <algorithm>

#include "host/linux_client/window/task_manager_window.h"

// Steps of the per-sample refresh that belong to pages still to be built. Each stays an empty
// call until its page's own source file takes it over.
namespace kavo::host::linux_client {

void TaskManagerWindow::RefreshPopoutIfVisible(const core::SystemSnapshot&) {}
void TaskManagerWindow::FitWindowToSummary() {}
void TaskManagerWindow::RelayoutSummary() {}
void TaskManagerWindow::PublishRemoteSnapshot() {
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
void TaskManagerWindow::SelectSummaryHistoryRange(std::uint64_t, std::uint64_t, int) {}
std::optional<std::uint64_t> TaskManagerWindow::InspectedSummarySample() const { return std::nullopt; }
bool TaskManagerWindow::StepSummaryHistoryCursor(int, bool) { return false; }
void TaskManagerWindow::DockSettingsPage() {}
void TaskManagerWindow::AnimateRankGlow() {}
QColor TaskManagerWindow::RankGlowColor(int) const { return {}; }

}  // namespace kavo::host::linux_client
