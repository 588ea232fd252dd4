#include <QBrush>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableWidget>

#include "host/linux_client/widgets/table_updates.h"
#include "host/linux_client/window/task_manager_window.h"

// The Users table and its details pane, rewritten with each sample while the page is on screen.
namespace kavo::host::linux_client {

void TaskManagerWindow::RefreshUsersTable(const core::SystemSnapshot& snapshot) {
    std::optional<UsersRowKey> selected;
    if (users_table_ && users_table_->selectionModel() &&
        users_table_->selectionModel()->hasSelection()) {
        const int row = users_table_->currentRow();
        if (row >= 0 && std::size_t(row) < users_row_keys_.size())
            selected = users_row_keys_[std::size_t(row)];
    }
    const TableSortState sort = table_sort_states_[std::size_t(ColumnTable::users)];
    std::vector<UsersRowGroup> groups =
        BuildUsersRowGroups(snapshot, liveSettings_.expandedUserIDs, sort.column);
    SortUserRows(groups, sort.column, sort.order);

    users_row_keys_.clear();
    if (!users_table_) {
        for (const UsersRowGroup& group : groups) {
            users_row_keys_.push_back(group.session.key);
            for (const UsersRow& process : group.processes) users_row_keys_.push_back(process.key);
        }
        return;
    }
    std::size_t rowCount = 0;
    for (const UsersRowGroup& group : groups) rowCount += 1 + group.processes.size();
    users_table_->setRowCount(int(rowCount));
    UpdateUsersBranchIcons(users_table_, users_branch_icons_);
    const int columns = std::min(users_table_->columnCount(), kUsersColumnCount);
    int row = 0;
    const auto write = [&](const UsersRow& data) {
        for (int column = 0; column < columns; ++column)
            SetItemTextIfChanged(EnsureTableItem(users_table_, row, column),
                                 data.texts[std::size_t(column)]);
        users_row_keys_.push_back(data.key);
        const QIcon& icon =
            users_branch_icons_.icons[data.hasChildren ? (data.expanded ? 2 : 1) : 0];
        QTableWidgetItem* first = EnsureTableItem(users_table_, row, 0);
        if (first->icon().cacheKey() != icon.cacheKey()) first->setIcon(icon);
        if (columns > 3)
            SetItemDataIfChanged(EnsureTableItem(users_table_, row, 3), Qt::BackgroundRole,
                                 QBrush(data.cpuHeat));
        if (columns > 4)
            SetItemDataIfChanged(EnsureTableItem(users_table_, row, 4), Qt::BackgroundRole,
                                 QBrush(data.memoryHeat));
        ++row;
    };
    for (const UsersRowGroup& group : groups) {
        write(group.session);
        for (const UsersRow& process : group.processes) write(process);
    }
    FilterUserRows(filterBox_ ? filterBox_->text() : QString());
    FitSortableTableColumns(int(ColumnTable::users));

    if (!selected) return;
    for (std::size_t i = 0; i < users_row_keys_.size(); ++i) {
        if (SameUsersRow(users_row_keys_[i], *selected)) {
            SelectRowKeepingScroll(users_table_, int(i));
            return;
        }
    }
    // The selected session or process is gone. Left alone, the selection would now sit on
    // whichever row moved into its place, and Disconnect would act on that session.
    users_table_->selectionModel()->clear();
}

void TaskManagerWindow::FilterUserRows(const QString& text) {
    if (!users_table_) return;
    const int rows = std::min(int(users_row_keys_.size()), users_table_->rowCount());
    std::vector<QString> firstColumn;
    firstColumn.reserve(std::size_t(rows));
    for (int row = 0; row < rows; ++row) {
        const QTableWidgetItem* item = users_table_->item(row, 0);
        firstColumn.push_back(item ? item->text() : QString());
    }
    const std::vector<bool> shown = UsersRowsShownByFilter(users_row_keys_, firstColumn, text);
    for (int row = 0; row < rows; ++row) {
        const bool hidden = !shown[std::size_t(row)];
        if (users_table_->isRowHidden(row) != hidden) users_table_->setRowHidden(row, hidden);
    }
}

void TaskManagerWindow::RefreshUserDetails() {
    if (!users_details_pane_) return;
    const int row = users_table_ ? users_table_->currentRow() : -1;
    if (!users_table_ || users_table_->selectedItems().isEmpty() || !displayedSnapshot_ ||
        row < 0 || std::size_t(row) >= users_row_keys_.size()) {
        users_details_pane_->Clear();
        return;
    }
    const core::SystemSnapshot& snapshot = *displayedSnapshot_;
    const UsersRowKey& key = users_row_keys_[std::size_t(row)];
    if (!key.isSessionRow) {
        const core::ProcessSnapshot* found = nullptr;
        if (key.hasProcess) {
            for (const core::ProcessSnapshot& process : snapshot.processes) {
                if (process.key == key.process) {
                    found = &process;
                    break;
                }
            }
        }
        if (found)
            users_details_pane_->SetEntries(BuildProcessDetailsText(*found));
        else
            users_details_pane_->Clear();
        return;
    }
    for (const core::SessionSnapshot& session : snapshot.sessions) {
        if (SessionTargetOf(session) == key.session) {
            users_details_pane_->SetEntries(BuildUserSessionDetailRows(session, snapshot));
            return;
        }
    }
    users_details_pane_->Clear();
}

}  // namespace kavo::host::linux_client
