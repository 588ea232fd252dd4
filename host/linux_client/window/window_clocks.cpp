#include <QTimer>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/window/task_manager_window.h"

// The clocks the window keeps: the frame clock that scrolls the graphs between samples and the
// start-up update check.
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
}  // namespace kavo::host::linux_client
