/*
 * Checks how processes are assigned to login sessions and how each session row's CPU and memory
 * totals follow from its members. Synthetic process snapshots and session rows go into the
 * attribution call, which changes the rows in place, and the tests then read back member pids,
 * sums and statuses. Two modes are exercised: matching by control group, where the unit name comes
 * from a scope map or from the logind id registry, and matching by user name after the utmp
 * fallback. The registry is shared static state, so tests that match through it fill it after
 * building the rows whose keys it needs, and the fixture empties it afterwards.
 */
#include "providers/sessions/session_attribution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "providers/sessions/logind_sessions.h"

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;

// Both the process values and the attribution calls use this one record, so a row's sum can be
// compared with it directly.
const core::ValueProvenance kProvenance{"linux.sessions", 7, 100, 250,
                                        core::ValueQuality::authoritative};

// Builds a process whose measurements are all valid. The second key part is fixed at 50, so within
// a test the pid alone tells processes apart, and the default of 1000 bytes makes a memory sum
// show how many members were counted.
core::ProcessSnapshot Process(std::uint32_t pid, const std::string& cgroup,
                              const std::string& user = "alice", double cpu = 1.0,
                              std::uint64_t memory = 1000) {
    core::ProcessSnapshot process;
    process.key = core::ProcessKey{pid, 50, std::nullopt};
    process.userName = core::ObservedText{user, ObservedValueStatus::valid};
    process.linuxCgroup.status = ObservedValueStatus::valid;
    process.linuxCgroup.value = cgroup;
    process.cpuPercent = core::ObservedValue<double>{ObservedValueStatus::valid, cpu, kProvenance};
    process.residentMemoryBytes =
        core::ObservedValue<std::uint64_t>{ObservedValueStatus::valid, memory, kProvenance};
    return process;
}

// Keeps the order of the member list, so the comparisons below also pin that members appear in the
// order the processes were given.
std::vector<std::uint32_t> MemberPids(const core::SessionSnapshot& row) {
    std::vector<std::uint32_t> pids;
    for (const core::ProcessKey& key : row.members) {
        pids.push_back(key.pid);
    }
    return pids;
}

// A component has to be bounded on both sides by a slash, the end of the text or a trailing
// newline. In "/a/session-3.scopex/session-3.scope" the first hit is only a prefix of its
// component, so the search has to go on to the second one. Letter case counts.
TEST(CgroupHasComponent, MatchesOnlyWholePathComponents) {
    struct Case {
        const char* cgroup;
        const char* name;
        bool matches;
    } const cases[] = {
        {"/user.slice/user-1000.slice/session-3.scope", "session-3.scope", true},
        {"/user.slice/user-1000.slice/session-3.scope/app", "session-3.scope", true},
        {"/user.slice/user-1000.slice/session-33.scope", "session-3.scope", false},
        {"/user.slice/user-1000.slice/xsession-3.scope", "session-3.scope", false},
        {"0::/user.slice/session-3.scope\n", "session-3.scope", true},
        {"session-3.scope", "session-3.scope", true},
        {"/a/session-3.scopex/session-3.scope", "session-3.scope", true},
        {"/a/Session-3.scope", "session-3.scope", false},
        {"", "session-3.scope", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CgroupHasComponent(c.cgroup, c.name), c.matches) << c.cgroup;
    }
}

// The registry outlives a single test, so without this teardown the ids of one test could match
// control groups in the next.
class SessionAttribution : public ::testing::Test {
  protected:
    void TearDown() override { LogindSessionIdRegistry::Clear(); }
};

TEST_F(SessionAttribution, ScopeMatchesTakeTheSessionAndItsSubGroupsOnly) {
    std::vector<core::SessionSnapshot> rows = {
        NewSessionRow(LogindSessionNumber("3"), 10, "alice", "active"),
        NewSessionRow(LogindSessionNumber("33"), 11, "alice", "active")};
    // Only the first row gets a scope, which forces the second one through the registry.
    const SessionScopeMap scopes = {{SessionRowKey(rows[0]), "session-3.scope"}};
    LogindSessionIdRegistry::Replace(
        {{SessionRowKey(rows[0]), "3"}, {SessionRowKey(rows[1]), "33"}});
    const std::vector<core::ProcessSnapshot> processes = {
        Process(1, "/user.slice/user-1000.slice/session-3.scope"),
        Process(2, "/user.slice/user-1000.slice/session-3.scope/app"),
        Process(3, "/user.slice/user-1000.slice/session-33.scope"),
        Process(4, "/system.slice/cron.service"),
        Process(5, ""),
    };
    // The call has to rebuild the member list. If it appended instead, pid 99 would show up beside
    // 1 and 2.
    rows[0].members = {core::ProcessKey{99, 1, std::nullopt}};  // from an earlier sample
    AttributeProcessesToSessions(rows, processes, scopes, false, kProvenance);
    EXPECT_EQ(MemberPids(rows[0]), (std::vector<std::uint32_t>{1, 2}));
    // The second session has no scope, so its unit name comes from its logind id.
    EXPECT_EQ(MemberPids(rows[1]), (std::vector<std::uint32_t>{3}));
    // Pids 1 and 2 hold 1000 bytes each. Taking session-33 for session-3 would give 3000.
    EXPECT_EQ(rows[0].memoryBytes.value, 2000u);
    EXPECT_EQ(rows[0].memoryBytes.provenance, kProvenance);
}

TEST_F(SessionAttribution, ProcessWithoutAReadableControlGroupBelongsNowhere) {
    std::vector<core::SessionSnapshot> rows = {
        NewSessionRow(LogindSessionNumber("3"), 10, "alice", "active")};
    LogindSessionIdRegistry::Replace({{SessionRowKey(rows[0]), "3"}});
    std::vector<core::ProcessSnapshot> processes;
    // These three statuses come with no value at all, so there is no path to match even though the
    // registry knows the session.
    for (const ObservedValueStatus status :
         {ObservedValueStatus::unsupported, ObservedValueStatus::accessDenied,
          ObservedValueStatus::notYetAvailable}) {
        core::ProcessSnapshot process = Process(1, "/user.slice/session-3.scope");
        process.linuxCgroup.status = status;
        process.linuxCgroup.value.reset();
        processes.push_back(process);
    }
    // A stale path still carries its last value, and that is enough to place the process.
    core::ProcessSnapshot stale = Process(2, "/user.slice/session-3.scope");
    stale.linuxCgroup.status = ObservedValueStatus::stale;
    processes.push_back(stale);
    AttributeProcessesToSessions(rows, processes, {}, false, kProvenance);
    EXPECT_EQ(MemberPids(rows[0]), (std::vector<std::uint32_t>{2}));
}

TEST_F(SessionAttribution, AfterUtmpFallbackAUsersProcessesGoToHerRowWithTheSmallestKey) {
    // The two zeros and names tie, so the second argument decides: alice has 300, 100 and 200, and
    // 100 sits at index 2. Her rows are deliberately out of order, so picking the first or last
    // one would fail.
    std::vector<core::SessionSnapshot> rows = {
        NewSessionRow(0, 300, "alice", "online"), NewSessionRow(0, 20, "bob", "online"),
        NewSessionRow(0, 100, "alice", "online"), NewSessionRow(0, 200, "alice", "online")};
    const std::vector<core::ProcessSnapshot> processes = {
        Process(1, "/anything", "alice"), Process(2, "", "bob"), Process(3, "/x", "alicia"),
        Process(4, "/y", "alice")};
    // With the fallback flag set the user name decides and the control group text plays no part.
    // The name must match as a whole, so "alicia" joins no row.
    AttributeProcessesToSessions(rows, processes, {}, true, kProvenance);
    EXPECT_EQ(MemberPids(rows[2]), (std::vector<std::uint32_t>{1, 4}));
    EXPECT_EQ(MemberPids(rows[1]), (std::vector<std::uint32_t>{2}));
    EXPECT_TRUE(rows[0].members.empty());
    EXPECT_TRUE(rows[3].members.empty());
    EXPECT_EQ(rows[0].cpuPercent.status, ObservedValueStatus::notApplicable);
}

TEST_F(SessionAttribution, SumsAreClampedAndAnEmptySessionIsNotApplicable) {
    std::vector<core::SessionSnapshot> rows = {NewSessionRow(0, 1, "alice", "online"),
                                               NewSessionRow(0, 2, "bob", "online")};
    std::vector<core::ProcessSnapshot> processes;
    for (std::uint32_t pid = 1; pid <= 10; ++pid) {
        // Ten processes at 15.0 add up to 150, which is cut to 100. Memory has no such cap here:
        // 10 times 100 bytes stays 1000.
        processes.push_back(Process(pid, "", "alice", 15.0, 100));
    }
    AttributeProcessesToSessions(rows, processes, {}, true, kProvenance);
    EXPECT_EQ(rows[0].cpuPercent.status, ObservedValueStatus::valid);
    EXPECT_EQ(rows[0].cpuPercent.value, 100.0);
    EXPECT_EQ(rows[0].memoryBytes.value, 1000u);
    EXPECT_EQ(rows[0].cpuPercent.provenance.sourceId, "linux.sessions");
    for (const ObservedValueStatus status :
         {rows[1].cpuPercent.status, rows[1].memoryBytes.status}) {
        EXPECT_EQ(status, ObservedValueStatus::notApplicable);
    }
    // An empty session has no number at all, which keeps it distinct from a session that is using
    // 0 percent.
    EXPECT_FALSE(rows[1].cpuPercent.value.has_value());
}

TEST_F(SessionAttribution, ScopeOfAKeyWithoutARowFallsBackToTheRegistry) {
    std::vector<core::SessionSnapshot> rows = {
        NewSessionRow(LogindSessionNumber("5"), 1, "carol", "active")};
    // The scope names the right unit but its key belongs to no row. The lookup must not stop at
    // that entry; it goes on to the registry, where id "5" leads to the row at index 0.
    const SessionScopeMap scopes = {{core::SessionKey{1, 1, "ghost"}, "session-5.scope"}};
    LogindSessionIdRegistry::Replace({{SessionRowKey(rows[0]), "5"}});
    SessionRowIndex index = {{SessionRowKey(rows[0]), 0}};
    EXPECT_EQ(FindSessionForCgroup("/user.slice/session-5.scope", rows, scopes, index), 0u);
    // With the registry empty only the orphaned scope is left, and that alone must not produce a
    // row.
    LogindSessionIdRegistry::Clear();
    EXPECT_EQ(FindSessionForCgroup("/user.slice/session-5.scope", rows, scopes, index),
              std::nullopt);
}

}  // namespace
}  // namespace kavo::providers
