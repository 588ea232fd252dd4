/*
 * Checks how the session stage turns a held session inventory into snapshot rows and a "sessions"
 * status. RefreshSessions reads the inventory from logind into the state when it is due;
 * PublishSessions then fills a snapshot from a copy and asks for account names in the background,
 * so names appear one pass or more after their session. Tests without logind fill state.cached
 * directly and only publish. Generations and pass times are passed in as plain numbers, so retries
 * and refresh intervals are tested without waiting for them.
 */
#include "providers/session_stage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "providers/sessions/session_rows.h"
#include "tests/providers/sessions/fake_logind_fixture.h"

namespace kavo::providers {
namespace {

using S = core::ObservedValueStatus;
using core::CapabilityStatus;
using core::FailureClass;
// Pass times and budgets in this test are nanoseconds.
constexpr std::int64_t kSecond = 1'000'000'000;

// The generation becomes the sequence number, which account retries are counted in.
core::SampleRequest SessionRequest(std::uint64_t generation) {
    core::SampleRequest request;
    request.sequence = generation;
    request.cadence = kSecond;
    return request;
}

PassTimes SessionTimes(std::int64_t at) { return PassTimes{at, at}; }

// Real time, needed where a refresh actually waits for the fake; the pass times themselves are
// invented.
std::int64_t SessionSteadyNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Waits until the background account read is no longer in flight, for at most 5 seconds. It must
// be called before counting resolver calls or expecting names, since publishing returns without
// waiting for that read.
bool AccountReadSettled(SessionStageState& state) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (MailboxInFlight(*state.accountMailbox)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// One pass's publishing step over the held inventory.
core::SystemSnapshot PublishPass(SessionStageState& state, std::uint64_t generation) {
    core::SystemSnapshot snapshot;
    // Publishing works on this copy, so the inventory held in the state stays available for the
    // next pass.
    LinuxSessionInventory copy = PrepareSessionCopy(state);
    PublishSessions(state, snapshot, copy, SessionRequest(generation),
                    SessionTimes(static_cast<std::int64_t>(generation) * kSecond));
    return snapshot;
}

TEST(SessionStage, RowFollowsTheHeldInventory) {
    struct Case {
        const char* what;
        bool refreshFailed;
        bool noSource;
        std::int32_t source;
        bool detailCarriedOver;
        CapabilityStatus status;
        FailureClass failureClass;
        const char* sourceText;
        const char* impact;
    };
    // The rows are in order of precedence, and the earlier ones also set the flags of those below.
    // The first, for example, has a failed refresh, no source, source 1 and old detail all at
    // once, and the failed refresh must win.
    const std::vector<Case> cases = {
        {"refresh failed", true, true, 1, true, CapabilityStatus::degraded, FailureClass::fault,
         "list lost; showing last complete session inventory", "The Users page"},
        {"no source", false, true, 1, true, CapabilityStatus::unsupported, FailureClass::notOffered,
         "no systemd-logind and no readable utmp session records on this system", "The Users page"},
        {"utmp fallback", false, false, 1, true, CapabilityStatus::degraded,
         FailureClass::notOffered,
         "systemd-logind unavailable; falling back to bounded utmp session inventory (no "
         "seat/remote/class detail, coarse username-based process correlation)",
         "Seat, remote and session-class detail on the Users page"},
        {"detail carried over", false, false, 0, true, CapabilityStatus::degraded,
         FailureClass::fault, "held", "Session detail on the Users page, some of it a cycle old"},
        {"logind", false, false, 0, false, CapabilityStatus::supported, FailureClass::unclassified,
         "logind session inventory via D-Bus", ""},
    };
    for (const Case& c : cases) {
        SessionStageState state;
        // Marks the inventory filled in below as one that a refresh has delivered.
        state.published = true;
        state.refreshFailed = c.refreshFailed;
        // This text and "held" are each expected in one case only, so a message taken from the
        // wrong place would show.
        state.refreshFailureMessage = "list lost";
        state.cached.noSource = c.noSource;
        state.cached.source = c.source;
        state.cached.detailIncomplete = c.detailCarriedOver;
        state.cached.message = "held";
        const core::CollectorStatus row = PublishPass(state, 1).collectorStatus.at("sessions");
        EXPECT_EQ(row.status, c.status) << c.what;
        EXPECT_EQ(row.failureClass, c.failureClass) << c.what;
        EXPECT_EQ(row.source, c.sourceText) << c.what;
        EXPECT_EQ(row.impact, c.impact) << c.what;
    }
}

TEST(SessionStage, UnknownUserIsTransientAndAskedAgainThirtyGenerationsLater) {
    SessionStageState state;
    // Atomic and shared because the resolver runs in the background and is copied into a second
    // state below.
    auto calls = std::make_shared<std::atomic<int>>(0);
    state.accountResolver = [calls](const std::vector<std::string>& names) {
        ++*calls;
        SessionAccountLookup found;
        for (const std::string& name : names) {
            if (name == "ann") {
                detail::AccountRecord record;
                record.userId = 1000;
                record.fullName = "Ann Smith";
                found[name] = record;
            } else {
                // An empty entry says that the name was looked up and not found, which is
                // different from a name not yet answered.
                found[name] = std::nullopt;
            }
        }
        return found;
    };
    state.published = true;
    state.cached.sessions = {NewSessionRow(1, 1, "ann", "active"),
                             NewSessionRow(2, 2, "ghost", "active")};

    core::SystemSnapshot first = PublishPass(state, 1);
    ASSERT_EQ(first.sessions.size(), 2U);
    // The first pass has only just asked, so the name is not yet available; after the answer, an
    // unknown user becomes a transient error instead.
    EXPECT_EQ(first.sessions[1].linuxFullName.status, S::notYetAvailable);
    ASSERT_TRUE(AccountReadSettled(state));
    EXPECT_EQ(*calls, 1);

    core::SystemSnapshot second = PublishPass(state, 2);
    EXPECT_EQ(second.sessions[0].linuxFullName.value, "Ann Smith");
    EXPECT_EQ(second.sessions[0].linuxFullName.provenance.sourceId, "linux.sessions");
    EXPECT_EQ(second.sessions[1].linuxFullName.status, S::transientError);
    // The empty answer was taken up in generation 2, so the next attempt is due at 2 + 30 = 32.
    // Generations 3 to 31 must not ask.
    for (std::uint64_t generation = 3; generation < 32; ++generation) {
        PublishPass(state, generation);
    }
    ASSERT_TRUE(AccountReadSettled(state));
    EXPECT_EQ(*calls, 1) << "an empty entry waits 30 generations";
    PublishPass(state, 32);
    ASSERT_TRUE(AccountReadSettled(state));
    EXPECT_EQ(*calls, 2);

    // Near the largest generation the retry saturates and is never reached.
    SessionStageState late;
    late.accountResolver = state.accountResolver;
    late.published = true;
    late.cached.sessions = {NewSessionRow(2, 2, "ghost", "active")};
    // The request goes out here and its answer is taken up one generation later. Adding 30 there
    // would pass the largest value and wrap to a small number, making the retry due at once; it
    // stops at the maximum instead.
    PublishPass(late, UINT64_MAX - 5);
    ASSERT_TRUE(AccountReadSettled(late));
    PublishPass(late, UINT64_MAX - 4);
    EXPECT_EQ(late.accounts.at("ghost").retryAfterSample, UINT64_MAX);
}

using SessionStageLogind = testing::FakeLogindTest;

// Follows one state through three refreshes: waiting for a first list, a complete list, then a
// read without time. The list takes 400 ms and the first budget is 20 ms, so the first pass has to
// end without it.
TEST_F(SessionStageLogind, PendingFirstReadThenGoodThenCancelled) {
    ASSERT_TRUE(StartFake({{"7", "root", 100, "active", ""}}, /*listDelayMs=*/400));
    SessionStageState state;
    ProviderCounters counters;
    const std::int64_t start = 50 * kSecond;

    ASSERT_FALSE(RefreshSessions(state, counters, SessionRequest(1), SessionTimes(start),
                                 20'000'000, SessionSteadyNow()));
    core::SystemSnapshot first = PublishPass(state, 1);
    EXPECT_TRUE(first.sessions.empty());
    const core::CollectorStatus& pending = first.collectorStatus.at("sessions");
    EXPECT_EQ(pending.status, CapabilityStatus::degraded);
    EXPECT_EQ(pending.source,
              "waiting for the logind session list; it is collected on a later sample")
        << "no suffix while nothing complete is held";
    // The refresh time is not moved on, because waiting the usual interval would delay a list that
    // is already on its way.
    EXPECT_EQ(state.nextRefreshAt, start) << "the next pass reads on";
    // Waiting is not a failure, although the published status is degraded.
    EXPECT_EQ(counters.consecutiveFailures, 0U);

    SetDelays(0, 0);
    ASSERT_FALSE(RefreshSessions(state, counters, SessionRequest(2), SessionTimes(start + 1),
                                 2 * kSecond, SessionSteadyNow()));
    EXPECT_FALSE(state.refreshFailed);
    EXPECT_EQ(counters.lastGoodGeneration, 2U);
    // The interval counts from this pass's time, start + 1, so the third pass at start + 6 seconds
    // is due again.
    EXPECT_EQ(state.nextRefreshAt, start + 1 + 5 * kSecond);
    ASSERT_EQ(state.cached.sessions.size(), 1U);

    // Due again, but with no time left: the read is cancelled.
    ASSERT_FALSE(RefreshSessions(state, counters, SessionRequest(3),
                                 SessionTimes(start + 6 * kSecond), 0, 0));
    core::SystemSnapshot cancelled = PublishPass(state, 3);
    EXPECT_EQ(cancelled.sessions.size(), 1U) << "the good sessions stay";
    // Now that a complete inventory is held, the message gains the suffix that was absent in the
    // first pass.
    EXPECT_EQ(cancelled.collectorStatus.at("sessions").source,
              "logind inventory cancelled; showing last complete session inventory");
    EXPECT_EQ(counters.consecutiveFailures, 1U);
    // A cancelled read counts as a failure but leaves the last good generation at 2, the one the
    // sessions still come from.
    EXPECT_EQ(counters.lastGoodGeneration, 2U);
}

}  // namespace
}  // namespace kavo::providers
