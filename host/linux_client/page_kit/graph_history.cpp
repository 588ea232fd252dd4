/*
 * Computes how many samples graphs keep, how much time a pixel covers and where the scrolling
 * right edge stands. FollowSample sets the target, Advance moves the edge towards it frame by
 * frame and tells when a repaint is worthwhile. That answer compares with the position stored by
 * MarkPainted, so it must be called after painting.
 */
#include "host/linux_client/page_kit/graph_history.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "core/engine/update_speed.h"

namespace kavo::host::linux_client {
namespace {

constexpr std::uint64_t kHistoryMinWidth = 2048;
constexpr std::uint64_t kHistoryMaxWidth = 8196;
// Every kept sample of every series may cost 40 bytes; all of them together stay within this.
constexpr std::uint64_t kHistoryMemoryBudget = 268'435'456;

}  // namespace

std::uint64_t ComputeHistoryCapacity(std::uint64_t screenWidth, std::uint32_t pixelsPerUpdate,
                                     bool compressed, std::uint32_t multiplier,
                                     std::uint64_t seriesWeight) {
    const std::uint64_t width = std::clamp(screenWidth, kHistoryMinWidth, kHistoryMaxWidth);
    const std::uint64_t pixels = std::clamp<std::uint32_t>(pixelsPerUpdate, 1, 32);
    const std::uint64_t m = compressed ? std::clamp<std::uint32_t>(multiplier, 4, 63) : 4;
    // The multiplier counts quarters, so 4 means one screenful. Width 2048 at 3 pixels gives 683
    // samples, plus 512 makes 1195; with a compressed multiplier of 8 it is 1366 + 512 = 1878.
    const std::uint64_t wanted = ((width + pixels - 1) / pixels) * m / 4 + 512;
    const std::uint64_t budget = std::max<std::uint64_t>(
        kHistoryMemoryBudget / (40 * std::max<std::uint64_t>(seriesWeight, 1)), 2);
    return std::min(wanted, budget);
}

std::uint64_t HistoryScreenWidthCandidate() {
    std::int64_t widest = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect geometry = screen->geometry();
        widest =
            std::max<std::int64_t>(widest, std::int64_t(geometry.right()) - geometry.left() + 1);
    }
    if (widest <= 0 || widest > std::int64_t(kHistoryMaxWidth)) return kHistoryMaxWidth;
    return std::clamp<std::uint64_t>(std::uint64_t(widest) + 4, kHistoryMinWidth, kHistoryMaxWidth);
}

int AnimationFrameIntervalMs(std::uint64_t pixelNs, int rate) {
    if (rate <= 0) return 0;
    // Half a pixel's time is the longest useful frame, and from 134 ms per pixel it is held at 67
    // ms.
    if (pixelNs > 133'999'999) return 67;
    const std::uint64_t frame = (1000 + std::uint64_t(rate) - 1) / std::uint64_t(rate);
    // Takes the longer interval: 60 frames per second round up to 17 ms, but a 100 ms pixel needs
    // only 50 ms.
    return int(std::max(frame, pixelNs / 2'000'000));
}

bool IsIntervalDue(std::uint64_t now, std::uint64_t last, std::uint64_t interval) {
    // Testing for an earlier `now` first keeps the unsigned difference from wrapping.
    return interval == 0 || now < last || now - last >= interval;
}

void GraphScrollClock::FollowSample(std::uint64_t oldest, bool animated) {
    scrollTarget = std::max(scrollTarget, oldest);
    if (scrollPosition == 0 || !animated ||
        scrollTarget - std::min(scrollPosition, scrollTarget) > 8'000'000'000ull)
        scrollPosition = scrollTarget;
}

bool GraphScrollClock::Advance(std::uint64_t pixelNs) {
    const std::int64_t elapsed = scrollClock.isValid() ? scrollClock.nsecsElapsed() : 0;
    // Restarts even when nothing lags, so idle time between calls is not added to a later step.
    scrollClock.restart();
    if (elapsed <= 0 || !Lagging()) return false;
    scrollPosition += std::min(std::uint64_t(elapsed), scrollTarget - scrollPosition);
    return IsIntervalDue(scrollPosition, scrollPainted, pixelNs);
}

std::uint64_t GraphScrollClock::GrowScreenWidth(std::uint64_t candidate) {
    historyScreenWidth = std::max(historyScreenWidth, candidate);
    return historyScreenWidth;
}

std::uint64_t GraphPixelIntervalNs(const core::SettingsRecord& settings) {
    const std::int64_t interval = core::UpdateSpeedCadence(settings.updateSpeed);
    const std::uint64_t pixels = std::max<std::uint32_t>(settings.graphPixelsPerUpdate, 1);
    // A cadence of 1,000,000,000 at 4 pixels gives 250,000,000; zero or negative ones give 1.
    return std::max<std::uint64_t>(std::uint64_t(std::max<std::int64_t>(interval, 0)) / pixels, 1);
}

}  // namespace kavo::host::linux_client
