#include "host/linux_client/window/graph_history.h"

#include "host/linux_client/widgets/cpu_core_grid.h"
#include "host/linux_client/widgets/history_graph.h"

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
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/window/page_stack.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/vfd_meter.h"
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

std::uint64_t GraphPixelIntervalNs(const core::SettingsRecord& settings) {
    const std::int64_t interval = core::UpdateSpeedCadence(settings.updateSpeed);
    const std::uint64_t pixels = std::max<std::uint32_t>(settings.graphPixelsPerUpdate, 1);
    return std::max<std::uint64_t>(std::uint64_t(std::max<std::int64_t>(interval, 0)) / pixels, 1);
}

std::uint64_t TaskManagerWindow::GraphPixelIntervalNs() const {
    return linux_client::GraphPixelIntervalNs(liveSettings_);
}

std::uint64_t TaskManagerWindow::GraphPixelIntervalNsDoubled() const {
    return GraphPixelIntervalNs() * 2;
}

std::uint64_t TaskManagerWindow::UpdateHistoryScreenWidth() {
    historyScreenWidth_ = std::max(historyScreenWidth_, HistoryScreenWidthCandidate());
    return historyScreenWidth_;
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
    if (summaryPage_) summaryPage_->ApplyColorKeyedGraphs(keyed);
    if (performancePage_) performancePage_->ApplyColorKeyedGraphs(keyed);
}

void TaskManagerWindow::ApplySmoothGraphCurves() {
    const bool smooth = liveSettings_.smoothGraphCurves;
    surfaces_.ForEachGraph([&](GraphWidget& graph) { graph.SetSmoothCurves(smooth); });
}

void TaskManagerWindow::SetGraphScrollPhase() {
    graphScrollPainted_ = graphScrollPosition_;
    const unsigned multiplier =
        std::clamp<std::uint32_t>(liveSettings_.graphHistoryMultiplier, 4, 63);
    surfaces_.ForEachGraph([&](GraphWidget& graph) {
        graph.SetNewestSequence(graphScrollPosition_);
        graph.SetHistoryCompression(liveSettings_.compressedGraphTime, multiplier);
    });
    surfaces_.RepaintTimelineViews();
}

void TaskManagerWindow::UpdateGraphScrollClock() {
    if (!frameClock_) return;
    const bool lagging = graphScrollPosition_ != 0 && graphScrollPosition_ < graphScrollTarget_;
    if (GraphPagesShown()) {
        if (liveSettings_.visualFrameRate == 0 ||
            liveSettings_.updateSpeed == core::UpdateSpeed::paused || !lagging) {
            frameClock_->stop();
            return;
        }
        const int interval =
            AnimationFrameIntervalMs(GraphPixelIntervalNs(), int(liveSettings_.visualFrameRate));
        if (frameClock_->interval() != interval) frameClock_->setInterval(interval);
        if (!frameClock_->isActive()) {
            scrollClock_.restart();
            frameClock_->start();
        }
        return;
    }
    // Nobody sees the graphs: they rest on the newest sample rather than lag behind it.
    if (lagging) {
        graphScrollPosition_ = graphScrollTarget_;
        SetGraphScrollPhase();
    }
    frameClock_->stop();
}

void TaskManagerWindow::AdvanceGraphScroll() {
    const std::int64_t elapsed = scrollClock_.isValid() ? scrollClock_.nsecsElapsed() : 0;
    scrollClock_.restart();
    if (elapsed > 0 && graphScrollPosition_ != 0 && graphScrollPosition_ < graphScrollTarget_) {
        graphScrollPosition_ +=
            std::min(std::uint64_t(elapsed), graphScrollTarget_ - graphScrollPosition_);
        if (IsIntervalDue(graphScrollPosition_, graphScrollPainted_, GraphPixelIntervalNs()))
            SetGraphScrollPhase();
    }
    UpdateGraphScrollClock();
}

void TaskManagerWindow::ApplyGraphPixelsPerUpdate() {
    ApplyHistoryCapacity();
    const std::uint64_t pixelNs = GraphPixelIntervalNs();
    surfaces_.ForEachGraph([&](GraphWidget& graph) { graph.SetTimePerPixel(pixelNs); });
    scrollClock_.restart();
    if (frameClock_) UpdateGraphScrollClock();
}

}  // namespace kavo::host::linux_client
