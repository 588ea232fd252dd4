#include "host/linux_client/window/window_operation_stand_ins.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <cstdio>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/window/task_manager_window.h"
#include "host/linux_client/window/window_settings.h"

namespace kavo::host::linux_client {

QStringList BenchmarkCategoryTitles() {
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("QMainWindow", text);
    };
    return {tr("CPU"), tr("GPU"), tr("Disk"), tr("Internet"), tr("KAVO Score")};
}

void SelectBenchmarkCategory(int) {}
void ShowAboutDialog(QWidget*) {}

void TaskManagerWindow::CloseAndQuit() {
    quitRequested_ = true;
    close();
}

void TaskManagerWindow::SetVfdTextColor(int mode) {
    static constexpr const char* kWords[] = {"color", "mono", "green", "amber",
                                             "blue",  "red",  "purple"};
    if (mode < 0 || mode > 6 || mode == textMapState_.displayMode) return;
    textMapState_.displayMode = mode;
    CurrentDesignMetrics().displayMode = mode;
    liveSettings_.extraStrings["displayMode"] = kWords[mode];
    RequestSettingsSave();
    ApplyAppearance();
}

// The Colors panel's appearance pass arrives with the panel.
void TaskManagerWindow::SyncColorsPanel() {}

void TaskManagerWindow::PresentRecordingOptions() {}
void TaskManagerWindow::UpdateRecordingAction() {}
void TaskManagerWindow::RelaunchElevated() {}
void TaskManagerWindow::PostDiskLightsSettingsDialog() {}

}  // namespace kavo::host::linux_client
