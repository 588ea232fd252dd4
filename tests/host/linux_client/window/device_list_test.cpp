/*
 * Checks the device list a window shows, as built from a snapshot: its order, the merging of disks
 * and network interfaces, and the energy and thermals devices that are added even to an empty
 * snapshot. The ordering and the energy device are also tested through their own functions. While
 * interfaces are listed apart, a combined network summary is handed out beside the list; once they
 * are merged, it is withheld. The last test takes the same path through a real window, where
 * changing a combine setting rebuilds the list from the snapshot already received.
 */
#include "host/linux_client/window/device_list.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "host/linux_client/program/program_entry.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using core::DeviceKind;
using Status = core::ObservedValueStatus;

std::vector<std::string> Ids(const std::vector<core::DeviceSnapshot>& devices) {
    std::vector<std::string> ids;
    for (const auto& d : devices) ids.push_back(d.key.id);
    return ids;
}

// The builder always writes a summary through a reference, so a scratch one receives it when the
// caller does not ask for it.
std::vector<core::DeviceSnapshot> Build(const core::SystemSnapshot& snapshot,
                                        DeviceListChoices choices = {},
                                        std::optional<core::DeviceSnapshot>* summary = nullptr) {
    std::vector<core::DeviceSnapshot> devices;
    std::optional<core::DeviceSnapshot> scratch;
    BuildWindowDeviceList(snapshot, choices, devices, summary ? *summary : scratch);
    return devices;
}

TEST(DeviceListTest, SavedOrderPlacesNewDevicesBesideTheirKind) {
    const std::vector<DeviceOrderRecord> records = {
        {DeviceKind::cpu, "cpu:system-cpu"},
        {DeviceKind::memory, "memory:mem"},
        {DeviceKind::disk, "disk:sda"},
        {DeviceKind::energy, "energy:system.energy"},
        {DeviceKind::thermals, "thermals:system.thermals"},
    };
    // Each order lists indexes into the records, in display order. In the third row "disk:gone"
    // matches nothing and is skipped, and the lower kinds are placed before the saved energy
    // device. In the fourth row the second "disk:sda" finds no unclaimed device and is ignored,
    // leaving disk, then cpu, with memory after cpu.
    const struct {
        std::vector<std::string> saved;
        std::vector<std::size_t> order;
    } cases[] = {
        // thermals, cpu, then memory after cpu (the last of a lower kind), disk, energy.
        {{"thermals:system.thermals", "cpu:system-cpu"}, {4, 0, 1, 2, 3}},
        {{}, {0, 1, 2, 3, 4}},
        {{"disk:gone", "energy:system.energy"}, {0, 1, 2, 3, 4}},
        {{"disk:sda", "disk:sda", "cpu:system-cpu"}, {2, 0, 1, 3, 4}},
    };
    for (const auto& c : cases) EXPECT_EQ(ComputeDeviceOrder(records, c.saved), c.order);

    // A repeated entry claims a second device with the same key when there is one.
    const std::vector<DeviceOrderRecord> twins = {
        {DeviceKind::cpu, "cpu:c"}, {DeviceKind::disk, "disk:x"}, {DeviceKind::disk, "disk:x"}};
    // The two equal saved entries claim records 1 and 2 in turn; neither record is used twice.
    EXPECT_EQ(ComputeDeviceOrder(twins, {"disk:x", "disk:x", "cpu:c"}),
              (std::vector<std::size_t>{1, 2, 0}));
}

TEST(DeviceListTest, DisksTakeNameOrderWithinTheirOwnPositions) {
    auto builder = test::SnapshotBuilder();
    // The disks hold positions 1, 3 and 4, with memory between them. The expected list keeps
    // memory at 2, so disks are not gathered into one run.
    builder.CpuDevice(5, "c").Disk("sdc", 1, 1).Device(DeviceKind::memory, "m", "Memory");
    builder.Disk("sda", 1, 1).Disk("sdb", 1, 1);
    core::SystemSnapshot s = builder.Get();
    // Names are set to the ids, so name order can be read directly from the ids compared below.
    for (auto& d : s.devices) d.name = d.key.id;
    // An order that keeps the snapshot's positions, so only the disk order shows.
    const std::vector<std::string> saved = {"cpu:c", "disk:sda", "memory:m", "disk:sdb",
                                            "disk:sdc"};
    DeviceListChoices choices;
    // The choices hold only a pointer, so the saved order has to live until the list is built.
    choices.savedOrder = &saved;
    std::vector<core::DeviceSnapshot> devices;
    std::optional<core::DeviceSnapshot> summary;
    BuildWindowDeviceList(s, choices, devices, summary);
    // Energy and thermals are missing from the saved order and so land at the end, after the
    // devices it places.
    EXPECT_EQ(Ids(devices), (std::vector<std::string>{"c", "sda", "m", "sdb", "sdc",
                                                      "system.energy", "system.thermals"}));
}

TEST(DeviceListTest, EmptySnapshotGivesEnergyThenThermals) {
    const core::SystemSnapshot s = test::SnapshotBuilder().Get();
    const auto devices = Build(s);
    ASSERT_EQ(Ids(devices), (std::vector<std::string>{"system.energy", "system.thermals"}));
    EXPECT_EQ(devices[0].name, "Energy");
    EXPECT_EQ(devices[1].name, "Thermals");
    EXPECT_EQ(devices[1].detail, "Unavailable");
    EXPECT_EQ(devices[1].activityPercent.status, Status::unsupported);
}

// Three situations: no reading at all, which keeps the name "Energy" and the unsupported status; a
// system reading flagged as covering the SoC only; and a refused system reading replaced by the
// package power from telemetry. The last two are both named "CPU Power", so the figure is not
// taken for the whole machine.
TEST(DeviceListTest, EnergyDeviceFallsBackToThePackagePower) {
    auto power = [](Status status, std::optional<double> value) {
        core::ObservedValue<double> v;
        v.status = status;
        v.value = value;
        return v;
    };
    {
        core::SystemSnapshot s = test::SnapshotBuilder().Get();
        s.system.systemPowerWatts = power(Status::unsupported, {});
        const auto energy = BuildEnergyDevice(s);
        EXPECT_EQ(energy.name, "Energy");
        EXPECT_EQ(energy.utilizationPercent.status, Status::unsupported);
    }
    {
        core::SystemSnapshot s = test::SnapshotBuilder().Get();
        s.system.systemPowerWatts = power(Status::valid, 12.5);
        s.system.systemPowerIsSocOnly = core::MakeObservedFlag(true, {});
        // A stale source is still shown, but marked as such, and joined to the package note by a
        // bullet.
        s.system.powerSource = {Status::stale, std::string("AC"), {}};
        const auto energy = BuildEnergyDevice(s);
        EXPECT_EQ(energy.name, "CPU Power");
        EXPECT_EQ(energy.detail, "AC (stale) \u2022 CPU package");
        EXPECT_EQ(energy.utilizationPercent.value, 12.5);
    }
    {
        core::SystemSnapshot s =
            test::SnapshotBuilder().Telemetry("cpu:package:0", "cpu.package.power_w", 7.25).Get();
        s.system.systemPowerWatts = power(Status::accessDenied, {});
        const auto energy = BuildEnergyDevice(s);
        EXPECT_EQ(energy.name, "CPU Power");
        // No power source is set here, so the detail is the package note alone, without a
        // separator.
        EXPECT_EQ(energy.detail, "CPU package");
        EXPECT_EQ(energy.utilizationPercent.value, 7.25);
    }
}

TEST(DeviceListTest, NetworkSummaryOnlyWhileInterfacesAreApart) {
    const core::SystemSnapshot s = test::SnapshotBuilder()
                                       .NetworkInterface("eth0", 10, 20)
                                       .NetworkInterface("wlan0", 1, 2)
                                       .Get();
    std::optional<core::DeviceSnapshot> summary;
    DeviceListChoices apart;
    auto devices = Build(s, apart, &summary);
    EXPECT_EQ(Ids(devices),
              (std::vector<std::string>{"eth0", "wlan0", "system.energy", "system.thermals"}));
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->detail, "2 network interfaces combined");
    // The read rates 10 and 1 are added.
    EXPECT_EQ(summary->readBytesPerSecond.value, 11.0);

    DeviceListChoices together;
    together.combineNetwork = true;
    // The same summary variable still holds the value from the first build. The next check
    // therefore also shows that building clears an old summary and does not merely leave it
    // unwritten.
    devices = Build(s, together, &summary);
    EXPECT_FALSE(summary);
    EXPECT_EQ(devices.front().key.id, "kavo.combined.Network");
}

// The merged devices read in the user's language like the tiles beside them, while their ids,
// which saved orders name, stay the same in every language.
TEST(DeviceListTest, MergedDevicesAreNamedInTheUsersLanguage) {
    const core::SystemSnapshot s = test::SnapshotBuilder()
                                       .Disk("sda", 1, 2)
                                       .Disk("sdb", 3, 4)
                                       .NetworkInterface("eth0", 10, 20)
                                       .NetworkInterface("wlan0", 1, 2)
                                       .Get();
    const struct {
        const char* language;
        const char* network;
        const char* disk;
    } cases[] = {
        {"en", "Network", "Disk"},
        {"de", "Netzwerk", "Datentr\u00e4ger"},
        {"zh-hans", "\u7f51\u7edc", "\u78c1\u76d8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Translators act on the whole application and belong to the caller here. They are removed
        // and deleted at the end of each round, so that the next language is not mixed with this
        // one.
        std::vector<QTranslator*> translators =
            InstallTranslators(LocaleForLanguage(QString::fromLatin1(c.language)));
        std::optional<core::DeviceSnapshot> summary;
        DeviceListChoices apart;
        // Merging the disks while the interfaces stay apart lets one build cover both a merged
        // device in the list and the separate summary.
        apart.combineDisks = true;
        const auto devices = Build(s, apart, &summary);
        ASSERT_TRUE(summary);
        EXPECT_EQ(summary->name, c.network);
        EXPECT_EQ(summary->key.id, "kavo.combined.Network");
        ASSERT_FALSE(devices.empty());
        // The snapshot has no processor or memory, so the merged disk comes first.
        EXPECT_EQ(devices.front().name, c.disk);
        EXPECT_EQ(devices.front().key.id, "kavo.combined.Disk");

        DeviceListChoices together;
        together.combineNetwork = true;
        const auto merged = Build(s, together, &summary);
        // Searched by id, because the disks are apart in this build and stand in front, and
        // because the name changes with the language.
        const auto network = std::find_if(merged.begin(), merged.end(), [](const auto& d) {
            return d.key.id == "kavo.combined.Network";
        });
        ASSERT_NE(network, merged.end());
        EXPECT_EQ(network->name, c.network);
        for (QTranslator* translator : translators) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

// Only the test with a real window needs a temporary home; those above work on snapshots alone.
class DeviceListWindowTest : public testing::TemporaryHome {};

TEST_F(DeviceListWindowTest, RebuildsFromTheCombineSettings) {
    WindowSeams seams;
    // The factory yields no platform services, so the devices expected below come from the
    // enqueued snapshot.
    seams.createPlatformServices = [] { return std::unique_ptr<providers::PlatformServices>(); };
    TaskManagerWindow window(nullptr, StartupOptions{}, seams);
    // Both settings are given explicitly, so the test does not depend on their defaults.
    window.SetCombinedDevices(DeviceKind::disk, true);
    window.SetCombinedDevices(DeviceKind::network, false);
    window.EnqueueSnapshot(test::SnapshotBuilder()
                               .SampledAt(1'000'000'000)
                               .Disk("sda", 1, 2)
                               .Disk("sdb", 3, 4)
                               .NetworkInterface("eth0", 1, 1)
                               .NetworkInterface("eth1", 1, 1)
                               .Share());
    // The snapshot is only queued above; the event loop has to run before the device list reflects
    // it.
    QCoreApplication::processEvents();
    EXPECT_EQ(Ids(window.Devices()),
              (std::vector<std::string>{"kavo.combined.Disk", "eth0", "eth1", "system.energy",
                                        "system.thermals"}));
    EXPECT_TRUE(TaskManagerWindowTestPeer::CombinedNetworkSummary(window));

    // Merging the interfaces rebuilds the list at once, without waiting for a sample.
    window.SetCombinedDevices(DeviceKind::network, true);
    // Index 1 follows the merged disk: two interfaces have shrunk to one entry and the summary is
    // gone with them.
    EXPECT_EQ(window.Devices()[1].key.id, "kavo.combined.Network");
    EXPECT_FALSE(TaskManagerWindowTestPeer::CombinedNetworkSummary(window));
}

}  // namespace
}  // namespace kavo::host::linux_client
