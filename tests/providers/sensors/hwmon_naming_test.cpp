/*
 * Checks how a hwmon base name such as temp1 yields a sensor kind with unit and scale, and how the
 * chip, base name, label and metric group together select a metric id. Known combinations get a
 * shared key that does not depend on the chip's path. Anything else gets an id made from the chip
 * slug and the slug of the base name, so it stays distinct within its chip.
 */
#include "providers/sensors/hwmon_naming.h"

#include <gtest/gtest.h>

#include "providers/sensors/hwmon_chip.h"
#include "providers/sensors/stable_slug_id.h"

namespace kavo::providers {
namespace {

using Group = core::TelemetryMetricGroup;

TEST(HwmonSensorKindFor, FollowsTheKindTable) {
    const auto temp = HwmonSensorKindFor("temp1");
    ASSERT_TRUE(temp.has_value());
    EXPECT_EQ(temp->displayName, "Temperature 1");
    EXPECT_EQ(temp->unit, core::TelemetryUnit::celsius);
    // hwmon reports temperatures in thousandths of a degree, so a raw 52000 becomes 52.0.
    EXPECT_DOUBLE_EQ(temp->scale, 0.001);
    const auto energy = HwmonSensorKindFor("energy2");
    ASSERT_TRUE(energy.has_value());
    // Energy files hold a running total, so the kind is marked as a counter and not as a momentary
    // value.
    EXPECT_EQ(energy->semantics, core::TelemetrySemantics::monotonicCounter);
    EXPECT_EQ(energy->unit, core::TelemetryUnit::joules);
    EXPECT_EQ(HwmonSensorKindFor("in0")->displayName, "Voltage 0");
    EXPECT_EQ(HwmonSensorKindFor("fan2")->unit, core::TelemetryUnit::rpm);
    EXPECT_EQ(HwmonSensorKindFor("freq1")->displayName, "Clock 1");
    // A kind outside the table gives no result at all, not a generic kind without a unit.
    for (const char* other : {"curr1", "humidity1", "pwm1", ""}) {
        EXPECT_FALSE(HwmonSensorKindFor(other).has_value()) << other;
    }
}

struct NamingCase {
    const char* chipName;
    bool gpu;
    // The cpu.* keys depend on this flag: coretemp with the label "Package id 0" gets the package
    // temperature key when it is set and the default id when it is not.
    bool cpuPackage;
    // True in every row but one. That row shows Tctl taking the package temperature key once it is
    // allowed to.
    bool ignoreTctl;
    const char* baseName;
    const char* label;
    Group group;
    const char* expected;  // nullptr: the chip-specific default id
};

TEST(HwmonMetricIdFor, GivesWellKnownKeysByChipAndLabel) {
    // For nvme a label outranks the position: temp2 is the composite reading if its label says so,
    // and sensor 1 if labelled "Sensor 1". Without a label temp1 is the composite, so the
    // numbering shifts by one and temp3 becomes sensor 2. temp0 fits neither rule and gets the
    // default id, as does a label without a key of its own, such as "mem".
    const NamingCase cases[] = {
        {"nvme", false, false, true, "temp1", "", Group::temperatures,
         "storage.temperature.composite_c"},
        {"nvme", false, false, true, "temp2", "Sensor 1", Group::temperatures,
         "storage.temperature.sensor.1_c"},
        {"nvme", false, false, true, "temp3", "", Group::temperatures,
         "storage.temperature.sensor.2_c"},
        {"nvme", false, false, true, "temp2", "Composite", Group::temperatures,
         "storage.temperature.composite_c"},
        {"nvme", false, false, true, "temp0", "", Group::temperatures, nullptr},
        {"amdgpu", true, false, true, "temp2", "junction", Group::temperatures,
         "gpu.temperature.hotspot_c"},
        {"amdgpu", true, false, true, "temp3", "mem", Group::temperatures, nullptr},
        {"amdgpu", true, false, true, "temp1", "", Group::temperatures, "gpu.temperature.main_c"},
        {"i915", true, false, true, "temp4", "SoC", Group::temperatures, "gpu.temperature.soc_c"},
        {"coretemp", false, true, true, "temp1", "Package id 0", Group::temperatures,
         "cpu.package.temperature_c"},
        {"coretemp", false, true, true, "temp2", "Core 0", Group::temperatures, nullptr},
        {"k10temp", false, true, true, "temp1", "Tctl", Group::temperatures, nullptr},
        {"k10temp", false, true, false, "temp1", "Tctl", Group::temperatures,
         "cpu.package.temperature_c"},
        {"zenpower", false, true, true, "power1", "PPT", Group::powers, "cpu.package.power_w"},
        {"zenpower", false, true, true, "power2", "Core Power", Group::powers, "cpu.cores.power_w"},
        {"zenpower", false, true, true, "in1", "Vcore", Group::voltages,
         "cpu.voltage.average_core_v"},
        // A joule counter must not take the key that is read as watts.
        {"zenpower", false, true, true, "energy1", "package", Group::powers, nullptr},
        {"zenpower", false, true, true, "energy2", "cores", Group::powers, nullptr},
        {"coretemp", false, false, true, "temp1", "Package id 0", Group::temperatures, nullptr},
    };
    for (const auto& c : cases) {
        HwmonChip chip;
        chip.name = c.chipName;
        chip.slug = "chip-slug";
        chip.isGpuChip = c.gpu;
        chip.isCpuPackage = c.cpuPackage;
        chip.ignoreTctl = c.ignoreTctl;
        // The default id is built with StableSlugId itself, so the test fixes how the parts are
        // joined and leaves the spelling of the slug open.
        const std::string expected =
            c.expected ? c.expected : "hwmon.chip-slug." + StableSlugId(c.baseName);
        EXPECT_EQ(HwmonMetricIdFor(chip, c.baseName, c.label, c.group), expected)
            << c.chipName << " " << c.baseName << " " << c.label;
    }
}

}  // namespace
}  // namespace kavo::providers
