#include <QCoreApplication>
#include <QStackedWidget>
#include <span>

#include "host/linux_client/pages/system_info/system_info_page.h"
#include "host/linux_client/window/page_stack.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
// The one presence test every animated widget asks, so a locked screen counts as absent.
bool TaskManagerWindow::IsWindowPresent() const { return IsSurfacePresent(this); }

bool TaskManagerWindow::ShouldRefreshLive() const {
    return launchOptions_.automation || IsRecordingActive() || IsWindowPresent();
}

void TaskManagerWindow::RecordProcessHistory(const core::SystemSnapshot& snapshot) {
    const std::optional<std::int32_t> excluded = ExcludedOwnPid();
    const std::span<const std::int32_t> pids =
        excluded ? std::span<const std::int32_t>(&*excluded, 1) : std::span<const std::int32_t>();
    processHistory_.Record(snapshot, pids, liveSettings_.hideKernelThreads);
}

// A sample the drain skips still extends every history; it is never shown.
void TaskManagerWindow::AppendSnapshotToHistories(const core::SystemSnapshot& snapshot) {
    NoteRefreshStep(Refreshed::HistoriesOnly);
    RecordProcessHistory(snapshot);
    RebuildDeviceList(snapshot);
    const bool gap = AdvanceSummarySampleClock(snapshot.sampledAt, snapshot.cadenceNs);
    AppendSummaryGraphSamples(snapshot.sampledAt, gap, snapshot);
    AppendDeviceHistories(snapshot.sampledAt, snapshot);
    AppendProcessorHistories(snapshot.sampledAt, snapshot);
}

// One pass per drained batch, and again over the same snapshot when a unit or the per-core
// switch changes. The device list comes before its readers, the sample clock before any
// history is fed, the histories before the graphs copy them, the scroll phase last.
void TaskManagerWindow::RefreshAllPages(const core::SystemSnapshot& s) {
    const std::int64_t sampledAt = s.sampledAt;
    const core::SystemSnapshot& current = currentSnapshot_ ? *currentSnapshot_ : s;
    const int page = pageStack_ ? pageStack_->currentIndex() : -1;
    const bool automation = launchOptions_.automation;

    NoteRefreshStep(Refreshed::PassStarted);
    lastSampledAt_ = sampledAt;
    NoteRefreshStep(Refreshed::ProcessHistory);
    RecordProcessHistory(current);
    NoteRefreshStep(Refreshed::ExitTimes);
    RecordExitTimes(s);
    NoteRefreshStep(Refreshed::DeviceList);
    RebuildDeviceList(s);
    NoteRefreshStep(Refreshed::SummarySampleClock);
    const bool gap = AdvanceSummarySampleClock(sampledAt, s.cadenceNs);
    NoteRefreshStep(Refreshed::GraphTimeline);
    UpdateGraphScrollClock();
    NoteRefreshStep(Refreshed::SummaryPanels);
    RefreshSummaryPanels(sampledAt, gap, s);
    NoteRefreshStep(Refreshed::SummaryMeters);
    RefreshSummaryMeters(s);
    NoteRefreshStep(Refreshed::Popout);
    RefreshPopoutIfVisible(s);
    // The tray gadgets and the flight recorder take every sample, shown or not; with the tray
    // switch off the pass does not touch the tray at all.
    if (trayGadgets_ && trayGadgets_->IsEnabled()) {
        NoteRefreshStep(Refreshed::TrayGadgets);
        trayGadgets_->Update(s);
    }
    RecordFlightSample(current, [this] { NoteRefreshStep(Refreshed::FlightRecorder); });
    NoteRefreshStep(Refreshed::PerformanceDeviceRows);
    RefreshPerformanceDeviceList(sampledAt, s);
    NoteRefreshStep(Refreshed::ProcessorGraphs);
    RefreshProcessorGraphs(sampledAt, s);
    if (ShouldRefreshLive()) {
        NoteRefreshStep(Refreshed::SummaryTiles);
        RefreshSummaryTiles(s);
        FitWindowToSummary();
        RelayoutSummary();
    }
    if (Page* power = PageAt(kPowerPage);
        power && ShouldRefreshLive() &&
        (automation || page == kPowerPage || IsPageBeingRecorded(kPowerPage))) {
        NoteRefreshStep(Refreshed::PowerPage);
        power->Refresh(s);
    }
    NoteRefreshStep(Refreshed::ProcessesRows);
    RefreshProcessesPage(s);
    NoteRefreshStep(Refreshed::ProcessInspector);
    RefreshProcessInspector();
    if (ShouldRefreshLive()) {
        NoteRefreshStep(Refreshed::ProcessDetailsPane);
        RefreshProcessDetails();
    }
    if (ShouldRefreshLive()) {
        switch (page) {
            // The recorder took the sample above; Settings shows none; Performance, Power and
            // Processes (with the Summary top lists) follow the sample through their own steps,
            // as does Summary.
            case kSummaryPage:
            case kFlightRecorderPage:
            case kSettingsPage:
            case kPerformancePage:
            case kPowerPage:
            case kProcessesPage:
                break;
            default:
                if (Page* current = PageAt(page)) {
                    NoteRefreshStep(Refreshed::CurrentPage);
                    current->Refresh(s);
                }
                break;
        }
    }
    if (typedPages_.systemInfo && ShouldRefreshLive() && automation && page != kSystemInfoPage) {
        NoteRefreshStep(Refreshed::SystemInfoForAutomation);
        typedPages_.systemInfo->RefreshForAutomation(s);
    }
    NoteRefreshStep(Refreshed::StatusLine);
    RefreshStatusLine(s);
    if (ShouldRefreshLive() &&
        (page == kPerformancePage || IsPageBeingRecorded(kPerformancePage))) {
        NoteRefreshStep(Refreshed::PerformanceSelection);
        RefreshPerformanceSelection();
    }
    NoteRefreshStep(Refreshed::GraphScrollPhase);
    SetGraphScrollPhase();
    if (typedPages_.summary && typedPages_.summary->Waiting()) {
        NoteRefreshStep(Refreshed::SummaryContentShown);
        typedPages_.summary->ShowContent();
    }
}

// The recorder keeps every sample it is given: a pass over a sample it already has (a unit or
// per-core switch re-runs the pass, a page switch shows it again) must not hand it the same
// sample twice.
void TaskManagerWindow::RecordFlightSample(const core::SystemSnapshot& current,
                                           const std::function<void()>& note) {
    Page* recorder = PageAt(kFlightRecorderPage);
    if (!recorder || (recording_.flightRecorderSampledAt &&
                      current.sampledAt <= *recording_.flightRecorderSampledAt))
        return;
    note();
    recording_.flightRecorderSampledAt = current.sampledAt;
    recorder->Refresh(current);
}

}  // namespace kavo::host::linux_client
