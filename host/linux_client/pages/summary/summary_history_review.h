#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/model/system_snapshot.h"
#include "host/linux_client/pages/summary/summary_history_focus.h"

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QObject;
class QWidget;

namespace kavo::host::linux_client {

class ProcessHistory;
class SummaryPanels;
class SummaryTopListPanel;

// What the history inspection reads and moves: the panels whose graphs and readout follow it,
// the top lists it re-lists, and the page's state it reads through links.
struct SummaryInspectorParts {
    SummaryPanels& panels;
    SummaryTopListPanel& topLists;
    std::function<std::shared_ptr<const core::SystemSnapshot>()> displayed;
    std::function<const ProcessHistory&()> history;
    std::function<int()> currentPage;
    // The page's scrolling content, null before the page is built.
    std::function<QWidget*()> content;
};

// The Summary graphs' history inspection: the graphs' callbacks and the keyboard move it, and
// the graphs, the CPU readout and the top list follow it.
class SummaryHistoryInspector {
  public:
    explicit SummaryHistoryInspector(SummaryInspectorParts parts) : parts_(std::move(parts)) {}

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

    SummaryInspectorParts parts_;
    SummaryHistoryInspection summaryInspection_;
};

}  // namespace kavo::host::linux_client
