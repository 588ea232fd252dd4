/*
 * Damages a coherent snapshot in one way at a time, lets RepairSnapshotCoherence mend it, and
 * compares the returned counts, the remaining data and the verdict of ValidateSnapshot, which is
 * an empty string for a coherent snapshot. Further tests cover faults that repair leaves for
 * validation to report, and null lists. The service and startup lists are held through shared
 * pointers, so the last part of the contract is ownership: a repair has to copy such a list before
 * changing it while another snapshot holds it.
 */
#include "core/validation/coherence_repair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/validation/snapshot_validation.h"
#include "tests/core/validation/snapshot_fixture.h"

namespace kavo::core {
namespace {

using testing::CoherentSnapshot;
using testing::Device;
using testing::Key;
using testing::kGeneration;
using testing::kSampledAt;
using testing::Own;
using testing::Percent;
using testing::Process;
using S = ObservedValueStatus;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Starts from a fixture percentage and replaces only status and value. The provenance stays that
// of the fixture, so a repaired metric can be compared as a whole, and the comparison also shows
// that its source was kept.
ObservedValue<double> WithStatus(S status, std::optional<double> value) {
    ObservedValue<double> v = Percent(0);
    v.status = status;
    v.value = value;
    return v;
}

// Builds an expected report from pointers to members. Counters that are not named keep their
// default, so an unexpected repair of another kind fails the comparison too.
CoherenceRepairReport Counts(
    std::vector<std::pair<std::uint64_t CoherenceRepairReport::*, std::uint64_t>> counts) {
    CoherenceRepairReport report;
    for (const auto& [member, count] : counts) report.*member = count;
    return report;
}

// Readable in a failure message, where the report itself would print as bytes.
std::string Describe(const CoherenceRepairReport& r) {
    std::ostringstream out;
    // The table below compares reports through this text alone, so a counter missing here would go
    // unchecked there.
    out << "clamped " << r.clampedPercentages << ", unavailable " << r.unavailableMetrics
        << ", duplicates " << r.droppedDuplicates << ", parents " << r.detachedParentLinks
        << ", members " << r.droppedSessionMembers << ", services " << r.detachedServiceLinks
        << ", exited " << r.droppedExitedEntries << ", processorCounts "
        << r.correctedProcessorCounts;
    return out.str();
}

using R = CoherenceRepairReport;

// One damaged snapshot with its expected outcome. breakIt gets a fresh coherent snapshot, and
// check sees it after the repair but before validation. The default check does nothing, for cases
// where the counts say enough.
struct RepairCase {
    const char* name;
    std::function<void(SystemSnapshot&)> breakIt;
    CoherenceRepairReport expected;
    std::function<void(const SystemSnapshot&)> check = [](const SystemSnapshot&) {};
};

TEST(CoherenceRepairTest, CoherentSnapshotNeedsNothing) {
    SystemSnapshot s = CoherentSnapshot();
    const auto services = s.services;
    EXPECT_EQ(RepairSnapshotCoherence(s), CoherenceRepairReport{});
    EXPECT_EQ(s.processes.size(), 4u);
    EXPECT_EQ(s.processes[2].parent, Key(2));
    EXPECT_EQ(s.sessions[0].members.size(), 2u);
    EXPECT_EQ(s.recentlyExited.size(), 1u);
    EXPECT_EQ(s.system.cpuPercent, Percent(40));
    EXPECT_EQ(s.services->front().mainProcess, Key(4));
    EXPECT_EQ(ValidateSnapshot(s), "");
}

// Every case: the counts, what the repair left, and that the result then validates.
TEST(CoherenceRepairTest, CorrectsAndCountsEachKind) {
    const std::vector<RepairCase> cases = {
        {"processDuplicateByPidAndStart",
         [](auto& s) {
             // The repeat differs in extraIdentity and name but still counts as a duplicate,
             // because pid and start alone decide. The earlier entry stays, hence proc2.
             s.processes.push_back(Process(2));
             s.processes.back().key.extraIdentity = 5;
             s.processes.back().name = "second";
         },
         Counts({{&R::droppedDuplicates, 1}}),
         [](const auto& s) {
             ASSERT_EQ(s.processes.size(), 4u);
             EXPECT_EQ(s.processes[1].name, "proc2");
         }},
        {"threeCopiesOfOneDevice",
         [](auto& s) {
             // One copy lands right behind the original and one at the end, so repeats must be
             // found beyond direct neighbours and the order of the survivors must hold.
             DeviceSnapshot copy = s.devices[0];
             copy.name = "copy";
             s.devices.push_back(copy);
             s.devices.insert(s.devices.begin() + 1, copy);
         },
         Counts({{&R::droppedDuplicates, 2}}),
         [](const auto& s) {
             ASSERT_EQ(s.devices.size(), 2u);
             EXPECT_EQ(s.devices[0].name, "system-cpu");
             EXPECT_EQ(s.devices[1].key.kind, DeviceKind::gpu);
         }},
        {"everyOtherList",
         [](auto& s) {
             // One repeat each of a session, a service, a startup item and an exited process makes
             // 4.
             s.sessions.push_back(s.sessions[0]);
             s.sessions.back().members.clear();
             Own(s.services).push_back(s.services->front());
             Own(s.startupItems).push_back(s.startupItems->front());
             s.recentlyExited.push_back(s.recentlyExited[0]);
         },
         Counts({{&R::droppedDuplicates, 4}})},
        {"processorCountFollowsList",
         [](auto& s) {
             // The list outranks the stated count: 8 entries turn the 4 into 8. The numbers must
             // differ, since validation refuses a repeated processor number.
             s.system.logicalProcessors.resize(8);
             for (std::uint16_t n = 0; n < 8; ++n) s.system.logicalProcessors[n].number = n;
             s.system.logicalProcessorCount = 4;
         },
         Counts({{&R::correctedProcessorCounts, 1}}),
         [](const auto& s) { EXPECT_EQ(s.system.logicalProcessorCount, 8u); }},
        {"emptyProcessorListKeepsCount",
         [](auto& s) {
             // An empty list says nothing about how many processors there are, so the count of 4
             // stands.
             s.system.logicalProcessors.clear();
             s.system.logicalProcessorCount = 4;
         },
         {},
         [](const auto& s) { EXPECT_EQ(s.system.logicalProcessorCount, 4u); }},
        {"clampsAndRestatuses",
         [](auto& s) {
             // A clamped value may need a new status: -3 becomes 0 with status zero, and 150
             // marked zero becomes 100 marked valid, while a stale 120 stays stale at 100. The
             // values 100 and -0.0 are within range, so the count is 3.
             s.processes[0].cpuPercent = Percent(-3);
             s.processes[1].cpuPercent = WithStatus(S::zero, 150);
             s.processes[2].cpuPercent = WithStatus(S::stale, 120);
             s.processes[3].cpuPercent = Percent(100);
             s.processes[3].gpuPercent = Percent(-0.0);
         },
         Counts({{&R::clampedPercentages, 3}}),
         [](const auto& s) {
             EXPECT_EQ(s.processes[0].cpuPercent, WithStatus(S::zero, 0));
             EXPECT_EQ(s.processes[1].cpuPercent, WithStatus(S::valid, 100));
             EXPECT_EQ(s.processes[2].cpuPercent, WithStatus(S::stale, 100));
             EXPECT_EQ(s.processes[3].cpuPercent, Percent(100));
             // Negative zero equals zero in a comparison, so only the sign bit shows that the
             // value was left untouched.
             EXPECT_TRUE(std::signbit(*s.processes[3].gpuPercent.value));
         }},
        {"nonFiniteBecomesUnavailable",
         [](auto& s) {
             // NaN and the infinities have no nearest bound to clamp to. The value is removed and
             // the status becomes transientError, even where it was notApplicable before.
             s.system.batteryChargePercent = WithStatus(S::notApplicable, kNaN);
             s.sessions[0].cpuPercent = WithStatus(S::valid, kInf);
             s.devices[1].gpuDetails.videoDecodePercent = WithStatus(S::stale, -kInf);
         },
         Counts({{&R::unavailableMetrics, 3}}),
         [](const auto& s) {
             EXPECT_EQ(s.system.batteryChargePercent, WithStatus(S::transientError, {}));
             EXPECT_EQ(s.sessions[0].cpuPercent.provenance.sourceId, "test.collector");
             EXPECT_FALSE(s.devices[1].gpuDetails.videoDecodePercent.value);
         }},
        {"systemKernelLoweredToTotal", [](auto& s) { s.system.cpuKernelPercent = Percent(50); },
         Counts({{&R::clampedPercentages, 1}}),
         [](const auto& s) { EXPECT_EQ(s.system.cpuKernelPercent, Percent(40)); }},
        {"kernelWithoutTotalLeftAlone",
         [](auto& s) {
             // Kernel time is limited by the total only when a total exists; 50 is a legal
             // percentage by itself, so nothing is counted.
             s.system.cpuPercent = WithStatus(S::notYetAvailable, {});
             s.system.cpuKernelPercent = Percent(50);
         },
         {},
         [](const auto& s) { EXPECT_EQ(s.system.cpuKernelPercent, Percent(50)); }},
        {"processorBothClampedOnce",
         [](auto& s) {
             // The total drops from 120 to 100. Kernel time at 130 exceeds both the range and that
             // total, yet is lowered and counted once, which makes 2 altogether.
             s.system.logicalProcessors[0].utilizationPercent = Percent(120);
             s.system.logicalProcessors[0].kernelPercent = Percent(130);
         },
         Counts({{&R::clampedPercentages, 2}}),
         [](const auto& s) {
             EXPECT_EQ(*s.system.logicalProcessors[0].kernelPercent.value, 100.0);
         }},
        {"parentWithOtherStartIdentity", [](auto& s) { s.processes[1].parent = Key(1, 7); },
         Counts({{&R::detachedParentLinks, 1}}),
         [](const auto& s) { EXPECT_FALSE(s.processes[1].parent); }},
        {"selfLinkAndTwoCycle",
         [](auto& s) {
             // A process that is its own parent is the shortest cycle and loses its link,
             // separately from the longer one below.
             s.processes[3].parent = Key(4);
             s.processes[0].parent = Key(3);  // 1 → 3 → 2 → 1
         },
         Counts({{&R::detachedParentLinks, 2}}),
         [](const auto& s) {
             EXPECT_FALSE(s.processes[3].parent);
             // Walked from pid 1: the link back to 1 closes the cycle and goes.
             EXPECT_EQ(s.processes[0].parent, Key(3));
             EXPECT_EQ(s.processes[2].parent, Key(2));
             EXPECT_FALSE(s.processes[1].parent);
         }},
        {"twoCycleKeepsFirstLink",
         [](auto& s) {
             // Whichever link the walk meets last is cut. Starting at pid 1, the link 1 to 2 is
             // seen first and stays, and 2 to 1 goes. Pid 3 is unlinked to keep it out of the
             // case.
             s.processes[0].parent = Key(2);  // 1 ↔ 2
             s.processes[2].parent.reset();
         },
         Counts({{&R::detachedParentLinks, 1}}),
         [](const auto& s) {
             EXPECT_EQ(s.processes[0].parent, Key(2));
             EXPECT_FALSE(s.processes[1].parent);
         }},
        {"sessionMembersRepeatedOrDead",
         [](auto& s) {
             SessionSnapshot second = s.sessions[0];
             // A different number keeps this session from being dropped as a repeat of the first.
             // Of its members only pid 4 survives: pid 3 already belongs to the first session, and
             // pid 99 has no process.
             second.sessionNumber = 3;
             second.members = {Key(4), Key(3), Key(99)};
             s.sessions.push_back(second);
         },
         Counts({{&R::droppedSessionMembers, 2}}),
         [](const auto& s) {
             EXPECT_EQ(s.sessions[0].members.size(), 2u);
             ASSERT_EQ(s.sessions[1].members.size(), 1u);
             EXPECT_EQ(s.sessions[1].members[0], Key(4));
         }},
        {"serviceMainProcessDead", [](auto& s) { Own(s.services)[0].mainProcess = Key(99); },
         Counts({{&R::detachedServiceLinks, 1}}),
         [](const auto& s) { EXPECT_FALSE(s.services->front().mainProcess); }},
        {"implausibleExits",
         [](auto& s) {
             // Held as a copy, because the push_back calls below may move the vector's elements
             // and would leave a reference dangling.
             auto base = s.recentlyExited[0];
             auto add = [&](std::uint32_t pid, std::int64_t exitedAt, std::uint64_t lastLive) {
                 auto e = base;
                 e.key = Key(pid);
                 e.exitedAt = exitedAt;
                 e.lastLiveGeneration = lastLive;
                 s.recentlyExited.push_back(e);
             };
             add(4, kSampledAt, 1);             // still live
             add(20, 0, 1);                     // exit not observed
             add(21, kSampledAt + 1, 1);        // exit in the future
             add(22, kSampledAt, 0);            // never seen alive
             add(23, kSampledAt, kGeneration);  // alive in this very sample
             // The plausible one: it exited 5 before the sample and was last alive one generation
             // earlier, so it stays beside the fixture's own entry.
             add(24, kSampledAt - 5, kGeneration - 1);
         },
         Counts({{&R::droppedExitedEntries, 5}}),
         [](const auto& s) {
             ASSERT_EQ(s.recentlyExited.size(), 2u);
             EXPECT_EQ(s.recentlyExited[0].key, Key(9));
             EXPECT_EQ(s.recentlyExited[1].key, Key(24));
         }},
        {"exitedPercentagesClamped", [](auto& s) { s.recentlyExited[0].npuPercent = Percent(400); },
         Counts({{&R::clampedPercentages, 1}})},
        {"duplicateRemovalBeforeLinks",
         [](auto& s) {
             // The repeat of pid 1 goes first, so nothing else is lost through it.
             s.processes.push_back(Process(1, 77));
         },
         Counts({{&R::droppedDuplicates, 1}}),
         [](const auto& s) { EXPECT_FALSE(s.processes[0].parent); }},
    };
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        SystemSnapshot s = CoherentSnapshot();
        c.breakIt(s);
        // Repair comes before check and validation, since both look at the repaired snapshot.
        EXPECT_EQ(Describe(RepairSnapshotCoherence(s)), Describe(c.expected));
        // A fatal assertion inside check leaves only that lambda, so the validation below still
        // runs.
        c.check(s);
        EXPECT_EQ(ValidateSnapshot(s), "");
    }
}

TEST(CoherenceRepairTest, LeavesWhatItCannotMendForValidation) {
    // The key is the text by which validation must name the fault after a repair that counted
    // nothing.
    struct Case {
        const char* name;
        std::function<void(SystemSnapshot&)> breakIt;
        const char* key;
    };
    // Not every percentage is clamped: an engine at 101 stays as it is and is reported. Repeated
    // installed apps and processor numbers are likewise not dropped, unlike repeats in the lists
    // that repair does cover.
    for (const Case& c : std::vector<Case>{
             {"engineUtilization",
              [](auto& s) { s.devices[1].engines[0].utilizationPercent = Percent(101); },
              "engine.utilizationPercent"},
             {"installedAppRepeat",
              [](auto& s) { Own(s.installedApps).push_back(s.installedApps->front()); },
              "installedApps.duplicateKey"},
             {"laterGeneration",
              [](auto& s) { s.processes[0].cpuPercent.provenance.generation = kGeneration + 1; },
              "process.cpuPercent"},
             {"processorRepeat", [](auto& s) { s.system.logicalProcessors[1].number = 0; },
              "system.logicalProcessors.duplicateKey"},
         }) {
        SCOPED_TRACE(c.name);
        SystemSnapshot s = CoherentSnapshot();
        c.breakIt(s);
        EXPECT_EQ(RepairSnapshotCoherence(s), CoherenceRepairReport{});
        EXPECT_EQ(ValidateSnapshot(s), c.key);
    }
}

TEST(CoherenceRepairTest, NeverChangesAListAnotherSnapshotHolds) {
    SystemSnapshot base = CoherentSnapshot();
    auto& services = Own(base.services);
    services.push_back(services.front());
    // Set after the copy was appended, so only the first entry has the dead link. That entry is
    // the one kept, which gives one detached link as well as one dropped service.
    services.front().mainProcess = Key(99);
    auto& items = Own(base.startupItems);
    items.push_back(items.front());
    const auto published = std::make_shared<const SystemSnapshot>(base);
    // Lets go of base's hold on the lists, leaving published as their other owner once next is
    // copied from it.
    base = SystemSnapshot{};

    SystemSnapshot next = *published;
    // Copying a snapshot shares the list instead of duplicating it. Without this the checks below
    // would prove nothing about sharing.
    ASSERT_EQ(next.services, published->services);
    const CoherenceRepairReport report = RepairSnapshotCoherence(next);
    // One repeated service and one repeated startup item.
    EXPECT_EQ(report.droppedDuplicates, 2u);
    EXPECT_EQ(report.detachedServiceLinks, 1u);
    EXPECT_EQ(ValidateSnapshot(next), "");

    EXPECT_NE(next.services, published->services);
    EXPECT_NE(next.startupItems, published->startupItems);
    // The published snapshot must keep even its faults: both entries and the dead link are still
    // there, while next has its own mended lists.
    ASSERT_EQ(published->services->size(), 2u);
    EXPECT_EQ(published->services->front().mainProcess, Key(99));
    EXPECT_EQ(published->startupItems->size(), 2u);
    EXPECT_EQ(next.services->size(), 1u);
    EXPECT_EQ(next.startupItems->size(), 1u);
}

TEST(CoherenceRepairTest, NullListsBecomeEmptyLists) {
    SystemSnapshot s = CoherentSnapshot();
    s.services.reset();
    s.startupItems.reset();
    // Replacing a null list is not counted as a repair.
    EXPECT_EQ(RepairSnapshotCoherence(s), CoherenceRepairReport{});
    // Fatal, because the list is dereferenced right after.
    ASSERT_NE(s.services, nullptr);
    ASSERT_NE(s.startupItems, nullptr);
    EXPECT_TRUE(s.services->empty());
    EXPECT_EQ(ValidateSnapshot(s), "");
}

TEST(CoherenceRepairTest, DetachCopiesOnlyWhenShared) {
    SystemSnapshot s = CoherentSnapshot();
    // The address of the elements tells whether the list was copied: a sole owner gets its own
    // list back at the same address.
    const ServiceSnapshot* before = s.services->data();
    EXPECT_EQ(DetachSharedServices(s).data(), before);

    // A second owner forces the copy. It also keeps the old elements alive, so their address
    // cannot be reused and the comparison below is meaningful.
    const auto collectorCopy = s.services;
    std::vector<ServiceSnapshot>& own = DetachSharedServices(s);
    EXPECT_NE(own.data(), collectorCopy->data());
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].key, "cron.service");
    // Writing through the returned reference must reach only the snapshot's own list.
    own[0].key = "changed";
    EXPECT_EQ(collectorCopy->front().key, "cron.service");
}

}  // namespace
}  // namespace kavo::core
