#include "host/linux_client/pages/summary/summary_history_focus.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/widgets/history_graph.h"

// The Summary graphs' history inspection: the graphs' callbacks and keys
// move the inspection state, and the graphs, the CPU readout and the top lists follow it.
namespace kavo::host::linux_client {

void SummaryHistoryInspector::ApplySummaryInspection(const SummaryInspectionEffects& effects) {
    for (GraphWidget* graph : page_.Panels().Graphs()) {
        if (!graph) continue;
        if (effects.graphsInspecting) graph->SetHistoryInspectionEnabled(*effects.graphsInspecting);
        if (effects.setHover) graph->SetSharedHoverSample(effects.hover);
        if (effects.setSelection)
            graph->SetSharedSelection(summaryInspection_.Pinned(), summaryInspection_.RangeEnd());
    }
    if (effects.refreshReadout) page_.Panels().RefreshSummaryCpuReadout();
    if (effects.refreshTopLists) {
        if (const std::shared_ptr<const core::SystemSnapshot> displayed = page_.Displayed())
            page_.TopLists().RefreshSummaryTopLists(*displayed);
    }
}

void SummaryHistoryInspector::ShowSummaryHistorySample(std::optional<std::uint64_t> sampledAt,
                                                       int series) {
    ApplySummaryInspection(summaryInspection_.Hover(page_.History(), sampledAt, series));
}

void SummaryHistoryInspector::BeginSummaryHistoryInspection(std::uint64_t sampledAt, int series) {
    ApplySummaryInspection(summaryInspection_.Begin(page_.History(), sampledAt, series));
}

void SummaryHistoryInspector::PinSummaryHistorySample(std::uint64_t sampledAt, int series) {
    ApplySummaryInspection(summaryInspection_.Pin(page_.History(), sampledAt, series));
}

void SummaryHistoryInspector::ToggleSummaryHistoryPin(std::uint64_t sampledAt, int series) {
    ApplySummaryInspection(summaryInspection_.TogglePin(page_.History(), sampledAt, series));
}

void SummaryHistoryInspector::SelectSummaryHistoryRange(std::uint64_t first, std::uint64_t last,
                                                        int series) {
    ApplySummaryInspection(summaryInspection_.SelectRange(page_.History(), first, last, series));
}

bool SummaryHistoryInspector::EndSummaryHistoryInspection() {
    const auto effects = summaryInspection_.End();
    if (!effects) return false;
    ApplySummaryInspection(*effects);
    return true;
}

bool SummaryHistoryInspector::StepSummaryHistoryCursor(int step, bool moveRangeEnd) {
    const auto effects = summaryInspection_.Step(page_.History(), step, moveRangeEnd);
    if (!effects) return false;
    ApplySummaryInspection(*effects);
    return true;
}

std::optional<std::uint64_t> SummaryHistoryInspector::InspectedSummarySample() const {
    return summaryInspection_.Pinned() ? summaryInspection_.Pinned() : summaryInspection_.Hovered();
}

}  // namespace kavo::host::linux_client
