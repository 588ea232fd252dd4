#include "host/linux_client/page_kit/graph_history.h"

#include <gtest/gtest.h>

#include <thread>

namespace kavo::host::linux_client {
namespace {

TEST(GraphHistoryTest, CapacityFillsTheScreenWithinTheMemoryBudget) {
    const struct {
        std::uint64_t width;
        std::uint32_t pixels;
        bool compressed;
        std::uint32_t multiplier;
        std::uint64_t series;
        std::uint64_t capacity;
    } cases[] = {
        {1924, 16, true, 15, 10, 992},       // a 1920-pixel screen widens to 2048
        {2048, 16, false, 15, 10, 640},      // uncompressed: the multiplier counts as 4
        {2048, 0, false, 4, 10, 2560},       // 0 pixels per update acts as 1
        {8196, 1, true, 100, 10, 129'599},   // multiplier at most 63
        {8196, 1, true, 63, 4'000, 1'677},   // many series: the budget rules
        {8196, 1, true, 63, 10'000'000, 2},  // never below 2
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComputeHistoryCapacity(c.width, c.pixels, c.compressed, c.multiplier, c.series),
                  c.capacity)
            << c.width << " " << c.pixels << " " << c.series;
    }
}

TEST(GraphScrollClockTest, EdgeFollowsTheOldestAdmittedSample) {
    constexpr std::uint64_t s = 1'000'000'000;
    const struct {
        std::uint64_t position, target, oldest;
        bool animated;
        std::uint64_t wantPosition, wantTarget;
    } cases[] = {
        {0, 0, 5 * s, true, 5 * s, 5 * s},             // not started: jumps
        {1 * s, 1 * s, 3 * s, true, 1 * s, 3 * s},     // animated: scrolls there
        {1 * s, 1 * s, 3 * s, false, 3 * s, 3 * s},    // animation off: jumps
        {1 * s, 1 * s, 10 * s, true, 10 * s, 10 * s},  // more than 8 s behind: jumps
        {5 * s, 6 * s, 4 * s, true, 5 * s, 6 * s},     // an older sample never pulls it back
    };
    for (const auto& c : cases) {
        GraphScrollClock clock;
        clock.scrollPosition = c.position;
        clock.scrollTarget = c.target;
        clock.FollowSample(c.oldest, c.animated);
        EXPECT_EQ(clock.scrollPosition, c.wantPosition) << c.oldest;
        EXPECT_EQ(clock.scrollTarget, c.wantTarget) << c.oldest;
    }

    // A step never passes the target, and says when a whole pixel has gone by.
    GraphScrollClock clock;
    clock.scrollPosition = clock.scrollPainted = 10;
    clock.scrollTarget = 12;
    clock.scrollClock.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(clock.Advance(100));
    EXPECT_EQ(clock.scrollPosition, 12u);
    EXPECT_FALSE(clock.Lagging());
    clock.scrollTarget = 50;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(clock.Advance(20));
    EXPECT_EQ(clock.scrollPosition, 50u);
}

TEST(GraphHistoryTest, FrameIntervals) {
    EXPECT_EQ(AnimationFrameIntervalMs(std::uint64_t{31'250'000}, 0), 0);
    EXPECT_EQ(AnimationFrameIntervalMs(std::uint64_t{31'250'000}, 60), 17);
    EXPECT_EQ(AnimationFrameIntervalMs(std::uint64_t{62'500'000}, 60),
              31);  // half a pixel is longer
    EXPECT_EQ(AnimationFrameIntervalMs(std::uint64_t{134'000'000}, 60),
              67);  // long pixels cap at 67 ms
    EXPECT_TRUE(IsIntervalDue(std::uint64_t{10}, std::uint64_t{5}, std::uint64_t{0}));
    EXPECT_TRUE(
        IsIntervalDue(std::uint64_t{4}, std::uint64_t{5}, std::uint64_t{100}));  // went backwards
    EXPECT_FALSE(IsIntervalDue(std::uint64_t{50}, std::uint64_t{5}, std::uint64_t{100}));
    EXPECT_TRUE(IsIntervalDue(std::uint64_t{105}, std::uint64_t{5}, std::uint64_t{100}));
}

}  // namespace
}  // namespace kavo::host::linux_client
