/*
 * Checks the step that decides whether a sample is admitted and whether a gap precedes it. The
 * caller keeps the deque of admitted times and passes it to each step, so the outcome of one call
 * depends on those before it.
 */
#include "host/linux_client/page_kit/sample_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace kavo::host::linux_client {
namespace {

constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kSecond = 1'000 * kMs;

TEST(SampleClockTest, AdmitsOneSamplePerUpdateInterval) {
    std::deque<std::int64_t> times;
    std::vector<std::int64_t> admitted;
    // The interval runs from the last admitted sample, not the last one offered: 900 ms after 0 is
    // too early, 1200 ms is enough.
    for (std::int64_t at : {std::int64_t(0), 300 * kMs, 600 * kMs, 900 * kMs, 1200 * kMs}) {
        const SampleClockStep step = StepSampleClock(times, at, kSecond, kSecond);
        EXPECT_EQ(step.due, step.admitted) << at;
        if (step.admitted) admitted.push_back(at);
    }
    EXPECT_EQ(admitted, (std::vector<std::int64_t>{0, 1200 * kMs}));

    // A pass over the sample already shown is due; the histories ignore it themselves.
    const SampleClockStep again = StepSampleClock(times, 1200 * kMs, kSecond, kSecond);
    EXPECT_TRUE(again.due);
    EXPECT_FALSE(again.admitted);
}

TEST(SampleClockTest, MarksAGapOfMoreThanFiveIntervals) {
    const struct {
        std::int64_t after;
        std::int64_t interval;
        bool gap;
    } cases[] = {{6 * kSecond, kSecond, true},
                 {5 * kSecond, kSecond, false},
                 // Paused: the requested interval is 0, so every admitted point is marked.
                 {kSecond, 0, true}};
    for (const auto& c : cases) {
        // One earlier time gives the step something to measure from: 16 s lies 6 intervals later
        // and is a gap, 15 s lies exactly 5 later and is not.
        std::deque<std::int64_t> times{10 * kSecond};
        EXPECT_EQ(StepSampleClock(times, 10 * kSecond + c.after, c.interval, kSecond).gap, c.gap)
            << c.after;
    }
}

TEST(SampleClockTest, KeepsTheLastThreeTimes) {
    std::deque<std::int64_t> times;
    // All five are admitted, and 1 s and 2 s fall off the front.
    for (int i = 1; i <= 5; ++i) StepSampleClock(times, i * kSecond, kSecond, kSecond);
    EXPECT_EQ(times, (std::deque<std::int64_t>{3 * kSecond, 4 * kSecond, 5 * kSecond}));
}

}  // namespace
}  // namespace kavo::host::linux_client
