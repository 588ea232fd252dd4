#pragma once

namespace kavo::host::linux_client {

// What one refresh pass brings up to date, in the order the pass does it: the window's first
// steps, then each page's own steps in page order, then the window's last steps. The window and
// the pages name each to a spy so tests can say which surfaces a sample reached, whatever the
// code behind them.
enum class Refreshed : int {
    HistoriesOnly = 0,  // a drained sample that is never shown only extends the histories
    PassStarted,
    ProcessHistory,
    DeviceList,
    ExitTimes,
    SummarySampleClock,
    SummaryPanels,
    SummaryMeters,
    SummaryTiles,
    SummaryContentShown,
    PerformanceDeviceRows,
    ProcessorGraphs,
    PerformanceSelection,
    ProcessesRows,
    ProcessInspector,
    ProcessDetailsPane,
    SystemInfoForAutomation,
    PowerPage,
    FlightRecorder,
    GraphTimeline,
    Popout,
    TrayGadgets,
    CurrentPage,
    StatusLine,
    GraphScrollPhase,
};

}  // namespace kavo::host::linux_client
