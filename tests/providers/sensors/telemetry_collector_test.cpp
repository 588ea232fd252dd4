/*
 * Checks the collector as a whole and two of its stages: the cached hwmon scan and the CPU clock
 * and policy readings. The cache tests keep one state over several samples and tell a new scan
 * from a reused one by changing a sensor file in between. The inventory tests run every stage
 * together, build a frame from the result and let the validator judge it, first on the fixture
 * tree and then on the machine the tests run on.
 */
#include "providers/sensors/telemetry_collector.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/model/system_snapshot.h"
#include "core/telemetry/frame_builder.h"
#include "core/telemetry/telemetry_validation.h"
#include "providers/sensors/cpu_policy_telemetry.h"
#include "providers/sensors/stable_slug_id.h"
#include "tests/providers/sensors/sensor_fixture.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;
using core::ObservedValueStatus;
using testing::SysfsCopy;

constexpr std::uint64_t kSecond = 1'000'000'000ULL;
const fs::path kAcpiChip = "sys/devices/virtual/thermal/thermal_zone0/hwmon0";

// Null when the pair is absent. A temporary inventory may be passed if the result is used within
// the same expression, as the pointer refers into it.
const core::HardwareTelemetryReading* Find(const HardwareTelemetryInventory& inventory,
                                           const std::string& deviceId,
                                           const std::string& metricId) {
    const auto it = std::find_if(
        inventory.readings.begin(), inventory.readings.end(),
        [&](const auto& r) { return r.deviceId == deviceId && r.metricId == metricId; });
    return it == inventory.readings.end() ? nullptr : &*it;
}

// Computes the expected device and metric ids in advance, so the tests can follow one sensor,
// temp1 of the ACPI chip, through successive scans.
class HwmonCache : public ::testing::Test {
  protected:
    void SetUp() override {
        state_.sysfsRoot = sys_.sys();
        testing::AddLogicalProcessors(snapshot_, 4);
        std::vector<std::pair<std::uint32_t, std::int64_t>> pairs = {
            {0, 0}, {1, 0}, {2, 0}, {3, 0}};
        map_ = BuildCpuPackageMap(pairs);
        // The id is built from the resolved path. The scratch directory may itself be reached
        // through a link, so the plain path could give a different slug.
        const fs::path canonical = fs::weakly_canonical(sys_.root() / kAcpiChip);
        const std::string slug = StableSlugId(canonical.string() + "-acpitz");
        deviceId_ = "system/hwmon/" + slug;
        temp1_ = "hwmon." + slug + "." + StableSlugId("temp1");
    }

    HardwareTelemetryInventory Sample(std::uint64_t stamp) {
        HardwareTelemetryInventory inventory;
        // state_ holds the cache, and snapshot_ and map_ form its signature; changing either of
        // them between samples invalidates the scan regardless of its age.
        CollectHwmonTelemetryCached(state_, snapshot_, testing::MakeRequest(++sequence_), stamp,
                                    map_, inventory);
        return inventory;
    }

    double Temp1(const HardwareTelemetryInventory& inventory) const {
        const auto* reading = Find(inventory, deviceId_, temp1_);
        // -1.0 stands for a missing reading or value, which works because the temperatures used
        // here are all well above zero.
        return reading && reading->current.value ? *reading->current.value : -1.0;
    }

    SysfsCopy sys_{"laptop"};
    TelemetryCollectorState state_;
    core::SystemSnapshot snapshot_;
    std::optional<CpuPackageMap> map_;
    std::string deviceId_;
    std::string temp1_;
    std::uint64_t sequence_ = 0;
};

TEST_F(HwmonCache, ReusesTheScanForLessThanThreeSeconds) {
    const std::uint64_t t0 = 100 * kSecond;
    EXPECT_DOUBLE_EQ(Temp1(Sample(t0)), 45.0);
    // The file holds thousandths of a degree, so 50000 reads as 50.0.
    sys_.Write(kAcpiChip / "temp1_input", "50000");
    // One nanosecond short of three seconds still gives the old 45.0; at exactly three seconds the
    // file is read again.
    EXPECT_DOUBLE_EQ(Temp1(Sample(t0 + 3 * kSecond - 1)), 45.0);
    EXPECT_DOUBLE_EQ(Temp1(Sample(t0 + 3 * kSecond)), 50.0);
    sys_.Write(kAcpiChip / "temp1_input", "55000");
    // The cache dates from 103 s by now and the stamp is 100 s. An age cannot be negative, so the
    // scan counts as outdated.
    EXPECT_DOUBLE_EQ(Temp1(Sample(t0)), 55.0);  // a stamp before the cache rescans
}

TEST_F(HwmonCache, VanishedSensorStaysStaleUntilTheHardwareChanges) {
    const std::uint64_t t0 = 100 * kSecond;
    Sample(t0);
    fs::remove(sys_.root() / kAcpiChip / "temp1_input");
    // Two rescans in a row, to show that the stale value is handed on from one scan to the next
    // and does not disappear after the first miss.
    for (const std::uint64_t t : {t0 + 3 * kSecond, t0 + 6 * kSecond}) {
        const auto inventory = Sample(t);
        const auto* reading = Find(inventory, deviceId_, temp1_);
        ASSERT_NE(reading, nullptr);
        EXPECT_EQ(reading->current.status, ObservedValueStatus::stale);
        EXPECT_DOUBLE_EQ(*reading->current.value, 45.0);
    }
    // A new disk changes the signature. The last scan is only one second old at this point, so it
    // is the signature and not the age that forces the scan, and the old readings are not carried
    // over.
    snapshot_.devices.push_back(testing::MakeDevice(core::DeviceKind::disk, "sda", "sda"));
    EXPECT_EQ(Find(Sample(t0 + 7 * kSecond), deviceId_, temp1_), nullptr);
}

TEST_F(HwmonCache, SignatureNamesDevicesAndPackages) {
    snapshot_.devices.push_back(testing::MakeDevice(core::DeviceKind::disk, "sda", "sda"));
    const auto signature = BuildHwmonCacheSignature(snapshot_, map_);
    // Four entries for the processors in the map plus one for the disk.
    ASSERT_EQ(signature.size(), 5U);
    EXPECT_EQ(signature[0], "@cpu-package/0/0");
    EXPECT_EQ(signature[4], "storage:sda");
    // A missing map has an entry of its own, so gaining or losing the map also changes the
    // signature.
    EXPECT_EQ(BuildHwmonCacheSignature(snapshot_, std::nullopt),
              (std::vector<std::string>{"@cpu-package/unavailable", "storage:sda"}));
}

TEST(CpuPolicyTelemetry, ReadsClocksAndPolicyPerPackage) {
    SysfsCopy sys("laptop");
    core::SystemSnapshot snapshot;
    testing::AddLogicalProcessors(snapshot, 4);
    const core::ValueProvenance provenance;
    HardwareTelemetryInventory inventory;
    // A clock is given for processor 3 alone, so one metric results although the snapshot has four
    // processors. The input is in kilohertz: 2'400'000 becomes 2.4e9 Hz.
    CollectLogicalProcessorClocks(snapshot, {{3, 2'400'000}}, testing::MakeRequest(1), provenance,
                                  inventory);
    ASSERT_EQ(inventory.metrics.size(), 1U);
    EXPECT_EQ(inventory.metrics[0].deviceId, "cpu:logical:0:3");
    EXPECT_EQ(inventory.metrics[0].metricId, "cpu.logical.0.3.frequency.reported_hz");
    EXPECT_EQ(inventory.metrics[0].displayName, "CPU 3 Clock");
    EXPECT_DOUBLE_EQ(*inventory.readings[0].current.value, 2.4e9);

    // Processors 0 and 1 belong to package 0, 2 and 3 to package 1, so that each package has more
    // than one processor to ask.
    std::vector<std::pair<std::uint32_t, std::int64_t>> pairs = {{0, 0}, {1, 0}, {2, 1}, {3, 1}};
    const auto map = BuildCpuPackageMap(pairs);
    HardwareTelemetryInventory policy;
    CollectCpuPolicyTelemetry(snapshot, map, sys.sys() / "devices/system/cpu",
                              testing::MakeRequest(1), provenance, policy);
    // Returns a pointer into policy, or null, so policy must not grow while a result is in use.
    const auto metric = [&](const std::string& device, const std::string& id) {
        const auto it =
            std::find_if(policy.metrics.begin(), policy.metrics.end(),
                         [&](const auto& m) { return m.deviceId == device && m.metricId == id; });
        return it == policy.metrics.end() ? nullptr : &*it;
    };
    const auto* minimum = metric("cpu:package:0", "cpu.policy.minimum_frequency_hz");
    ASSERT_NE(minimum, nullptr);
    // Processor 0 has no minimum file, so the value comes from the next processor of the same
    // package, and the origin names the one that answered.
    EXPECT_EQ(minimum->origin, "cpu1/cpufreq/scaling_min_freq");
    EXPECT_EQ(minimum->scope, "CPU package 0 policy");
    const auto* bias = metric("cpu:package:0", "cpu.policy.energy_performance_bias");
    ASSERT_NE(bias, nullptr);
    EXPECT_EQ(bias->unit, core::TelemetryUnit::none);
    // The bias has no unit, so the origin text has to explain the direction of its scale.
    EXPECT_TRUE(bias->origin.ends_with("; 0 is performance, 15 is energy saving"));
    EXPECT_DOUBLE_EQ(
        *Find(policy, "cpu:package:0", "cpu.policy.energy_performance_bias")->current.value, 6.0);
    // A missing file costs its own metric and nothing more: package 1 has a maximum but no
    // minimum.
    EXPECT_NE(metric("cpu:package:1", "cpu.policy.maximum_frequency_hz"), nullptr);
    EXPECT_EQ(metric("cpu:package:1", "cpu.policy.minimum_frequency_hz"), nullptr);

    HardwareTelemetryInventory single;
    CollectCpuPolicyTelemetry(snapshot, std::nullopt, sys.sys() / "devices/system/cpu",
                              testing::MakeRequest(1), provenance, single);
    ASSERT_FALSE(single.metrics.empty());
    // Without a map there is no package number to put into the scope.
    EXPECT_EQ(single.metrics[0].scope, "CPU package policy");
    // Only processor 0 is asked, and it has no minimum of its own.
    EXPECT_EQ(std::count_if(
                  single.metrics.begin(), single.metrics.end(),
                  [](const auto& m) { return m.metricId == "cpu.policy.minimum_frequency_hz"; }),
              0);
}

// Created on the first call and kept until the program ends, so the second frame of the test below
// is built on the same history as the first.
core::HardwareTelemetryHistory& History() {
    static core::HardwareTelemetryHistory history;
    return history;
}

TEST(HardwareTelemetryInventory, FixtureMachineBuildsAValidFrame) {
    SysfsCopy sys("laptop");
    TelemetryCollectorState state;
    state.sysfsRoot = sys.sys();
    core::SystemSnapshot snapshot;
    snapshot.generation = 1;
    testing::AddLogicalProcessors(snapshot, 4);
    const std::map<std::uint32_t, std::int64_t> packages = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    // Processors 2 and 3 are left without a clock on purpose; processor 3 is looked up in the
    // frame below and must be there all the same.
    const std::map<std::uint32_t, std::uint64_t> clocks = {{0, 3'000'000}, {1, 3'100'000}};

    auto inventory = CollectHardwareTelemetryInventory(state, snapshot, testing::MakeRequest(1),
                                                       10 * kSecond, clocks, packages);
    EXPECT_NE(Find(inventory, "cpu:package:0", "cpu.package.temperature_c"), nullptr);
    EXPECT_NE(Find(inventory, "cpu:logical:0:1", "cpu.logical.0.1.frequency.reported_hz"), nullptr);
    EXPECT_NE(Find(inventory, "cpu:package:0", "cpu.package.energy_j"), nullptr);
    EXPECT_EQ(snapshot.system.powerSource.value, "Battery");
    EXPECT_EQ(state.raplAvailability, RaplAvailability::available);
    auto frame = core::BuildHardwareTelemetryFrame(History(), snapshot, inventory);
    ASSERT_NE(frame, nullptr);
    // An empty string means that the validator has no complaint.
    EXPECT_EQ(core::ValidateHardwareTelemetry(*frame), "");
    EXPECT_NE(frame->FindDevice("cpu:logical:0:3"), nullptr);

    // The package counter goes from 1 J to 3 J while the stamp moves from 10 s to 11 s, giving the
    // 2 W expected at the end.
    sys.Write("sys/devices/virtual/powercap/intel-rapl/intel-rapl:0/energy_uj", "3000000");
    // Raised along with the sequence number, so the second frame belongs to a newer snapshot than
    // the first.
    snapshot.generation = 2;
    inventory = CollectHardwareTelemetryInventory(state, snapshot, testing::MakeRequest(2),
                                                  11 * kSecond, clocks, packages);
    frame = core::BuildHardwareTelemetryFrame(History(), snapshot, inventory);
    EXPECT_EQ(core::ValidateHardwareTelemetry(*frame), "");
    const auto* power = frame->FindReading("cpu:package:0", "cpu.package.power_w");
    ASSERT_NE(power, nullptr);
    EXPECT_DOUBLE_EQ(*power->current.value, 2.0);

    // Forgets what was measured, the zone counters and the hwmon cache, but keeps the configured
    // root, so the next collection reads the same tree from a new start.
    ResetTelemetryCollectorBaselines(state);
    EXPECT_TRUE(state.raplZones.empty());
    EXPECT_FALSE(state.hwmonCache.has_value());
    EXPECT_EQ(state.sysfsRoot, sys.sys());
}

// Finds out independently of the collector whether a counter file exists, without asking if it can
// be read. A missing directory sets ec at the start and gives false.
bool HasRaplZone(const fs::path& powercap) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(powercap, ec), end; !ec && it != end;
         it.increment(ec)) {
        // The iterator does not descend into linked directories, but this path goes through the
        // link, so a zone listed directly under the class directory is still found.
        if (fs::exists(it->path() / "energy_uj", ec)) {
            return true;
        }
    }
    return false;
}

TEST(HardwareTelemetryInventory, RealMachineBuildsAValidFrame) {
    // sysfsRoot keeps its default here, so the result depends on the machine and the test claims
    // only what must hold on any of them: the frame exists and is valid.
    TelemetryCollectorState state;
    core::SystemSnapshot snapshot;
    snapshot.generation = 1;
    testing::AddLogicalProcessors(snapshot, 1);
    auto inventory = CollectHardwareTelemetryInventory(state, snapshot, testing::MakeRequest(1),
                                                       10 * kSecond, {}, {{0, 0}});
    core::HardwareTelemetryHistory history;
    const auto frame = core::BuildHardwareTelemetryFrame(history, snapshot, inventory);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(core::ValidateHardwareTelemetry(*frame), "");
    // Checked in this one direction, since with a zone present the row could be supported or
    // denied, depending on who runs the tests.
    if (!HasRaplZone("/sys/class/powercap")) {
        EXPECT_EQ(RaplCapabilityRow(state.raplAvailability).status,
                  core::CapabilityStatus::unsupported);
    }
}

}  // namespace
}  // namespace kavo::providers
