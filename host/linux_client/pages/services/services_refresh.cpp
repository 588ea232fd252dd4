#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <algorithm>

#include "host/linux_client/widgets/detail_pane_widget.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/table_updates.h"
#include "host/linux_client/window/task_manager_window.h"

// The Services table and its details pane, brought up to date with each sample while the page
// is on screen. A start or stop the user asked for reads "Starting…" or "Stopping…" until a
// fresh service list confirms it or its deadline passes.
namespace kavo::host::linux_client {
namespace {

QString ServicesText(const std::string& text) { return QString::fromStdString(text); }

QString ServicesTextOrDash(const std::string& text) {
    return text.empty() ? QStringLiteral("—") : QString::fromStdString(text);
}

QString ServicesPidText(const core::ServiceSnapshot& service) {
    return service.mainProcess ? QString::number(service.mainProcess->pid) : QStringLiteral("—");
}

// Every field the table or the details pane shows, and the further text.
bool SameServiceRow(const core::ServiceSnapshot& a, const core::ServiceSnapshot& b) {
    return a.key == b.key && a.displayName == b.displayName && a.unitName == b.unitName &&
           a.location == b.location && a.description == b.description && a.state == b.state &&
           a.mainProcess.has_value() == b.mainProcess.has_value() &&
           (!a.mainProcess || *a.mainProcess == *b.mainProcess) && a.extraText == b.extraText;
}

bool ServiceReachedGoal(core::ServiceState state, std::int32_t action) {
    if (state == core::ServiceState::failed) return true;
    return action == 1 ? state == core::ServiceState::stopped
                       : state == core::ServiceState::running;
}

}  // namespace

std::chrono::steady_clock::time_point TaskManagerWindow::ServiceClockNow() const {
    return service_clock_ ? service_clock_() : std::chrono::steady_clock::now();
}

QString TaskManagerWindow::ServiceStatusText(const core::ServiceSnapshot& service) const {
    switch (DisplayedServiceState(service)) {
        case core::ServiceState::running:
            return tr("Running");
        case core::ServiceState::stopped:
            return tr("Stopped");
        case core::ServiceState::starting:
            return tr("Starting");
        case core::ServiceState::stopping:
            return tr("Stopping");
        case core::ServiceState::paused:
            return tr("Paused");
        case core::ServiceState::failed:
            return tr("Failed");
    }
    return tr("Unknown");
}

void TaskManagerWindow::RefreshServicesTable(const core::SystemSnapshot& s) {
    if (services_stack_) {
        const auto status = s.collectorStatus.find("services");
        const bool unsupported = status != s.collectorStatus.end() &&
                                 status->second.status == core::CapabilityStatus::unsupported;
        services_stack_->setCurrentIndex(unsupported ? 1 : 0);
    }
    std::uint64_t lastGood = 0;
    for (const core::ProviderHealthRecord& health : s.providerHealth) {
        if (health.id == "linux.services") {
            lastGood = health.lastSuccessGeneration;
            break;
        }
    }

    static const std::vector<core::ServiceSnapshot> kNoServices;
    const std::vector<core::ServiceSnapshot>& services = s.services ? *s.services : kNoServices;
    bool removedPending = false;
    const auto now = ServiceClockNow();
    for (auto it = pendingServiceActions_.begin(); it != pendingServiceActions_.end();) {
        const PendingServiceAction& pending = it->second;
        // Before completion the worker still owns the entry, however long it takes.
        if (!pending.completed || (now < pending.deadline && pending.generation >= lastGood)) {
            ++it;
            continue;
        }
        const auto found = std::find_if(services.begin(), services.end(),
                                        [&](const auto& row) { return row.unitName == it->first; });
        if (found == services.end() || now >= pending.deadline ||
            ServiceReachedGoal(found->state, pending.action)) {
            it = pendingServiceActions_.erase(it);
            removedPending = true;
        } else {
            ++it;
        }
    }

    std::vector<core::ServiceSnapshot> sorted(services.begin(), services.end());
    SortServices(sorted, table_sort_states_[std::size_t(ColumnTable::services)]);
    if (!removedPending && std::equal(sorted.begin(), sorted.end(), serviceRows_.begin(),
                                      serviceRows_.end(), SameServiceRow)) {
        return;
    }

    std::optional<std::string> selectedKey;
    if (services_table_ && services_table_->selectionModel() &&
        services_table_->selectionModel()->hasSelection()) {
        const int row = services_table_->currentRow();
        if (row >= 0 && std::size_t(row) < serviceRows_.size())
            selectedKey = serviceRows_[std::size_t(row)].key;
    }
    serviceRows_ = std::move(sorted);
    UpdateServiceRows();
    int reselect = -1;
    if (selectedKey) {
        for (std::size_t i = 0; i < serviceRows_.size(); ++i) {
            if (serviceRows_[i].key == *selectedKey) {
                reselect = int(i);
                break;
            }
        }
    }
    if (services_table_) SelectRowKeepingScroll(services_table_, reselect);
    UpdatePageActionButton();
}

void TaskManagerWindow::UpdateServiceRows() {
    if (!services_table_) return;
    services_table_->setRowCount(int(serviceRows_.size()));
    for (std::size_t i = 0; i < serviceRows_.size(); ++i) {
        const core::ServiceSnapshot& service = serviceRows_[i];
        const int row = int(i);
        const core::ServiceState state = DisplayedServiceState(service);
        const QString status = ServiceStatusText(service);

        auto* toggle = new QTableWidgetItem;
        toggle->setToolTip(PlainToolTip(status));
        toggle->setData(Qt::AccessibleTextRole, status);
        toggle->setData(Qt::UserRole, state == core::ServiceState::running   ? 1
                                      : state == core::ServiceState::stopped ? 0
                                                                             : -1);
        services_table_->setItem(row, 0, toggle);

        QString name = ServicesText(service.displayName);
        if (state == core::ServiceState::starting)
            name = tr("%1 — Starting…").arg(name);
        else if (state == core::ServiceState::stopping)
            name = tr("%1 — Stopping…").arg(name);
        SetItemTextIfChanged(EnsureTableItem(services_table_, row, 1), name);
        SetItemTextIfChanged(EnsureTableItem(services_table_, row, 2), ServicesPidText(service));
        const QString description = service.description.empty() && service.unitName.empty()
                                        ? QStringLiteral("—")
                                        : ServicesText(service.description);
        SetItemTextIfChanged(EnsureTableItem(services_table_, row, 3), description);
    }
    FilterServiceRows(filterBox_ ? filterBox_->text() : QString());
    FitSortableTableColumns(int(ColumnTable::services));
}

void TaskManagerWindow::FilterServiceRows(const QString& text) {
    if (!services_table_) return;
    const QString needle = text.trimmed();
    for (std::size_t i = 0; i < serviceRows_.size() && int(i) < services_table_->rowCount(); ++i) {
        const core::ServiceSnapshot& service = serviceRows_[i];
        const bool shown =
            needle.isEmpty() ||
            ServicesText(service.displayName).contains(needle, Qt::CaseInsensitive) ||
            ServicesText(service.description).contains(needle, Qt::CaseInsensitive);
        services_table_->setRowHidden(int(i), !shown);
    }
}

void TaskManagerWindow::RefreshServiceDetails() {
    if (!services_details_pane_) return;
    const int row = services_table_ ? services_table_->currentRow() : -1;
    if (!services_table_ || services_table_->selectedItems().isEmpty() || row < 0 ||
        std::size_t(row) >= serviceRows_.size() || row >= services_table_->rowCount()) {
        services_details_pane_->Clear();
        return;
    }
    const core::ServiceSnapshot& service = serviceRows_[std::size_t(row)];
    const QString status = ServiceStatusText(service);
    std::vector<LabelValueRow> rows;
    if (!service.unitName.empty()) {
        rows = {{tr("Unit name"), ServicesText(service.unitName)},
                {tr("Display name"), ServicesTextOrDash(service.displayName)},
                {tr("Status"), status},
                {tr("PID"), ServicesPidText(service)},
                {tr("Description"), ServicesTextOrDash(service.description)},
                {tr("Unit file"), ServicesTextOrDash(service.location)}};
    } else {
        rows = {{tr("Name"), ServicesTextOrDash(service.displayName)},
                {tr("Status"), status},
                {tr("PID"), ServicesPidText(service)},
                {tr("Description"), ServicesTextOrDash(service.description)},
                {tr("Location"), ServicesTextOrDash(service.location)}};
    }
    services_details_pane_->SetEntries(rows);
}

}  // namespace kavo::host::linux_client
