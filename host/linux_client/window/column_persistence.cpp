#include <QAction>
#include <QHeaderView>
#include <QMenu>

#include "host/linux_client/window/task_manager_window.h"

// The header states the table pages keep in the window's settings map.
namespace kavo::host::linux_client {

void TaskManagerWindow::SaveHeaderState(const char* key, QHeaderView* header) {
    if (!header) return;
    liveSettings_.extraStrings[key] = header->saveState().toBase64().toStdString();
    RequestSettingsSave();
}

}  // namespace kavo::host::linux_client
