/*
 * Checks how a system snapshot becomes a trace header and then samples. The header fixes which
 * cores, engines and sensors have a series and in what order; each sample then looks up its
 * readings for those entries in a snapshot that may have changed since. A reading that is missing,
 * unusable or out of range becomes an absent entry, so the series keep the widths the header
 * promises and validation can accept them. The tests build a header from one snapshot, alter the
 * snapshot or the header, and compare the resulting series entry by entry.
 */
#include "core/flight/flight_trace_sampling.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/flight/flight_trace_validation.h"
#include "tests/core/flight/flight_trace_fixture.h"

namespace kavo::core {
namespace {

using flight_test::AddTemperature;
using flight_test::MachineSnapshot;
using flight_test::Observed;
using flight_test::Percent;
using flight_test::Processor;
using Series = std::vector<std::optional<double>>;

TEST(FlightTraceSamplingTest, SplitsCoresByClassInSnapshotOrder) {
    SystemSnapshot snapshot = MachineSnapshot(1, 0, 0, 0);
    // Eight class-1 and four class-2 processors interleaved, and one of class 0.
    for (std::uint16_t n = 0; n < 12; ++n) {
        // Numbers 2, 5, 8 and 11 leave a remainder of 2 and get class 2; the other eight get class
        // 1. The four class-2 processors become the efficiency cores.
        snapshot.system.logicalProcessors.push_back(Processor(n, n % 3 == 2 ? 2 : 1, Percent(n)));
    }
    snapshot.system.logicalProcessors.push_back(Processor(12, 0, Percent(5)));
    // This has the same number as the efficiency core CPU 5 but belongs to group 1. Its label "CPU
    // 1:5" carries the group, so the two stay distinct, and its own class puts it among the
    // performance cores. The total is 8 of class 1, one of class 0 and this one, making 10.
    LogicalProcessorSnapshot grouped = Processor(5, 1, Percent(5));
    grouped.group = 1;
    snapshot.system.logicalProcessors.push_back(grouped);

    const FlightTraceHeader header = BuildFlightTraceHeader(snapshot, "linux");
    EXPECT_EQ(header.performanceCoreCount, 10u);
    EXPECT_EQ(header.efficiencyCoreCount, 4u);
    EXPECT_EQ(header.performanceCoreLabels,
              (std::vector<std::string>{"CPU 0", "CPU 1", "CPU 3", "CPU 4", "CPU 6", "CPU 7",
                                        "CPU 9", "CPU 10", "CPU 12", "CPU 1:5"}));
    EXPECT_EQ(header.efficiencyCoreLabels,
              (std::vector<std::string>{"CPU 2", "CPU 5", "CPU 8", "CPU 11"}));
    EXPECT_EQ(header.sourcePlatform, "linux");
    EXPECT_FALSE(header.gpuCoreCount.has_value());
    EXPECT_EQ(ValidateFlightTraceHeader(header), std::nullopt);
}

TEST(FlightTraceSamplingTest, BuildsTheHeaderFromDevicesSensorsAndMemory) {
    SystemSnapshot snapshot = MachineSnapshot(1, 2, 1, 2);
    DeviceEngineRecord prores;
    // On the graphics device this name goes to the media list, beside "Video Decode", and not to
    // the general engines. On the neural device "video" stays in the one NPU list.
    prores.displayName = "ProRes Engine";
    snapshot.devices[0].engines.push_back(prores);
    DeviceEngineRecord npuVideo;
    npuVideo.displayName = "video";
    npuVideo.utilizationPercent = Percent(9);
    snapshot.devices[1].engines.push_back(npuVideo);
    // A second graphics device is ignored.
    DeviceSnapshot second = snapshot.devices[0];
    // The new name makes the second device visible if it were ever merged in: "Compute" would then
    // appear beside "3D" in the engine names.
    second.engines[0].displayName = "Compute";
    snapshot.devices.push_back(second);

    const FlightTraceHeader header = BuildFlightTraceHeader(snapshot, "linux");
    EXPECT_EQ(header.machine, "Test Processor 9000");
    EXPECT_EQ(header.gpuEngineNames, (std::vector<std::string>{"3D"}));
    EXPECT_EQ(header.mediaEngineNames, (std::vector<std::string>{"Video Decode", "ProRes Engine"}));
    EXPECT_EQ(header.npuEngineNames, (std::vector<std::string>{"NPU 0", "video"}));
    EXPECT_EQ(header.npuDetail, "Test NPU");
    EXPECT_TRUE(header.npuActiveResidency);
    EXPECT_EQ(header.thermalSensorNames, (std::vector<std::string>{"Sensor 0", "Sensor 1"}));
    // A sensor key is the device id, the byte 0x1F and the metric id. A hex escape in a literal
    // takes every hex digit that follows; here the "t" of "temp" ends it. A metric id starting
    // with a digit or a to f would need the literal split after \x1F.
    EXPECT_EQ(header.thermalSensorKeys,
              (std::vector<std::string>{"cpu:package:0\x1Ftemp10", "cpu:package:0\x1Ftemp11"}));
    EXPECT_EQ(header.memoryTotalBytes, static_cast<double>(16ull << 30));

    // The NPU's video engine never matches: a sample looks for non-media names there.
    const FlightTraceSample sample = BuildFlightTraceSample(snapshot, header, 0);
    EXPECT_EQ(sample.npuEngines, (Series{6.0, std::nullopt}));

    // The value is removed along with the status, so nothing is left to read. The machine name
    // then falls back to a fixed text, while the memory total is left absent.
    snapshot.system.cpuDetails.modelName.status = ObservedValueStatus::accessDenied;
    snapshot.system.cpuDetails.modelName.value.reset();
    snapshot.system.physicalMemoryTotalBytes.status = ObservedValueStatus::unsupported;
    snapshot.system.physicalMemoryTotalBytes.value.reset();
    snapshot.devices.clear();
    const FlightTraceHeader bare = BuildFlightTraceHeader(snapshot, "linux");
    EXPECT_EQ(bare.machine, "Unknown machine");
    EXPECT_FALSE(bare.memoryTotalBytes.has_value());
    EXPECT_FALSE(bare.npuActiveResidency);
    EXPECT_TRUE(bare.gpuEngineNames.empty());
}

TEST(FlightTraceSamplingTest, MediaEngineNamesAreFoundInAnyLetterCase) {
    for (const char* media : {"Video Decode", "VIDEO", "NVENC encode", "DeCoDe", "codec", "Media",
                              "prores", "PRORES RAW"}) {
        EXPECT_TRUE(IsMediaEngineName(media)) << media;
    }
    // The words must appear unbroken, so "vid eo" does not match, and an empty name is no media
    // engine.
    for (const char* other : {"3D", "Compute", "Copy", "vid eo", ""}) {
        EXPECT_FALSE(IsMediaEngineName(other)) << other;
    }
}

TEST(FlightTraceSamplingTest, CoreValuesNeedAUsableReading) {
    SystemSnapshot snapshot = MachineSnapshot(1, 4, 0, 0);
    const FlightTraceHeader header = BuildFlightTraceHeader(snapshot, "linux");
    auto& cores = snapshot.system.logicalProcessors;
    cores[0].utilizationPercent = ObservedValue<double>{};  // notYetAvailable
    cores[1].utilizationPercent.status = ObservedValueStatus::stale;
    cores[1].utilizationPercent.value.reset();
    // Stale alone does not rule a reading out: core 1 is stale without a value and leaves a gap,
    // while this one still has its 77 and keeps it. A status of zero is a real reading of 0, not a
    // gap.
    cores[2].utilizationPercent = Observed(77.0, ObservedValueStatus::stale);
    cores[3].utilizationPercent = Observed(0.0, ObservedValueStatus::zero);
    EXPECT_EQ(BuildFlightTraceSample(snapshot, header, 0).performanceCores,
              (Series{std::nullopt, std::nullopt, 77.0, 0.0}));
}

// Series follow the header by label, name and key: what disappears leaves a gap in its own
// place and the others keep theirs.
TEST(FlightTraceSamplingTest, DisappearedCoresEnginesAndSensorsLeaveGaps) {
    const SystemSnapshot first = MachineSnapshot(1, 3, 1, 3, 30);
    const FlightTraceHeader header = BuildFlightTraceHeader(first, "linux");

    SystemSnapshot later = MachineSnapshot(2, 3, 1, 3, 30);
    // Removing the middle core tells the two ways of matching apart. By label the result is 30,
    // gap, 32; by position it would be 30, 32, gap, and the last core's load would be drawn as
    // another's.
    later.system.logicalProcessors.erase(later.system.logicalProcessors.begin() + 1);
    later.devices[0].engines.erase(later.devices[0].engines.begin());
    // The frame is held through a shared pointer, so the change is made to a copy that then
    // replaces it. Any other holder of the old frame keeps seeing it unchanged.
    auto frame = std::make_shared<HardwareTelemetryFrame>(*later.hardwareTelemetry);
    frame->metrics.erase(frame->metrics.begin() + 1);
    frame->readings.erase(frame->readings.begin() + 1);
    later.hardwareTelemetry = frame;

    const FlightTraceSample sample = BuildFlightTraceSample(later, header, 1);
    EXPECT_EQ(sample.t, 1);
    EXPECT_EQ(sample.performanceCores, (Series{30.0, std::nullopt, 32.0}));
    EXPECT_EQ(sample.efficiencyCores, (Series{15.0}));
    EXPECT_EQ(sample.gpu, 30.0);
    EXPECT_EQ(sample.gpuEngines, (Series{std::nullopt}));
    EXPECT_EQ(sample.mediaEngines, (Series{10.0}));
    EXPECT_EQ(sample.npu, 7.5);
    EXPECT_EQ(sample.memory, 25.0);
    EXPECT_EQ(sample.thermalSensors, (Series{43.0, std::nullopt, 45.0}));
    // The hotspot comes from the sensors still present: 45 is the higher of 43 and 45.
    EXPECT_EQ(sample.thermalHotspot, 45.0);

    // Without a graphics or neural device every series keeps one absent entry per name.
    later.devices.clear();
    const FlightTraceSample bare = BuildFlightTraceSample(later, header, 2);
    EXPECT_FALSE(bare.gpu.has_value());
    EXPECT_FALSE(bare.npu.has_value());
    EXPECT_EQ(bare.gpuEngines, (Series{std::nullopt}));
    EXPECT_EQ(bare.mediaEngines, (Series{std::nullopt}));
    EXPECT_EQ(bare.npuEngines, (Series{std::nullopt}));
}

TEST(FlightTraceSamplingTest, HeaderWithoutLabelsTakesCoresByPosition) {
    const SystemSnapshot snapshot = MachineSnapshot(1, 2, 2, 0, 30);
    FlightTraceHeader header = BuildFlightTraceHeader(snapshot, "linux");
    header.performanceCoreLabels.clear();
    // Three cores are promised but the snapshot has two, so by position the third entry stays
    // absent. Using the single label instead would have found the first efficiency core at best.
    header.efficiencyCoreCount = 3;
    header.efficiencyCoreLabels = {"CPU 2"};  // not one per core: positions are used
    const FlightTraceSample sample = BuildFlightTraceSample(snapshot, header, 0);
    EXPECT_EQ(sample.performanceCores, (Series{30.0, 31.0}));
    EXPECT_EQ(sample.efficiencyCores, (Series{15.0, 16.0, std::nullopt}));
}

TEST(FlightTraceSamplingTest, OutOfRangeReadingsAreAbsent) {
    SystemSnapshot snapshot = MachineSnapshot(1, 1, 0, 1);
    const FlightTraceHeader header = BuildFlightTraceHeader(snapshot, "linux");
    // Activity wins over utilisation even when it is out of range.
    snapshot.devices[1].activityPercent = Percent(120);
    snapshot.devices[1].utilizationPercent = Percent(40);
    snapshot.devices[0].utilizationPercent = Percent(100.5);
    auto frame = std::make_shared<HardwareTelemetryFrame>(*snapshot.hardwareTelemetry);
    // Percent serves here just to wrap a number as a usable reading. 250 is above the 200 degrees
    // that validation allows, so the sample leaves it out; kept, it would make the whole trace
    // invalid.
    frame->readings[0].current = Percent(250);
    snapshot.hardwareTelemetry = frame;
    // Memory is recorded as a percentage of the total, and no percentage exists for a total of
    // zero.
    snapshot.system.physicalMemoryTotalBytes = Observed<std::uint64_t>(0);

    const FlightTraceSample sample = BuildFlightTraceSample(snapshot, header, 0);
    EXPECT_FALSE(sample.npu.has_value());
    EXPECT_FALSE(sample.gpu.has_value());
    EXPECT_EQ(sample.thermalSensors, (Series{std::nullopt}));
    EXPECT_FALSE(sample.memory.has_value());

    // With no activity reading at all the utilization of 40 set above is used. The reading of 120
    // had blocked it, giving an absent value and not the fallback.
    snapshot.devices[1].activityPercent = ObservedValue<double>{};
    EXPECT_EQ(BuildFlightTraceSample(snapshot, header, 0).npu, 40.0);
}

TEST(FlightTraceSamplingTest, LongSensorKeysAreHashedTheSameEachTime) {
    SystemSnapshot snapshot = MachineSnapshot(1, 1, 0, 0);
    auto frame = std::make_shared<HardwareTelemetryFrame>();
    // The separator counts as one byte: 300 + 1 + 211 = 512 is kept as it is, and 300 + 1 + 212 =
    // 513 is hashed. Validation refuses a key of 513 bytes, so the hash is what lets such a sensor
    // into a header.
    const std::string device(300, 'd');
    AddTemperature(*frame, device, std::string(211, 'm'), "", Percent(50));      // 512 bytes
    AddTemperature(*frame, device, std::string(212, 'm'), "Long", Percent(51));  // 513 bytes
    snapshot.hardwareTelemetry = frame;

    const std::vector<ThermalSensorReading> sensors = CollectThermalSensors(snapshot);
    ASSERT_EQ(sensors.size(), 2u);
    EXPECT_EQ(sensors[0].key, device + "\x1F" + std::string(211, 'm'));
    // The first sensor was added with an empty display name, so its metric id is used in its
    // place.
    EXPECT_EQ(sensors[0].name, std::string(211, 'm'));
    // The prefix "sha256:" has 7 characters and a SHA-256 digest has 64 hex digits, 71 together.
    // The search below therefore starts at position 7.
    EXPECT_EQ(sensors[1].key.size(), 71u);
    EXPECT_TRUE(sensors[1].key.starts_with("sha256:"));
    EXPECT_EQ(sensors[1].key.find_first_not_of("0123456789abcdef", 7), std::string::npos);
    // The key must come out the same on each collection, because the header stores it once and
    // later samples look sensors up by it.
    EXPECT_EQ(CollectThermalSensors(snapshot)[1].key, sensors[1].key);

    const FlightTraceHeader header = BuildFlightTraceHeader(snapshot, "linux");
    EXPECT_EQ(ValidateFlightTraceHeader(header), std::nullopt);
    EXPECT_EQ(BuildFlightTraceSample(snapshot, header, 0).thermalSensors, (Series{50.0, 51.0}));
}

TEST(FlightTraceSamplingTest, OnlyCelsiusTemperaturesAreSensors) {
    SystemSnapshot snapshot = MachineSnapshot(1, 1, 0, 1);
    auto frame = std::make_shared<HardwareTelemetryFrame>(*snapshot.hardwareTelemetry);
    // The fan and the power metric each break one condition, the unit or the group, and are
    // otherwise like the real sensor. They are copies, not references, because growing the metrics
    // vector can move its elements.
    HardwareTelemetryMetric fan = frame->metrics[0];
    fan.metricId = "temp99";
    fan.unit = TelemetryUnit::rpm;
    frame->metrics.push_back(fan);
    HardwareTelemetryMetric power = frame->metrics[0];
    power.metricId = "temp98";
    power.group = TelemetryMetricGroup::powers;
    frame->metrics.insert(frame->metrics.begin() + 1, power);
    snapshot.hardwareTelemetry = frame;
    EXPECT_EQ(CollectThermalSensors(snapshot).size(), 1u);
    snapshot.hardwareTelemetry.reset();
    EXPECT_TRUE(CollectThermalSensors(snapshot).empty());
}

TEST(FlightTraceSamplingTest, SensorsMatchByNameWhenKeysDoNotFit) {
    const SystemSnapshot snapshot = MachineSnapshot(1, 1, 0, 2);
    FlightTraceHeader header = BuildFlightTraceHeader(snapshot, "linux");
    // One key for three names cannot be paired up, so the names decide. The results follow the
    // header's order, not the snapshot's: 44 for "Sensor 1", a gap, then 43 for "Sensor 0".
    header.thermalSensorKeys = {"unknown key"};
    header.thermalSensorNames = {"Sensor 1", "Missing", "Sensor 0"};
    EXPECT_EQ(BuildFlightTraceSample(snapshot, header, 0).thermalSensors,
              (Series{44.0, std::nullopt, 43.0}));
}

TEST(FlightTraceSamplingTest, TraceInputBuildsTheSameRecordsWithoutTheProcessLists) {
    SystemSnapshot snapshot = MachineSnapshot(7'000'000'000, 2, 1, 2);
    snapshot.generation = 41;
    snapshot.cadenceNs = 1'000'000'000;
    // The lists are filled so that their absence from the reduced copy means something; in a bare
    // snapshot they could be empty already.
    snapshot.processes.resize(300);
    snapshot.sessions.resize(3);
    snapshot.recentlyExited.resize(20);
    snapshot.collectorStatus["linux.process"] = {};

    const SystemSnapshot input = FlightTraceInput(snapshot);
    EXPECT_TRUE(input.processes.empty());
    EXPECT_TRUE(input.sessions.empty());
    EXPECT_TRUE(input.recentlyExited.empty());
    EXPECT_TRUE(input.collectorStatus.empty());
    EXPECT_EQ(input.sampledAt, snapshot.sampledAt);
    EXPECT_EQ(input.generation, snapshot.generation);
    EXPECT_EQ(input.cadenceNs, snapshot.cadenceNs);

    const FlightTraceHeader header = BuildFlightTraceHeader(snapshot, "linux");
    // This equality is what allows the smaller copy to stand in for the full snapshot. A field
    // newly read by the header or sample builder must also be kept by FlightTraceInput, or the two
    // sides differ.
    EXPECT_EQ(BuildFlightTraceHeader(input, "linux"), header);
    EXPECT_EQ(BuildFlightTraceSample(input, header, 2.5),
              BuildFlightTraceSample(snapshot, header, 2.5));
}

}  // namespace
}  // namespace kavo::core
