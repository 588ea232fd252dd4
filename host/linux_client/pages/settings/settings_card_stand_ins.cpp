#include "host/linux_client/window/task_manager_window.h"

// The remote-viewer server's card of the Settings page stays empty until the server's
// settings rows arrive.
namespace kavo::host::linux_client {

void TaskManagerWindow::BuildRemoteConnectionsSettings(QFormLayout*) {}

}  // namespace kavo::host::linux_client
