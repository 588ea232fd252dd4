/*
 * Checks how powercap energy counters become energy and power readings. Power needs two samples,
 * so the fixture keeps one collector state over successive Sample calls while a test rewrites the
 * counter files and moves the stamp between them. Each Sample returns a new inventory, which means
 * that an old value appearing in it was carried over by the state. Around this core stand tests
 * for counter wraps, failed reads, package naming, reuse of the zone list and the capability row
 * shown when counters are absent or denied.
 */
#include "providers/sensors/rapl_telemetry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "core/model/system_snapshot.h"
#include "providers/sensors/stable_slug_id.h"
#include "providers/sensors/telemetry_collector.h"
#include "tests/providers/sensors/sensor_fixture.h"
#include "tests/support/unprivileged.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;
using core::ObservedValueStatus;
using testing::SysfsCopy;

// Stamps are in nanoseconds, while the counters are in microjoules.
constexpr std::uint64_t kSecond = 1'000'000'000ULL;
const fs::path kPackageZone = "sys/devices/virtual/powercap/intel-rapl/intel-rapl:0";
// The core zone lies inside the package zone, and it is from this parent that it learns its
// package.
const fs::path kCoreZone = kPackageZone / "intel-rapl:0:0";

// Returns null for a missing pair. The pointer refers into the inventory passed in, so callers
// keep the sample in a named variable as long as they use the result.
const core::HardwareTelemetryReading* Find(const HardwareTelemetryInventory& inventory,
                                           const std::string& deviceId,
                                           const std::string& metricId) {
    const auto it = std::find_if(
        inventory.readings.begin(), inventory.readings.end(),
        [&](const auto& r) { return r.deviceId == deviceId && r.metricId == metricId; });
    return it == inventory.readings.end() ? nullptr : &*it;
}

TEST(RaplEnergyDelta, HandlesOneWrapAndRefusesUnknownRange) {
    EXPECT_EQ(RaplEnergyDelta(1'000'000, 3'000'000, 0), 2'000'000U);
    // Up to the range and on from zero: 262'143'328'850 - 262'143'000'000 = 328'850, plus 1'000
    // makes 329'850.
    EXPECT_EQ(RaplEnergyDelta(262'143'000'000, 1'000, 262'143'328'850), 329'850U);
    // A range of 0 means unknown, so a counter that went backwards cannot be told from a reset and
    // yields no delta.
    EXPECT_FALSE(RaplEnergyDelta(5'000, 1'000, 0).has_value());
    // The earlier value 5'000 is beyond the range 4'000, so the range cannot belong to this
    // counter.
    EXPECT_FALSE(RaplEnergyDelta(5'000, 1'000, 4'000).has_value());
    // The widest possible range must not overflow on the way: (max - 1) + 0.
    EXPECT_EQ(RaplEnergyDelta(1, 0, ~0ULL), ~0ULL - 1);
}

// state_ carries counters, stamps and the zone list from one Sample to the next, so the order and
// spacing of the calls is part of each test.
class Rapl : public ::testing::Test {
  protected:
    // Has to come before the first Sample, so that the collector reads the copied tree and not the
    // real machine.
    void SetUp() override { state_.sysfsRoot = sys_.sys(); }

    // The sequence number rises by itself, while the stamp is free and may repeat or go back.
    // Without a map the zones fall back to package 0.
    HardwareTelemetryInventory Sample(std::uint64_t stamp,
                                      const std::optional<CpuPackageMap>& map = std::nullopt) {
        HardwareTelemetryInventory inventory;
        CollectRaplTelemetry(state_, snapshot_, testing::MakeRequest(++sequence_), stamp, map,
                             inventory);
        return inventory;
    }

    SysfsCopy sys_{"laptop"};
    TelemetryCollectorState state_;
    core::SystemSnapshot snapshot_;
    std::uint64_t sequence_ = 0;
};

TEST_F(Rapl, PowerIsTheEnergyDeltaOverTheInterval) {
    const auto first = Sample(10 * kSecond);
    const auto* energy = Find(first, "cpu:package:0", "cpu.package.energy_j");
    ASSERT_NE(energy, nullptr);
    EXPECT_DOUBLE_EQ(*energy->current.value, 1.0);
    // One sample has nothing to subtract from, so energy is present and power is absent
    // altogether, not zero.
    EXPECT_EQ(Find(first, "cpu:package:0", "cpu.package.power_w"), nullptr);
    EXPECT_NE(Find(first, "cpu:package:0", "cpu.cores.energy_j"), nullptr);
    EXPECT_EQ(state_.raplAvailability, RaplAvailability::available);

    sys_.Write(kPackageZone / "energy_uj", "3000000");
    const auto second = Sample(11 * kSecond);
    EXPECT_DOUBLE_EQ(*Find(second, "cpu:package:0", "cpu.package.energy_j")->current.value, 3.0);
    const auto* power = Find(second, "cpu:package:0", "cpu.package.power_w");
    ASSERT_NE(power, nullptr);
    // (3'000'000 - 1'000'000) microjoules over one second is 2 W.
    EXPECT_DOUBLE_EQ(*power->current.value, 2.0);
    EXPECT_EQ(power->current.status, ObservedValueStatus::valid);
    EXPECT_EQ(power->current.provenance.sourceId, "linux.powercap");
    // The core zone stood still: zero power, not a missing one.
    EXPECT_EQ(Find(second, "cpu:package:0", "cpu.cores.power_w")->current.status,
              ObservedValueStatus::zero);

    // Same stamp again: energy, but no new power.
    const auto same = Sample(11 * kSecond);
    // An interval of zero has no quotient, so the last power is repeated and marked stale.
    EXPECT_EQ(Find(same, "cpu:package:0", "cpu.package.power_w")->current.status,
              ObservedValueStatus::stale);
}

TEST_F(Rapl, CounterWrapGivesThePowerAcrossTheWrap) {
    // Just below the range end, so that the next small value counts as a wrap and not as a reset.
    sys_.Write(kPackageZone / "energy_uj", "262143000000");
    Sample(10 * kSecond);
    sys_.Write(kPackageZone / "energy_uj", "1000");
    const auto after = Sample(11 * kSecond);
    const auto* power = Find(after, "cpu:package:0", "cpu.package.power_w");
    ASSERT_NE(power, nullptr);
    // The 329'850 microjoules from the delta test, spread over one second. The tolerance allows
    // for floating-point rounding.
    EXPECT_NEAR(*power->current.value, 0.32985, 1e-12);
}

TEST_F(Rapl, BackwardsCounterWithoutRangeGivesNoNewPower) {
    // Asserted because a wrong path would leave the range in place, and the drop below would then
    // pass as an ordinary wrap.
    ASSERT_TRUE(fs::remove(sys_.root() / kPackageZone / "max_energy_range_uj"));
    Sample(10 * kSecond);
    sys_.Write(kPackageZone / "energy_uj", "3000000");
    Sample(11 * kSecond);
    sys_.Write(kPackageZone / "energy_uj", "500");
    const auto after = Sample(12 * kSecond);
    // The energy reading follows the counter down to 500 microjoules even though no power can be
    // formed; the 2 W from the step before stay on as stale.
    EXPECT_DOUBLE_EQ(*Find(after, "cpu:package:0", "cpu.package.energy_j")->current.value, 0.0005);
    const auto* power = Find(after, "cpu:package:0", "cpu.package.power_w");
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->current.status, ObservedValueStatus::stale);
    EXPECT_DOUBLE_EQ(*power->current.value, 2.0);
}

TEST_F(Rapl, FailedReadKeepsTheLastValuesAsStale) {
    Sample(10 * kSecond);
    sys_.Write(kPackageZone / "energy_uj", "3000000");
    Sample(11 * kSecond);
    // The file exists but does not parse. Both readings must survive with their old values and
    // lose only their valid status.
    sys_.Write(kPackageZone / "energy_uj", "not a number");
    const auto failed = Sample(12 * kSecond);
    const auto* energy = Find(failed, "cpu:package:0", "cpu.package.energy_j");
    const auto* power = Find(failed, "cpu:package:0", "cpu.package.power_w");
    ASSERT_NE(energy, nullptr);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(energy->current.status, ObservedValueStatus::stale);
    EXPECT_DOUBLE_EQ(*energy->current.value, 3.0);
    EXPECT_EQ(power->current.status, ObservedValueStatus::stale);
    EXPECT_DOUBLE_EQ(*power->current.value, 2.0);
    // The core zone still read, so the counters count as available, not denied.
    EXPECT_EQ(state_.raplAvailability, RaplAvailability::available);

    // The kept state was not advanced by the failure: the next good read spans both seconds.
    sys_.Write(kPackageZone / "energy_uj", "7000000");
    // From 3 J at 11 s to 7 J at 13 s is 4 J over 2 s, or 2 W. Had the failed sample moved the
    // stamp to 12 s, the result would be 4 W.
    const auto recovered = Sample(13 * kSecond);
    EXPECT_DOUBLE_EQ(*Find(recovered, "cpu:package:0", "cpu.package.power_w")->current.value, 2.0);
}

TEST_F(Rapl, ZonesAttachToTheirPackageByName) {
    // Pairs of logical processor and package id; a second package must exist in the map for the
    // name package-1 to find it.
    std::vector<std::pair<std::uint32_t, std::int64_t>> pairs = {{0, 0}, {1, 1}};
    const auto map = BuildCpuPackageMap(pairs);
    sys_.Write(kPackageZone / "name", "package-1");
    const auto inventory = Sample(10 * kSecond, map);
    EXPECT_NE(Find(inventory, "cpu:package:1", "cpu.package.energy_j"), nullptr);
    // The core zone has no package name of its own and finds it on its parent.
    EXPECT_NE(Find(inventory, "cpu:package:1", "cpu.cores.energy_j"), nullptr);

    // A new state rules out anything remembered from the mapped sample. The zone is still named
    // package-1, yet without a map it is filed under package 0.
    TelemetryCollectorState fresh;
    fresh.sysfsRoot = sys_.sys();
    HardwareTelemetryInventory withoutMap;
    CollectRaplTelemetry(fresh, snapshot_, testing::MakeRequest(1), 10 * kSecond, std::nullopt,
                         withoutMap);
    EXPECT_NE(Find(withoutMap, "cpu:package:0", "cpu.package.energy_j"), nullptr);
}

TEST_F(Rapl, OtherZonesGetSlugIds) {
    sys_.Write(kPackageZone / "intel-rapl:0:1/name", "dram");
    sys_.Write(kPackageZone / "intel-rapl:0:1/energy_uj", "100");
    // The target is relative to the link's own directory, so two steps up from class/powercap
    // reach sys.
    fs::create_directory_symlink(
        "../../devices/virtual/powercap/intel-rapl/intel-rapl:0/intel-rapl:0:1",
        sys_.sys() / "class/powercap/intel-rapl:0:1");
    const auto inventory = Sample(10 * kSecond);
    // The slug is made from the class path and not from the device path behind the link, so using
    // the resolved path here would give another id.
    const std::string slug = StableSlugId((sys_.sys() / "class/powercap/intel-rapl:0:1").string());
    // Looked up by scope, because the metric id is the thing being checked.
    const auto it = std::find_if(inventory.metrics.begin(), inventory.metrics.end(),
                                 [](const auto& m) { return m.scope == "dram"; });
    ASSERT_NE(it, inventory.metrics.end());
    EXPECT_EQ(it->metricId, "cpu.energy." + slug + "_j");
    EXPECT_EQ(it->displayName, "dram Energy");
}

TEST_F(Rapl, ZoneListIsReusedForFourSecondsAndVanishedZonesAreForgotten) {
    Sample(10 * kSecond);
    ASSERT_EQ(state_.raplZones.size(), 2U);
    fs::remove(sys_.sys() / "class/powercap/intel-rapl:0:0");
    // 3.9 s after the listing at 10 s, so the removed zone is still listed. At 14 s the age is
    // exactly four seconds and the tree is walked again, which drops the zone from the list and
    // its kept counters too.
    Sample(10 * kSecond + 3'900'000'000ULL);
    EXPECT_EQ(state_.raplZoneList.size(), 2U);
    EXPECT_EQ(state_.raplZones.size(), 2U);  // the old list is still in use
    Sample(14 * kSecond);
    EXPECT_EQ(state_.raplZoneList.size(), 1U);
    EXPECT_EQ(state_.raplZones.size(), 1U);
    Sample(13 * kSecond);  // a stamp before the listing walks anew
    EXPECT_EQ(state_.raplZoneListedAt, 13 * kSecond);
}

TEST_F(Rapl, NoPowercapMeansNoZoneAndAnUnsupportedRow) {
    fs::remove_all(sys_.sys() / "class/powercap");
    const auto inventory = Sample(10 * kSecond);
    EXPECT_TRUE(inventory.readings.empty());
    EXPECT_EQ(state_.raplAvailability, RaplAvailability::noZoneRead);
    // The row depends on the availability value alone, so the supported and denied outcomes below
    // are passed in directly without preparing a tree for them.
    const CapabilityReportRow row = RaplCapabilityRow(state_.raplAvailability);
    EXPECT_EQ(row.status, core::CapabilityStatus::unsupported);
    EXPECT_EQ(row.capabilityImpact.failureClass, core::FailureClass::notOffered);
    EXPECT_EQ(row.source, "no powercap RAPL domain under /sys/class/powercap");
    EXPECT_EQ(RaplCapabilityRow(RaplAvailability::available).status,
              core::CapabilityStatus::supported);
    const CapabilityReportRow denied = RaplCapabilityRow(RaplAvailability::rootOnly);
    EXPECT_EQ(denied.status, core::CapabilityStatus::accessDenied);
    EXPECT_EQ(denied.capabilityImpact.failureClass, core::FailureClass::accessRestricted);
    EXPECT_FALSE(denied.capabilityImpact.remedy.empty());
}

TEST_F(Rapl, RootOnlyCountersAreReportedAsDenied) {
    // File modes do not hold back a privileged user, so the test needs a way to run without
    // privileges and skips with the reason when there is none.
    if (const std::string why = test_support::WhyPermissionTestCannotRun(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    // Both zones are closed, since a single readable one is enough to make the counters count as
    // available.
    for (const auto& zone : {kPackageZone, kCoreZone}) {
        ASSERT_EQ(::chmod((sys_.root() / zone / "energy_uj").c_str(), 0400), 0);
    }
    // mkdtemp creates its directory for the owner alone; the other user must be able to pass
    // through it, or the zones would not be found at all instead of being denied.
    ASSERT_EQ(::chmod(sys_.root().c_str(), 0755), 0);
    const int status =
        test_support::RunUnprivileged([this] {
            Sample(10 * kSecond);
            const bool denied =
                state_.raplAvailability == RaplAvailability::rootOnly &&
                snapshot_.system.systemPowerWatts.status == ObservedValueStatus::accessDenied;
            // A power figure that an earlier stage measured is kept.
            snapshot_.system.systemPowerWatts = {ObservedValueStatus::valid, 20.0, {}};
            Sample(11 * kSecond);
            const bool kept = snapshot_.system.systemPowerWatts.value == 20.0;
            // The result comes back as a number, so both checks are folded into it: 0 when both
            // hold, 1 otherwise, and -1 when the helper returns no value.
            return denied && kept ? 0 : 1;
        }).value_or(-1);
    if (status == 200) {
        GTEST_SKIP() << "cannot drop to an unprivileged user here";
    }
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace kavo::providers
