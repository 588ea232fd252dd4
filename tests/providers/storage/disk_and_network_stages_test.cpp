// The disk and network stages inside the platform services' collection pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/model/system_snapshot.h"
#include "core/validation/snapshot_validation.h"
#include "providers/linux_platform_services.h"
#include "tests/providers/fixture_machine.h"

namespace kavo::providers {
namespace {

using S = core::ObservedValueStatus;
// Nanoseconds. With an elapsed time of exactly one second, a counter difference is already a rate
// per second.
constexpr std::int64_t kSecond = 1'000'000'000;

// The sequence set here comes back as lastGoodGeneration when a collector succeeds, so each pass
// needs its own number.
core::SampleRequest Request(std::uint64_t generation) {
    core::SampleRequest request;
    request.sequence = generation;
    request.cadence = kSecond;
    request.elapsed = kSecond;
    return request;
}

// A set drops the order in which devices were collected and any repeated name, so the comparisons
// below depend on neither.
std::set<std::string> NamesOf(const core::SystemSnapshot& snapshot, core::DeviceKind kind) {
    std::set<std::string> names;
    for (const auto& device : snapshot.devices) {
        if (device.key.kind == kind) names.insert(device.name);
    }
    return names;
}

TEST(DiskAndNetworkStages, ResetForgetsRatesButKeepsDiscriminators) {
    const testing::StorageMachine machine;
    machine.Write("proc/diskstats", "8 0 sda 5 0 100 7 5 0 100 9 0 10 20 0 0 0 0\n");
    LinuxPlatformOptions options;
    options.procRoot = machine.Proc();
    options.sysRoot = machine.Sys();
    options.devRoot = machine.Dev();
    // The root device is 8:2 while the diskstats line lists sda as 8:0. systemDisk is still
    // expected to be true, so the stage has to trace a partition number to its parent disk.
    options.rootDevice = [] { return BlockDeviceNumber{8, 2}; };
    options.routeProbe = [](int) { return std::string(); };
    LinuxPlatformServices services(options);

    const auto first = services.Collect(Request(1));
    ASSERT_TRUE(first);
    EXPECT_EQ(NamesOf(*first, core::DeviceKind::disk), std::set<std::string>{"sda"});
    EXPECT_EQ(services.CountersOf("linux.disk").lastGoodGeneration, 1U);
    // Only the read counters move: sectors read go from 100 to 300, and 200 sectors of 512 bytes
    // over the requested second give 102400 bytes per second. The exact comparison works because
    // the interval comes from the request, not from the time the test takes.
    machine.Write("proc/diskstats", "8 0 sda 6 0 300 7 5 0 100 9 0 10 20 0 0 0 0\n");
    const auto second = services.Collect(Request(2));
    ASSERT_TRUE(second);
    const core::DeviceSnapshot* disk = nullptr;
    for (const auto& device : second->devices) {
        if (device.key.kind == core::DeviceKind::disk) disk = &device;
    }
    ASSERT_NE(disk, nullptr);
    EXPECT_DOUBLE_EQ(*disk->readBytesPerSecond.value, 200.0 * 512);
    EXPECT_EQ(disk->diskDetails.systemDisk.value, true);
    // The key is kept to show that a reset does not give the same disk a new identity.
    const core::DeviceKey key = disk->key;

    // After the reset the third pass has no earlier counters to subtract, so the rate is
    // notYetAvailable rather than zero, although diskstats has not changed since the second pass.
    services.ResetBaselines();
    const auto third = services.Collect(Request(3));
    ASSERT_TRUE(third);
    for (const auto& device : third->devices) {
        if (device.key.kind != core::DeviceKind::disk) continue;
        EXPECT_EQ(device.key, key);
        EXPECT_EQ(device.readBytesPerSecond.status, S::notYetAvailable);
    }
    EXPECT_EQ(third->collectorStatus.at("network.interface"),
              ToCollectorStatus(services.DescribeCapabilities().at("network.interface")))
        << "no Wi-Fi reader yet: the default row stays";
}

TEST(DiskAndNetworkStagesLive, TwoPassesDescribeThisMachinesDisksAndInterfaces) {
    LinuxPlatformServices services;
    // The first pass only lays down the baselines; the checks use the second, where rates can
    // exist.
    ASSERT_TRUE(services.Collect(Request(1)));
    const auto snapshot = services.Collect(Request(2));
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(core::ValidateSnapshot(*snapshot), "");
    EXPECT_EQ(services.CountersOf("linux.disk").lastGoodGeneration, 2U);
    EXPECT_EQ(services.CountersOf("linux.network").lastGoodGeneration, 2U);

    std::set<std::string> interfaces;
    // Loopback is left out because the stage is expected not to list it.
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/net")) {
        if (entry.path().filename() != "lo") interfaces.insert(entry.path().filename());
    }
    EXPECT_EQ(NamesOf(*snapshot, core::DeviceKind::network), interfaces);

    // Checked in both directions: each reported disk must exist under /sys/block, then each
    // device-backed entry there must have been reported.
    const std::set<std::string> disks = NamesOf(*snapshot, core::DeviceKind::disk);
    for (const std::string& disk : disks) {
        EXPECT_TRUE(std::filesystem::exists("/sys/block/" + disk)) << disk;
    }
    // Every disk backed by a device (not a loop, ram, zram or stacked volume) is listed.
    for (const auto& entry : std::filesystem::directory_iterator("/sys/block")) {
        const std::string name = entry.path().filename();
        // Optical and floppy drives have a device link too, so they are excluded by name prefix.
        if (std::filesystem::exists(entry.path() / "device") && !name.starts_with("sr") &&
            !name.starts_with("fd")) {
            EXPECT_TRUE(disks.contains(name)) << name;
        }
    }
}

}  // namespace
}  // namespace kavo::providers
