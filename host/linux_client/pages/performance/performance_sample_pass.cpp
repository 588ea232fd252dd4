#include "host/linux_client/pages/performance/performance_page.h"

// The Performance page's part of the window's per-sample pass and of page switches. The device
// and processor histories take every sample, shown or not; the rows, tiles and detail area
// follow a live sample only while someone may look at them.
namespace kavo::host::linux_client {

namespace {

// The device rows and the processor tiles; the histories are fed before the rows copy them.
void FollowDevices(PerformancePage& page, const DeviceViews& views, const PageSample& pass) {
    const core::SystemSnapshot& s = pass.displayed;
    const bool follows = pass.Follows(page.Index());
    pass.Note(Refreshed::PerformanceDeviceRows);
    if (views.feedDeviceHistories) views.feedDeviceHistories(s.sampledAt, s);
    if (follows) page.RefreshDeviceRows();
    pass.Note(Refreshed::ProcessorGraphs);
    if (follows) page.FitProcessorGraphs(s);
    if (views.feedProcessorHistories) views.feedProcessorHistories(s.sampledAt, s);
}

}  // namespace

void PerformancePage::TakeSample(const PageSample& pass) {
    FollowDevices(*this, views_, pass);
    // The detail area is heavy: a run under automation alone does not refresh it.
    if (pass.live && (pass.Current(Index()) || pass.Recorded(Index()))) {
        pass.Note(Refreshed::PerformanceSelection);
        RefreshSelection();
    }
}

void PerformancePage::TakeSkippedSample(const core::SystemSnapshot& skipped) {
    if (views_.feedDeviceHistories) views_.feedDeviceHistories(skipped.sampledAt, skipped);
    if (views_.feedProcessorHistories) views_.feedProcessorHistories(skipped.sampledAt, skipped);
}

void PerformancePage::RefreshShown(const PageSample& shown) {
    shown.NoteShown(Name());
    FollowDevices(*this, views_, shown);
    Refresh(shown.displayed);
    if (views_.pushScrollPhase) views_.pushScrollPhase();
}

}  // namespace kavo::host::linux_client
