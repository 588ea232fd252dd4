/*
 * Records built snapshots in a ProcessHistory and checks the entries, rankings, shared names and
 * byte count it keeps. A snapshot needs a sample time before it is recorded: a later time adds an
 * entry, the same time replaces the newest, and an older or zero time is ignored. Names are stored
 * once per process and counted by the entries that refer to them, so they go when the last such
 * entry goes. The later tests drive the three limits on age, number of entries and bytes, and the
 * reuse of memory from evicted entries.
 */
#include "host/linux_client/processes/process_history.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/host/linux_client/support/snapshot_builder.h"

namespace kavo::host::linux_client {
namespace {

using test::SnapshotBuilder;
constexpr std::int64_t kSecond = 1'000'000'000;

// Keeps the order of the samples, so tests can check a ranking by position.
std::vector<std::int32_t> Pids(const std::vector<ProcessSample>& samples) {
    std::vector<std::int32_t> pids;
    for (const auto& sample : samples) pids.push_back(sample.pid);
    return pids;
}

// `count` processes with pid 100 + i, CPU and memory given per index.
SnapshotBuilder Processes(int count, std::int64_t at, double (*cpu)(int),
                          std::uint64_t (*memory)(int)) {
    SnapshotBuilder builder;
    builder.SampledAt(at);
    for (int i = 0; i < count; ++i) {
        builder.Process(std::uint32_t(100 + i), "p" + std::to_string(i))
            .Cpu(cpu(i))
            .Memory(memory(i));
    }
    return builder;
}

TEST(ProcessHistory, RanksTopFifteenWithTiesByPidAndUnknownLast) {
    // Reverse pid order in the snapshot, all on one CPU figure: ties fall back to pid order.
    SnapshotBuilder builder;
    builder.SampledAt(kSecond);
    // Pids 119 down to 100. All but 100 share 5 % CPU, and 101 to 115 also have the most memory,
    // so both rankings should name exactly these fifteen.
    for (int i = 19; i >= 0; --i) {
        builder.Process(std::uint32_t(100 + i), "p")
            .Cpu(i == 0 ? 0.0 : 5.0)
            .Memory(i >= 1 && i <= 15 ? 1000 : 10);
    }
    // An unknown CPU share ranks below every known one, even 0 %.
    builder.Process(99, "unknown").Memory(10);
    // An empty share means unknown, not 0 %. Pid 99 is the lowest here, so a tie-break by pid
    // alone would wrongly favour it.
    builder.Last().cpuPercent = {};
    ProcessHistory history;
    history.Record(builder.Get(), {}, false);
    const auto& entry = history.Entries().back();
    const std::vector<std::int32_t> top = Pids(entry.top);
    ASSERT_EQ(top.size(), 15u);  // the memory ranking names the same fifteen
    EXPECT_EQ(top.front(), 101);
    EXPECT_EQ(top.back(), 115);
    EXPECT_EQ(entry.all.size(), 21u);
    // The unknown share is stored as NaN, which equals nothing, itself included, so it needs
    // isnan.
    EXPECT_TRUE(std::isnan(entry.all.back().cpuPercent));
    // Vectors are charged by capacity, not size. With no spare room, 15 and 21 samples give 72 +
    // 32 * 36 = 1224 bytes.
    EXPECT_EQ(entry.bytes, 72u + 32u * (entry.top.capacity() + entry.all.capacity()));

    // Fourteen processes put every one in both rankings, once.
    ProcessHistory small;
    // CPU rises with the pid while memory falls, so the two rankings run in opposite order;
    // listing both without removing repeats would give 28.
    small.Record(Processes(
                     14, kSecond, [](int i) { return double(i); },
                     [](int i) { return std::uint64_t(100 - i); })
                     .Get(),
                 {}, false);
    EXPECT_EQ(small.Entries().back().top.size(), 14u);
}

TEST(ProcessHistory, TopListsCpuRankingThenNewMemoryRanking) {
    // CPU busiest are the high pids, memory largest the low pids: 15 + 15 distinct.
    const auto builder = Processes(
        40, kSecond, [](int i) { return double(i); },
        [](int i) { return std::uint64_t(1000 - i); });
    ProcessHistory history;
    const std::int32_t excluded[] = {139};
    history.Record(builder.Get(), excluded, false);
    const auto top = Pids(history.Entries().back().top);
    ASSERT_EQ(top.size(), 30u);
    EXPECT_EQ(top[0], 138);  // 139 is the program itself, left out
    // Positions 0 to 14 hold the CPU ranking, pids 138 down to 124; the memory ranking follows and
    // starts with the largest, pid 100.
    EXPECT_EQ(top[15], 100);
    EXPECT_EQ(history.Entries().back().all.size(), 39u);
}

TEST(ProcessHistory, SkipsKernelThreadsOldSamplesAndReplacesSameTime) {
    SnapshotBuilder builder;
    builder.SampledAt(2 * kSecond).Process(1, "init").Cpu(1).Process(2, "kthreadd").KernelThread();
    ProcessHistory history;
    history.Record(builder.Get(), {}, true);
    EXPECT_EQ(Pids(history.Entries().back().all), std::vector<std::int32_t>{1});
    history.Record(builder.Get(), {}, false);  // a re-run of the same sample
    ASSERT_EQ(history.Entries().size(), 1u);
    // Replacing an entry still takes a new sequence number, although the number of entries stays
    // at one.
    EXPECT_EQ(history.Entries().back().sequence, 2u);
    EXPECT_EQ(history.Entries().back().all.size(), 2u);
    // The replaced entry gave back its reference, otherwise the count would be 2.
    EXPECT_EQ(history.FindName({1, 1, std::nullopt})->references, 1u);

    builder.SampledAt(kSecond);
    history.Record(builder.Get(), {}, false);  // older: ignored
    builder.SampledAt(0);
    history.Record(builder.Get(), {}, false);  // no time: ignored
    EXPECT_EQ(history.Entries().size(), 1u);
    // Ignored samples use up no sequence number.
    EXPECT_EQ(history.NextSequence(), 2u);
}

TEST(ProcessHistory, RenameKeepsOneNameWithTheNewest) {
    ProcessHistory history;
    SnapshotBuilder builder;
    builder.SampledAt(kSecond).Process(7, "bash");
    history.Record(builder.Get(), {}, false);
    const std::uint64_t before = history.TotalBytes();
    builder.SampledAt(2 * kSecond).Name("a-much-longer-process-name-than-fits-inline");
    history.Record(builder.Get(), {}, false);
    ASSERT_EQ(history.NameCount(), 1u);
    const ProcessHistoryName* name = history.FindName({7, 1, std::nullopt});
    EXPECT_EQ(name->name, "a-much-longer-process-name-than-fits-inline");
    EXPECT_EQ(name->references, 2u);
    const auto& second = history.Entries().back();
    // The name is paid for once, by its capacity. The short name was already counted in `before`
    // with 15, the room libstdc++ keeps inside a string, so only the growth beyond that is added.
    EXPECT_EQ(history.TotalBytes(), before + second.bytes + name->name.capacity() - 15);
}

TEST(ProcessHistory, TenMinutesAndAtMost2401Entries) {
    ProcessHistory history;
    SnapshotBuilder builder;
    builder.Process(1, "init").Cpu(1).Memory(10);
    // One process seen only at the start loses its name with its last entry.
    builder.Process(2, "short-lived").Cpu(2).Memory(20);
    builder.SampledAt(kSecond);
    history.Record(builder.Get(), {}, false);
    // Removes pid 2, the process added last, from all later samples.
    builder.Mutable().processes.pop_back();
    // 250 ms for 700 s: the 600 s window and the entry bound meet.
    for (std::int64_t t = kSecond + kSecond / 4; t <= 701 * kSecond; t += kSecond / 4) {
        builder.SampledAt(t);
        history.Record(builder.Get(), {}, false);
        ASSERT_LE(history.Entries().size(), 2401u);
    }
    // Four samples a second over 600 s, counting both ends: 600 * 4 + 1 = 2401. The newest is at
    // 701 s, so the oldest is at 101 s.
    EXPECT_EQ(history.Entries().size(), 2401u);
    EXPECT_EQ(history.Entries().front().sampled_at_ns, 101 * kSecond);
    EXPECT_EQ(history.FindName({2, 1, std::nullopt}), nullptr);
    EXPECT_EQ(history.FindName({1, 1, std::nullopt})->references, 2401u);

    // At 2 s the time window decides: 301 samples span 600 s.
    ProcessHistory slow;
    for (std::int64_t t = 2 * kSecond; t <= 1000 * kSecond; t += 2 * kSecond) {
        builder.SampledAt(t);
        slow.Record(builder.Get(), {}, false);
    }
    EXPECT_EQ(slow.Entries().size(), 301u);
    // The newest sample is at 1000 s, and one exactly 600 s old is still kept.
    EXPECT_EQ(slow.Entries().front().sampled_at_ns, 400 * kSecond);
}

TEST(ProcessHistory, ByteBoundEvictsOldestAndClearForgetsAll) {
    const auto builder = Processes(
        100, kSecond, [](int) { return 1.0; }, [](int) { return std::uint64_t(1); });
    ProcessHistory probe;
    probe.Record(builder.Get(), {}, false);
    const std::uint64_t perEntry = probe.Entries().back().bytes;
    // What remains after one entry's bytes is the cost of the names, which does not grow when the
    // same processes are recorded again.
    const std::uint64_t names = probe.TotalBytes() - perEntry;

    // Room for the names and three entries; ten samples one second apart come nowhere near the
    // other two limits.
    ProcessHistory history(ProcessHistoryLimits{600 * kSecond, 2401, names + 3 * perEntry});
    SnapshotBuilder moving = builder;
    for (int i = 1; i <= 10; ++i) {
        moving.SampledAt(i * kSecond);
        history.Record(moving.Get(), {}, false);
        EXPECT_LE(history.TotalBytes(), names + 3 * perEntry);
    }
    EXPECT_EQ(history.Entries().size(), 3u);
    // Of the samples at 1 to 10 s, those at 8, 9 and 10 s remain.
    EXPECT_EQ(history.Entries().front().sampled_at_ns, 8 * kSecond);
    EXPECT_EQ(history.TotalBytes(), names + 3 * perEntry);

    history.Clear();
    EXPECT_TRUE(history.Entries().empty());
    EXPECT_EQ(history.TotalBytes(), 0u);
    EXPECT_EQ(history.NameCount(), 0u);
    EXPECT_EQ(history.NextSequence(), 0u);
}

TEST(ProcessHistory, BurstOfProcessesLeavesNoRoomBehindOnceItLeavesTheWindow) {
    const auto quiet = Processes(
        100, kSecond, [](int) { return 1.0; }, [](int) { return std::uint64_t(1); });
    const auto burst = Processes(
        700, kSecond, [](int) { return 1.0; }, [](int) { return std::uint64_t(1); });
    // A 20 s window holds 21 samples taken a second apart, so 30 samples are enough to fill it and
    // push out what came before.
    ProcessHistory history(ProcessHistoryLimits{20 * kSecond, 2401, 134'217'728});
    SnapshotBuilder shown = quiet;
    std::int64_t t = 0;
    auto record = [&](const SnapshotBuilder& source, int samples) {
        shown = source;
        for (int i = 0; i < samples; ++i) {
            // The clock is shared by all calls, so times keep rising when the source changes.
            shown.SampledAt(t += kSecond);
            history.Record(shown.Get(), {}, false);
        }
    };
    record(quiet, 30);
    const std::uint64_t quietBytes = history.TotalBytes();
    record(burst, 30);
    record(quiet, 60);
    // Every entry again lists 100 processes; none may keep the room of 700.
    for (const ProcessHistoryEntry& entry : history.Entries()) {
        EXPECT_EQ(entry.all.size(), 100u);
        EXPECT_LE(entry.all.capacity(), 160u);
    }
    // Equal totals also show that the names of the 600 extra processes are gone.
    EXPECT_EQ(history.TotalBytes(), quietBytes);
    // A few processes coming and going reuse the room they find.
    shown.Mutable().processes.pop_back();
    // The address is only compared, not read through, since its entry is evicted meanwhile. That
    // entry, from 100 s, leaves the window at 121 s, and its buffer has to serve the sample at 122
    // s, whose 99 processes fit in it.
    const ProcessSample* oldest = history.Entries().front().all.data();
    for (int i = 0; i < 2; ++i) {
        shown.SampledAt(t += kSecond);
        history.Record(shown.Get(), {}, false);
    }
    EXPECT_EQ(history.Entries().back().all.data(), oldest);
}

}  // namespace
}  // namespace kavo::host::linux_client
