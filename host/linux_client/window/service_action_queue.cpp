/*
 * Carries a service command from the table's toggle or context menu to a worker thread and its
 * outcome back to the window. The mutex guards the request queue, while the map of pending units
 * is used from the GUI thread alone and needs no lock. A unit gets a pending entry once its
 * request is queued, and further requests for it are refused while the entry exists. Failure
 * removes the entry at once; success marks it completed and gives it a deadline, after which a
 * timer removes it if it is still there. The menu for a connection's owning process is also built
 * here.
 */
#include <QAction>
#include <QMenu>
#include <QMetaObject>
#include <QTableWidget>
#include <QTimer>
#include <limits>

#include "host/linux_client/window/task_manager_window.h"

// Starting, stopping and restarting services: the GUI thread queues a request and marks the
// unit pending; the service-action worker makes the bus call and posts the outcome back.
namespace kavo::host::linux_client {
namespace {

// Requests waiting beyond this are refused; the one being executed does not count.
constexpr std::size_t kServiceActionQueueLimit = 8;
// Two minutes: the longest a completed action may stay pending before its timer drops the entry.
constexpr std::chrono::milliseconds kServiceActionSettleTime{120000};
// Wait before the follow-up sample, which is requested only if the unit is still pending by then.
constexpr int kServiceActionResampleMs = 2200;

}  // namespace

// Call on the GUI thread. Each refusal returns before the pending map is changed, so a rejected
// request cannot leave a unit blocked.
void TaskManagerWindow::QueueServiceAction(const std::string& unitName, ServiceActionKind kind,
                                           const QString& displayText) {
    if (unitName.empty()) return;
    // A thread that was not started, or has been joined, is not joinable; a request queued then
    // would never be executed.
    if (!serviceActionWorker_.thread.joinable()) {
        ShowStatusMessage(tr("Service actions unavailable"));
        return;
    }
    // Completed entries count too, so a unit whose action succeeded still refuses new ones until
    // its entry is removed.
    if (pendingServiceActions_.contains(unitName)) {
        ShowStatusMessage(tr("Service action already in progress"));
        return;
    }
    // Carries the outcome out of the locked block, so the status message is shown with the mutex
    // released.
    bool queued = false;
    {
        std::lock_guard lock(serviceActionWorker_.mutex);
        if (serviceActionWorker_.accepting &&
            serviceActionWorker_.queue.size() < kServiceActionQueueLimit) {
            serviceActionWorker_.queue.push_back(
                ServiceActionRequest{unitName, std::int32_t(kind), displayText});
            queued = true;
        }
    }
    if (!queued) {
        ShowStatusMessage(tr("Service action queue is busy"));
        return;
    }
    // The worker may already have taken the request at this point. Its result comes back through
    // this thread's event loop, so it is not handled before the entry is filled in.
    PendingServiceAction& pending = pendingServiceActions_[unitName];
    pending.action = std::int32_t(kind);
    pending.generation = currentSnapshot_ ? currentSnapshot_->generation : 0;
    pending.completed = false;
    // No expiry while the call is under way; a real deadline is set only on success.
    pending.deadline = std::chrono::steady_clock::time_point::max();
    serviceActionWorker_.wake.notify_one();
    UpdateServiceRows();
    RefreshServiceDetails();
    UpdatePageActionButton();
    ShowStatusMessage(displayText + QChar(0x2026));
}

// Runs on the worker thread and ends when WaitAndPop returns nothing. It leaves the pending map
// and the widgets alone and hands each result over by a queued call.
void TaskManagerWindow::ServiceActionWorkerBody(std::stop_token stop) {
    while (std::optional<ServiceActionRequest> next = serviceActionWorker_.WaitAndPop(stop)) {
        const ServiceActionRequest& request = *next;
        ServiceActionResult report;
        report.unitName = request.unitName;
        report.kind = ServiceActionKind(request.command);
        report.displayText = request.displayText;
        // An exception escaping the thread's function would terminate the program. Turned into a
        // failure result, it also lets the GUI thread clear the pending entry.
        try {
            report.result = CallServiceManager(request.unitName, report.kind);
        } catch (...) {
            report.result = core::ActionResult{core::ActionOutcome::transientFailure, 0,
                                               "action.service.workerException", std::nullopt};
        }
        // The lambda owns the report, so it outlives this loop pass. With the window as context,
        // Qt runs it on the window's thread and discards it if the window is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, report = std::move(report)] { ApplyServiceActionResult(report); },
            Qt::QueuedConnection);
    }
}

void TaskManagerWindow::ApplyServiceActionResult(const ServiceActionResult& report) {
    if (shutdownStarted_.load()) return;
    const bool success = report.result.outcome == core::ActionOutcome::success;
    const auto entry = pendingServiceActions_.find(report.unitName);
    // The kind must match as well as the unit, so a stop's result cannot settle an entry that now
    // stands for a start.
    if (entry != pendingServiceActions_.end() &&
        entry->second.action == std::int32_t(report.kind)) {
        if (!success) {
            pendingServiceActions_.erase(entry);
            UpdateServiceRows();
            RefreshServiceDetails();
            UpdatePageActionButton();
        } else {
            PendingServiceAction& pending = entry->second;
            pending.completed = true;
            // Replaces the generation noted at queueing with the one current at completion.
            pending.generation = currentSnapshot_ ? currentSnapshot_->generation : 0;
            pending.deadline = ServiceClockNow() + kServiceActionSettleTime;
            // The timer keeps a copy of the deadline, which later identifies this very action even
            // if the same kind has been requested again for the unit.
            const auto deadline = pending.deadline;
            QTimer::singleShot(int(kServiceActionSettleTime.count()), Qt::PreciseTimer, this,
                               [this, unit = report.unitName, kind = report.kind, deadline] {
                                   ExpirePendingServiceAction(unit, kind, deadline);
                               });
        }
    }
    if (success) {
        ShowStatusMessage(report.displayText + tr(" succeeded"));
    } else {
        ShowStatusMessage(report.displayText + tr(" failed: ") +
                          QString::fromStdString(report.result.messageKey));
    }
    // Failures are sampled too, since a failed call may still have changed the unit's state.
    if (engine_) engine_->RequestImmediateSample();
    if (success) {
        QTimer::singleShot(
            kServiceActionResampleMs, Qt::CoarseTimer, this,
            [this, unit = report.unitName] { ResampleWhileServiceActionPending(unit); });
    }
}

void TaskManagerWindow::ExpirePendingServiceAction(const std::string& unitName,
                                                   ServiceActionKind kind,
                                                   std::chrono::steady_clock::time_point deadline) {
    const auto entry = pendingServiceActions_.find(unitName);
    // The entry may be gone already, in which case the timer has nothing left to do.
    if (entry == pendingServiceActions_.end()) return;
    const PendingServiceAction& pending = entry->second;
    // A newer request for the unit carries its own deadline and timer.
    if (pending.action != std::int32_t(kind) || !pending.completed ||
        pending.deadline != deadline || ServiceClockNow() < deadline) {
        return;
    }
    pendingServiceActions_.erase(entry);
    UpdateServiceRows();
    RefreshServiceDetails();
    UpdatePageActionButton();
}

void TaskManagerWindow::ResampleWhileServiceActionPending(const std::string& unitName) {
    if (pendingServiceActions_.contains(unitName) && engine_) engine_->RequestImmediateSample();
}

// Acts on the displayed state: running leads to stop, stopped to start, and any other state to
// nothing.
void TaskManagerWindow::ToggleSelectedService() {
    if (!services_table_ || services_table_->selectedItems().isEmpty()) return;
    const int row = services_table_->currentRow();
    // Table rows index serviceRows_ directly; the bounds check covers a moment when the two differ
    // in length.
    if (row < 0 || std::size_t(row) >= serviceRows_.size()) return;
    const core::ServiceSnapshot& service = serviceRows_[std::size_t(row)];
    if (service.unitName.empty()) return;
    const QString name = QString::fromStdString(service.displayName);
    switch (DisplayedServiceState(service)) {
        case core::ServiceState::running:
            QueueServiceAction(service.unitName, ServiceActionKind::stop,
                               ServiceActionDisplayText(ServiceActionKind::stop, name));
            break;
        case core::ServiceState::stopped:
            QueueServiceAction(service.unitName, ServiceActionKind::start,
                               ServiceActionDisplayText(ServiceActionKind::start, name));
            break;
        default:
            break;
    }
}

void TaskManagerWindow::ShowServicesContextMenu(const QPoint& point) {
    if (!services_table_) return;
    int row = services_table_->rowAt(point.y());
    // A point below the last row gives -1, so the menu then applies to the current row.
    if (row < 0) row = services_table_->currentRow();
    if (row < 0 || std::size_t(row) >= serviceRows_.size()) return;
    services_table_->selectRow(row);
    // Copied, not referenced: the menu runs its own event loop, and a refresh during it could
    // replace serviceRows_.
    const core::ServiceSnapshot service = serviceRows_[std::size_t(row)];

    QMenu menu(this);
    // Judged once, before the menu opens. QueueServiceAction checks the pending map again, so an
    // action that became pending meanwhile is still refused.
    const bool actionable =
        !service.unitName.empty() && !pendingServiceActions_.contains(service.unitName);
    struct Entry {
        QAction* action;
        ServiceActionKind kind;
    };
    const Entry entries[] = {
        {menu.addAction(tr("Start")), ServiceActionKind::start},
        {menu.addAction(tr("Stop")), ServiceActionKind::stop},
        {menu.addAction(tr("Restart")), ServiceActionKind::restart},
    };
    for (const Entry& entry : entries) {
        entry.action->setEnabled(actionable);
        if (service.unitName.empty())
            entry.action->setToolTip(tr("Starting and stopping services needs systemd."));
    }
    // Menus hide tooltips by default; they are switched on only when the entries carry an
    // explanation.
    menu.setToolTipsVisible(service.unitName.empty());
    menu.addSeparator();
    QAction* copyName = menu.addAction(tr("Copy service name"));
    QAction* search = menu.addAction(tr("Search online"));
    // Null when the service has no main process, which keeps the dereference of mainProcess below
    // from being reached.
    QAction* details = service.mainProcess ? menu.addAction(tr("Go to details")) : nullptr;

    const QPoint global = services_table_->viewport()->mapToGlobal(point);
    // A supplied execMenu takes the place of the blocking exec; either way, null means nothing was
    // chosen.
    QAction* chosen = seams_.execMenu ? seams_.execMenu(menu, global) : menu.exec(global);
    if (!chosen) return;
    const QString name = QString::fromStdString(service.displayName);
    for (const Entry& entry : entries) {
        if (chosen == entry.action) {
            QueueServiceAction(service.unitName, entry.kind,
                               ServiceActionDisplayText(entry.kind, name));
            return;
        }
    }
    if (chosen == copyName) {
        CopyTextToClipboard(name);
    } else if (chosen == search) {
        OpenWebSearch(name);
    } else if (details && chosen == details) {
        GoToProcess(*service.mainProcess);
    }
}

void TaskManagerWindow::ShowConnectionProcessMenu(const QPoint& globalPoint,
                                                  std::optional<core::ProcessKey> owner) {
    // Stays empty when the owner is unknown or no longer in the current snapshot, which disables
    // the entry. The key is copied, so it remains valid if the snapshot is replaced while the menu
    // is open.
    std::optional<core::ProcessKey> found;
    if (owner && currentSnapshot_) {
        for (const core::ProcessSnapshot& process : currentSnapshot_->processes) {
            if (process.key == *owner) {
                found = process.key;
                break;
            }
        }
    }
    QMenu menu(this);
    QAction* details = menu.addAction(tr("Go to details"));
    details->setEnabled(found.has_value());
    QAction* chosen = seams_.execMenu ? seams_.execMenu(menu, globalPoint) : menu.exec(globalPoint);
    if (chosen == details && found) GoToProcess(*found);
}

}  // namespace kavo::host::linux_client
