/*
 * Lets tests place a snapshot on the Users page directly, without queueing it, and read the
 * widgets that result.
 */
#pragma once

#include <memory>

#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

// Reaches the Users page's widgets and shows a snapshot as the refresh pass would.
struct UsersPageTestPeer {
    // The snapshot must not be null, as it is dereferenced. Both members are set first because
    // RefreshUserDetails takes no snapshot, and the table is filled before the details.
    static void ShowSnapshot(TaskManagerWindow& window,
                             std::shared_ptr<const core::SystemSnapshot> snapshot) {
        window.currentSnapshot_ = snapshot;
        window.displayedSnapshot_ = snapshot;
        window.RefreshUsersTable(*snapshot);
        window.RefreshUserDetails();
    }
    static void RefreshDetails(TaskManagerWindow& window) { window.RefreshUserDetails(); }
    static QTableWidget* Table(TaskManagerWindow& w) { return w.users_table_; }
    static DetailPaneWidget* Details(TaskManagerWindow& w) { return w.users_details_pane_; }
    static QStackedWidget* ServicesStack(TaskManagerWindow& w) { return w.services_stack_; }
};

}  // namespace kavo::host::linux_client
