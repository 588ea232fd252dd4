/*
 * Lets tests read and change the inner state of a TaskManagerWindow and its Summary page through
 * static functions that take the window first. The getters hand back the stored pointers
 * themselves, so a test sees the same widgets and timers as the window does. The setters write a
 * member directly, and apply the change as well only where their body makes a further call. For
 * the graph scroll clock the functions form a sequence: open a gap, tick, then catch up and stop.
 * Nothing is kept here between calls; the state lives in the window.
 */
#pragma once

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <chrono>
#include <functional>

#include "host/linux_client/pages/summary/summary_cpu_vfd_label.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/pages/settings/settings_page_test_peer.h"

namespace kavo::host::linux_client {

// Reaches the Summary page's top list, history, glow clock and fitting state.
struct SummaryWindowTestPeer {
    // The callable is moved into the top lists and stays there after this returns, so whatever it
    // captures by reference, such as a test's fake time, must live as long as the page may ask for
    // the time.
    static void SetClock(TaskManagerWindow& window,
                         std::function<std::chrono::steady_clock::time_point()> clock) {
        window.typedPages_.summary->TopLists().summaryClock_ = std::move(clock);
    }
    static QTableWidget* TopTable(TaskManagerWindow& window) {
        return window.typedPages_.summary->TopLists().summary_top_table_;
    }
    static QWidget* TopTitle(TaskManagerWindow& window) {
        return window.typedPages_.summary->TopLists().summary_top_title_readout_;
    }
    static QFrame* TopPanel(TaskManagerWindow& window) {
        return window.typedPages_.summary->TopLists().summary_top_processes_panel_;
    }
    static QFrame* MetersPanel(TaskManagerWindow& window) {
        return window.typedPages_.summary->Panels().summary_meters_panel_;
    }
    static QWidget* Content(TaskManagerWindow& window) {
        return window.typedPages_.summary->summaryContent_;
    }
    static QWidget* TileRow(TaskManagerWindow& window) {
        return window.typedPages_.summary->Tiles().summaryTileRowWidget_;
    }
    // May be null: EnsureGlowTimer below creates the timer when there is none yet.
    static QTimer* GlowTimer(TaskManagerWindow& window) {
        return window.typedPages_.summary->TopLists().rankGlowTimer_;
    }
    // Three answers are possible: no value, true and false. Check that a value is present before
    // reading it.
    static std::optional<bool> ItemsKept(TaskManagerWindow& window) {
        return window.typedPages_.summary->TopLists().summaryTopItemsKept_;
    }
    // Adds the sample to the process history alone, without going through a page refresh, so past
    // samples can be laid down first.
    static void Record(TaskManagerWindow& window, const core::SystemSnapshot& snapshot) {
        window.processHistory_.Record(snapshot, {}, false);
    }
    // Inserts the key when it is new and overwrites the time already held for it otherwise.
    static void SetExitedAt(TaskManagerWindow& window, const core::ProcessKey& key,
                            std::int64_t ms) {
        window.typedPages_.summary->TopLists().exited_at_times_[key] = ms;
    }
    static void SetFrameRateBox(TaskManagerWindow& window, QComboBox* box) {
        SettingsPageTestPeer::SetFrameRateBox(*window.Settings(), box);
    }
    static void SetGrowPending(TaskManagerWindow& window, bool pending) {
        window.mayGrowToFitSummary_ = pending;
    }
    static void SetFrameRate(TaskManagerWindow& window, std::uint32_t rate) {
        // The rate is stored first because ApplyVisualFrameRate takes no argument and so has to
        // find it in the settings.
        window.liveSettings_.visualFrameRate = rate;
        window.ApplyVisualFrameRate();
    }
    static void Begin(TaskManagerWindow& window, std::uint64_t sampledAt, int series) {
        window.typedPages_.summary->Inspector().BeginSummaryHistoryInspection(sampledAt, series);
    }
    static bool End(TaskManagerWindow& window) {
        return window.Summary()->EndSummaryHistoryInspection();
    }
    static void Relayout(TaskManagerWindow& window) { window.Summary()->RelayoutSummary(); }
    static void Animate(TaskManagerWindow& window) { window.AnimateRankGlow(); }
    // The Summary content in place of the waiting view, with one tile in its strip.
    static void ShowContentWithTile(TaskManagerWindow& window) {
        window.typedPages_.summary->summaryStack_->setCurrentWidget(
            window.typedPages_.summary->summaryContent_);
        // The tile is added only to an empty strip, so a second call does not add another. Its
        // parent is the strip's widget, which deletes it.
        if (window.typedPages_.summary->Tiles().summaryTileRow_->count() == 0)
            window.typedPages_.summary->Tiles().summaryTileRow_->addWidget(
                new QWidget(window.typedPages_.summary->Tiles().summaryTileRowWidget_));
    }
    static QFrame* CpuPanel(TaskManagerWindow& window) {
        return window.typedPages_.summary->Panels().summary_cpu_panel_;
    }
    static QFrame* MemoryPanel(TaskManagerWindow& window) {
        return window.typedPages_.summary->Panels().summary_memory_panel_;
    }
    static VfdMeterWidget* CpuMeter(TaskManagerWindow& window) {
        return window.typedPages_.summary->Panels().summary_cpu_meter_;
    }
    // Only the pointer changes: the former meter is neither deleted nor taken out of its layout. A
    // test that wants it back should keep the result of CpuMeter first.
    static void SetCpuMeter(TaskManagerWindow& window, VfdMeterWidget* meter) {
        window.typedPages_.summary->Panels().summary_cpu_meter_ = meter;
    }
    static void ForgetGraphCards(TaskManagerWindow& window) {
        window.typedPages_.summary->Cards().summaryGraphCards_ = {};
    }
    // Drops the lookup entry and leaves the card widget alone; a card without an entry is ignored.
    static void ForgetCardTarget(TaskManagerWindow& window, QWidget* card) {
        window.typedPages_.summary->Cards().summaryCardTargets_.erase(card);
    }
    static QWidget* ProviderDot(TaskManagerWindow& window) { return window.status_.providerDot; }
    static QComboBox* FrameRateBox(TaskManagerWindow& window) {
        // The settings page is built before the selector is read, so this works even when the test
        // has not opened that page.
        window.Settings()->EnsureBuilt();
        return window.Settings()->FrameRateSelector();
    }
    static QStackedWidget* Stack(TaskManagerWindow& window) { return window.pageStack_; }
    static QTimer* GraphClock(TaskManagerWindow& window) { return window.timeline_.frameClock; }
    static std::uint64_t ScrollTarget(TaskManagerWindow& window) {
        return window.timeline_.scrollTarget;
    }
    // Creates the timer only when there is none, so repeated calls return the same one. The window
    // is its parent and deletes it. A timer made here is neither started nor connected to
    // anything.
    static QTimer* EnsureGlowTimer(TaskManagerWindow& window) {
        if (!window.typedPages_.summary->TopLists().rankGlowTimer_)
            window.typedPages_.summary->TopLists().rankGlowTimer_ = new QTimer(&window);
        return window.typedPages_.summary->TopLists().rankGlowTimer_;
    }
    static bool DiskLightsPolling(TaskManagerWindow& window) { return window.DiskLightsPolling(); }
    // Starts or stops the poll timer itself. With no argument, start() uses the interval the timer
    // already has, and it restarts a timer that is running.
    static void SetDiskLightsPolling(TaskManagerWindow& window, bool polling) {
        QTimer* poll = window.diskLights_->PollTimer();
        if (polling)
            poll->start();
        else
            poll->stop();
    }
    static DiskLights& Lights(TaskManagerWindow& window) { return *window.diskLights_; }
    // The first tile in the container's own iteration order, or null while there are no tiles.
    static QWidget* FirstTileFrame(TaskManagerWindow& window) {
        return window.typedPages_.summary->Tiles().summary_tiles_.empty()
                   ? nullptr
                   : window.typedPages_.summary->Tiles().summary_tiles_.begin()->second.frame;
    }
    // Stores the setting only; unlike SetFrameRate, it makes no call to apply it.
    static void SetHighlight(TaskManagerWindow& window, bool on) {
        window.liveSettings_.highlightProcessUpdates = on;
    }
    // Sets the graphs a few seconds behind their newest sample, so the frame clock runs.
    static void StartGraphClock(TaskManagerWindow& window) {
        window.timeline_.scrollPosition = 1'000'000'000;
        // The gap is 5'000'000'000 - 1'000'000'000 = 4'000'000'000. Both ends must be set before
        // the clock is updated below, since that call judges the gap.
        window.timeline_.scrollTarget = 5'000'000'000;
        window.UpdateGraphScrollClock();
    }
    // Runs one scroll step at once, without waiting for the timer to fire.
    static void TickGraphClock(TaskManagerWindow& window) { window.AdvanceGraphScroll(); }
    static void StopGraphClock(TaskManagerWindow& window) {
        // Catching up comes first: updating the clock before it would still see the old gap.
        window.timeline_.CatchUp();
        window.UpdateGraphScrollClock();
    }
    // The glow alpha the top table was last repainted with for `pid`; 0 when none.
    static int PaintedGlowAlpha(TaskManagerWindow& window, std::uint32_t pid) {
        const auto& painted = window.typedPages_.summary->TopLists().rankGlow_.PaintedAlpha();
        const auto found = painted.find(pid);
        // A process that was not painted and one painted with alpha 0 both give 0 and cannot be
        // told apart here.
        return found == painted.end() ? 0 : found->second;
    }
};

}  // namespace kavo::host::linux_client
