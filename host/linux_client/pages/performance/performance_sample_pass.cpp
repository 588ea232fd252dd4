#include "host/linux_client/pages/performance/performance_page.h"

// The Performance page's part of the window's per-sample pass and of page switches. The device
// and processor histories took the sample before any page; the rows, tiles and detail area
// follow a live sample only while someone may look at them.
namespace kavo::host::linux_client {

namespace {

// The device rows and the processor tiles, copied from the histories.
void FollowDevices(PerformancePage& page, const PageSample& pass) {
    const core::SystemSnapshot& s = pass.displayed;
    const bool follows = pass.Follows(page.Index());
    pass.Note(Refreshed::PerformanceDeviceRows);
    if (follows) page.RefreshDeviceRows();
    pass.Note(Refreshed::ProcessorGraphs);
    if (follows) page.FitProcessorGraphs(s);
}

}  // namespace

void PerformancePage::TakeSample(const PageSample& pass) {
    FollowDevices(*this, pass);
    // The detail area is heavy: a run under automation alone does not refresh it.
    if (pass.live && (pass.Current(Index()) || pass.Recorded(Index()))) {
        pass.Note(Refreshed::PerformanceSelection);
        RefreshSelection();
    }
}

void PerformancePage::RefreshShown(const PageSample& shown) {
    shown.NoteShown(Name());
    FollowDevices(*this, shown);
    Refresh(shown.displayed);
}

}  // namespace kavo::host::linux_client
