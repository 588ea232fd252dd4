/*
 * Checks how pairs of logical processor and package id become a package map, and how that map and
 * a snapshot become telemetry device nodes. The map has to exist first, because both node builders
 * take it. Package nodes are added before processor nodes, and the assertions depend on that order
 * since they find devices by index. The candidate paths for a chip's CPU list are checked
 * separately, as plain path arithmetic.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/model/system_snapshot.h"
#include "providers/sensors/cpu_package_map.h"
#include "providers/sensors/cpu_topology_nodes.h"
#include "tests/providers/sensors/sensor_fixture.h"

namespace kavo::providers {
namespace {

using Pairs = std::vector<std::pair<std::uint32_t, std::int64_t>>;

// Ordinals are positions in the sorted list of ids, so ids with gaps still give dense numbers: ids
// 0 and 3 become ordinals 0 and 1.
TEST(BuildCpuPackageMap, NumbersPackagesInIdOrder) {
    Pairs pairs = {{3, 3}, {0, 0}, {2, 3}, {1, 0}};
    const auto map = BuildCpuPackageMap(pairs);
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->packageIds, (std::vector<std::int64_t>{0, 3}));
    ASSERT_EQ(map->cpus.size(), 4U);
    // The input lists the processors as 3, 0, 2, 1, so finding processor 2 at index 2 shows that
    // the result is sorted.
    EXPECT_EQ(map->cpus[2].logicalProcessor, 2U);
    EXPECT_EQ(map->cpus[2].packageOrdinal, 1U);
    EXPECT_EQ(map->PackageOrdinalOf(3), 1U);
    // The lookup takes a package id. 2 is a processor number here, not a package id, so there is
    // no answer.
    EXPECT_FALSE(map->PackageOrdinalOf(2).has_value());
}

// One bad pair discards the whole map: a processor listed twice, even with the same package, or a
// negative package id.
TEST(BuildCpuPackageMap, RefusesUnusableTopologyWhole) {
    Pairs empty;
    Pairs twice = {{2, 0}, {2, 0}, {1, 0}};
    Pairs negative = {{0, 0}, {1, -1}};
    EXPECT_FALSE(BuildCpuPackageMap(empty).has_value());
    EXPECT_FALSE(BuildCpuPackageMap(twice).has_value());
    EXPECT_FALSE(BuildCpuPackageMap(negative).has_value());
}

TEST(CpuListCandidatePaths, WalksUpFromTheDevice) {
    const auto paths =
        CpuListCandidatePaths("/sys/class/hwmon/hwmon3", "/sys/devices/platform/coretemp.0");
    // At each level local_cpulist comes before cpulist. The class entry's device link is tried
    // first, then the device path and its parents up to /sys, without the root directory.
    const std::vector<std::filesystem::path> expected = {
        "/sys/class/hwmon/hwmon3/device/local_cpulist",
        "/sys/class/hwmon/hwmon3/device/cpulist",
        "/sys/devices/platform/coretemp.0/local_cpulist",
        "/sys/devices/platform/coretemp.0/cpulist",
        "/sys/devices/platform/local_cpulist",
        "/sys/devices/platform/cpulist",
        "/sys/devices/local_cpulist",
        "/sys/devices/cpulist",
        "/sys/local_cpulist",
        "/sys/cpulist"};
    EXPECT_EQ(paths, expected);
    // The device path is eleven levels deep, but the walk covers only eight of them with two names
    // each, which gives 16 paths besides the two from the class entry.
    EXPECT_EQ(CpuListCandidatePaths("c", "/a/b/c/d/e/f/g/h/i/j/k").size(), 2U + 16U);
}

TEST(CpuTopologyNodes, TwoPackagesGetPackageAndLogicalNodes) {
    core::SystemSnapshot snapshot;
    testing::AddLogicalProcessors(snapshot, 8);
    snapshot.system.logicalProcessors[1].processorClass = core::LogicalProcessorClass::performance;
    snapshot.system.logicalProcessors[2].processorClass = core::LogicalProcessorClass::efficiency;
    snapshot.system.logicalProcessors[3].numaNode = 1;
    // A stale observation still has a usable value, so it is expected below as the text "false".
    snapshot.system.cpuDetails.virtualMachine = {core::ObservedValueStatus::stale, false, {}};
    snapshot.system.cpuDetails.frequencyDriver = {
        core::ObservedValueStatus::valid, "intel_pstate", {}};
    Pairs pairs;
    for (std::uint32_t cpu = 0; cpu < 8; ++cpu) {
        pairs.emplace_back(cpu, cpu < 4 ? 0 : 1);
    }
    const auto map = BuildCpuPackageMap(pairs);
    ASSERT_TRUE(map.has_value());

    core::HardwareTelemetryInventory inventory;
    AddCpuPackageNodes(snapshot, *map, inventory);
    AddLogicalProcessorNodes(snapshot, *map, inventory);
    // Two packages and eight processors make ten nodes. The packages take indexes 0 and 1, so
    // processor n is found at index n + 2.
    ASSERT_EQ(inventory.devices.size(), 10U);
    const auto& package0 = inventory.devices[0];
    EXPECT_EQ(package0.id, "cpu:package:0");
    EXPECT_EQ(package0.displayName, "CPU Package 0 (system totals)");
    EXPECT_EQ(package0.properties.at("logicalProcessorCount"), "4");
    EXPECT_EQ(package0.properties.at("virtualMachine"), "false");
    EXPECT_EQ(package0.properties.at("frequencyDriver"), "intel_pstate");
    EXPECT_FALSE(package0.properties.contains("frequencyGovernor"));
    EXPECT_EQ(inventory.devices[1].displayName, "CPU Package 1");
    // Properties of the whole system appear on the first package only, so they are not repeated
    // for each package.
    EXPECT_FALSE(inventory.devices[1].properties.contains("virtualMachine"));

    const auto& cpu1 = inventory.devices[3];
    EXPECT_EQ(cpu1.id, "cpu:logical:0:1");
    EXPECT_EQ(cpu1.displayName, "CPU 0:1");
    EXPECT_EQ(cpu1.properties.at("processorClass"), "performance");
    EXPECT_EQ(inventory.devices[4].properties.at("processorClass"), "efficiency");
    EXPECT_EQ(inventory.devices[2].properties.at("processorClass"), "unknown");
    // An unset NUMA node is left out, whereas an unset processor class is written as "unknown".
    EXPECT_FALSE(inventory.devices[2].properties.contains("numaNode"));
    EXPECT_EQ(inventory.devices[5].properties.at("numaNode"), "1");
    // The 0 in this id is not the package ordinal: processor 7 belongs to package 1, as its
    // parentId shows.
    EXPECT_EQ(inventory.devices[9].id, "cpu:logical:0:7");
    EXPECT_EQ(inventory.devices[9].parentId, "cpu:package:1");
}

}  // namespace
}  // namespace kavo::providers
