/*
 * Checks how a hwmon chip is matched to the device it measures, using a writable copy of a sysfs
 * tree. A processor chip is tied to a package by its CPU list or by the package id in its label,
 * and becomes a system device when neither fits. The tests rewrite single files between calls, so
 * classification has to read the tree anew each time. A separate test covers the name rule that
 * links a disk to its NVMe controller.
 */
#include "providers/sensors/hwmon_chip.h"

#include <gtest/gtest.h>

#include "core/model/system_snapshot.h"
#include "tests/providers/sensors/sensor_fixture.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;
using testing::SysfsCopy;

// Processors 0 and 1 are on package 0, and 2 and 3 on package 1. Ids and ordinals coincide here.
std::optional<CpuPackageMap> TwoPackages() {
    std::vector<std::pair<std::uint32_t, std::int64_t>> pairs = {{0, 0}, {1, 0}, {2, 1}, {3, 1}};
    return BuildCpuPackageMap(pairs);
}

TEST(ClassifyHwmonChip, CoretempOfTheSecondPackageIsFoundByItsLabel) {
    SysfsCopy sys("laptop");
    // The directory is called coretemp.0 while the label names package 1, so the result cannot
    // come from the number in the path.
    sys.Write("sys/devices/platform/coretemp.0/hwmon/hwmon1/temp1_label", "Package id 1");
    core::SystemSnapshot snapshot;
    const HwmonChip chip = ClassifyHwmonChip(sys.sys() / "class/hwmon/hwmon1", snapshot, "coretemp",
                                             TwoPackages(), sys.sys() / "devices/system/cpu");
    EXPECT_TRUE(chip.isCpuPackage);
    EXPECT_TRUE(chip.attached);
    EXPECT_EQ(chip.deviceId, "cpu:package:1");
    EXPECT_EQ(chip.deviceName, "CPU package 1");
    // The class entry is a link, so the expected path is resolved before the comparison.
    EXPECT_EQ(chip.devicePath, fs::canonical(sys.sys() / "devices/platform/coretemp.0"));

    // An unknown package id gives no answer rather than a guess.
    sys.Write("sys/devices/platform/coretemp.0/hwmon/hwmon1/temp1_label", "Package id 7");
    const HwmonChip unknown =
        ClassifyHwmonChip(sys.sys() / "class/hwmon/hwmon1", snapshot, "coretemp", TwoPackages(),
                          sys.sys() / "devices/system/cpu");
    EXPECT_FALSE(unknown.isCpuPackage);
    EXPECT_TRUE(unknown.deviceId.starts_with("system/hwmon/"));
}

TEST(ClassifyHwmonChip, CpuListTiesAChipToItsPackage) {
    SysfsCopy sys("laptop");
    // List and label disagree on purpose: processors 2-3 belong to package 1, the label says
    // package 0, and the list has to win.
    sys.Write("sys/devices/platform/coretemp.0/local_cpulist", "2-3");
    sys.Write("sys/devices/platform/coretemp.0/hwmon/hwmon1/temp1_label", "Package id 0");
    core::SystemSnapshot snapshot;
    const HwmonChip chip = ClassifyHwmonChip(sys.sys() / "class/hwmon/hwmon1", snapshot, "coretemp",
                                             TwoPackages(), sys.sys() / "devices/system/cpu");
    EXPECT_EQ(chip.deviceId, "cpu:package:1");
}

TEST(ClassifyHwmonChip, TctlCountsOnlyWithoutTdie) {
    SysfsCopy sys("");
    const fs::path chip = "sys/class/hwmon/hwmon0";
    sys.Write(chip / "name", "k10temp");
    sys.Write(chip / "temp1_label", "Tctl");
    core::SystemSnapshot snapshot;
    std::vector<std::pair<std::uint32_t, std::int64_t>> pairs = {{0, 0}};
    const auto single = BuildCpuPackageMap(pairs);
    const fs::path cpus = sys.sys() / "devices/system/cpu";

    // With Tctl as the only reading it may stand for the package temperature. Once a Tdie label
    // appears, Tctl has to be ignored.
    EXPECT_FALSE(
        ClassifyHwmonChip(sys.root() / chip, snapshot, "k10temp", single, cpus).ignoreTctl);
    sys.Write(chip / "temp2_label", "Tdie");
    EXPECT_TRUE(ClassifyHwmonChip(sys.root() / chip, snapshot, "k10temp", single, cpus).ignoreTctl);
    // Removing Tdie isolates the next case: Tctl is now ignored because no package could be
    // determined, not because of a better reading.
    fs::remove(sys.root() / chip / "temp2_label");
    const HwmonChip unresolved =
        ClassifyHwmonChip(sys.root() / chip, snapshot, "k10temp", std::nullopt, cpus);
    EXPECT_FALSE(unresolved.isCpuPackage);
    EXPECT_TRUE(unresolved.ignoreTctl);
}

TEST(IsNamespaceOfController, NeedsTheNamespaceSeparator) {
    const auto disk = [](const char* name) {
        return testing::MakeDevice(core::DeviceKind::disk, name, name);
    };
    EXPECT_TRUE(IsNamespaceOfController("nvme1", disk("nvme1n1")));
    // "nvme10n1" also starts with "nvme1", so a plain prefix test would give a disk of controller
    // 10 to controller 1. The controller name must be followed directly by the "n" of the
    // namespace.
    EXPECT_FALSE(IsNamespaceOfController("nvme1", disk("nvme10n1")));
    EXPECT_FALSE(IsNamespaceOfController("nvme1", disk("nvme1")));
}

}  // namespace
}  // namespace kavo::providers
