/*
 * Exercises two time-based gates: a window that shuts by expiry, by failed attempts or by being
 * taken, and a strike count that fades as time passes. Times are passed in as plain seconds, so
 * the tests depend on no clock. Each test drives one object through a sequence of calls, and later
 * expectations rest on the state left by earlier ones.
 */
#include <gtest/gtest.h>

#include "core/remote/pairing_window.h"
#include "core/remote/proof_backoff.h"

namespace kavo::core::remote {
namespace {

TEST(PairingWindow, LastsThreeMinutes) {
    PairingWindow window;
    EXPECT_FALSE(window.IsOpen(0));
    EXPECT_EQ(window.SecondsRemaining(0), 0.0);
    window.Open("", 0);
    EXPECT_TRUE(window.IsOpen(179.9));
    // The end is exclusive: opened at 0, the window is open at 179.9 and shut at exactly 180.
    EXPECT_FALSE(window.IsOpen(180.0));
    EXPECT_EQ(window.SecondsRemaining(30), 150.0);
    EXPECT_EQ(window.SecondsRemaining(200), 0.0);
    // Asking about an expired window does not clear it.
    EXPECT_TRUE(window.openedAt.has_value());
}

TEST(PairingWindow, TenthFailedAttemptClosesIt) {
    PairingWindow window;
    window.Open("text", 0);
    for (int attempt = 1; attempt <= 9; ++attempt) {
        EXPECT_TRUE(window.ConsumeAttempt(1)) << attempt;
    }
    EXPECT_TRUE(window.IsOpen(1));
    EXPECT_FALSE(window.ConsumeAttempt(1));
    EXPECT_FALSE(window.IsOpen(1));
    // Closing on the tenth failure also resets the count, so the next opening starts from zero.
    EXPECT_EQ(window.failedAttempts, 0);

    window.Open("text", 0);
    // An attempt after expiry is refused and, unlike a query, clears the opening time.
    EXPECT_FALSE(window.ConsumeAttempt(181));
    EXPECT_FALSE(window.openedAt.has_value());
}

TEST(PairingWindow, TakeYieldsTheTextOnce) {
    PairingWindow window;
    window.Open("", 0);
    const auto taken = window.Take(10);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(*taken, "");
    EXPECT_FALSE(window.IsOpen(10));
    EXPECT_FALSE(window.Take(10).has_value());

    window.Open("late", 0);
    EXPECT_FALSE(window.Take(180).has_value());
    EXPECT_EQ(window.text, "late");  // an expired window is left as it was
}

TEST(ProofBackoff, StrikesDecayOnePerFullMinute) {
    ProofBackoff backoff;
    EXPECT_EQ(backoff.Strikes(0), 0);
    for (int i = 0; i < 3; ++i) backoff.RecordFailure(0);
    // A time before the last failure counts as no time passed, so -5 still gives 3.
    const std::pair<double, int> table[] = {{-5, 3},  {0, 3},   {59.9, 3}, {60, 2},
                                            {120, 1}, {180, 0}, {1e9, 0}};
    for (const auto& [now, strikes] : table) EXPECT_EQ(backoff.Strikes(now), strikes) << now;

    // Decay is settled before the new strike is added: 3 strikes from time 0 have become 1 at 120,
    // and one more gives 2.
    backoff.RecordFailure(120);
    EXPECT_EQ(backoff.strikes, 2);
    EXPECT_EQ(backoff.lastFailureAt, 120.0);

    backoff.Reset();
    EXPECT_EQ(backoff.Strikes(120), 0);
    EXPECT_FALSE(backoff.lastFailureAt.has_value());
}

TEST(ProofBackoff, CapsAtTenStrikes) {
    ProofBackoff backoff;
    for (int i = 0; i < 10; ++i) backoff.RecordFailure(i);
    EXPECT_EQ(backoff.Strikes(10), 10);
    backoff.RecordFailure(11);
    EXPECT_EQ(backoff.Strikes(11), 10);
}

}  // namespace
}  // namespace kavo::core::remote
