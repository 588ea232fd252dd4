#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

// Reaches the Startup apps and Services pages' private state: their rows, the pending service
// actions, the service-action queue and the clock behind the pending deadlines.
struct TablePagesTestPeer {
    static void SetServiceClock(TaskManagerWindow& window,
                                std::function<std::chrono::steady_clock::time_point()> clock) {
        window.service_clock_ = std::move(clock);
    }
    static const std::map<std::string, TaskManagerWindow::PendingServiceAction>& Pending(
        const TaskManagerWindow& window) {
        return window.pendingServiceActions_;
    }
    static std::size_t QueuedServiceRequests(TaskManagerWindow& window) {
        std::lock_guard lock(window.serviceActionWorker_.mutex);
        return window.serviceActionWorker_.queue.size();
    }
    static const std::vector<core::ServiceSnapshot>& ServiceRows(const TaskManagerWindow& w) {
        return w.serviceRows_;
    }
    static const std::vector<core::StartupItemSnapshot>& StartupRows(const TaskManagerWindow& w) {
        return w.startup_rows_;
    }
    // Makes the snapshot current and displayed, as the drain does, then runs the page refresh.
    static void ShowSnapshot(TaskManagerWindow& window,
                             std::shared_ptr<const core::SystemSnapshot> snapshot) {
        window.currentSnapshot_ = snapshot;
        window.displayedSnapshot_ = snapshot;
        window.RefreshServicesTable(*snapshot);
        window.RefreshServiceDetails();
        window.RefreshStartupTable(*snapshot);
        window.RefreshStartupDetails();
    }
    static QStackedWidget* ServicesStack(TaskManagerWindow& w) { return w.services_stack_; }
    static QTableWidget* ServicesTable(TaskManagerWindow& w) { return w.services_table_; }
    static QTableWidget* StartupTable(TaskManagerWindow& w) { return w.startup_table_; }
    static DetailPaneWidget* ServiceDetails(TaskManagerWindow& w) {
        return w.services_details_pane_;
    }
    static DetailPaneWidget* StartupDetails(TaskManagerWindow& w) {
        return w.startup_details_pane_;
    }
    static bool Adjusting(const TaskManagerWindow& w) { return w.adjusting_table_columns_; }
};

}  // namespace kavo::host::linux_client
