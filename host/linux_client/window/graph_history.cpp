#include "host/linux_client/window/graph_history.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>
#include <string_view>

#include "core/engine/update_speed.h"
#include "host/linux_client/pages/flight_recorder/flight_recorder_page.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/widgets/cpu_core_grid.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/page_stack.h"
#include "host/linux_client/window/task_manager_window.h"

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
    if (pixelNs > 133'999'999) return 67;
    const std::uint64_t frame = (1000 + std::uint64_t(rate) - 1) / std::uint64_t(rate);
    return int(std::max(frame, pixelNs / 2'000'000));
}

bool IsIntervalDue(std::uint64_t now, std::uint64_t last, std::uint64_t interval) {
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
    return std::max<std::uint64_t>(std::uint64_t(std::max<std::int64_t>(interval, 0)) / pixels, 1);
}

std::uint64_t TaskManagerWindow::GraphPixelIntervalNs() const {
    return linux_client::GraphPixelIntervalNs(liveSettings_);
}

std::uint64_t TaskManagerWindow::UpdateHistoryScreenWidth() {
    return timeline_.GrowScreenWidth(HistoryScreenWidthCandidate());
}

std::uint64_t TaskManagerWindow::HistoryCapacity() {
    return ComputeHistoryCapacity(UpdateHistoryScreenWidth(), liveSettings_.graphPixelsPerUpdate,
                                  liveSettings_.compressedGraphTime,
                                  liveSettings_.graphHistoryMultiplier, histories_.SeriesWeight());
}

void TaskManagerWindow::ApplyHistoryCapacity() {
    const std::uint64_t capacity = HistoryCapacity();
    surfaces_.ForEachGraph([&](GraphWidget& graph) { graph.SetHistoryCapacity(capacity); });
    histories_.TrimAll(capacity);
}

bool TaskManagerWindow::GraphPagesShown() const {
    if (IsPageBeingRecorded(kSummaryPage) || IsPageBeingRecorded(kPerformancePage)) return true;
    if (!IsWindowPresent() || !pageStack_) return false;
    const int page = pageStack_->currentIndex();
    return page == kSummaryPage || page == kPerformancePage;
}

void TaskManagerWindow::ApplyColorKeyedGraphs() {
    const bool keyed = liveSettings_.colorKeyedGraphs;
    if (typedPages_.summary) typedPages_.summary->ApplyColorKeyedGraphs(keyed);
    if (typedPages_.performance) typedPages_.performance->ApplyColorKeyedGraphs(keyed);
}

void TaskManagerWindow::ApplySmoothGraphCurves() {
    const bool smooth = liveSettings_.smoothGraphCurves;
    surfaces_.ForEachGraph([&](GraphWidget& graph) { graph.SetSmoothCurves(smooth); });
    if (typedPages_.flightRecorder) typedPages_.flightRecorder->SetSmoothCurves(smooth);
}

void TaskManagerWindow::SetGraphScrollPhase() {
    timeline_.MarkPainted();
    const unsigned multiplier =
        std::clamp<std::uint32_t>(liveSettings_.graphHistoryMultiplier, 4, 63);
    surfaces_.ForEachGraph([&](GraphWidget& graph) {
        graph.SetNewestSequence(timeline_.scrollPosition);
        graph.SetHistoryCompression(liveSettings_.compressedGraphTime, multiplier);
    });
    surfaces_.RepaintTimelineViews();
}

void TaskManagerWindow::UpdateGraphScrollClock() {
    if (!timeline_.frameClock) return;
    const bool wasRunning = timeline_.frameClock->isActive();
    [&] {
        const bool lagging = timeline_.Lagging();
        if (GraphPagesShown()) {
            if (liveSettings_.visualFrameRate == 0 ||
                liveSettings_.updateSpeed == core::UpdateSpeed::paused || !lagging) {
                timeline_.frameClock->stop();
                return;
            }
            const int interval = AnimationFrameIntervalMs(GraphPixelIntervalNs(),
                                                          int(liveSettings_.visualFrameRate));
            if (timeline_.frameClock->interval() != interval)
                timeline_.frameClock->setInterval(interval);
            if (!timeline_.frameClock->isActive()) {
                timeline_.scrollClock.restart();
                timeline_.frameClock->start();
            }
            return;
        }
        // Nobody sees the graphs: they rest on the newest sample rather than lag behind it.
        if (lagging) {
            timeline_.CatchUp();
            SetGraphScrollPhase();
        }
        timeline_.frameClock->stop();
    }();
    // A fade that stepped on the clock's ticks goes back to its own clock.
    if (wasRunning && !timeline_.frameClock->isActive()) AnimateRankGlow();
}

void TaskManagerWindow::AdvanceGraphScroll() {
    if (timeline_.Advance(GraphPixelIntervalNs())) SetGraphScrollPhase();
    UpdateGraphScrollClock();
    if (typedPages_.summary && timeline_.frameClock->isActive())
        typedPages_.summary->OnFrameClockTick();
}

void TaskManagerWindow::ApplyGraphPixelsPerUpdate() {
    ApplyHistoryCapacity();
    const std::uint64_t pixelNs = GraphPixelIntervalNs();
    surfaces_.ForEachGraph([&](GraphWidget& graph) { graph.SetTimePerPixel(pixelNs); });
    timeline_.scrollClock.restart();
    if (timeline_.frameClock) UpdateGraphScrollClock();
}

}  // namespace kavo::host::linux_client
