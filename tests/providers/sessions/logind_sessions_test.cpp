/*
 * Runs CollectLogindSessions against a scripted logind, a bus that cannot be reached and a missing
 * sd-bus library, and checks the rows, messages and flags it returns. A test keeps one
 * SdBusQueryState and one SessionDetailCache across its runs, since calls still in flight live in
 * the first and details already read in the second. Most timing cases set the fake's reply delay
 * against the run's deadline, so a short deadline leaves a call pending and a longer one takes its
 * reply. LogindSessionIdRegistry is reached through static calls, so tests that check it first put
 * in a sentinel map and then see whether a run replaced it.
 */
#include "providers/sessions/logind_sessions.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <iterator>
#include <string>
#include <vector>

#include "providers/dbus/async_bus_call.h"
#include "providers/dbus/sd_bus_binding.h"
#include "tests/providers/dbus/forked_child.h"
#include "tests/providers/sessions/fake_logind_fixture.h"
#include "tests/providers/sessions/utmp_file.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using testing::FakeLogindTest;
using testing::FakeSession;

constexpr std::int64_t kMs = 1'000'000;
constexpr char kCollected[] = "logind session inventory collected via sd-bus";

// Deadlines are absolute steady-clock times in nanoseconds, so this must be called right before
// the run it limits; a value kept from earlier has already lost part of its budget.
std::int64_t In(std::int64_t ms) { return SteadyClockNowNs() + ms * kMs; }

// A key holds the hash of the id, not the id itself, which is why the registry is needed to get
// from a row back to its logind id.
core::SessionKey KeyOf(const char* id, std::uint64_t timestamp, const char* user) {
    return core::SessionKey{LogindSessionNumber(id), timestamp, user};
}

// A registry entry no run of these tests makes, to see which runs leave the map alone.
const SessionIdMap kSentinelRegistry = {{core::SessionKey{9, 9, "sentinel"}, "s9"}};

TEST(LogindSessionNumber, IsFnv1aOfTheIdAndNeverZero) {
    // For the byte 0xff, the start value 0x811c9dc5 XOR 0xff is 0x811c9d3a, and times the prime
    // 0x01000193 that gives 0x7a0b824e in 32 bits. A sign-extended char would flip the upper 24
    // bits as well and give another number. A hash of 0 is moved to 1, so 0 is never the number of
    // a session.
    struct Case {
        const char* id;
        std::uint32_t number;
    } const cases[] = {
        {"", 2166136261u},       {"a", 0xe40c292cu},
        {"foobar", 0xbf9cf968u}, {"akhnp9x", 1u},  // hashes to 0
        {"\xff", 0x7a0b824eu},                     // bytes count as unsigned
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LogindSessionNumber(c.id), c.number) << c.id;
    }
}

TEST(SessionDetailRequestOrder, AsksSessionsNeverReadFirst) {
    const std::vector<LogindSessionListEntry> entries = {
        {"a", "u", "/a"}, {"b", "u", "/b"}, {"c", "u", "/c"}, {"d", "u", "/d"}};
    // Only a and c have been read, so b and d (1 and 3) come first, then a and c (0 and 2), each
    // group in list order. With a cap on property calls in a run, this order lets a long list get
    // read in full over several runs.
    const SessionDetailCache cache = {{"a", {}}, {"c", {}}};
    EXPECT_EQ(SessionDetailRequestOrder(entries, cache), (std::vector<std::size_t>{1, 3, 0, 2}));
}

TEST_F(FakeLogindTest, TwoSessionsGiveRowsSortedByUserAndFillTheRegistry) {
    // The fake lists zoe before alice, so finding alice first in the result shows sorting and not
    // list order.
    ASSERT_TRUE(StartFake(
        {{"c2", "zoe", 200, "online", "session-c2.scope"}, {"7", "alice", 100, "active", ""}}));
    LogindSessionIdRegistry::Replace(kSentinelRegistry);
    SdBusQueryState state;
    SessionDetailCache cache;
    const LinuxSessionInventory result = CollectLogindSessions(state, cache, {}, In(3000));

    EXPECT_EQ(result.message, kCollected);
    EXPECT_EQ(result.source, 0);
    EXPECT_FALSE(result.noSource || result.cancelled || result.listPending ||
                 result.detailIncomplete || result.unreadSessions);
    ASSERT_EQ(result.sessions.size(), 2u);
    const core::SessionSnapshot& alice = result.sessions[0];
    const core::SessionSnapshot& zoe = result.sessions[1];
    EXPECT_EQ(SessionRowKey(alice), KeyOf("7", 100, "alice"));
    EXPECT_EQ(SessionRowKey(zoe), KeyOf("c2", 200, "zoe"));
    EXPECT_EQ(alice.userName, "alice");
    EXPECT_EQ(alice.stateText, "active");
    EXPECT_EQ(zoe.stateText, "online");
    // Fields that the collector does not fill stay untouched, so they cannot be mistaken for a
    // value that was read as zero or empty.
    EXPECT_TRUE(core::IsUntouched(zoe.memoryBytes));
    EXPECT_TRUE(core::IsUntouched(zoe.linuxLoginShell));

    // Alice has an empty scope and so gets no entry in the map, rather than an entry with an empty
    // name.
    const SessionScopeMap scopes = {{KeyOf("c2", 200, "zoe"), "session-c2.scope"}};
    EXPECT_EQ(result.scopeBySession, scopes);
    const SessionIdMap ids = {{KeyOf("7", 100, "alice"), "7"}, {KeyOf("c2", 200, "zoe"), "c2"}};
    EXPECT_EQ(LogindSessionIdRegistry::Copy(), ids);
    EXPECT_EQ(cache.size(), 2u);
    // An answered call keeps its entry but with a null slot; a slot that is not null means the
    // call is still in flight.
    EXPECT_TRUE(state.pendingDetails.count("7") == 1 &&
                state.pendingDetails.at("7").slot == nullptr);
}

TEST_F(FakeLogindTest, SlowListReturnsAtTheDeadlineAndALaterRunTakesTheSameCall) {
    // The reply comes long after the run's deadline: a run that waited for it took at least
    // that long, which no busy machine's delay before a 40 ms deadline comes near. It still
    // comes well inside the call's own timeout, or the later run would take a timeout error
    // in its place; the timeout is fixed, so a slower build cannot stretch the delay.
    const int replyDelayMs = int(kAsyncBusCallTimeoutUsec / 1000 / 2);
    ASSERT_TRUE(StartFake({{"1", "alice", 5}}, replyDelayMs));
    LogindSessionIdRegistry::Replace(kSentinelRegistry);
    SdBusQueryState state;
    SessionDetailCache cache;

    // The clock is read once, so the deadline and the measured time count from the same instant.
    const std::int64_t start = SteadyClockNowNs();
    const LinuxSessionInventory pending = CollectLogindSessions(state, cache, {}, start + 40 * kMs);
    const std::int64_t spentMs = (SteadyClockNowNs() - start) / kMs;
    EXPECT_LT(spentMs, replyDelayMs) << "the run waited for the reply past its deadline";
    EXPECT_TRUE(pending.listPending);
    EXPECT_FALSE(pending.cancelled);
    EXPECT_TRUE(pending.sessions.empty());
    EXPECT_EQ(pending.message,
              "waiting for the logind session list; it is collected on a later sample");
    // A run that is still waiting knows nothing new about the sessions, so it must leave the
    // earlier id map in place.
    EXPECT_EQ(LogindSessionIdRegistry::Copy(), kSentinelRegistry);

    // The same state object is passed again, since it holds the unanswered call. The budget of
    // twice the reply delay plus 10 seconds outlasts that reply, and the count of 1 below shows
    // that the list was not requested a second time.
    const LinuxSessionInventory later =
        CollectLogindSessions(state, cache, {}, In(2 * replyDelayMs + 10000));
    EXPECT_EQ(later.message, kCollected);
    ASSERT_EQ(later.sessions.size(), 1u);
    EXPECT_EQ(CallCount("ListSessions"), 1u);
}

TEST_F(FakeLogindTest, LateDetailLeavesANewSessionUnlistedUntilItsReplyIsTaken) {
    // The list is answered without delay and each property call after 1000 ms, so a budget of 250
    // ms gets the list but no detail.
    ASSERT_TRUE(StartFake({{"1", "alice", 5}}, 0, 1000));
    SdBusQueryState state;
    SessionDetailCache cache;
    const LinuxSessionInventory first = CollectLogindSessions(state, cache, {}, In(250));
    EXPECT_TRUE(first.sessions.empty());
    EXPECT_TRUE(first.detailIncomplete);
    EXPECT_TRUE(first.unreadSessions);
    EXPECT_EQ(first.message, std::string(kCollected) +
                                 "; session detail ran out of this sample's budget, so some "
                                 "detail is carried over from an earlier read and a session that "
                                 "has never been read is not listed yet");
    // The unanswered call outlives the run that made it, and the next run can pick up its reply.
    EXPECT_TRUE(IsSessionDetailInFlight(state, {"1", "alice", "/"}));

    const LinuxSessionInventory second = CollectLogindSessions(state, cache, {}, In(3000));
    ASSERT_EQ(second.sessions.size(), 1u);
    EXPECT_EQ(second.sessions[0].discriminator, 5u);
    // The call of the first run was answered and taken, not asked again.
    EXPECT_EQ(CallCount("GetAll"), 1u);

    // A session read before keeps its row, marked as carried over, when a refresh is late.
    SetDelays(0, 1000);
    const LinuxSessionInventory third = CollectLogindSessions(state, cache, {}, In(250));
    ASSERT_EQ(third.sessions.size(), 1u);
    EXPECT_TRUE(third.detailIncomplete);
    EXPECT_FALSE(third.unreadSessions);
    // The shorter text goes with unreadSessions being false: the refresh was late, but no listed
    // session lacks a detail.
    EXPECT_EQ(third.message, std::string(kCollected) +
                                 "; session detail ran out of this sample's budget and is carried "
                                 "over from an earlier read");
}

TEST_F(FakeLogindTest, FailingPropertyCallStillGivesAnUnknownDetailAndARow) {
    ASSERT_TRUE(StartFake({{"1", "alice", 5, "active", "session-1.scope"}, {"2", "bob", 6}}));
    SetGetAllError("1", "org.freedesktop.DBus.Error.AccessDenied");
    SdBusQueryState state;
    SessionDetailCache cache;
    const LinuxSessionInventory result = CollectLogindSessions(state, cache, {}, In(3000));
    EXPECT_EQ(result.message, kCollected);
    ASSERT_EQ(result.sessions.size(), 2u);
    // The user name comes from the list reply, so the row survives without its properties. The
    // timestamp is part of those, so the key holds 0 in its place, the state reads "unknown" and
    // no scope is recorded.
    EXPECT_EQ(SessionRowKey(result.sessions[0]), KeyOf("1", 0, "alice"));
    EXPECT_EQ(result.sessions[0].stateText, "unknown");
    EXPECT_EQ(result.scopeBySession.size(), 0u);
    EXPECT_EQ(cache.at("1").scope, "");

    // Once read, a later failure keeps the last good detail.
    SetGetAllError("1", "");
    CollectLogindSessions(state, cache, {}, In(3000));
    SetGetAllError("1", "org.freedesktop.DBus.Error.AccessDenied");
    const LinuxSessionInventory kept = CollectLogindSessions(state, cache, {}, In(3000));
    ASSERT_EQ(kept.sessions.size(), 2u);
    EXPECT_EQ(kept.sessions[0].discriminator, 5u);
    EXPECT_EQ(kept.scopeBySession.size(), 1u);
}

TEST_F(FakeLogindTest, ListIsCutAt512AndPropertiesAreAskedAtMost64AtATime) {
    std::vector<FakeSession> sessions;
    // The ids run from s0 to s599 in list order, which lets the cut be checked by name: s511 is
    // the last one kept and s512 the first one dropped.
    for (int i = 0; i < 600; ++i) {
        sessions.push_back({"s" + std::to_string(i), "user" + std::to_string(i), 1});
    }
    ASSERT_TRUE(StartFake(sessions));
    SdBusQueryState state;
    SessionDetailCache cache;

    LinuxSessionInventory result = CollectLogindSessions(state, cache, {}, In(5000));
    // One run makes 64 property calls and then ends, even with time left in its 5 second budget,
    // so only 64 of the sessions have a row yet.
    EXPECT_EQ(CallCount("GetAll"), 64u);
    EXPECT_EQ(result.sessions.size(), 64u);
    EXPECT_TRUE(result.unreadSessions);
    // At 64 new sessions a run, 512 take 8 runs: the one above and 7 here. The limit of 10 ends
    // the loop if the rows stop growing, and the assertion after it then fails.
    for (int run = 0; run < 10 && result.sessions.size() < 512; ++run) {
        result = CollectLogindSessions(state, cache, {}, In(5000));
    }
    ASSERT_EQ(result.sessions.size(), 512u);
    EXPECT_FALSE(result.unreadSessions);
    EXPECT_EQ(cache.size(), 512u);
    EXPECT_EQ(cache.count("s511"), 1u);
    EXPECT_EQ(cache.count("s512"), 0u);
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix
    // and allows a note after it.
    EXPECT_EQ(result.message.rfind(kCollected, 0), 0u);
}

TEST_F(FakeLogindTest, SessionGoneFromTheListLosesItsCacheEntryAndPendingCall) {
    ASSERT_TRUE(StartFake({{"1", "alice", 5}, {"2", "bob", 6}}));
    SdBusQueryState state;
    SessionDetailCache cache;
    CollectLogindSessions(state, cache, {}, In(3000));
    ASSERT_EQ(cache.size(), 2u);

    // The order matters here: the first run has cached both details, and this short one leaves a
    // refresh of session 2 in flight. That way the session has both a cache entry and a pending
    // call when it drops off the list.
    SetDelays(0, 1000);
    CollectLogindSessions(state, cache, {}, In(250));
    ASSERT_EQ(state.pendingDetails.count("2"), 1u);
    ASSERT_NE(state.pendingDetails.at("2").slot, nullptr);

    SetSessions({{"1", "alice", 5}});
    SetDelays(0, 0);
    const LinuxSessionInventory result = CollectLogindSessions(state, cache, {}, In(3000));
    EXPECT_EQ(cache.count("2"), 0u);
    // The entry goes although its call was never answered. Otherwise calls for ended sessions
    // would pile up in the state.
    EXPECT_EQ(state.pendingDetails.count("2"), 0u);
    ASSERT_EQ(result.sessions.size(), 1u);
    EXPECT_EQ(result.sessions[0].userName, "alice");
}

TEST_F(FakeLogindTest, StopOrPassedDeadlineCancelsAndLeavesTheRegistry) {
    ASSERT_TRUE(StartFake({{"1", "alice", 5}}));
    LogindSessionIdRegistry::Replace(kSentinelRegistry);
    SdBusQueryState state;
    SessionDetailCache cache;
    std::stop_source stop;
    stop.request_stop();
    // Both runs finish before the first check. One has a stop request and plenty of time, the
    // other no stop request and a deadline 1 ns in the past, and both must give the same result.
    for (const LinuxSessionInventory& result :
         {CollectLogindSessions(state, cache, stop.get_token(), In(3000)),
          CollectLogindSessions(state, cache, {}, SteadyClockNowNs() - 1)}) {
        EXPECT_TRUE(result.cancelled);
        EXPECT_EQ(result.message, "logind inventory cancelled");
        EXPECT_TRUE(result.sessions.empty());
    }
    EXPECT_EQ(LogindSessionIdRegistry::Copy(), kSentinelRegistry);
    // Cancellation is checked before the list is requested, so the fake has seen no call at all.
    EXPECT_EQ(CallCount("ListSessions"), 0u);
}

// Failed lists fall back to utmp; with no utmp database either, the run names both causes.
TEST_F(FakeLogindTest, ListFailuresFallBackAndNameTheirCause) {
    test_support::ScratchDir dir;
    const std::string utmp = (dir / "utmp").string();
    ASSERT_TRUE(testing::WriteUtmpFile(utmp, {{USER_PROCESS, "alice", 42, "tty1"}}));
    const std::string absent = (dir / "absent").string();

    // The order of the cases matters. The first needs a bus without logind, and once the fake has
    // started it stays up for the rest.
    struct Case {
        const char* errorName;
        const char* errorMessage;
        bool wrongShape;
        bool startFake;
        const char* cause;
    } const cases[] = {
        {"", "", false, false, "systemd-logind is not registered on the system D-Bus"},
        {"org.freedesktop.DBus.Error.NoReply", "timed out", false, true,
         "logind did not answer the session list: timed out"},
        {"org.freedesktop.DBus.Error.AccessDenied", "denied here", false, true, "denied here"},
        {"", "", true, true, "ListSessions reply had an unexpected shape"},
    };
    bool started = false;
    for (const Case& c : cases) {
        if (c.startFake && !started) {
            ASSERT_TRUE(StartFake({{"1", "alice", 5}}));
            started = true;
        }
        // Both settings are written for each case, so nothing carries over: the last case clears
        // the access error of the one before it and fails on the reply's shape alone.
        if (started) {
            SetListError(c.errorName, c.errorMessage);
            SetListWrongShape(c.wrongShape);
        }
        // Registry and cache start out filled, so finding both empty after the fallback shows that
        // the run cleared them. Rows from utmp have no logind id, and old entries would pair them
        // with sessions they do not belong to.
        LogindSessionIdRegistry::Replace(kSentinelRegistry);
        SdBusQueryState state;
        SessionDetailCache cache = {{"old", LogindSessionDetail{}}};
        const LinuxSessionInventory viaUtmp =
            CollectLogindSessions(state, cache, {}, In(3000), {utmp});
        EXPECT_EQ(viaUtmp.message, std::string("systemd-logind unavailable (") + c.cause +
                                       "); using bounded utmp fallback");
        EXPECT_EQ(viaUtmp.source, 1);
        ASSERT_EQ(viaUtmp.sessions.size(), 1u) << c.cause;
        EXPECT_EQ(viaUtmp.sessions[0].discriminator, 42u);
        EXPECT_TRUE(viaUtmp.scopeBySession.empty());
        EXPECT_TRUE(cache.empty());
        EXPECT_TRUE(LogindSessionIdRegistry::Copy().empty());

        // The fallback above emptied the registry, so the sentinel is put back. A run that finds
        // no source at all must leave it alone, unlike one that got rows from utmp.
        LogindSessionIdRegistry::Replace(kSentinelRegistry);
        const LinuxSessionInventory none =
            CollectLogindSessions(state, cache, {}, In(3000), {absent});
        EXPECT_TRUE(none.noSource);
        EXPECT_TRUE(none.sessions.empty());
        EXPECT_EQ(none.message,
                  std::string("no systemd-logind and no readable utmp session records on this "
                              "system (") +
                      c.cause + "; " + absent + " does not exist or is not accessible)");
        EXPECT_EQ(LogindSessionIdRegistry::Copy(), kSentinelRegistry);
    }
}

TEST(LogindSessionsWithoutBus, UnreachableBusFallsBackToUtmp) {
    test_support::ScratchDir dir;
    const std::string utmp = (dir / "utmp").string();
    // Bob is written first, so alice in the first row shows that utmp rows are sorted by user too.
    ASSERT_TRUE(testing::WriteUtmpFile(
        utmp, {{USER_PROCESS, "bob", 8, "tty1"}, {USER_PROCESS, "alice", 9, "tty2"}}));
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + (dir / "no_bus").string()).c_str(), 1);
    if (!SdBusAvailable()) {
        GTEST_SKIP() << "no sd-bus library is installed";
    }
    SdBusQueryState state;
    SessionDetailCache cache;
    const LinuxSessionInventory result = CollectLogindSessions(state, cache, {}, In(3000), {utmp});
    EXPECT_EQ(result.message,
              "systemd-logind unavailable (sd_bus_open_system failed); using bounded utmp "
              "fallback");
    ASSERT_EQ(result.sessions.size(), 2u);
    EXPECT_EQ(result.sessions[0].userName, "alice");
    // A failed open leaves no connection behind in the state.
    EXPECT_EQ(state.bus, nullptr);
}

TEST(LogindSessionsWithoutLibrary, EveryRunUsesUtmpAndEmptiesTheRegistry) {
    // Static storage lets the lambda below use these arrays without capturing them.
    static constexpr std::string_view kAbsent[] = {"libkavo-absent-sd-bus.so.0"};
    static constexpr char kAlreadyLoaded[] = "already loaded";
    test_support::ScratchDir dir;
    const std::string utmp = (dir / "utmp").string();
    ASSERT_TRUE(testing::WriteUtmpFile(utmp, {{USER_PROCESS, "alice", 3, "tty1"},
                                              {USER_PROCESS, "alice", 1, "tty2"},
                                              {USER_PROCESS, "alice", 2, "tty3"}}));
    // The library names can only be replaced before the binding has loaded a library, and the
    // change should not reach other tests, so all of this happens in a child process. The child
    // inherits what its parent has loaded; if that is already the case, the replacement is refused
    // and the test skips.
    const std::string report = testing::RunInForkedChild([&utmp, &dir] {
        if (!detail::ReplaceSdBusLibraryNamesForTest(kAbsent, std::size(kAbsent))) {
            return std::string(kAlreadyLoaded);
        }
        // Failures are gathered as text and returned to the parent, because a gtest assertion that
        // fails in the child would not be counted in the parent. An empty report means that every
        // check held.
        testing::ChildChecks c;
        LogindSessionIdRegistry::Replace(kSentinelRegistry);
        SdBusQueryState state;
        SessionDetailCache cache;
        const LinuxSessionInventory result =
            CollectLogindSessions(state, cache, {}, In(3000), {utmp});
        c.Expect(result.message ==
                     "systemd-logind unavailable (no sd-bus library is installed (libsystemd, "
                     "libelogind or basu)); using bounded utmp fallback",
                 "message: " + result.message);
        c.Expect(result.source == 1 && result.sessions.size() == 3, "three utmp rows");
        c.Expect(LogindSessionIdRegistry::Copy().empty(), "registry kept");
        const std::string absent = (dir / "absent").string();
        const LinuxSessionInventory none =
            CollectLogindSessions(state, cache, {}, In(3000), {absent});
        c.Expect(none.noSource && none.message ==
                                      "no systemd-logind and no readable utmp session records on "
                                      "this system (no sd-bus library is installed (libsystemd, "
                                      "libelogind or basu); " +
                                          absent + " does not exist or is not accessible)",
                 "no source: " + none.message);
        return c.failures;
    });
    if (report == kAlreadyLoaded) {
        GTEST_SKIP() << "the sd-bus binding was loaded before the fork";
    }
    EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace kavo::providers
