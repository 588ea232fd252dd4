/*
 * Feeds BuildHardwareTelemetryFrame with made-up snapshots and sensor inventories and checks the
 * frame that comes out. The snapshot supplies the system's own figures and the inventory supplies
 * sensor devices, metrics and readings; the builder merges them under device and metric ids. A
 * HardwareTelemetryHistory carries running statistics and the inventory generation from one call
 * to the next, so many tests make several calls in a fixed order on one history. The generation
 * stamped on a value, set against that of the snapshot, helps decide whether it counts as a new
 * sample. The last test also checks how frame memory is used again.
 */
#include "core/telemetry/frame_builder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/telemetry/telemetry_validation.h"
#include "tests/core/telemetry/builder_fixture.h"

namespace kavo::core {
namespace {

using testing::Device;
using testing::EmptySnapshot;
using testing::Engine;
using testing::Observed;
using testing::SourceProvenance;
using testing::WithStatus;
using Status = ObservedValueStatus;

constexpr std::string_view kPackage = "cpu:package:0";
constexpr std::string_view kBusy = "cpu.package.utilization.busy_pct";

// The fields that tell one test sensor from another. The defaults describe a temperature on the
// device that Motherboard() makes, so tests name just the fields they change; designated
// initializers must keep the order in which the fields are declared.
struct SensorShape {
    std::string deviceId = "motherboard:nct6775";
    std::string metricId = "motherboard.temperature_c";
    std::string displayName = "Motherboard";
    TelemetryUnit unit = TelemetryUnit::celsius;
    std::string sourceId = "linux.hwmon";
};

// Adds what a sensor collector contributes for one metric: a description and, unless the value
// is absent, its reading.
void AddSensor(HardwareTelemetryInventory& inventory, const SensorShape& shape,
               std::optional<ObservedValue<double>> value) {
    // The metric needs an observed value even when there is no reading, so 0.0 with the status
    // zero takes the place of an absent one.
    const ObservedValue<double> current = value.value_or(Observed(0.0, shape.sourceId));
    HardwareTelemetryMetric metric(
        TelemetryMetricKey{shape.deviceId, shape.metricId},
        {shape.displayName, TelemetryMetricGroup::temperatures, shape.unit,
         TelemetrySemantics::gauge, "Sensor", 3'000'000'000, true},
        current);
    // The metric's source comes from the shape, but the reading's comes from the value passed in.
    // The two can differ, which FixtureInventory uses to set up a conflict.
    metric.sourceId = shape.sourceId;
    metric.sourceVersion = "1";
    metric.origin = "temp1_input";
    inventory.metrics.push_back(std::move(metric));
    if (value.has_value()) {
        HardwareTelemetryReading reading;
        reading.deviceId = shape.deviceId;
        reading.metricId = shape.metricId;
        reading.current = *value;
        // A frame built on a new history must show a count of 1, so a 99 copied through would
        // stand out.
        reading.sampleCount = 99;  // collectors' statistics are not trusted
        inventory.readings.push_back(std::move(reading));
    }
}

HardwareTelemetryDevice Motherboard() {
    HardwareTelemetryDevice board("motherboard:nct6775", TelemetryDeviceKind::motherboard,
                                  "NCT6775", "hwmon chip");
    board.properties["chip"] = "nct6775";
    return board;
}

// A machine with two logical processors and four devices. The ids and metrics expected by the
// first test follow from the figures set here, so a figure added here can add a line there.
SystemSnapshot FixtureSnapshot(std::uint64_t generation = 7) {
    SystemSnapshot snapshot = EmptySnapshot(generation);
    SystemRecord& s = snapshot.system;
    s.logicalProcessorCount = 2;
    s.cpuPercent = Observed(25.0, "linux.cpu", generation);
    s.cpuKernelPercent = Observed(5.0, "linux.cpu", generation);
    for (std::uint16_t number = 0; number < 2; ++number) {
        LogicalProcessorSnapshot processor;
        processor.number = number;
        // The processors are 20 and 21 percent busy, and both have 0 percent kernel time. A zero
        // is still a measurement: the frame must hold a reading for it.
        processor.utilizationPercent = Observed(20.0 + number, "linux.cpu", generation);
        processor.kernelPercent = Observed(0.0, "linux.cpu", generation);
        s.logicalProcessors.push_back(processor);
    }
    s.cpuDetails.frequencyGovernor = Observed<std::string>("schedutil");
    // The ull suffix matters: 16 << 30 is 17,179,869,184, which does not fit in a 32-bit int.
    s.physicalMemoryTotalBytes = Observed<std::uint64_t>(16ull << 30, "linux.memory", generation);
    s.physicalMemoryInUseBytes = Observed<std::uint64_t>(6ull << 30, "linux.memory", generation);
    s.networkReceiveBytesPerSecond = Observed(1500.0, "linux.network", generation);

    DeviceSnapshot cpu = Device(DeviceKind::cpu, "system-cpu", 1, "CPU");
    cpu.utilizationPercent = s.cpuPercent;
    DeviceSnapshot memory = Device(DeviceKind::memory, "system-memory", 1, "Memory");
    memory.capacityBytes = s.physicalMemoryTotalBytes;
    DeviceSnapshot disk = Device(DeviceKind::disk, "sda", 3, "sda");
    disk.detail = "Example SSD";
    disk.readBytesPerSecond = Observed(4096.0, "linux.disk", generation);
    disk.capacityBytes = Observed<std::uint64_t>(1000, "linux.disk", generation);
    // 250 of 1000 bytes is a quarter full. The frame reports the share as volume.used_pct and has
    // no metric for the used bytes themselves.
    disk.usedBytes = Observed<std::uint64_t>(250, "linux.disk", generation);
    DeviceSnapshot gpu = Device(DeviceKind::gpu, "card0", 1, "Example GPU");
    gpu.utilizationPercent = Observed(12.0, "linux.gpu.drm", generation);
    // The slash in the engine id is escaped in the metric id, and the index follows it: 3D/0 with
    // index 0 becomes 3D%2F0.0.
    gpu.engines.push_back(Engine(gpu, "3D/0", 0, 12.0, "", generation));
    // ChangingSamples removes the disk by its position, so it has to stay third.
    snapshot.devices = {cpu, memory, disk, gpu};
    return snapshot;
}

// Besides plain sensors, this holds entries that the builder has to sort out: a key given twice, a
// metric without a reading, a reading from another source than its metric, and a reading without a
// metric.
HardwareTelemetryInventory FixtureInventory(std::uint64_t generation = 7) {
    HardwareTelemetryInventory inventory;
    HardwareTelemetryDevice root("system", TelemetryDeviceKind::system, "testhost", "Linux PC");
    inventory.devices.push_back(root);
    inventory.devices.push_back(Motherboard());

    const SensorShape packageTemperature{std::string(kPackage), "cpu.package.temperature_c",
                                         "Package", TelemetryUnit::celsius, "linux.hwmon"};
    // The same temperature is added twice, first as a stale 44.0 and then as a fresh 45.0. The
    // frame must list the metric once and show the fresh value.
    ObservedValue<double> held = Observed(44.0, "linux.hwmon", generation);
    held.status = Status::stale;
    AddSensor(inventory, packageTemperature, held);
    AddSensor(inventory, packageTemperature, Observed(45.0, "linux.hwmon", generation));
    AddSensor(inventory, SensorShape{}, Observed(38.0, "linux.hwmon", generation));
    AddSensor(inventory, SensorShape{.metricId = "motherboard.fan2_rpm", .displayName = "Fan 2"},
              std::nullopt);
    // The metric names linux.hwmon and its value names linux.elsewhere, so the metric stays in the
    // frame but the reading does not.
    AddSensor(inventory, SensorShape{.metricId = "motherboard.conflict"},
              Observed(1.0, "linux.elsewhere", generation));

    // Pushed straight into readings, since AddSensor would also add the metric that this one has
    // to lack.
    HardwareTelemetryReading orphan;
    orphan.deviceId = "motherboard:nct6775";
    orphan.metricId = "motherboard.orphan";
    orphan.current = Observed(2.0, "linux.hwmon", generation);
    inventory.readings.push_back(orphan);
    return inventory;
}

std::vector<std::string> DeviceIds(const HardwareTelemetryFrame& frame) {
    std::vector<std::string> ids;
    for (const HardwareTelemetryDevice& device : frame.devices) {
        ids.push_back(device.id);
    }
    return ids;
}

std::vector<std::string> MetricKeys(const HardwareTelemetryFrame& frame) {
    std::vector<std::string> keys;
    for (const HardwareTelemetryMetric& metric : frame.metrics) {
        keys.push_back(metric.deviceId + " " + metric.metricId);
    }
    return keys;
}

TEST(FrameBuilderTest, FixtureGivesValidFrameWithKnownIds) {
    HardwareTelemetryHistory history;
    const auto frame = BuildHardwareTelemetryFrame(history, FixtureSnapshot(), FixtureInventory());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(ValidateHardwareTelemetry(*frame), "");
    EXPECT_EQ(frame->generation, 7u);
    EXPECT_EQ(frame->sampledAt, 1'000);
    EXPECT_EQ(frame->inventoryGeneration, 1u);

    // The snapshot's own device ids are mapped: system-cpu becomes cpu:package:0, system-memory
    // becomes memory:system, sda becomes storage:sda and card0 becomes gpu:card0. The list is
    // sorted by id and does not follow the order of the input.
    EXPECT_EQ(DeviceIds(*frame),
              (std::vector<std::string>{"cpu:logical:0:0", "cpu:logical:0:1", "cpu:package:0",
                                        "gpu:card0", "memory:system", "motherboard:nct6775",
                                        "storage:sda", "system"}));
    EXPECT_EQ(MetricKeys(*frame), (std::vector<std::string>{
                                      "cpu:logical:0:0 cpu.logical.0.0.utilization.busy_pct",
                                      "cpu:logical:0:0 cpu.logical.0.0.utilization.kernel_pct",
                                      "cpu:logical:0:1 cpu.logical.0.1.utilization.busy_pct",
                                      "cpu:logical:0:1 cpu.logical.0.1.utilization.kernel_pct",
                                      "cpu:package:0 cpu.package.temperature_c",
                                      "cpu:package:0 cpu.package.utilization.busy_pct",
                                      "cpu:package:0 cpu.package.utilization.kernel_pct",
                                      "gpu:card0 accelerator.engine.3D%2F0.0.utilization_pct",
                                      "gpu:card0 gpu.utilization_pct",
                                      "memory:system memory.physical.capacity_bytes",
                                      "memory:system memory.physical.in_use_bytes",
                                      "memory:system memory.physical.total_bytes",
                                      "motherboard:nct6775 motherboard.conflict",
                                      "motherboard:nct6775 motherboard.fan2_rpm",
                                      "motherboard:nct6775 motherboard.temperature_c",
                                      "storage:sda storage.capacity_bytes",
                                      "storage:sda storage.read_bytes_per_second",
                                      "storage:sda volume.used_pct",
                                      "system network.aggregate.rx_bytes_per_second",
                                  }));
    // Every metric but the two sensors left without a reading has exactly one reading.
    EXPECT_EQ(frame->readings.size(), frame->metrics.size() - 2);
    // Of the 19 metrics listed above, 17 have a reading. Fan 2 has none because the inventory gave
    // none; the other is motherboard.conflict, whose reading was dropped.
    EXPECT_EQ(frame->FindReading("motherboard:nct6775", "motherboard.fan2_rpm"), nullptr);

    const HardwareTelemetryDevice* root = frame->FindDevice("system");
    EXPECT_EQ(root->displayName, "testhost");
    EXPECT_EQ(root->detail, "Linux PC");
    EXPECT_FALSE(root->parentId.has_value());
    EXPECT_EQ(frame->FindDevice("cpu:logical:0:1")->parentId, "cpu:package:0");
    EXPECT_EQ(frame->FindDevice("storage:sda")->detail, "Example SSD");

    const HardwareTelemetryReading* temperature =
        frame->FindReading(kPackage, "cpu.package.temperature_c");
    EXPECT_EQ(temperature->current.status, Status::valid);
    EXPECT_EQ(*temperature->current.value, 45.0);
    EXPECT_EQ(temperature->sampleCount, 1u);

    const HardwareTelemetryMetric* busy = frame->FindMetric(kPackage, kBusy);
    EXPECT_EQ(busy->sourceId, "linux.cpu");
    // For a figure taken from the snapshot, the origin is the metric id itself, the source version
    // is empty and the period is one second, the spacing of the fixture's samples.
    EXPECT_EQ(busy->origin, kBusy);
    EXPECT_EQ(busy->updatePeriodNs, 1'000'000'000u);
    EXPECT_EQ(busy->sourceVersion, "");
}

TEST(FrameBuilderTest, LogicalProcessorsWithoutProcessorFiguresStillValidate) {
    SystemSnapshot snapshot = EmptySnapshot();
    // The processor carries no figures, and the inventory below names a parent that it does not
    // list, so the builder has to add the package device for the parent id to resolve.
    snapshot.system.logicalProcessors.resize(1);
    HardwareTelemetryInventory inventory;
    HardwareTelemetryDevice logical("cpu:logical:0:0", TelemetryDeviceKind::cpuLogicalProcessor,
                                    "CPU 0:0", "Linux logical processor");
    logical.parentId = std::string(kPackage);
    inventory.devices.push_back(logical);

    HardwareTelemetryHistory history;
    const auto frame = BuildHardwareTelemetryFrame(history, snapshot, inventory);
    EXPECT_EQ(ValidateHardwareTelemetry(*frame), "");
    EXPECT_NE(frame->FindDevice(kPackage), nullptr);
}

// The value keeps the stamp its caller gave it, so a test can pass one that is older or newer than
// the snapshot's generation.
SystemSnapshot CpuSnapshot(std::uint64_t generation, ObservedValue<double> busy) {
    SystemSnapshot snapshot = EmptySnapshot(generation);
    snapshot.system.cpuPercent = std::move(busy);
    return snapshot;
}

// The reference points into the frame, so it holds good only while the caller keeps that frame.
const HardwareTelemetryReading& BusyReading(const HardwareTelemetryFrame& frame) {
    const HardwareTelemetryReading* reading = frame.FindReading(kPackage, kBusy);
    EXPECT_NE(reading, nullptr);
    return *reading;
}

TEST(FrameBuilderTest, RunningStatisticsAcrossFrames) {
    HardwareTelemetryHistory history;
    const HardwareTelemetryInventory none;
    std::shared_ptr<const HardwareTelemetryFrame> frame;
    // The expected average is (10 + 20 + 60) / 3 = 30, not the midpoint of 10 and 60, which would
    // be 35.
    for (const auto& [generation, value] :
         {std::pair<std::uint64_t, double>{1, 10.0}, {2, 20.0}, {3, 60.0}}) {
        frame = BuildHardwareTelemetryFrame(
            history, CpuSnapshot(generation, Observed(value, "linux.cpu", generation)), none);
        EXPECT_EQ(ValidateHardwareTelemetry(*frame), "");
    }
    // This reference is good until frame is assigned again below; from there on BusyReading has to
    // be called anew for each frame.
    const HardwareTelemetryReading& reading = BusyReading(*frame);
    EXPECT_EQ(reading.minimum, 10.0);
    EXPECT_EQ(reading.maximum, 60.0);
    EXPECT_EQ(reading.average, 30.0);
    EXPECT_EQ(reading.sampleCount, 3u);
    EXPECT_EQ(reading.statisticsEpoch, 1u);
    EXPECT_EQ(frame->inventoryGeneration, 1u);

    // A value held over from sample 3 is not counted again; a stale one shows what is there.
    frame =
        BuildHardwareTelemetryFrame(history, CpuSnapshot(4, Observed(60.0, "linux.cpu", 3)), none);
    // Sample 4 carries a value stamped 3, which was already counted, so the count stays at 3.
    EXPECT_EQ(BusyReading(*frame).sampleCount, 3u);
    ObservedValue<double> stale = Observed(90.0, "linux.cpu", 5);
    // The stamp is current here, so the status alone keeps 90.0 out of the count and the maximum.
    stale.status = Status::stale;
    frame = BuildHardwareTelemetryFrame(history, CpuSnapshot(5, stale), none);
    EXPECT_EQ(BusyReading(*frame).sampleCount, 3u);
    EXPECT_EQ(BusyReading(*frame).maximum, 60.0);
    // A value stamped after its own sample is not trusted.
    frame =
        BuildHardwareTelemetryFrame(history, CpuSnapshot(6, Observed(95.0, "linux.cpu", 9)), none);
    EXPECT_EQ(BusyReading(*frame).sampleCount, 3u);
    // A value without a sample stamp counts as taken in this sample.
    frame =
        BuildHardwareTelemetryFrame(history, CpuSnapshot(7, Observed(0.0, "linux.cpu", 0)), none);
    EXPECT_EQ(BusyReading(*frame).sampleCount, 4u);
    // 0.0 has the status zero and still counts, taking the minimum from 10.0 down to 0.0.
    EXPECT_EQ(BusyReading(*frame).minimum, 0.0);
    EXPECT_EQ(ValidateHardwareTelemetry(*frame), "");
}

// With no counted sample there is nothing to summarize, so the minimum is empty rather than 0 and
// the count is 0. The epoch is 1 all the same.
TEST(FrameBuilderTest, FirstStaleReadingHasNoStatistics) {
    HardwareTelemetryHistory history;
    ObservedValue<double> stale = Observed(50.0, "linux.cpu", 1);
    stale.status = Status::stale;
    const auto frame = BuildHardwareTelemetryFrame(history, CpuSnapshot(1, stale), {});
    const HardwareTelemetryReading& reading = BusyReading(*frame);
    EXPECT_FALSE(reading.minimum.has_value());
    EXPECT_EQ(reading.sampleCount, 0u);
    EXPECT_EQ(reading.statisticsEpoch, 1u);
    EXPECT_EQ(ValidateHardwareTelemetry(*frame), "");
}

TEST(FrameBuilderTest, MetricsWithoutStatisticsCarryNone) {
    SystemSnapshot snapshot = EmptySnapshot();
    // The value's stamp of 7 matches the snapshot's, so it is the metric and not the stamp that
    // keeps it out of the statistics; the history gets no entry for it.
    snapshot.system.swapTotalBytes = Observed<std::uint64_t>(1 << 20);
    HardwareTelemetryHistory history;
    const auto frame = BuildHardwareTelemetryFrame(history, snapshot, {});
    const HardwareTelemetryReading* reading =
        frame->FindReading("memory:system", "memory.swap.total_bytes");
    ASSERT_NE(reading, nullptr);
    EXPECT_FALSE(reading->average.has_value());
    EXPECT_EQ(reading->sampleCount, 0u);
    EXPECT_EQ(reading->statisticsEpoch, 1u);
    EXPECT_TRUE(history.statistics.empty());
}

// A board with one sensor. The generation should equal that of the snapshot it is paired with, so
// that the value counts as a new sample.
HardwareTelemetryInventory SensorInventory(std::uint64_t generation, double value,
                                           const SensorShape& shape = {}) {
    HardwareTelemetryInventory inventory;
    inventory.devices.push_back(Motherboard());
    AddSensor(inventory, shape, Observed(value, shape.sourceId, generation));
    return inventory;
}

// Looks up the default ids of SensorShape, so a shape with another deviceId or metricId would not
// be found here.
const HardwareTelemetryReading& SensorReading(const HardwareTelemetryFrame& frame) {
    const HardwareTelemetryReading* reading =
        frame.FindReading("motherboard:nct6775", "motherboard.temperature_c");
    EXPECT_NE(reading, nullptr);
    return *reading;
}

TEST(FrameBuilderTest, DefinitionChangesRestartStatisticsAndNameChangesDoNot) {
    HardwareTelemetryHistory history;
    auto frame = BuildHardwareTelemetryFrame(history, EmptySnapshot(1), SensorInventory(1, 10.0));
    frame = BuildHardwareTelemetryFrame(history, EmptySnapshot(2), SensorInventory(2, 20.0));
    EXPECT_EQ(frame->inventoryGeneration, 1u) << "identical inventory";
    EXPECT_EQ(SensorReading(*frame).sampleCount, 2u);

    // A new display name is a change of inventory, so the inventory generation goes to 2, but the
    // values are still comparable and the count goes on to 3.
    frame = BuildHardwareTelemetryFrame(history, EmptySnapshot(3),
                                        SensorInventory(3, 30.0, {.displayName = "Board"}));
    EXPECT_EQ(frame->inventoryGeneration, 2u) << "renamed metric";
    EXPECT_EQ(SensorReading(*frame).sampleCount, 3u);

    frame = BuildHardwareTelemetryFrame(
        history, EmptySnapshot(4),
        SensorInventory(4, 40.0, {.displayName = "Board", .unit = TelemetryUnit::none}));
    EXPECT_EQ(frame->inventoryGeneration, 3u) << "unit change";
    // Values in another unit cannot be averaged with the old ones. The count starts again at 1 and
    // the minimum is 40.0, not the 10.0 of the first frame.
    EXPECT_EQ(SensorReading(*frame).sampleCount, 1u);
    EXPECT_EQ(SensorReading(*frame).minimum, 40.0);

    frame = BuildHardwareTelemetryFrame(history, EmptySnapshot(5),
                                        SensorInventory(5, 50.0,
                                                        {.displayName = "Board",
                                                         .unit = TelemetryUnit::none,
                                                         .sourceId = "linux.hwmon.other"}));
    EXPECT_EQ(SensorReading(*frame).sampleCount, 1u) << "source change";
    EXPECT_EQ(frame->inventoryGeneration, 4u);
}

TEST(FrameBuilderTest, InventoryGenerationFollowsDevicesAndMetrics) {
    HardwareTelemetryHistory history;
    auto frame = BuildHardwareTelemetryFrame(history, EmptySnapshot(1), SensorInventory(1, 10.0));
    ASSERT_EQ(frame->inventoryGeneration, 1u);

    HardwareTelemetryInventory changedProperty = SensorInventory(2, 10.0);
    // A device property counts toward the inventory generation but has no bearing on the sensor's
    // statistics, which go on to 2 samples.
    changedProperty.devices[0].properties["chip"] = "nct6776";
    frame = BuildHardwareTelemetryFrame(history, EmptySnapshot(2), changedProperty);
    EXPECT_EQ(frame->inventoryGeneration, 2u);
    EXPECT_EQ(SensorReading(*frame).sampleCount, 2u);

    frame = BuildHardwareTelemetryFrame(history, EmptySnapshot(3), changedProperty);
    EXPECT_EQ(frame->inventoryGeneration, 2u);

    // A new update speed changes every builder metric's period but no statistics.
    SystemSnapshot faster = CpuSnapshot(4, Observed(5.0, "linux.cpu", 4));
    // The CPU metrics appear for the first time, which takes the generation to 3 before the
    // cadence is touched.
    frame = BuildHardwareTelemetryFrame(history, faster, changedProperty);
    EXPECT_EQ(frame->inventoryGeneration, 3u);
    faster = CpuSnapshot(5, Observed(7.0, "linux.cpu", 5));
    faster.cadenceNs = 250'000'000;
    frame = BuildHardwareTelemetryFrame(history, faster, changedProperty);
    EXPECT_EQ(frame->inventoryGeneration, 4u);
    EXPECT_EQ(frame->FindMetric(kPackage, kBusy)->updatePeriodNs, 250'000'000u);
    EXPECT_EQ(BusyReading(*frame).sampleCount, 2u);

    // The counter never yields 0.
    history.inventoryGeneration = std::numeric_limits<std::uint64_t>::max();
    // The inventory has to differ from the last one for the counter to move: the chip is nct6775
    // again and the CPU metrics are gone. One past the maximum would wrap to 0, so the counter
    // goes to 1 instead.
    frame = BuildHardwareTelemetryFrame(history, EmptySnapshot(6), SensorInventory(6, 10.0));
    EXPECT_EQ(frame->inventoryGeneration, 1u);
}

TEST(FrameBuilderTest, ReplacedOrMissingDeviceLosesStatistics) {
    // The discriminator tells apart two disks that share the id sda. Both become storage:sda in
    // the frame, so the ids alone would not show the swap.
    const auto withDisk = [](std::uint64_t generation, std::uint64_t discriminator) {
        SystemSnapshot snapshot = EmptySnapshot(generation);
        DeviceSnapshot disk = Device(DeviceKind::disk, "sda", discriminator);
        disk.readBytesPerSecond = Observed(100.0 * generation, "linux.disk", generation);
        snapshot.devices.push_back(disk);
        return snapshot;
    };
    const auto readCount = [](const HardwareTelemetryFrame& frame) {
        const HardwareTelemetryReading* reading =
            frame.FindReading("storage:sda", "storage.read_bytes_per_second");
        // A missing reading counts as 0, so a failed lookup shows as a wrong count and not as a
        // crash.
        return reading == nullptr ? 0 : reading->sampleCount;
    };
    HardwareTelemetryHistory history;
    BuildHardwareTelemetryFrame(history, withDisk(1, 1), {});
    auto frame = BuildHardwareTelemetryFrame(history, withDisk(2, 1), {});
    EXPECT_EQ(readCount(*frame), 2u);

    frame = BuildHardwareTelemetryFrame(history, withDisk(3, 2), {});
    EXPECT_EQ(readCount(*frame), 1u) << "the disk was replaced between the samples";

    // A frame without the disk removes its statistics entry, so the same disk with the same
    // discriminator starts from 1 when it comes back.
    BuildHardwareTelemetryFrame(history, EmptySnapshot(4), {});
    EXPECT_TRUE(history.statistics.empty());
    frame = BuildHardwareTelemetryFrame(history, withDisk(5, 2), {});
    EXPECT_EQ(readCount(*frame), 1u) << "the disk was missing from one frame";
}

TEST(FrameBuilderTest, InventoryOverridesAndCompletesSnapshotFigures) {
    // No devices are listed, though the metrics below name the package and the system; the frame
    // must validate all the same.
    HardwareTelemetryInventory inventory;
    // A sensor reading of the same key beats the snapshot's own figure.
    AddSensor(inventory,
              {.deviceId = std::string(kPackage),
               .metricId = std::string(kBusy),
               .displayName = "Busy",
               .unit = TelemetryUnit::percent,
               .sourceId = "linux.cpu"},
              Observed(33.0, "linux.cpu", 1));
    // A metric without its own source and period takes them from its value.
    HardwareTelemetryMetric bare(TelemetryMetricKey{"system", "system.fan_rpm"},
                                 {"Fan", TelemetryMetricGroup::speed, TelemetryUnit::rpm,
                                  TelemetrySemantics::gauge, "Case", 0, true},
                                 ObservedValue<double>{});
    bare.origin.clear();
    inventory.metrics.push_back(bare);
    HardwareTelemetryReading fan;
    fan.deviceId = "system";
    fan.metricId = "system.fan_rpm";
    fan.current = Observed(900.0, "linux.hwmon.fan", 1);
    // The metric has no period, and without an elapsed time the value cannot supply one either, so
    // the snapshot's cadence is the last resort.
    fan.current.provenance.elapsedNs = 0;
    inventory.readings.push_back(fan);

    HardwareTelemetryHistory history;
    const auto frame = BuildHardwareTelemetryFrame(
        history, CpuSnapshot(1, Observed(20.0, "linux.cpu", 1)), inventory);
    EXPECT_EQ(ValidateHardwareTelemetry(*frame), "");
    EXPECT_EQ(*BusyReading(*frame).current.value, 33.0);
    EXPECT_EQ(frame->FindMetric(kPackage, kBusy)->displayName, "Busy");

    const HardwareTelemetryMetric* fanMetric = frame->FindMetric("system", "system.fan_rpm");
    ASSERT_NE(fanMetric, nullptr);
    EXPECT_EQ(fanMetric->sourceId, "linux.hwmon.fan");
    EXPECT_EQ(fanMetric->origin, "system.fan_rpm");
    EXPECT_EQ(fanMetric->updatePeriodNs, 1'000'000'000u) << "the snapshot's cadence";
}

TEST(FrameBuilderTest, DroppedAndReadinglessInventoryEntries) {
    HardwareTelemetryHistory history;
    const auto frame = BuildHardwareTelemetryFrame(history, FixtureSnapshot(), FixtureInventory());
    // A reading that names another source than its metric is dropped; the metric stays, as any
    // inventory metric without a reading does.
    EXPECT_NE(frame->FindMetric("motherboard:nct6775", "motherboard.conflict"), nullptr);
    EXPECT_EQ(frame->FindReading("motherboard:nct6775", "motherboard.conflict"), nullptr);
    EXPECT_EQ(frame->FindReading("motherboard:nct6775", "motherboard.orphan"), nullptr);
    const HardwareTelemetryMetric* fan =
        frame->FindMetric("motherboard:nct6775", "motherboard.fan2_rpm");
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->updatePeriodNs, 3'000'000'000u);
}

TEST(FrameBuilderTest, CollectionsSharingOneHistoryStayCoherent) {
    HardwareTelemetryHistory history;
    const auto collect = [&history](std::uint64_t first) {
        // Steps of 2 from 1 and from 2 give 1 to 99 and 2 to 100, so each thread builds 50 frames
        // and no generation is used twice.
        for (std::uint64_t generation = first; generation < first + 100; generation += 2) {
            const auto frame = BuildHardwareTelemetryFrame(history, FixtureSnapshot(generation),
                                                           FixtureInventory(generation));
            // ASSERT returns from the lambda alone, which ends that thread's loop; the test itself
            // goes on to the joins.
            ASSERT_EQ(ValidateHardwareTelemetry(*frame), "");
        }
    };
    std::thread odd(collect, 1);
    std::thread even(collect, 2);
    // Both threads have to end before the lines below, since from there on the test reads the
    // history itself rather than through the builder.
    odd.join();
    even.join();
    const TelemetryStatisticsEntry& busy =
        history.statistics.at(TelemetryMetricKey{std::string(kPackage), std::string(kBusy)});
    // The count depends on how the calls interleave. At most all 100 samples count, and at least
    // one thread's worth of 50 must.
    EXPECT_GE(busy.sampleCount, 50u);
    EXPECT_LE(busy.sampleCount, 100u);
    // The fixtures differ from call to call in their stamps alone, which are no part of the
    // inventory, so its generation stays at 1.
    EXPECT_EQ(history.inventoryGeneration, 1u);
}

// Everything a frame shows, one line per record, so two frames can be compared whole.
std::vector<std::string> FrameLines(const HardwareTelemetryFrame& frame) {
    // The lines are copies, so they can outlast the frame or show later that it has changed.
    std::vector<std::string> lines;
    std::ostringstream header;
    header << frame.generation << " " << frame.sampledAt << " " << frame.inventoryGeneration;
    lines.push_back(header.str());
    for (const HardwareTelemetryDevice& device : frame.devices) {
        std::ostringstream line;
        line << device.id << " " << device.parentId.value_or("-") << " "
             << static_cast<int>(device.kind) << " " << device.displayName << " " << device.detail;
        for (const auto& [name, value] : device.properties) {
            line << " " << name << "=" << value;
        }
        lines.push_back(line.str());
    }
    for (const HardwareTelemetryMetric& metric : frame.metrics) {
        std::ostringstream line;
        line << metric.deviceId << " " << metric.metricId << " " << metric.displayName << " "
             << static_cast<int>(metric.source) << " " << metric.scope << " " << metric.sourceId
             << " " << metric.sourceVersion << " " << metric.origin << " " << metric.updatePeriodNs
             << " " << metric.statisticsSupported;
        lines.push_back(line.str());
    }
    for (const HardwareTelemetryReading& reading : frame.readings) {
        std::ostringstream line;
        // Missing numbers are written as -1, so an empty minimum does not look like a measured 0.
        line << reading.deviceId << " " << reading.metricId << " "
             << static_cast<int>(reading.current.status) << " "
             << reading.current.value.value_or(-1) << " " << reading.current.provenance.sourceId
             << " " << reading.minimum.value_or(-1) << " " << reading.maximum.value_or(-1) << " "
             << reading.average.value_or(-1) << " " << reading.sampleCount << " "
             << reading.statisticsEpoch;
        lines.push_back(line.str());
    }
    return lines;
}

// Samples whose devices, metrics and readings come and go from one to the next.
std::vector<std::pair<SystemSnapshot, HardwareTelemetryInventory>> ChangingSamples() {
    // The samples run from full to reduced, full, empty and full again, so entries have to vanish
    // and come back.
    std::vector<std::pair<SystemSnapshot, HardwareTelemetryInventory>> samples;
    samples.emplace_back(FixtureSnapshot(1), FixtureInventory(1));

    SystemSnapshot fewer = FixtureSnapshot(2);
    fewer.devices.erase(fewer.devices.begin() + 2);  // the disk is gone
    fewer.system.logicalProcessors.pop_back();
    fewer.system.networkReceiveBytesPerSecond = {};
    HardwareTelemetryInventory sensors;
    sensors.devices.push_back(Motherboard());
    AddSensor(sensors, SensorShape{.metricId = "motherboard.fan1_rpm", .displayName = "Fan 1"},
              Observed(900.0, "linux.hwmon", 2));
    samples.emplace_back(std::move(fewer), std::move(sensors));

    samples.emplace_back(FixtureSnapshot(3), FixtureInventory(3));
    samples.emplace_back(EmptySnapshot(4), HardwareTelemetryInventory{});
    samples.emplace_back(FixtureSnapshot(5), FixtureInventory(5));
    return samples;
}

TEST(FrameBuilderTest, RefilledFramesShowOnlyTheirOwnSample) {
    // One history drops each frame before the next, so its frames and working maps are refilled;
    // the other keeps every frame and starts each with empty working maps.
    HardwareTelemetryHistory refilled;
    HardwareTelemetryHistory fresh;
    std::vector<std::shared_ptr<const HardwareTelemetryFrame>> kept;
    std::vector<std::vector<std::string>> keptLines;
    const HardwareTelemetryFrame* firstAddress = nullptr;
    for (const auto& [snapshot, inventory] : ChangingSamples()) {
        // frame goes out of scope at the end of each turn, which leaves the test no hold on it
        // when the next sample is built.
        const auto frame = BuildHardwareTelemetryFrame(refilled, snapshot, inventory);
        // Clears the working maps and nothing else. The statistics and the inventory generation
        // have to carry on as they do in refilled, or the lines would differ.
        fresh.work = TelemetryBuilderWork{};
        kept.push_back(BuildHardwareTelemetryFrame(fresh, snapshot, inventory));
        keptLines.push_back(FrameLines(*kept.back()));
        EXPECT_EQ(FrameLines(*frame), keptLines.back()) << "sample " << snapshot.generation;
        EXPECT_EQ(ValidateHardwareTelemetry(*frame), "");
        if (firstAddress == nullptr) {
            firstAddress = frame.get();
        } else {
            EXPECT_EQ(frame.get(), firstAddress) << "a dropped frame is refilled";
        }
    }
    // Runs after all samples are built, so a kept frame that a later call had overwritten would no
    // longer match the lines taken when it was new.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(FrameLines(*kept[i]), keptLines[i]) << "a held frame never changes";
    }
}

}  // namespace
}  // namespace kavo::core
