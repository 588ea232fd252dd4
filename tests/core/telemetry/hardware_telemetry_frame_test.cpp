/*
 * Checks the telemetry frame and its helper functions against small frames built in memory. Lookup
 * tests search sorted frames for exact keys and near misses. Hotspot tests turn a list of sensors
 * into a snapshot, then compare the chosen temperature, its status and its source with a table.
 * The rest covers id encoding and mapping, fallback words for enumerations, fields the
 * constructors derive, and which observations may become device properties.
 */
#include "core/telemetry/hardware_telemetry_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/device_snapshot.h"
#include "core/model/system_snapshot.h"
#include "tests/core/telemetry/frame_fixture.h"

namespace kavo::core {
namespace {

using testing::AddDevice;
using testing::AddReading;
using testing::FixtureProvenance;
using testing::RootOnlyFrame;
using testing::SortFrame;

// Entries are added out of key order: utilization precedes temperature, and the root precedes the
// processor. Sorting leaves the devices as cpu:package:0, memory:system, system.
HardwareTelemetryFrame LookupFrame() {
    HardwareTelemetryFrame frame = RootOnlyFrame();
    AddDevice(frame, "cpu:package:0", TelemetryDeviceKind::cpuPackage);
    AddDevice(frame, "memory:system", TelemetryDeviceKind::memory);
    AddReading(frame, "cpu:package:0", "cpu.package.utilization.busy_pct", 12.0);
    AddReading(frame, "cpu:package:0", "cpu.package.temperature_c", 40.0);
    AddReading(frame, "memory:system", "memory.used_bytes", 1e9);
    SortFrame(frame);
    return frame;
}

TEST(HardwareTelemetryFrameTest, FindsRootAndExactKeysOnly) {
    const HardwareTelemetryFrame frame = LookupFrame();

    const HardwareTelemetryDevice* root = frame.FindDevice("system");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->kind, TelemetryDeviceKind::system);
    EXPECT_FALSE(root->parentId.has_value());

    const HardwareTelemetryReading* reading =
        frame.FindReading("cpu:package:0", "cpu.package.temperature_c");
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(*reading->current.value, 40.0);
    ASSERT_NE(frame.FindMetric("memory:system", "memory.used_bytes"), nullptr);

    struct Miss {
        const char* deviceId;
        const char* metricId;
    };
    // The misses surround real keys: one byte too long, one byte too short, a shortened device id,
    // a key past the last entry and an empty key before the first. A search that lands on the
    // nearest entry must still compare both parts before returning it.
    for (const Miss miss :
         {Miss{"cpu:package:0", "cpu.package.temperature_cx"},
          Miss{"cpu:package:0", "cpu.package.temperature_"},
          Miss{"cpu:package:", "cpu.package.temperature_c"}, Miss{"zzz", "zzz"}, Miss{"", ""}}) {
        SCOPED_TRACE(std::string(miss.deviceId) + " " + miss.metricId);
        EXPECT_EQ(frame.FindReading(miss.deviceId, miss.metricId), nullptr);
        EXPECT_EQ(frame.FindMetric(miss.deviceId, miss.metricId), nullptr);
    }
    EXPECT_EQ(frame.FindDevice("systemx"), nullptr);
    EXPECT_EQ(frame.FindDevice("zzz"), nullptr);
    EXPECT_EQ(HardwareTelemetryFrame{}.FindDevice("system"), nullptr);
    EXPECT_EQ(HardwareTelemetryFrame{}.FindReading("a", "b"), nullptr);
}

// Byte 0xC3 is above 'a' (0x61) when read as unsigned, but negative where plain char is signed.
// std::string compares bytes as unsigned, so disk:a sorts first; a lookup comparing signed chars
// would disagree with the sort and could miss an entry.
TEST(HardwareTelemetryFrameTest, LookupsOrderBytesAsUnsigned) {
    HardwareTelemetryFrame frame = RootOnlyFrame();
    AddDevice(frame, "disk:\xC3\xA9", TelemetryDeviceKind::storageDevice);
    AddDevice(frame, "disk:a", TelemetryDeviceKind::storageDevice);
    SortFrame(frame);
    ASSERT_EQ(frame.devices[0].id, "disk:a");
    EXPECT_NE(frame.FindDevice("disk:\xC3\xA9"), nullptr);
    EXPECT_NE(frame.FindDevice("disk:a"), nullptr);
}

// The defaults describe a valid Celsius temperature, so a table row can give only kind and value,
// and name later fields just when it departs from them.
struct Sensor {
    TelemetryDeviceKind kind;
    double value;
    ObservedValueStatus status = ObservedValueStatus::valid;
    TelemetryMetricGroup group = TelemetryMetricGroup::temperatures;
    TelemetryUnit unit = TelemetryUnit::celsius;
};

struct HotspotCase {
    const char* name;
    std::vector<Sensor> sensors;
    std::optional<double> expected;
    ObservedValueStatus expectedStatus = ObservedValueStatus::valid;
};

// Builds a snapshot whose frame has one reading per sensor. The index keeps keys distinct: the
// second sensor becomes device dev:1 with metric temp.1. A sensor of kind system attaches to the
// existing root instead of adding a second system device.
std::shared_ptr<SystemSnapshot> SnapshotWithSensors(const std::vector<Sensor>& sensors) {
    HardwareTelemetryFrame frame = RootOnlyFrame();
    int index = 0;
    for (const Sensor& sensor : sensors) {
        const std::string deviceId = "dev:" + std::to_string(index);
        const std::string metricId = "temp." + std::to_string(index);
        ++index;
        if (sensor.kind != TelemetryDeviceKind::system) AddDevice(frame, deviceId, sensor.kind);
        const std::string owner = sensor.kind == TelemetryDeviceKind::system ? "system" : deviceId;
        HardwareTelemetryReading& reading =
            AddReading(frame, owner, metricId, sensor.value, sensor.group, sensor.unit);
        reading.current.status = sensor.status;
        // Only valid and stale readings keep their number, so a transientError sensor listed with
        // 90 ends up with no value.
        if (sensor.status != ObservedValueStatus::valid &&
            sensor.status != ObservedValueStatus::stale) {
            reading.current.value.reset();
        }
    }
    SortFrame(frame);
    auto snapshot = std::make_shared<SystemSnapshot>();
    snapshot->generation = 5;
    snapshot->hardwareTelemetry = std::make_shared<const HardwareTelemetryFrame>(std::move(frame));
    return snapshot;
}

TEST(HardwareTelemetryFrameTest, ThermalHotspotPrefersProcessorThenHottest) {
    using K = TelemetryDeviceKind;
    using S = ObservedValueStatus;
    // Kind outranks temperature: a package at 45 beats a board at 70, and a board at 35 beats the
    // system at 80. Among cores the hottest wins, so 60 and 62 give 62. Readings of 250 and -120
    // are passed over, while 200 is accepted. Graphics, storage and battery sensors do not count
    // even when nothing else is present. A reading must also be in the temperatures group, in
    // Celsius, and carry a value; a stale winner passes its status on.
    const std::vector<HotspotCase> cases = {
        {"packageBeatsHotterBoard", {{K::cpuPackage, 45}, {K::motherboard, 70}}, 45},
        {"hottestCore", {{K::cpuCore, 60}, {K::cpuCore, 62}}, 62},
        {"tieKeepsFirst", {{K::cpuCore, 60}, {K::cpuCluster, 60}}, 60},
        {"tooHotIgnored", {{K::cpuCore, 250}, {K::motherboard, 30}}, 30},
        {"tooColdIgnored", {{K::cpuCore, -120}, {K::system, 20}}, 20},
        {"rangeEndsAccepted", {{K::cpuCore, -100}, {K::cpuCore, 200}}, 200},
        {"staleStillQualifies", {{K::cpuCore, 55, S::stale}}, 55, S::stale},
        {"boardBeatsSystem", {{K::system, 80}, {K::motherboard, 35}}, 35},
        {"otherKindsSkipped",
         {{K::gpu, 80}, {K::storageDevice, 50}, {K::battery, 30}},
         {},
         S::unsupported},
        {"generalGroupIgnored",
         {{K::cpuCore, 90, S::valid, TelemetryMetricGroup::general}, {K::cpuCore, 50}},
         50},
        {"otherUnitIgnored",
         {{K::cpuCore, 90, S::valid, TelemetryMetricGroup::temperatures, TelemetryUnit::percent}},
         {},
         S::unsupported},
        {"readingWithoutValueIgnored",
         {{K::cpuCore, 90, S::transientError}, {K::motherboard, 40}},
         40},
        {"noSensors", {}, {}, S::unsupported},
    };
    for (const HotspotCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto snapshot = SnapshotWithSensors(c.sensors);
        const ObservedValue<double> hotspot = FindThermalHotspot(*snapshot);
        EXPECT_EQ(hotspot.status, c.expectedStatus);
        EXPECT_EQ(hotspot.value, c.expected);
        if (c.expected) {
            EXPECT_EQ(hotspot.provenance.sourceId, "test.sensors");
        }
    }
}

TEST(HardwareTelemetryFrameTest, ThermalHotspotWithoutFrameIsUnsupported) {
    SystemSnapshot snapshot;
    const ObservedValue<double> hotspot = FindThermalHotspot(snapshot);
    EXPECT_EQ(hotspot.status, ObservedValueStatus::unsupported);
    EXPECT_FALSE(hotspot.value.has_value());
    EXPECT_EQ(hotspot.provenance, ValueProvenance{});
    EXPECT_EQ(hotspot.provenance.quality, ValueQuality::unknown);
}

// Sorted by id, the board is dev:0 and the package dev:1. The selection must return the package
// together with a metric that belongs to it, not one from the board.
TEST(HardwareTelemetryFrameTest, SelectionNamesChosenDeviceAndMetric) {
    const auto snapshot = SnapshotWithSensors(
        {{TelemetryDeviceKind::motherboard, 30}, {TelemetryDeviceKind::cpuPackage, 41}});
    const ThermalHotspotSelection selection = SelectThermalHotspot(*snapshot);
    ASSERT_NE(selection.device, nullptr);
    ASSERT_NE(selection.metric, nullptr);
    EXPECT_EQ(selection.device->kind, TelemetryDeviceKind::cpuPackage);
    EXPECT_EQ(selection.metric->deviceId, selection.device->id);
}

TEST(HardwareTelemetryFrameTest, PercentEncodesEveryByteOutsideTheSafeSet) {
    struct Case {
        // std::string keeps the length, so the three-byte input a, NUL, b reaches the encoder
        // whole; a plain C string would end at the NUL.
        std::string input;
        std::string expected;
    };
    // Letters, digits and - . : _ pass through, while other bytes become a percent sign and two
    // uppercase hex digits. Encoding works per byte, so the two-byte é gives two escapes, %C3%A9.
    for (const Case& c : std::vector<Case>{
             {"eth 0/1", "eth%200%2F1"},
             {"AZaz09-.:_", "AZaz09-.:_"},
             {"~", "%7E"},
             {"%", "%25"},
             {"caf\xC3\xA9", "caf%C3%A9"},
             {std::string("a\0b", 3), "a%00b"},
             {"", ""},
         }) {
        EXPECT_EQ(PercentEncodeTelemetryId(c.input), c.expected) << c.input;
    }
}

TEST(HardwareTelemetryFrameTest, DeviceIdsFollowSnapshotDeviceKind) {
    struct Case {
        DeviceKind kind;
        std::string id;
        std::string expected;
    };
    // Processor and memory map to fixed ids whatever the snapshot id says, while energy and
    // thermals share the root. Others get a kind prefix plus the encoded id, with unknown standing
    // in for an empty one. The unlisted kind 42 takes the same device prefix as other.
    for (const Case& c : std::vector<Case>{
             {DeviceKind::cpu, "system-cpu", "cpu:package:0"},
             {DeviceKind::memory, "system-memory", "memory:system"},
             {DeviceKind::energy, "x", "system"},
             {DeviceKind::thermals, "y", "system"},
             {DeviceKind::disk, "nvme0n1", "storage:nvme0n1"},
             {DeviceKind::network, "eth 0/1", "network:eth%200%2F1"},
             {DeviceKind::gpu, "", "gpu:unknown"},
             {DeviceKind::npu, "linux:npu0", "npu:linux:npu0"},
             {DeviceKind::other, "a/b", "device:a%2Fb"},
             {static_cast<DeviceKind>(42), "q", "device:q"},
         }) {
        DeviceSnapshot device;
        device.key.kind = c.kind;
        device.key.id = c.id;
        device.key.discriminator = 7;
        EXPECT_EQ(TelemetryDeviceIdFor(device), c.expected) << c.id;
    }
}

// Values cast from out-of-range integers must still yield a defined result, and each enumeration
// has its own: other, general, an empty string, gauge and nativeOs.
TEST(HardwareTelemetryFrameTest, EnumerationWordsFallBack) {
    EXPECT_EQ(TelemetryDeviceKindName(TelemetryDeviceKind::motherboard), "motherboard");
    EXPECT_EQ(TelemetryDeviceKindName(static_cast<TelemetryDeviceKind>(13)), "other");
    EXPECT_EQ(TelemetryDeviceKindName(static_cast<TelemetryDeviceKind>(-1)), "other");
    EXPECT_EQ(TelemetryMetricGroupName(TelemetryMetricGroup::general), "general");
    EXPECT_EQ(TelemetryMetricGroupName(TelemetryMetricGroup::throughput), "throughput");
    EXPECT_EQ(TelemetryMetricGroupName(static_cast<TelemetryMetricGroup>(12)), "general");
    EXPECT_EQ(TelemetryUnitText(TelemetryUnit::none), "");
    EXPECT_EQ(TelemetryUnitText(static_cast<TelemetryUnit>(99)), "");
    EXPECT_EQ(TelemetryUnitText(TelemetryUnit::celsius), "C");
    EXPECT_EQ(TelemetryUnitText(TelemetryUnit::transfersPerSecond), "T/s");
    EXPECT_EQ(TelemetrySemanticsName(TelemetrySemantics::staticProperty), "staticProperty");
    EXPECT_EQ(TelemetrySemanticsName(static_cast<TelemetrySemantics>(5)), "gauge");
    EXPECT_EQ(TelemetrySourceName(TelemetrySource::commercialSdk), "commercialSdk");
    EXPECT_EQ(TelemetrySourceName(static_cast<TelemetrySource>(-3)), "nativeOs");
}

TEST(HardwareTelemetryFrameTest, ConstructorsDeriveParentSourceAndPeriod) {
    // The root has no parent; a device of another kind gets system as its parent, as gpu:0 shows.
    EXPECT_FALSE(HardwareTelemetryDevice("system", TelemetryDeviceKind::system, "PC", "").parentId);
    const HardwareTelemetryDevice gpu("gpu:0", TelemetryDeviceKind::gpu, "GPU", "detail");
    EXPECT_EQ(gpu.parentId, "system");
    EXPECT_EQ(gpu.detail, "detail");
    EXPECT_TRUE(gpu.properties.empty());

    struct Case {
        const char* sourceId;
        TelemetrySource expected;
    };
    // The source class is derived from text in the source id: nvml, adl and vendor mark a vendor
    // interface. The match is case sensitive, so linux.NVML falls back to nativeOs.
    for (const Case c : {Case{"linux.gpu.nvml", TelemetrySource::officialVendorApi},
                         Case{"amd.adl", TelemetrySource::officialVendorApi},
                         Case{"x.vendor.y", TelemetrySource::officialVendorApi},
                         Case{"linux.NVML", TelemetrySource::nativeOs},
                         Case{"linux.hwmon", TelemetrySource::nativeOs}}) {
        ValueProvenance provenance = FixtureProvenance();
        provenance.sourceId = c.sourceId;
        // An update period of 0 in the description means it is taken from the provenance, here
        // elapsedNs of 500'000'000. The origin likewise defaults to the metric id.
        const HardwareTelemetryMetric metric(
            TelemetryMetricKey{"gpu:0", "gpu.temperature.main_c"},
            {"GPU temperature", TelemetryMetricGroup::temperatures, TelemetryUnit::celsius,
             TelemetrySemantics::gauge, "GPU main sensor", 0, false},
            MakeObservedDouble(provenance, 50));
        EXPECT_EQ(metric.source, c.expected) << c.sourceId;
        EXPECT_EQ(metric.sourceId, c.sourceId);
        EXPECT_EQ(metric.origin, "gpu.temperature.main_c");
        EXPECT_TRUE(metric.sourceVersion.empty());
        EXPECT_EQ(metric.updatePeriodNs, 500'000'000u);
        EXPECT_FALSE(metric.statisticsSupported);
    }
    // A nonzero period wins over the provenance, so 7 stays 7.
    const HardwareTelemetryMetric withPeriod(
        TelemetryMetricKey{"d", "m"},
        {"M", TelemetryMetricGroup::general, TelemetryUnit::none, TelemetrySemantics::gauge, "", 7,
         true},
        MakeObservedDouble(FixtureProvenance(), 1));
    EXPECT_EQ(withPeriod.updatePeriodNs, 7u);
    HardwareTelemetryMetric copy = withPeriod;
    EXPECT_EQ(copy, withPeriod);
    copy.origin = "elsewhere";
    EXPECT_NE(copy, withPeriod);
}

TEST(HardwareTelemetryFrameTest, PropertiesSetOnlyFromCarriedValues) {
    HardwareTelemetryDevice device("cpu:package:0", TelemetryDeviceKind::cpuPackage, "CPU", "");
    ObservedValue<bool> flag;
    // A default flag carries no value, so no property may be created, not even an empty one.
    SetTelemetryDeviceFlag(device, "virtualization", flag);
    EXPECT_TRUE(device.properties.empty());

    flag.status = ObservedValueStatus::valid;
    flag.value = true;
    SetTelemetryDeviceFlag(device, "virtualization", flag);
    EXPECT_EQ(device.properties.at("virtualization"), "true");
    // The zero status counts as carrying a value: false is written as text and replaces the
    // earlier true under the same key.
    flag.status = ObservedValueStatus::zero;
    flag.value = false;
    SetTelemetryDeviceFlag(device, "virtualization", flag);
    EXPECT_EQ(device.properties.at("virtualization"), "false");

    ObservedValue<std::string> text;
    // Status decides, not the presence of text: accessDenied blocks the write although value is
    // filled, whereas the stale text further down is stored.
    text.status = ObservedValueStatus::accessDenied;
    text.value = "ignored";
    SetTelemetryDeviceText(device, "frequencyGovernor", text);
    EXPECT_EQ(device.properties.count("frequencyGovernor"), 0u);
    text.status = ObservedValueStatus::stale;
    text.value = "powersave";
    SetTelemetryDeviceText(device, "frequencyGovernor", text);
    EXPECT_EQ(device.properties.at("frequencyGovernor"), "powersave");
    EXPECT_EQ(device.properties.size(), 2u);
}

}  // namespace
}  // namespace kavo::core
