#include "host/linux_client/window/task_manager_window.h"

// Cards of the Settings page whose rows come with other features: the summon shortcut, the
// About section and the remote-viewer server. Each card stays empty until its feature fills
// it; choosing a language waits for the relaunch that applies it.
namespace kavo::host::linux_client {

void TaskManagerWindow::FillGlobalShortcutCard(QWidget*) {}
void TaskManagerWindow::FillAboutCard(QWidget*) {}
void TaskManagerWindow::BuildRemoteConnectionsSettings(QFormLayout*) {}
void TaskManagerWindow::RelaunchForLanguage(int) {}

}  // namespace kavo::host::linux_client
