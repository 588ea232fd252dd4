/*
 * Checks the choice and cleaning of figures in the performance and content messages: which
 * processes are listed and in what order, which device represents its kind, how ids are formed,
 * and what is reported before a snapshot arrives. Most tests pass null for projection and texts,
 * which suffices as long as no shown device list is given to Update. They inspect payload fields
 * directly instead of encoded text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/crypto/sha256.h"
#include "core/remote/snapshot_server_content.h"
#include "tests/core/remote/content_english_text.h"
#include "tests/core/remote/content_fixture.h"

namespace kavo::core::remote {
namespace {

using namespace testing;

// Replaces the fixture's processes, publishes once and returns the pids in the order they would be
// sent.
std::vector<std::int64_t> ListedPids(std::vector<ProcessSnapshot> processes, RemoteHostInfo info) {
    SystemSnapshot s = FullSnapshot();
    s.processes = std::move(processes);
    SnapshotServerContent content(nullptr, nullptr);
    content.Update(std::make_shared<const SystemSnapshot>(s), std::move(info));
    std::vector<std::int64_t> pids;
    for (const ProcessFigures& p : content.Performance(1).processes) pids.push_back(p.pid);
    return pids;
}

// Process i gets pid i + 1 and a load of i percent, so the highest pid is the busiest and pid 1 is
// at 0.
std::vector<ProcessSnapshot> Busy(int count) {
    std::vector<ProcessSnapshot> processes;
    for (int i = 0; i < count; ++i) {
        processes.push_back(Process(static_cast<std::uint32_t>(i + 1), "p", Valid(i)));
    }
    return processes;
}

TEST(ContentPerformance, ListsAtMostTwelveBusiest) {
    EXPECT_EQ(ListedPids(Busy(11), {}).size(), 11u);
    EXPECT_EQ(ListedPids(Busy(12), {}).size(), 12u);
    const auto many = ListedPids(Busy(500), {});
    ASSERT_EQ(many.size(), 12u);
    // Figures of 100 and above rank alike, lowest pid first.
    EXPECT_EQ(many.front(), 101);
    EXPECT_EQ(many.back(), 112);
}

TEST(ContentPerformance, OwnProcessFollowsTheSetting) {
    RemoteHostInfo info;
    info.processId = 3;
    // Pid 3 would be second by load; hiding it closes the gap without changing the order of the
    // others.
    EXPECT_EQ(ListedPids(Busy(4), info), (std::vector<std::int64_t>{4, 2, 1}));
    info.showOwnProcess = true;
    EXPECT_EQ(ListedPids(Busy(4), info), (std::vector<std::int64_t>{4, 3, 2, 1}));
    // A default host info hides none of these four processes.
    EXPECT_EQ(ListedPids(Busy(4), {}), (std::vector<std::int64_t>{4, 3, 2, 1}));
}

// Ranking and sending are separate decisions. The stale 150 of pid 60 ranks first but is sent
// without a figure. It does not tie with the valid 150 of pid 50, since a tie would put the lower
// pid first. The negative load counts as 0 and still ranks above entries with no usable number,
// which follow by ascending pid.
TEST(ContentPerformance, RanksStaleAndUnusableFigures) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SystemSnapshot s = FullSnapshot();
    s.processes = {
        Process(9, "denied", Observed<double>(ObservedValueStatus::accessDenied)),
        Process(50, "valid", Valid(150)),
        Process(7, "nan", Valid(nan)),
        Process(60, "stale", Stale(150)),
        Process(8, "negative", Valid(-3)),
        Process(4000000000u, "high pid", Observed<double>(ObservedValueStatus::notYetAvailable)),
        Process(5, "unusable", Observed<double>(ObservedValueStatus::transientError)),
    };
    SnapshotServerContent content(nullptr, nullptr);
    content.Update(std::make_shared<const SystemSnapshot>(s), RemoteHostInfo{});
    const auto processes = content.Performance(1).processes;
    std::vector<std::int64_t> pids;
    for (const auto& p : processes) pids.push_back(p.pid);
    EXPECT_EQ(pids, (std::vector<std::int64_t>{60, 50, 8, 5, 7, 9, 4000000000}));
    EXPECT_FALSE(processes[0].cpuPercent);
    EXPECT_EQ(processes[1].cpuPercent, 100.0);
    EXPECT_EQ(processes[2].cpuPercent, 0.0);
    EXPECT_FALSE(processes[3].cpuPercent);
}

TEST(ContentPerformance, TimestampCountsFrom2001) {
    // The negative offset checks that a clock before 2001 gives a negative time instead of being
    // clamped to 0.
    for (const auto& [offset, seconds] : std::vector<std::pair<std::int64_t, double>>{
             {0, 0}, {1'000'000'000, 1}, {-1'000'000'000, -1}}) {
        SystemSnapshot s = FullSnapshot();
        s.sampledAtWallClockNs = kEpoch2001Ns + offset;
        SnapshotServerContent content(nullptr, nullptr);
        content.Update(std::make_shared<const SystemSnapshot>(s), RemoteHostInfo{});
        EXPECT_EQ(content.Performance(1).timestamp, seconds);
    }
}

TEST(ContentPerformance, WithoutSnapshotOnlyTheRevision) {
    SnapshotServerContent content(nullptr, nullptr);
    PerformancePayload expected;
    expected.revision = 42;
    // Comparing the whole payload also proves that no other field departs from its default.
    EXPECT_EQ(content.Performance(42), expected);

    const ContentPayload empty = content.CurrentContent();
    EXPECT_EQ(empty.messageType, MessageType::content);
    EXPECT_EQ(empty.protocolVersion, 4);
    EXPECT_TRUE(empty.hostName.empty());
    // Unknown processor details are absent rather than zero or an empty text.
    EXPECT_FALSE(empty.cpuFrequencyDriver);
    EXPECT_FALSE(empty.cpuBaseFrequencyHz);
    EXPECT_TRUE(empty.devices.empty());
    EXPECT_EQ(empty.sampleIntervalSeconds, 0.0);
}

TEST(ContentPerformance, ContentListsOneDevicePerKind) {
    EnglishRemoteText text;
    SnapshotServerContent content(nullptr, &text);
    SystemSnapshot s = FullSnapshot();
    // A thermals device inside the snapshot competes with the one derived for display.
    s.devices.push_back(Device(DeviceKind::thermals, "t", "Theirs"));
    const auto snapshot = std::make_shared<const SystemSnapshot>(s);
    content.Update(snapshot, RemoteHostInfo{}, {});
    const auto& displayed = content.Displayed()->devices;
    // Seven fixture devices plus the derived energy and thermals entries make nine. The list keeps
    // the fixture's order, with sda fourth.
    ASSERT_EQ(displayed.size(), 9u);  // all three disks, no copied thermals device
    EXPECT_EQ(displayed[3].entry.id, "disk.sda");
    EXPECT_EQ(displayed[7].entry.id, "system.energy");
    EXPECT_EQ(displayed[8].entry.id, "system.thermals");

    std::vector<std::string> kinds;
    for (const ContentDevice& d : content.CurrentContent().devices) kinds.push_back(d.kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"cpu", "memory", "gpu", "disk", "network", "energy",
                                               "thermals"}));
    // Performance figures are matched to devices by position, so both lists must have the same
    // length.
    EXPECT_EQ(content.Performance(1).devices.size(), kinds.size());

    // Without displayed devices the snapshot's own list is chosen from, its thermals included.
    content.Update(snapshot, RemoteHostInfo{});
    EXPECT_FALSE(content.Displayed());
    const auto plain = content.CurrentContent().devices;
    // No energy entry is derived on this path, which leaves the five kinds of the fixture and the
    // snapshot's thermals device.
    ASSERT_EQ(plain.size(), 6u);
    EXPECT_EQ(plain.back().id, "thermals.t");
}

// A usable id is kept behind its kind. One that is too long, or holds the byte 0xFF, which cannot
// occur in UTF-8, is replaced by the first 16 hex digits of its SHA-256. The hash covers the id
// without the kind prefix.
TEST(ContentPerformance, RemoteDeviceIds) {
    const std::string longId(70, 'x');
    const std::string badId = "a\xFF";
    EXPECT_EQ(RemoteDeviceId(Device(DeviceKind::disk, "abc", "")), "disk.abc");
    EXPECT_EQ(RemoteDeviceId(Device(DeviceKind::disk, longId, "")),
              "disk." + Sha256Hex(longId).substr(0, 16));
    EXPECT_EQ(RemoteDeviceId(Device(DeviceKind::disk, badId, "")),
              "disk." + Sha256Hex(badId).substr(0, 16));
    // "other." and 58 characters make 64 in total, which is still accepted unchanged.
    EXPECT_EQ(RemoteDeviceId(Device(DeviceKind::other, std::string(58, 'y'), "")),
              "other." + std::string(58, 'y'));
}

TEST(ContentPerformance, IntervalMustBeFiniteAndPositive) {
    for (const double interval : {0.0, -1.0, std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()}) {
        SnapshotServerContent content(nullptr, nullptr);
        RemoteHostInfo info;
        info.sampleIntervalSeconds = interval;
        content.Update(std::make_shared<const SystemSnapshot>(FullSnapshot()), info);
        // An unusable interval is reported as 0, the same value as before the first snapshot.
        EXPECT_EQ(content.CurrentContent().sampleIntervalSeconds, 0.0);
    }
}

}  // namespace
}  // namespace kavo::core::remote
