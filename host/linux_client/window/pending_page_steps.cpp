#include <algorithm>

#include "host/linux_client/window/task_manager_window.h"

// Steps of the per-sample refresh that belong to pages still to be built. Each stays an empty
// call until its page's own source file takes it over.
namespace kavo::host::linux_client {

void TaskManagerWindow::RefreshPopoutIfVisible(const core::SystemSnapshot&) {}
void TaskManagerWindow::PublishRemoteSnapshot() {
}

}  // namespace kavo::host::linux_client

// The Performance and Settings pages' own steps and the disk lights, as page switching and the
// input guards call them.
namespace kavo::host::linux_client {


}  // namespace kavo::host::linux_client
