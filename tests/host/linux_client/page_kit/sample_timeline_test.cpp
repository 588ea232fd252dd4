#include "host/linux_client/page_kit/sample_timeline.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/host/linux_client/support/snapshot_builder.h"

namespace kavo::host::linux_client {
namespace {

constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kSecond = 1'000 * kMs;

class SampleTimelineTest : public ::testing::Test {
  protected:
    SampleTimelineTest() {
        inputs_.speedInterval = kSecond;
        inputs_.capacity = [] { return std::uint64_t(16); };
    }
    const SampleClockStep& Take(std::int64_t at, double busy) {
        test::SnapshotBuilder builder;
        builder.SampledAt(at).Cadence(kSecond).LogicalProcessors(2).CpuDevice(busy);
        sample_ = builder.Get();
        devices_ = sample_.devices;
        return timeline_.Take(sample_, devices_, inputs_);
    }
    std::vector<std::uint64_t> CpuSequences() const {
        std::vector<std::uint64_t> kept;
        for (const auto& [key, history] : timeline_.Histories().devices)
            if (key.kind == core::DeviceKind::cpu)
                for (const HistorySample& point : history.primary) kept.push_back(point.sequence);
        return kept;
    }

    GraphScrollClock scroll_;
    SampleTimeline timeline_{scroll_};
    TimelineInputs inputs_;
    core::SystemSnapshot sample_;
    std::vector<core::DeviceSnapshot> devices_;
};

// Only admitted samples reach the histories, and the edge trails the newest by two of them.
TEST_F(SampleTimelineTest, AdmittedSamplesFeedTheHistoriesAndMoveTheEdge) {
    EXPECT_TRUE(Take(1 * kSecond, 10).due);
    EXPECT_FALSE(Take(1 * kSecond + 300 * kMs, 20).due);  // early: texts only
    EXPECT_TRUE(Take(2 * kSecond, 30).due);
    EXPECT_EQ(scroll_.scrollTarget, 0u);  // fewer than three admitted
    EXPECT_TRUE(Take(3 * kSecond, 40).admitted);
    EXPECT_EQ(scroll_.scrollTarget, std::uint64_t(1 * kSecond));
    EXPECT_EQ(scroll_.scrollPosition, std::uint64_t(1 * kSecond));  // the first target jumps
    Take(4 * kSecond, 50);
    EXPECT_EQ(scroll_.scrollTarget, std::uint64_t(2 * kSecond));

    // The same sample again (a re-run after a settings change) is due and adds nothing.
    EXPECT_TRUE(Take(4 * kSecond, 50).due);
    EXPECT_EQ(CpuSequences(),
              (std::vector<std::uint64_t>{1 * kSecond, 2 * kSecond, 3 * kSecond, 4 * kSecond}));
    ASSERT_EQ(timeline_.Histories().processors.size(), 2u);
    EXPECT_EQ(timeline_.Histories().processors.begin()->second.primary.size(), 4u);
}

// A device list rebuilt between samples (devices merged or split) is fed under the last step:
// a device new to it starts with the shown sample when that was due, and stays empty if not.
TEST_F(SampleTimelineTest, RebuiltDeviceListFollowsTheLastStep) {
    const auto rebuildWithDisk = [&] {
        test::SnapshotBuilder disk;
        disk.Disk("sda", 100, 50);
        devices_.push_back(disk.Get().devices.front());
        timeline_.FeedDevices(sample_.sampledAt, sample_, devices_, 16);
        return timeline_.Histories().devices.at(devices_.back().key).primary.size();
    };
    Take(1 * kSecond, 10);
    EXPECT_EQ(rebuildWithDisk(), 1u);
    Take(1 * kSecond + 300 * kMs, 20);
    EXPECT_EQ(rebuildWithDisk(), 0u);
}

}  // namespace
}  // namespace kavo::host::linux_client
