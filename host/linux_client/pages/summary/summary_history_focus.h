#pragma once

#include <cstdint>
#include <optional>

#include "host/linux_client/processes/process_history.h"

namespace kavo::host::linux_client {

// The history entry nearest `t` within five seconds (the earlier on a tie), or null.
const ProcessHistoryEntry* FindProcessHistoryEntryNear(const ProcessHistory& history,
                                                       std::int64_t t);

// What one inspection event asks of the widgets; the window applies it.
struct SummaryInspectionEffects {
    // The state changed: the CPU readout follows the inspected moment.
    bool refreshReadout = false;
    bool refreshTopLists = false;
    // Both graphs' inspection mode, when it changes.
    std::optional<bool> graphsInspecting;
    // Both graphs' shared hover moment, when it changes.
    bool setHover = false;
    std::optional<std::uint64_t> hover;
    // Both graphs' selection becomes the pinned moment and the range end.
    bool setSelection = false;
};

// The hover, pin, range and cursor of the Summary graphs' history inspection. Moments are
// sample times in nanoseconds; graph 0 is the CPU graph, 1 the memory graph.
class SummaryHistoryInspection {
  public:
    bool Active() const { return active_; }
    std::int32_t Series() const { return series_; }
    const std::optional<std::uint64_t>& Hovered() const { return hovered_; }
    const std::optional<std::uint64_t>& Pinned() const { return pinned_; }
    const std::optional<std::uint64_t>& RangeEnd() const { return range_end_; }
    const std::optional<std::int64_t>& InspectedTime() const { return inspected_time_; }
    const std::optional<std::int64_t>& RangeEndTime() const { return range_end_time_; }
    // A moment is shown: hovered or pinned.
    bool Inspecting() const { return hovered_.has_value() || pinned_.has_value(); }
    // A range whose ends stand for two different history entries.
    bool IsRange() const {
        return inspected_time_ && range_end_time_ && *inspected_time_ != *range_end_time_;
    }

    // `t` empty: the pointer left the graph.
    SummaryInspectionEffects Hover(const ProcessHistory& history, std::optional<std::uint64_t> t,
                                   std::int32_t graph);
    SummaryInspectionEffects Begin(const ProcessHistory& history, std::uint64_t t,
                                   std::int32_t graph);
    SummaryInspectionEffects Pin(const ProcessHistory& history, std::uint64_t t,
                                 std::int32_t graph);
    SummaryInspectionEffects TogglePin(const ProcessHistory& history, std::uint64_t t,
                                       std::int32_t graph);
    SummaryInspectionEffects SelectRange(const ProcessHistory& history, std::uint64_t first,
                                         std::uint64_t last, std::int32_t graph);
    // Empty when no inspection was active.
    std::optional<SummaryInspectionEffects> End();
    // Moves the pinned cursor (or, extending, the range end) one history entry in the step's
    // direction; empty when nothing moved.
    std::optional<SummaryInspectionEffects> Step(const ProcessHistory& history, int step,
                                                 bool extend);

  private:
    // Pins `first` on `graph`, with the range reaching to `last` or no range.
    void PinRange(const ProcessHistory& history, std::uint64_t first,
                  std::optional<std::uint64_t> last, std::int32_t graph);

    bool active_ = false;
    std::int32_t series_ = 0;
    std::optional<std::uint64_t> hovered_;
    std::optional<std::uint64_t> pinned_;
    std::optional<std::uint64_t> range_end_;
    std::optional<std::int64_t> inspected_time_;
    std::optional<std::int64_t> range_end_time_;
};

}  // namespace kavo::host::linux_client
