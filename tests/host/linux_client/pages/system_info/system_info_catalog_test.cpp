/*
 * Checks the catalogue of sections, categories and rows that is built from a system snapshot. The
 * tests shape a snapshot or a single disk by hand, build the rows, and look them up by caption; an
 * absent row reads as no value, which is how dropped rows are tested. The cases cover which
 * categories survive, the order of devices, the texts for stale, pending, failed and unsupported
 * figures, and the units. One test takes its disk from the Linux collector, run on a fake
 * machine's files, instead of filling it in by hand.
 */
#include "host/linux_client/pages/system_info/system_info_catalog.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <optional>

#include "providers/storage/block_devices.h"
#include "tests/host/linux_client/pages/system_info/system_info_test_rows.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/providers/fixture_machine.h"

namespace kavo::host::linux_client {
namespace {

using core::ObservedValueStatus;
using test::SnapshotBuilder;
using test::SystemInfoFigure;
using test::SystemInfoRowCaptions;
using test::SystemInfoRowValue;

// Searches the sections in order and returns the first category with this id, or null. The pointer
// leads into `catalog`, so the catalogue must be kept in a variable for as long as the result is
// used.
const SystemInfoCategory* CategoryOf(const std::vector<SystemInfoSection>& catalog,
                                     const char* id) {
    for (const auto& section : catalog) {
        for (const auto& category : section.categories) {
            if (category.id == QLatin1String(id)) return &category;
        }
    }
    return nullptr;
}

// The rows of one category of the snapshot's catalogue; empty when the category was dropped.
SystemInfoRows CategoryRows(const core::SystemSnapshot& snapshot, const char* id) {
    const auto catalog = BuildSystemInfoCatalog(snapshot);
    const SystemInfoCategory* category = CategoryOf(catalog, id);
    // The rows are returned by value because `category` points into the local catalogue, which is
    // gone once this returns.
    return category ? category->rows : SystemInfoRows{};
}

// The snapshot is given processors, a CPU model and memory figures only, so categories that depend
// on anything else must vanish. It is then extended in place and built again to show that the
// dropped ones return.
TEST(SystemInfoCatalog, CategoriesWithoutRowsAndEmptiedSectionsAreDropped) {
    SnapshotBuilder builder;
    builder.LogicalProcessors(4).MemoryFigures(8ULL << 30, 2ULL << 30);
    core::SystemRecord& system = builder.Mutable().system;
    system.cpuDetails.modelName = SnapshotBuilder::Valid(std::string("Test CPU"));
    // Every power and battery figure unsupported.
    const auto unsupported = [](auto& figure) {
        // The value is cleared along with the status, so no leftover number can bring a row back.
        figure.status = ObservedValueStatus::unsupported;
        figure.value.reset();
    };
    unsupported(system.powerSource);
    unsupported(system.systemPowerWatts);
    unsupported(system.systemPowerIsSocOnly);
    unsupported(system.batteryChargePercent);
    unsupported(system.batteryIsCharging);
    unsupported(system.batteryTimeRemainingSeconds);
    unsupported(system.batteryCycleCount);
    unsupported(system.batteryCondition);
    unsupported(system.lowPowerModeEnabled);
    unsupported(system.thermalState);

    const auto catalog = BuildSystemInfoCatalog(builder.Get());
    // "snapshot" is the one category left under Diagnostics, and it is enough to keep that section
    // in the title list below.
    EXPECT_EQ(
        SystemInfoCategoryIds(catalog),
        QStringList({"hardware-overview", "processor", "memory", "operating-system", "snapshot"}));
    QStringList sections;
    for (const auto& section : catalog) sections << section.title;
    EXPECT_EQ(sections, QStringList({"Hardware", "Software", "Diagnostics"}));
    EXPECT_EQ(CategoryOf(catalog, "memory")->title, QStringLiteral("Memory"));

    // With a collector and a capability, the diagnostics categories come back, under their
    // titles.
    core::ProviderHealthRecord health;
    health.id = "linux.process";
    builder.Mutable().providerHealth.push_back(health);
    // An entry with a default status is enough; what counts is that the collector is listed.
    builder.Mutable().collectorStatus["sessions"] = {};
    const auto full = BuildSystemInfoCatalog(builder.Get());
    // Diagnostics is the last section, hence back(). Its three categories are "snapshot" and the
    // two that the records just added bring back.
    EXPECT_EQ(full.back().categories.size(), 3u);
    EXPECT_EQ(CategoryOf(full, "providers")->title, QStringLiteral("Native Providers"));
}

// The devices are added with their kinds mixed and their names in reverse order, so sorted and
// unsorted lists give different results for each kind. Each device also gets one detail besides
// its name, which leaves something to show under its caption.
TEST(SystemInfoCatalog, DisksFollowDeviceNamesWhileAdaptersAndInterfacesKeepSnapshotOrder) {
    SnapshotBuilder builder;
    builder.Device(core::DeviceKind::gpu, "card1", "Second adapter");
    builder.Device(core::DeviceKind::disk, "sdb", "sdb").Utilization(1);
    builder.Device(core::DeviceKind::network, "wlan0", "wlan0");
    builder.LastDevice().networkDetails.interfaceName = SnapshotBuilder::Valid(std::string("w"));
    builder.Device(core::DeviceKind::gpu, "card0", "First adapter");
    builder.Device(core::DeviceKind::disk, "sda", "sda").Utilization(1);
    builder.Device(core::DeviceKind::network, "eth0", "eth0");
    builder.LastDevice().networkDetails.interfaceName = SnapshotBuilder::Valid(std::string("e"));
    for (auto& device : builder.Mutable().devices) {
        if (device.key.kind == core::DeviceKind::gpu) device.detail = "adapter";
    }
    const core::SystemSnapshot& snapshot = builder.Get();

    EXPECT_EQ(SystemInfoRowCaptions(CategoryRows(snapshot, "storage")),
              QStringList({"sda", "sdb"}));
    EXPECT_EQ(SystemInfoRowCaptions(CategoryRows(snapshot, "graphics")),
              QStringList({"Second adapter", "First adapter"}));
    // The captions are the device names; the interface names "w" and "e" set above must not
    // replace them.
    EXPECT_EQ(SystemInfoRowCaptions(CategoryRows(snapshot, "network")),
              QStringList({"wlan0", "eth0"}));
    // The overview names the first adapter in the snapshot's order.
    EXPECT_EQ(SystemInfoRowValue(CategoryRows(snapshot, "hardware-overview"), "Graphics"),
              QStringLiteral("Second adapter"));
    // The devices went in as card1, sdb, wlan0, card0, sda, eth0. Index 1 is still sdb, so the
    // disks were sorted in a copy or through an index.
    EXPECT_EQ(snapshot.devices[1].key.id, "sdb") << "the snapshot itself was reordered";
}

TEST(SystemInfoCatalog, SmartRowCarriesItsStatusWordAndRemedy) {
    core::DeviceSnapshot disk;
    disk.key = {core::DeviceKind::disk, "nvme0n1", 0};
    disk.diskDetails.type = SnapshotBuilder::Valid(std::string("NVMe"));
    // No route has been set yet, and without one there is no SMART row at all, not even an
    // "Unknown" one.
    EXPECT_EQ(SystemInfoRowValue(BuildDiskRows(disk), "SMART"), std::nullopt);

    // Each status maps to a fixed word. The one cast from 7 checks that a value without a word of
    // its own still reads "Unknown" instead of leaving the row blank.
    const struct {
        core::CapabilityStatus status;
        const char* word;
    } cases[] = {{core::CapabilityStatus::supported, "Supported"},
                 {core::CapabilityStatus::accessDenied, "Access denied"},
                 {static_cast<core::CapabilityStatus>(7), "Unknown"}};
    for (const auto& c : cases) {
        disk.diskDetails.smartRoute = core::CollectorStatus{c.status, {}, {}, {}, {}};
        const SystemInfoRows rows = BuildDiskRows(disk);
        EXPECT_EQ(SystemInfoRowValue(rows, "SMART"), QString::fromLatin1(c.word));
    }

    // With the reason, failure class and both texts filled in as well, the row keeps the status as
    // its value and spreads the rest over four child rows.
    disk.diskDetails.smartRoute = core::CollectorStatus{
        core::CapabilityStatus::accessDenied, "needs CAP_SYS_RAWIO",
        core::FailureClass::elevationRequired, "Drive health", "man 7 capabilities"};
    const SystemInfoRows rows = BuildDiskRows(disk);
    // SMART has to be the last row of the disk. `rows` is a named variable because `smart` refers
    // into it, and the caption is asserted first because the children are indexed right after.
    const SystemInfoRow& smart = rows.back();
    ASSERT_EQ(smart.caption, QStringLiteral("SMART"));
    EXPECT_EQ(SystemInfoRowCaptions(smart.children),
              QStringList({"Reason", "Affects", "Action", "Reference"}));
    EXPECT_EQ(smart.children[0].value, QStringLiteral("needs CAP_SYS_RAWIO"));
}

TEST(SystemInfoCatalog, DiskCapacityIsTheSizeTheDiskReportsInSysfs) {
    // The Linux collector on a fake machine whose sda holds 976773168 sectors of 512 bytes.
    const providers::testing::StorageMachine machine;
    // This line makes sda known to the collector and carries its activity counters; the capacity
    // has to come from the sysfs side of the fake machine.
    machine.Write("proc/diskstats", "   8 0 sda 5 0 2048 7 5 0 2048 9 0 0 20 0 0 0 0\n");
    providers::BlockDeviceCollectorState state;
    core::SampleRequest request;
    request.sequence = 1;
    request.cadence = request.elapsed = 1'000'000'000;
    std::vector<core::DeviceSnapshot> disks;
    // The collector reads the fake proc, sys and dev folders, and the lambda gives a fixed device
    // number, so the result does not depend on the disks of the machine running the test.
    ASSERT_TRUE(providers::CollectBlockDevices(disks, state, request, 77,
                                               {machine.Proc(), machine.Sys(), machine.Dev(),
                                                [] {
                                                    return providers::BlockDeviceNumber{8, 2};
                                                }})
                    .ok);
    ASSERT_EQ(disks.size(), 1U);
    // 976773168 sectors * 512 = 500107862016 bytes. Divided by 1024 three times that is 465.76,
    // shown with one decimal as 465.8 GB.
    EXPECT_EQ(SystemInfoRowValue(BuildDiskRows(disks[0]), "Capacity"), QStringLiteral("465.8 GB"));

    // A formatted capacity, where a platform reports one, is the figure to show.
    core::DeviceSnapshot disk = disks[0];
    // The copied disk still has its 465.8 GB capacity, so reading 3072 / 1024 = 3.0 KB proves that
    // the formatted figure takes precedence.
    disk.diskDetails.formattedCapacityBytes = SnapshotBuilder::Valid(std::uint64_t{3072});
    EXPECT_EQ(SystemInfoRowValue(BuildDiskRows(disk), "Capacity"), QStringLiteral("3.0 KB"));
    // Neither known: no row.
    disk.diskDetails.formattedCapacityBytes =
        SystemInfoFigure<std::uint64_t>(ObservedValueStatus::unsupported);
    // Both sources must be without a value; either one alone would still produce the row.
    disk.capacityBytes = SystemInfoFigure<std::uint64_t>(ObservedValueStatus::notYetAvailable);
    EXPECT_EQ(SystemInfoRowValue(BuildDiskRows(disk), "Capacity"), std::nullopt);
}

TEST(SystemInfoCatalog, DiskActivityRowsAppearOnlyOnceTheDiskReportsAny) {
    core::DeviceSnapshot disk;
    disk.key = {core::DeviceKind::disk, "sda", 0};
    disk.diskDetails.type = SnapshotBuilder::Valid(std::string("SSD"));
    // Puts all six activity figures into one state, without values. The blocks below call it first
    // and then override single figures, so nothing carries over from the block before.
    const auto setAll = [&disk](ObservedValueStatus status) {
        disk.diskDetails.totalReadBytes = SystemInfoFigure<std::uint64_t>(status);
        disk.diskDetails.totalWrittenBytes = SystemInfoFigure<std::uint64_t>(status);
        disk.diskDetails.averageResponseTimeMs = SystemInfoFigure<double>(status);
        disk.utilizationPercent = SystemInfoFigure<double>(status);
        disk.readBytesPerSecond = SystemInfoFigure<double>(status);
        disk.writeBytesPerSecond = SystemInfoFigure<double>(status);
    };
    setAll(ObservedValueStatus::unsupported);
    // Six unsupported figures give no rows, not even dashes; the type is what remains.
    EXPECT_EQ(SystemInfoRowCaptions(BuildDiskRows(disk)), QStringList({"Type"}));

    // One valid figure: the pending ones read "—", a failed one "Unavailable", an unsupported
    // one stays away.
    setAll(ObservedValueStatus::notYetAvailable);
    disk.readBytesPerSecond = SnapshotBuilder::Valid(1536.0);
    disk.utilizationPercent = SystemInfoFigure<double>(ObservedValueStatus::transientError);
    disk.writeBytesPerSecond = SystemInfoFigure<double>(ObservedValueStatus::unsupported);
    // A stale figure still carries its last value, so the row shows 0.5 with two decimals and a
    // mark.
    disk.diskDetails.averageResponseTimeMs =
        SystemInfoFigure<double>(ObservedValueStatus::stale, 0.5);
    const SystemInfoRows rows = BuildDiskRows(disk);
    const QString dash(QChar(0x2014));
    // The write rate is missing because it alone is unsupported; the other five figures keep their
    // rows, whatever their state.
    EXPECT_EQ(SystemInfoRowCaptions(rows),
              QStringList({"Type", "Read since boot", "Written since boot", "Average response time",
                           "Active time", "Read rate"}));
    EXPECT_EQ(SystemInfoRowValue(rows, "Read since boot"), dash);
    EXPECT_EQ(SystemInfoRowValue(rows, "Average response time"), QStringLiteral("0.50 ms (stale)"));
    EXPECT_EQ(SystemInfoRowValue(rows, "Active time"), QStringLiteral("Unavailable"));
    // 1536 bytes / 1024 = 1.50 KB.
    EXPECT_EQ(SystemInfoRowValue(rows, "Read rate"), QStringLiteral("1.50 KB/sec"));

    // A failure alone is activity reported, too.
    setAll(ObservedValueStatus::notYetAvailable);
    disk.diskDetails.totalWrittenBytes =
        SystemInfoFigure<std::uint64_t>(ObservedValueStatus::transientError);
    // No figure is valid here. The failed total still counts as a sign of activity, so the pending
    // write rate gets its row with a dash.
    EXPECT_EQ(SystemInfoRowValue(BuildDiskRows(disk), "Write rate"), dash);
}

// Each case looks its row up by caption, so a wrong caption shows as a missing value. A stale "SoC
// only" flag still decides the caption, while an unsupported one falls back to "System power".
TEST(SystemInfoCatalog, PowerCaptionsAndBatteryTimeTexts) {
    const struct {
        core::ObservedValue<bool> socOnly;
        const char* caption;
    } captions[] = {
        {SystemInfoFigure<bool>(ObservedValueStatus::stale, true), "Package power"},
        {SystemInfoFigure<bool>(ObservedValueStatus::valid, false), "System power"},
        {SystemInfoFigure<bool>(ObservedValueStatus::unsupported), "System power"},
    };
    for (const auto& c : captions) {
        core::SystemSnapshot snapshot;
        snapshot.system.systemPowerWatts = SnapshotBuilder::Valid(12.345);
        snapshot.system.systemPowerIsSocOnly = c.socOnly;
        EXPECT_EQ(SystemInfoRowValue(CategoryRows(snapshot, "power"), c.caption),
                  QStringLiteral("12.35 W"))
            << c.caption;
    }

    // The time is shown as hours and minutes, with the seconds cut off: 3725 s is 1 h 2 min 5 s
    // and reads 1:02, 59 s reads 0:00, and 36000 s reads 10:00.
    const struct {
        core::ObservedValue<std::uint64_t> seconds;
        std::optional<QString> text;
    } times[] = {
        {SnapshotBuilder::Valid<std::uint64_t>(3725), QStringLiteral("1:02")},
        {SnapshotBuilder::Valid<std::uint64_t>(59), QStringLiteral("0:00")},
        {SystemInfoFigure<std::uint64_t>(ObservedValueStatus::stale, 36000),
         QStringLiteral("10:00 (stale)")},
        {SystemInfoFigure<std::uint64_t>(ObservedValueStatus::accessDenied), std::nullopt},
    };
    for (const auto& c : times) {
        core::SystemSnapshot snapshot;
        // The charge gives the battery a row in all cases. Without it, a category dropped as empty
        // would also yield no value, and the denied case would pass for the wrong reason.
        snapshot.system.batteryChargePercent = SnapshotBuilder::Valid(50.0);
        snapshot.system.batteryTimeRemainingSeconds = c.seconds;
        EXPECT_EQ(SystemInfoRowValue(CategoryRows(snapshot, "power"), "Time remaining"), c.text);
    }
}

// `system` refers to the builder's own record, so each change made through it shows in the next
// builder.Get() without setting the snapshot up again.
TEST(SystemInfoCatalog, MemorySpeedAndNumaNodes) {
    SnapshotBuilder builder;
    builder.LogicalProcessors(4);
    core::SystemRecord& system = builder.Mutable().system;
    // 3'200'000'000 transfers per second / 1'000'000 = 3200 MT/s.
    system.memoryDetails.speedTransfersPerSecond =
        SnapshotBuilder::Valid<std::uint64_t>(3'200'000'000);
    EXPECT_EQ(SystemInfoRowValue(CategoryRows(builder.Get(), "memory"), "Speed"),
              QStringLiteral("3200 MT/s"));
    // A rating, not a reading: no stale mark.
    system.memoryDetails.speedTransfersPerSecond.status = ObservedValueStatus::stale;
    EXPECT_EQ(SystemInfoRowValue(CategoryRows(builder.Get(), "memory"), "Speed"),
              QStringLiteral("3200 MT/s"));

    // While no processor has a node number there is no row, rather than a count of 0 or 1.
    EXPECT_EQ(SystemInfoRowValue(CategoryRows(builder.Get(), "processor"), "NUMA nodes"),
              std::nullopt);
    // Four processors on two nodes: the expected 2 is the number of different nodes, neither the
    // highest node number (1) nor the number of processors (4).
    const std::uint32_t nodes[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) system.logicalProcessors[std::size_t(i)].numaNode = nodes[i];
    const SystemInfoRows processor = CategoryRows(builder.Get(), "processor");
    EXPECT_EQ(SystemInfoRowValue(processor, "NUMA nodes"), QStringLiteral("2"));
    EXPECT_EQ(SystemInfoRowValue(processor, "Logical processors"), QStringLiteral("4"));
}

TEST(SystemInfoCatalog, AdapterCaptionTemperatureAndEngines) {
    SnapshotBuilder builder;
    // The adapter has neither id nor name, so its caption falls back to the word "Graphics".
    builder.Device(core::DeviceKind::gpu, "", "");
    // The reference stays usable because no further device is added to this builder; growing the
    // device list could move its elements.
    core::DeviceSnapshot& gpu = builder.LastDevice();
    gpu.gpuDetails.temperatureCelsius = SnapshotBuilder::Valid(65.5);
    builder.Engine("render", 0, 12.0).Engine("video", 0, 3.0);
    // Index 1 is the "video" engine. Its 3.0 is replaced by an unsupported figure, so only
    // "render" may be listed.
    gpu.engines[1].utilizationPercent = SystemInfoFigure<double>(ObservedValueStatus::unsupported);

    SystemInfoRows rows = CategoryRows(builder.Get(), "graphics");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].caption, QStringLiteral("Graphics"));
    EXPECT_EQ(SystemInfoRowValue(rows[0].children, "Temperature"), QStringLiteral("65.50 °C"));
    const SystemInfoRow& engines = rows[0].children.back();
    ASSERT_EQ(engines.caption, QStringLiteral("Engines"));
    // "Engines" is a bare heading: the percentages belong to its children.
    EXPECT_TRUE(engines.value.isEmpty());
    ASSERT_EQ(engines.children.size(), 1u);
    EXPECT_EQ(engines.children[0].caption, QStringLiteral("render"));
    EXPECT_EQ(engines.children[0].value, QStringLiteral("12.0%"));

    // Engines that report no utilisation give no heading.
    gpu.engines[0].utilizationPercent = SystemInfoFigure<double>(ObservedValueStatus::unsupported);
    rows = CategoryRows(builder.Get(), "graphics");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(SystemInfoRowValue(rows[0].children, "Engines"), std::nullopt);
    // The temperature is still known, so the adapter keeps its entry and loses just the engine
    // heading.
    EXPECT_EQ(SystemInfoRowCaptions(rows[0].children), QStringList({"Temperature"}));
}

}  // namespace
}  // namespace kavo::host::linux_client
