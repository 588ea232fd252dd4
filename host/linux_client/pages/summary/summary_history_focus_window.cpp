/*
 * Connects the window to the inspection state: each handler passes its event and the process
 * history to summaryInspection_, then hands the returned effects to ApplySummaryInspection. The
 * state has therefore already changed when the widgets are updated, and they can read it back.
 * Ending and stepping report whether anything happened, so the caller can tell an ignored request
 * from a handled one.
 */
#include "host/linux_client/pages/summary/summary_history_focus.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/window/task_manager_window.h"

// The window's side of the Summary graphs' history inspection: the graphs' callbacks and keys
// move the inspection state, and the graphs, the CPU readout and the top lists follow it.
namespace kavo::host::linux_client {

void TaskManagerWindow::ApplySummaryInspection(const SummaryInspectionEffects& effects) {
    // Both graphs get the same calls whichever one the event came from, which keeps their hover
    // and selection in step; a graph that is null is skipped.
    for (GraphWidget* graph : {summary_cpu_graph_, summary_memory_graph_}) {
        if (!graph) continue;
        // The optional's presence says that the mode changes, and its value says whether it turns
        // on or off.
        if (effects.graphsInspecting) graph->SetHistoryInspectionEnabled(*effects.graphsInspecting);
        if (effects.setHover) graph->SetSharedHoverSample(effects.hover);
        // The effects carry only a flag for the selection; the moments come from the inspection
        // state, which must be up to date by now.
        if (effects.setSelection)
            graph->SetSharedSelection(summaryInspection_.Pinned(), summaryInspection_.RangeEnd());
    }
    if (effects.refreshReadout) RefreshSummaryCpuReadout();
    // Without a displayed snapshot there is nothing to list, so the request is dropped.
    if (effects.refreshTopLists && displayedSnapshot_) RefreshSummaryTopLists(*displayedSnapshot_);
}

void TaskManagerWindow::ShowSummaryHistorySample(std::optional<std::uint64_t> sampledAt,
                                                 int series) {
    ApplySummaryInspection(summaryInspection_.Hover(processHistory_, sampledAt, series));
}

void TaskManagerWindow::BeginSummaryHistoryInspection(std::uint64_t sampledAt, int series) {
    ApplySummaryInspection(summaryInspection_.Begin(processHistory_, sampledAt, series));
}

void TaskManagerWindow::PinSummaryHistorySample(std::uint64_t sampledAt, int series) {
    ApplySummaryInspection(summaryInspection_.Pin(processHistory_, sampledAt, series));
}

void TaskManagerWindow::ToggleSummaryHistoryPin(std::uint64_t sampledAt, int series) {
    ApplySummaryInspection(summaryInspection_.TogglePin(processHistory_, sampledAt, series));
}

void TaskManagerWindow::SelectSummaryHistoryRange(std::uint64_t first, std::uint64_t last,
                                                  int series) {
    ApplySummaryInspection(summaryInspection_.SelectRange(processHistory_, first, last, series));
}

bool TaskManagerWindow::EndSummaryHistoryInspection() {
    const auto effects = summaryInspection_.End();
    if (!effects) return false;
    ApplySummaryInspection(*effects);
    return true;
}

bool TaskManagerWindow::StepSummaryHistoryCursor(int step, bool moveRangeEnd) {
    const auto effects = summaryInspection_.Step(processHistory_, step, moveRangeEnd);
    if (!effects) return false;
    ApplySummaryInspection(*effects);
    return true;
}

std::optional<std::uint64_t> TaskManagerWindow::InspectedSummarySample() const {
    // This is the raw moment under the pointer, which can lie between samples; after a cursor step
    // it is exactly an entry's time.
    return summaryInspection_.Pinned() ? summaryInspection_.Pinned() : summaryInspection_.Hovered();
}

}  // namespace kavo::host::linux_client
