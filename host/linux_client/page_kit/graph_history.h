#pragma once

#include <QElapsedTimer>
#include <cstdint>

#include "core/settings/settings_record.h"

class QTimer;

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

// Where the graphs' right edge stands on the timeline, was last painted and is heading, and the
// frame clock that moves it smoothly between samples. Positions are sample times in ns; 0 is
// "no sample yet".
struct GraphScrollClock {
    QTimer* frameClock = nullptr;
    QElapsedTimer scrollClock;
    std::uint64_t historyScreenWidth = 0;
    std::uint64_t scrollPosition = 0;
    std::uint64_t scrollPainted = 0;
    std::uint64_t scrollTarget = 0;

    // Whether the edge trails the newest sample it may show.
    bool Lagging() const { return scrollPosition != 0 && scrollPosition < scrollTarget; }
    void CatchUp() { scrollPosition = scrollTarget; }
    void MarkPainted() { scrollPainted = scrollPosition; }
    // Moves the target to `oldest` when it is later; the edge jumps there at once when it has
    // not started, when animation is off, or when it trails by more than eight seconds.
    void FollowSample(std::uint64_t oldest, bool animated);
    // Moves the edge on by the time since the last step, never past the target; true when it
    // has moved a whole pixel of `pixelNs` since it was last painted.
    bool Advance(std::uint64_t pixelNs);
    // The widest screen seen so far, grown with `candidate`.
    std::uint64_t GrowScreenWidth(std::uint64_t candidate);
};

}  // namespace kavo::host::linux_client
