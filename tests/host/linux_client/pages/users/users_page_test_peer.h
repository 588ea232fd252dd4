/*
 * Gives tests static access to the Users page inside a whole task manager window, and to the
 * services stack by way of the Services page's own peer.
 */
#pragma once

#include <memory>

#include "host/linux_client/pages/users/users_page.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/pages/services/services_page_test_peer.h"

namespace kavo::host::linux_client {

// Reaches the Users page's widgets and shows a snapshot as the refresh pass would.
struct UsersPageTestPeer {
    static void ShowSnapshot(TaskManagerWindow& window,
                             std::shared_ptr<const core::SystemSnapshot> snapshot) {
        // Both of the window's snapshot pointers are set before the page refreshes, so window and
        // page agree on the data while the rows are built.
        window.currentSnapshot_ = snapshot;
        window.displayedSnapshot_ = snapshot;
        window.Users()->Refresh(*snapshot);
    }
    static void RefreshDetails(TaskManagerWindow& window) { window.Users()->RefreshDetails(); }
    static QTableWidget* Table(TaskManagerWindow& w) { return w.Users()->Table(); }
    static DetailPaneWidget* Details(TaskManagerWindow& w) { return w.Users()->Details(); }
    static QStackedWidget* ServicesStack(TaskManagerWindow& w) {
        return ServicesPageTestPeer::Stack(*w.Services());
    }
};

}  // namespace kavo::host::linux_client
