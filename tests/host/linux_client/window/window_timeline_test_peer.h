/*
 * Lets tests work the graph scroll by hand and see which widgets it touches. Spy graphs, meters,
 * readouts and timers are put into the fields and the surface registry where the window looks for
 * its own; a test then sets the scroll state, calls a step or a clock update directly, and reads
 * the position back. The widgets are passed as plain pointers, so the test has to keep them valid
 * while the window can still reach them.
 */
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/pages/summary/summary_cpu_vfd_label.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/pages/processes/processes_page_test_peer.h"

namespace kavo::host::linux_client {

// Reaches the graph timeline's state and puts spy widgets where graphs, readouts and repaint
// clocks built by other pages will sit.
struct WindowTimelineTestPeer {
    // Each graph goes into its page's field and into the surface registry, so code that reaches it
    // by either way meets the spy.
    static void SetGraphs(TaskManagerWindow& w, GraphWidget* summaryCpu, GraphWidget* performance) {
        w.typedPages_.summary->Panels().summary_cpu_graph_ = summaryCpu;
        w.Performance()->performance_graph_ = performance;
        w.surfaces_.AddGraph(summaryCpu);
        w.surfaces_.AddGraph(performance);
    }
    // Enters the registry alone; the page fields do not change, so PageMeters does not return this
    // meter.
    static void AddMeter(TaskManagerWindow& w, VfdMeterWidget* meter) {
        w.surfaces_.AddMeter(meter);
    }
    static SurfaceRegistry& Surfaces(TaskManagerWindow& w) { return w.surfaces_; }
    // The meters the Summary and Performance pages built.
    static std::vector<VfdMeterWidget*> PageMeters(const TaskManagerWindow& w) {
        return {w.typedPages_.summary->Panels().summary_cpu_meter_,
                w.typedPages_.summary->Panels().summary_memory_meter_,
                w.Performance()->performance_meter_};
    }
    static void SetReadout(TaskManagerWindow& w, SummaryCpuVfdLabel* readout) {
        w.typedPages_.summary->Panels().summary_cpu_readout_ = readout;
    }
    // The two timers live on different pages: the highlight on Processes, the rank glow in the
    // Summary page's top lists.
    static void SetRepaintClocks(TaskManagerWindow& w, QTimer* highlight, QTimer* rankGlow) {
        ProcessesPageTestPeer::SetHighlightTimer(*w.Processes(), highlight);
        w.typedPages_.summary->TopLists().rankGlowTimer_ = rankGlow;
    }
    // Sets both ends without running a step: a position of 100 and a target of 130 leave 30 to go
    // when Advance is called.
    static void SetScroll(TaskManagerWindow& w, std::uint64_t position, std::uint64_t target) {
        w.timeline_.scrollPosition = position;
        w.timeline_.scrollTarget = target;
    }
    static std::uint64_t ScrollPosition(const TaskManagerWindow& w) {
        return w.timeline_.scrollPosition;
    }
    static QTimer* ScrollClock(const TaskManagerWindow& w) { return w.timeline_.frameClock; }
    // Calls the step directly, so a test need not wait for the frame clock to fire.
    static void Advance(TaskManagerWindow& w) { w.AdvanceGraphScroll(); }
    static void UpdateClock(TaskManagerWindow& w) { w.UpdateGraphScrollClock(); }
    static void ApplyFrameRate(TaskManagerWindow& w) { w.ApplyVisualFrameRate(); }
    static bool DiskLightsPolling(const TaskManagerWindow& w) { return w.DiskLightsPolling(); }
    static DiskLights& Lights(TaskManagerWindow& w) { return *w.diskLights_; }
};

}  // namespace kavo::host::linux_client
