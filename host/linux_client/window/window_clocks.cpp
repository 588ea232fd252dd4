#include <QTimer>

#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/window/page_stack.h"
#include "host/linux_client/window/task_manager_window.h"
#include "host/linux_client/window/window_operation_stand_ins.h"

// The clocks the window keeps: the frame clock that scrolls the graphs between samples, the
// start-up update check, and the one-shot refresh of a page that has just been shown.
namespace kavo::host::linux_client {
namespace {

constexpr int kFrameClockIntervalMs = 16;
constexpr int kStartupUpdateCheckDelayMs = 5000;

}  // namespace

void TaskManagerWindow::StartFrameClock() {
    timeline_.frameClock = new QTimer(this);
    timeline_.frameClock->setObjectName(QStringLiteral("FrameClock"));
    timeline_.frameClock->setTimerType(Qt::CoarseTimer);
    timeline_.frameClock->setInterval(kFrameClockIntervalMs);
    QObject::connect(timeline_.frameClock, &QTimer::timeout, this,
                     [this] { AdvanceGraphScroll(); });
    timeline_.scrollClock.start();
    // Decides whether the clock runs at all.
    ApplyVisualFrameRate();
}

void TaskManagerWindow::ScheduleStartupUpdateCheck() {
    if (!liveSettings_.checkForUpdatesOnStart || launchOptions_.automation) return;
    updateCheck_.startupTimer = new QTimer(this);
    updateCheck_.startupTimer->setObjectName(QStringLiteral("StartupUpdateTimer"));
    updateCheck_.startupTimer->setSingleShot(true);
    updateCheck_.startupTimer->setInterval(kStartupUpdateCheckDelayMs);
    QObject::connect(updateCheck_.startupTimer, &QTimer::timeout, this,
                     [this] { CheckForUpdates(false); });
    updateCheck_.startupTimer->start();
}

void TaskManagerWindow::RefreshPageNow(int page) {
    if (!currentSnapshot_) return;
    const std::shared_ptr<const core::SystemSnapshot> displayed =
        displayedSnapshot_ ? displayedSnapshot_ : currentSnapshot_;
    const core::SystemSnapshot& s = *displayed;
    switch (page) {
        case kSummaryPage:
            NotePageRefresh("summaryTiles");
            RefreshSummaryTiles(s);
            FitWindowToSummary();
            RelayoutSummary();
            // Fills the Summary top lists while Summary is current.
            NotePageRefresh("processes");
            RefreshProcessesPage(s);
            break;
        case kPerformancePage:
            NotePageRefresh("performance");
            RefreshPerformanceDeviceList(s.sampledAt, s);
            RefreshProcessorGraphs(s.sampledAt, s);
            if (typedPages_.performance) typedPages_.performance->Refresh(s);
            SetGraphScrollPhase();
            break;
        case kProcessesPage:
            NotePageRefresh("processes");
            RefreshProcessesPage(s);
            break;
        case kFlightRecorderPage:
            RecordFlightSample(*currentSnapshot_, [this] { NotePageRefresh("flightRecorder"); });
            break;
        case kSettingsPage:
            // Settings shows no sample.
            break;
        default:
            if (Page* shown = PageAt(page)) {
                NotePageRefresh(shown->Name());
                shown->Refresh(s);
            }
            break;
    }
}

}  // namespace kavo::host::linux_client
