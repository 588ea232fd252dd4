#include <optional>

#include "host/linux_client/pages/summary/summary_page.h"

// The Summary page's part of the window's per-sample pass and of page switches: its steps in
// their order, and the history inspection a switch to another page ends.
namespace kavo::host::linux_client {

namespace {

// The sample clock stepped before any page took the sample; the graphs follow its step.
SampleClockStep ClockStep(const DeviceViews& views) {
    return views.sampleClockStep ? views.sampleClockStep() : SampleClockStep{};
}

}  // namespace

void SummaryPage::TakeSample(const PageSample& pass) {
    const core::SystemSnapshot& s = pass.displayed;
    pass.Note(Refreshed::ExitTimes);
    RecordExitTimes(s);
    // Whether this sample extends the page's graphs, as the clock decided for every history.
    pass.Note(Refreshed::SummarySampleClock);
    const SampleClockStep step = ClockStep(views_);
    // Nothing unseen is formatted, measured or laid out; showing the page catches up.
    const bool seen = pass.Follows(Index());
    pass.Note(Refreshed::SummaryPanels);
    if (seen)
        panels_.RefreshSummaryPanels(s.sampledAt, step, s);
    else
        panels_.FollowHiddenSample(s.sampledAt, step, s);
    pass.Note(Refreshed::SummaryMeters);
    // Unseen, the meters' one lasting figure, the clock range, came with the graphs.
    if (seen) panels_.RefreshSummaryMeters(s);
    if (seen) {
        pass.Note(Refreshed::SummaryTiles);
        RefreshSummaryTiles(s);
        FitWindowToSummary();
        RelayoutSummary();
    } else if (pass.live) {
        pass.Note(Refreshed::SummaryTiles);
        tiles_.FollowHiddenSample(s);
    }
    FollowTopLists(s, pass.live, pass.automation, pass.currentPage);
    if (Waiting()) {
        pass.Note(Refreshed::SummaryContentShown);
        ShowContent();
    }
}

void SummaryPage::TakeSkippedSample(const core::SystemSnapshot& skipped) {
    panels_.AppendSummaryGraphSamples(skipped.sampledAt, ClockStep(views_), skipped);
}

void SummaryPage::RefreshShown(const PageSample& shown) {
    panels_.ShowSummaryPanels(shown.displayed);
    shown.NoteShown("summaryTiles");
    RefreshSummaryTiles(shown.displayed);
    FitWindowToSummary();
    RelayoutSummary();
    shown.NoteShown("processes");
    FollowTopLists(shown.displayed, shown.live, shown.automation, shown.currentPage);
}

void SummaryPage::RefreshProcessLists(const PageSample& shown) {
    FollowTopLists(shown.displayed, shown.live, shown.automation, shown.currentPage);
}

void SummaryPage::FollowTopLists(const core::SystemSnapshot& sample, bool live, bool automation,
                                 int currentPage) {
    if (live && (automation || currentPage == Index())) topLists_.RefreshSummaryTopLists(sample);
}

// A switch to Summary keeps a running history inspection; every other switch ends it.
void SummaryPage::Switching(int /*from*/, int to) {
    if (to == Index()) return;
    EndSummaryHistoryInspection();
    ShowSummaryHistorySample(std::nullopt, 0);
}

}  // namespace kavo::host::linux_client
