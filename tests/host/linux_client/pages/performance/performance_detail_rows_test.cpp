/*
 * Checks the label and value texts of the rows shown in the performance detail pane. Most tests
 * fill a SystemSnapshot through SnapshotBuilder, adjust single figures, and pass it with a number
 * and one device to BuildPerformanceDetailRows; the result is read back as an ordered list of
 * labels or as one value by label. AppendCommonDeviceRows and AppendTelemetryRow are also called
 * directly, to pin down which figures produce a row at all. The observed status runs through all
 * of it: it decides whether a figure prints plainly, prints with a stale mark, turns into status
 * words or leaves no row.
 */
#include "host/linux_client/pages/performance/performance_detail_rows.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>
#include <limits>

#include "tests/host/linux_client/pages/performance/performance_detail_test_support.h"
#include "tests/host/linux_client/support/snapshot_builder.h"

namespace kavo::host::linux_client {
namespace {

using core::DeviceKind;
using core::ObservedValueStatus;
using testing::Figure;
using testing::FrameFixture;
using testing::RowLabels;
using testing::RowValue;
using testing::Valid;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(PerformanceDetailCommonRows, LeaveOutMissingFiguresAndPrintLinkSpeedInWholeMegabits) {
    core::DeviceSnapshot disk;
    disk.key = {DeviceKind::disk, "sda", 0};
    // A stale figure is still a figure: 1024 bytes print as "1.0 KB" with the mark added. The read
    // and write rates are left unset, so they must not leave empty rows behind.
    disk.capacityBytes = Figure<std::uint64_t>(ObservedValueStatus::stale, 1024);
    PerformanceDetailRows rows;
    AppendCommonDeviceRows(rows, disk);
    EXPECT_EQ(RowLabels(rows.primary), QStringList{"Capacity"}) << "no Read or Write row";
    EXPECT_EQ(rows.primary[0].value, "1.0 KB (stale)");
    EXPECT_TRUE(rows.secondary.empty());

    core::DeviceSnapshot nic;
    nic.key = {DeviceKind::network, "eth0", 0};
    nic.readBytesPerSecond = Valid(2048.0);
    // The status says valid but the number is NaN, so a check of the status alone would print a
    // Send row. The expected single "Receive" label proves that the number itself is tested too.
    nic.writeBytesPerSecond = Valid(kNaN);
    nic.networkDetails.linuxLinkSpeedBitsPerSecond = Valid<std::uint64_t>(2'500'000'000ULL);
    // The append functions add to the lists they are given, so the rows are emptied before each
    // new device; otherwise the disk's Capacity row would still be there.
    rows = {};
    AppendCommonDeviceRows(rows, nic);
    EXPECT_EQ(RowLabels(rows.primary), QStringList{"Receive"}) << "a NaN rate is no figure";
    EXPECT_EQ(rows.primary[0].value, "2.00 KB/sec");
    EXPECT_EQ(RowValue(rows.secondary, "Link speed"), "2500 Mb/s");

    // One bit per second short of a megabit: 999,999 / 1,000,000 is cut down to 0, where rounding
    // would give 1. The row still appears, because 0 is a usable figure.
    nic.networkDetails.linuxLinkSpeedBitsPerSecond = Valid<std::uint64_t>(999'999);
    rows = {};
    AppendCommonDeviceRows(rows, nic);
    EXPECT_EQ(RowValue(rows.secondary, "Link speed"), "0 Mb/s");
}

TEST(PerformanceDetailTelemetryRow, PrintsUsableReadingsInTheirUnitAndSkipsTheRest) {
    test::SnapshotBuilder builder;
    // Three kinds of reading: stale but usable, plainly valid, and valid by status with a NaN
    // value. Only the first two can become rows.
    builder
        .Telemetry("nvme0", "storage.temperature.composite_c",
                   Figure<double>(ObservedValueStatus::stale, 41.4))
        .Telemetry("nvme0", "storage.life_used_pct", 3.0)
        .Telemetry("nvme0", "storage.smart.power_on_seconds", Valid(kNaN));
    const core::SystemSnapshot& snapshot = builder.Get();
    DetailRowList rows;
    // The last argument selects how the number is printed. With 3, the reading 41.4 becomes whole
    // degrees, "41 °C"; with 1, the reading 3.0 keeps one decimal and a percent sign.
    AppendTelemetryRow(&snapshot, rows, "T", "nvme0", "storage.temperature.composite_c", 3);
    AppendTelemetryRow(&snapshot, rows, "P", "nvme0", "storage.life_used_pct", 1);
    AppendTelemetryRow(&snapshot, rows, "H", "nvme0", "storage.smart.power_on_seconds", 10);
    // An unknown metric name and a null snapshot are both accepted and add nothing, so callers
    // need no check of their own before asking for a row.
    AppendTelemetryRow(&snapshot, rows, "M", "nvme0", "storage.missing", 1);
    AppendTelemetryRow(nullptr, rows, "N", "nvme0", "storage.life_used_pct", 1);
    // This has to be an ASSERT: the next two lines index the list, and a shorter list would be
    // read past its end.
    ASSERT_EQ(RowLabels(rows), (QStringList{"T", "P"}));
    EXPECT_EQ(rows[0].value, QString::fromUtf8("41 °C (stale)"));
    EXPECT_EQ(rows[1].value, "3.0%");
}

// Builds the machine for the CPU test: 8 logical processors at 50% load and two processes. It
// returns its own snapshot by value, so the builder may go away.
core::SystemSnapshot CpuSnapshot() {
    test::SnapshotBuilder builder;
    builder.LogicalProcessors(8).CpuDevice(50.0).Process(1, "init").Process(2, "shell");
    // Sets 4 threads on the last process added. The expected total of 5 is these 4 plus 1 from the
    // other process.
    builder.Last().threadCount = 4;
    core::SystemSnapshot snapshot = builder.Get();
    // 3 h 12 min 9 s, or 11,529 seconds, in nanoseconds. It prints as "0:03:12:09", with a leading
    // field for whole days. The ULL factors keep the arithmetic in 64 bits.
    snapshot.system.uptimeNs = (3ULL * 3600 + 12 * 60 + 9) * 1'000'000'000ULL;
    // A status without a value. The Speed row must stay and say "Access denied" instead of
    // vanishing.
    snapshot.system.cpuDetails.currentFrequencyHz =
        Figure<std::uint64_t>(ObservedValueStatus::accessDenied);
    snapshot.system.cpuDetails.socketCount = Valid<std::uint64_t>(1);
    snapshot.system.cpuDetails.virtualMachine = Valid(false);
    return snapshot;
}

TEST(PerformanceDetailCpuPanel, ListsMachineFiguresWithStatusWordsForMissingOnes) {
    const core::SystemSnapshot snapshot = CpuSnapshot();
    // The 8.0 scales the utilization: 50.0% times 8 gives the expected "400.0%". The CPU is
    // devices[0] because it is the only device the fixture adds.
    const PerformanceDetailRows rows =
        BuildPerformanceDetailRows({&snapshot, 8.0}, snapshot.devices[0]);
    EXPECT_EQ(RowLabels(rows.primary),
              (QStringList{"Utilization", "Speed", "Processes", "Threads", "Up time"}));
    EXPECT_EQ(RowValue(rows.primary, "Utilization"), "400.0%") << "per-core scale applies";
    EXPECT_EQ(RowValue(rows.primary, "Speed"), "Access denied");
    EXPECT_EQ(RowValue(rows.primary, "Threads"), "5");
    // The text has two parts and only the first has a figure here, so the second prints as a dash
    // without hiding the up time itself.
    EXPECT_EQ(RowValue(rows.primary, "Up time"), QString::fromUtf8("0:03:12:09 · —"));
    EXPECT_EQ(RowLabels(rows.secondary),
              (QStringList{"Sockets", "Logical processors", "Virtual machine"}));
    EXPECT_EQ(RowValue(rows.secondary, "Virtual machine"), "No");

    // An empty context carries no snapshot. The device still has its utilization, yet no CPU row
    // may be built from the device alone.
    const PerformanceDetailRows bare = BuildPerformanceDetailRows({}, snapshot.devices[0]);
    EXPECT_TRUE(bare.primary.empty() && bare.secondary.empty())
        << "without a snapshot only the common rows, which a CPU does not have";
}

// Builds a machine with 16 GiB of memory, whose memory device is devices[0]. The numbers are
// chosen for their printed form: 3,200,000,000 transfers per second become "3200 MT/s", and a
// pressure of 1.234 becomes "1.23%".
core::SystemSnapshot MemorySnapshot() {
    test::SnapshotBuilder builder;
    builder.MemoryFigures(16ULL << 30, 8ULL << 30);
    core::SystemSnapshot snapshot = builder.Get();
    auto& memory = snapshot.system.memoryDetails;
    memory.speedTransfersPerSecond = Valid<std::uint64_t>(3'200'000'000ULL);
    memory.type = Valid<std::string>("DDR4");
    snapshot.system.linuxMemoryPsiSomeAvg10Percent = Valid(1.234);
    return snapshot;
}

TEST(PerformanceDetailMemoryPanel, RootOnlyDmiAddsTheAccessHintAfterType) {
    core::SystemSnapshot snapshot = MemorySnapshot();
    // The denied slot count is what brings in the three hint rows. They stand where "Slots used"
    // would otherwise be, between Type and the pressure row.
    snapshot.system.memoryDetails.populatedSlotCount =
        Figure<std::uint64_t>(ObservedValueStatus::accessDenied);
    const PerformanceDetailRows rows =
        BuildPerformanceDetailRows({&snapshot, 1.0}, snapshot.devices[0]);
    EXPECT_EQ(RowLabels(rows.secondary),
              (QStringList{"Speed", "Type", "Restricted source", "Access needed",
                           "Least-privilege path", "Memory PSI some avg10"}));
    EXPECT_EQ(RowValue(rows.secondary, "Speed"), "3200 MT/s");
    EXPECT_EQ(RowValue(rows.secondary, "Restricted source"), "/sys/firmware/dmi/tables/DMI");
    // Just the end is compared, so the test fixes the page and section that are referred to but
    // not where the help is kept.
    EXPECT_TRUE(
        RowValue(rows.secondary, "Least-privilege path")->endsWith("/linux.html#memory-hardware"));
    EXPECT_EQ(RowValue(rows.secondary, "Memory PSI some avg10"), "1.23%");
}

TEST(PerformanceDetailMemoryPanel, SlotsAndCompressedMemoryFollowTheirStatus) {
    struct Case {
        ObservedValueStatus compressed;
        // An empty optional means that the row must be missing. RowValue returns one when no row
        // has the label, so absence and text are checked by the same comparison.
        std::optional<QString> expected;
    } const cases[] = {
        {ObservedValueStatus::unsupported, std::nullopt},
        {ObservedValueStatus::notApplicable, std::nullopt},
        {ObservedValueStatus::notYetAvailable, QString::fromUtf8("—")},
        {ObservedValueStatus::accessDenied, QString("Access denied")},
    };
    for (const Case& c : cases) {
        core::SystemSnapshot snapshot = MemorySnapshot();
        snapshot.system.compressedMemoryBytes = Figure<std::uint64_t>(c.compressed);
        // The used count is stale and the total is valid. The two share one text, so one stale
        // part marks the whole of it: "2 of 4 (stale)".
        snapshot.system.memoryDetails.populatedSlotCount =
            Figure<std::uint64_t>(ObservedValueStatus::stale, 2);
        snapshot.system.memoryDetails.totalSlotCount = Valid<std::uint64_t>(4);
        const PerformanceDetailRows rows =
            BuildPerformanceDetailRows({&snapshot, 1.0}, snapshot.devices[0]);
        EXPECT_EQ(RowValue(rows.primary, "Compressed"), c.expected) << int(c.compressed);
        EXPECT_EQ(RowValue(rows.secondary, "Slots used"), "2 of 4 (stale)");
        // A stale slot count was still readable, so the access hint has no place here.
        EXPECT_FALSE(RowValue(rows.secondary, "Restricted source"));
    }
}

TEST(PerformanceDetailSubtitle, PrefersDeviceDetailThenMachineFigures) {
    test::SnapshotBuilder builder;
    builder.LogicalProcessors(6).CpuDevice(1.0).MemoryFigures(8ULL << 30, 1ULL << 30);
    // The telemetry total of 16 GiB deliberately differs from the 8 GiB in the memory figures, so
    // the expected "16.0 GB" shows that the telemetry reading is preferred.
    builder.Telemetry("memory:system", "memory.physical.total_bytes", double(16ULL << 30));
    const core::SystemSnapshot& snapshot = builder.Get();
    EXPECT_EQ(PerformanceHeaderSubtitle({&snapshot, 1.0}, snapshot.devices[0]),
              "6 logical processors");
    EXPECT_EQ(PerformanceHeaderSubtitle({&snapshot, 1.0}, snapshot.devices[1]), "16.0 GB");
    // Without a snapshot there is no total to print, and the subtitle falls back to a plain word.
    EXPECT_EQ(PerformanceHeaderSubtitle({}, snapshot.devices[1]), "Memory");
    // A copy of the memory device turned into a disk. Its own detail text comes first; once that
    // is cleared, the fixed words for the kind take over.
    core::DeviceSnapshot disk = snapshot.devices[1];
    disk.key.kind = DeviceKind::disk;
    disk.detail = "NVMe SSD";
    EXPECT_EQ(PerformanceHeaderSubtitle({&snapshot, 1.0}, disk), "NVMe SSD");
    disk.detail.clear();
    EXPECT_EQ(PerformanceHeaderSubtitle({&snapshot, 1.0}, disk), "Block device");
}

// Makes a device with nothing but a key, for the two kinds that this document's tests do not get
// from the builder. Any kind other than energy gets the id "thermals", so pass only energy or
// thermals.
core::DeviceSnapshot SyntheticDevice(DeviceKind kind) {
    core::DeviceSnapshot device;
    device.key = {kind, kind == DeviceKind::energy ? "energy" : "thermals", 0};
    return device;
}

// The cases walk down the order of sources: the input reading, then the system figure, then the
// CPU package reading. With 55.3, 40.0 and 12.0 all present, 55.3 W wins; take away the first and
// 40.0 W shows. When no source has a number, the status of the system figure supplies the words.
TEST(PerformanceDetailPowerPanel, ChoosesThePowerSourceAndExplainsDeniedCounters) {
    struct Case {
        const char* name;
        core::ObservedValue<double> system;
        std::optional<double> inputReading;
        std::optional<double> packageReading;
        QString power;
        bool restricted;
    } const cases[] = {
        {"input reading wins", Valid(40.0), 55.3, 12.0, "55.3 W", false},
        {"system figure", Valid(40.0), std::nullopt, 12.0, "40.0 W", false},
        {"package when system missing", Figure<double>(ObservedValueStatus::unsupported),
         std::nullopt, 12.0, "12.0 W", false},
        {"denied counters", Figure<double>(ObservedValueStatus::accessDenied), std::nullopt,
         std::nullopt, "Access denied", true},
        {"pending", Figure<double>(ObservedValueStatus::notYetAvailable), std::nullopt,
         std::nullopt, QString::fromUtf8("—"), false},
    };
    for (const Case& c : cases) {
        test::SnapshotBuilder builder;
        // An empty optional adds no reading at all, which is different from adding a reading whose
        // status is not valid.
        if (c.inputReading) builder.Telemetry("system", "system.power.input_w", *c.inputReading);
        if (c.packageReading)
            builder.Telemetry("cpu:package:0", "cpu.package.power_w", *c.packageReading);
        core::SystemSnapshot snapshot = builder.Get();
        snapshot.system.systemPowerWatts = c.system;
        snapshot.system.thermalState = Valid<std::string>("nominal");
        const PerformanceDetailRows rows =
            BuildPerformanceDetailRows({&snapshot, 1.0}, SyntheticDevice(DeviceKind::energy));
        // No power source or battery figure is set, so Power has to be the only primary row.
        EXPECT_EQ(RowLabels(rows.primary), QStringList{"Power"}) << c.name << ": desktop";
        EXPECT_EQ(rows.primary[0].value, c.power) << c.name;
        // Only a denied figure adds the hint rows, and they come before Thermal state. A figure
        // that is merely pending prints a dash and needs no advice.
        const QStringList expected = c.restricted
                                         ? QStringList{"Restricted source", "Access needed",
                                                       "Least-privilege path", "Thermal state"}
                                         : QStringList{"Thermal state"};
        EXPECT_EQ(RowLabels(rows.secondary), expected) << c.name;
        if (c.restricted) {
            EXPECT_EQ(rows.secondary[0].value, "/sys/class/powercap/*/energy_uj");
            EXPECT_TRUE(rows.secondary[2].value.endsWith("/linux.html#cpu-power"));
        }
    }
}

// The counterpart of the desktop cases: setting the battery figures is enough to bring in their
// rows, with source and charge in the primary list and charging state and cycle count in the
// secondary one.
TEST(PerformanceDetailPowerPanel, LaptopShowsBatteryRows) {
    test::SnapshotBuilder builder;
    core::SystemSnapshot snapshot = builder.Get();
    snapshot.system.systemPowerWatts = Valid(9.0);
    snapshot.system.powerSource = Valid<std::string>("Battery");
    snapshot.system.batteryChargePercent = Valid(81.0);
    snapshot.system.batteryIsCharging = Valid(true);
    snapshot.system.batteryCycleCount = Valid<std::uint64_t>(120);
    const PerformanceDetailRows rows =
        BuildPerformanceDetailRows({&snapshot, 1.0}, SyntheticDevice(DeviceKind::energy));
    EXPECT_EQ(RowLabels(rows.primary), (QStringList{"Power", "Power source", "Battery"}));
    EXPECT_EQ(RowValue(rows.primary, "Battery"), "81.0%");
    EXPECT_EQ(RowLabels(rows.secondary), (QStringList{"Charging", "Cycle count"}));
    EXPECT_EQ(RowValue(rows.secondary, "Charging"), "Yes");
}

TEST(PerformanceDetailThermalsPanel, RoundsTheHotspotAndKeepsTheStaleMark) {
    test::SnapshotBuilder builder;
    const core::SystemSnapshot& snapshot = builder.Get();
    core::DeviceSnapshot thermals = SyntheticDevice(DeviceKind::thermals);
    // For a thermals device activityPercent holds degrees, not a percentage. 71.6 rounds up to 72,
    // and the stale mark follows the unit.
    thermals.activityPercent = Figure<double>(ObservedValueStatus::stale, 71.6);
    PerformanceDetailRows rows = BuildPerformanceDetailRows({&snapshot, 1.0}, thermals);
    EXPECT_EQ(RowValue(rows.primary, "Temperature"), QString::fromUtf8("72 °C (stale)"));
    // With no value yet the row stays and shows a dash, so the panel does not lose its only
    // temperature line while waiting.
    thermals.activityPercent = Figure<double>(ObservedValueStatus::notYetAvailable);
    rows = BuildPerformanceDetailRows({&snapshot, 1.0}, thermals);
    EXPECT_EQ(RowValue(rows.primary, "Temperature"), QString::fromUtf8("—"));
}

}  // namespace
}  // namespace kavo::host::linux_client
