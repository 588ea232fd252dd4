/*
 * Exercises a reader that keeps per-processor sysfs files open between samples, against a scratch
 * directory that stands for the cpu tree. Track names the directory and the processors, and
 * ReadUnsigned then fetches one attribute of one processor. ReadCpuCurrentFrequencies takes the
 * directory, the list and the same reader in a single call and also refills a clock map owned by
 * the caller.
 */
#include "providers/cpu/cpu_attribute_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "providers/cpu/cpu_identity.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using test_support::ScratchDir;
using Clocks = std::map<std::uint32_t, std::uint64_t>;

TEST(CpuAttributeFiles, ReadsAKeptFileAgainWhenItsValueChanges) {
    ScratchDir tree;
    tree.Write("cpu0/cpufreq/scaling_cur_freq", "1200000\n");
    CpuAttributeFiles files;
    files.Track(tree.path(), {0});
    EXPECT_EQ(files.ReadUnsigned(0, CpuAttribute::currentFrequency), 1200000U);
    // Rewritten in place, as sysfs regenerates the text behind the same open file.
    tree.Write("cpu0/cpufreq/scaling_cur_freq", "3400000\n");
    EXPECT_EQ(files.ReadUnsigned(0, CpuAttribute::currentFrequency), 3400000U);
    tree.Write("cpu0/cpufreq/scaling_cur_freq", "junk\n");
    // Text that is not a number gives no value; the 3400000 from the previous read must not be
    // repeated.
    EXPECT_FALSE(files.ReadUnsigned(0, CpuAttribute::currentFrequency));
}

TEST(CpuAttributeFiles, PicksUpAFileThatAppearsLater) {
    ScratchDir tree;
    CpuAttributeFiles files;
    files.Track(tree.path(), {0});
    // A failed open must not be remembered as final, because the same reader has to find the file
    // once it exists, with no second Track call.
    EXPECT_FALSE(files.ReadUnsigned(0, CpuAttribute::energyPerfBias));
    tree.Write("cpu0/power/energy_perf_bias", "6\n");
    EXPECT_EQ(files.ReadUnsigned(0, CpuAttribute::energyPerfBias), 6U);
}

TEST(CpuAttributeFiles, ProcessorThatLeavesAndReturnsIsReadFromItsNewFile) {
    ScratchDir tree;
    tree.Write("cpu0/cpufreq/scaling_cur_freq", "1000\n");
    tree.Write("cpu1/cpufreq/scaling_cur_freq", "2000\n");
    CpuAttributeFiles files;
    Clocks clocks;
    EXPECT_EQ(ReadCpuCurrentFrequencies({0, 1}, tree.path(), files, &clocks).count, 2U);
    EXPECT_EQ(clocks, (Clocks{{0, 1000}, {1, 2000}}));

    // Offline: the processor leaves the list and its directory goes.
    std::filesystem::remove_all(tree.path() / "cpu1");
    EXPECT_EQ(ReadCpuCurrentFrequencies({0}, tree.path(), files, &clocks).count, 1U);
    EXPECT_EQ(clocks, (Clocks{{0, 1000}}));

    // Back online with a new file: the old descriptor must not be read.
    tree.Write("cpu1/cpufreq/scaling_cur_freq", "2500\n");
    // The sum is 1000 + 2500 = 3500. Reading the kept file of the removed cpu1 would give 1000 +
    // 2000 = 3000 instead.
    EXPECT_EQ(ReadCpuCurrentFrequencies({0, 1}, tree.path(), files, &clocks).sumKhz, 3500U);
    EXPECT_EQ(clocks, (Clocks{{0, 1000}, {1, 2500}}));
}

TEST(CpuAttributeFiles, ClockMapHoldsExactlyThisSamplesReadableProcessors) {
    ScratchDir tree;
    tree.Write("cpu0/cpufreq/scaling_cur_freq", "1\n");
    tree.Write("cpu2/cpufreq/scaling_cur_freq", "3\n");
    CpuAttributeFiles files;
    // Both starting entries are stale: processor 1 is listed but has no file, and processor 5 is
    // not listed. Neither may survive the refill.
    Clocks clocks{{1, 7}, {5, 9}};
    ReadCpuCurrentFrequencies({0, 1, 2}, tree.path(), files, &clocks);
    EXPECT_EQ(clocks, (Clocks{{0, 1}, {2, 3}}));
    // Processor 0 stays in the list but loses its file, so its earlier clock has to leave the map.
    std::filesystem::remove(tree.path() / "cpu0/cpufreq/scaling_cur_freq");
    tree.Write("cpu1/cpufreq/scaling_cur_freq", "2\n");
    ReadCpuCurrentFrequencies({2, 1, 0}, tree.path(), files, &clocks);
    EXPECT_EQ(clocks, (Clocks{{1, 2}, {2, 3}})) << "an unordered list still refills the map";
}

TEST(CpuAttributeFiles, AnotherDirectoryDropsTheKeptFiles) {
    ScratchDir one;
    ScratchDir two;
    one.Write("cpu0/cpufreq/scaling_max_freq", "100\n");
    two.Write("cpu0/cpufreq/scaling_max_freq", "200\n");
    CpuAttributeFiles files;
    files.Track(one.path(), {0});
    EXPECT_EQ(files.ReadUnsigned(0, CpuAttribute::maximumFrequency), 100U);
    // Processor and attribute are the same as before, so the directory alone has to invalidate the
    // kept file.
    files.Track(two.path(), {0});
    EXPECT_EQ(files.ReadUnsigned(0, CpuAttribute::maximumFrequency), 200U);
}

}  // namespace
}  // namespace kavo::providers
