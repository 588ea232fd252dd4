#include <optional>

#include "host/linux_client/pages/summary/summary_page.h"

// The Summary page's part of the window's per-sample pass and of page switches: its steps in
// their order, the sample clock the window's graph timeline follows, and the history inspection
// a switch to another page ends.
namespace kavo::host::linux_client {

namespace {

// The clock admits the sample to the graphs or not; the window's timeline follows the page.
SummaryClockStep AdvanceClock(SummaryPage& page, const SummaryPageLinks& links,
                              const core::SystemSnapshot& sample) {
    SummaryPanels& panels = page.Panels();
    const SummaryClockStep step = panels.AdvanceSampleClock(sample.sampledAt, sample.cadenceNs);
    if (links.sampleClockAdvanced) links.sampleClockAdvanced(step, panels.OldestAdmittedSample());
    return step;
}

}  // namespace

void SummaryPage::TakeSample(const PageSample& pass) {
    const core::SystemSnapshot& s = pass.displayed;
    pass.Note(Refreshed::ExitTimes);
    RecordExitTimes(s);
    // Decides whether this sample extends any history, so it runs before any is fed.
    pass.Note(Refreshed::SummarySampleClock);
    const SummaryClockStep step = AdvanceClock(*this, links_, s);
    // Nothing unseen is formatted, measured or laid out; showing the page catches up.
    const bool seen = pass.Follows(Index());
    pass.Note(Refreshed::SummaryPanels);
    if (seen)
        panels_.RefreshSummaryPanels(s.sampledAt, step.gap, s);
    else
        panels_.FollowHiddenSample(s.sampledAt, step.gap, s);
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
    // The top lists stand for the Processes page while Summary is current.
    if (pass.live && (pass.automation || pass.Current(Index())))
        topLists_.RefreshSummaryTopLists(s);
    if (Waiting()) {
        pass.Note(Refreshed::SummaryContentShown);
        ShowContent();
    }
}

void SummaryPage::TakeSkippedSample(const core::SystemSnapshot& skipped) {
    const SummaryClockStep step = AdvanceClock(*this, links_, skipped);
    panels_.AppendSummaryGraphSamples(skipped.sampledAt, step.gap, skipped);
}

void SummaryPage::RefreshShown(const PageSample& shown) {
    panels_.ShowSummaryPanels(shown.displayed);
    shown.NoteShown("summaryTiles");
    RefreshSummaryTiles(shown.displayed);
    FitWindowToSummary();
    RelayoutSummary();
    shown.NoteShown("processes");
    if (links_.refreshTopLists) links_.refreshTopLists();
}

// A switch to Summary keeps a running history inspection; every other switch ends it.
void SummaryPage::Switching(int /*from*/, int to) {
    if (to == Index()) return;
    EndSummaryHistoryInspection();
    ShowSummaryHistorySample(std::nullopt, 0);
}

}  // namespace kavo::host::linux_client
