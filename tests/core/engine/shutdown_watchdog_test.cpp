/*
 * Tests a watchdog thread that ends the process once an armed deadline passes. Cases where the
 * process must end run in a child through EXPECT_EXIT, and the exit code or signal tells what
 * ended it: the watchdog's own code, or the fallback 99 when the watchdog stayed silent.
 */
#include "core/engine/shutdown_watchdog.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace kavo::core {
namespace {

using namespace std::chrono_literals;
using Clock = ShutdownWatchdog::Clock;

void ExitAtOnce(int code) noexcept { std::_Exit(code); }
void ReturnWithoutExit(int) noexcept {}

// A watchdog that fails to fire leaves the child running into this distinct exit code.
[[noreturn]] void OutliveWatchdog(std::chrono::milliseconds wait, int code) {
    std::this_thread::sleep_for(wait);
    std::_Exit(code);
}

class ShutdownWatchdogDeathTest : public ::testing::Test {
  protected:
    // The threadsafe style runs the test program again for the child instead of only forking,
    // which matters once threads may exist.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST(ShutdownWatchdogTest, RejectsNullCallback) {
    try {
        ShutdownWatchdog watchdog(nullptr, 124);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "ShutdownWatchdog requires a hard-exit callback");
    }
}

TEST(ShutdownWatchdogTest, UnarmedOrDisarmedWatchdogIsDestroyedPromptly) {
    const auto begin = Clock::now();
    { ShutdownWatchdog idle(ExitAtOnce, 124); }
    {
        ShutdownWatchdog disarmed(ExitAtOnce, 124);
        disarmed.Disarm();
    }
    {
        ShutdownWatchdog finished(ExitAtOnce, 124);
        // If destruction waited for the deadline, this block would take an hour; the two-second
        // bound below rules that out.
        finished.Arm(Clock::now() + 1h);
        finished.Disarm();
    }
    EXPECT_LT(Clock::now() - begin, 2s);
}

TEST_F(ShutdownWatchdogDeathTest, PastDeadlineFiresWithExitCode) {
    EXPECT_EXIT(
        {
            ShutdownWatchdog watchdog(ExitAtOnce, 124);
            watchdog.Arm(Clock::now() - 1s);
            OutliveWatchdog(10s, 99);
        },
        ::testing::ExitedWithCode(124), "");
}

TEST_F(ShutdownWatchdogDeathTest, EarliestDeadlineWins) {
    EXPECT_EXIT(
        {
            ShutdownWatchdog watchdog(ExitAtOnce, 7);
            watchdog.Arm(Clock::now() + 50ms);
            watchdog.Arm(Clock::now() + 1h);
            OutliveWatchdog(10s, 99);
        },
        ::testing::ExitedWithCode(7), "");
    // The case above arms near, then far; this one arms far twice, then near. The thread already
    // waiting has to be woken for the new deadline, or the child would end with 99 after ten
    // seconds.
    EXPECT_EXIT(
        {
            ShutdownWatchdog watchdog(ExitAtOnce, 8);
            const auto deadline = Clock::now() + 1h;
            watchdog.Arm(deadline);
            watchdog.Arm(deadline);
            std::this_thread::sleep_for(20ms);  // the thread now waits for the far deadline
            watchdog.Arm(Clock::now() + 50ms);
            OutliveWatchdog(10s, 99);
        },
        ::testing::ExitedWithCode(8), "");
}

TEST_F(ShutdownWatchdogDeathTest, DisarmIsFinal) {
    // The sleep outlasts both the 50 ms deadline and the second Arm, so either one still in force
    // would exit with 124. The child then leaves with 0 before the destructor runs.
    EXPECT_EXIT(
        {
            ShutdownWatchdog watchdog(ExitAtOnce, 124);
            watchdog.Arm(Clock::now() + 50ms);
            watchdog.Disarm();
            watchdog.Arm(Clock::now());
            std::this_thread::sleep_for(300ms);
            OutliveWatchdog(0ms, 0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ShutdownWatchdogDeathTest, DestructionWhileArmedFiresAtOnce) {
    // The inner scope runs the destructor with an hour still to go; code 99 would mean that it
    // returned.
    EXPECT_EXIT(
        {
            {
                ShutdownWatchdog watchdog(ExitAtOnce, 124);
                watchdog.Arm(Clock::now() + 1h);
            }
            std::_Exit(99);
        },
        ::testing::ExitedWithCode(124), "");
}

TEST_F(ShutdownWatchdogDeathTest, CallbackThatReturnsIsFollowedByAbort) {
    // A callback that returns would leave the process running, so SIGABRT has to end it instead.
    EXPECT_EXIT(
        {
            ShutdownWatchdog watchdog(ReturnWithoutExit, 124);
            watchdog.Arm(Clock::now());
            OutliveWatchdog(10s, 99);
        },
        ::testing::KilledBySignal(SIGABRT), "");
}

}  // namespace
}  // namespace kavo::core
