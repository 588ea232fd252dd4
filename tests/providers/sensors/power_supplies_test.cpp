/*
 * Checks how a power_supply class directory becomes battery devices, telemetry readings and the
 * power fields of the system snapshot. A fixture test first edits its own copy of the laptop tree
 * and then calls Collect, which fills snapshot_ and inventory_ in one go, so the expectations can
 * compare both sides. The cases run from a discharging laptop over mains power, a desktop and
 * refused values to two batteries and a machine without the directory.
 */
#include "providers/sensors/power_supplies.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/model/system_snapshot.h"
#include "providers/sensors/stable_slug_id.h"
#include "tests/providers/sensors/sensor_fixture.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;
using core::ObservedValueStatus;
using testing::SysfsCopy;

// Edits go to the device directories while Collect walks class/power_supply; they take effect
// because the class entries lead here.
const fs::path kBattery = "sys/devices/LNXSYSTM:00/LNXSYBUS:00/PNP0C0A:00/power_supply/BAT0";
const fs::path kMains = "sys/devices/platform/ACPI0003:00/power_supply/AC";

class PowerSupplies : public ::testing::Test {
  protected:
    void Collect() {
        CollectPowerSupplies(snapshot_, testing::MakeRequest(3), 7'000,
                             sys_.sys() / "class/power_supply", inventory_);
    }

    // The pointer refers into inventory_.readings, so another Collect that appends may invalidate
    // it. It is null when no reading has the id, which is why tests assert on it before reading a
    // value.
    const core::HardwareTelemetryReading* Reading(const std::string& metricId) const {
        const auto it = std::find_if(inventory_.readings.begin(), inventory_.readings.end(),
                                     [&](const auto& r) { return r.metricId == metricId; });
        return it == inventory_.readings.end() ? nullptr : &*it;
    }

    SysfsCopy sys_{"laptop"};
    core::SystemSnapshot snapshot_;
    HardwareTelemetryInventory inventory_;
};

TEST_F(PowerSupplies, LaptopOnBatteryGivesChargePowerAndSource) {
    Collect();
    const auto& system = snapshot_.system;
    ASSERT_EQ(inventory_.devices.size(), 1U);  // the mouse battery is not the machine's
    const auto& device = inventory_.devices[0];
    EXPECT_EQ(device.id, "system/battery/" + StableSlugId("BAT0"));
    EXPECT_EQ(device.displayName, "BAT0");
    EXPECT_EQ(device.kind, core::TelemetryDeviceKind::battery);

    ASSERT_NE(Reading("battery.charge_pct"), nullptr);
    EXPECT_DOUBLE_EQ(*Reading("battery.charge_pct")->current.value, 57.0);
    ASSERT_NE(Reading("battery.power_w"), nullptr);
    EXPECT_DOUBLE_EQ(*Reading("battery.power_w")->current.value, 12.5);
    EXPECT_EQ(Reading("battery.power_w")->current.provenance.sourceId, "linux.power_supply");

    EXPECT_EQ(system.batteryChargePercent.value, 57.0);
    EXPECT_EQ(system.systemPowerWatts.value, 12.5);
    // A flag observed as false has the status zero, not valid; batteryIsCharging below follows the
    // same rule.
    EXPECT_EQ(system.systemPowerIsSocOnly.status, ObservedValueStatus::zero);
    EXPECT_EQ(system.powerSource.value, "Battery");
    EXPECT_EQ(system.batteryIsCharging.status, ObservedValueStatus::zero);
    EXPECT_EQ(system.batteryIsCharging.value, false);
    EXPECT_EQ(system.batteryCycleCount.value, 321U);
    EXPECT_EQ(system.batteryCondition.value, "Normal");  // exactly 80 % of design
}

TEST_F(PowerSupplies, OnlineMainsIsThePowerSourceAndNotABattery) {
    sys_.Write(kMains / "online", "1");
    sys_.Write(kBattery / "status", "Charging");
    // The fixture's exactly 80 % still counts as Normal. This value lies just under that, so the
    // limit itself belongs to the good side.
    sys_.Write(kBattery / "energy_full", "39999999");
    // Must be set before Collect, since the test is about a figure the collector finds already
    // filled in.
    snapshot_.system.systemPowerWatts = {ObservedValueStatus::valid, 30.0, {}};
    Collect();
    EXPECT_EQ(inventory_.devices.size(), 1U);
    EXPECT_EQ(snapshot_.system.powerSource.value, "AC Power");
    EXPECT_EQ(snapshot_.system.batteryIsCharging.status, ObservedValueStatus::valid);
    EXPECT_EQ(snapshot_.system.systemPowerWatts.value, 30.0);  // a measured figure wins
    EXPECT_EQ(snapshot_.system.batteryCondition.value, "Service Recommended");
}

TEST_F(PowerSupplies, DesktopWithOnlyMainsHasNoBatteryFigures) {
    // Both battery entries go, the machine's and the mouse's, so mains is the one supply left to
    // find.
    fs::remove(sys_.sys() / "class/power_supply/BAT0");
    fs::remove(sys_.sys() / "class/power_supply/hidpp_battery_0");
    sys_.Write(kMains / "online", "1");
    Collect();
    const auto& system = snapshot_.system;
    EXPECT_TRUE(inventory_.devices.empty());
    EXPECT_EQ(system.powerSource.value, "AC Power");
    // With a supply but no battery the fields say notApplicable, a final answer, as opposed to
    // notYetAvailable, which leaves room for a later value.
    for (const auto status : {system.batteryChargePercent.status, system.batteryIsCharging.status,
                              system.batteryTimeRemainingSeconds.status,
                              system.batteryCycleCount.status, system.batteryCondition.status}) {
        EXPECT_EQ(status, ObservedValueStatus::notApplicable);
    }
}

TEST_F(PowerSupplies, PowerFallsBackToVoltageTimesCurrent) {
    fs::remove(sys_.root() / kBattery / "power_now");
    sys_.Write(kBattery / "voltage_now", "12000000");
    // The two files hold microvolts and microamperes: 12 V times 1 A gives 12 W. The negative sign
    // of the current must not reach the power figure.
    sys_.Write(kBattery / "current_now", "-1000000");
    Collect();
    EXPECT_DOUBLE_EQ(*Reading("battery.power_w")->current.value, 12.0);
}

TEST_F(PowerSupplies, ImplausibleChargeAndAbsentBatteriesAreIgnored) {
    // One above the top of the percent range. The reading is left out, and the field stays
    // notYetAvailable because the battery itself still exists.
    sys_.Write(kBattery / "capacity", "101");
    Collect();
    EXPECT_EQ(Reading("battery.charge_pct"), nullptr);
    EXPECT_EQ(snapshot_.system.batteryChargePercent.status, ObservedValueStatus::notYetAvailable);

    sys_.Write(kBattery / "present", "0");
    // A new snapshot and inventory are needed here, as the device from the first Collect would
    // otherwise still be listed.
    core::SystemSnapshot fresh;
    HardwareTelemetryInventory inventory;
    CollectPowerSupplies(fresh, testing::MakeRequest(4), 8'000, sys_.sys() / "class/power_supply",
                         inventory);
    EXPECT_TRUE(inventory.devices.empty());
    EXPECT_EQ(fresh.system.batteryChargePercent.status, ObservedValueStatus::notApplicable);
}

TEST_F(PowerSupplies, TwoDischargingBatteriesAddUp) {
    // BAT1 is written straight into the class directory, with no device directory behind it.
    const fs::path second = "sys/class/power_supply/BAT1";
    sys_.Write(second / "type", "Battery");
    sys_.Write(second / "status", "Discharging");
    sys_.Write(second / "capacity", "20");
    sys_.Write(second / "power_now", "7000000");
    sys_.Write(kBattery / "power_now", "5000000");
    Collect();
    // Power is summed over the batteries, 5 W + 7 W = 12 W, but charge is neither summed nor
    // averaged: 57 comes from BAT0 alone and the 20 of BAT1 is not used.
    EXPECT_DOUBLE_EQ(*snapshot_.system.systemPowerWatts.value, 12.0);
    EXPECT_EQ(snapshot_.system.batteryChargePercent.value, 57.0);  // BAT0 sorts first
}

TEST(PowerSuppliesWithoutClass, ContributeNothing) {
    core::SystemSnapshot snapshot;
    HardwareTelemetryInventory inventory;
    // A missing directory differs from a directory without batteries: nothing is known, so the
    // charge stays notYetAvailable instead of becoming notApplicable.
    CollectPowerSupplies(snapshot, testing::MakeRequest(1), 0, "/nonexistent/power_supply",
                         inventory);
    EXPECT_TRUE(inventory.devices.empty());
    EXPECT_EQ(snapshot.system.batteryChargePercent.status, ObservedValueStatus::notYetAvailable);
}

}  // namespace
}  // namespace kavo::providers
