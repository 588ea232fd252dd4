#include <QTableWidget>

#include "host/linux_client/pages/services/services_page.h"
#include "host/linux_client/pages/sortable_table_header.h"
#include "host/linux_client/pages/startup/startup_page.h"
#include "host/linux_client/pages/users/users_page.h"
#include "host/linux_client/window/task_manager_window.h"

// The window's names for the catalogue-table headers, by table number: Startup apps (0),
// Users (1) and Services (2). Each header object holds its own sort and layout.
namespace kavo::host::linux_client {

SortableTableHeader* TaskManagerWindow::TableHeader(int table) const {
    switch (table) {
        case int(ColumnTable::startup):
            return startupPage_ ? startupPage_->Header() : nullptr;
        case int(ColumnTable::users):
            return usersPage_ ? usersPage_->Header() : nullptr;
        case int(ColumnTable::services):
            return servicesPage_ ? servicesPage_->Header() : nullptr;
        default:
            return nullptr;
    }
}

QTableWidget* TaskManagerWindow::SortableTableView(int table) const {
    const SortableTableHeader* header = TableHeader(table);
    return header ? header->View() : nullptr;
}
TableSortState TaskManagerWindow::SortableTableSortState(int table) const {
    const SortableTableHeader* header = TableHeader(table);
    return header ? header->SortState() : TableSortState{};
}
void TaskManagerWindow::ConfigureSortableTableHeader(int table) {
    if (SortableTableHeader* header = TableHeader(table)) header->Configure();
}
void TaskManagerWindow::ApplyStoredColumnLayout(int table) {
    if (SortableTableHeader* header = TableHeader(table)) header->ApplyStoredLayout();
}
void TaskManagerWindow::FitSortableTableColumns(int table) {
    if (SortableTableHeader* header = TableHeader(table)) header->FitColumns();
}
void TaskManagerWindow::OnSortableSectionResized(int table, int column, int oldSize, int newSize) {
    if (SortableTableHeader* header = TableHeader(table))
        header->OnSectionResized(column, oldSize, newSize);
}
void TaskManagerWindow::OnSortIndicatorChanged(int table, int column, Qt::SortOrder order) {
    if (SortableTableHeader* header = TableHeader(table))
        header->OnSortIndicatorChanged(column, order);
}
void TaskManagerWindow::ShowColumnMenu(int table, const QPoint& position) {
    if (SortableTableHeader* header = TableHeader(table)) header->ShowColumnMenu(position);
}
void TaskManagerWindow::FillColumnMenu(int table, QMenu* menu) {
    if (SortableTableHeader* header = TableHeader(table)) header->FillColumnMenu(menu);
}
void TaskManagerWindow::SetTableColumnHidden(int table, int column, bool hidden) {
    if (SortableTableHeader* header = TableHeader(table)) header->SetColumnHidden(column, hidden);
}

void TaskManagerWindow::RefreshSortableTable(int table) {
    if (!displayedSnapshot_) return;
    const core::SystemSnapshot& snapshot = *displayedSnapshot_;
    switch (table) {
        case int(ColumnTable::startup):
            if (startupPage_) startupPage_->Refresh(snapshot);
            break;
        case int(ColumnTable::users):
            if (usersPage_) usersPage_->Refresh(snapshot);
            break;
        case int(ColumnTable::services):
            if (servicesPage_) servicesPage_->Refresh(snapshot);
            break;
        default:
            break;
    }
}

}  // namespace kavo::host::linux_client
