/*
 * Keeps the state of the history inspection and turns each pointer or keyboard event into a
 * SummaryInspectionEffects value, without touching a widget itself. A raw moment is resolved to
 * the nearest history entry, and that entry's time is kept beside it, so callers can tell a new
 * moment from a new entry. A pin outranks hovering: Hover changes nothing while one is set, and
 * pinning clears the hovered moment, so the two are never set together. Begin and SelectRange mark
 * the inspection active, which End needs before it resets the state. The searches rely on the
 * history's entries being in ascending sample time.
 */
#include "host/linux_client/pages/summary/summary_history_focus.h"

#include <algorithm>
#include <limits>

namespace kavo::host::linux_client {
namespace {

constexpr std::int64_t kSummaryInspectionReachNs = 5'000'000'000;

// |a - b| without overflow for any two times.
std::uint64_t SummaryInspectionDistance(std::int64_t a, std::int64_t b) {
    // The larger value is found first and the subtraction is done unsigned, so times of opposite
    // sign work too: for 3 and -2 the wrapped operands still give 5, and the full int64 range fits
    // the result.
    return a >= b ? std::uint64_t(a) - std::uint64_t(b) : std::uint64_t(b) - std::uint64_t(a);
}

std::optional<std::int64_t> SummaryInspectionEntryTime(const ProcessHistory& history,
                                                       std::uint64_t t) {
    // Moments are unsigned but entry times are signed, so a value above the int64 maximum is
    // capped before the cast; otherwise it would turn negative and look older than the history.
    const auto clamped = static_cast<std::int64_t>(
        std::min<std::uint64_t>(t, std::uint64_t(std::numeric_limits<std::int64_t>::max())));
    const ProcessHistoryEntry* entry = FindProcessHistoryEntryNear(history, clamped);
    if (!entry) return std::nullopt;
    return entry->sampled_at_ns;
}

// A change of the inspected moment or range: the readout and the top lists follow it.
SummaryInspectionEffects SummaryMomentChanged() {
    SummaryInspectionEffects effects;
    effects.refreshReadout = true;
    effects.refreshTopLists = true;
    return effects;
}

}  // namespace

const ProcessHistoryEntry* FindProcessHistoryEntryNear(const ProcessHistory& history,
                                                       std::int64_t t) {
    const auto& entries = history.Entries();
    if (entries.empty()) return nullptr;
    // Moments beyond either end of the history by more than the reach are turned away before the
    // search.
    if (t < entries.front().sampled_at_ns &&
        SummaryInspectionDistance(t, entries.front().sampled_at_ns) >
            std::uint64_t(kSummaryInspectionReachNs))
        return nullptr;
    if (t > entries.back().sampled_at_ns &&
        SummaryInspectionDistance(t, entries.back().sampled_at_ns) >
            std::uint64_t(kSummaryInspectionReachNs))
        return nullptr;
    auto at = std::lower_bound(
        entries.begin(), entries.end(), t,
        [](const ProcessHistoryEntry& entry, std::int64_t v) { return entry.sampled_at_ns < v; });
    // lower_bound gives the first entry at or after t; when t is later than all of them, the last
    // entry is the only candidate on that side.
    if (at == entries.end()) at = std::prev(entries.end());
    const ProcessHistoryEntry* winner = &*at;
    if (at != entries.begin()) {
        const ProcessHistoryEntry& earlier = *std::prev(at);
        // The <= gives a tie to the earlier entry: with entries at 10 s and 12 s, t = 11 s picks
        // 10 s.
        if (SummaryInspectionDistance(earlier.sampled_at_ns, t) <=
            SummaryInspectionDistance(winner->sampled_at_ns, t))
            winner = &earlier;
    }
    // This catches gaps inside the history, which the end checks can't see: with entries at 0 s
    // and 20 s, t = 8 s is nearest to 0 s but 8 s away, so the result is null.
    if (SummaryInspectionDistance(winner->sampled_at_ns, t) >
        std::uint64_t(kSummaryInspectionReachNs))
        return nullptr;
    return winner;
}

SummaryInspectionEffects SummaryHistoryInspection::Hover(const ProcessHistory& history,
                                                         std::optional<std::uint64_t> t,
                                                         std::int32_t graph) {
    SummaryInspectionEffects effects;
    if (pinned_) return effects;
    const std::int32_t previousSeries = series_;
    const bool wasHovered = hovered_.has_value();
    std::optional<std::int64_t> candidate;
    if (t) {
        // A repeat of the same moment on the same graph asks nothing of the widgets.
        if (graph == series_ && hovered_ == t) return effects;
        series_ = graph;
        hovered_ = t;
        candidate = SummaryInspectionEntryTime(history, *t);
    } else {
        // When the pointer leaves, the series stays that of the last graph, and the empty
        // candidate clears the inspected time below.
        if (!hovered_) return effects;
        hovered_.reset();
    }
    effects.setHover = true;
    effects.hover = hovered_;
    effects.refreshReadout = true;
    // The top lists depend on the entry, not the raw moment, so moving from 10.1 s to 10.2 s near
    // one entry at 10 s refreshes only the readout. The last term covers a hover that starts or
    // ends where no entry is in reach. The comparison must come before inspected_time_ is
    // overwritten.
    effects.refreshTopLists = series_ != previousSeries || candidate != inspected_time_ ||
                              wasHovered != hovered_.has_value();
    inspected_time_ = candidate;
    return effects;
}

SummaryInspectionEffects SummaryHistoryInspection::Begin(const ProcessHistory& history,
                                                         std::uint64_t t, std::int32_t graph) {
    active_ = true;
    SummaryInspectionEffects effects = Hover(history, t, graph);
    // Set even when Hover returned early, so the graphs enter inspection mode even if a pin exists
    // or the moment is unchanged.
    effects.graphsInspecting = true;
    return effects;
}

SummaryInspectionEffects SummaryHistoryInspection::Pin(const ProcessHistory& history,
                                                       std::uint64_t t, std::int32_t graph) {
    PinRange(history, t, std::nullopt, graph);
    SummaryInspectionEffects effects = SummaryMomentChanged();
    effects.setHover = true;
    // The graphs show the pinned moment as their shared hover, although hovered_ itself was
    // cleared by PinRange.
    effects.hover = t;
    return effects;
}

SummaryInspectionEffects SummaryHistoryInspection::TogglePin(const ProcessHistory& history,
                                                             std::uint64_t t, std::int32_t graph) {
    if (!pinned_) return Pin(history, t, graph);
    // The pin must go first, as Hover ignores input while it is set. Clearing the hovered moment
    // as well makes Hover treat t as a fresh start, so the readout and top lists are refreshed.
    pinned_.reset();
    range_end_.reset();
    range_end_time_.reset();
    hovered_.reset();
    inspected_time_.reset();
    return Hover(history, t, graph);
}

SummaryInspectionEffects SummaryHistoryInspection::SelectRange(const ProcessHistory& history,
                                                               std::uint64_t first,
                                                               std::uint64_t last,
                                                               std::int32_t graph) {
    active_ = true;
    PinRange(history, first, last, graph);
    SummaryInspectionEffects effects = SummaryMomentChanged();
    effects.setSelection = true;
    return effects;
}

std::optional<SummaryInspectionEffects> SummaryHistoryInspection::End() {
    if (!active_) return std::nullopt;
    *this = SummaryHistoryInspection{};
    SummaryInspectionEffects effects = SummaryMomentChanged();
    effects.graphsInspecting = false;
    // The hover in these effects is left empty, so applying them clears the graphs' shared hover
    // moment.
    effects.setHover = true;
    return effects;
}

std::optional<SummaryInspectionEffects> SummaryHistoryInspection::Step(
    const ProcessHistory& history, int step, bool extend) {
    if (!pinned_) return std::nullopt;
    // The step starts from the end being moved: the range end when extending an existing range,
    // otherwise the pinned entry. The raw pin is used only if no entry was near it.
    std::int64_t reference = 0;
    if (extend && range_end_time_) {
        reference = *range_end_time_;
    } else if (inspected_time_) {
        reference = *inspected_time_;
    } else {
        reference = static_cast<std::int64_t>(std::min<std::uint64_t>(
            *pinned_, std::uint64_t(std::numeric_limits<std::int64_t>::max())));
    }
    const auto& entries = history.Entries();
    if (entries.empty() || step == 0) return std::nullopt;
    std::optional<std::int64_t> target;
    // Only the sign of step counts, so 5 moves one entry just as 1 does. Both searches exclude an
    // entry equal to the reference: from 12 s among 10, 12 and 14 s, back gives 10 s and forward
    // gives 14 s.
    if (step < 0) {
        auto at = std::lower_bound(
            entries.begin(), entries.end(), reference,
            [](const ProcessHistoryEntry& e, std::int64_t v) { return e.sampled_at_ns < v; });
        if (at != entries.begin()) target = std::prev(at)->sampled_at_ns;
    } else {
        auto at = std::upper_bound(
            entries.begin(), entries.end(), reference,
            [](std::int64_t v, const ProcessHistoryEntry& e) { return v < e.sampled_at_ns; });
        if (at != entries.end()) target = at->sampled_at_ns;
    }
    // At either end of the history there is no target, and the state stays untouched.
    if (!target) return std::nullopt;
    if (extend) {
        // Extending leaves the pin in place. If the end steps back onto the pinned entry, both
        // times are equal and IsRange turns false.
        range_end_ = std::uint64_t(*target);
        range_end_time_ = target;
    } else {
        pinned_ = std::uint64_t(*target);
        inspected_time_ = target;
        range_end_.reset();
        range_end_time_.reset();
    }
    SummaryInspectionEffects effects = SummaryMomentChanged();
    effects.setSelection = true;
    return effects;
}

void SummaryHistoryInspection::PinRange(const ProcessHistory& history, std::uint64_t first,
                                        std::optional<std::uint64_t> last, std::int32_t graph) {
    series_ = graph;
    pinned_ = first;
    hovered_.reset();
    inspected_time_ = SummaryInspectionEntryTime(history, first);
    range_end_ = last;
    // A range end with no entry in reach keeps its raw moment but has no time, so IsRange is
    // false.
    range_end_time_ = last ? SummaryInspectionEntryTime(history, *last) : std::nullopt;
}

}  // namespace kavo::host::linux_client
