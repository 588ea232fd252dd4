/*
 * Keeps the history graphs in step with the settings and moves them between samples. The settings
 * methods push capacity, time per pixel, colours and curve style to the graphs, while a frame
 * clock drives AdvanceGraphScroll, which moves the shared timeline and passes the new phase on.
 * UpdateGraphScrollClock is the one place here that starts or stops that clock, so changes to
 * speed, page or visibility have to end in a call to it.
 */
#include "host/linux_client/page_kit/graph_history.h"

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
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/widgets/cpu_core_grid.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

std::uint64_t TaskManagerWindow::GraphPixelIntervalNs() const {
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // argument, and hides the free function.
    return linux_client::GraphPixelIntervalNs(liveSettings_);
}

std::uint64_t TaskManagerWindow::HistoryCapacity() {
    const std::uint64_t screenWidth = timeline_.GrowScreenWidth(HistoryScreenWidthCandidate());
    return ComputeHistoryCapacity(
        screenWidth, liveSettings_.graphPixelsPerUpdate, liveSettings_.compressedGraphTime,
        liveSettings_.graphHistoryMultiplier, sampleTimeline_.Histories().SeriesWeight());
}

void TaskManagerWindow::ApplyHistoryCapacity() {
    // One capacity serves both the graphs and the stored histories, so neither keeps more samples
    // than the other can use.
    const std::uint64_t capacity = HistoryCapacity();
    surfaces_.ForEachGraph([&](GraphWidget& graph) { graph.SetHistoryCapacity(capacity); });
    sampleTimeline_.Histories().TrimAll(capacity);
}

void TaskManagerWindow::ApplyColorKeyedGraphs() {
    const bool keyed = liveSettings_.colorKeyedGraphs;
    if (typedPages_.summary) typedPages_.summary->ApplyColorKeyedGraphs(keyed);
    if (typedPages_.performance) typedPages_.performance->ApplyColorKeyedGraphs(keyed);
}

void TaskManagerWindow::ApplySmoothGraphCurves() {
    const bool smooth = liveSettings_.smoothGraphCurves;
    surfaces_.ForEachGraph([&](GraphWidget& graph) { graph.SetSmoothCurves(smooth); });
    // The flight recorder page is told separately from the graphs that surfaces_ visits.
    if (typedPages_.flightRecorder) typedPages_.flightRecorder->SetSmoothCurves(smooth);
}

void TaskManagerWindow::SetGraphScrollPhase() {
    sampleTimeline_.PushScrollPhase(surfaces_, liveSettings_.compressedGraphTime,
                                    liveSettings_.graphHistoryMultiplier);
}

void TaskManagerWindow::UpdateGraphScrollClock() {
    if (!timeline_.frameClock) return;
    const bool wasRunning = timeline_.frameClock->isActive();
    // The lambda lets the decision return early from several places while the check after it still
    // runs.
    [&] {
        const bool lagging = timeline_.Lagging();
        // A graph page is on screen, or filmed while another is shown.
        const auto graphPagesShown = [this] {
            if (IsPageBeingRecorded(kSummaryPage) || IsPageBeingRecorded(kPerformancePage))
                return true;
            if (!IsWindowPresent() || !pageStack_) return false;
            const int page = pageStack_->currentIndex();
            return page == kSummaryPage || page == kPerformancePage;
        };
        if (graphPagesShown()) {
            // With animation off, updates paused or the newest sample reached there is nothing to
            // move, so the clock rests.
            if (liveSettings_.visualFrameRate == 0 ||
                liveSettings_.updateSpeed == core::UpdateSpeed::paused || !lagging) {
                timeline_.frameClock->stop();
                return;
            }
            const int interval = AnimationFrameIntervalMs(GraphPixelIntervalNs(),
                                                          int(liveSettings_.visualFrameRate));
            // Setting the interval of a running QTimer restarts its wait, so an unchanged value is
            // not set again.
            if (timeline_.frameClock->interval() != interval)
                timeline_.frameClock->setInterval(interval);
            if (!timeline_.frameClock->isActive()) {
                // Restarted with the clock, so the time spent stopped does not count as scrolling
                // time.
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
    // The phase is pushed when the position moved; after that the clock may stop itself because
    // the graphs have caught up.
    if (timeline_.Advance(GraphPixelIntervalNs())) SetGraphScrollPhase();
    UpdateGraphScrollClock();
    // The Summary page shares the tick just while the clock runs on. Once it has stopped,
    // AnimateRankGlow has already been called to take over.
    if (typedPages_.summary && timeline_.frameClock->isActive())
        typedPages_.summary->OnFrameClockTick();
}

void TaskManagerWindow::ApplyGraphPixelsPerUpdate() {
    // Capacity goes first, since it depends on the pixels per update too.
    ApplyHistoryCapacity();
    const std::uint64_t pixelNs = GraphPixelIntervalNs();
    surfaces_.ForEachGraph([&](GraphWidget& graph) { graph.SetTimePerPixel(pixelNs); });
    timeline_.scrollClock.restart();
    if (timeline_.frameClock) UpdateGraphScrollClock();
}

}  // namespace kavo::host::linux_client
