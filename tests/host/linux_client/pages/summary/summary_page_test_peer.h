/*
 * Lets tests reach the Summary page's inner widgets, the window's devices and snapshots, and
 * single refresh steps, all through a reference to the window. The functions are static and hold
 * no state; they follow the path from window to page to panel anew on each call. Accessors hand
 * out live pointers and references, so changes made through them alter the window, and they must
 * not be used once it is gone. Setters change stored state without refreshing, so a test sets
 * state first and then runs the step that reads it.
 */
#pragma once

#include <memory>

#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

// Reaches the Summary page's widgets and per-sample steps.
struct SummaryPageTestPeer {
    using W = TaskManagerWindow;
    static VfdMeterWidget* CpuMeter(W& w) {
        return w.typedPages_.summary->Panels().summary_cpu_meter_;
    }
    static VfdMeterWidget* ClockMeter(W& w) {
        return w.typedPages_.summary->Panels().summary_clock_meter_;
    }
    static VfdMeterWidget* TempMeter(W& w) {
        return w.typedPages_.summary->Panels().summary_temp_meter_;
    }
    static VfdMeterWidget* MemoryMeter(W& w) {
        return w.typedPages_.summary->Panels().summary_memory_meter_;
    }
    static SummaryCpuVfdLabel* CpuReadout(W& w) {
        return w.typedPages_.summary->Panels().summary_cpu_readout_;
    }
    static SummaryCpuVfdLabel* ClockReadout(W& w) {
        return w.typedPages_.summary->Panels().summary_clock_readout_;
    }
    static QWidget* CpuAxis(W& w) { return w.typedPages_.summary->Panels().summary_cpu_axis_; }
    static QWidget* TemperatureAxis(W& w) {
        return w.typedPages_.summary->Panels().summary_temperature_axis_;
    }
    static QFrame* CpuPanel(W& w) { return w.typedPages_.summary->Panels().summary_cpu_panel_; }
    static QFrame* MemoryPanel(W& w) {
        return w.typedPages_.summary->Panels().summary_memory_panel_;
    }
    static QFrame* TopPanel(W& w) {
        return w.typedPages_.summary->TopLists().summary_top_processes_panel_;
    }
    static QTableWidget* TopTable(W& w) {
        return w.typedPages_.summary->TopLists().summary_top_table_;
    }
    static GraphWidget* CpuGraph(W& w) {
        return w.typedPages_.summary->Panels().summary_cpu_graph_;
    }
    static GraphWidget* MemoryGraph(W& w) {
        return w.typedPages_.summary->Panels().summary_memory_graph_;
    }
    static QStackedWidget* PageStack(W& w) { return w.pageStack_; }
    // Brings the content forward directly, so a test can click and focus its widgets without
    // feeding a first sample.
    static void ShowContent(W& w) {
        w.typedPages_.summary->summaryStack_->setCurrentWidget(
            w.typedPages_.summary->summaryContent_);
    }
    // A mutable reference to the window's own list: adding a device here changes what the window
    // works with, but redraws nothing.
    static std::vector<core::DeviceSnapshot>& Devices(W& w) { return w.devices_; }
    static std::optional<core::DeviceSnapshot>& CombinedNetwork(W& w) {
        return w.combinedNetworkSummary_;
    }
    static std::map<core::DeviceKey, double, core::DeviceKeyLess>& RatePeaks(W& w) {
        return w.typedPages_.summary->Tiles().tile_rate_peaks_;
    }
    // Looks the widget up by its pointer, so a child of a registered card is not found. An
    // unregistered widget gives nullopt, and a registered one gives a copy of its target.
    static std::optional<TaskManagerWindow::SummaryCardTarget> Target(W& w, QWidget* widget) {
        const auto it = w.typedPages_.summary->Cards().summaryCardTargets_.find(widget);
        if (it == w.typedPages_.summary->Cards().summaryCardTargets_.end()) return std::nullopt;
        return it->second;
    }
    // Both members end up sharing one snapshot. The copy has to come before the move, since a
    // moved-from pointer is null.
    static void SetDisplayed(W& w, std::shared_ptr<const core::SystemSnapshot> snapshot) {
        w.currentSnapshot_ = snapshot;
        w.displayedSnapshot_ = std::move(snapshot);
    }
    static void SetCpuPercentScale(W& w, double scale) { w.cpuPercentScale_ = scale; }
    static void Panels(W& w, const core::SystemSnapshot& s) {
        w.typedPages_.summary->Panels().RefreshSummaryPanels(s.sampledAt, SampleClockStep{}, s);
    }
    static void Meters(W& w, const core::SystemSnapshot& s) {
        w.typedPages_.summary->Panels().RefreshSummaryMeters(s);
    }
    static void Tiles(W& w, const core::SystemSnapshot& s) {
        w.typedPages_.summary->RefreshSummaryTiles(s);
    }
    // The page's part of a live sample pass while page `current` is shown.
    static void Pass(W& w, const core::SystemSnapshot& s, int current) {
        // With live fixed to true, `current` alone decides whether the page counts as shown.
        PageSample pass{s, s};
        pass.currentPage = current;
        pass.live = true;
        w.typedPages_.summary->TakeSample(pass);
    }
    static void Explain(W& w) { w.typedPages_.summary->Tiles().ExplainSystemPressure(); }
};

}  // namespace kavo::host::linux_client
