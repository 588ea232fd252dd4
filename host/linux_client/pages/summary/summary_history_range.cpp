#include "host/linux_client/pages/summary/summary_history_focus.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/widgets/history_graph.h"

// The Summary graphs' history inspection: the graphs' callbacks and keys
// move the inspection state, and the graphs, the CPU readout and the top lists follow it.
namespace kavo::host::linux_client {

void SummaryPage::ApplySummaryInspection(const SummaryInspectionEffects& effects) {
    for (GraphWidget* graph : {summary_cpu_graph_, summary_memory_graph_}) {
        if (!graph) continue;
        if (effects.graphsInspecting) graph->SetHistoryInspectionEnabled(*effects.graphsInspecting);
        if (effects.setHover) graph->SetSharedHoverSample(effects.hover);
        if (effects.setSelection)
            graph->SetSharedSelection(summaryInspection_.Pinned(), summaryInspection_.RangeEnd());
    }
    if (effects.refreshReadout) RefreshSummaryCpuReadout();
    if (effects.refreshTopLists) {
        if (const std::shared_ptr<const core::SystemSnapshot> displayed = Displayed())
            RefreshSummaryTopLists(*displayed);
    }
}

void SummaryPage::ShowSummaryHistorySample(std::optional<std::uint64_t> sampledAt, int series) {
    ApplySummaryInspection(summaryInspection_.Hover(History(), sampledAt, series));
}

void SummaryPage::BeginSummaryHistoryInspection(std::uint64_t sampledAt, int series) {
    ApplySummaryInspection(summaryInspection_.Begin(History(), sampledAt, series));
}

void SummaryPage::PinSummaryHistorySample(std::uint64_t sampledAt, int series) {
    ApplySummaryInspection(summaryInspection_.Pin(History(), sampledAt, series));
}

void SummaryPage::ToggleSummaryHistoryPin(std::uint64_t sampledAt, int series) {
    ApplySummaryInspection(summaryInspection_.TogglePin(History(), sampledAt, series));
}

void SummaryPage::SelectSummaryHistoryRange(std::uint64_t first, std::uint64_t last, int series) {
    ApplySummaryInspection(summaryInspection_.SelectRange(History(), first, last, series));
}

bool SummaryPage::EndSummaryHistoryInspection() {
    const auto effects = summaryInspection_.End();
    if (!effects) return false;
    ApplySummaryInspection(*effects);
    return true;
}

bool SummaryPage::StepSummaryHistoryCursor(int step, bool moveRangeEnd) {
    const auto effects = summaryInspection_.Step(History(), step, moveRangeEnd);
    if (!effects) return false;
    ApplySummaryInspection(*effects);
    return true;
}

std::optional<std::uint64_t> SummaryPage::InspectedSummarySample() const {
    return summaryInspection_.Pinned() ? summaryInspection_.Pinned() : summaryInspection_.Hovered();
}

}  // namespace kavo::host::linux_client
