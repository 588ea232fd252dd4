/*
 * Checks how /proc/diskstats text becomes per-disk counters and how two sets of counters become
 * rates. The parser tests feed literal text or a fixture directory and look at the map and the
 * error number it hands back. The rate tests skip the parser: they build records by hand and pass
 * an optional earlier record, a current one and an interval in nanoseconds to
 * ComputeBlockDeviceRates. Totals need the current record alone, while rates also need a usable
 * earlier record and interval, so a figure can be missing while its neighbours are present.
 */
#include "providers/storage/disk_stats.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/providers/fixture_machine.h"

namespace kavo::providers {
namespace {

using S = core::ObservedValueStatus;
constexpr std::uint64_t kSecond = 1'000'000'000;

const core::ValueProvenance kProvenance{"linux.disk", 3, 1000, 1'000'000'000,
                                        core::ValueQuality::authoritative};

TEST(ParseDiskStats, KeepsWellFormedLinesOfOldAndNewKernels) {
    // Starts at -1 so that the 0 expected below must have been written by the parser.
    std::int32_t error = -1;
    // Of these lines two names survive. sda appears twice and the 20-field line replaces the
    // 14-field one; the others fail on field count, a minus sign, a value above 64 bits, or
    // 4294967296, which is one more than a 32-bit major can hold. A bad line is dropped alone and
    // does not turn the call into an error.
    const DiskStatsMap stats = ParseDiskStatsText(
        "   8       0 sda 10 1 200 30 20 2 400 50 0 70 80\n"                // 14 fields
        "   8       0 sda 11 1 201 31 21 2 401 51 0 71 81 0 0 0 0 0 0 0\n"  // 20 fields
        " 259       0 nvme0n1 1 0 8 1 2 0 16 2 0 3 3 0\n"
        "   8      16 sdb 1 0 8 1 2 0 16 2 0 3\n"                         // 13: too few
        "   8      32 sdc -1 0 8 1 2 0 16 2 0 3 3 0\n"                    // signed
        "   8      48 sdd 1 0 99999999999999999999 1 2 0 16 2 0 3 3 0\n"  // overflow
        "4294967296 0 sde 1 0 8 1 2 0 16 2 0 3 3 0\n"                     // major too big
        "\n",
        error);
    EXPECT_EQ(error, 0);
    ASSERT_EQ(stats.size(), 2U);
    const DiskStatRecord& sda = stats.at("sda");
    EXPECT_EQ(sda.readsCompleted, 11U) << "the later line wins";
    EXPECT_EQ(sda.sectorsRead, 201U);
    EXPECT_EQ(sda.readTimeMs, 31U);
    EXPECT_EQ(sda.writesCompleted, 21U);
    EXPECT_EQ(sda.sectorsWritten, 401U);
    EXPECT_EQ(sda.writeTimeMs, 51U);
    EXPECT_EQ(sda.ioTimeMs, 71U);
    EXPECT_EQ(stats.at("nvme0n1").major, 259U);
}

TEST(ParseDiskStats, ReportsUnreadableAndEmptyStatistics) {
    std::int32_t error = 0;
    EXPECT_TRUE(ParseDiskStatsText("\n\n  \n", error).empty());
    // Text without a usable line is an error of its own, distinct from the 2 reported below for a
    // file that cannot be opened.
    EXPECT_EQ(error, 71);
    const testing::StorageMachine machine;
    EXPECT_TRUE(ParseDiskStats(machine.Proc(), error).empty());
    EXPECT_EQ(error, 2) << "no diskstats file in the fixture";
}

// Written sectors are always half the read sectors, so one argument drives both directions and a
// mix-up of the two would show in the results.
DiskStatRecord Counters(std::uint64_t reads, std::uint64_t readMs, std::uint64_t writes,
                        std::uint64_t writeMs, std::uint64_t ioMs, std::uint64_t sectors = 0) {
    DiskStatRecord record;
    record.name = "sda";
    record.readsCompleted = reads;
    record.readTimeMs = readMs;
    record.writesCompleted = writes;
    record.writeTimeMs = writeMs;
    record.ioTimeMs = ioMs;
    record.sectorsRead = sectors;
    record.sectorsWritten = sectors / 2;
    return record;
}

// The expected statuses are compared in each case, the numbers only when the figure holds a value.
// A 0 beside notYetAvailable is therefore just a filler.
struct RateCase {
    const char* what;
    std::optional<DiskStatRecord> previous;
    DiskStatRecord current;
    std::uint64_t intervalNs;
    S active;
    double activeValue;
    S response;
    double responseValue;
    S readRate;
};

TEST(ComputeBlockDeviceRates, ActiveTimeResponseTimeAndThroughput) {
    const DiskStatRecord base = Counters(100, 1000, 100, 1000, 5000, 1000);
    // Active time is I/O milliseconds over the interval, capped at 100: 5250 - 5000 = 250 ms in
    // one second is 25 percent, and 1500 ms is 100. Response time is the time spent divided by
    // requests finished: (30 + 50) / (10 + 10) = 4 ms. A counter that went back withholds only the
    // figures built on it. After the 90 s pause 9000 ms still give 10 percent, but throughput is
    // withheld although the sector count grew.
    const std::vector<RateCase> cases = {
        {"first sample", std::nullopt, base, kSecond, S::notYetAvailable, 0, S::notYetAvailable, 0,
         S::notYetAvailable},
        {"250 ms of I/O in 1 s", base, Counters(100, 1000, 100, 1000, 5250, 1000), kSecond,
         S::valid, 25, S::zero, 0, S::zero},
        {"1500 ms of I/O in 1 s", base, Counters(100, 1000, 100, 1000, 6500, 3000), kSecond,
         S::valid, 100, S::zero, 0, S::valid},
        {"10+10 requests in 30+50 ms", base, Counters(110, 1030, 110, 1050, 5080, 1000), kSecond,
         S::valid, 8, S::valid, 4, S::zero},
        {"io time went back", base, Counters(110, 1030, 110, 1050, 4000, 1000), kSecond,
         S::notYetAvailable, 0, S::notYetAvailable, 0, S::zero},
        {"reads went back", base, Counters(90, 1030, 110, 1050, 5100, 1000), kSecond, S::valid, 10,
         S::notYetAvailable, 0, S::zero},
        {"90 s pause", base, Counters(110, 1030, 110, 1050, 14000, 2000), 90 * kSecond, S::valid,
         10, S::valid, 4, S::notYetAvailable},
        {"zero interval", base, base, 0, S::notYetAvailable, 0, S::notYetAvailable, 0,
         S::notYetAvailable},
    };
    for (const RateCase& c : cases) {
        const BlockDeviceRateFigures figures =
            ComputeBlockDeviceRates(c.previous, c.current, c.intervalNs, kProvenance);
        EXPECT_EQ(figures.activeTimePercent.status, c.active) << c.what;
        if (figures.activeTimePercent.value) {
            EXPECT_DOUBLE_EQ(*figures.activeTimePercent.value, c.activeValue) << c.what;
        }
        EXPECT_EQ(figures.averageResponseTimeMs.status, c.response) << c.what;
        if (figures.averageResponseTimeMs.value) {
            EXPECT_DOUBLE_EQ(*figures.averageResponseTimeMs.value, c.responseValue) << c.what;
        }
        EXPECT_EQ(figures.readBytesPerSecond.status, c.readRate) << c.what;
        // Totals come from the current counter, so they hold even on the first sample and with a
        // zero interval.
        EXPECT_EQ(figures.totalReadBytes.value, c.current.sectorsRead * 512) << c.what;
        EXPECT_EQ(figures.totalReadBytes.provenance, kProvenance) << c.what;
    }
}

TEST(ComputeBlockDeviceRates, ThroughputPerSecondAndSaturatedTotals) {
    const DiskStatRecord before = Counters(0, 0, 0, 0, 0, 0);
    // 4096 sectors over two seconds are 1048576 bytes per second read; the 2048 written sectors
    // give half of that.
    const BlockDeviceRateFigures figures =
        ComputeBlockDeviceRates(before, Counters(0, 0, 0, 0, 0, 4096), 2 * kSecond, kProvenance);
    EXPECT_DOUBLE_EQ(*figures.readBytesPerSecond.value, 4096.0 * 512 / 2);
    EXPECT_DOUBLE_EQ(*figures.writeBytesPerSecond.value, 2048.0 * 512 / 2);
    EXPECT_EQ(figures.totalWrittenBytes.value, 2048U * 512);
    // No earlier record and no interval, yet the total is known: a counter of 0 has status zero,
    // not notYetAvailable.
    const BlockDeviceRateFigures never =
        ComputeBlockDeviceRates(std::nullopt, before, 0, kProvenance);
    EXPECT_EQ(never.totalReadBytes.status, S::zero);

    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    // 2^55 sectors times 512 is 2^64, one more than the type can hold, so the result is clamped
    // instead of wrapping to 0. One sector fewer still fits and must stay exact.
    EXPECT_EQ(SectorsToBytes(std::uint64_t{1} << 55), kMax);
    EXPECT_EQ(SectorsToBytes((std::uint64_t{1} << 55) - 1), ((std::uint64_t{1} << 55) - 1) * 512);
    DiskStatRecord huge = before;
    // The same limit seen through the published total, which shows that the rate code uses the
    // clamped conversion too.
    huge.sectorsRead = std::uint64_t{1} << 55;
    EXPECT_EQ(
        ComputeBlockDeviceRates(std::nullopt, huge, kSecond, kProvenance).totalReadBytes.value,
        kMax);
}

}  // namespace
}  // namespace kavo::providers
