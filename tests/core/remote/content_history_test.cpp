/*
 * Checks how device and system histories grow over a run of snapshots, and how detail pages and
 * series answer from the latest one. Server wires up content and projection and publishes numbered
 * samples; tests then read the projection's history tail or query the content. Histories persist
 * between publishes on the same Server, so the order of calls within a test is part of what it
 * checks. Each test builds its own instance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/remote/performance_projection.h"
#include "core/remote/snapshot_server_content.h"
#include "tests/core/remote/content_english_text.h"
#include "tests/core/remote/content_fixture.h"

namespace kavo::core::remote {
namespace {

using namespace testing;

struct Server {
    EnglishRemoteText text;
    StandardPerformanceProjection projection{&text};
    SnapshotServerContent content{&projection, &text};
    std::uint64_t generation = 0;

    // The shown list is read after the snapshot has been moved, so it must not refer to the
    // devices of an object the caller moved in. PublishNext passes its separate vector for this
    // reason.
    void Publish(SystemSnapshot snapshot, const std::vector<DeviceSnapshot>& shown) {
        content.Update(std::make_shared<const SystemSnapshot>(std::move(snapshot)),
                       RemoteHostInfo{}, shown);
    }
    // A new sample of the fixture with the given devices.
    void PublishNext(std::vector<DeviceSnapshot> devices, double hotspot = 61) {
        SystemSnapshot s = FullSnapshot();
        // Raising the generation and the sample time marks this as a new sample, not a repeat of
        // the last one.
        s.generation = ++generation;
        s.sampledAt = static_cast<std::int64_t>(generation) * 1'000'000'000;
        s.hardwareTelemetry =
            FrameBuilder()
                .AddDevice("cpu:package:0", TelemetryDeviceKind::cpuPackage, "CPU")
                .AddReading("cpu:package:0", "t", "Package", Valid(hotspot))
                .Build();
        // Copied rather than moved, because the same vector is passed as the shown list on the
        // next line.
        s.devices = devices;
        Publish(std::move(s), devices);
    }
};

DeviceSnapshot Cpu(double percent) {
    DeviceSnapshot d = Device(DeviceKind::cpu, "cpu0", "CPU");
    d.utilizationPercent = Valid(percent);
    return d;
}

DeviceSnapshot Network(ObservedValue<double> receive, ObservedValue<double> send) {
    DeviceSnapshot d = Device(DeviceKind::network, "eth0", "Ethernet");
    d.readBytesPerSecond = std::move(receive);
    d.writeBytesPerSecond = std::move(send);
    return d;
}

using Tail = std::vector<std::optional<double>>;

TEST(ContentHistory, RepeatedSnapshotRecordsOnce) {
    Server server;
    const auto snapshot = std::make_shared<const SystemSnapshot>(FullSnapshot());
    for (int i = 0; i < 3; ++i)
        server.content.Update(snapshot, RemoteHostInfo{}, snapshot->devices);
    EXPECT_EQ(server.projection.HistoryTail("cpu.cpu0"), Tail{42.3});
    // The system-wide lists follow the same rule as the device history: three updates with one
    // snapshot leave one entry.
    for (const auto& list : server.content.History()) EXPECT_EQ(list.size(), 1u);
}

TEST(ContentHistory, KeepsTheNewest240) {
    Server server;
    // Sample i has a load of i % 100. Of 250 samples the first ten are dropped, so the oldest left
    // is i = 10 with 10 and the newest is i = 249 with 49.
    for (int i = 0; i < 250; ++i) server.PublishNext({Cpu(i % 100)});
    const Tail tail = server.projection.HistoryTail("cpu.cpu0");
    ASSERT_EQ(tail.size(), 240u);
    EXPECT_EQ(tail.front(), 10.0);
    EXPECT_EQ(tail.back(), 49.0);
}

TEST(ContentHistory, CapsPercentagesButNotRatesOrTemperatures) {
    Server server;
    // A load of 130 is recorded as 100 and a hotspot of -5 as 0, while the network's sum of 2.5e9
    // passes unchanged.
    server.PublishNext({Cpu(130), Network(Valid(2.5e9), Valid(0))}, -5);
    EXPECT_EQ(server.projection.HistoryTail("cpu.cpu0"), Tail{100.0});
    EXPECT_EQ(server.projection.HistoryTail("network.eth0"), Tail{2.5e9});
    EXPECT_EQ(server.projection.HistoryTail("system.thermals"), Tail{0.0});
}

TEST(ContentHistory, HeadlineGapsAndMissingEntries) {
    const auto unsupported = Observed<double>(ObservedValueStatus::unsupported);
    Server server;
    // A stale counted rate spoils the sum; a rate that does not count is left out.
    server.PublishNext({Network(Valid(1000), Stale(10))});
    // A sample without a figure does not start a history. Once a value exists, the same kind of
    // sample is recorded as a gap, as the second stale case below shows.
    EXPECT_TRUE(server.projection.HistoryTail("network.eth0").empty());
    server.PublishNext({Network(Valid(1000), unsupported)});
    server.PublishNext({Network(Valid(1000), Stale(10))});
    EXPECT_EQ(server.projection.HistoryTail("network.eth0"), (Tail{1000.0, std::nullopt}));

    DeviceSnapshot npu = Device(DeviceKind::npu, "ane", "NPU");
    // The stale activity figure is not replaced by the valid utilization of 30: the series exists,
    // but its headline value is empty.
    npu.activityPercent = Stale(40);
    npu.utilizationPercent = Valid(30);
    server.PublishNext({npu});
    EXPECT_TRUE(server.projection.HistoryTail("npu.ane").empty());
    const auto series = server.content.DeviceSeries("npu.ane", 1);
    ASSERT_TRUE(series);
    EXPECT_FALSE(series->value);
}

TEST(ContentHistory, RemovedDeviceLosesItsHistory) {
    Server server;
    server.PublishNext({Cpu(10)});
    server.PublishNext({Cpu(20)});
    // One publish without the device is enough to drop its history and its page. When it returns,
    // recording starts over with 30 and the earlier 10 and 20 are gone.
    server.PublishNext({});
    EXPECT_TRUE(server.projection.HistoryTail("cpu.cpu0").empty());
    EXPECT_FALSE(server.content.DeviceDetail("cpu.cpu0", 1));
    server.PublishNext({Cpu(30)});
    EXPECT_EQ(server.projection.HistoryTail("cpu.cpu0"), Tail{30.0});
}

TEST(ContentHistory, DuplicateIdsUseTheFirstDevice) {
    Server server;
    server.PublishNext({Cpu(10), Cpu(90)});
    EXPECT_EQ(server.projection.HistoryTail("cpu.cpu0"), Tail{10.0});
    const auto series = server.content.DeviceSeries("cpu.cpu0", 4);
    ASSERT_TRUE(series);
    EXPECT_EQ(series->value, 10.0);
    // The generation is the number passed to the query, not the server's sample count, which is 1
    // here.
    EXPECT_EQ(series->generation, 4);
}

// A client has to match values to rows by position, so series and layout must grow and shrink
// together. Denying the frequency reading removes one row from both instead of leaving an empty
// slot.
TEST(ContentHistory, SeriesValuesFollowTheNumericLayout) {
    Server server;
    server.PublishNext({Cpu(10)});
    const auto full = server.content.DeviceSeries("cpu.cpu0", 1);
    const auto layout = server.content.DetailLayout("cpu.cpu0");
    ASSERT_TRUE(full && layout);
    EXPECT_EQ(full->rowValues.size(), layout->size());

    SystemSnapshot denied = FullSnapshot();
    // 99 differs from the generation 1 published before, so this counts as a new sample.
    denied.generation = 99;
    denied.system.cpuDetails.currentFrequencyHz =
        Observed<std::uint64_t>(ObservedValueStatus::accessDenied);
    denied.devices = {Cpu(10)};
    server.Publish(denied, denied.devices);
    const auto fewer = server.content.DeviceSeries("cpu.cpu0", 1);
    ASSERT_TRUE(fewer);
    EXPECT_EQ(fewer->rowValues.size() + 1, full->rowValues.size());
    EXPECT_EQ(server.content.DetailLayout("cpu.cpu0")->size() + 1, layout->size());
}

TEST(ContentHistory, SystemHistoryKeeps240RoundedSamples) {
    Server server;
    for (int i = 0; i < 300; ++i) {
        SystemSnapshot s = FullSnapshot();
        s.generation = static_cast<std::uint64_t>(i + 1);
        // Loads of 150 are capped to 100 and the last one, 0.25, rounds to 0.3. After 300 samples
        // the oldest one kept is i = 60, hence 100 at the front.
        s.system.cpuPercent = Valid(i == 299 ? 0.25 : 150);
        server.content.Update(std::make_shared<const SystemSnapshot>(s), RemoteHostInfo{});
    }
    const auto history = server.content.History();
    ASSERT_EQ(history.size(), 4u);
    for (const auto& list : history) EXPECT_EQ(list.size(), 240u);
    EXPECT_EQ(history[0].back(), 0.3);
    EXPECT_EQ(history[0].front(), 100.0);
    // The fourth list holds memory use in percent, 4 of 16 GiB.
    EXPECT_EQ(history[3].back(), 25.0);
}

TEST(ContentHistory, QueriesNeedAProjectionAndASnapshot) {
    EnglishRemoteText text;
    SnapshotServerContent bare(nullptr, &text);
    const auto snapshot = std::make_shared<const SystemSnapshot>(FullSnapshot());
    bare.Update(snapshot, RemoteHostInfo{}, snapshot->devices);
    EXPECT_FALSE(bare.DetailLayout("cpu.cpu0"));

    Server server;
    EXPECT_FALSE(server.content.DeviceDetail("cpu.cpu0", 1));
    // Handing the projection a snapshot directly is not enough: without a preceding content update
    // it knows no devices.
    EXPECT_FALSE(server.projection.DetailLayout(*snapshot, "cpu.cpu0"));

    SnapshotServerContent textless(nullptr, nullptr);
    // Passing a shown list, even an empty one, requires texts. The failed update leaves the
    // content as it was, so the processor count is 0 and not the fixture's 8.
    EXPECT_THROW(textless.Update(snapshot, RemoteHostInfo{}, {}), std::logic_error);
    EXPECT_EQ(textless.CurrentContent().logicalProcessorCount, 0);
}

}  // namespace
}  // namespace kavo::core::remote
