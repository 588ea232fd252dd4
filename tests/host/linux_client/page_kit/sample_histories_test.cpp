/*
 * Checks how samples become the point series behind the graphs. The first tests take the parts
 * alone: one bounded series with its peak, the gap rule, and the choice of a device's graphed
 * figure. The fixture tests then pass built snapshots through the device and processor feeds into
 * one shared set of histories, so each feed is judged against what earlier feeds left there. A
 * feed that is not due adds no points but still removes series whose source has vanished.
 */
#include "host/linux_client/page_kit/sample_histories.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/host/linux_client/support/snapshot_builder.h"

namespace kavo::host::linux_client {
namespace {

using core::DeviceKind;
using Status = core::ObservedValueStatus;
constexpr std::uint64_t kSecond = 1'000'000'000;

TEST(SampleHistoryTest, PeakSlidesWithTheKeptSamples) {
    SampleHistory h;
    std::uint64_t t = 0;
    for (double v : {0.3, 0.5, 0.2}) h.AppendPrimary(4, {++t, v, true, false});
    // The peak has a floor of 1.0, so values up to 0.5 do not lower it further.
    EXPECT_EQ(h.peak, 1.0);
    h.AppendPrimary(4, {++t, 40.0, true, false});
    EXPECT_EQ(h.peak, 40.0);
    // A non-finite value is kept as a break in the line and never becomes the peak.
    h.AppendPrimary(4, {++t, std::numeric_limits<double>::infinity(), true, false});
    EXPECT_FALSE(h.primary.back().valid);
    h.AppendPrimary(4, {++t, 7.0, true, false});
    h.AppendPrimary(4, {++t, 3.0, true, false});
    // The window now holds 40, the invalid point, 7 and 3; an invalid point takes up a place like
    // any other.
    EXPECT_EQ(h.peak, 40.0);
    h.AppendPrimary(4, {++t, 2.0, true, false});  // 40 leaves the window of four
    EXPECT_EQ(h.peak, 7.0);
    EXPECT_EQ(h.primary.size(), 4u);
    // Trim keeps the newest points and returns the peak of what is left: 2.0 for the last point,
    // and the floor of 1.0 for an empty series.
    EXPECT_EQ(h.Trim(1), 2.0);
    EXPECT_EQ(h.Trim(0), 1.0);
    EXPECT_TRUE(h.primary.empty());

    // Neither a zero sequence nor one that is not newer is appended.
    h.AppendPrimary(4, {0, 5.0, true, false});
    h.AppendPrimary(4, {9, 5.0, true, false});
    h.AppendPrimary(4, {9, 6.0, true, false});
    // The secondary series keeps its own newest sequence: 9 is accepted although the primary
    // already holds 9, and 8 is then refused as older.
    h.AppendSecondary(4, {9, 1.0, true, false});
    h.AppendSecondary(4, {8, 1.0, true, false});
    EXPECT_EQ(h.primary.size(), 1u);
    EXPECT_EQ(h.secondary.size(), 1u);
}

TEST(SampleHistoryTest, GapRule) {
    // A gap needs more than five intervals between the two times. In the row with the largest
    // values, five intervals exceed 64 bits; a product that wrapped would come to about half the
    // distance and report a gap that is not there.
    const struct {
        std::uint64_t last, next;
        std::int64_t interval;
        bool gap;
    } cases[] = {
        {1 * kSecond, 7 * kSecond, std::int64_t(kSecond), true},
        {1 * kSecond, 6 * kSecond, std::int64_t(kSecond), false},
        {100, 106, 0, true},  // paused: every later point starts a segment
        {100, 105, 1, false},
        {100, std::numeric_limits<std::uint64_t>::max(), std::numeric_limits<std::int64_t>::max(),
         false},
        {100, 100, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSampleGap(c.last, c.next, c.interval), c.gap) << c.last << "->" << c.next;
}

TEST(SampleHistoryTest, DeviceGraphValue) {
    // The value is optional apart from the status, so a figure can be stale and still carry a
    // number, or be unsupported and carry none.
    auto figure = [](Status status, std::optional<double> value) {
        core::ObservedValue<double> v;
        v.status = status;
        v.value = value;
        return v;
    };
    // A disk uses its utilization if there is one, even a stale one: 30 is kept but invalid.
    // Otherwise read and write are added, 5 + 2 = 7, and one stale part makes the sum invalid,
    // while an unsupported part is left out and the sum of 5 stays valid. Thermals take the
    // activity, 55, over the utilization, 1. With no figure at all the point is an invalid 0.
    const struct {
        DeviceKind kind;
        core::ObservedValue<double> utilization, activity, read, write;
        double value;
        bool valid;
    } cases[] = {
        {DeviceKind::disk, figure(Status::stale, 30), {}, figure(Status::valid, 5), {}, 30, false},
        {DeviceKind::disk, {}, {}, figure(Status::valid, 5), figure(Status::stale, 2), 7, false},
        {DeviceKind::disk,
         {},
         {},
         figure(Status::valid, 5),
         figure(Status::unsupported, {}),
         5,
         true},
        {DeviceKind::network, {}, {}, {}, figure(Status::zero, 0), 0, true},
        {DeviceKind::thermals,
         figure(Status::valid, 1),
         figure(Status::valid, 55),
         {},
         {},
         55,
         true},
        {DeviceKind::gpu, {}, {}, {}, {}, 0, false},
    };
    for (const auto& c : cases) {
        core::DeviceSnapshot d;
        d.key.kind = c.kind;
        d.utilizationPercent = c.utilization;
        d.activityPercent = c.activity;
        d.readBytesPerSecond = c.read;
        d.writeBytesPerSecond = c.write;
        const DeviceGraphPoint p = DeviceGraphValue(d);
        EXPECT_EQ(p.value, c.value);
        EXPECT_EQ(p.valid, c.valid);
    }
}

class HistoryFeedTest : public ::testing::Test {
  protected:
    HistoryFeed Feed(std::uint64_t seconds, bool due = true, std::int64_t interval = kSecond) {
        HistoryFeed feed;
        feed.sampledAt = seconds * kSecond;
        feed.requestedInterval = interval;
        // Well above the number of points fed by any test here, so none is lost to the window and
        // sizes count the accepted samples.
        feed.capacity = 100;
        feed.due = due;
        return feed;
    }
    void FeedDevices(const test::SnapshotBuilder& builder, const HistoryFeed& feed) {
        AppendDeviceHistories(histories_, builder.Get().devices, kernel_, feed);
    }
    // Kept across the feeds of one test; gtest makes a new fixture, and so empty histories, for
    // the next.
    WindowSampleHistories histories_;
    core::ObservedValue<double> kernel_ = test::SnapshotBuilder::Valid(4.0);
};

TEST_F(HistoryFeedTest, DevicesGapsDueFlagAndRemovals) {
    test::SnapshotBuilder full;
    full.CpuDevice(20, "cpu0").Disk("sda", 10, 20).Gpu("card0", 5).Engine("render", 0, 5);
    full.Engine("video", 0, 1);
    FeedDevices(full, Feed(1));
    FeedDevices(full, Feed(7));   // six intervals later: a gap
    FeedDevices(full, Feed(7));   // the same sample again: ignored
    FeedDevices(full, Feed(12));  // five intervals: no gap
    const core::DeviceKey cpu{DeviceKind::cpu, "cpu0", 0};
    // The reference is read again after a later feed, so cpu0's entry must stay in place while
    // other devices are removed.
    const SampleHistory& h = histories_.devices.at(cpu);
    ASSERT_EQ(h.primary.size(), 3u);
    EXPECT_FALSE(h.primary[0].marker);
    EXPECT_TRUE(h.primary[1].marker);
    EXPECT_FALSE(h.primary[2].marker);
    ASSERT_EQ(h.secondary.size(), 3u);
    // The kernel figure given to the feed becomes the processor's second series, with the same gap
    // marks as the first.
    EXPECT_EQ(h.secondary[1].value, 4.0);
    EXPECT_TRUE(h.secondary[1].marker);
    const core::DeviceKey disk{DeviceKind::disk, "sda", 0};
    // The pair holds read first and write second, so this is the 20 from the builder.
    EXPECT_EQ(histories_.diskIo.at(disk).second.primary.back().value, 20.0);
    EXPECT_EQ(histories_.engines.size(), 2u);

    // An early sample appends nothing, yet the engine and disk that vanished go at once.
    test::SnapshotBuilder fewer;
    fewer.CpuDevice(20, "cpu0").Gpu("card0", 5).Engine("render", 0, 5);
    FeedDevices(fewer, Feed(13, false));
    EXPECT_EQ(h.primary.size(), 3u);
    EXPECT_EQ(histories_.engines.size(), 1u);
    EXPECT_FALSE(histories_.diskIo.contains(disk));
    EXPECT_FALSE(histories_.devices.contains(disk));
    EXPECT_EQ(histories_.gpuMemory.size(), 1u);
}

TEST_F(HistoryFeedTest, PausedPointsAfterTheFirstAreMarkedAndStaleIsInvalid) {
    test::SnapshotBuilder b;
    b.Disk("sda", 1, 1);
    // With an interval of 0 any time that passes counts as a gap; the first point has none before
    // it and stays unmarked.
    for (std::uint64_t s : {1, 2, 3}) FeedDevices(b, Feed(s, true, 0));
    const auto& primary = histories_.devices.begin()->second.primary;
    ASSERT_EQ(primary.size(), 3u);
    EXPECT_FALSE(primary[0].marker);
    EXPECT_TRUE(primary[1].marker);
    EXPECT_TRUE(primary[2].marker);

    // The stale read spoils the device's combined point and the read series, but the write series
    // has its own status and stays valid.
    b.LastDevice().readBytesPerSecond.status = Status::stale;
    FeedDevices(b, Feed(4, true, 0));
    EXPECT_FALSE(primary.back().valid);
    EXPECT_FALSE(histories_.diskIo.begin()->second.first.primary.back().valid);
    EXPECT_TRUE(histories_.diskIo.begin()->second.second.primary.back().valid);
}

TEST_F(HistoryFeedTest, CoreTypesFollowTheProcessors) {
    test::SnapshotBuilder hybrid;
    hybrid.LogicalProcessors(4, true, 40.0);
    // The first type then averages 80 and 40 to 60. The last processor is left out of its type's
    // average rather than counted as 0, which would give 20.
    hybrid.Mutable().system.logicalProcessors[0].utilizationPercent.value = 80.0;
    hybrid.Mutable().system.logicalProcessors[3].utilizationPercent.status = Status::unsupported;
    AppendProcessorHistories(histories_, hybrid.Get().system.logicalProcessors, Feed(1));
    ASSERT_EQ(histories_.processors.size(), 4u);
    ASSERT_EQ(histories_.coreTypes.size(), 2u);
    EXPECT_EQ(histories_.coreTypes.at(1).primary.back().value, 60.0);
    EXPECT_EQ(histories_.coreTypes.at(2).primary.back().value, 40.0);  // one valid of two
    EXPECT_EQ(histories_.coreTypes.at(2).secondary.back().value, 10.0);

    test::SnapshotBuilder plain;
    plain.LogicalProcessors(2, false, 10.0);
    for (auto& p : plain.Mutable().system.logicalProcessors)
        p.processorClass = core::LogicalProcessorClass::performance;
    // Not due: the lost type waits for the next due sample; lost processors go at once.
    AppendProcessorHistories(histories_, plain.Get().system.logicalProcessors, Feed(2, false));
    EXPECT_EQ(histories_.processors.size(), 2u);
    EXPECT_TRUE(histories_.coreTypes.contains(2));
    AppendProcessorHistories(histories_, plain.Get().system.logicalProcessors, Feed(3));
    EXPECT_FALSE(histories_.coreTypes.contains(2));
    // Two points, from the due samples 1 and 3; the one at 2 was not due.
    EXPECT_EQ(histories_.coreTypes.at(1).primary.size(), 2u);
}

}  // namespace
}  // namespace kavo::host::linux_client
