/*
 * Checks how the top process lists are ranked, cut and filled from a live snapshot, one recorded
 * moment or an average over a time range. Snapshots come from a builder and go either straight to
 * the list functions or first into a process history that the queries then read. Exited and
 * just-vanished processes are merged into a finished live list, so that step runs last. In the
 * queries, series 0 ranks by CPU and series 1 by memory.
 */
#include "host/linux_client/pages/summary/summary_top_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "tests/host/linux_client/support/snapshot_builder.h"

namespace kavo::host::linux_client {
namespace {

using test::SnapshotBuilder;
constexpr std::int64_t kSecond = 1'000'000'000;

// Keeps row order and repeated pids, so one comparison checks both which rows are listed and how
// they rank.
std::vector<std::uint32_t> Pids(const std::vector<ProcessAttributionRow>& rows) {
    std::vector<std::uint32_t> pids;
    for (const auto& row : rows) pids.push_back(row.key.pid);
    return pids;
}

// The start value defaults to 1, so rows made for the same pid in successive refreshes carry the
// same key and count as one process.
ProcessAttributionRow Row(std::uint32_t pid, std::optional<double> cpu,
                          std::optional<std::uint64_t> memory = {}, std::uint64_t start = 1) {
    ProcessAttributionRow row;
    row.key = {pid, start, std::nullopt};
    row.cpu = cpu;
    row.memory = memory;
    return row;
}

TEST(SummaryTopLists, RankingTiesGoByPidThenStartAndMissingFiguresSortLast) {
    SnapshotBuilder builder;
    builder.SampledAt(kSecond);
    builder.Process(30, "c", 5).Cpu(2.0);
    builder.Process(20, "b", 9).Cpu(2.0);
    builder.Process(20, "b2", 3).Cpu(2.0);
    builder.Process(5, "none").Memory(1);
    builder.Last().cpuPercent = {};
    builder.Process(7, "idle").Cpu(0.0);
    builder.Process(8, "inf").Cpu(1.0);
    builder.Last().cpuPercent.value = std::numeric_limits<double>::infinity();
    const auto rows = CollectLiveTopProcesses(builder.Get(), 10, {});
    // The three at 2.0 tie: pid 20 goes before 30, and within pid 20 start 3 goes before 9. Then
    // comes the real reading of 0.0, and the two without a usable figure go by pid again.
    ASSERT_EQ(Pids(rows), (std::vector<std::uint32_t>{20, 20, 30, 7, 5, 8}));
    EXPECT_EQ(rows[0].key.startIdentity, 3u);
    EXPECT_EQ(rows[1].key.startIdentity, 9u);
    EXPECT_FALSE(rows.back().cpu.has_value());  // an infinite share is not a figure

    // Memory ranks as unsigned 64-bit bytes, beyond what a double keeps exactly.
    const std::uint64_t big = (std::uint64_t{1} << 62) + 1;
    // The values are 2^62 and 2^62 + 1. As doubles both round to 2^62, a tie that pid 1 would win,
    // so pid 2 in front proves an integer comparison.
    std::vector<ProcessAttributionRow> byMemory{Row(1, {}, big - 1), Row(2, {}, big),
                                                Row(3, {}, {})};
    std::stable_sort(byMemory.begin(), byMemory.end(),
                     [](const auto& a, const auto& b) { return AttributionRowLess(a, b, 1); });
    EXPECT_EQ(Pids(byMemory), (std::vector<std::uint32_t>{2, 1, 3}));
    // A row must not sort before itself, or the comparator would break the strict weak ordering
    // that std::stable_sort requires.
    EXPECT_FALSE(AttributionRowLess(byMemory[0], byMemory[0], 1));

    // Hidden processes and a capacity of zero give nothing of them.
    const auto visible = CollectLiveTopProcesses(
        builder.Get(), 2, [](const core::ProcessSnapshot& p) { return p.key.pid == 20; });
    // The filter returns true for rows to hide and applies before the cut: without both pid 20
    // rows, the two places go to 30 and 7.
    EXPECT_EQ(Pids(visible), (std::vector<std::uint32_t>{30, 7}));
    EXPECT_TRUE(CollectLiveTopProcesses(builder.Get(), 0, {}).empty());
}

TEST(SummaryTopLists, TitlesNameTheModeAndCount) {
    // Series 1 alone still reads CPU: the memory title needs the second flag as well. The average
    // titles leave the count out.
    EXPECT_EQ(TopListTitle(false, false, 1, 8), "Top 8 CPU Processes");
    EXPECT_EQ(TopListTitle(false, true, 1, 3), "Top 3 Mem Processes");
    EXPECT_EQ(TopListTitle(false, true, 0, 0), "Top 0 CPU Processes");
    EXPECT_EQ(TopListTitle(true, true, 1, 5), "Average Mem Use");
    EXPECT_EQ(TopListTitle(true, true, 0, 5), "Average CPU Use");
}

class SummaryTopListHistory : public ::testing::Test {
  protected:
    // `processes` processes with pid 100 + i at `cpu(i)` percent and `memory(i)` bytes.
    void Record(std::int64_t at, int processes, double (*cpu)(int, std::int64_t),
                std::uint64_t (*memory)(int)) {
        SnapshotBuilder builder;
        builder.SampledAt(at);
        for (int i = 0; i < processes; ++i)
            builder.Process(std::uint32_t(100 + i), "p" + std::to_string(i))
                .Cpu(cpu(i, at))
                .Memory(memory(i));
        history_.Record(builder.Get(), {}, false);
    }
    ProcessHistory history_;
    SnapshotBuilder live_;
};

TEST_F(SummaryTopListHistory, InspectedMomentShowsAtMostFifteenRankedBySeriesAndScaled) {
    Record(
        10 * kSecond, 40, [](int i, std::int64_t) { return double(i); },
        [](int i) { return std::uint64_t(1000 - i); });
    // The loads run in opposite directions: pid 139 has the most CPU and the least memory, pid 100
    // the reverse. One recorded entry must therefore keep the leaders of both series.
    TopListQuery query;
    query.count = 30;  // more rows fit than a sample keeps
    query.inspecting = true;
    query.inspectedTime = 10 * kSecond;
    query.cpuScale = 4.0;
    auto rows = BuildTopProcessRows(live_.Get(), history_, query, {});
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows.front().key.pid, 139u);
    EXPECT_DOUBLE_EQ(*rows.front().cpu, 39.0 * 4.0);
    EXPECT_EQ(rows.front().name, "p39");

    query.series = 1;
    rows = BuildTopProcessRows(live_.Get(), history_, query, {});
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows.front().key.pid, 100u);
    EXPECT_EQ(*rows.front().memory, 1000u);

    // A hover with no entry within reach shows nothing, not the live list.
    live_.Process(1, "live").Cpu(50.0);
    query.inspectedTime.reset();
    EXPECT_TRUE(BuildTopProcessRows(live_.Get(), history_, query, {}).empty());
    query.inspecting = false;
    EXPECT_EQ(Pids(BuildTopProcessRows(live_.Get(), history_, query, {})),
              (std::vector<std::uint32_t>{1}));
}

TEST_F(SummaryTopListHistory, RangeAveragesOnlyOverEntriesWithTheFigureAndCachesTheAnswer) {
    // pid 100 runs at 10 then 30 %; pid 101 has a CPU figure only in the second entry.
    SnapshotBuilder first;
    first.SampledAt(kSecond);
    first.Process(100, "p0").Cpu(10.0).Memory(1000);
    first.Process(101, "p1").Memory(1001);
    first.Last().cpuPercent = {};
    history_.Record(first.Get(), {}, false);
    SnapshotBuilder second;
    second.SampledAt(2 * kSecond);
    second.Process(100, "p0").Cpu(30.0).Memory(3000);
    second.Process(101, "p1").Cpu(50.0).Memory(1001);
    second.Process(102, "new").Memory(7);
    second.Last().cpuPercent = {};
    history_.Record(second.Get(), {}, false);

    // The two ends are given newest first here and oldest first below; both orders name the same
    // range.
    const auto averages = history_.AverageRange(2 * kSecond, kSecond, 0);
    // Pid 101 averages 50 over its single CPU entry, where counting the gap as zero would give 25.
    // Pid 100 averages (10 + 30) / 2 = 20, and pid 102 has no CPU figure, so it comes last.
    ASSERT_EQ(Pids(*averages), (std::vector<std::uint32_t>{101, 100, 102}));
    EXPECT_DOUBLE_EQ(*(*averages)[0].cpu, 50.0);
    EXPECT_DOUBLE_EQ(*(*averages)[1].cpu, 20.0);
    EXPECT_EQ(*(*averages)[1].memory, 2000u);
    EXPECT_FALSE((*averages)[2].cpu.has_value());
    EXPECT_EQ((*averages)[2].name, "new");

    // The same query is answered from the cache; another series or more entries are not.
    EXPECT_EQ(history_.AverageRange(kSecond, 2 * kSecond, 0).get(), averages.get());
    // `averages` keeps the first list alive, so a differing address here really means a different
    // list.
    EXPECT_NE(history_.AverageRange(kSecond, 2 * kSecond, 1).get(), averages.get());
    const auto memory = history_.AverageRange(kSecond, 2 * kSecond, 1);
    EXPECT_EQ(memory->front().key.pid, 100u);
    SnapshotBuilder third;
    third.SampledAt(2 * kSecond);  // replaces the newest entry
    third.Process(100, "p0").Cpu(90.0);
    // Pid 100 must now average (10 + 90) / 2 = 50. The next query repeats one that was already
    // answered, and a stale list would still say 20.
    history_.Record(third.Get(), {}, false);
    const auto replaced = history_.AverageRange(kSecond, 2 * kSecond, 1);
    const auto p0 = std::find_if(replaced->begin(), replaced->end(),
                                 [](const auto& row) { return row.key.pid == 100; });
    ASSERT_NE(p0, replaced->end());
    EXPECT_DOUBLE_EQ(*p0->cpu, 50.0);

    // Through the rows builder: the capacity cuts the copy, never the cached list.
    TopListQuery query;
    query.count = 1;
    query.inspecting = true;
    query.range = true;
    query.inspectedTime = kSecond;
    query.rangeEndTime = 2 * kSecond;
    EXPECT_EQ(BuildTopProcessRows(live_.Get(), history_, query, {}).size(), 1u);
    EXPECT_GE(history_.AverageRange(kSecond, 2 * kSecond, 0)->size(), 2u);
}

TEST(SummaryTopLists, ExitedProcessesJoinTheLiveListMutedByTheirLastShare) {
    SnapshotBuilder builder;
    builder.SampledAt(kSecond);
    builder.Process(10, "a").Cpu(5.0);
    builder.Process(11, "b").Cpu(1.0);
    builder.Process(12, "gone").Cpu(3.0).ExitedAt(kSecond);
    builder.Process(13, "gone too").Cpu(0.5).ExitedAt(kSecond);
    auto rows = CollectLiveTopProcesses(builder.Get(), 3, {});
    // The limit of 3 holds for the merged list: pid 12 at 3.0 goes between 10 and 11, while pid 13
    // at 0.5 would be fourth and is cut.
    AppendExitedRows(rows, builder.Get(), 3, {});
    ASSERT_EQ(Pids(rows), (std::vector<std::uint32_t>{10, 12, 11}));
    EXPECT_TRUE(rows[1].departing);
    EXPECT_FALSE(rows[0].departing);
}

TEST(SummaryTopLists, DepartingRowsStayMutedUpTo1249Ms) {
    DepartingTopRows departing;
    std::vector<ProcessAttributionRow> rows{Row(1, 9.0), Row(2, 5.0)};
    departing.Retain(rows, 10, 0, 1000);
    ASSERT_EQ(rows.size(), 2u);

    // Retain adds the departing rows to the vector it is given, so each step starts again from a
    // list of live rows only.
    rows = {Row(1, 9.0)};
    departing.Retain(rows, 10, 0, 2000);
    ASSERT_EQ(Pids(rows), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_TRUE(rows[1].departing);
    EXPECT_DOUBLE_EQ(*rows[1].cpu, 5.0);  // the figure it had when it left

    rows = {Row(1, 9.0)};
    departing.Retain(rows, 10, 0, 3249);
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(departing.DepartureTime({2, 1}), 2000);  // keeps its first departure time
    rows = {Row(1, 9.0)};
    // Pid 2 left at 2000. At 3249 that is 1249 ms ago and it still shows; at 3250 both the row and
    // its departure time are dropped.
    departing.Retain(rows, 10, 0, 3250);
    EXPECT_EQ(Pids(rows), (std::vector<std::uint32_t>{1}));
    EXPECT_FALSE(departing.DepartureTime({2, 1}).has_value());

    // A departing process that comes back is listed live again.
    rows = {Row(1, 9.0), Row(3, 1.0)};
    departing.Retain(rows, 10, 0, 4000);
    rows = {Row(1, 9.0)};
    departing.Retain(rows, 10, 0, 4100);
    // Pid 3 returns 100 ms after leaving, well inside the hold time, so its kept row must give way
    // to the live one rather than be listed twice.
    rows = {Row(1, 9.0), Row(3, 2.0)};
    departing.Retain(rows, 10, 0, 4200);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[1].departing);
}

TEST(SummaryTopLists, OnlyDrmFdinfoGpuFiguresCountForTheNote) {
    SnapshotBuilder builder;
    builder.Process(1, "a").Gpu(3.0);
    EXPECT_FALSE(UsesDrmFdinfoGpu(builder.Last()));
    builder.Last().gpuPercent.provenance.sourceId = "linux.gpu.drm.fdinfo.process";
    EXPECT_TRUE(UsesDrmFdinfoGpu(builder.Last()));
    // Extends the accepted id by two letters, so a prefix match would not pass this check.
    builder.Last().gpuPercent.provenance.sourceId = "linux.gpu.drm.fdinfo.processes";
    EXPECT_FALSE(UsesDrmFdinfoGpu(builder.Last()));
}

}  // namespace
}  // namespace kavo::host::linux_client
