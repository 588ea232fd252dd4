#pragma once

#include <cstdint>
#include <optional>

#include "host/linux_client/pages/summary/summary_history_focus.h"

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QObject;

namespace kavo::host::linux_client {

class SummaryPage;

// The Summary graphs' history inspection: the graphs' callbacks and the keyboard move it, and
// the graphs, the CPU readout and the top list follow it.
class SummaryHistoryInspector {
  public:
    explicit SummaryHistoryInspector(SummaryPage& page) : page_(page) {}

    const SummaryHistoryInspection& Inspection() const { return summaryInspection_; }
    bool EndSummaryHistoryInspection();
    void ShowSummaryHistorySample(std::optional<std::uint64_t> sequence, int series);
    void BeginSummaryHistoryInspection(std::uint64_t sequence, int series);
    void PinSummaryHistorySample(std::uint64_t sequence, int series);
    void ToggleSummaryHistoryPin(std::uint64_t sampledAt, int series);
    void SelectSummaryHistoryRange(std::uint64_t press, std::uint64_t current, int series);
    // The pinned history sample, else the hovered one.
    std::optional<std::uint64_t> InspectedSummarySample() const;
    bool StepSummaryHistoryCursor(int step, bool moveRangeEnd);
    void InspectNewestSample(int series);

    // The inspection's keys and clicks, from the window's event filter. A value decides the
    // event (true consumes it; false lets it through and ends the filtering); no value leaves
    // it to the later filter steps.
    std::optional<bool> FilterSummaryInspectionInput(QObject* watched, QEvent* event);

  private:
    friend struct TaskManagerWindowTestPeer;

    void ApplySummaryInspection(const SummaryInspectionEffects& effects);
    std::optional<bool> HandleSummaryInspectionClick(QObject* watched, QMouseEvent* event);
    std::optional<bool> HandleSummaryInspectionKey(QKeyEvent* event);

    SummaryPage& page_;
    SummaryHistoryInspection summaryInspection_;
};

}  // namespace kavo::host::linux_client
