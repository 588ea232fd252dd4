/*
 * Runs the whole hwmon scan on a writable copy of a sysfs tree. The fixture supplies a snapshot
 * with one graphics adapter and three disks plus a map with a single package; a test may change
 * files or the snapshot and then calls Scan, which collects again. Looking results up by device id
 * and metric id shows whether a chip joined a known device or got one of its own. The power test
 * goes one step further and feeds the meters found by a scan into CollectHwmonSystemPower for
 * later samples.
 */
#include "providers/sensors/hwmon_sensors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/model/system_snapshot.h"
#include "providers/sensors/stable_slug_id.h"
#include "tests/providers/sensors/sensor_fixture.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;
using core::ObservedValueStatus;
using testing::SysfsCopy;

// Returns the first match as a pointer into the inventory, or nullptr. The pointer is valid only
// while the scan result lives, so callers keep the result in a local variable.
const core::HardwareTelemetryReading* FindReading(const HardwareTelemetryInventory& inventory,
                                                  const std::string& deviceId,
                                                  const std::string& metricId) {
    const auto it =
        std::find_if(inventory.readings.begin(), inventory.readings.end(),
                     [&](const core::HardwareTelemetryReading& reading) {
                         return reading.deviceId == deviceId && reading.metricId == metricId;
                     });
    return it == inventory.readings.end() ? nullptr : &*it;
}

// A metric describes a sensor, with its name, unit and origin, while a reading carries its value.
// Both are found by the same pair of ids, and the same lifetime rule applies to the pointer.
const core::HardwareTelemetryMetric* FindMetric(const HardwareTelemetryInventory& inventory,
                                                const std::string& deviceId,
                                                const std::string& metricId) {
    const auto it =
        std::find_if(inventory.metrics.begin(), inventory.metrics.end(),
                     [&](const core::HardwareTelemetryMetric& metric) {
                         return metric.deviceId == deviceId && metric.metricId == metricId;
                     });
    return it == inventory.metrics.end() ? nullptr : &*it;
}

class HwmonScan : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::AddLogicalProcessors(snapshot_, 4);
        auto gpu = testing::MakeDevice(core::DeviceKind::gpu, "card0", "Radeon");
        // This address is also the directory name of the card in the copied tree, and the match
        // between the two is what ties the chip to the adapter.
        gpu.gpuDetails.pciBusAddress = {ObservedValueStatus::valid, "0000:01:00.0", {}};
        snapshot_.devices.push_back(gpu);
        // The right disk for controller nvme1 comes last, after two near misses, so a match on the
        // bare prefix would pick the wrong one. With the adapter at index 0, nvme1n1 ends up at
        // index 3.
        for (const char* disk : {"nvme10n1", "nvme1", "nvme1n1"}) {
            snapshot_.devices.push_back(testing::MakeDevice(core::DeviceKind::disk, disk, disk));
        }
        std::vector<std::pair<std::uint32_t, std::int64_t>> pairs = {
            {0, 0}, {1, 0}, {2, 0}, {3, 0}};
        packageMap_ = BuildCpuPackageMap(pairs);
    }

    // Uses the current files and the current snapshot on every call. The request number 1 and the
    // time 5'000 are fixed, and later checks depend on both.
    HwmonScanResult Scan() const {
        return CollectHwmonSensors(snapshot_, testing::MakeRequest(1), 5'000, packageMap_,
                                   sys_.sys() / "class/hwmon", sys_.sys() / "devices/system/cpu");
    }

    SysfsCopy sys_{"laptop"};
    core::SystemSnapshot snapshot_;
    std::optional<CpuPackageMap> packageMap_;
};

TEST_F(HwmonScan, CpuPackageChipGivesThePackageTemperature) {
    const HwmonScanResult scan = Scan();
    EXPECT_TRUE(scan.complete);
    const auto* package = FindReading(scan.inventory, "cpu:package:0", "cpu.package.temperature_c");
    ASSERT_NE(package, nullptr);
    EXPECT_DOUBLE_EQ(*package->current.value, 52.0);
    EXPECT_EQ(package->current.provenance.sourceId, "linux.hwmon");
    // This is the time handed over by Scan, so readings are stamped with the caller's sample time.
    EXPECT_EQ(package->current.provenance.sampledAtNs, 5'000);
    const auto* metric = FindMetric(scan.inventory, "cpu:package:0", "cpu.package.temperature_c");
    ASSERT_NE(metric, nullptr);
    EXPECT_EQ(metric->displayName, "Package id 0");
    EXPECT_EQ(metric->scope, "CPU package 0");
    EXPECT_EQ(metric->origin, "temp1_input");
    // The update period is in nanoseconds, so this is three seconds.
    EXPECT_EQ(metric->updatePeriodNs, 3'000'000'000U);
    // Attached to the processor package: the scan adds no device of its own for it.
    for (const auto& device : scan.inventory.devices) {
        EXPECT_NE(device.displayName, "coretemp");
    }
}

TEST_F(HwmonScan, EnergyCounterOfACpuPackageKeepsItsOwnId) {
    const HwmonScanResult scan = Scan();
    // The package's energy counter counts joules, so it must not show up under the key for watts.
    EXPECT_EQ(FindReading(scan.inventory, "cpu:package:0", "cpu.package.power_w"), nullptr);
    const auto energy = std::find_if(scan.inventory.metrics.begin(), scan.inventory.metrics.end(),
                                     [](const auto& m) { return m.origin == "energy1_input"; });
    ASSERT_NE(energy, scan.inventory.metrics.end());
    EXPECT_TRUE(energy->metricId.starts_with("hwmon."));
    // Only the start and the end of the id are compared, because the chip slug in the middle
    // depends on where the copied tree lies.
    EXPECT_TRUE(energy->metricId.ends_with("." + StableSlugId("energy1")));
    EXPECT_EQ(energy->unit, core::TelemetryUnit::joules);
    EXPECT_FALSE(energy->statisticsSupported);
}

TEST_F(HwmonScan, GraphicsChipJoinsItsAdapterByPciAddress) {
    const HwmonScanResult scan = Scan();
    // The expected id comes from the same function that names devices elsewhere, so the test
    // checks the join and not the spelling of the id.
    const std::string adapter = core::TelemetryDeviceIdFor(snapshot_.devices[0]);
    const auto* main = FindReading(scan.inventory, adapter, "gpu.temperature.main_c");
    const auto* hotspot = FindReading(scan.inventory, adapter, "gpu.temperature.hotspot_c");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(hotspot, nullptr);
    EXPECT_DOUBLE_EQ(*main->current.value, 61.0);
    EXPECT_DOUBLE_EQ(*hotspot->current.value, 75.0);
    // The fan has no shared key, so it is found by the slug at the end of its id. Its device id
    // must still be the adapter's.
    const auto fan =
        std::find_if(scan.inventory.readings.begin(), scan.inventory.readings.end(),
                     [&](const auto& r) { return r.metricId.ends_with(StableSlugId("fan1")); });
    ASSERT_NE(fan, scan.inventory.readings.end());
    EXPECT_EQ(fan->deviceId, adapter);
    EXPECT_DOUBLE_EQ(*fan->current.value, 1200.0);

    // Without a matching adapter the chip becomes a device of its own.
    snapshot_.devices[0].gpuDetails.pciBusAddress.value = "0000:02:00.0";
    const HwmonScanResult alone = Scan();
    const auto own = std::find_if(alone.inventory.devices.begin(), alone.inventory.devices.end(),
                                  [](const auto& d) { return d.displayName == "amdgpu"; });
    ASSERT_NE(own, alone.inventory.devices.end());
    EXPECT_TRUE(own->id.starts_with("system/hwmon/"));
    // Even without an adapter the chip is still recognised as a graphics chip, and its own device
    // keeps that kind.
    EXPECT_EQ(own->kind, core::TelemetryDeviceKind::gpu);
}

TEST_F(HwmonScan, NvmeChipJoinsTheNamespaceOfItsController) {
    const HwmonScanResult scan = Scan();
    const std::string disk = core::TelemetryDeviceIdFor(snapshot_.devices[3]);
    // Guards the index used above: if the fixture's device order changes, the test stops here and
    // not at a confusing lookup.
    ASSERT_EQ(disk, "storage:nvme1n1");
    const auto* composite = FindReading(scan.inventory, disk, "storage.temperature.composite_c");
    const auto* sensor = FindReading(scan.inventory, disk, "storage.temperature.sensor.1_c");
    ASSERT_NE(composite, nullptr);
    ASSERT_NE(sensor, nullptr);
    EXPECT_DOUBLE_EQ(*composite->current.value, 38.85);
}

TEST_F(HwmonScan, UnownedChipGetsASystemDeviceAndImplausibleTemperaturesAreDropped) {
    const HwmonScanResult scan = Scan();
    const fs::path devicePath =
        fs::weakly_canonical(sys_.sys() / "devices/virtual/thermal/thermal_zone0/hwmon0");
    // The slug combines the resolved device path with the chip name. Both the device id and the
    // default metric ids contain it, so the test rebuilds it once and derives the rest.
    const std::string slug = StableSlugId(devicePath.string() + "-acpitz");
    const std::string deviceId = "system/hwmon/" + slug;
    const auto device = std::find_if(scan.inventory.devices.begin(), scan.inventory.devices.end(),
                                     [&](const auto& d) { return d.id == deviceId; });
    ASSERT_NE(device, scan.inventory.devices.end());
    EXPECT_EQ(device->kind, core::TelemetryDeviceKind::motherboard);
    EXPECT_EQ(device->parentId, "system");
    EXPECT_EQ(device->properties.at("sysfs"), devicePath.string());
    const std::string temp1 = "hwmon." + slug + "." + StableSlugId("temp1");
    const auto* reading = FindReading(scan.inventory, deviceId, temp1);
    ASSERT_NE(reading, nullptr);
    EXPECT_DOUBLE_EQ(*reading->current.value, 45.0);
    EXPECT_EQ(FindMetric(scan.inventory, deviceId, temp1)->displayName, "Temperature 1");
    // Implausible temperatures leave no reading behind, yet the scan still counts as complete: a
    // dropped value is not a failed read.
    EXPECT_EQ(FindReading(scan.inventory, deviceId, "hwmon." + slug + "." + StableSlugId("temp2")),
              nullptr);
    EXPECT_EQ(FindReading(scan.inventory, deviceId, "hwmon." + slug + "." + StableSlugId("temp3")),
              nullptr);
    EXPECT_TRUE(scan.complete);
}

TEST_F(HwmonScan, TemperatureBoundsAreInclusive) {
    const fs::path chip = "sys/devices/virtual/thermal/thermal_zone0/hwmon0";
    // Raw values are thousandths of a degree. At the top 226850, or 226.85 degrees, is kept and
    // 226851 is dropped; at the bottom -73149 is kept and -73150 is already dropped.
    const struct {
        const char* raw;
        bool kept;
    } cases[] = {{"-73149", true}, {"-73150", false}, {"226850", true}, {"226851", false}};
    for (const auto& c : cases) {
        sys_.Write(chip / "temp1_input", c.raw);
        const HwmonScanResult scan = Scan();
        // "Temperature 1" is the fallback name of an unlabelled temp1. The search covers all
        // chips, so it works only while no other chip in the tree has such a sensor.
        const bool found =
            std::any_of(scan.inventory.metrics.begin(), scan.inventory.metrics.end(),
                        [](const auto& m) { return m.displayName == "Temperature 1"; });
        EXPECT_EQ(found, c.kept) << c.raw;
    }
}

TEST_F(HwmonScan, SuspendedAdapterIsListedWithoutReadingValues) {
    // Reading the sensors of a suspended card could wake it, so its power state has to be looked
    // at before any value file.
    sys_.Write("sys/devices/pci0000:00/0000:00:01.0/0000:01:00.0/power/runtime_status",
               "suspended");
    // A value file that would fail to parse proves it is not read.
    sys_.Write("sys/devices/pci0000:00/0000:00:01.0/0000:01:00.0/hwmon/hwmon2/temp1_input", "x");
    const HwmonScanResult scan = Scan();
    const std::string adapter = core::TelemetryDeviceIdFor(snapshot_.devices[0]);
    const auto* main = FindReading(scan.inventory, adapter, "gpu.temperature.main_c");
    ASSERT_NE(main, nullptr);
    // The metric stays listed under its usual id without a number, so a consumer sees that the
    // sensor exists and may deliver later.
    EXPECT_EQ(main->current.status, ObservedValueStatus::notYetAvailable);
    EXPECT_FALSE(main->current.value.has_value());
    // Skipping a suspended device is intended and does not make the scan partial, unlike the
    // unreadable file in the next test.
    EXPECT_TRUE(scan.complete);
}

TEST_F(HwmonScan, UnreadableSensorsMakeTheScanPartial) {
    sys_.Write("sys/devices/platform/coretemp.0/hwmon/hwmon1/temp2_input", "garbage");
    const HwmonScanResult scan = Scan();
    EXPECT_FALSE(scan.complete);
    // One bad file costs only its own sensor: the package temperature from the same chip is still
    // delivered.
    EXPECT_NE(FindReading(scan.inventory, "cpu:package:0", "cpu.package.temperature_c"), nullptr);
}

TEST_F(HwmonScan, MetricsPerChipAreCapped) {
    const fs::path chip = "sys/class/hwmon/hwmon9";
    sys_.Write(chip / "name", "it8686");
    // 600 inputs exceed the limit of 512 metrics per chip, so 88 are dropped. The scan then
    // reports itself as incomplete, which lets a caller notice the loss.
    for (int n = 1; n <= 600; ++n) {
        sys_.Write(chip / ("in" + std::to_string(n) + "_input"), "1000");
    }
    const HwmonScanResult scan = Scan();
    EXPECT_FALSE(scan.complete);
    const auto count = std::count_if(scan.inventory.metrics.begin(), scan.inventory.metrics.end(),
                                     [](const auto& m) { return m.scope == "it8686"; });
    EXPECT_EQ(count, 512);
}

TEST_F(HwmonScan, PowerMetersAreSummedIntoSystemPower) {
    // Three chips offer power in microwatts: 10 W as an average, 5 W as an input and 99 W from a
    // meter marked as a battery. The battery is left out, so two meters remain and the expected
    // sum is 15 W.
    sys_.Write("sys/class/hwmon/hwmon5/name", "power_meter");
    sys_.Write("sys/class/hwmon/hwmon5/power1_average", "10000000");
    sys_.Write("sys/class/hwmon/hwmon5/power1_average_interval", "5000");
    sys_.Write("sys/class/hwmon/hwmon6/name", "corsairpsu");
    sys_.Write("sys/class/hwmon/hwmon6/power1_input", "5000000");
    sys_.Write("sys/class/hwmon/hwmon7/name", "power_meter");
    sys_.Write("sys/class/hwmon/hwmon7/power1_average", "99000000");
    sys_.Write("sys/class/hwmon/hwmon7/power1_is_battery", "1");
    const HwmonScanResult scan = Scan();
    ASSERT_EQ(scan.powerMeters.size(), 2U);
    EXPECT_EQ(scan.powerMeters[0].powerPath.filename(), "power1_average");

    // In the scan's own sample the meters are not read a second time.
    sys_.Write("sys/class/hwmon/hwmon6/power1_input", "6000000");
    core::SystemRecord system;
    CollectHwmonSystemPower(scan.powerMeters, system, testing::MakeRequest(1), 5'000);
    // The request number equals that of the scan, so the values from the scan are used: 10 + 5 =
    // 15. Reading the changed file again would give 16.
    EXPECT_DOUBLE_EQ(*system.systemPowerWatts.value, 15.0);
    sys_.Write("sys/class/hwmon/hwmon6/power1_input", "5000000");

    // A new request number makes the meters be read again, which is why the file was set back to 5
    // W first.
    CollectHwmonSystemPower(scan.powerMeters, system, testing::MakeRequest(2), 9'000);
    ASSERT_EQ(system.systemPowerWatts.status, ObservedValueStatus::valid);
    EXPECT_DOUBLE_EQ(*system.systemPowerWatts.value, 15.0);
    // Equals the averaging interval of 5000 ms written for the first meter, expressed in
    // nanoseconds.
    EXPECT_EQ(system.systemPowerWatts.provenance.elapsedNs, 5'000'000'000);
    // Status zero stands for an observed "no": the sum is not limited to the SoC.
    EXPECT_EQ(system.systemPowerIsSocOnly.status, ObservedValueStatus::zero);
    // The record had no power source so far, so the collector fills one in. The next step shows
    // that it does not overwrite a source that is already known.
    EXPECT_EQ(system.powerSource.value, "AC Power");

    // One bad meter decides both figures; a known power source stays.
    sys_.Write("sys/class/hwmon/hwmon5/power1_average", "-1");
    system.powerSource = {ObservedValueStatus::valid, "Battery", {}};
    CollectHwmonSystemPower(scan.powerMeters, system, testing::MakeRequest(3), 10'000);
    EXPECT_EQ(system.systemPowerWatts.status, ObservedValueStatus::transientError);
    EXPECT_FALSE(system.systemPowerWatts.value.has_value());
    EXPECT_EQ(system.systemPowerIsSocOnly.status, ObservedValueStatus::transientError);
    EXPECT_EQ(system.powerSource.value, "Battery");

    // A meter file that has disappeared gives unsupported, in contrast to the transient error for
    // a bad value, and again the remaining meter does not rescue the sum.
    fs::remove(sys_.sys() / "class/hwmon/hwmon5/power1_average");
    CollectHwmonSystemPower(scan.powerMeters, system, testing::MakeRequest(4), 11'000);
    EXPECT_EQ(system.systemPowerWatts.status, ObservedValueStatus::unsupported);
}

// A missing class directory gives a normal, empty result marked as incomplete, and the scan also
// has to cope without a package map.
TEST(HwmonScanWithoutClass, IsEmptyAndPartial) {
    core::SystemSnapshot snapshot;
    const HwmonScanResult scan =
        CollectHwmonSensors(snapshot, testing::MakeRequest(1), 0, std::nullopt,
                            "/nonexistent/class/hwmon", "/nonexistent/devices/system/cpu");
    EXPECT_FALSE(scan.complete);
    EXPECT_TRUE(scan.inventory.metrics.empty());
}

}  // namespace
}  // namespace kavo::providers
