/*
 * Turns a system snapshot into sorted service rows, the table cells and the details text.
 * RefreshTable first drops pending start or stop actions that have settled, then sorts a copy of
 * the sampled list and stops early if nothing shown would differ. Otherwise it replaces rows_, and
 * UpdateRows writes the cells and filters again. Table row i stands for rows_[i], and the filter
 * and the details pane both rely on that, so rows_ and the table must change together.
 */
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QStackedWidget>
#include <QTableWidget>
#include <algorithm>

#include "host/linux_client/pages/services/services_page.h"
#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/widgets/detail_pane_widget.h"
#include "host/linux_client/widgets/enabled_state_delegate.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/table_updates.h"

// The Services table and its details pane, brought up to date with each sample while the page
// is on screen.
namespace kavo::host::linux_client {
namespace {

QString ServicesText(const std::string& text) { return QString::fromStdString(text); }

QString ServicesTextOrDash(const std::string& text) {
    return text.empty() ? QStringLiteral("—") : QString::fromStdString(text);
}

// The process is optional, so a service without a main process shows a dash instead of a number.
QString ServicesPidText(const core::ServiceSnapshot& service) {
    return service.mainProcess ? QString::number(service.mainProcess->pid) : QStringLiteral("—");
}

// Every field the table or the details pane shows, and the further text.
bool SameServiceRow(const core::ServiceSnapshot& a, const core::ServiceSnapshot& b) {
    // The has_value comparison comes before the dereference: once it holds, a present
    // a.mainProcess guarantees that b has one too. The state compared is the sampled one, so a
    // change in pending_ alone goes unnoticed here.
    return a.key == b.key && a.displayName == b.displayName && a.unitName == b.unitName &&
           a.location == b.location && a.description == b.description && a.state == b.state &&
           a.mainProcess.has_value() == b.mainProcess.has_value() &&
           (!a.mainProcess || *a.mainProcess == *b.mainProcess) && a.extraText == b.extraText;
}

// Action 1 waits for stopped and any other action for running. A failed service ends the wait
// either way, since it may never reach the wanted state: action 1 with state running gives false,
// with stopped or failed true.
bool ServiceReachedGoal(core::ServiceState state, std::int32_t action) {
    if (state == core::ServiceState::failed) return true;
    return action == 1 ? state == core::ServiceState::stopped
                       : state == core::ServiceState::running;
}

}  // namespace

// Works from DisplayedState rather than service.state, so the text agrees with the toggle and name
// suffix that UpdateRows derives from the same call. A value outside the listed states falls
// through to "Unknown".
QString ServicesPage::StatusText(const core::ServiceSnapshot& service) const {
    switch (DisplayedState(service)) {
        case core::ServiceState::running:
            return QMainWindow::tr("Running");
        case core::ServiceState::stopped:
            return QMainWindow::tr("Stopped");
        case core::ServiceState::starting:
            return QMainWindow::tr("Starting");
        case core::ServiceState::stopping:
            return QMainWindow::tr("Stopping");
        case core::ServiceState::paused:
            return QMainWindow::tr("Paused");
        case core::ServiceState::failed:
            return QMainWindow::tr("Failed");
    }
    return QMainWindow::tr("Unknown");
}

void ServicesPage::RefreshTable(const core::SystemSnapshot& s) {
    if (stack_) {
        const auto status = s.collectorStatus.find("services");
        // Only an explicit unsupported status selects page 1. A collector with no status entry yet
        // keeps the table at page 0.
        const bool unsupported = status != s.collectorStatus.end() &&
                                 status->second.status == core::CapabilityStatus::unsupported;
        stack_->setCurrentIndex(unsupported ? 1 : 0);
    }
    // Without a matching health record this stays 0. No generation of zero or more lies below it,
    // so completed actions are then held until their deadline.
    std::uint64_t lastGood = 0;
    for (const core::ProviderHealthRecord& health : s.providerHealth) {
        if (health.id == "linux.services") {
            lastGood = health.lastSuccessGeneration;
            break;
        }
    }

    static const std::vector<core::ServiceSnapshot> kNoServices;
    // A snapshot without a service list counts as an empty one. The empty vector is static so that
    // the reference can bind to either list without copying.
    const std::vector<core::ServiceSnapshot>& services = s.services ? *s.services : kNoServices;
    bool removedPending = false;
    const auto now = Now();
    for (auto it = pending_.begin(); it != pending_.end();) {
        // A completed action is held until a successful sample newer than its generation exists,
        // or its deadline passes. With generation 12, lastGood 12 may still describe the time
        // before the action, while 13 lets the state be checked below.
        const PendingAction& pending = it->second;
        // Before completion the worker still owns the entry, however long it takes.
        if (!pending.completed || (now < pending.deadline && pending.generation >= lastGood)) {
            ++it;
            continue;
        }
        const auto found = std::find_if(services.begin(), services.end(),
                                        [&](const auto& row) { return row.unitName == it->first; });
        // An entry goes when its unit has vanished, its time is up or the goal is reached. The
        // sampled state is tested here, not DisplayedState. Continuing from the iterator erase
        // returns keeps the loop valid.
        if (found == services.end() || now >= pending.deadline ||
            ServiceReachedGoal(found->state, pending.action)) {
            it = pending_.erase(it);
            removedPending = true;
        } else {
            ++it;
        }
    }

    // The snapshot is const, so a copy is sorted. Sorting comes before the comparison because
    // rows_ is in table order; a new sort order alone therefore counts as a change.
    std::vector<core::ServiceSnapshot> sorted(services.begin(), services.end());
    SortServices(sorted, header_ ? header_->SortState() : TableSortState{});
    // Unchanged rows leave cells, selection and scroll position alone. A removed pending action
    // forces the rewrite because the comparison does not cover pending_. Lists of different length
    // compare unequal.
    if (!removedPending &&
        std::equal(sorted.begin(), sorted.end(), rows_.begin(), rows_.end(), SameServiceRow)) {
        return;
    }

    // The selection is remembered by key, since its row number may belong to another service after
    // sorting. This must happen before rows_ is replaced, while currentRow still indexes the old
    // list.
    std::optional<std::string> selectedKey;
    if (table_ && table_->selectionModel() && table_->selectionModel()->hasSelection()) {
        const int row = table_->currentRow();
        if (row >= 0 && std::size_t(row) < rows_.size()) selectedKey = rows_[std::size_t(row)].key;
    }
    rows_ = std::move(sorted);
    UpdateRows();
    // Stays -1 when nothing was selected or the selected service is gone.
    int reselect = -1;
    if (selectedKey) {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (rows_[i].key == *selectedKey) {
                reselect = int(i);
                break;
            }
        }
    }
    if (table_) SelectRowKeepingScroll(table_, reselect);
    if (context_.pageActionChanged) context_.pageActionChanged();
}

void ServicesPage::UpdateRows() {
    if (!table_) return;
    table_->setRowCount(int(rows_.size()));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const core::ServiceSnapshot& service = rows_[i];
        const int row = int(i);
        const core::ServiceState state = DisplayedState(service);
        const QString status = StatusText(service);

        // setItem hands the new item to the table, which deletes the one it replaces. The other
        // columns reuse their items and go through SetItemTextIfChanged.
        auto* toggle = new QTableWidgetItem;
        toggle->setToolTip(PlainToolTip(status));
        toggle->setData(Qt::AccessibleTextRole, status);
        // Only the two settled states map to on and off; starting, stopping, paused and failed all
        // give -1.
        const int shown = state == core::ServiceState::running   ? 1
                          : state == core::ServiceState::stopped ? 0
                                                                 : -1;
        toggle->setData(Qt::UserRole, shown);
        toggle->setData(Qt::CheckStateRole, EnabledStateCheck(shown));
        table_->setItem(row, 0, toggle);

        QString name = ServicesText(service.displayName);
        if (state == core::ServiceState::starting)
            name = QMainWindow::tr("%1 — Starting…").arg(name);
        else if (state == core::ServiceState::stopping)
            name = QMainWindow::tr("%1 — Stopping…").arg(name);
        SetItemTextIfChanged(EnsureTableItem(table_, row, 1), name);
        SetItemTextIfChanged(EnsureTableItem(table_, row, 2), ServicesPidText(service));
        const QString description = service.description.empty() && service.unitName.empty()
                                        ? QStringLiteral("—")
                                        : ServicesText(service.description);
        SetItemTextIfChanged(EnsureTableItem(table_, row, 3), description);
    }
    // Cells and row positions may have changed, so the current filter is applied again after the
    // texts are written.
    FilterRows(context_.filterText ? context_.filterText() : QString());
    if (header_) header_->FitColumns();
}

// Matches against rows_ instead of the cells, so a "Starting…" or "Stopping…" suffix is not part
// of the searched text.
void ServicesPage::FilterRows(const QString& text) {
    FilterTableRows(table_, rows_.size(), text, [this](std::size_t row) {
        return QStringList{ServicesText(rows_[row].displayName),
                           ServicesText(rows_[row].description)};
    });
}

void ServicesPage::RefreshDetails() {
    if (!details_) return;
    const int row = table_ ? table_->currentRow() : -1;
    // A current row can outlive its selection, so both are checked. The index is also tested
    // against rows_ and the table before it is used.
    if (!table_ || table_->selectedItems().isEmpty() || row < 0 ||
        std::size_t(row) >= rows_.size() || row >= table_->rowCount()) {
        details_->Clear();
        return;
    }
    const core::ServiceSnapshot& service = rows_[std::size_t(row)];
    const QString status = StatusText(service);
    std::vector<LabelValueRow> rows;
    if (!service.unitName.empty()) {
        rows = {{QMainWindow::tr("Unit name"), ServicesText(service.unitName)},
                {QMainWindow::tr("Display name"), ServicesTextOrDash(service.displayName)},
                {QMainWindow::tr("Status"), status},
                {QMainWindow::tr("PID"), ServicesPidText(service)},
                {QMainWindow::tr("Description"), ServicesTextOrDash(service.description)},
                {QMainWindow::tr("Unit file"), ServicesTextOrDash(service.location)}};
    } else {
        rows = {{QMainWindow::tr("Name"), ServicesTextOrDash(service.displayName)},
                {QMainWindow::tr("Status"), status},
                {QMainWindow::tr("PID"), ServicesPidText(service)},
                {QMainWindow::tr("Description"), ServicesTextOrDash(service.description)},
                {QMainWindow::tr("Location"), ServicesTextOrDash(service.location)}};
    }
    details_->SetEntries(rows);
}

}  // namespace kavo::host::linux_client
