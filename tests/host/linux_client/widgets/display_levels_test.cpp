/*
 * Checks the plain arithmetic that turns display settings into a glow strength, a saturation
 * factor and a timer interval, with out-of-range input included.
 */
#include "host/linux_client/widgets/display_levels.h"

#include <gtest/gtest.h>

namespace kavo::host::linux_client {
namespace {

// Strength grows by a tenth per level from 1 to 11, so 7 gives 0.6, and is clamped beyond; high
// contrast forces 0.
TEST(DisplayAppliersTest, GlowStrengthAndSaturation) {
    const struct {
        int level;
        bool highContrast, lightUntinted;
        double strength;
    } glow[] = {
        {0, false, false, 0.0},  {1, false, false, 0.0},
        {7, false, false, 0.6},  {7, false, true, 0.6 * 5.0 / 7.0},
        {11, false, false, 1.0}, {40, false, false, 1.0},
        {11, true, false, 0.0},
    };
    for (const auto& c : glow)
        EXPECT_NEAR(GlowStrength(c.level, c.highContrast, c.lightUntinted), c.strength, 1e-12)
            << c.level;
    EXPECT_NEAR(GlowStrength(7, false, true), 0.4286, 1e-4);

    // Above 1 just a fifth of the excess counts, up to 1.2.
    const struct {
        double saturation, factor;
    } saturation[] = {{-1, 0}, {0.5, 0.5}, {1, 1}, {1.5, 1.1}, {2, 1.2}, {3, 1.2}};
    for (const auto& c : saturation)
        EXPECT_NEAR(ReadoutSaturationFactor(c.saturation), c.factor, 1e-12) << c.saturation;

    // 60 would need 17 ms but is held to 33.
    EXPECT_EQ(AnimationClockIntervalMs(60), 33);
    EXPECT_EQ(AnimationClockIntervalMs(15), 67);
    EXPECT_EQ(AnimationClockIntervalMs(0), 0);
}

}  // namespace
}  // namespace kavo::host::linux_client
