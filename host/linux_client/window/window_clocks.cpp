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
    frameClock_ = new QTimer(this);
    frameClock_->setObjectName(QStringLiteral("FrameClock"));
    frameClock_->setTimerType(Qt::CoarseTimer);
    frameClock_->setInterval(kFrameClockIntervalMs);
    QObject::connect(frameClock_, &QTimer::timeout, this, [this] { AdvanceGraphScroll(); });
    scrollClock_.start();
    // Decides whether the clock runs at all.
    ApplyVisualFrameRate();
}

void TaskManagerWindow::ScheduleStartupUpdateCheck() {
    if (!liveSettings_.checkForUpdatesOnStart || launchOptions_.automation) return;
    startupUpdateTimer_ = new QTimer(this);
    startupUpdateTimer_->setObjectName(QStringLiteral("StartupUpdateTimer"));
    startupUpdateTimer_->setSingleShot(true);
    startupUpdateTimer_->setInterval(kStartupUpdateCheckDelayMs);
    QObject::connect(startupUpdateTimer_, &QTimer::timeout, this,
                     [this] { CheckForUpdates(false); });
    startupUpdateTimer_->start();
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
            if (performancePage_) performancePage_->Refresh(s);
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
