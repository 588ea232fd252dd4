/*
 * Carries a service request from the click to its settled state. pending_, keyed by unit name,
 * links the steps: QueueAction adds an entry once the worker's queue has taken the request, and
 * ApplyActionResult drops it on failure or gives it a deadline on success. ExpirePendingAction
 * removes an entry that is still there when that deadline passes. Steps that change whether a unit
 * is pending also redraw the rows, the details and the page's action button.
 */
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>
#include <limits>

#include "host/linux_client/pages/services/services_page.h"
#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/widgets/clipboard.h"

// Starting, stopping and restarting services: the GUI thread queues a request and marks the
// unit pending; the service-action worker makes the bus call and posts the outcome back.
namespace kavo::host::linux_client {
namespace {

// Requests waiting beyond this are refused; the one being executed does not count.
constexpr std::size_t kServiceActionQueueLimit = 8;
// Two minutes, counted from the worker's successful answer and not from the click.
constexpr std::chrono::milliseconds kServiceActionSettleTime{120000};
// Delay before the second sample request that follows a success.
constexpr int kServiceActionResampleMs = 2200;

}  // namespace

void ServicesPage::ShowStatus(const QString& text) {
    if (context_.showStatus) context_.showStatus(text);
}

std::uint64_t ServicesPage::LatestGeneration() const {
    const auto latest = context_.latestSample ? context_.latestSample() : nullptr;
    return latest ? latest->generation : 0;
}

// A request made, answered or expired changes how its row reads at once.
void ServicesPage::ShowPendingChange() {
    UpdateRows();
    RefreshDetails();
    if (context_.pageActionChanged) context_.pageActionChanged();
}

// The checks run before the push and the pending mark comes after it, so a refused request leaves
// no trace but a status text.
void ServicesPage::QueueAction(const std::string& unitName, ServiceActionKind kind,
                               const QString& displayText) {
    if (unitName.empty()) return;
    if (!worker_.thread.joinable()) {
        ShowStatus(QMainWindow::tr("Service actions unavailable"));
        return;
    }
    // One request per unit at a time, which lets the unit name alone serve as the key.
    if (pending_.contains(unitName)) {
        ShowStatus(QMainWindow::tr("Service action already in progress"));
        return;
    }
    if (!worker_.TryPush(ServiceActionRequest{unitName, std::int32_t(kind), displayText},
                         kServiceActionQueueLimit)) {
        ShowStatus(QMainWindow::tr("Service action queue is busy"));
        return;
    }
    PendingAction& pending = pending_[unitName];
    pending.action = std::int32_t(kind);
    pending.generation = LatestGeneration();
    pending.completed = false;
    // No expiry while the request waits or runs; ApplyActionResult sets the real deadline when the
    // answer comes.
    pending.deadline = std::chrono::steady_clock::time_point::max();
    ShowPendingChange();
    ShowStatus(displayText + QChar(0x2026));
}

// Runs on the worker thread and so touches only worker_ and reports_, leaving pending_ and the
// widgets to the GUI thread. An empty result from WaitAndPop ends the loop.
void ServicesPage::WorkerBody(std::stop_token stop) {
    while (std::optional<ServiceActionRequest> next = worker_.WaitAndPop(stop)) {
        const ServiceActionRequest& request = *next;
        ServiceActionResult report;
        report.unitName = request.unitName;
        report.kind = ServiceActionKind(request.command);
        report.displayText = request.displayText;
        // An exception leaving a thread's body would end the program. Reported as a failure
        // instead, it also lets the GUI thread clear the pending mark.
        try {
            report.result = CallServiceManager(request.unitName, report.kind);
        } catch (...) {
            report.result = core::ActionResult{core::ActionOutcome::transientFailure, 0,
                                               "action.service.workerException", std::nullopt};
        }
        reports_.Post(std::move(report));
    }
}

void ServicesPage::ApplyActionResult(const ServiceActionResult& report) {
    if (context_.shuttingDown && context_.shuttingDown()) return;
    const bool success = report.result.outcome == core::ActionOutcome::success;
    const auto entry = pending_.find(report.unitName);
    // The kind must match as well: a late stop report leaves a pending restart of the same unit
    // alone.
    if (entry != pending_.end() && entry->second.action == std::int32_t(report.kind)) {
        if (!success) {
            pending_.erase(entry);
            ShowPendingChange();
        } else {
            // Success keeps the entry, so the row goes on reading as starting or stopping. Its
            // generation moves up to the newest sample at the time of the answer.
            PendingAction& pending = entry->second;
            pending.completed = true;
            pending.generation = LatestGeneration();
            pending.deadline = Now() + kServiceActionSettleTime;
            const auto deadline = pending.deadline;
            // The timer is precise because a coarse one may be 5% off, here 6 seconds. Firing
            // early, it would find Now() still before the deadline and return, and nothing sets it
            // again. With lifetime_ as context, the callback cannot run after that object is gone.
            QTimer::singleShot(int(kServiceActionSettleTime.count()), Qt::PreciseTimer, &lifetime_,
                               [this, unit = report.unitName, kind = report.kind, deadline] {
                                   ExpirePendingAction(unit, kind, deadline);
                               });
        }
    }
    if (success) {
        ShowStatus(QMainWindow::tr("%1 succeeded").arg(report.displayText));
    } else {
        ShowStatus(QMainWindow::tr("%1 failed: %2")
                       .arg(report.displayText, QString::fromStdString(report.result.messageKey)));
    }
    // Asked for after a failure too, and even when no pending entry matched the report.
    if (context_.requestSample) context_.requestSample();
    if (success) {
        QTimer::singleShot(kServiceActionResampleMs, Qt::CoarseTimer, &lifetime_,
                           [this, unit = report.unitName] { ResampleWhileActionPending(unit); });
    }
}

// The deadline doubles as the request's identity. If a start completes at 0 s and a second start
// of the same unit at 30 s, their deadlines are 120 s and 150 s; the first timer finds 150 s in
// the entry and leaves it alone.
void ServicesPage::ExpirePendingAction(const std::string& unitName, ServiceActionKind kind,
                                       std::chrono::steady_clock::time_point deadline) {
    const auto entry = pending_.find(unitName);
    if (entry == pending_.end()) return;
    const PendingAction& pending = entry->second;
    // A newer request for the unit carries its own deadline and timer.
    if (pending.action != std::int32_t(kind) || !pending.completed ||
        pending.deadline != deadline || Now() < deadline) {
        return;
    }
    pending_.erase(entry);
    ShowPendingChange();
}

// A unit that has settled or failed in the meantime needs no further sample.
void ServicesPage::ResampleWhileActionPending(const std::string& unitName) {
    if (pending_.contains(unitName) && context_.requestSample) context_.requestSample();
}

void ServicesPage::ToggleSelectedService() {
    const core::ServiceSnapshot* selected = SelectedService();
    if (!selected || selected->unitName.empty()) return;
    // A copy: queueing rebuilds the rows.
    const core::ServiceSnapshot service = *selected;
    const QString name = QString::fromStdString(service.displayName);
    // DisplayedState reports a pending unit as starting or stopping, so it falls to the default
    // and a second click queues nothing.
    switch (DisplayedState(service)) {
        case core::ServiceState::running:
            QueueAction(service.unitName, ServiceActionKind::stop,
                        ServiceActionDisplayText(ServiceActionKind::stop, name));
            break;
        case core::ServiceState::stopped:
            QueueAction(service.unitName, ServiceActionKind::start,
                        ServiceActionDisplayText(ServiceActionKind::start, name));
            break;
        default:
            break;
    }
}

void ServicesPage::ShowContextMenu(const QPoint& point) {
    const std::optional<std::size_t> row = SelectContextMenuRow(table_, point, rows_.size());
    if (!row) return;
    // A copy, because the menu runs its own event loop and rows_ may be rebuilt while it is open.
    const core::ServiceSnapshot service = rows_[*row];

    QMenu menu(context_.dialogParent);
    const bool actionable = !service.unitName.empty() && !pending_.contains(service.unitName);
    struct Entry {
        QAction* action;
        ServiceActionKind kind;
    };
    // Pairs each action with its kind, so the chosen pointer can be matched below. The menu owns
    // the actions, and both live until this method returns.
    const Entry entries[] = {
        {menu.addAction(QMainWindow::tr("Start")), ServiceActionKind::start},
        {menu.addAction(QMainWindow::tr("Stop")), ServiceActionKind::stop},
        {menu.addAction(QMainWindow::tr("Restart")), ServiceActionKind::restart},
    };
    for (const Entry& entry : entries) {
        entry.action->setEnabled(actionable);
        if (service.unitName.empty())
            entry.action->setToolTip(
                QMainWindow::tr("Starting and stopping services needs systemd."));
    }
    // QMenu hides its actions' tool tips unless told otherwise; they are wanted only when they
    // explain the disabled entries.
    menu.setToolTipsVisible(service.unitName.empty());
    menu.addSeparator();
    QAction* copyName = menu.addAction(QMainWindow::tr("Copy service name"));
    QAction* search = menu.addAction(QMainWindow::tr("Search online"));
    QAction* details =
        service.mainProcess ? menu.addAction(QMainWindow::tr("Go to details")) : nullptr;

    // The point is in the viewport's coordinates, not the table's, whose origin lies above the
    // header.
    const QPoint global = table_->viewport()->mapToGlobal(point);
    QAction* chosen = context_.execMenu ? context_.execMenu(menu, global) : menu.exec(global);
    if (!chosen) return;
    const QString name = QString::fromStdString(service.displayName);
    for (const Entry& entry : entries) {
        if (chosen == entry.action) {
            // The entry was enabled before the menu opened; QueueAction looks at pending_ again in
            // case that has changed.
            QueueAction(service.unitName, entry.kind, ServiceActionDisplayText(entry.kind, name));
            return;
        }
    }
    if (chosen == copyName) {
        CopyTextToClipboard(name);
    } else if (chosen == search) {
        if (context_.menuLinks.searchOnline) context_.menuLinks.searchOnline(name);
    } else if (details && chosen == details) {
        if (context_.menuLinks.goToProcess) context_.menuLinks.goToProcess(*service.mainProcess);
    }
}

}  // namespace kavo::host::linux_client
