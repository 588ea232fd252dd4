/*
 * Checks how a telemetry frame becomes nested SensorTreeRow values, with no tree widget involved.
 * Each frame test chains devices, metrics and readings on a SensorFrameBuilder, turns the frame
 * into rows with Build, and looks rows up by key with Find. Between them they cover which devices
 * and metrics get a row, where it goes, and what its name, value, minimum and maximum say. The
 * placeholder and natural order tests call their string helpers directly.
 */
#include "host/linux_client/pages/power/sensor_tree_rows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>

#include "host/linux_client/widgets/plain_text.h"
#include "tests/host/linux_client/pages/power/sensor_frame_builder.h"

namespace kavo::host::linux_client {
namespace {

using core::ObservedValueStatus;
using core::TelemetryDeviceKind;
using core::TelemetryMetricGroup;
using core::TelemetryUnit;
using Rows = std::vector<SensorTreeRow>;

// The em dash shown in a column whose number is expected but not there yet.
const QString kDash = QString(QChar(0x2014));

// Lists one level only, so nested rows are checked by passing a row's children. The same holds for
// Keys.
QStringList Names(const Rows& rows) {
    QStringList names;
    for (const SensorTreeRow& row : rows) names << row.name;
    return names;
}

QStringList Keys(const Rows& rows) {
    QStringList keys;
    for (const SensorTreeRow& row : rows) keys << row.key;
    return keys;
}

// Searches depth first, each row before its children, and returns null when no row has the key.
// The pointer refers into `rows`, so the vector must outlive it and stay unchanged.
const SensorTreeRow* Find(const Rows& rows, const QString& key) {
    for (const SensorTreeRow& row : rows) {
        if (row.key == key) return &row;
        if (const SensorTreeRow* found = Find(row.children, key)) return found;
    }
    return nullptr;
}

QStringList Texts(const SensorTreeRow* row) {
    // A missing row yields one marker text instead of three columns, so the comparison fails with
    // a readable message and no null pointer is read.
    if (!row) return {QStringLiteral("<no row>")};
    return {row->value, row->minimum, row->maximum};
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Takes a non-const reference because the builder's Frame() is not a const method.
Rows Build(test::SensorFrameBuilder& builder) {
    return BuildSensorRows(builder.Frame(), QApplication::palette());
}

// The system first, its hardware by kind, then its own groups; the package holds the
// logical processors' clocks, with base and maximum clocks left out.
TEST(SensorTreeRows, SystemHoldsHardwareThenGroupsAndThePackageFoldsItsProcessors) {
    test::SensorFrameBuilder builder;
    // One logical processor sits below a core and the other directly below the package, so folding
    // must work at either depth. The builder sorts devices by id, which puts "cpu:core:0" and the
    // "cpu:logical" entries ahead of "cpu:package:0"; children can therefore come before their
    // parent in the frame.
    builder.Device("system", TelemetryDeviceKind::system, "Linux PC", "")
        .Device("gpu:0", TelemetryDeviceKind::gpu, "Graphics", "system", "<img src=/etc/motd>")
        .Device("cpu:package:0", TelemetryDeviceKind::cpuPackage, "Processor")
        .Device("cpu:core:0", TelemetryDeviceKind::cpuCore, "Core 0", "cpu:package:0")
        .Device("cpu:logical:0", TelemetryDeviceKind::cpuLogicalProcessor, "CPU 10", "cpu:core:0")
        .Device("cpu:logical:1", TelemetryDeviceKind::cpuLogicalProcessor, "CPU 2", "cpu:package:0")
        .Sensor("system", "system.load_one", "Load", TelemetryMetricGroup::general,
                TelemetryUnit::none, 1)
        .Sensor("system", "system.power_w", "Power", TelemetryMetricGroup::powers,
                TelemetryUnit::watts, 12)
        .Sensor("cpu:logical:0", "cpu.0.frequency.reported_hz", "Clock",
                TelemetryMetricGroup::clocks, TelemetryUnit::hertz, 1e9)
        .Sensor("cpu:logical:1", "cpu.1.frequency.reported_hz", "Clock",
                TelemetryMetricGroup::clocks, TelemetryUnit::hertz, 2e9)
        .Sensor("cpu:logical:1", "cpu.1.frequency.base_hz", "Base", TelemetryMetricGroup::clocks,
                TelemetryUnit::hertz, 2e9)
        .Sensor("cpu:package:0", "cpu.package.frequency.nominal", " Base Clock ",
                TelemetryMetricGroup::clocks, TelemetryUnit::hertz, 3e9)
        .Sensor("cpu:package:0", "cpu.package.frequency.maximum_hz", "Top",
                TelemetryMetricGroup::clocks, TelemetryUnit::hertz, 4e9)
        .Sensor("cpu:package:0", "cpu.package.temperature_c", "Package",
                TelemetryMetricGroup::temperatures, TelemetryUnit::celsius, 50);
    // Three clocks must disappear on the way. The ids ending in base_hz and maximum_hz mark two of
    // them, while the nominal one is recognisable by its name, which has spaces around it.
    const Rows rows = Build(builder);

    ASSERT_EQ(Names(rows), QStringList{QStringLiteral("Linux PC")});
    const SensorTreeRow& system = rows[0];
    EXPECT_EQ(system.key, QStringLiteral("device:system"));
    EXPECT_TRUE(system.bold);
    EXPECT_TRUE(system.expandedByDefault);
    EXPECT_EQ(system.iconKind, kSensorIconSystem);
    // Group 3, Powers, comes before group 0, General, so groups do not simply follow their
    // numbers.
    EXPECT_EQ(Keys(system.children),
              (QStringList{QStringLiteral("device:cpu:package:0"), QStringLiteral("device:gpu:0"),
                           QStringLiteral("device:system:group:3"),
                           QStringLiteral("device:system:group:0")}));
    EXPECT_EQ(Names(system.children),
              (QStringList{QStringLiteral("Processor"), QStringLiteral("Graphics"),
                           QStringLiteral("Powers"), QStringLiteral("General")}));
    // A device's detail comes from outside: its tip shows the markup, it does not run it.
    EXPECT_EQ(system.children[1].toolTip, PlainToolTip(QStringLiteral("<img src=/etc/motd>")));
    EXPECT_FALSE(system.children[1].toolTip.contains(QStringLiteral("<img")));

    // Groups first under a device; the folded processors have no rows of their own.
    const SensorTreeRow& package = system.children[0];
    EXPECT_EQ(Names(package.children),
              (QStringList{QStringLiteral("Temperatures"), QStringLiteral("Clocks")}));
    // Both of the package's own clocks are left out, so this group exists solely because of the
    // folded processors.
    const SensorTreeRow* clocks = Find(rows, QStringLiteral("device:cpu:package:0:group:6"));
    ASSERT_NE(clocks, nullptr);
    // The processor's name is put before the metric's name to keep two "Clock" rows apart. Numbers
    // inside names are compared as numbers: 2 comes before 10, where plain text order would put
    // "CPU 10" first.
    EXPECT_EQ(Names(clocks->children),
              (QStringList{QStringLiteral("CPU 2: Clock"), QStringLiteral("CPU 10: Clock")}));
    // The key still names the logical processor, not the package that now holds the row, so
    // folding does not change a metric's identity.
    EXPECT_EQ(clocks->children[0].key,
              QStringLiteral("metric:cpu:logical:1:cpu.1.frequency.reported_hz"));
    EXPECT_EQ(clocks->iconKind, kSensorIconClocks);
    EXPECT_EQ(clocks->children[0].iconKind, kSensorIconClocks);
    EXPECT_FALSE(clocks->children[0].bold);
    EXPECT_EQ(Find(rows, QStringLiteral("device:cpu:logical:0")), nullptr);
    EXPECT_EQ(Find(rows, QStringLiteral("device:cpu:core:0")), nullptr);
}

TEST(SensorTreeRows, OnlyTheTwoBatteryLevelsShowAndTheChargeHeadsTheBattery) {
    test::SensorFrameBuilder builder;
    // All three metrics are in the levels group, but the energy preference must not get a row.
    // Described fills in the last metric added, so it follows the charge directly and its three
    // texts end up in that row's tip.
    builder.Device("system", TelemetryDeviceKind::system, "Linux PC", "")
        .Device("system/battery/bat0", TelemetryDeviceKind::battery, "BAT0")
        .Sensor("system/battery/bat0", "battery.charge_pct", "Charge", TelemetryMetricGroup::levels,
                TelemetryUnit::percent, 80)
        .Described("battery", "capacity", "linux.power_supply")
        .Sensor("system/battery/bat0", "battery.time_remaining_s", "Time remaining",
                TelemetryMetricGroup::levels, TelemetryUnit::seconds, 30)
        .Sensor("system/battery/bat0", "battery.energy_preference", "Preference",
                TelemetryMetricGroup::levels, TelemetryUnit::none, 3);
    const Rows rows = Build(builder);
    const SensorTreeRow* battery = Find(rows, QStringLiteral("device:system/battery/bat0"));
    ASSERT_NE(battery, nullptr);
    // The battery row repeats the charge reading of 80, so the level can be read while the row is
    // collapsed.
    EXPECT_EQ(battery->value, QStringLiteral("80.0%"));
    ASSERT_EQ(Names(battery->children), QStringList{QStringLiteral("Levels (Energy Perf)")});
    const SensorTreeRow& levels = battery->children[0];
    EXPECT_EQ(Names(levels.children),
              (QStringList{QStringLiteral("Charge"), QStringLiteral("Time remaining")}));
    EXPECT_EQ(levels.children[0].toolTip,
              PlainToolTip(Utf8("battery \u2022 capacity \u2022 linux.power_supply")));
}

// Hidden devices take no row, and their children come up to the top level.
TEST(SensorTreeRows, GuidDevicesAreHiddenAndTheirChildrenMoveUp) {
    test::SensorFrameBuilder builder;
    // The two hidden devices are caught in different ways. "acpi:guid:7" has an ordinary name and
    // shares its kind with the visible "acpi-fan", so its id gives it away; "wmi:1" is hidden for
    // its name, a GUID in braces with spaces around it, even though it has a reading.
    builder.Device("system", TelemetryDeviceKind::system, "Linux PC", "")
        .Device("acpi:guid:7", TelemetryDeviceKind(13), "Firmware sensor")
        .Device("acpi-fan", TelemetryDeviceKind(13), "Fan", "acpi:guid:7")
        .Device("wmi:1", TelemetryDeviceKind::motherboard,
                " {0A1B2C3D-4E5F-6789-ABCD-EF0123456789} ")
        .Device("wmi:1/probe", TelemetryDeviceKind::motherboard, "Probe", "wmi:1")
        .Sensor("wmi:1", "wmi.value", "Value", TelemetryMetricGroup::general, TelemetryUnit::none,
                1);
    const Rows rows = Build(builder);
    // The hidden devices' own parent is "system", yet their children do not land there. The top
    // level is ordered by kind, not id: the motherboard probe precedes the fan although "acpi-fan"
    // sorts first as text.
    EXPECT_EQ(Keys(rows),
              (QStringList{QStringLiteral("device:system"), QStringLiteral("device:wmi:1/probe"),
                           QStringLiteral("device:acpi-fan")}));
    EXPECT_TRUE(rows[0].children.empty());
}

TEST(SensorTreeRows, PlaceholderNames) {
    // Surrounding whitespace is ignored and the rest must match as a whole, so a known name with "
    // 2" added is no placeholder. A GUID needs 32 hex digits of either case with hyphens after
    // digits 8, 12, 16 and 20, and its braces must come as a pair or not at all. Empty and blank
    // names are not placeholders.
    const struct {
        const char* name;
        bool placeholder;
    } cases[] = {
        {"Microsoft PPM", true},
        {" \tGUID\r\n", true},
        {"{0a1b2c3d-4e5f-6789-abcd-ef0123456789}", true},
        {"0A1B2C3D-4E5F-6789-ABCD-EF0123456789", true},
        {"0A1B2C3D-4E5F-6789-ABCD-EF012345678G", false},
        {"0A1B2C3D_4E5F-6789-ABCD-EF0123456789", false},
        {"{0A1B2C3D-4E5F-6789-ABCD-EF0123456789", false},
        {"Microsoft PPM 2", false},
        {"", false},
        {"   ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPlaceholderSensorName(c.name), c.placeholder) << '"' << c.name << '"';
}

// The value, minimum and maximum columns of one metric by its reading.
TEST(SensorTreeRows, ReadingTextsFollowTheStatusAndTheStatisticsFlag) {
    const struct {
        const char* what;
        // Whether the metric supports statistics. When false the minimum and maximum columns stay
        // empty; when true they show a dash until there are numbers.
        bool statistics;
        // When false the metric gets no reading at all, and the status and value of the case go
        // unused.
        bool reading;
        ObservedValueStatus status;
        std::optional<double> value;
        // The builder stores these only when both are set, so a case gives either both or neither.
        std::optional<double> minimum, maximum;
        // Expected value, minimum and maximum, in the order Texts returns them. A stale reading
        // keeps its number and adds "(stale)", or becomes the bare word "Stale" when it has none.
        QStringList texts;
    } cases[] = {
        {"stale with a value",
         false,
         true,
         ObservedValueStatus::stale,
         40.0,
         {},
         {},
         {Utf8("40.0 °C (stale)"), {}, {}}},
        {"stale without a value",
         false,
         true,
         ObservedValueStatus::stale,
         {},
         {},
         {},
         {QStringLiteral("Stale"), {}, {}}},
        {"not yet available",
         false,
         true,
         ObservedValueStatus::notYetAvailable,
         {},
         {},
         {},
         {kDash, {}, {}}},
        {"access denied",
         false,
         true,
         ObservedValueStatus::accessDenied,
         {},
         {},
         {},
         {QStringLiteral("Access denied"), {}, {}}},
        {"unsupported",
         false,
         true,
         ObservedValueStatus::unsupported,
         {},
         {},
         {},
         {QStringLiteral("Unavailable"), {}, {}}},
        {"no reading",
         false,
         false,
         ObservedValueStatus::valid,
         {},
         {},
         {},
         {Utf8("Waiting…"), {}, {}}},
        {"no reading, statistics kept",
         true,
         false,
         ObservedValueStatus::valid,
         {},
         {},
         {},
         {Utf8("Waiting…"), kDash, kDash}},
        {"statistics kept, none yet",
         true,
         true,
         ObservedValueStatus::valid,
         41.0,
         {},
         {},
         {Utf8("41.0 °C"), kDash, kDash}},
        {"statistics kept",
         true,
         true,
         ObservedValueStatus::valid,
         41.0,
         30.0,
         45.5,
         {Utf8("41.0 °C"), Utf8("30.0 °C"), Utf8("45.5 °C")}},
    };
    for (const auto& c : cases) {
        test::SensorFrameBuilder builder;
        builder.Device("system", TelemetryDeviceKind::system, "Linux PC", "")
            .Metric("system", "system.temperature_c", "Temperature",
                    TelemetryMetricGroup::temperatures, TelemetryUnit::celsius, c.statistics);
        // Attaches to the Metric call just above, as the builder's last metric.
        if (c.reading) builder.Reading(c.value, c.status, c.minimum, c.maximum);
        const Rows rows = Build(builder);
        EXPECT_EQ(Texts(Find(rows, QStringLiteral("metric:system:system.temperature_c"))), c.texts)
            << c.what;
    }
}

TEST(SensorTreeRows, ThermalZonesShowTheRangeOfTheirTemperatures) {
    // Builds the same two zones with or without readings. Each Reading must come before the next
    // Metric, since it applies to the metric added last.
    const auto zones = [](bool readings) {
        test::SensorFrameBuilder builder;
        builder.Device("system", TelemetryDeviceKind::system, "Linux PC", "")
            .Device("system/acpi-thermal-zones", TelemetryDeviceKind(13), "Thermal zones")
            .Metric("system/acpi-thermal-zones", "zone0", "Zone 0",
                    TelemetryMetricGroup::temperatures, TelemetryUnit::celsius);
        if (readings) builder.Reading(40.0);
        builder.Metric("system/acpi-thermal-zones", "zone1", "Zone 1",
                       TelemetryMetricGroup::temperatures, TelemetryUnit::celsius, true);
        if (readings) builder.Reading(50.0, ObservedValueStatus::valid, 35.0, 60.0);
        const Rows rows = Build(builder);
        // Texts copies the strings into a new list, so nothing refers to `rows` after the lambda
        // returns.
        return Texts(Find(rows, QStringLiteral("device:system/acpi-thermal-zones")));
    };
    // Zone 0 has just a current value of 40.0, while zone 1 brings 35.0 and 60.0. The row spans
    // 35.0 to 60.0, with 40.0 inside that range, and its value column stays empty. With no
    // readings both ends become dashes.
    EXPECT_EQ(zones(true), (QStringList{QString(), Utf8("35.0 °C"), Utf8("60.0 °C")}));
    EXPECT_EQ(zones(false), (QStringList{QString(), kDash, kDash}));
}

// The GPU row and its Clocks group both show the graphics clock; the package shows the
// effective average while its Clocks group shows the reported one.
TEST(SensorTreeRows, HeadlinesOfGpuAndPackageRowsAndTheirGroups) {
    test::SensorFrameBuilder builder;
    // The four clocks have different values, 0.8, 1.5, 2.5 and 3.0 GHz, and so do the two
    // utilizations, so the text of a row shows which metric it took its headline from.
    builder.Device("system", TelemetryDeviceKind::system, "Linux PC", "")
        .Device("gpu:0", TelemetryDeviceKind::gpu, "Graphics")
        .Device("cpu:package:0", TelemetryDeviceKind::cpuPackage, "Processor")
        .Sensor("gpu:0", "gpu.clock.memory_hz", "Memory clock", TelemetryMetricGroup::clocks,
                TelemetryUnit::hertz, 8e8)
        .Sensor("gpu:0", "gpu.clock.graphics_hz", "Graphics clock", TelemetryMetricGroup::clocks,
                TelemetryUnit::hertz, 1.5e9)
        .Sensor("gpu:0", "gpu.utilization_pct", "Busy", TelemetryMetricGroup::utilization,
                TelemetryUnit::percent, 25)
        .Sensor("cpu:package:0", "cpu.package.frequency.average_effective_hz", "Effective",
                TelemetryMetricGroup::clocks, TelemetryUnit::hertz, 2.5e9)
        .Sensor("cpu:package:0", "cpu.package.frequency.average_reported_hz", "Reported",
                TelemetryMetricGroup::clocks, TelemetryUnit::hertz, 3e9)
        .Sensor("cpu:package:0", "cpu.package.utilization.busy_pct", "Busy",
                TelemetryMetricGroup::utilization, TelemetryUnit::percent, 12.5);
    const Rows rows = Build(builder);
    const auto value = [&](const char* key) {
        const SensorTreeRow* row = Find(rows, QString::fromUtf8(key));
        // A missing row gives a marker text, which cannot be mistaken for the empty value of a row
        // without a headline.
        return row ? row->value : QStringLiteral("<no row>");
    };
    EXPECT_EQ(value("device:gpu:0"), QStringLiteral("1.50 GHz"));
    EXPECT_EQ(value("device:gpu:0:group:6"), QStringLiteral("1.50 GHz"));
    EXPECT_EQ(value("device:gpu:0:group:5"), QStringLiteral("25.0%"));
    // The same package yields two clocks: its own row takes the effective 2.5e9 Hz and the group
    // row below takes the reported 3e9 Hz.
    EXPECT_EQ(value("device:cpu:package:0"), QStringLiteral("2.50 GHz"));
    EXPECT_EQ(value("device:cpu:package:0:group:6"), QStringLiteral("3.00 GHz"));
    EXPECT_EQ(value("device:cpu:package:0:group:5"), QStringLiteral("12.5%"));
    // The system device has no metrics of its own here, and it does not borrow a value from the
    // devices below it.
    EXPECT_EQ(value("device:system"), QString());
}

TEST(SensorTreeRows, NaturalTextOrderComparesBytes) {
    // In each pair `a` sorts before `b`. Digit runs compare as numbers, so 9 is below 10 whatever
    // follows. Equal numbers are settled at once by fewer leading zeros: "v007b" precedes "v0007a"
    // although b comes after a, and "7a" precedes "007". Other characters compare by byte value,
    // so capitals precede small letters, and a space or hyphen precedes a digit, which precedes a
    // colon. A string that is a prefix of another comes first.
    const struct {
        const char* a;
        const char* b;
    } ordered[] = {
        {"item2", "item10"}, {"x2", "x02"},   {"ABC", "abc"},  {"x 1", "x1"},       {"x-1", "x1"},
        {"x1", "x:1"},       {"cpu", "cpu0"}, {"a9z", "a10a"}, {"v007b", "v0007a"}, {"7a", "007"},
    };
    for (const auto& c : ordered) {
        EXPECT_TRUE(NaturalTextLess(c.a, c.b)) << c.a << " < " << c.b;
        // The reverse must be false as well, or two strings would each count as less than the
        // other and sorting with this function would be undefined.
        EXPECT_FALSE(NaturalTextLess(c.b, c.a)) << c.b << " !< " << c.a;
    }
    // A strict order never puts a string before itself, which std::sort requires of its
    // comparison.
    EXPECT_FALSE(NaturalTextLess("same10", "same10"));
}

}  // namespace
}  // namespace kavo::host::linux_client
