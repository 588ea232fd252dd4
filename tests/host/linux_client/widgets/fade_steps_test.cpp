#include "host/linux_client/widgets/fade_steps.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kavo::host::linux_client
