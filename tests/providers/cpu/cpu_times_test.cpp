/*
 * Tests the path from the text of /proc/stat to load percentages. The parser turns lines into
 * cumulative counters, ComputeCpuTimesUsage compares two sets of counters, and
 * CollectProcessorTimes joins both for the whole machine and for single processors. The baseline
 * carries counters from one pass to the next, so load appears from the second good pass on. A
 * fixture class keeps the baseline and the record alive between passes, and a failed pass clears
 * the baseline.
 */
#include "providers/cpu/cpu_times.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/support/fixture_path.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;
using test_support::ScratchDir;

constexpr std::uint64_t kMax = 18446744073709551615ULL;

// The tests compare this provenance with the one in the results, so the computation has to pass it
// through unchanged.
core::ValueProvenance CpuProvenance() {
    core::ValueProvenance provenance;
    provenance.sourceId = "linux.cpu";
    provenance.generation = 3;
    provenance.quality = core::ValueQuality::authoritative;
    return provenance;
}

TEST(ParseProcStatCpuCounters, AcceptsAndRejectsLines) {
    struct Case {
        const char* line;
        int result;
    };
    // Four counters are the minimum, and columns beyond them must still be numbers. Processor
    // numbers end at 65535; a larger one gets its own error code, even when it does not fit in 32
    // bits.
    const Case cases[] = {
        {"cpu 10 20 30 40", 0},
        {"cpu7 1 2 3 4 5 6 7 8 9 10", 0},
        {"cpu65535 1 2 3 4", 0},
        {"cpu 10 20 30", kCpuLineMalformed},
        {"cpuX 1 2 3 4", kCpuLineMalformed},
        {"cpu-1 1 2 3 4", kCpuLineMalformed},
        {"cpu0 1 2 x 4", kCpuLineMalformed},
        {"cpu0 1 2 3 4 -5", kCpuLineMalformed},
        {"cpu65536 1 2 3 4", kCpuNumberOutOfRange},
        {"cpu99999999999 1 2 3 4", kCpuNumberOutOfRange},
    };
    for (const Case& c : cases) {
        ProcStatCpuCounters counters;
        EXPECT_EQ(ParseProcStatCpuCounters(c.line, counters), c.result) << c.line;
        // A rejected line must leave the counters untouched, so a caller never sees part of a bad
        // line.
        if (c.result != 0) {
            EXPECT_FALSE(counters.aggregatePresent) << c.line;
            EXPECT_TRUE(counters.perProcessor.empty()) << c.line;
        }
    }
}

TEST(ParseProcStatCpuCounters, MissingColumnsAreZeroAndGuestColumnsIgnored) {
    ProcStatCpuCounters counters;
    ASSERT_EQ(ParseProcStatCpuCounters("cpu 10 20 30 40", counters), 0);
    EXPECT_TRUE(counters.aggregatePresent);
    // The columns are user, nice, system, idle, iowait, irq, softirq and steal. A line with four
    // of them leaves the rest at zero.
    EXPECT_EQ(counters.aggregate, (CpuTimeCounters{10, 20, 30, 40, 0, 0, 0, 0}));

    ASSERT_EQ(ParseProcStatCpuCounters("cpu7 1 2 3 4 5 6 7 8 9 10", counters), 0);
    // Columns 9 and 10 hold guest time. Linux already includes it in user and nice time, so adding
    // it would count it twice.
    EXPECT_EQ(counters.perProcessor.at(7), (CpuTimeCounters{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ParseProcStatText, StopsAtTheFirstOtherLineAfterTheProcessors) {
    ProcStatCpuCounters counters;
    EXPECT_EQ(ParseProcStatText("cpu 1 1 1 1\ncpu0 1 1 1 1\ncpu1 1 1 1 1\nintr 5\ncpu9 1 1 1 1",
                                counters),
              0);
    ASSERT_EQ(counters.perProcessor.size(), 2U);
    // The line for cpu9 follows the intr line and is not reached, because scanning ends at the
    // first other line after the processors.
    EXPECT_EQ(counters.perProcessor.count(9), 0U);

    ProcStatCpuCounters noAggregate;
    // The text needs both the aggregate line and at least one processor line; either one alone is
    // malformed.
    EXPECT_EQ(ParseProcStatText("cpu0 1 1 1 1\n", noAggregate), kCpuLineMalformed);
    ProcStatCpuCounters noProcessors;
    EXPECT_EQ(ParseProcStatText("cpu 1 1 1 1\nintr 4\n", noProcessors), kCpuLineMalformed);
    ProcStatCpuCounters badLine;
    EXPECT_EQ(ParseProcStatText("cpu 1 1 1 1\ncpu70000 1 1 1 1\n", badLine), kCpuNumberOutOfRange);
}

TEST(ComputeCpuTimesUsage, ComputesSharesOrWaitsForUsableCounters) {
    struct Case {
        const char* name;
        CpuTimeCounters previous;
        bool previousPresent;
        CpuTimeCounters current;
        ObservedValueStatus status;
        double utilization;
        double kernel;
    };
    // Counters since boot, 1000 in total: 200 busy (user 100, system 100) and 800 idle. The rows
    // below are read as differences from these.
    const CpuTimeCounters base{100, 0, 100, 800, 0, 0, 0, 0};
    const Case cases[] = {
        {"first sample", {}, false, base, ObservedValueStatus::notYetAvailable, 0, 0},
        {"no progress", base, true, base, ObservedValueStatus::notYetAvailable, 0, 0},
        // busy +50 (user +30, system +20), total +100, kernel +20.
        {"half busy",
         base,
         true,
         {130, 0, 120, 850, 0, 0, 0, 0},
         ObservedValueStatus::valid,
         50,
         20},
        {"idle", base, true, {100, 0, 100, 900, 0, 0, 0, 0}, ObservedValueStatus::zero, 0, 0},
        {"steal counts as busy, iowait does not",
         base,
         true,
         {100, 0, 100, 850, 25, 0, 0, 25},
         ObservedValueStatus::valid,
         25,
         0},
        {"counter went backwards",
         base,
         true,
         {90, 0, 100, 900, 0, 0, 0, 0},
         ObservedValueStatus::notYetAvailable,
         0,
         0},
        {"saturated sums",
         {kMax, 0, 0, 5, 0, 0, 0, 0},
         true,
         {kMax, 0, 0, 9, 0, 0, 0, 0},
         ObservedValueStatus::notYetAvailable,
         0,
         0},
    };
    // The backwards row shows why totals alone are not enough: its total still grows from 1000 to
    // 1090 while user time falls from 100 to 90. In the saturated row both sums stop at the
    // maximum, so no progress can be measured.
    for (const Case& c : cases) {
        const CpuTimesUsage usage =
            ComputeCpuTimesUsage(c.previous, c.previousPresent, c.current, CpuProvenance());
        EXPECT_EQ(usage.utilizationPercent.status, c.status) << c.name;
        // The provenance is filled in even when there is no value yet.
        EXPECT_EQ(usage.kernelPercent.provenance, CpuProvenance()) << c.name;
        // Without a usable difference the value is unset, not 0, so that waiting cannot be
        // mistaken for an idle processor. The idle row does carry a value of 0.
        if (c.status == ObservedValueStatus::notYetAvailable) {
            EXPECT_FALSE(usage.utilizationPercent.value) << c.name;
            EXPECT_FALSE(usage.kernelPercent.value) << c.name;
        } else {
            EXPECT_DOUBLE_EQ(*usage.utilizationPercent.value, c.utilization) << c.name;
            EXPECT_DOUBLE_EQ(*usage.kernelPercent.value, c.kernel) << c.name;
        }
    }
}

std::string StatText(const std::string& processorLines) {
    // The intr line ends the processor section, as in the real file. The aggregate is the same in
    // every text built here, so tests that need machine load use PassAggregate.
    return "cpu  400 0 200 4000 0 0 0 0\n" + processorLines + "intr 1 2 3\nctxt 4\n";
}

// Runs collection passes over a scratch proc directory. Successive calls within one test share the
// baseline and the record, so their order matters. The sys directory is never written.
class ProcessorTimesPass : public ::testing::Test {
  protected:
    ProcessorTimesOutcome Pass(const std::string& statText) {
        tree_.Write("proc/stat", statText);
        return CollectProcessorTimes(baseline_, record_, CpuProvenance(), tree_.path() / "proc",
                                     tree_.path() / "sys");
    }
    void PassAggregate(const std::string& aggregate, const std::string& processors) {
        tree_.Write("proc/stat", aggregate + processors);
        outcome_ = CollectProcessorTimes(baseline_, record_, CpuProvenance(), tree_.path() / "proc",
                                         tree_.path() / "sys");
    }

    ScratchDir tree_;
    CpuTimesBaseline baseline_;
    core::SystemRecord record_;
    ProcessorTimesOutcome outcome_;
};

TEST_F(ProcessorTimesPass, FirstPassCountsProcessorsButHasNoLoadYet) {
    const auto outcome = Pass(StatText("cpu0 100 0 50 1000 0 0 0 0\ncpu2 100 0 50 1000 0 0 0 0\n"));
    EXPECT_TRUE(outcome.read);
    EXPECT_EQ(outcome.error, 0);
    // Processor numbers may have gaps. Position 1 of the record holds processor 2, so an index
    // must not be used as a processor number.
    EXPECT_EQ(outcome.processorNumbers, (std::vector<std::uint32_t>{0, 2}));
    EXPECT_EQ(record_.logicalProcessorCount, 2U);
    ASSERT_EQ(record_.logicalProcessors.size(), 2U);
    EXPECT_EQ(record_.logicalProcessors[1].number, 2);
    EXPECT_EQ(record_.logicalProcessors[1].group, 0);
    // The sys tree is empty, so the NUMA node stays unset and is not guessed as 0.
    EXPECT_FALSE(record_.logicalProcessors[1].numaNode);
    EXPECT_EQ(record_.cpuPercent.status, ObservedValueStatus::notYetAvailable);
    EXPECT_EQ(record_.cpuPercent.provenance.sourceId, "linux.cpu");
    for (const auto& processor : record_.logicalProcessors) {
        EXPECT_EQ(processor.utilizationPercent.status, ObservedValueStatus::notYetAvailable);
        EXPECT_EQ(processor.kernelPercent.status, ObservedValueStatus::notYetAvailable);
    }
}

TEST_F(ProcessorTimesPass, LaterPassesReportChangeAndToleratePerProcessorResets) {
    // Sets the baseline. The percentages in the next pass are differences from these counters.
    PassAggregate("cpu 200 0 100 2000\n", "cpu0 100 0 50 1000\ncpu1 100 0 50 1000\n");
    // cpu0 advanced normally; cpu1's counters went backwards (a hot-plug reset); cpu3 is new.
    PassAggregate("cpu 300 0 150 2150\n", "cpu0 150 0 75 1075\ncpu1 10 0 5 100\ncpu3 10 0 5 100\n");
    ASSERT_TRUE(outcome_.read);
    ASSERT_EQ(record_.logicalProcessors.size(), 3U);
    EXPECT_EQ(record_.cpuPercent.status, ObservedValueStatus::valid);
    // User +100, system +50 and idle +150 give 150 busy out of 300, or 50 percent. Kernel time is
    // 50 out of 300, about 16.7 percent.
    EXPECT_DOUBLE_EQ(*record_.cpuPercent.value, 50.0);
    EXPECT_DOUBLE_EQ(*record_.cpuKernelPercent.value, 50.0 / 3.0);
    // Processor 0 gained 50 user, 25 system and 75 idle: 75 busy out of 150.
    EXPECT_DOUBLE_EQ(*record_.logicalProcessors[0].utilizationPercent.value, 50.0);
    EXPECT_EQ(record_.logicalProcessors[1].utilizationPercent.status,
              ObservedValueStatus::notYetAvailable);
    // Processor 3 has no earlier counters, so it waits one pass, just like the processor that was
    // reset.
    EXPECT_EQ(record_.logicalProcessors[2].utilizationPercent.status,
              ObservedValueStatus::notYetAvailable);

    // The reset counters became the new baseline, so cpu1 reports again next time.
    PassAggregate("cpu 400 0 200 2300\n",
                  "cpu0 200 0 100 1150\ncpu1 20 0 10 110\ncpu3 20 0 10 110\n");
    EXPECT_EQ(record_.logicalProcessors[1].utilizationPercent.status, ObservedValueStatus::valid);
    // User +10, system +5 and idle +10 since the reset: 15 busy out of 25 is 60 percent.
    EXPECT_DOUBLE_EQ(*record_.logicalProcessors[1].utilizationPercent.value, 60.0);
}

TEST_F(ProcessorTimesPass, FailedReadFallsBackToOnlineCountAndForgetsTheBaseline) {
    Pass(StatText("cpu0 100 0 50 1000 0 0 0 0\n"));
    // Three counters are too few, so the file can be opened but its content is rejected. The
    // missing file is tried further down.
    Pass("cpu 1 2 3\n");
    EXPECT_EQ(record_.cpuPercent.status, ObservedValueStatus::transientError);
    EXPECT_EQ(record_.cpuKernelPercent.status, ObservedValueStatus::transientError);
    EXPECT_TRUE(record_.logicalProcessors.empty());
    // The count then comes from the machine that runs the test, not from the scratch tree, so it
    // is compared with the same system call.
    EXPECT_EQ(record_.logicalProcessorCount,
              static_cast<std::uint32_t>(sysconf(_SC_NPROCESSORS_ONLN)));
    // Keeping the old counters would make the next good pass report an average over the whole gap.
    EXPECT_FALSE(baseline_.previousCpuTimesPresent);

    tree_.Remove("proc/stat");
    const auto missing = CollectProcessorTimes(baseline_, record_, CpuProvenance(),
                                               tree_.path() / "proc", tree_.path() / "sys");
    EXPECT_FALSE(missing.read);
    // Error 2 is ENOENT, passed on from the failed open.
    EXPECT_EQ(missing.error, 2);
    EXPECT_TRUE(missing.processorNumbers.empty());

    // After a failure the next good pass starts over instead of spanning the gap.
    PassAggregate("cpu 500 0 300 5000\n", "cpu0 200 0 60 1100\n");
    EXPECT_EQ(record_.cpuPercent.status, ObservedValueStatus::notYetAvailable);
}

}  // namespace
}  // namespace kavo::providers
