/*
 * Connects the Summary page to the main window. InstallSummaryPage builds the page with a set of
 * callbacks into the window and hands it over to the page stack, keeping a plain pointer for later
 * calls. Resizing the window refits the page, and the page can ask through growWindow for more
 * height, which GrowWindowToFit grants at most once. The callbacks hold the window's `this`, so
 * they must not be called after the window is gone.
 */
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/summary/summary_fitting.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/window/task_manager_window.h"

// The Summary page joins the window here: what its context and links reach of the window, the
// window's one-time grow to fit the page, and the window's own names for the page's work, kept
// as one-line forwarders.
namespace kavo::host::linux_client {

void TaskManagerWindow::InstallSummaryPage() {
    auto page =
        std::make_unique<SummaryPage>(MakePageContext(), MakeDeviceViews(), MakeSummaryPageLinks());
    // The plain pointer has to be taken before the move, which leaves `page` empty.
    typedPages_.summary = page.get();
    AddPage(std::move(page));
}

SummaryPageLinks TaskManagerWindow::MakeSummaryPageLinks() {
    SummaryPageLinks links;
    // The return type is spelled out so that the lambda yields a reference to the member; without
    // it the history would be copied on each call.
    links.processHistory = [this]() -> const ProcessHistory& { return processHistory_; };
    links.processHidden = [this](const core::ProcessSnapshot& process) {
        return IsProcessHidden(process);
    };
    links.showExitedProcesses = [this] { return textMapState_.showExitedProcesses; };
    links.combinedNetwork = [this]() -> const std::optional<core::DeviceSnapshot>& {
        return combinedNetworkSummary_;
    };
    links.currentPage = [this] { return pageStack_ ? pageStack_->currentIndex() : -1; };
    links.showPage = [this](int page) { ShowPage(page); };
    links.selectPerformanceDevice = [this](const core::DeviceKey& key) {
        SelectPerformanceDevice(key);
    };
    links.showPerformanceDeviceKind = [this](core::DeviceKind kind) {
        ShowPerformanceDeviceKind(kind);
    };
    links.windowPresent = [this] { return IsWindowPresent(); };
    // An interval of 0 stands for a clock that is missing or stopped.
    links.frameClockInterval = [this] {
        return timeline_.frameClock && timeline_.frameClock->isActive()
                   ? timeline_.frameClock->interval()
                   : 0;
    };
    links.refreshLive = [this] { return ShouldRefreshLive(); };
    links.growWindow = [this](int needed) { GrowWindowToFit(needed); };
    // Copied once here, unlike the links above, which look at the window each time they are
    // called.
    links.showPressureExplanation = seams_.showPressureExplanation;
    return links;
}

void TaskManagerWindow::GrowWindowToFit(int needed) {
    if (!mayGrowToFitSummary_) return;
    // A window on another page, maximized, full screen or without a screen gives up its one chance
    // for good. Tiles that are not laid out yet keep it.
    if (!pageStack_ || pageStack_->currentIndex() != kSummaryPage || isMaximized() ||
        isFullScreen() || !screen()) {
        mayGrowToFitSummary_ = false;
        return;
    }
    const SummaryTileStrip* tiles = typedPages_.summary ? &typedPages_.summary->Tiles() : nullptr;
    QWidget* viewport = tiles ? tiles->ContentViewport() : nullptr;
    // Not laid out yet: the next call tries again.
    if (!viewport || !tiles->ContentVisible() || tiles->TileCount() == 0) return;
    // Cleared before resize(), because resizeEvent calls FitWindowToSummary and a request coming
    // back from there must not grow the window again.
    mayGrowToFitSummary_ = false;
    const auto grown = SummaryGrowGeometry(frameGeometry(), height(), viewport->height(), needed,
                                           screen()->availableGeometry());
    if (!grown) return;
    resize(width(), grown->height);
    // Moves only when the new geometry has another top edge; x stays as it is.
    if (grown->topLeft.y() != frameGeometry().top()) move(x(), grown->topLeft.y());
}

void TaskManagerWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    SummaryPage* summary = typedPages_.summary;
    // A resize can arrive before InstallSummaryPage has set the pointer.
    if (!summary) return;
    summary->FitWindowToSummary();
    summary->RelayoutSummary();
    summary->TopLists().RefitSummaryTopLists();
    summary->Panels().RepaintMemoryMeter();
}

void TaskManagerWindow::UpdateSummaryCpuGraphLegend() {
    if (typedPages_.summary) typedPages_.summary->Panels().UpdateSummaryCpuGraphLegend();
}
void TaskManagerWindow::AnimateRankGlow() {
    if (typedPages_.summary) typedPages_.summary->AnimateRankGlow();
}

}  // namespace kavo::host::linux_client
