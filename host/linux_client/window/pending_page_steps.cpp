#include <algorithm>

#include "host/linux_client/window/task_manager_window.h"

// Steps of the per-sample refresh that belong to pages still to be built. Each stays an empty
// call until its page's own source file takes it over.
namespace kavo::host::linux_client {

void TaskManagerWindow::RefreshPopoutIfVisible(const core::SystemSnapshot&) {}
void TaskManagerWindow::RefreshUsersTable(const core::SystemSnapshot&) {}
void TaskManagerWindow::RefreshUserDetails() {}
void TaskManagerWindow::RefreshPerformanceSelection() {}
void TaskManagerWindow::PublishRemoteSnapshot() {}

// Until the Performance device list lands, its step feeds the device histories it will read.
void TaskManagerWindow::RefreshPerformanceDeviceList(std::int64_t sampledAt,
                                                     const core::SystemSnapshot& snapshot) {
    AppendDeviceHistories(sampledAt, snapshot);
}

}  // namespace kavo::host::linux_client

// The Performance and Settings pages' own steps and the disk lights, as page switching and the
// input guards call them.
namespace kavo::host::linux_client {

void TaskManagerWindow::DockSettingsPage() {}
std::optional<core::SessionSnapshot> TaskManagerWindow::SelectedUserSession() const {
    return std::nullopt;
}
bool TaskManagerWindow::CanDisconnectSession(const core::SessionSnapshot&) const { return false; }

}  // namespace kavo::host::linux_client
