/*
 * Covers how the slow-changing facts about the processor are gathered: text parsing of cpuinfo,
 * core and socket counts, cache totals, clocks, and the ReadCpuIdentity call that joins them.
 * ReadCpuIdentity also takes the previous result and the current time, so that facts missing from
 * one read can be carried over and the result gets an expiry time. CpuIdentityDue then decides
 * from that cached result whether another read is needed. Inputs come from a fixture of a hybrid
 * machine or from scratch trees built in the test.
 */
#include "providers/cpu/cpu_identity.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "providers/procfs/text_parsers.h"
#include "tests/support/fixture_path.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using test_support::FixturePath;
using test_support::ScratchDir;

// Logical processor numbers of the hybrid fixture. The tests pass the list explicitly because the
// readers take it as an argument.
const std::vector<std::uint32_t> kEight{0, 1, 2, 3, 4, 5, 6, 7};

std::string ReadFixture(const std::string& relative) {
    std::ifstream in(FixturePath(relative));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path HybridCpuDirectory() {
    return FixturePath("cpu/hybrid_machine/sys/devices/system/cpu");
}

TEST(ParseDecimalText, AcceptsPlainDecimalsOnly) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // A point needs digits on both sides, so "5." and ".5" fail. Signs, exponents, blanks and a
    // comma are refused too.
    const Case cases[] = {
        {"2400.000", true, 2400.0}, {"17", true, 17.0},  {"3000.5", true, 3000.5},
        {"0.25", true, 0.25},       {"", false, 0},      {"-1", false, 0},
        {"1e3", false, 0},          {"1.2.3", false, 0}, {"5.", false, 0},
        {".5", false, 0},           {"+5", false, 0},    {" 5", false, 0},
        {"1,5", false, 0},
    };
    for (const Case& c : cases) {
        double value = 0.0;
        EXPECT_EQ(ParseDecimalText(c.text, &value), c.ok) << '"' << c.text << '"';
        // For refused text the expected value is 0, the value set before the call. Input such as
        // "1.2.3" must therefore not leave a half-parsed 1.2 behind.
        EXPECT_DOUBLE_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST(ParseCpuInfoText, ReadsX86AndArmFiles) {
    struct Case {
        const char* fixture;
        const char* modelName;
        std::optional<std::uint64_t> reportedHz;
        const char* virtualization;
        bool virtualMachine;
    };
    const Case cases[] = {
        // Flags end in "vmx" with no blank after it.
        {"cpu/hybrid_machine/proc/cpuinfo", "Example(R) Core(TM) i7-1260P", 2300000000,
         kVirtualizationSupported, false},
        // The first model name is empty; "svm_lock" is not "svm"; "hypervisor" ends the line.
        {"cpu/cpuinfo/x86_guest", "Example EPYC 7000", 2500250000, kVirtualizationSupported, true},
        {"cpu/cpuinfo/x86_zero_clock", "Example Slow CPU", std::nullopt, kVirtualizationNotReported,
         false},
        {"cpu/cpuinfo/arm", "Foo Board", std::nullopt, kVirtualizationNotReported, false},
    };
    for (const Case& c : cases) {
        const CpuInfoTextFacts facts = ParseCpuInfoText(ReadFixture(c.fixture));
        EXPECT_EQ(facts.modelName, c.modelName) << c.fixture;
        // The clock is optional: nullopt means that the text gave no usable clock, which is kept
        // apart from a clock of 0 Hz.
        EXPECT_EQ(facts.reportedAverageHz, c.reportedHz) << c.fixture;
        EXPECT_EQ(facts.virtualization, c.virtualization) << c.fixture;
        EXPECT_EQ(facts.virtualMachine, c.virtualMachine) << c.fixture;
    }
}

TEST(ParseCpuInfoText, FindsVirtualizationFlagsAsWholeWords) {
    struct Case {
        const char* text;
        bool hardware;
        bool guest;
    };
    // The flag has to be a complete word in the value of a flags line. "vmxx" and "nohypervisor"
    // merely contain a flag, and in the last row "vmx" stands in the key, before the colon.
    const Case cases[] = {
        {"flags\t: fpu vmx", true, false},
        {"flags\t: svm fpu", true, false},
        {"flags\t: vmx\n", true, false},
        {"flags\t: fpu hypervisor", false, true},
        {"flags\t: vmxx svm_lock nohypervisor", false, false},
        {"vmx flags\t: vnmi ept", false, false},
    };
    for (const Case& c : cases) {
        const CpuInfoTextFacts facts = ParseCpuInfoText(c.text);
        EXPECT_EQ(facts.virtualization,
                  c.hardware ? kVirtualizationSupported : kVirtualizationNotReported)
            << c.text;
        EXPECT_EQ(facts.virtualMachine, c.guest) << c.text;
    }
}

TEST(ReadCpuTopology, CountsCoresAndSocketsOfAHybridMachine) {
    const CpuTopology topology = ReadCpuTopology(kEight, HybridCpuDirectory());
    EXPECT_TRUE(topology.complete);
    // Eight logical processors give six cores, since processors that share a package and core id
    // are counted once.
    EXPECT_EQ(topology.physicalCoreCount, 6U);
    EXPECT_EQ(topology.socketCount, 1U);
    EXPECT_EQ(topology.packageOfProcessor.at(5), 0);
    // The pair holds the package id first and the core id second. Both stay text, and the package
    // is part of the key because core ids can repeat between sockets.
    EXPECT_EQ(topology.coreOfProcessor.at(3), (std::pair<std::string, std::string>{"0", "4"}));
    // An empty processor list must not pass as a complete topology with zero cores.
    EXPECT_FALSE(ReadCpuTopology({}, HybridCpuDirectory()).complete);
}

TEST(ReadCpuTopology, MissingOrNegativePackageMakesItIncomplete) {
    ScratchDir tree;
    tree.Write("cpu0/topology/physical_package_id", "0\n");
    tree.Write("cpu0/topology/core_id", "0\n");
    tree.Write("cpu1/topology/physical_package_id", "-1\n");
    tree.Write("cpu1/topology/core_id", "1\n");
    tree.Write("cpu2/topology/core_id", "2\n");
    const CpuTopology topology = ReadCpuTopology({0, 1, 2}, tree.path());
    EXPECT_FALSE(topology.complete);
    // Only cpu0 has a usable package number: cpu1 reports -1 and cpu2 has no package file.
    EXPECT_EQ(topology.packageOfProcessor.size(), 1U);
    EXPECT_EQ(topology.coreOfProcessor.size(), 2U);
    // The socket count is 2 although packageOfProcessor holds one entry, so it cannot be taken
    // from the size of that map. A caller has to look at complete before relying on the counts.
    EXPECT_EQ(topology.socketCount, 2U);
}

TEST(ReadCpuCacheTotals, CountsSharedCachesOnce) {
    const CpuCacheTotals totals = ReadCpuCacheTotals(kEight, HybridCpuDirectory());
    // Each of the six cores adds 48 KiB and 32 KiB of level 1 cache: 6 * 80 * 1024 = 491520 bytes.
    // Adding up per logical processor would count the caches of sibling threads twice.
    EXPECT_EQ(totals.l1CacheBytes, 6U * (48 + 32) * 1024);
    // Two caches of 1280 KiB and one of 2048 KiB make 4608 KiB, or 4718592 bytes.
    EXPECT_EQ(totals.l2CacheBytes, (2U * 1280 + 2048) * 1024);
    EXPECT_EQ(totals.l3CacheBytes, 12U * 1024 * 1024);
}

TEST(ReadCpuCacheTotals, PairwiseSharingAndUnreadableSizes) {
    ScratchDir tree;
    // Hexadecimal masks of the processors that share a cache. 03 covers processors 0 and 1, 0c
    // covers 2 and 3, and so on, which gives four separate caches.
    const char* maps[] = {"03", "03", "0c", "0c", "30", "30", "c0", "c0"};
    for (int n = 0; n < 8; ++n) {
        const std::string index = "cpu" + std::to_string(n) + "/cache/index0/";
        tree.Write(index + "level", "1\n");
        tree.Write(index + "type", "Data\n");
        tree.Write(index + "size", "32K\n");
        tree.Write(index + "shared_cpu_map", std::string(maps[n]) + "\n");
        const std::string l2 = "cpu" + std::to_string(n) + "/cache/index2/";
        tree.Write(l2 + "level", "2\n");
        tree.Write(l2 + "type", "Unified\n");
        // Processor 5 gets a size with a unit but no digits. The other seven descriptions of the
        // same shared cache remain readable.
        tree.Write(l2 + "size", n == 5 ? "K\n" : "1M\n");
        tree.Write(l2 + "shared_cpu_map", "ff\n");
    }
    const CpuCacheTotals totals = ReadCpuCacheTotals(kEight, tree.path());
    // Four distinct masks at 32 KiB each: 4 * 32768 = 131072 bytes.
    EXPECT_EQ(totals.l1CacheBytes, 131072U);
    EXPECT_FALSE(totals.l2CacheBytes) << "one description without a size spoils the level";
    // No level 3 description exists in this tree, so the total stays unset and does not become 0.
    EXPECT_FALSE(totals.l3CacheBytes);
}

TEST(ReadCpuCurrentFrequencies, SumsSaturatingAndRefillsTheMap) {
    ScratchDir tree;
    tree.Write("cpu0/cpufreq/scaling_cur_freq", "18446744073709551615\n");
    tree.Write("cpu1/cpufreq/scaling_cur_freq", "1\n");
    tree.Write("cpu2/cpufreq/scaling_cur_freq", "garbage\n");
    // Processor 9 is not in the list below, so this entry has to be gone afterwards.
    std::map<std::uint32_t, std::uint64_t> perProcessor{{9, 9}};
    const CurrentFrequencySum sum =
        ReadCpuCurrentFrequencies({0, 1, 2, 3}, tree.path(), &perProcessor);
    // The largest 64-bit value plus 1 stays at the maximum; wrapping around would report 0. The
    // count is 2 because cpu2 holds no number and cpu3 has no file.
    EXPECT_EQ(sum.sumKhz, 18446744073709551615ULL);
    EXPECT_EQ(sum.count, 2U);
    EXPECT_EQ(perProcessor,
              (std::map<std::uint32_t, std::uint64_t>{{0, 18446744073709551615ULL}, {1, 1}}));
}

TEST(ReadCpuIdentity, ReadsEverythingFromAHybridMachine) {
    const ProcCpuInfo info = ReadCpuIdentity(kEight, HybridCpuDirectory(),
                                             FixturePath("cpu/hybrid_machine/proc"), {}, 1000);
    EXPECT_TRUE(info.valid);
    // The expiry time is the time passed in, 1000 ns, plus the fixed lifetime.
    EXPECT_EQ(info.expiresAt, 1000 + kCpuIdentityLifetimeNs);
    EXPECT_EQ(info.processorNumbers, kEight);
    EXPECT_EQ(info.baseFrequencyKhz, 2100000U);
    EXPECT_EQ(info.frequencyDriver, "intel_pstate");
    EXPECT_EQ(info.modelName, "Example(R) Core(TM) i7-1260P");
    EXPECT_EQ(info.physicalCoreCount, 6U);
    EXPECT_EQ(info.virtualization, std::string(kVirtualizationSupported));
    EXPECT_EQ(info.virtualMachine, false);
}

TEST(ReadCpuIdentity, FallsBackToMaximumClockAndCarriesMissingFactsForward) {
    ScratchDir tree;
    const auto cpu = tree.path() / "sys";
    tree.Write("sys/cpu0/cpufreq/cpuinfo_max_freq", "3600000\n");
    tree.Write("sys/cpu0/topology/physical_package_id", "0\n");
    tree.Write("sys/cpu0/topology/core_id", "0\n");
    tree.Write("sys/cpu1/topology/physical_package_id", "0\n");
    tree.Write("sys/cpu1/topology/core_id", "1\n");
    tree.Write("proc/cpuinfo", "model name\t: First\ncpu MHz\t: 1000.0\n");
    const ProcCpuInfo first = ReadCpuIdentity({0, 1}, cpu, tree.path() / "proc", {}, 0);
    // No base frequency file is written in this tree, so the maximum clock takes its place, in kHz
    // like the file.
    EXPECT_EQ(first.baseFrequencyKhz, 3600000U);
    EXPECT_EQ(first.physicalCoreCount, 2U);

    // The second read loses cpuinfo and one topology file.
    tree.Remove("proc/cpuinfo");
    tree.Remove("sys/cpu1/topology/core_id");
    const ProcCpuInfo second = ReadCpuIdentity({0, 1}, cpu, tree.path() / "proc", first, 10);
    EXPECT_EQ(second.modelName, "First");
    // The 1000.0 MHz from the first read, converted to Hz, comes from the previous result because
    // cpuinfo is gone.
    EXPECT_EQ(second.reportedAverageHz, 1000000000U);
    // Processor 1 has no core id now. Counting from this read alone would lose a core, so the
    // earlier topology is kept.
    EXPECT_EQ(second.physicalCoreCount, 2U);
    EXPECT_EQ(second.coreOfProcessor.size(), 2U);

    // A different processor list carries nothing forward.
    const ProcCpuInfo other = ReadCpuIdentity({0}, cpu, tree.path() / "proc", first, 20);
    EXPECT_TRUE(other.modelName.empty());
    // The virtualization field is unset here, which differs from the "not reported" text given
    // when cpuinfo was read but held no flag.
    EXPECT_FALSE(other.virtualization);
}

TEST(CpuIdentityDue, RereadsWhenInvalidExpiredOrTheProcessorsChanged) {
    ProcCpuInfo cache;
    EXPECT_TRUE(CpuIdentityDue(cache, {0, 1}, 0));
    cache.valid = true;
    cache.processorNumbers = {0, 1};
    cache.expiresAt = 60 * 1000000000LL;
    EXPECT_FALSE(CpuIdentityDue(cache, {0, 1}, 10 * 1000000000LL));
    // The expiry time itself already counts as expired: at 60 s the read is due, at 10 s it is
    // not.
    EXPECT_TRUE(CpuIdentityDue(cache, {0, 1}, 60 * 1000000000LL));
    EXPECT_TRUE(CpuIdentityDue(cache, {0}, 10 * 1000000000LL));
}

}  // namespace
}  // namespace kavo::providers
