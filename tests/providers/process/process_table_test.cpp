/*
 * Runs made-up process samples through FinishProcessTable, one pass per call, and checks the
 * rates, parent links and order of the resulting snapshot. The fixture carries baselines and
 * cached descriptor counts from one pass to the next, so the order of calls matters: a rate needs
 * an earlier pass for the same key. A key joins pid and start identity, which makes a reused pid a
 * new process. The last tests call the pruning and rate functions directly on baselines of their
 * own.
 */
#include "providers/process/process_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kavo::providers {
namespace {

using core::ProcessKey;
using S = core::ObservedValueStatus;

constexpr std::uint64_t kSecond = 1'000'000'000;

SampledProcess Sample(std::uint32_t pid, std::uint64_t start, std::uint32_t parentPid,
                      std::uint64_t cpuNs = 0, bool diskRead = true, std::uint64_t diskBytes = 0) {
    SampledProcess s;
    s.process.key = ProcessKey{pid, start, {}};
    s.process.parentPid = parentPid;
    s.cpuUserNs = cpuNs;
    s.diskCountersRead = diskRead;
    s.diskCountersStatus = diskRead ? S::valid : S::accessDenied;
    s.diskReadBytes = diskBytes;
    // Twice the read count, so swapped read and write rates would show up.
    s.diskWriteBytes = diskBytes * 2;
    return s;
}

class ProcessTableTest : public ::testing::Test {
  protected:
    // The generation serves as sequence number and, in seconds, as the timestamp. Elapsed time is
    // always one second, so the difference between two passes of a byte counter is also its rate
    // per second.
    core::SystemSnapshot Finish(std::vector<SampledProcess> samples, std::uint64_t generation) {
        core::SystemSnapshot snapshot;
        snapshot.system.logicalProcessorCount = 4;
        core::SampleRequest request;
        request.sequence = generation;
        request.elapsed = kSecond;
        // The index is a fixture member, so it is emptied to let each test see the entries of the
        // latest pass alone.
        pidIndex_.clear();
        FinishProcessTable(state_, descriptors_, snapshot, samples, request,
                           static_cast<std::int64_t>(generation * kSecond), pidIndex_);
        return snapshot;
    }
    // Returns a reference into the snapshot, which must outlive it. When nothing matches, the
    // failure is recorded and a static empty record is returned, so the caller still has something
    // valid to read.
    const core::ProcessSnapshot& Find(const core::SystemSnapshot& snapshot, std::uint32_t pid,
                                      std::uint64_t start) {
        for (const auto& p : snapshot.processes) {
            if (p.key.pid == pid && p.key.startIdentity == start) return p;
        }
        ADD_FAILURE() << "no process " << pid << "/" << start;
        static const core::ProcessSnapshot none;
        return none;
    }

    ProcessTableState state_;
    DescriptorCountCache descriptors_;
    PidIndex pidIndex_;
};

TEST_F(ProcessTableTest, RatesAppearFromTheSecondPass) {
    const auto first = Finish({Sample(10, 100, 1, 1 * kSecond, true, 0)}, 1);
    const auto& p1 = Find(first, 10, 100);
    EXPECT_EQ(p1.cpuPercent.status, S::notYetAvailable);
    EXPECT_EQ(p1.cpuPercent.provenance.sourceId, "linux.process");
    EXPECT_EQ(p1.diskReadBytesPerSecond.status, S::notYetAvailable);
    EXPECT_EQ(p1.diskWriteBytesPerSecond.status, S::notYetAvailable);

    // 0.5 s of CPU in 1 s on 4 processors.
    const auto second = Finish({Sample(10, 100, 1, 1 * kSecond + kSecond / 2, true, 1000)}, 2);
    const auto& p2 = Find(second, 10, 100);
    EXPECT_EQ(p2.cpuPercent.status, S::valid);
    // 0.5 s / (1 s * 4 processors) = 12.5 %, a share of the whole machine and not of one
    // processor.
    EXPECT_DOUBLE_EQ(*p2.cpuPercent.value, 12.5);
    EXPECT_EQ(p2.cpuPercent.provenance.generation, 2U);
    EXPECT_EQ(p2.diskReadBytesPerSecond.value, 1000.0);
    EXPECT_EQ(p2.diskWriteBytesPerSecond.value, 2000.0);
}

TEST_F(ProcessTableTest, StorageRatesNeedTwoReadablePassesInARow) {
    Finish({Sample(10, 100, 1, 0, true, 0)}, 1);
    const auto denied = Finish({Sample(10, 100, 1, 0, false, 0)}, 2);
    EXPECT_EQ(Find(denied, 10, 100).diskReadBytesPerSecond.status, S::accessDenied);
    EXPECT_FALSE(Find(denied, 10, 100).diskReadBytesPerSecond.value);
    // A rate taken across the unreadable pass would be based on the 0 bytes of pass 1. This pass
    // gives no rate but sets the new baseline of 500, from which the next one gets 700 - 500 =
    // 200.
    const auto again = Finish({Sample(10, 100, 1, 0, true, 500)}, 3);
    EXPECT_EQ(Find(again, 10, 100).diskReadBytesPerSecond.status, S::notYetAvailable)
        << "first readable pass after an unreadable one";
    // The CPU counter stayed at 0 over both passes; a measured rate of nothing has its own status,
    // distinct from having no rate yet.
    EXPECT_EQ(Find(again, 10, 100).cpuPercent.status, S::zero) << "the CPU figure is unaffected";
    const auto then = Finish({Sample(10, 100, 1, 0, true, 700)}, 4);
    EXPECT_EQ(Find(then, 10, 100).diskReadBytesPerSecond.value, 200.0);
}

// A link needs a parent whose start is not later than the child's. Otherwise the parent pid now
// belongs to a different, younger process.
TEST_F(ProcessTableTest, ParentLinksRespectStartOrder) {
    const auto snapshot = Finish(
        {
            Sample(1, 5, 0), Sample(20, 500, 1),  // parent 1 started earlier: linked
            Sample(30, 400, 40),                  // parent 40 started later: a reused pid, no link
            Sample(40, 450, 1), Sample(50, 450, 40),  // same start as its parent: linked
            Sample(60, 600, 999),                     // parent not sampled
        },
        1);
    EXPECT_FALSE(Find(snapshot, 1, 5).parent);
    EXPECT_EQ(Find(snapshot, 20, 500).parent, (ProcessKey{1, 5, {}}));
    EXPECT_FALSE(Find(snapshot, 30, 400).parent);
    EXPECT_EQ(Find(snapshot, 50, 450).parent, (ProcessKey{40, 450, {}}));
    EXPECT_FALSE(Find(snapshot, 60, 600).parent);
    // Samples without a parent link are still indexed.
    EXPECT_EQ(pidIndex_.size(), 6U);
}

// Both records of pid 7 stay in the table, but the index holds one key per pid. Start 71 comes
// later in the input and replaces 70, so the child links to it.
TEST_F(ProcessTableTest, DuplicatePidsResolveToTheLaterRecordAndStay) {
    const auto snapshot = Finish({Sample(7, 70, 0), Sample(7, 71, 0), Sample(8, 80, 7)}, 1);
    EXPECT_EQ(snapshot.processes.size(), 3U);
    EXPECT_EQ(pidIndex_.at(7), (ProcessKey{7, 71, {}}));
    EXPECT_EQ(Find(snapshot, 8, 80).parent, (ProcessKey{7, 71, {}}));
}

TEST_F(ProcessTableTest, SortsTheTableAndForgetsVanishedProcesses) {
    // Two cached counts are planted before the first pass: 30 is among the samples and keeps its
    // entry, 99 is not.
    descriptors_[ProcessKey{30, 3, {}}] = {};
    descriptors_[ProcessKey{99, 9, {}}] = {};
    const auto first = Finish({Sample(30, 3, 0), Sample(10, 1, 0), Sample(20, 2, 0)}, 1);
    ASSERT_EQ(first.processes.size(), 3U);
    EXPECT_EQ(first.processes[0].key.pid, 10U);
    EXPECT_EQ(first.processes[1].key.pid, 20U);
    EXPECT_EQ(first.processes[2].key.pid, 30U);
    EXPECT_EQ(descriptors_.size(), 1U) << "the vanished pid 99 loses its cached count";

    // 20 vanishes; its pid comes back as a new process.
    Finish({Sample(10, 1, 0), Sample(30, 3, 0)}, 2);
    // Pass 2 has dropped what was stored for pid 20, leaving the baselines of 10 and 30.
    EXPECT_EQ(state_.processRateBaselines.size(), 2U);
    EXPECT_FALSE(state_.diskCountersSeen.contains(ProcessKey{20, 2, {}}));
    const auto third = Finish({Sample(10, 1, 0), Sample(20, 25, 0), Sample(30, 3, 0)}, 3);
    // Start 25 differs from the old 2, so the returning pid has no baseline, while process 10 was
    // present throughout and gets a figure.
    EXPECT_EQ(Find(third, 20, 25).cpuPercent.status, S::notYetAvailable);
    EXPECT_EQ(Find(third, 10, 1).cpuPercent.status, S::zero);
}

TEST(ProcessBaselines, PruneKeepsOnlyListedKeysWhateverTheirOrder) {
    ProcessRateBaselines baselines;
    for (std::uint32_t pid : {1U, 2U, 3U, 4U, 5U}) {
        baselines[ProcessKey{pid, pid * 10, {}}] = {};
    }
    baselines[ProcessKey{3, 99, {}}] = {};
    // Six entries shrink to three. 3/99 goes although its pid is listed, since the whole key has
    // to match, and 9/90 is listed but not created.
    PruneProcessBaselines(baselines, {ProcessKey{5, 50, {}}, ProcessKey{3, 30, {}},
                                      ProcessKey{9, 90, {}}, ProcessKey{1, 10, {}}});
    ASSERT_EQ(baselines.size(), 3U);
    EXPECT_TRUE(baselines.contains(ProcessKey{1, 10, {}}));
    EXPECT_TRUE(baselines.contains(ProcessKey{3, 30, {}}));
    EXPECT_TRUE(baselines.contains(ProcessKey{5, 50, {}}));
}

TEST(ProcessBaselines, GapsOverAMinuteGiveNoRateButRenewTheBaseline) {
    ProcessRateBaselines baselines;
    const core::ValueProvenance provenance{"linux.process", 1, 0, 0,
                                           core::ValueQuality::authoritative};
    const ProcessKey key{5, 50, {}};
    UpdateProcessRates(baselines, key, 0, 0, 0, 0, kSecond, 1, provenance);
    // An elapsed time of 61 s is over the limit, so neither CPU nor disk gets a rate even though
    // both counters moved.
    const ProcessRates gap =
        UpdateProcessRates(baselines, key, kSecond, 0, 10, 10, 61 * kSecond, 1, provenance);
    EXPECT_EQ(gap.cpuPercent.status, S::notYetAvailable);
    EXPECT_EQ(gap.diskReadBytesPerSecond.status, S::notYetAvailable);
    // Measured from the renewed baseline: 0.25 s of CPU in 1 s on one processor is 25 %, and 10
    // bytes against 10 is zero. The baseline from before the gap would have given 125 %.
    const ProcessRates after = UpdateProcessRates(baselines, key, kSecond + kSecond / 4, 0, 10, 10,
                                                  kSecond, 1, provenance);
    EXPECT_DOUBLE_EQ(*after.cpuPercent.value, 25.0);
    EXPECT_EQ(after.diskReadBytesPerSecond.status, S::zero);
}

}  // namespace
}  // namespace kavo::providers
