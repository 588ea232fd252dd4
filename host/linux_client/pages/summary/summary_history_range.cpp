/*
 * Drives the inspection for the page's own parts: events go through summaryInspection_ with the
 * history fetched from a link, and the resulting effects are spread over the graphs, the readout
 * and the top lists. ApplySummaryInspection is the one place here where widgets are updated, and
 * it runs after the state has changed. The history and displayed links are called without a check,
 * so both must be set before events arrive.
 */
#include "host/linux_client/pages/summary/summary_history_focus.h"
#include "host/linux_client/pages/summary/summary_history_review.h"
#include "host/linux_client/pages/summary/summary_panels.h"
#include "host/linux_client/pages/summary/summary_top_list_panel.h"
#include "host/linux_client/processes/process_history.h"
#include "host/linux_client/widgets/history_graph.h"

// The Summary graphs' history inspection: the graphs' callbacks and keys
// move the inspection state, and the graphs, the CPU readout and the top lists follow it.
namespace kavo::host::linux_client {

void SummaryHistoryInspector::ApplySummaryInspection(const SummaryInspectionEffects& effects) {
    // The effects go to each graph the panels hold, not just the one that raised the event, so a
    // hover or selection on one shows on the others.
    for (GraphWidget* graph : parts_.panels.Graphs()) {
        if (!graph) continue;
        if (effects.graphsInspecting) graph->SetHistoryInspectionEnabled(*effects.graphsInspecting);
        if (effects.setHover) graph->SetSharedHoverSample(effects.hover);
        // Pin and range end are read from the state, not from the effects, so a caller must change
        // the state before applying them.
        if (effects.setSelection)
            graph->SetSharedSelection(summaryInspection_.Pinned(), summaryInspection_.RangeEnd());
    }
    if (effects.refreshReadout) parts_.panels.RefreshSummaryCpuReadout();
    if (effects.refreshTopLists) {
        // The snapshot is fetched only when the lists need it, and the shared pointer holds it
        // alive until the refresh returns; a null one leaves the lists as they are.
        if (const std::shared_ptr<const core::SystemSnapshot> displayed = parts_.displayed())
            parts_.topLists.RefreshSummaryTopLists(*displayed);
    }
}

void SummaryHistoryInspector::ShowSummaryHistorySample(std::optional<std::uint64_t> sampledAt,
                                                       int series) {
    // The history is asked for on each event, so the lookup runs against the entries present at
    // that moment.
    ApplySummaryInspection(summaryInspection_.Hover(parts_.history(), sampledAt, series));
}

void SummaryHistoryInspector::BeginSummaryHistoryInspection(std::uint64_t sampledAt, int series) {
    ApplySummaryInspection(summaryInspection_.Begin(parts_.history(), sampledAt, series));
}

void SummaryHistoryInspector::PinSummaryHistorySample(std::uint64_t sampledAt, int series) {
    ApplySummaryInspection(summaryInspection_.Pin(parts_.history(), sampledAt, series));
}

void SummaryHistoryInspector::ToggleSummaryHistoryPin(std::uint64_t sampledAt, int series) {
    ApplySummaryInspection(summaryInspection_.TogglePin(parts_.history(), sampledAt, series));
}

void SummaryHistoryInspector::SelectSummaryHistoryRange(std::uint64_t first, std::uint64_t last,
                                                        int series) {
    ApplySummaryInspection(summaryInspection_.SelectRange(parts_.history(), first, last, series));
}

bool SummaryHistoryInspector::EndSummaryHistoryInspection() {
    const auto effects = summaryInspection_.End();
    // False means no inspection was active and no widget was touched.
    if (!effects) return false;
    ApplySummaryInspection(*effects);
    return true;
}

bool SummaryHistoryInspector::StepSummaryHistoryCursor(int step, bool moveRangeEnd) {
    const auto effects = summaryInspection_.Step(parts_.history(), step, moveRangeEnd);
    // No effects means there is no pin, the step is zero, or the cursor is already at the end of
    // the history.
    if (!effects) return false;
    ApplySummaryInspection(*effects);
    return true;
}

std::optional<std::uint64_t> SummaryHistoryInspector::InspectedSummarySample() const {
    // At most one of the two is set, because pinning clears the hover; the result is empty when
    // neither is.
    return summaryInspection_.Pinned() ? summaryInspection_.Pinned() : summaryInspection_.Hovered();
}

}  // namespace kavo::host::linux_client
