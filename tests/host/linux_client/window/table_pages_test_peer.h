#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/linux_client/pages/sortable_table_header.h"
#include "host/linux_client/pages/startup/startup_page.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/pages/services/services_page_test_peer.h"

namespace kavo::host::linux_client {

// Reaches the Startup apps and Services pages' private state: their rows, the pending service
// actions, the service-action queue and the clock behind the pending deadlines. The Services
// page's own peer holds what it reads; these keep the tests' window-shaped calls.
struct TablePagesTestPeer {
    static void SetServiceClock(TaskManagerWindow& window,
                                std::function<std::chrono::steady_clock::time_point()> clock) {
        ServicesPageTestPeer::SetClock(*window.Services(), std::move(clock));
    }
    static const auto& Pending(const TaskManagerWindow& window) {
        return ServicesPageTestPeer::Pending(*window.Services());
    }
    static std::size_t QueuedServiceRequests(TaskManagerWindow& window) {
        return ServicesPageTestPeer::QueuedRequests(*window.Services());
    }
    static const std::vector<core::ServiceSnapshot>& ServiceRows(const TaskManagerWindow& w) {
        return w.Services()->Rows();
    }
    static const std::vector<core::StartupItemSnapshot>& StartupRows(const TaskManagerWindow& w) {
        return w.typedPages_.startup->Rows();
    }
    // Makes the snapshot current and displayed, as the drain does, then runs the page refresh.
    static void ShowSnapshot(TaskManagerWindow& window,
                             std::shared_ptr<const core::SystemSnapshot> snapshot) {
        window.currentSnapshot_ = snapshot;
        window.displayedSnapshot_ = snapshot;
        window.Services()->Refresh(*snapshot);
        window.typedPages_.startup->Refresh(*snapshot);
    }
    static QStackedWidget* ServicesStack(TaskManagerWindow& w) {
        return ServicesPageTestPeer::Stack(*w.Services());
    }
    static QTableWidget* ServicesTable(TaskManagerWindow& w) { return w.Services()->Table(); }
    static QTableWidget* StartupTable(TaskManagerWindow& w) {
        return w.typedPages_.startup->Table();
    }
    static DetailPaneWidget* ServiceDetails(TaskManagerWindow& w) {
        return ServicesPageTestPeer::Details(*w.Services());
    }
    static DetailPaneWidget* StartupDetails(TaskManagerWindow& w) {
        return w.typedPages_.startup->Details();
    }
    static bool Adjusting(const TaskManagerWindow& w, int table) {
        return w.TableHeader(table) && w.TableHeader(table)->Adjusting();
    }
};

}  // namespace kavo::host::linux_client
