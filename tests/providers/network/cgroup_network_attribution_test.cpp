/*
 * Checks the path from cgroup byte counters to a network rate per process. Processes are grouped
 * by normalised cgroup path, counter differences become rates with sampled descendants taken out,
 * and each cgroup's rate is given to a single member. The first tests call these steps directly;
 * the fixture runs the whole collection against a scripted kernel. State carries over between
 * samples in the accounting, whose baselines make a rate possible from the second sample on.
 */
#include "providers/network/cgroup_network_attribution.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/providers/network/scripted_bpf_kernel.h"

namespace kavo::providers {
namespace {

using S = core::ObservedValueStatus;
using testing::ScriptedBpfKernel;
// Intervals are in nanoseconds.
constexpr std::int64_t kSecond = 1'000'000'000;

// A path is stored only when the status can carry a value, so a denied process has no cgroup path
// whatever the caller passes.
SampledProcess Process(std::uint32_t pid, std::uint64_t start, std::string cgroup,
                       S status = S::valid) {
    SampledProcess sample;
    sample.process.key = core::ProcessKey{pid, start, {}};
    sample.process.linuxCgroup.status = status;
    if (core::CarriesValue(status)) sample.process.linuxCgroup.value = std::move(cgroup);
    return sample;
}

core::SampleRequest Request(std::int64_t elapsed = kSecond) {
    core::SampleRequest request;
    request.sequence = 3;
    request.cadence = kSecond;
    request.elapsed = elapsed;
    return request;
}

// The provenance expected on collected figures: 3 matches the sequence set in Request, and 9 the
// last argument the fixture's Collect passes.
const core::ValueProvenance kProvenance{"linux.process.network.cgroup-bpf", 3, 9, kSecond,
                                        core::ValueQuality::estimated};

// Cgroup counters include the traffic of descendants, so each rate is the cgroup's own increase
// less that of its nearest sampled descendants. "/a/b/c" is not taken from "/a" a second time,
// because the 3000 of "/a/b" already contains its 500.
TEST(ComputeCgroupNetworkRates, SubtractsSampledDescendantsFromTheirAncestor) {
    CgroupCounterMap baselines = {{"/a", {1000, 0}}, {"/a/b", {0, 0}}, {"/a/b/c", {0, 0}}};
    const CgroupCounterMap counters = {
        {"/a", {4000, 2000}}, {"/a/b", {1000, 2000}}, {"/a/b/c", {500, 0}}, {"/x", {9, 9}}};
    const CgroupRates rates = ComputeCgroupNetworkRates(counters, baselines, kSecond, kProvenance);
    EXPECT_EQ(rates.at("/a").value, 2000.0) << "5000 less /a/b's 3000";
    EXPECT_EQ(rates.at("/a/b").value, 2500.0) << "3000 less /a/b/c's 500";
    EXPECT_EQ(rates.at("/a/b/c").value, 500.0);
    EXPECT_EQ(rates.at("/x").status, S::notYetAvailable) << "no baseline";
    EXPECT_EQ(rates.at("/a").provenance, kProvenance);
    // The function replaces the baselines in place. That is how "/x", which has no rate now, can
    // have one at the next sample.
    EXPECT_EQ(baselines, counters) << "the baselines are exactly this sample's counters";
}

TEST(ComputeCgroupNetworkRates, UnusableDeltasAreNotYetAvailableAndNeverClamped) {
    const struct {
        const char* what;
        CgroupCounterMap before;
        CgroupCounterMap now;
        std::uint64_t intervalNs;
        S parent;
        // In the first row the parent would come out at 100 - 200 = -100, which is withheld and
        // not shown as 0, while the child keeps its own valid rate. In the second row the child's
        // sent bytes fall from 50 to 10, so neither figure can be trusted. The last row uses
        // exactly 60 seconds, which is still accepted; one nanosecond more is not.
        S child;
    } cases[] = {
        {"child larger than parent",
         {{"/a", {0, 0}}, {"/a/b", {0, 0}}},
         {{"/a", {100, 0}}, {"/a/b", {200, 0}}},
         kSecond,
         S::notYetAvailable,
         S::valid},
        {"counter went down",
         {{"/a", {0, 0}}, {"/a/b", {0, 50}}},
         {{"/a", {100, 0}}, {"/a/b", {0, 10}}},
         kSecond,
         S::notYetAvailable,
         S::notYetAvailable},
        {"interval 0",
         {{"/a", {0, 0}}, {"/a/b", {0, 0}}},
         {{"/a", {1, 0}}, {"/a/b", {1, 0}}},
         0,
         S::notYetAvailable,
         S::notYetAvailable},
        {"interval above 60 s",
         {{"/a", {0, 0}}, {"/a/b", {0, 0}}},
         {{"/a", {1, 0}}, {"/a/b", {1, 0}}},
         60 * kSecond + 1,
         S::notYetAvailable,
         S::notYetAvailable},
        {"no traffic",
         {{"/a", {5, 5}}, {"/a/b", {5, 5}}},
         {{"/a", {5, 5}}, {"/a/b", {5, 5}}},
         60 * kSecond,
         S::zero,
         S::zero},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy is needed because the call overwrites the baselines.
        CgroupCounterMap baselines = c.before;
        const CgroupRates rates =
            ComputeCgroupNetworkRates(c.now, baselines, c.intervalNs, kProvenance);
        EXPECT_EQ(rates.at("/a").status, c.parent);
        EXPECT_EQ(rates.at("/a/b").status, c.child);
        // The baselines move on even when no rate was possible, so one bad interval does not spoil
        // the next.
        EXPECT_EQ(baselines, c.now);
    }
}

TEST(GroupProcessesByCgroup, NormalisesPathsAndRejectsTraversal) {
    // Each pid is the index plus one. Repeated and trailing slashes are dropped, so the first two
    // share "/a/b" and "//" becomes "/". The last path consists of slashes too, but its 65537
    // characters are over the accepted length.
    std::vector<SampledProcess> processes = {
        Process(1, 1, "/a//b/"), Process(2, 2, "/a/b"), Process(3, 3, "/a/../b"),
        Process(4, 4, "a/b"),    Process(5, 5, ""),     Process(6, 6, "/x", S::accessDenied),
        Process(7, 7, "//"),     Process(8, 8, "/./c"), Process(9, 9, std::string(65537, '/')),
    };
    // The members refer to elements of `processes`, so that vector must not be resized while they
    // are in use.
    CgroupMembers members;
    EXPECT_TRUE(GroupProcessesByCgroup(processes, kProvenance, members));
    ASSERT_EQ(members.size(), 2U);
    EXPECT_EQ(members.at("/a/b").size(), 2U);
    EXPECT_EQ(members.at("/").front()->process.key.pid, 7U);
    // A relative, empty, dotted or overlong path counts as an error.
    for (const std::size_t i : {2, 3, 4, 7, 8}) {
        EXPECT_EQ(processes[i].process.networkBytesPerSecond.status, S::transientError) << i;
    }
    // Here the path could not be read at all, which leaves the figure pending and is not treated
    // as a bad path.
    EXPECT_EQ(processes[5].process.networkBytesPerSecond.status, S::notYetAvailable);
}

// A cgroup's total must appear once, or adding up its processes would count it several times. The
// earliest start time wins, and the smaller pid breaks a tie: pids 20 and 10 both start at 100, so
// pid 10 carries the rate.
TEST(AttributeCgroupRatesToProcesses, TheOldestMemberCarriesTheRateAndTheOthersZero) {
    std::vector<SampledProcess> processes = {
        Process(30, 500, "/a"),    Process(20, 100, "/a"),     Process(10, 100, "/a"),
        Process(40, 1, "/denied"), Process(41, 2, "/denied"),  Process(50, 1, "/gone"),
        Process(60, 1, "/busy"),   Process(70, 1, "/nothing"),
    };
    CgroupMembers members;
    GroupProcessesByCgroup(processes, kProvenance, members);
    const CgroupRates rates = {{"/a", core::MakeObservedDouble(kProvenance, 1000.0)}};
    // The error decides the status: EPERM is a denial, ESRCH means the cgroup has gone and the
    // figure is merely pending, and EBUSY is a passing error. "/nothing" has neither a rate nor a
    // failure and stays pending.
    const CgroupErrnoMap failures = {{"/denied", EPERM}, {"/gone", ESRCH}, {"/busy", EBUSY}};
    AttributeCgroupRatesToProcesses(members, rates, failures, kProvenance);

    auto figure = [&](std::size_t i) { return processes[i].process.networkBytesPerSecond; };
    EXPECT_EQ(figure(2).value, 1000.0) << "same start as pid 20, smaller pid";
    EXPECT_EQ(figure(2).status, S::valid);
    for (const std::size_t i : {0, 1}) {
        EXPECT_EQ(figure(i).status, S::zero);
        EXPECT_EQ(figure(i).value, 0.0);
    }
    EXPECT_EQ(figure(3).status, S::accessDenied);
    EXPECT_EQ(figure(4).status, S::accessDenied) << "a failure is not a zero";
    EXPECT_EQ(figure(5).status, S::notYetAvailable);
    EXPECT_EQ(figure(6).status, S::transientError);
    EXPECT_EQ(figure(7).status, S::notYetAvailable);
}

// The accounting lives as long as the test, so a second Collect finds the attachments and
// baselines left by the first. No test initialises it by hand; the collection does that itself.
class CollectCgroupBpfNetworkTest : public ::testing::Test {
  protected:
    CgroupBpfCollectOutcome Collect(std::vector<SampledProcess>& processes,
                                    std::int64_t elapsed = kSecond) {
        return CollectCgroupBpfNetwork(accounting_, processes, Request(elapsed), 9);
    }
    ScriptedBpfKernel kernel_;
    CgroupBpfNetworkAccounting accounting_{kernel_.root, &kernel_};
};

TEST_F(CollectCgroupBpfNetworkTest, RatesAppearFromTheSecondSampleOn) {
    kernel_.folders = {{"/cg/a", 11}, {"/cg/a/b", 12}};
    kernel_.counters = {{11, {0, 0}}, {12, {0, 0}}};
    std::vector<SampledProcess> processes = {Process(1, 1, "/a"), Process(2, 2, "/a/b")};
    CgroupBpfCollectOutcome outcome = Collect(processes);
    EXPECT_EQ(outcome.capability.status, core::CapabilityStatus::supported);
    EXPECT_EQ(outcome.capability.source,
              "cgroup-v2 eBPF receive/send byte attribution; each cgroup total is published once "
              "on its oldest surviving member");
    EXPECT_TRUE(outcome.conclusive);
    // The first sample only sets the baselines. The capability is nevertheless supported, because
    // the pending figures are no fault.
    for (const SampledProcess& p : processes) {
        EXPECT_EQ(p.process.networkBytesPerSecond.status, S::notYetAvailable);
    }

    // "/a" rises by 5000 and "/a/b" by 3000, which leaves 2000 for "/a" itself.
    kernel_.counters = {{11, {3000, 2000}}, {12, {1000, 2000}}};
    outcome = Collect(processes);
    EXPECT_EQ(processes[0].process.networkBytesPerSecond.value, 2000.0);
    EXPECT_EQ(processes[1].process.networkBytesPerSecond.value, 3000.0);
    EXPECT_EQ(processes[1].process.networkBytesPerSecond.provenance, kProvenance);

    // /a/b's last process exited: it is detached, and /a cannot tell its own share.
    processes.pop_back();
    // The total of "/a" grows from 5000 to 6000, but without a reading for "/a/b" nobody can say
    // how much of that 1000 belongs to it.
    kernel_.counters = {{11, {4000, 2000}}};
    outcome = Collect(processes);
    EXPECT_EQ(processes[0].process.networkBytesPerSecond.status, S::notYetAvailable);
    EXPECT_EQ(accounting_.attachments.size(), 1U);
    // Dropping the baseline makes a returning "/a/b" start again, instead of being measured
    // against an old count.
    EXPECT_FALSE(accounting_.baselines.contains("/a/b"));
    EXPECT_EQ(outcome.capability.status, core::CapabilityStatus::supported);
}

TEST_F(CollectCgroupBpfNetworkTest, TheCgroupsBeyondTheCapAreNotSampled) {
    std::vector<SampledProcess> processes;
    // 4097 cgroups are one more than the cap. Four digits with leading zeros make the order by
    // name equal the order by number, so "/c4096" is the one left out.
    for (int i = 0; i < 4097; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "/c%04d", i);
        kernel_.folders[std::string("/cg") + name] = 1000 + i;
        processes.push_back(Process(i + 1, 1, name));
    }
    const CgroupBpfCollectOutcome outcome = Collect(processes);
    EXPECT_EQ(accounting_.attachments.size(), 4096U);
    EXPECT_FALSE(accounting_.attachments.contains("/c4096"));
    // The process beyond the cap gets an error status, which sets it apart from the sampled ones
    // that are still waiting for a rate.
    EXPECT_EQ(processes.back().process.networkBytesPerSecond.status, S::transientError);
    EXPECT_EQ(processes.front().process.networkBytesPerSecond.status, S::notYetAvailable);
    EXPECT_EQ(outcome.capability.status, core::CapabilityStatus::degraded);
    EXPECT_EQ(outcome.capability.source,
              "cgroup-v2 eBPF attribution is active, but one or more process cgroups could not "
              "be sampled");
    EXPECT_EQ(outcome.capability.capabilityImpact.failureClass, core::FailureClass::fault);
    EXPECT_FALSE(outcome.conclusive);
}

TEST_F(CollectCgroupBpfNetworkTest, EveryAttachmentRefusedIsAccessDeniedWithTheSetcapRemedy) {
    kernel_.folders = {{"/cg/a", 11}, {"/cg/b", 12}};
    // The map and both programs still load and only the attaching fails, which is why the message
    // singles out CAP_NET_ADMIN.
    kernel_.failCommand[ScriptedBpfKernel::kLinkCreate] = EPERM;
    std::vector<SampledProcess> processes = {Process(1, 1, "/a"), Process(2, 2, "/b")};
    const CgroupBpfCollectOutcome outcome = Collect(processes);
    EXPECT_EQ(outcome.capability.status, core::CapabilityStatus::accessDenied);
    EXPECT_EQ(outcome.capability.source,
              "per-process network attribution needs CAP_NET_ADMIN as well as CAP_BPF; grant both "
              "to the installed binary with sudo setcap cap_bpf,cap_net_admin+ep "
              "/usr/bin/kavo-task-manager (an AppImage cannot hold them); the cgroup-v2 eBPF "
              "programs loaded, but attaching them to the process cgroups was refused");
    EXPECT_EQ(outcome.capability.capabilityImpact,
              (CapabilityImpact{
                  core::FailureClass::accessRestricted, "The Network row in the process details",
                  "sudo setcap cap_bpf,cap_net_admin+ep /usr/bin/kavo-task-manager"}));
    EXPECT_EQ(outcome.lastErrno, 1);
    // A refusal for lack of rights counts as a final answer, unlike the degraded outcome of the
    // cap test.
    EXPECT_TRUE(outcome.conclusive);
    EXPECT_EQ(outcome.healthText, outcome.capability.source);
    for (const SampledProcess& p : processes) {
        EXPECT_EQ(p.process.networkBytesPerSecond.status, S::accessDenied);
    }

    // One cgroup attached and one refused is only degraded.
    kernel_.failCommand.clear();
    kernel_.failLink["/cg/b:0"] = EPERM;
    EXPECT_EQ(Collect(processes).capability.status, core::CapabilityStatus::degraded);
}

TEST_F(CollectCgroupBpfNetworkTest, AnInactiveAccountingGivesEveryProcessItsState) {
    const struct {
        // Failing the map creation keeps the accounting from becoming active. A missing feature
        // and missing rights are conclusive; EMFILE, too many open files, may pass and is not.
        int mapErrno;
        S figure;
        core::CapabilityStatus status;
        core::FailureClass failureClass;
        bool conclusive;
    } cases[] = {
        {EOPNOTSUPP, S::unsupported, core::CapabilityStatus::unsupported,
         core::FailureClass::notOffered, true},
        {EACCES, S::accessDenied, core::CapabilityStatus::accessDenied,
         core::FailureClass::accessRestricted, true},
        {EMFILE, S::transientError, core::CapabilityStatus::degraded, core::FailureClass::fault,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mapErrno);
        // Each case needs its own kernel and accounting, because an accounting keeps the state of
        // its first initialisation.
        ScriptedBpfKernel kernel;
        kernel.failCommand[ScriptedBpfKernel::kMapCreate] = c.mapErrno;
        CgroupBpfNetworkAccounting accounting(kernel.root, &kernel);
        // "bad" lacks the leading slash and would be an error in an active accounting. Here it
        // gets the same status as the others, so the state of the accounting comes before the
        // path.
        std::vector<SampledProcess> processes = {Process(1, 1, "/a"), Process(2, 2, "bad")};
        const CgroupBpfCollectOutcome outcome =
            CollectCgroupBpfNetwork(accounting, processes, Request(), 9);
        for (const SampledProcess& p : processes) {
            EXPECT_EQ(p.process.networkBytesPerSecond.status, c.figure);
            EXPECT_EQ(p.process.networkBytesPerSecond.provenance, kProvenance);
        }
        EXPECT_EQ(outcome.capability.status, c.status);
        EXPECT_EQ(outcome.capability.source, accounting.detailText);
        EXPECT_EQ(outcome.capability.capabilityImpact.failureClass, c.failureClass);
        EXPECT_EQ(outcome.lastErrno, c.mapErrno);
        EXPECT_EQ(outcome.conclusive, c.conclusive);
    }
}

}  // namespace
}  // namespace kavo::providers
