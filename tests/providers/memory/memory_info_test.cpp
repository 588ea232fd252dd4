/*
 * Checks how Linux memory text files turn into figures that carry a status, a value and a source.
 * The tests climb from the small parsers to CollectMemoryInfo, which reads meminfo, swap counters,
 * memory pressure and zswap and zram sizes below a proc and a sys root and fills a system record.
 * Small files written to a scratch tree drive the edge cases, and the last test keeps one read
 * state while files change, vanish and return. Status matters as much as value: zero is a measured
 * nothing, notYetAvailable a number that could not be had, unsupported a missing source, and
 * transientError a failed reading.
 */
#include "providers/memory/memory_info.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/fixture_path.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;
using test_support::FixturePath;
using test_support::ScratchDir;

constexpr std::uint64_t kMax = 18446744073709551615ULL;

// Cadence and elapsed differ on purpose-sized values, 500 ms and 510 ms, so a figure stamped with
// the wrong one of the two is noticed.
core::SampleRequest Request() {
    core::SampleRequest request;
    request.sequence = 11;
    request.cadence = 500000000;
    request.elapsed = 510000000;
    return request;
}

// Compares status, value and source together; passing {} as the value demands that none is set. T
// is deduced from both figure and value, so a caller with a number must pass an optional of the
// exact type, such as std::optional<double>(1.5).
template <typename T>
void ExpectFigure(const core::ObservedValue<T>& figure, ObservedValueStatus status,
                  std::optional<T> value, const char* source, const std::string& context) {
    EXPECT_EQ(figure.status, status) << context;
    EXPECT_EQ(figure.value, value) << context;
    EXPECT_EQ(figure.provenance.sourceId, source) << context;
}

// A line without a colon, without a number or with a word for a number adds no entry and does not
// stop the parse. The last line counts even without a unit or a line break.
TEST(ParseMeminfo, KeepsRawNumbersAndTheLastOfARepeatedKey) {
    const MeminfoTable table = ParseMeminfo(
        "MemTotal:  2000 kB\nMemFree: 10 kB\nnot a line\nBad: x kB\nEmpty:\nMemFree: 12 kB\n"
        "HugePages_Total:       0");
    // The table holds the number as written, 2000, not bytes; conversion is a separate step.
    EXPECT_EQ(MeminfoValue(table, "MemTotal"), 2000U);
    EXPECT_EQ(MeminfoValue(table, "MemFree"), 12U);
    // A key that is present with 0 must stay distinct from a missing key, which gives an empty
    // result.
    EXPECT_EQ(MeminfoValue(table, "HugePages_Total"), 0U);
    EXPECT_FALSE(MeminfoValue(table, "Bad"));
    EXPECT_FALSE(MeminfoValue(table, "Empty"));
}

TEST(KibibytesToBytes, SaturatesInsteadOfWrapping) {
    // The largest input that fits: (2^54 - 1) * 1024 = 2^64 - 1024. One more kibibyte would reach
    // 2^64 and wrap to 0, so the result stops at the maximum.
    EXPECT_EQ(KibibytesToBytes(18014398509481983ULL), 18446744073709550592ULL);
    EXPECT_EQ(KibibytesToBytes(18014398509481984ULL), kMax);
}

class MemoryInfo : public ::testing::Test {
  protected:
    // Replaces only meminfo; the pressure, vmstat and sys files stay absent unless a test writes
    // them. The record is kept between calls, so a second call overwrites the figures of the
    // first.
    bool Collect(const std::string& meminfo) {
        tree_.Write("proc/meminfo", meminfo);
        return CollectMemoryInfo(record_, Request(), 99, error_,
                                 {tree_.path() / "proc", tree_.path() / "sys"});
    }

    ScratchDir tree_;
    core::SystemRecord record_;
    // Starts at a value that success does not produce, so a later 0 shows that the collector
    // really set it.
    std::int32_t error_ = -1;
};

TEST_F(MemoryInfo, ReadsACompleteMachine) {
    const auto root = FixturePath("cpu/hybrid_machine");
    ASSERT_TRUE(CollectMemoryInfo(record_, Request(), 99, error_, {root / "proc", root / "sys"}));
    EXPECT_EQ(error_, 0);
    // Meminfo counts in units of 1024 bytes while the record holds bytes. Returning an optional
    // also gives ExpectFigure the exact type it needs.
    const auto kib = [](std::uint64_t k) { return std::optional<std::uint64_t>(k * 1024); };
    ExpectFigure(record_.physicalMemoryTotalBytes, ObservedValueStatus::valid, kib(16000000),
                 "linux.memory", "total");
    ExpectFigure(record_.physicalMemoryAvailableBytes, ObservedValueStatus::valid, kib(8000000),
                 "linux.memory", "available");
    // In use is derived as total minus available: 16,000,000 - 8,000,000 kB. The three physical
    // figures name linux.memory as their source, while those below taken straight from meminfo
    // name that file.
    ExpectFigure(record_.physicalMemoryInUseBytes, ObservedValueStatus::valid, kib(8000000),
                 "linux.memory", "in use");
    ExpectFigure(record_.applicationMemoryBytes, ObservedValueStatus::valid, kib(3500000),
                 "linux.procfs.meminfo", "application");
    ExpectFigure(record_.cachedMemoryBytes, ObservedValueStatus::valid, kib(4500000),
                 "linux.procfs.meminfo", "cached");
    // Zswap 4 kB plus zram's 2048 bytes.
    ExpectFigure(record_.compressedMemoryBytes, ObservedValueStatus::valid,
                 std::optional<std::uint64_t>(6144), "linux.procfs.meminfo", "compressed");
    ExpectFigure(record_.swapTotalBytes, ObservedValueStatus::valid, kib(2000000),
                 "linux.procfs.meminfo", "swap total");
    ExpectFigure(record_.swapUsedBytes, ObservedValueStatus::valid, kib(500000),
                 "linux.procfs.meminfo", "swap used");
    // Committed memory may exceed the commit limit, here 12,000,000 against 10,000,000 kB, and is
    // passed on without being capped.
    ExpectFigure(record_.memoryDetails.committedBytes, ObservedValueStatus::valid, kib(12000000),
                 "linux.procfs.meminfo", "committed");
    ExpectFigure(record_.memoryDetails.commitLimitBytes, ObservedValueStatus::valid, kib(10000000),
                 "linux.procfs.meminfo", "limit");
    ExpectFigure(record_.linuxBufferMemoryBytes, ObservedValueStatus::valid, kib(100000),
                 "linux.procfs.meminfo", "buffers");
    ExpectFigure(record_.linuxSharedMemoryBytes, ObservedValueStatus::valid, kib(500000),
                 "linux.procfs.meminfo", "shared");
    ExpectFigure(record_.linuxSlabMemoryBytes, ObservedValueStatus::valid, kib(600000),
                 "linux.procfs.meminfo", "slab");
    // Wired memory and the two pressure figures after it have no Linux reading here. They are
    // marked unsupported with no value, so they cannot be mistaken for a measured zero.
    ExpectFigure(record_.wiredMemoryBytes, ObservedValueStatus::unsupported, {}, "linux.memory",
                 "wired");
    ExpectFigure(record_.memoryPressureLevel, ObservedValueStatus::unsupported, {}, "linux.memory",
                 "pressure level");
    ExpectFigure(record_.memoryPressurePercent, ObservedValueStatus::unsupported, {},
                 "linux.memory", "pressure percent");
    ExpectFigure(record_.linuxMemoryPsiSomeAvg10Percent, ObservedValueStatus::valid,
                 std::optional<double>(1.5), "linux.psi.memory", "psi");
    // The swap counters carry the meminfo source id, although their numbers come from vmstat.
    ExpectFigure(record_.pageIns, ObservedValueStatus::valid, std::optional<std::uint64_t>(12),
                 "linux.procfs.meminfo", "page ins");
    ExpectFigure(record_.pageOuts, ObservedValueStatus::valid, std::optional<std::uint64_t>(34),
                 "linux.procfs.meminfo", "page outs");
    EXPECT_EQ(record_.physicalMemoryTotalBytes.provenance.generation, 11U);
    EXPECT_EQ(record_.physicalMemoryTotalBytes.provenance.sampledAtNs, 99);
    // Elapsed is the request's measured 510 ms, not its 500 ms cadence.
    EXPECT_EQ(record_.physicalMemoryTotalBytes.provenance.elapsedNs, 510000000);
}

// Total and available are both required, and total may not be below available, or the subtraction
// for memory in use would wrap. If either rule fails, the whole reading fails.
TEST_F(MemoryInfo, UnusablePhysicalFiguresFailTheReading) {
    struct Case {
        const char* name;
        const char* meminfo;
    };
    const Case cases[] = {
        {"total below available", "MemTotal: 100 kB\nMemAvailable: 200 kB\nBuffers: 1 kB\n"},
        {"total not a number", "MemTotal: lots kB\nMemAvailable: 200 kB\n"},
        {"available missing", "MemTotal: 100 kB\n"},
    };
    for (const Case& c : cases) {
        // Each case starts from a blank record; otherwise the comparisons with untouched figures
        // below could be upset by an earlier case.
        record_ = {};
        EXPECT_FALSE(Collect(c.meminfo)) << c.name;
        EXPECT_EQ(error_, 71) << c.name;
        ExpectFigure(record_.physicalMemoryTotalBytes, ObservedValueStatus::transientError, {},
                     "linux.memory", c.name);
        EXPECT_EQ(record_.physicalMemoryInUseBytes.status, ObservedValueStatus::transientError);
        // The first case does supply a Buffers line, so an untouched figure here shows that the
        // physical check comes before the other figures are written.
        EXPECT_EQ(record_.linuxBufferMemoryBytes, core::ObservedValue<std::uint64_t>{})
            << "nothing else is written: " << c.name;
        EXPECT_EQ(record_.pageIns, core::ObservedValue<std::uint64_t>{}) << c.name;
    }

    tree_.Remove("proc/meminfo");
    EXPECT_FALSE(CollectMemoryInfo(record_, Request(), 0, error_,
                                   {tree_.path() / "proc", tree_.path() / "sys"}));
    // A file that cannot be opened gives a different error code from one whose contents are
    // unusable.
    EXPECT_EQ(error_, 2);
}

// Optional keys never fail the reading, but what a gap means depends on the figure: some sums
// count it as 0, while others report that there is no number.
TEST_F(MemoryInfo, MissingKeysFollowTheirOwnRules) {
    ASSERT_TRUE(
        Collect("MemTotal: 2000 kB\nMemAvailable: 500 kB\nSwapTotal: 100 kB\n"
                "SUnreclaim: 3 kB\nSReclaimable: 4 kB\n"));
    EXPECT_EQ(record_.physicalMemoryTotalBytes.value, 2048000U);
    EXPECT_EQ(record_.physicalMemoryAvailableBytes.value, 512000U);
    // 2000 - 500 = 1500 kB, times 1024 is 1,536,000 bytes.
    EXPECT_EQ(record_.physicalMemoryInUseBytes.value, 1536000U);
    // None of the keys this figure needs is in the text, yet it is a zero with a value, unlike
    // committed memory below.
    ExpectFigure(record_.applicationMemoryBytes, ObservedValueStatus::zero,
                 std::optional<std::uint64_t>(0), "linux.procfs.meminfo", "application");
    // Without SwapFree, nothing counts as free, so all 100 kB of swap are in use: 100 * 1024 =
    // 102,400.
    EXPECT_EQ(record_.swapUsedBytes.value, 102400U);
    ExpectFigure(record_.memoryDetails.committedBytes, ObservedValueStatus::notYetAvailable, {},
                 "linux.procfs.meminfo", "committed");
    EXPECT_EQ(record_.linuxBufferMemoryBytes.status, ObservedValueStatus::notYetAvailable);
    // Slab is the sum of its two parts, 3 kB unreclaimable and 4 kB reclaimable.
    EXPECT_EQ(record_.linuxSlabMemoryBytes.value, 7U * 1024);
    ExpectFigure(record_.compressedMemoryBytes, ObservedValueStatus::unsupported, {},
                 "linux.memory", "no zswap, no zram");
    // A missing pressure file means the kernel does not offer the figure, hence unsupported; the
    // missing vmstat below leaves the page counts merely not yet available.
    EXPECT_EQ(record_.linuxMemoryPsiSomeAvg10Percent.status, ObservedValueStatus::unsupported);
    EXPECT_EQ(record_.pageIns.status, ObservedValueStatus::notYetAvailable);
}

TEST_F(MemoryInfo, SwapFigures) {
    // Total equal to available is allowed and means nothing is in use; only a total below
    // available is refused.
    ASSERT_TRUE(Collect("MemTotal: 10 kB\nMemAvailable: 10 kB\nSwapTotal: 0 kB\n"));
    EXPECT_EQ(record_.physicalMemoryInUseBytes.status, ObservedValueStatus::zero);
    EXPECT_EQ(record_.swapTotalBytes.status, ObservedValueStatus::zero);
    EXPECT_EQ(record_.swapUsedBytes.status, ObservedValueStatus::zero);
    // Free swap of 9 kB exceeds the total of 5 kB. The difference stops at zero instead of
    // wrapping to a huge unsigned number.
    ASSERT_TRUE(Collect("MemTotal: 10 kB\nMemAvailable: 1 kB\nSwapTotal: 5 kB\nSwapFree: 9 kB\n"));
    EXPECT_EQ(record_.swapUsedBytes.status, ObservedValueStatus::zero);
}

TEST_F(MemoryInfo, CompressedMemoryFromZswapAndZram) {
    struct Case {
        const char* name;
        const char* zswapLine;
        const char* zswapSwitch;  // null: no file
        // The position in this list becomes the device number, so the first text goes to zram0 and
        // the second to zram1.
        std::vector<const char*> zramStats;
        ObservedValueStatus status;
        std::uint64_t bytes;
    };
    // Zswap counts unless its switch says N or 0; a missing switch does not rule it out when
    // meminfo has the line. Any zram device with a usable stat makes the figure supported, even at
    // 0 bytes. Each device adds its third field, so "1 2 100" and "1 2 200 5" give 300, and a line
    // with fewer than three fields is ignored.
    const Case cases[] = {
        {"zswap off, no zram", "Zswap: 0 kB\n", "N\n", {}, ObservedValueStatus::unsupported, 0},
        {"zswap on but empty", "Zswap: 0 kB\n", "Y\n", {}, ObservedValueStatus::zero, 0},
        {"zswap switch unreadable", "Zswap: 0 kB\n", nullptr, {}, ObservedValueStatus::zero, 0},
        {"zswap and zram",
         "Zswap: 4 kB\n",
         "Y\n",
         {"1000 500 2048 0 0 0 0\n"},
         ObservedValueStatus::valid,
         6144},
        {"two zram devices",
         "",
         nullptr,
         {"1 2 100\n", "1 2 200 5\n"},
         ObservedValueStatus::valid,
         300},
        {"short zram stat ignored",
         "",
         nullptr,
         {"1 2\n", "1 2 200\n"},
         ObservedValueStatus::valid,
         200},
        {"zswap off but zram", "Zswap: 0 kB\n", "0\n", {"0 0 0\n"}, ObservedValueStatus::zero, 0},
    };
    for (const Case& c : cases) {
        // A new tree for each case keeps zram devices and switch files of one case out of the
        // next.
        ScratchDir tree;
        tree.Write("proc/meminfo",
                   std::string("MemTotal: 10 kB\nMemAvailable: 5 kB\n") + c.zswapLine);
        if (c.zswapSwitch != nullptr) {
            tree.Write("sys/module/zswap/parameters/enabled", c.zswapSwitch);
        }
        for (std::size_t i = 0; i < c.zramStats.size(); ++i) {
            tree.Write("sys/block/zram" + std::to_string(i) + "/mm_stat", c.zramStats[i]);
        }
        // A block device that is not zram, present in each case. Were it counted, its 9999 would
        // show up in the total or turn unsupported into valid.
        tree.Write("sys/block/sda/mm_stat", "9 9 9999\n");
        core::SystemRecord record;
        std::int32_t error = 0;
        ASSERT_TRUE(CollectMemoryInfo(record, Request(), 0, error,
                                      {tree.path() / "proc", tree.path() / "sys"}));
        EXPECT_EQ(record.compressedMemoryBytes.status, c.status) << c.name;
        // For unsupported rows the byte count in the table is only filler and is not compared.
        if (c.status != ObservedValueStatus::unsupported) {
            EXPECT_EQ(record.compressedMemoryBytes.value, c.bytes) << c.name;
        }
    }
}

TEST(CollectMemoryPressure, ReadsSomeAvg10OrExplainsWhyNot) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        ObservedValueStatus status;
        double value;
    };
    // A percentage is accepted only from the "some" line, with a leading digit, a point as the
    // decimal mark and a value up to and including 100. So 100 at the very end of the text is
    // valid, while 100.01 is refused rather than cut to 100.
    const Case cases[] = {
        {"plain", "some avg10=1.50 avg60=0.00 avg300=0.00 total=0\n", ObservedValueStatus::valid,
         1.5},
        {"full line first", "full avg10=9.00\nsome avg10=0.00 avg60=1\n", ObservedValueStatus::zero,
         0},
        {"end of text", "some avg10=100", ObservedValueStatus::valid, 100},
        {"above 100", "some avg10=100.01 avg60=0\n", ObservedValueStatus::notYetAvailable, 0},
        {"no leading digit", "some avg10=.5 avg60=0\n", ObservedValueStatus::notYetAvailable, 0},
        {"comma decimal", "some avg10=1,5 avg60=0\n", ObservedValueStatus::notYetAvailable, 0},
        {"no some line", "full avg10=1.00\n", ObservedValueStatus::notYetAvailable, 0},
        {"kernel without psi", nullptr, ObservedValueStatus::unsupported, 0},
    };
    for (const Case& c : cases) {
        ScratchDir tree;
        if (c.text != nullptr) tree.Write("pressure/memory", c.text);
        core::SystemRecord record;
        // This function takes the proc root itself, so the file is written at pressure/memory
        // without a proc folder above it.
        CollectMemoryPressure(record, Request(), 5, tree.path());
        const auto& figure = record.linuxMemoryPsiSomeAvg10Percent;
        EXPECT_EQ(figure.status, c.status) << c.name;
        EXPECT_EQ(figure.provenance.sourceId, "linux.psi.memory") << c.name;
        // Rows that expect no number have 0 as filler; the status check above already covers them.
        if (figure.value) {
            EXPECT_DOUBLE_EQ(*figure.value, c.value) << c.name;
        }
    }
}

TEST(CollectSwapPageCounts, TakesEachCounterWhenPresent) {
    ScratchDir tree;
    core::ValueProvenance provenance;
    provenance.sourceId = "linux.procfs.meminfo";
    core::SystemRecord record;
    // The two counters are judged separately: a bad pswpout does not spoil pswpin, and the line
    // with no number is skipped.
    tree.Write("vmstat", "nr_free_pages 5\npswpin 12\nbroken\npswpout x\n");
    CollectSwapPageCounts(record, provenance, tree.path());
    EXPECT_EQ(record.pageIns.value, 12U);
    EXPECT_EQ(record.pageOuts.status, ObservedValueStatus::notYetAvailable);
    // A figure without a value still carries the caller's provenance, so a reader can tell which
    // source had nothing.
    EXPECT_EQ(record.pageOuts.provenance, provenance);

    // A tab as separator and a space before the line break are both accepted. The record is
    // reused, so pageOuts must change from missing to 7.
    tree.Write("vmstat", "pswpin\t0\npswpout 7 \n");
    CollectSwapPageCounts(record, provenance, tree.path());
    EXPECT_EQ(record.pageIns.status, ObservedValueStatus::zero);
    EXPECT_EQ(record.pageOuts.value, 7U);
}

// One kept state across passes, as the stage holds it: every figure follows the files as they
// change, and a zram device that goes and comes back is read from its new file.
TEST(CollectMemoryInfo, KeptFilesFollowChangesBetweenPasses) {
    ScratchDir tree;
    const MemorySources sources{tree.path() / "proc", tree.path() / "sys"};
    // Passed to each call below, unlike the calls above that leave it out. It must outlive all the
    // passes, since what it keeps from one is used in the next.
    MemoryReadState state;
    core::SystemRecord record;
    std::int32_t error = -1;
    // Record and state are captured by reference, so a figure that a pass failed to update would
    // still show its old value and be caught.
    const auto pass = [&] {
        return CollectMemoryInfo(record, Request(), 0, error, sources, state);
    };

    tree.Write("proc/meminfo", "MemTotal: 10 kB\nMemAvailable: 4 kB\nZswap: 1 kB\n");
    tree.Write("proc/pressure/memory", "some avg10=1.50 avg60=0 avg300=0 total=0\n");
    tree.Write("proc/vmstat", "pswpin 3\npswpout 4\n");
    tree.Write("sys/module/zswap/parameters/enabled", "Y\n");
    tree.Write("sys/block/zram0/mm_stat", "0 0 1024\n");
    ASSERT_TRUE(pass());
    EXPECT_EQ(record.physicalMemoryInUseBytes.value, 6U * 1024);
    // Zswap's 1 kB plus zram's 1024 bytes.
    EXPECT_EQ(record.compressedMemoryBytes.value, 2048U);
    EXPECT_EQ(record.linuxMemoryPsiSomeAvg10Percent.value, 1.5);
    EXPECT_EQ(record.pageIns.value, 3U);

    // Each source changes at once: zswap is switched off, zram0 disappears and pswpout loses its
    // line. The earlier 2048 bytes and count of 4 must give way to statuses without a number.
    tree.Write("proc/meminfo", "MemTotal: 10 kB\nMemAvailable: 9 kB\nZswap: 0 kB\n");
    tree.Write("proc/pressure/memory", "some avg10=0.00 avg60=0 avg300=0 total=0\n");
    tree.Write("proc/vmstat", "pswpin 5\n");
    tree.Write("sys/module/zswap/parameters/enabled", "N\n");
    tree.Remove("sys/block/zram0");
    ASSERT_TRUE(pass());
    EXPECT_EQ(record.physicalMemoryInUseBytes.value, 1U * 1024);
    EXPECT_EQ(record.compressedMemoryBytes.status, ObservedValueStatus::unsupported);
    EXPECT_EQ(record.linuxMemoryPsiSomeAvg10Percent.status, ObservedValueStatus::zero);
    EXPECT_EQ(record.pageIns.value, 5U);
    EXPECT_EQ(record.pageOuts.status, ObservedValueStatus::notYetAvailable);

    // Zswap is still off, so the 4096 bytes can come only from the returned device. A kept handle
    // to the deleted file would not show them.
    tree.Write("sys/block/zram0/mm_stat", "0 0 4096\n");
    ASSERT_TRUE(pass());
    EXPECT_EQ(record.compressedMemoryBytes.value, 4096U);

    // Here the whole folder is replaced, not just a device in it. A listing tied to the removed
    // folder would never show zram1.
    tree.Remove("sys/block");
    tree.Write("sys/block/zram1/mm_stat", "0 0 512\n");
    ASSERT_TRUE(pass());
    EXPECT_EQ(record.compressedMemoryBytes.value, 512U) << "the block listing is made again";

    // On Linux an open file stays readable after it is deleted, so a reader that keeps files open
    // has to notice that the path is gone.
    tree.Remove("proc/meminfo");
    EXPECT_FALSE(pass()) << "a vanished meminfo is a failed read, not the last text";
    EXPECT_EQ(record.physicalMemoryTotalBytes.status, ObservedValueStatus::transientError);
}

}  // namespace
}  // namespace kavo::providers
