#pragma once

#include <cstdint>

#include "core/settings/settings_record.h"

// The timeline every history graph scrolls on: how many samples they keep, how much time a
// pixel covers and the clock that moves the right edge smoothly between samples.
namespace kavo::host::linux_client {

// The samples every graph series and history buffer keeps: enough to fill the widest screen
// (more with compressed older history), but never more than the memory budget allows for
// `seriesWeight` series.
std::uint64_t ComputeHistoryCapacity(std::uint64_t screenWidth, std::uint32_t pixelsPerUpdate,
                                     bool compressed, std::uint32_t multiplier,
                                     std::uint64_t seriesWeight);

// The time one graph pixel covers at the settings' update speed and pixels per update; at least
// 1 ns.
std::uint64_t GraphPixelIntervalNs(const core::SettingsRecord& settings);

// The widest screen plus 4, clamped to 2048..8196; 8196 without a usable screen.
std::uint64_t HistoryScreenWidthCandidate();

// The animation clock's interval for a pixel of `pixelNs` nanoseconds at `rate` frames per
// second: 0 for no animation.
int AnimationFrameIntervalMs(std::uint64_t pixelNs, int rate);
bool IsIntervalDue(std::uint64_t now, std::uint64_t last, std::uint64_t interval);

}  // namespace kavo::host::linux_client
