/*
 * Converts display settings into glow strength, readout saturation and a timer interval, each
 * bounded so that out-of-range settings stay usable.
 */
#include "host/linux_client/widgets/display_levels.h"

#include <algorithm>

namespace kavo::host::linux_client {
namespace {

constexpr double kLightUntintedGlowShare = 5.0 / 7.0;

}  // namespace

double GlowStrength(int level, bool highContrast, bool lightUntinted) {
    if (highContrast) return 0.0;
    const int bounded = std::clamp(level, 1, 11);
    // Level 6 gives 0.5, or about 0.36 on a light untinted display.
    const double strength = double(bounded - 1) / 10.0;
    return lightUntinted ? strength * kLightUntintedGlowShare : strength;
}

double ReadoutSaturationFactor(double saturation) {
    if (saturation < 0) return 0.0;
    if (saturation <= 1) return saturation;
    if (saturation <= 2) return 1.0 + 0.2 * (saturation - 1.0);
    return 1.2;
}

int AnimationClockIntervalMs(int framesPerSecond) {
    if (framesPerSecond <= 0) return 0;
    // Rounds the interval up: 24 frames give 1023 / 24 = 42 ms, while 60 give 17, raised to 33.
    return std::max(33, (framesPerSecond + 999) / framesPerSecond);
}

}  // namespace kavo::host::linux_client
