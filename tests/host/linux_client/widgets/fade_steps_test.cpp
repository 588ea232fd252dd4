#include "host/linux_client/widgets/fade_steps.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace kavo::host::linux_client {
namespace {

// A clock that sleeps for the time these give wakes in the first millisecond of the next step,
// wherever it stands, before the clock's start too.
TEST(FadeSteps, TheTimeToTheNextStepLandsOnItsFirstMillisecond) {
    for (std::int64_t now = -2000; now <= 2000; ++now) {
        const std::int64_t change = MsToNextFadeStep(now);
        ASSERT_GE(change, 1) << now;
        ASSERT_LE(change, 41) << now;  // a step is 40.625 ms
        EXPECT_EQ(FadeGridStep(now + change - 1), FadeGridStep(now)) << now;
        EXPECT_EQ(FadeGridStep(now + change), FadeGridStep(now) + 1) << now;

        // An exit fade steps on every fourth line.
        const std::int64_t exit = MsToNextExitStep(now);
        ASSERT_GE(exit, 1) << now;
        ASSERT_LE(exit, 163) << now;
        const std::int64_t landed = FadeGridStep(now + exit);
        EXPECT_EQ(landed % 4, 0) << now;
        EXPECT_GT(landed, FadeGridStep(now)) << now;
        EXPECT_EQ(SteppedExitProgress(-10'000, now + exit - 1), SteppedExitProgress(-10'000, now))
            << now;
        EXPECT_GT(SteppedExitProgress(-10'000, now + exit), SteppedExitProgress(-10'000, now))
            << now;
    }
}

// A fade's clock wakes once, at its next step, no sooner than a frame and no later than it
// was already due.
TEST(FadeSteps, AFadesClockIsBroughtForwardToItsNextStepOnly) {
    QTimer clock;
    WakeForNextFadeStep(clock, 40, 33);
    EXPECT_TRUE(clock.isSingleShot());
    EXPECT_EQ(clock.timerType(), Qt::PreciseTimer);
    EXPECT_EQ(clock.interval(), 40);

    WakeForNextFadeStep(clock, 160, 33);
    EXPECT_EQ(clock.interval(), 40) << "already due sooner";
    clock.stop();
    WakeForNextFadeStep(clock, 5, 67);
    EXPECT_EQ(clock.interval(), 67) << "never sooner than a frame";
    clock.start(500);
    WakeForNextFadeStep(clock, 45, 33);
    EXPECT_EQ(clock.interval(), 45) << "brought forward";
    clock.stop();
    WakeForNextFadeStep(clock, 3'600'000, 33);
    EXPECT_EQ(clock.interval(), 60'000);
}

}  // namespace
}  // namespace kavo::host::linux_client
