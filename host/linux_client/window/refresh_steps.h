#pragma once

namespace kavo::host::linux_client {

// What one refresh pass brings up to date, in the order the pass does it. The window names each
// to a spy so tests can say which surfaces a sample reached, whatever the code behind them.
enum class Refreshed : int {
    HistoriesOnly = 0,  // a drained sample that is never shown only extends the histories
    PassStarted,
    ProcessHistory,
    ExitTimes,
    DeviceList,
    SummarySampleClock,
    GraphTimeline,
    SummaryPanels,
    SummaryMeters,
    Popout,
    TrayGadgets,
    FlightRecorder,
    PerformanceDeviceRows,
    ProcessorGraphs,
    SummaryTiles,
    PowerPage,
    ProcessesRows,
    ProcessInspector,
    ProcessDetailsPane,
    CurrentPage,
    SystemInfoForAutomation,
    StatusLine,
    PerformanceSelection,
    GraphScrollPhase,
    SummaryContentShown,
};

}  // namespace kavo::host::linux_client
