/*
 * Checks how sampling counters turn into one sentence and a provider health record, and how
 * processes that vanish between snapshots are listed as recent exits. The health tests pair
 * running totals with a repair report for the current sample alone, and compare exact text and
 * fields. The exit tests feed snapshots to one tracker in generation order; a merge compares the
 * new snapshot with what the tracker kept and writes the exit list into that snapshot. The tracker
 * carries state from call to call, so the order of merges is part of what is tested.
 */
#include "core/engine/sampling_health.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/exited_process_tracker.h"

namespace kavo::core {
namespace {

// Sample times count nanoseconds, so the five-second retention limit is 5 * kSecond =
// 5,000,000,000.
constexpr std::int64_t kSecond = 1'000'000'000;

// Both parts of the key follow from the pid, so building pid 2 twice gives the same key (2, 1002)
// and stands for one process living on across snapshots.
ProcessSnapshot Process(std::uint32_t pid, ProcessClass processClass = ProcessClass::background) {
    ProcessSnapshot process;
    process.key.pid = pid;
    process.key.startIdentity = 1000 + pid;
    process.name = "p" + std::to_string(pid);
    process.processClass = processClass;
    return process;
}

// Returns a shared pointer because the tracker holds on to the latest snapshot, while the test
// reads the exit list that the merge wrote into the same object.
std::shared_ptr<SystemSnapshot> Snapshot(std::uint64_t generation, std::int64_t sampledAt,
                                         const std::vector<ProcessSnapshot>& processes) {
    auto snapshot = std::make_shared<SystemSnapshot>();
    snapshot->generation = generation;
    snapshot->sampledAt = sampledAt;
    snapshot->processes = processes;
    return snapshot;
}

std::vector<std::uint32_t> ExitedPids(const SystemSnapshot& snapshot) {
    std::vector<std::uint32_t> pids;
    for (const ExitedProcessSnapshot& entry : snapshot.recentlyExited)
        pids.push_back(entry.key.pid);
    return pids;
}

// The number of dropped samples is derived: collectFailures plus incoherentSnapshots, so 1 + 2
// reads as "3 samples dropped". consecutiveDrops is worded apart and not added. Nouns turn plural
// from two on, and a counter at zero leaves its phrase out.
TEST(SamplingHealthSummaryTest, WordsTheCounters) {
    struct Case {
        const char* name;
        SamplingDiagnostics diagnostics;
        CoherenceRepairReport repairs;
        const char* expected;
    };
    SamplingDiagnostics manyFailures;
    manyFailures.collectFailures = 250;
    manyFailures.consecutiveDrops = 250;
    // The repair count comes from repairedSamples, not from the sum of the totals: 2 + 1 = 3
    // single repairs fell on one sample, which still reads as "1 sample repaired".
    SamplingDiagnostics overrunsAndRepair;
    overrunsAndRepair.cadenceOverruns = 3;
    overrunsAndRepair.repairedSamples = 1;
    overrunsAndRepair.repairTotals.clampedPercentages = 2;
    overrunsAndRepair.repairTotals.detachedParentLinks = 1;
    // A lone incoherent snapshot is worded as "failing" the key. From two on the key describes the
    // latest one, so the text says "the last failing".
    SamplingDiagnostics oneIncoherent;
    oneIncoherent.incoherentSnapshots = 1;
    oneIncoherent.lastFailureKey = "processes.parentCycle";
    SamplingDiagnostics everything;
    everything.collectFailures = 1;
    everything.incoherentSnapshots = 2;
    everything.consecutiveDrops = 1;
    everything.lastFailureKey = "processes.duplicateKey";
    everything.cadenceOverruns = 1;
    everything.repairedSamples = 2;
    everything.repairTotals.droppedDuplicates = 1;
    everything.repairTotals.droppedExitedEntries = 1;
    everything.repairTotals.correctedProcessorCounts = 1;
    CoherenceRepairReport oneRepair;
    oneRepair.droppedExitedEntries = 1;
    // With no lastFailureKey the words about the failed check are left out, and with
    // consecutiveDrops at zero so is the "in a row" part.
    SamplingDiagnostics keyless;
    keyless.incoherentSnapshots = 2;
    keyless.repairedSamples = 5;
    keyless.repairTotals.unavailableMetrics = 1;
    keyless.repairTotals.droppedSessionMembers = 3;
    keyless.repairTotals.detachedServiceLinks = 4;
    CoherenceRepairReport threeRepairs;
    threeRepairs.droppedSessionMembers = 3;

    const Case cases[] = {
        {"nothing", {}, {}, "No samples dropped or repaired."},
        {"many failures",
         manyFailures,
         {},
         "250 samples dropped (250 collect failures), 250 in a row before this sample; no "
         "samples repaired."},
        {"overruns and an old repair",
         overrunsAndRepair,
         {},
         "No samples dropped; 3 cadence overruns; 1 sample repaired (2 percentages clamped, 1 "
         "parent link detached)."},
        {"one incoherent",
         oneIncoherent,
         {},
         "1 sample dropped (1 incoherent snapshot, failing processes.parentCycle); no samples "
         "repaired."},
        {"everything", everything, oneRepair,
         "3 samples dropped (1 collect failure, 2 incoherent snapshots, the last failing "
         "processes.duplicateKey), 1 in a row before this sample; 1 cadence overrun; 2 samples "
         "repaired (1 duplicate row dropped, 1 exited entry dropped, 1 processor count "
         "corrected); this sample needed 1 repair."},
        {"no key", keyless, threeRepairs,
         "2 samples dropped (2 incoherent snapshots); 5 samples repaired (1 metric marked "
         "unavailable, 3 session members dropped, 4 service links detached); this sample needed "
         "3 repairs."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatSamplingHealthSummary(c.diagnostics, c.repairs), c.expected) << c.name;
    }
}

TEST(SamplingHealthRecordTest, HealthyWhenNothingWentWrong) {
    SystemSnapshot snapshot;
    snapshot.generation = 9;
    snapshot.sampledAt = 77;
    AppendSamplingHealthRecord(snapshot, {}, {});
    ASSERT_EQ(snapshot.providerHealth.size(), 1u);
    const ProviderHealthRecord& record = snapshot.providerHealth[0];
    EXPECT_EQ(record.id, "sampling-engine");
    EXPECT_EQ(record.status, ProviderHealthStatus::healthy);
    EXPECT_EQ(record.lastSuccessGeneration, 9u);
    EXPECT_EQ(record.lastSuccessSampledAt, 77);
    EXPECT_EQ(record.consecutiveFailures, 0u);
    EXPECT_EQ(record.failureCount, 0u);
    EXPECT_EQ(record.summary, "No samples dropped or repaired.");
    EXPECT_EQ(record.failureClass, FailureClass::unclassified);
    EXPECT_EQ(record.impact, "");
    EXPECT_EQ(record.errorCode, 0u);
    EXPECT_EQ(record.detail, "");
}

TEST(SamplingHealthRecordTest, DegradedAfterDropsOrForItsOwnRepairs) {
    SamplingDiagnostics drops;
    // Five billion does not fit in 32 bits. The record's consecutiveFailures stops at
    // 4,294,967,295 instead of wrapping to 705,032,704, while failureCount holds the full sum of
    // 5,000,000,000 + 2.
    drops.collectFailures = 5'000'000'000;
    drops.incoherentSnapshots = 2;
    drops.consecutiveDrops = 5'000'000'000;
    SystemSnapshot afterDrops;
    AppendSamplingHealthRecord(afterDrops, drops, {});
    ASSERT_EQ(afterDrops.providerHealth.size(), 1u);
    EXPECT_EQ(afterDrops.providerHealth[0].status, ProviderHealthStatus::degraded);
    EXPECT_EQ(afterDrops.providerHealth[0].consecutiveFailures, 4'294'967'295u);
    EXPECT_EQ(afterDrops.providerHealth[0].failureCount, 5'000'000'002u);
    EXPECT_EQ(afterDrops.providerHealth[0].failureClass, FailureClass::fault);
    EXPECT_EQ(afterDrops.providerHealth[0].impact,
              "Every page, for the samples that were dropped or repaired");

    SamplingDiagnostics repaired;
    repaired.repairedSamples = 1;
    repaired.repairTotals.clampedPercentages = 1;
    CoherenceRepairReport repairs;
    repairs.clampedPercentages = 1;
    SystemSnapshot afterRepair;
    AppendSamplingHealthRecord(afterRepair, repaired, repairs);
    EXPECT_EQ(afterRepair.providerHealth.at(0).status, ProviderHealthStatus::degraded);
    // An earlier repair alone leaves the engine healthy.
    SystemSnapshot later;
    AppendSamplingHealthRecord(later, repaired, {});
    EXPECT_EQ(later.providerHealth.at(0).status, ProviderHealthStatus::healthy);
}

TEST(SamplingHealthRecordTest, SourceRecordWins) {
    SystemSnapshot snapshot;
    // The unrelated record comes first, so the existing engine record has to be found by its id.
    // It then stays as it is, and no second one is added despite the drop.
    snapshot.providerHealth.push_back({});
    snapshot.providerHealth.back().id = "linux.process";
    snapshot.providerHealth.push_back({});
    snapshot.providerHealth.back().id = "sampling-engine";
    snapshot.providerHealth.back().summary = "from the source";
    SamplingDiagnostics drops;
    drops.consecutiveDrops = 1;
    AppendSamplingHealthRecord(snapshot, drops, {});
    ASSERT_EQ(snapshot.providerHealth.size(), 2u);
    EXPECT_EQ(snapshot.providerHealth[1].summary, "from the source");
}

TEST(ExitedProcessTrackerTest, FirstSnapshotHasNoExitsWhateverTheSourceSaid) {
    ExitedProcessTracker tracker;
    // A null snapshot is accepted and leaves the tracker without a previous one, so the next real
    // snapshot still counts as the first.
    MergeRecentlyExited(tracker, nullptr);
    EXPECT_EQ(tracker.previous, nullptr);
    auto first = Snapshot(1, kSecond, {Process(1)});
    // An entry supplied by the source must vanish: the merge owns this list, and the first
    // snapshot has nothing to be compared with.
    first->recentlyExited.push_back({});
    MergeRecentlyExited(tracker, first);
    EXPECT_TRUE(first->recentlyExited.empty());
    EXPECT_EQ(tracker.previous, first);
}

TEST(ExitedProcessTrackerTest, KeepsAnExitForFiveSeconds) {
    ExitedProcessTracker tracker;
    const std::int64_t t = 10 * kSecond;
    MergeRecentlyExited(tracker, Snapshot(1, t - kSecond, {Process(1), Process(2)}));
    // An exit is stamped with the time of the first snapshot that lacks the process, here t, as
    // the sampler can't know the exact moment. The last live generation is that of the snapshot
    // before, 1.
    auto missing = Snapshot(2, t, {Process(1)});
    MergeRecentlyExited(tracker, missing);
    ASSERT_EQ(missing->recentlyExited.size(), 1u);
    const ExitedProcessSnapshot& exited = missing->recentlyExited[0];
    EXPECT_EQ(exited.key.pid, 2u);
    EXPECT_EQ(exited.name, "p2");
    EXPECT_EQ(exited.exitedAt, t);
    EXPECT_EQ(exited.lastLiveGeneration, 1u);

    // The limit is inclusive: an age of exactly five seconds stays, one nanosecond more goes. Pid
    // 2 is missing from the previous snapshot too, so the entry can come only from the tracker's
    // own retained list.
    auto atLimit = Snapshot(3, t + 5 * kSecond, {Process(1)});
    MergeRecentlyExited(tracker, atLimit);
    EXPECT_EQ(ExitedPids(*atLimit), std::vector<std::uint32_t>{2});
    auto pastLimit = Snapshot(4, t + 5 * kSecond + 1, {Process(1)});
    MergeRecentlyExited(tracker, pastLimit);
    EXPECT_TRUE(pastLimit->recentlyExited.empty());
}

TEST(ExitedProcessTrackerTest, AKeyLiveAgainLeavesAtOnce) {
    ExitedProcessTracker tracker;
    MergeRecentlyExited(tracker, Snapshot(1, kSecond, {Process(1), Process(2)}));
    MergeRecentlyExited(tracker, Snapshot(2, 2 * kSecond, {Process(1)}));
    // Pid 2 is one second into its five and would otherwise stay. Being live under the same key
    // removes it, so it is not listed as both running and exited.
    auto back = Snapshot(3, 3 * kSecond, {Process(1), Process(2)});
    MergeRecentlyExited(tracker, back);
    EXPECT_TRUE(back->recentlyExited.empty());
}

TEST(ExitedProcessTrackerTest, KeepsTheNewestSixtyFour) {
    ExitedProcessTracker tracker;
    std::vector<ProcessSnapshot> many;
    for (std::uint32_t pid = 1; pid <= 100; ++pid) many.push_back(Process(pid));
    std::swap(many[0], many[99]);  // the previous list's order decides, not the key order
    MergeRecentlyExited(tracker, Snapshot(1, kSecond, many));
    auto emptied = Snapshot(2, 2 * kSecond, {});
    MergeRecentlyExited(tracker, emptied);
    std::vector<std::uint32_t> expected;
    // A hundred exits at once exceed the limit of 64, so the first 36 are cut. After the swap,
    // indexes 36 to 99 hold pids 37 to 99 and then 1, while pid 100 at the front is lost. Cutting
    // by key order would have kept 100 and lost 1.
    for (std::size_t i = 36; i < 100; ++i) expected.push_back(many[i].key.pid);
    EXPECT_EQ(ExitedPids(*emptied), expected);
    EXPECT_EQ(tracker.retained.size(), 64u);
    EXPECT_EQ(expected.back(), 1u);
}

TEST(ExitedProcessTrackerTest, BackgroundExitTakesTheClassItHadBefore) {
    ExitedProcessTracker tracker;
    MergeRecentlyExited(
        tracker,
        Snapshot(1, kSecond, {Process(1, ProcessClass::apps), Process(2, ProcessClass::apps)}));
    // Both processes turn from apps to background while still alive. When pid 1 then exits, its
    // class comes from generation 1 but its last live generation is 2.
    MergeRecentlyExited(tracker, Snapshot(2, 2 * kSecond, {Process(1), Process(2)}));
    auto exited = Snapshot(3, 3 * kSecond, {Process(2)});
    MergeRecentlyExited(tracker, exited);
    ASSERT_EQ(exited->recentlyExited.size(), 1u);
    EXPECT_EQ(exited->recentlyExited[0].processClass, ProcessClass::apps);
    EXPECT_EQ(exited->recentlyExited[0].lastLiveGeneration, 2u);
}

TEST(ExitedProcessTrackerTest, HoldsNoSnapshotButTheLatest) {
    // A whole snapshot is megabytes; the classes of the one before are all the tracker needs.
    ExitedProcessTracker tracker;
    auto first = Snapshot(1, kSecond, {Process(1, ProcessClass::apps), Process(2)});
    // Weak pointers watch the snapshots without keeping them alive. The test resets its own
    // pointer after the merge, so expiry depends on the tracker alone.
    const std::weak_ptr<SystemSnapshot> firstHeld = first;
    MergeRecentlyExited(tracker, first);
    first.reset();
    auto second = Snapshot(2, 2 * kSecond, {Process(1), Process(2)});
    const std::weak_ptr<SystemSnapshot> secondHeld = second;
    MergeRecentlyExited(tracker, second);
    second.reset();
    EXPECT_TRUE(firstHeld.expired());
    EXPECT_FALSE(secondHeld.expired());
    // The first snapshot's classes still decide: pid 1 was an app before it went background.
    auto third = Snapshot(3, 3 * kSecond, {});
    MergeRecentlyExited(tracker, third);
    EXPECT_TRUE(secondHeld.expired());
    ASSERT_EQ(third->recentlyExited.size(), 2u);
    EXPECT_EQ(third->recentlyExited[0].processClass, ProcessClass::apps);
    // Pid 2 was background in both generations, so there is no earlier class to take over.
    EXPECT_EQ(third->recentlyExited[1].processClass, ProcessClass::background);
}

}  // namespace
}  // namespace kavo::core
