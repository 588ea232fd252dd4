/*
 * Schedules an automation run on single-shot timers: show pages, request samples, select a device,
 * then complete; an ordinary launch returns at once.
 */
#include <QCoreApplication>
#include <QTimer>

#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

void TaskManagerWindow::ApplyLaunchOptions() {
    if (!launchOptions_.automation) return;
    if (launchOptions_.cyclePages) {
        // Pages follow 80 ms apart: page 0 at 80 ms, page 3 at 320 ms.
        for (int page = 0; page < kPageCount; ++page)
            QTimer::singleShot(80 * page + 80, this, [this, page] { ShowPage(page); });
    } else {
        ShowPage(launchOptions_.page.value_or(0));
    }
    for (int delay : {120, 420, 720, 1020}) {
        QTimer::singleShot(delay, this, [this] {
            if (engine_) engine_->RequestImmediateSample();
        });
    }
    QTimer::singleShot(launchOptions_.cyclePages ? 2880 : 1600, this, [this] {
        if (launchOptions_.device) SelectPerformanceDeviceKind(*launchOptions_.device);
        // The extra 50 ms let the event loop handle the device selection before the run is
        // completed.
        QTimer::singleShot(50, this, [this] { CompleteLaunchAutomation(); });
    });
}

}  // namespace kavo::host::linux_client
