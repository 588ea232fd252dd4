#pragma once

// Pushing the glow and frame-rate settings into every widget that draws with them.
namespace kavo::host::linux_client {

// Glow strength for a glow level (1..11; 0 counts as 1, above 11 as 11): 0 at level 1 up to
// 1.0 at level 11, 0 in high contrast, and five sevenths of it on a light untinted display,
// where the same glow reads much stronger.
double GlowStrength(int level, bool highContrast, bool lightUntinted);

// How the display saturation scales the readouts' glow: linear up to 1, then a fifth of the
// excess, at most 1.2.
double ReadoutSaturationFactor(double saturation);

// A repaint clock's interval at `framesPerSecond`, never faster than 33 ms; 0 when animation
// is off.
int AnimationClockIntervalMs(int framesPerSecond);

}  // namespace kavo::host::linux_client
