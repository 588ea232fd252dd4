/*
 * Checks which devices, metrics and readings a system snapshot turns into. Each test fills a few
 * snapshot fields, builds a Catalogue from them and looks up the result by id. The Catalogue seeds
 * the root device, then runs the system-wide pass and after it the per-device pass over the same
 * three maps, so the second pass meets what the first one left. Fields that were not filled should
 * leave no trace, which is why many tests compare complete id lists or device counts.
 */
#include "core/telemetry/telemetry_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/telemetry/builder_fixture.h"

namespace kavo::core {
namespace {

using testing::Device;
using testing::EmptySnapshot;
using testing::Engine;
using testing::Observed;
using testing::WithStatus;
using Status = ObservedValueStatus;

// Owns the three maps and fills them once, in the constructor. The lookups return pointers into
// these maps, so they are good only as long as the Catalogue lives.
struct Catalogue {
    TelemetryDeviceMap devices;
    TelemetryMetricMap metrics;
    TelemetryReadingMap readings;

    explicit Catalogue(const SystemSnapshot& snapshot) {
        // The root goes in first because the other devices hang below "system" and system-wide
        // figures are stored on it. It is also why an empty snapshot still gives one device.
        devices.emplace(
            "system", HardwareTelemetryDevice("system", TelemetryDeviceKind::system, "System", ""));
        // The system pass runs before the device pass. A processor in the device list then
        // replaces the package made here and takes over its properties, as a later test checks.
        AddSnapshotSystemTelemetry(snapshot, devices, metrics, readings);
        AddSnapshotDeviceTelemetry(snapshot, devices, metrics, readings);
    }

    const HardwareTelemetryDevice* FindDevice(const std::string& id) const {
        const auto it = devices.find(id);
        return it == devices.end() ? nullptr : &it->second;
    }
    const HardwareTelemetryMetric* FindMetric(std::string_view deviceId,
                                              std::string_view metricId) const {
        const auto it = metrics.find(TelemetryMetricKeyView{deviceId, metricId});
        return it == metrics.end() ? nullptr : &it->second;
    }
    const HardwareTelemetryReading* FindReading(std::string_view deviceId,
                                                std::string_view metricId) const {
        const auto it = readings.find(TelemetryMetricKeyView{deviceId, metricId});
        return it == readings.end() ? nullptr : &it->second;
    }
    // Ids come out in the map's key order, not in the order they were added, so the expected lists
    // in the tests are sorted by metric id.
    std::vector<std::string> MetricIdsOf(std::string_view deviceId) const {
        std::vector<std::string> ids;
        for (const auto& [key, metric] : metrics) {
            if (key.deviceId == deviceId) {
                ids.push_back(key.metricId);
            }
        }
        return ids;
    }
    // Returns marker texts for a missing device and a missing property, so a failed comparison
    // says which of the two was absent and no null pointer is followed.
    std::string Property(const std::string& deviceId, const std::string& name) const {
        const HardwareTelemetryDevice* device = FindDevice(deviceId);
        if (device == nullptr) {
            return "<no device>";
        }
        const auto it = device->properties.find(name);
        return it == device->properties.end() ? "<absent>" : it->second;
    }
};

// The one remaining device is the root seeded by the Catalogue itself.
TEST(TelemetryCatalogueTest, UnfilledSnapshotAddsNothing) {
    const Catalogue catalogue(EmptySnapshot());
    EXPECT_EQ(catalogue.devices.size(), 1u);
    EXPECT_TRUE(catalogue.metrics.empty());
    EXPECT_TRUE(catalogue.readings.empty());
}

TEST(TelemetryCatalogueTest, ProcessorPackageAndLogicalProcessors) {
    SystemSnapshot snapshot = EmptySnapshot();
    SystemRecord& s = snapshot.system;
    s.logicalProcessorCount = 1;
    s.cpuPercent = Observed(30.0, "linux.cpu");
    s.cpuDetails.currentFrequencyHz = Observed<std::uint64_t>(2'400'000'000, "linux.cpu");
    s.cpuDetails.frequencyGovernor = Observed<std::string>("schedutil");
    // An observed false is still an observation and becomes the text "false". The unsupported
    // string on the next line has no value and gives no property at all.
    s.cpuDetails.virtualMachine = Observed(false);
    s.cpuDetails.virtualization = WithStatus<std::string>(Status::unsupported);
    LogicalProcessorSnapshot processor;
    // The record sits at index 0 but has number 5. The number, not the position, must appear in
    // the device id, the display name and the metric id.
    processor.number = 5;
    processor.numaNode = 1;
    processor.processorClass = LogicalProcessorClass::efficiency;
    processor.utilizationPercent = Observed(40.0, "linux.cpu");
    s.logicalProcessors.push_back(processor);

    const Catalogue catalogue(snapshot);
    const HardwareTelemetryDevice* package = catalogue.FindDevice("cpu:package:0");
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->kind, TelemetryDeviceKind::cpuPackage);
    EXPECT_EQ(package->displayName, "CPU");
    EXPECT_EQ(package->parentId, "system");
    EXPECT_EQ(catalogue.Property("cpu:package:0", "logicalProcessorCount"), "1");
    EXPECT_EQ(catalogue.Property("cpu:package:0", "frequencyGovernor"), "schedutil");
    EXPECT_EQ(catalogue.Property("cpu:package:0", "virtualMachine"), "false");
    EXPECT_EQ(catalogue.Property("cpu:package:0", "virtualization"), "<absent>");
    // Only the frequency and the busy share were filled in, so exactly these two metrics are
    // expected on the package.
    EXPECT_EQ(catalogue.MetricIdsOf("cpu:package:0"),
              (std::vector<std::string>{"cpu.package.frequency.average_reported_hz",
                                        "cpu.package.utilization.busy_pct"}));
    const HardwareTelemetryMetric* clock =
        catalogue.FindMetric("cpu:package:0", "cpu.package.frequency.average_reported_hz");
    EXPECT_EQ(clock->unit, TelemetryUnit::hertz);
    EXPECT_EQ(clock->scope, "CPU package average reported by the platform");
    EXPECT_EQ(clock->updatePeriodNs, 1'000'000'000u);
    // The snapshot holds the frequency as an integer and the reading as a double; 2,400,000,000 is
    // far below 2^53, so the comparison can be exact.
    EXPECT_EQ(*catalogue.FindReading("cpu:package:0", "cpu.package.frequency.average_reported_hz")
                   ->current.value,
              2.4e9);

    const HardwareTelemetryDevice* logical = catalogue.FindDevice("cpu:logical:0:5");
    ASSERT_NE(logical, nullptr);
    EXPECT_EQ(logical->displayName, "CPU 0:5");
    EXPECT_EQ(logical->parentId, "cpu:package:0");
    EXPECT_EQ(logical->kind, TelemetryDeviceKind::cpuLogicalProcessor);
    EXPECT_EQ(catalogue.Property("cpu:logical:0:5", "numaNode"), "1");
    EXPECT_EQ(catalogue.Property("cpu:logical:0:5", "processorClass"), "efficiency");
    // The kernel share was never collected, so only the busy figure is offered.
    EXPECT_EQ(catalogue.MetricIdsOf("cpu:logical:0:5"),
              std::vector<std::string>{"cpu.logical.0.5.utilization.busy_pct"});
}

// The logical processors name the package as their parent, so it has to exist even when no package
// figure was collected; otherwise their parent id would point nowhere.
TEST(TelemetryCatalogueTest, LogicalProcessorsAlwaysHaveTheirPackage) {
    SystemSnapshot snapshot = EmptySnapshot();
    snapshot.system.logicalProcessors.resize(2);
    // Two default records carry the same number, and the number is part of the device id. Giving
    // the second one number 1 keeps them separate.
    snapshot.system.logicalProcessors[1].number = 1;

    const Catalogue catalogue(snapshot);
    ASSERT_NE(catalogue.FindDevice("cpu:package:0"), nullptr);
    // The processor count was left unfilled. It is not worked out from the two records in the
    // list, so the property is absent.
    EXPECT_EQ(catalogue.Property("cpu:package:0", "logicalProcessorCount"), "<absent>");
    EXPECT_EQ(catalogue.Property("cpu:logical:0:1", "processorClass"), "unknown");
}

// A battery whose figures are all notApplicable makes no device. Memory appears here because swap
// total and type were observed.
TEST(TelemetryCatalogueTest, MemoryAndBatteryAppearOnlyWithFigures) {
    SystemSnapshot snapshot = EmptySnapshot();
    SystemRecord& s = snapshot.system;
    // A total of 0 bytes is a real measurement: the metric is kept and its reading has status
    // zero.
    s.swapTotalBytes = Observed<std::uint64_t>(0);
    s.memoryDetails.type = Observed<std::string>("DDR5");
    s.batteryChargePercent = WithStatus<double>(Status::notApplicable);
    s.batteryTimeRemainingSeconds = WithStatus<std::uint64_t>(Status::notApplicable);
    s.batteryCycleCount = WithStatus<std::uint64_t>(Status::notApplicable);
    {
        // This catalogue lives in its own block, so it reflects the snapshot before the battery
        // fields are changed below.
        const Catalogue catalogue(snapshot);
        EXPECT_EQ(catalogue.Property("memory:system", "type"), "DDR5");
        EXPECT_EQ(catalogue.MetricIdsOf("memory:system"),
                  std::vector<std::string>{"memory.swap.total_bytes"});
        EXPECT_EQ(catalogue.FindReading("memory:system", "memory.swap.total_bytes")->current.status,
                  Status::zero);
        EXPECT_EQ(catalogue.FindDevice("battery:system"), nullptr);
    }
    // One real figure is enough to bring the battery into being.
    s.batteryCycleCount = Observed<std::uint64_t>(312);
    s.batteryIsCharging = Observed(true);
    const Catalogue catalogue(snapshot);
    ASSERT_NE(catalogue.FindDevice("battery:system"), nullptr);
    EXPECT_EQ(catalogue.Property("battery:system", "charging"), "true");
    // Once the device exists, its charge and remaining time are listed too, although both are
    // still notApplicable. The condition applies to the battery as a whole, not to each metric.
    EXPECT_EQ(catalogue.MetricIdsOf("battery:system"),
              (std::vector<std::string>{"battery.charge_pct", "battery.cycle_count",
                                        "battery.time_remaining_s"}));
    // Charge cycles only add up, so the metric is a counter and not a gauge.
    EXPECT_EQ(catalogue.FindMetric("battery:system", "battery.cycle_count")->semantics,
              TelemetrySemantics::monotonicCounter);
}

// These totals belong to no single device, so they are stored on "system" and no extra device is
// made for them.
TEST(TelemetryCatalogueTest, SystemPowerAndNetworkTotalsSitOnTheRoot) {
    SystemSnapshot snapshot = EmptySnapshot();
    snapshot.system.systemPowerWatts = Observed(41.5, "linux.hwmon.power");
    // A rate of 0.0 was observed, so it still has to produce a metric.
    snapshot.system.networkSendBytesPerSecond = Observed(0.0, "linux.network");
    const Catalogue catalogue(snapshot);
    EXPECT_EQ(catalogue.MetricIdsOf("system"),
              (std::vector<std::string>{"network.aggregate.tx_bytes_per_second",
                                        "system.power.input_w"}));
    EXPECT_EQ(catalogue.FindMetric("system", "network.aggregate.tx_bytes_per_second")->semantics,
              TelemetrySemantics::derivedRate);
}

// Both passes describe the same processor. The result must be one package device with the
// description from the device list and the properties collected by the system pass.
TEST(TelemetryCatalogueTest, SnapshotProcessorReplacesPackageButKeepsItsProperties) {
    SystemSnapshot snapshot = EmptySnapshot();
    snapshot.system.cpuPercent = Observed(20.0, "linux.cpu");
    snapshot.system.cpuDetails.frequencyGovernor = Observed<std::string>("performance");
    // The persistent id "system-cpu" does not become part of the device id; it is kept as the
    // legacyPersistentId property of cpu:package:0.
    DeviceSnapshot cpu = Device(DeviceKind::cpu, "system-cpu", 1, "CPU");
    cpu.detail = "Example CPU @ 3 GHz";
    cpu.utilizationPercent = Observed(20.0, "linux.cpu");
    snapshot.devices.push_back(cpu);

    const Catalogue catalogue(snapshot);
    const HardwareTelemetryDevice* package = catalogue.FindDevice("cpu:package:0");
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->detail, "Example CPU @ 3 GHz");
    EXPECT_EQ(catalogue.Property("cpu:package:0", "legacyPersistentId"), "system-cpu");
    EXPECT_EQ(catalogue.Property("cpu:package:0", "appearanceGeneration"), "1");
    // The governor came from the system pass, so it would be lost if the replacement did not carry
    // the old properties over.
    EXPECT_EQ(catalogue.Property("cpu:package:0", "frequencyGovernor"), "performance");
    // The root and one package; a count of 3 would mean the processor had been entered twice.
    EXPECT_EQ(catalogue.devices.size(), 2u);
}

TEST(TelemetryCatalogueTest, RepeatedIdsAreToldApartByDiscriminator) {
    SystemSnapshot snapshot = EmptySnapshot();
    // Two disks share the id "sda" and differ only in the discriminator. The first keeps the plain
    // id, and the second gets ":appearance:2" added, so neither overwrites the other.
    snapshot.devices.push_back(Device(DeviceKind::disk, "sda", 1));
    snapshot.devices.push_back(Device(DeviceKind::disk, "sda", 2));
    snapshot.devices.push_back(Device(DeviceKind::memory, "system-memory", 1));
    snapshot.devices.push_back(Device(DeviceKind::memory, "other-memory", 5));

    const Catalogue catalogue(snapshot);
    ASSERT_NE(catalogue.FindDevice("storage:sda"), nullptr);
    ASSERT_NE(catalogue.FindDevice("storage:sda:appearance:2"), nullptr);
    // No name was passed for this disk, and the name of its kind is shown instead.
    EXPECT_EQ(catalogue.FindDevice("storage:sda")->displayName, "disk");
    EXPECT_EQ(catalogue.FindDevice("storage:sda")->kind, TelemetryDeviceKind::storageDevice);
    EXPECT_EQ(catalogue.Property("storage:sda:appearance:2", "legacyPersistentId"), "sda");
    EXPECT_EQ(catalogue.Property("storage:sda:appearance:2", "appearanceGeneration"), "2");
    // Memory devices share one id whatever their discriminator; the last one describes it.
    EXPECT_EQ(catalogue.Property("memory:system", "legacyPersistentId"), "other-memory");
    // The root, two disks and one memory device: the two memory records have collapsed into one.
    EXPECT_EQ(catalogue.devices.size(), 4u);
}

TEST(TelemetryCatalogueTest, VolumeUsedPercent) {
    // An empty expected status means that no reading may exist; percent is then not looked at.
    struct Case {
        const char* name;
        ObservedValue<std::uint64_t> used;
        ObservedValue<std::uint64_t> capacity;
        std::optional<Status> expected;
        double percent;
    };
    // Keeps the number 25 but marks it stale, to see whether the status of an input carries over
    // to the computed percentage.
    ObservedValue<std::uint64_t> staleUsed = Observed<std::uint64_t>(25);
    staleUsed.status = Status::stale;
    // The percentage is used / capacity * 100, so 25 of 100 gives 25. Using 300 of 100 would give
    // 300 and is held at 100. A capacity of 0 cannot be divided by, and an unknown used size gives
    // nothing to divide, so neither produces a reading.
    const Case cases[] = {
        {"quarter used", Observed<std::uint64_t>(25), Observed<std::uint64_t>(100), Status::valid,
         25.0},
        {"stale used", staleUsed, Observed<std::uint64_t>(100), Status::stale, 25.0},
        {"nothing used", Observed<std::uint64_t>(0), Observed<std::uint64_t>(100), Status::zero,
         0.0},
        {"overfull is capped", Observed<std::uint64_t>(300), Observed<std::uint64_t>(100),
         Status::valid, 100.0},
        {"no capacity", Observed<std::uint64_t>(0), Observed<std::uint64_t>(0), std::nullopt, 0},
        {"unknown used", WithStatus<std::uint64_t>(Status::unsupported),
         Observed<std::uint64_t>(100), std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SystemSnapshot snapshot = EmptySnapshot();
        DeviceSnapshot disk = Device(DeviceKind::disk, "nvme0n1");
        disk.usedBytes = c.used;
        disk.capacityBytes = c.capacity;
        snapshot.devices.push_back(disk);
        const Catalogue catalogue(snapshot);
        const HardwareTelemetryReading* reading =
            catalogue.FindReading("storage:nvme0n1", "volume.used_pct");
        // Checks presence first, in both directions: a missing reading fails, and so does one that
        // should not exist. The checks below then run only when there is a reading to follow.
        ASSERT_EQ(reading != nullptr, c.expected.has_value());
        if (reading != nullptr) {
            EXPECT_EQ(reading->current.status, *c.expected);
            EXPECT_EQ(*reading->current.value, c.percent);
            // The percentage is computed, not collected, but it must still name a source.
            EXPECT_EQ(reading->current.provenance.sourceId, "linux.test");
        }
    }
}

// The used and capacity figures do not say which memory they describe. They count as local, unless
// the shared size is known and the dedicated size is not; then they count as nonlocal.
TEST(TelemetryCatalogueTest, AcceleratorMemoryIsLocalUnlessOnlySharedIsKnown) {
    SystemSnapshot snapshot = EmptySnapshot();
    DeviceSnapshot integrated = Device(DeviceKind::gpu, "igpu");
    integrated.sharedMemoryBytes = Observed<std::uint64_t>(512);
    // Not applicable counts as unknown, so for this device only the shared size is known and its
    // figures go to nonlocal.
    integrated.dedicatedMemoryBytes = WithStatus<std::uint64_t>(Status::notApplicable);
    integrated.usedBytes = Observed<std::uint64_t>(512);
    integrated.capacityBytes = Observed<std::uint64_t>(4096);
    DeviceSnapshot discrete = Device(DeviceKind::gpu, "dgpu");
    // Here both sizes are known: used and capacity become the local metrics, and the shared size
    // becomes the nonlocal capacity.
    discrete.dedicatedMemoryBytes = Observed<std::uint64_t>(1024);
    discrete.sharedMemoryBytes = Observed<std::uint64_t>(64);
    discrete.usedBytes = Observed<std::uint64_t>(1024);
    discrete.capacityBytes = Observed<std::uint64_t>(8192);
    snapshot.devices = {integrated, discrete};

    const Catalogue catalogue(snapshot);
    EXPECT_EQ(catalogue.MetricIdsOf("gpu:igpu"),
              (std::vector<std::string>{"accelerator.memory.nonlocal.capacity_bytes",
                                        "accelerator.memory.nonlocal.resident_bytes"}));
    EXPECT_EQ(catalogue.MetricIdsOf("gpu:dgpu"),
              (std::vector<std::string>{"accelerator.memory.local.capacity_bytes",
                                        "accelerator.memory.local.resident_bytes",
                                        "accelerator.memory.nonlocal.capacity_bytes"}));
    // The 64 is the shared size; the general capacity of 8192 must not end up here.
    EXPECT_EQ(*catalogue.FindReading("gpu:dgpu", "accelerator.memory.nonlocal.capacity_bytes")
                   ->current.value,
              64.0);
    EXPECT_EQ(
        catalogue.FindMetric("gpu:dgpu", "accelerator.memory.local.capacity_bytes")->semantics,
        TelemetrySemantics::staticProperty);
}

TEST(TelemetryCatalogueTest, EngineMetricsAndDerivedDevices) {
    SystemSnapshot snapshot = EmptySnapshot();
    DeviceSnapshot gpu = Device(DeviceKind::gpu, "card0", 1, "Example GPU");
    // The engine's name and index both go into the metric id. The slash in "3D/0" is escaped as
    // %2F there, giving "3D%2F0.2", while the display name keeps the raw text.
    gpu.engines.push_back(Engine(gpu, "3D/0", 2, 55.0));
    gpu.engines.push_back(Engine(gpu, "video-encode", 0, 5.0, "Video encode"));
    DeviceSnapshot thermals = Device(DeviceKind::thermals, "thermals");
    // The thermals entry gets no device of its own, so its engine metric is attached to "system".
    thermals.engines.push_back(Engine(thermals, "fan", 0, 30.0, "Fan"));
    // A kind value without a name of its own must not be dropped: it falls back to "other" and
    // gets an id starting with "device:".
    DeviceSnapshot odd = Device(static_cast<DeviceKind>(42), "x");
    odd.utilizationPercent = Observed(1.0);
    snapshot.devices = {gpu, thermals, odd};

    const Catalogue catalogue(snapshot);
    const HardwareTelemetryMetric* engine =
        catalogue.FindMetric("gpu:card0", "accelerator.engine.3D%2F0.2.utilization_pct");
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->displayName, "3D/0");
    EXPECT_EQ(engine->scope, "Accelerator engine");
    ASSERT_NE(
        catalogue.FindMetric("gpu:card0", "accelerator.engine.video-encode.0.utilization_pct"),
        nullptr);
    EXPECT_EQ(catalogue.MetricIdsOf("system"),
              std::vector<std::string>{"accelerator.engine.fan.0.utilization_pct"});

    const HardwareTelemetryDevice* other = catalogue.FindDevice("device:x");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(TelemetryDeviceKindName(other->kind), "other");
    EXPECT_EQ(other->displayName, "other");
    EXPECT_EQ(catalogue.MetricIdsOf("device:x"),
              std::vector<std::string>{"device.utilization_pct"});
    // That leaves the root, the graphics card and the unknown device.
    EXPECT_EQ(catalogue.devices.size(), 3u);  // the thermals device makes none of its own
}

}  // namespace
}  // namespace kavo::core
