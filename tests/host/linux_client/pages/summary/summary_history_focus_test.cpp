/*
 * Checks how a moment on the history graphs is matched to a recorded entry, and how an inspection
 * object turns hovering, pinning, stepping and range selection into refresh flags. The tests
 * record entries at chosen nanosecond times, then pass that history with a time and a series
 * number to the inspection. The inspected moment snaps to an entry, so 104.9 s is read as 100 s.
 * Both the returned flags and the state left behind are checked, and later steps of a test build
 * on the earlier ones.
 */
#include "host/linux_client/pages/summary/summary_history_focus.h"

#include <gtest/gtest.h>

#include "tests/host/linux_client/support/snapshot_builder.h"

namespace kavo::host::linux_client {
namespace {

constexpr std::int64_t kSecond = 1'000'000'000;
constexpr std::int64_t kMs = 1'000'000;

// Each time gets a fresh builder and the same single process, so the entries differ only in when
// they were sampled. Callers list the times from oldest to newest.
ProcessHistory HistoryAt(std::initializer_list<std::int64_t> times) {
    ProcessHistory history;
    for (std::int64_t t : times) {
        test::SnapshotBuilder builder;
        builder.SampledAt(t);
        builder.Process(1, "p").Cpu(1.0);
        history.Record(builder.Get(), {}, false);
    }
    return history;
}

TEST(SummaryInspection, FindsTheNearestEntryWithinFiveSeconds) {
    const ProcessHistory history = HistoryAt({100 * kSecond, 102 * kSecond});
    struct Case {
        std::int64_t t;
        std::optional<std::int64_t> found;
    } cases[] = {
        {100 * kSecond - 4900 * kMs, 100 * kSecond},
        {100 * kSecond - 5100 * kMs, std::nullopt},
        {102 * kSecond + 4900 * kMs, 102 * kSecond},
        {102 * kSecond + 5100 * kMs, std::nullopt},
        {101 * kSecond, 100 * kSecond},  // halfway: the earlier
        {101 * kSecond + 1, 102 * kSecond},
        {102 * kSecond, 102 * kSecond},
    };
    for (const Case& c : cases) {
        // A null result is mapped to nullopt below, so "no entry in reach" and "wrong entry" both
        // show up as a plain mismatch of times.
        const ProcessHistoryEntry* entry = FindProcessHistoryEntryNear(history, c.t);
        EXPECT_EQ(entry ? std::optional(entry->sampled_at_ns) : std::nullopt, c.found) << c.t;
    }
    EXPECT_EQ(FindProcessHistoryEntryNear(ProcessHistory{}, 0), nullptr);
}

TEST(SummaryInspection, HoverRefreshesOnlyWhatChanged) {
    // The 20 s gap is needed further down: 110 s lies 10 s from both entries, beyond the
    // five-second reach of either.
    const ProcessHistory history = HistoryAt({100 * kSecond, 120 * kSecond});
    SummaryHistoryInspection inspection;
    auto first = inspection.Begin(history, 100 * kSecond + 4900 * kMs, 0);
    EXPECT_TRUE(first.refreshTopLists);
    EXPECT_EQ(first.graphsInspecting, true);
    EXPECT_EQ(inspection.InspectedTime(), 100 * kSecond);

    // The same point on the same series changes nothing, so none of the three flags may be raised.
    const auto again = inspection.Hover(history, 100 * kSecond + 4900 * kMs, 0);
    EXPECT_FALSE(again.setHover || again.refreshReadout || again.refreshTopLists);

    // Another point near the same entry moves the cursor but keeps the lists.
    const auto near = inspection.Hover(history, 100 * kSecond + kMs, 0);
    EXPECT_TRUE(near.setHover);
    EXPECT_FALSE(near.refreshTopLists);
    // Out of reach of every entry: the lists empty.
    const auto far = inspection.Hover(history, 110 * kSecond, 0);
    EXPECT_TRUE(far.refreshTopLists);
    EXPECT_FALSE(inspection.InspectedTime().has_value());
    // The other graph refreshes the lists even on the same entry's moment.
    inspection.Hover(history, 100 * kSecond, 0);
    // The 1 ms move still resolves to the 100 s entry, so only the change from series 0 to series
    // 1 can raise the flag.
    EXPECT_TRUE(inspection.Hover(history, 100 * kSecond + kMs, 1).refreshTopLists);
    // Leaving the graph forgets the hover but keeps the series.
    const auto left = inspection.Hover(history, std::nullopt, 0);
    EXPECT_TRUE(left.refreshTopLists);
    EXPECT_EQ(inspection.Series(), 1);
    EXPECT_FALSE(inspection.Inspecting());
    // A second leave finds no hover to clear, so the cursor is not set again.
    EXPECT_FALSE(inspection.Hover(history, std::nullopt, 0).setHover);
}

TEST(SummaryInspection, APinHoldsAgainstHoverUntilToggled) {
    const ProcessHistory history = HistoryAt({100 * kSecond, 110 * kSecond});
    SummaryHistoryInspection inspection;
    inspection.Begin(history, 100 * kSecond, 0);
    inspection.TogglePin(history, 100 * kSecond, 0);
    ASSERT_EQ(inspection.Pinned(), std::uint64_t(100 * kSecond));
    // The hover names both another entry and another series, yet the pin wins: no flag is raised
    // and the inspected time stays at 100 s.
    const auto hover = inspection.Hover(history, 110 * kSecond, 1);
    EXPECT_FALSE(hover.setHover || hover.refreshTopLists);
    EXPECT_EQ(inspection.InspectedTime(), 100 * kSecond);

    // Toggling while pinned releases the pin whatever point is given. That point becomes the
    // hover, so the inspected time moves from 100 s to 110 s and the lists must refresh.
    const auto released = inspection.TogglePin(history, 110 * kSecond, 1);
    EXPECT_FALSE(inspection.Pinned().has_value());
    EXPECT_EQ(inspection.Hovered(), std::uint64_t(110 * kSecond));
    EXPECT_EQ(inspection.InspectedTime(), 110 * kSecond);
    EXPECT_TRUE(released.refreshTopLists);
}

TEST(SummaryInspection, CursorStepsOneEntryAtATimeAndStopsAtTheEnds) {
    const ProcessHistory history = HistoryAt({100 * kSecond, 101 * kSecond, 102 * kSecond});
    SummaryHistoryInspection inspection;
    EXPECT_FALSE(inspection.Step(history, 1, false).has_value());  // nothing pinned

    inspection.Pin(history, 102 * kSecond, 0);
    // Only the sign of the step counts: -3 moves the pin one entry, from 102 s to 101 s. A step of
    // 0 is refused.
    ASSERT_TRUE(inspection.Step(history, -3, false).has_value());
    EXPECT_EQ(inspection.Pinned(), std::uint64_t(101 * kSecond));
    EXPECT_FALSE(inspection.Step(history, 0, false).has_value());
    ASSERT_TRUE(inspection.Step(history, -1, false).has_value());
    // The pin already stands on the oldest entry, so the step returns nothing and leaves it at 100
    // s.
    EXPECT_FALSE(inspection.Step(history, -1, false).has_value());
    EXPECT_EQ(inspection.Pinned(), std::uint64_t(100 * kSecond));

    // Extending moves the range end; at the newest entry it stops.
    ASSERT_TRUE(inspection.Step(history, 1, true).has_value());
    // The pin stays at 100 s as the start, while the range end goes to 101 s and then 102 s.
    ASSERT_TRUE(inspection.Step(history, 1, true).has_value());
    EXPECT_EQ(inspection.RangeEndTime(), 102 * kSecond);
    EXPECT_TRUE(inspection.IsRange());
    EXPECT_FALSE(inspection.Step(history, 1, true).has_value());
    EXPECT_EQ(inspection.RangeEnd(), std::uint64_t(102 * kSecond));
    // A plain step drops the range.
    ASSERT_TRUE(inspection.Step(history, 1, false).has_value());
    EXPECT_FALSE(inspection.RangeEnd().has_value());
}

TEST(SummaryInspection, RangeWithBothEndsOnOneEntryIsNoRangeAndEndClearsAll) {
    const ProcessHistory history = HistoryAt({100 * kSecond, 110 * kSecond});
    SummaryHistoryInspection inspection;
    EXPECT_FALSE(inspection.End().has_value());

    // 100.2 s snaps back to the entry at 100 s, so both ends meet on one entry: the inspection is
    // active but spans nothing.
    inspection.SelectRange(history, 100 * kSecond, 100 * kSecond + 200 * kMs, 1);
    EXPECT_TRUE(inspection.Active());
    EXPECT_FALSE(inspection.IsRange());
    inspection.SelectRange(history, 100 * kSecond, 110 * kSecond, 1);
    EXPECT_TRUE(inspection.IsRange());

    const auto ended = inspection.End();
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ(ended->graphsInspecting, false);
    EXPECT_FALSE(inspection.Active() || inspection.Inspecting() || inspection.IsRange());
    // Ending resets the series from 1 to 0, unlike leaving a graph, which keeps it.
    EXPECT_EQ(inspection.Series(), 0);
}

}  // namespace
}  // namespace kavo::host::linux_client
