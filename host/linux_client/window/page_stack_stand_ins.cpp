#include <QAbstractButton>
#include <QListWidget>

#include "host/linux_client/window/task_manager_window.h"

// The command bar's handlers, kept minimal until the page stack and its command bar land.
namespace kavo::host::linux_client {

void TaskManagerWindow::ToggleSidebar() {
    if (!navigation_) return;
    navigation_->setVisible(!navigation_->isVisible());
}

void TaskManagerWindow::ApplyFilterText(const QString&) {}

}  // namespace kavo::host::linux_client
