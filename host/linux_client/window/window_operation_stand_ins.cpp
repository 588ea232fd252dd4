#include "host/linux_client/window/window_operation_stand_ins.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>
#include <cstdio>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/window/task_manager_window.h"
#include "host/linux_client/window/window_settings.h"

namespace kavo::host::linux_client {

QStringList BenchmarkCategoryTitles() {
    // The titles are looked up in the "QMainWindow" translation context, so their translations
    // must be filed under that context.
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("QMainWindow", text);
    };
    return {tr("CPU"), tr("GPU"), tr("Disk"), tr("Internet"), tr("KAVO Score")};
}

void SelectBenchmarkCategory(int) {}

void MarkStandIn(QWidget* widget, bool standIn) {
    // The mark is a dynamic property, so it lives and dies with the widget; a widget never marked
    // yields an invalid QVariant, which reads as false.
    if (widget) widget->setProperty("kavoStandIn", standIn);
}

bool IsStandIn(const QWidget* widget) { return widget && widget->property("kavoStandIn").toBool(); }

void TaskManagerWindow::CloseAndQuit() {
    // Set before close(), which delivers the close event before it returns, so a handler already
    // sees the flag.
    quitRequested_ = true;
    close();
}

void TaskManagerWindow::PresentRecordingOptions() {}
void TaskManagerWindow::UpdateRecordingAction() {}
void TaskManagerWindow::PostDiskLightsSettingsDialog() {}
void TaskManagerWindow::ShowRemoteConnectionsSettings() {}

// Steps of the per-sample refresh that belong to features still to be built.
void TaskManagerWindow::RefreshPopoutIfVisible(const core::SystemSnapshot&) {}
void TaskManagerWindow::PublishRemoteSnapshot() {}

}  // namespace kavo::host::linux_client
