#include <QCoreApplication>
#include <QStackedWidget>
#include <span>

#include "core/engine/update_speed.h"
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

void TaskManagerWindow::AdvanceSampleTimeline(const core::SystemSnapshot& snapshot) {
    TimelineInputs inputs;
    inputs.speedInterval = core::UpdateSpeedCadence(liveSettings_.updateSpeed);
    inputs.animated = liveSettings_.visualFrameRate != 0;
    inputs.capacity = [this] { return HistoryCapacity(); };
    sampleTimeline_.Take(snapshot, devices_, inputs);
}

// A sample the drain skips still extends every history; it is never shown.
void TaskManagerWindow::AppendSnapshotToHistories(const core::SystemSnapshot& snapshot) {
    NoteRefreshStep(Refreshed::HistoriesOnly);
    RecordProcessHistory(snapshot);
    RebuildDeviceList(snapshot);
    AdvanceSampleTimeline(snapshot);
    ForEachPageInOrder([&](Page& page) { page.TakeSkippedSample(snapshot); });
}

void TaskManagerWindow::ForEachPageInOrder(const std::function<void(Page&)>& visit) const {
    for (int index = 0; index < kPageCount; ++index) {
        if (Page* page = PageAt(index)) visit(*page);
    }
}

// One pass per drained batch, and again over the same snapshot when a unit or the per-core
// switch changes. The device list comes before its readers; then the sample timeline steps its
// clock and feeds every history, so the pages, in whatever order they take the sample, only
// read them; the scroll phase comes last.
void TaskManagerWindow::RefreshAllPages(const core::SystemSnapshot& s) {
    const core::SystemSnapshot& current = currentSnapshot_ ? *currentSnapshot_ : s;
    const int page = pageStack_ ? pageStack_->currentIndex() : -1;

    NoteRefreshStep(Refreshed::PassStarted);
    lastSampledAt_ = s.sampledAt;
    NoteRefreshStep(Refreshed::ProcessHistory);
    RecordProcessHistory(current);
    NoteRefreshStep(Refreshed::DeviceList);
    RebuildDeviceList(s);
    AdvanceSampleTimeline(s);

    PageSample pass{s, current};
    pass.currentPage = page;
    pass.recordedPage = recording_.active ? recording_.page : std::nullopt;
    pass.live = ShouldRefreshLive();
    pass.automation = launchOptions_.automation;
    pass.note = [this](Refreshed step) { NoteRefreshStep(step); };
    ForEachPageInOrder([&](Page& each) { each.TakeSample(pass); });

    NoteRefreshStep(Refreshed::GraphTimeline);
    UpdateGraphScrollClock();
    NoteRefreshStep(Refreshed::Popout);
    // A pass over the same sample again (a unit or filter change) gives the meters no new point.
    const bool admitted = sampleTimeline_.Step().admitted;
    if (popout_) popout_->RefreshIfVisible(s, admitted);
    // With the tray switch off the pass does not touch the tray at all.
    if (trayGadgets_ && trayGadgets_->IsEnabled()) {
        NoteRefreshStep(Refreshed::TrayGadgets);
        trayGadgets_->Update(s, admitted);
    }
    if (Page* shown = PageAt(page);
        shown && ShouldRefreshLive() && shown->Policy() == RefreshPolicy::kWhenShown) {
        NoteRefreshStep(Refreshed::CurrentPage);
        shown->Refresh(s);
    }
    NoteRefreshStep(Refreshed::StatusLine);
    RefreshStatusLine(s);
    NoteRefreshStep(Refreshed::GraphScrollPhase);
    SetGraphScrollPhase();
}

}  // namespace kavo::host::linux_client
