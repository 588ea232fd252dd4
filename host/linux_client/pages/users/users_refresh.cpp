/*
 * Turns a sample into table rows, keeps filter and selection in step with them, and fills the
 * details pane from the current row. The methods share rowKeys_, which holds one identity per
 * table row in table order. RefreshTable rebuilds it, FilterRows pairs it with the column 0 texts,
 * and RefreshDetails uses it to find the current row's session or process in the displayed sample.
 * The last two therefore depend on the keys left by the latest RefreshTable.
 */
#include <QBrush>
#include <QItemSelectionModel>
#include <QTableWidget>

#include "host/linux_client/page_kit/process_details_text.h"
#include "host/linux_client/pages/users/users_page.h"
#include "host/linux_client/widgets/detail_pane_widget.h"
#include "host/linux_client/widgets/table_updates.h"

// The Users table and its details pane, rewritten with each sample while the page is on screen.
namespace kavo::host::linux_client {

void UsersPage::RefreshTable(const core::SystemSnapshot& snapshot) {
    // Read before anything is rewritten: the current row number only has meaning against the old
    // rowKeys_, which is cleared below.
    std::optional<UsersRowKey> selected;
    if (table_ && table_->selectionModel() && table_->selectionModel()->hasSelection()) {
        const int row = table_->currentRow();
        if (row >= 0 && std::size_t(row) < rowKeys_.size()) selected = rowKeys_[std::size_t(row)];
    }
    const TableSortState sort = header_ ? header_->SortState() : TableSortState{};
    std::vector<UsersRowGroup> groups =
        BuildUsersRowGroups(snapshot, context_.settings().expandedUserIDs, sort.column);
    SortUserRows(groups, sort.column, sort.order);

    rowKeys_.clear();
    // Without a table the keys are still collected, in the same order the rows would have had.
    if (!table_) {
        for (const UsersRowGroup& group : groups) {
            rowKeys_.push_back(group.session.key);
            for (const UsersRow& process : group.processes) rowKeys_.push_back(process.key);
        }
        return;
    }
    std::size_t rowCount = 0;
    // One row for the session plus one per listed process: two sessions, one of them expanded with
    // three processes, give (1 + 3) + 1 = 5 rows.
    for (const UsersRowGroup& group : groups) rowCount += 1 + group.processes.size();
    table_->setRowCount(int(rowCount));
    UpdateUsersBranchIcons(table_, branchIcons_);
    const int columns = std::min(table_->columnCount(), kUsersColumnCount);
    int row = 0;
    // Writes one row and appends its key in the same step, which keeps rowKeys_ parallel to the
    // table rows.
    const auto write = [&](const UsersRow& data) {
        for (int column = 0; column < columns; ++column)
            SetItemTextIfChanged(EnsureTableItem(table_, row, column),
                                 data.texts[std::size_t(column)]);
        rowKeys_.push_back(data.key);
        // Process rows have no children and take icon 0, a blank of the same size, so their text
        // starts where the text of rows with an indicator does.
        const QIcon& icon = branchIcons_.icons[data.hasChildren ? (data.expanded ? 2 : 1) : 0];
        QTableWidgetItem* first = EnsureTableItem(table_, row, 0);
        // QIcon has no equality operator; the cache key tells whether the cell already shows this
        // icon.
        if (first->icon().cacheKey() != icon.cacheKey()) first->setIcon(icon);
        if (columns > 3)
            SetItemDataIfChanged(EnsureTableItem(table_, row, 3), Qt::BackgroundRole,
                                 QBrush(data.cpuHeat));
        if (columns > 4)
            SetItemDataIfChanged(EnsureTableItem(table_, row, 4), Qt::BackgroundRole,
                                 QBrush(data.memoryHeat));
        ++row;
    };
    for (const UsersRowGroup& group : groups) {
        write(group.session);
        for (const UsersRow& process : group.processes) write(process);
    }
    // Must follow the writes, since FilterRows reads the new keys and texts. A hidden flag belongs
    // to a row position, so it has to be worked out again once rows have moved.
    FilterRows(context_.filterText ? context_.filterText() : QString());
    if (header_) header_->FitColumns();

    if (!selected) return;
    // The row is found by identity, not position: a session that moved from row 2 to row 5 stays
    // selected at row 5.
    for (std::size_t i = 0; i < rowKeys_.size(); ++i) {
        if (SameUsersRow(rowKeys_[i], *selected)) {
            SelectRowKeepingScroll(table_, int(i));
            return;
        }
    }
    // The selected session or process is gone. Left alone, the selection would now sit on
    // whichever row moved into its place, and Disconnect would act on that session.
    table_->selectionModel()->clear();
}

void UsersPage::FilterRows(const QString& text) {
    if (!table_) return;
    const int rows = std::min(int(rowKeys_.size()), table_->rowCount());
    std::vector<QString> firstColumn;
    firstColumn.reserve(std::size_t(rows));
    for (int row = 0; row < rows; ++row) {
        const QTableWidgetItem* item = table_->item(row, 0);
        // A missing item counts as empty text, which keeps the texts paired with the keys by
        // index.
        firstColumn.push_back(item ? item->text() : QString());
    }
    const std::vector<bool> shown = UsersRowsShownByFilter(rowKeys_, firstColumn, text);
    for (int row = 0; row < rows; ++row) {
        const bool hidden = !shown[std::size_t(row)];
        if (table_->isRowHidden(row) != hidden) table_->setRowHidden(row, hidden);
    }
}

void UsersPage::RefreshDetails() {
    if (!details_) return;
    const int row = table_ ? table_->currentRow() : -1;
    const auto displayed = context_.displayedSample ? context_.displayedSample() : nullptr;
    // A current row can remain after the selection is cleared, so both are checked before the pane
    // shows anything.
    if (!table_ || table_->selectedItems().isEmpty() || !displayed || row < 0 ||
        std::size_t(row) >= rowKeys_.size()) {
        details_->Clear();
        return;
    }
    const core::SystemSnapshot& snapshot = *displayed;
    const UsersRowKey& key = rowKeys_[std::size_t(row)];
    if (!key.isSessionRow) {
        const core::ProcessSnapshot* found = nullptr;
        // The key holds only an identity, so the figures are looked up in the displayed sample; a
        // process that is no longer there clears the pane.
        if (key.hasProcess) {
            for (const core::ProcessSnapshot& process : snapshot.processes) {
                if (process.key == key.process) {
                    found = &process;
                    break;
                }
            }
        }
        if (found)
            details_->SetEntries(BuildProcessDetailsText(*found));
        else
            details_->Clear();
        return;
    }
    for (const core::SessionSnapshot& session : snapshot.sessions) {
        if (SessionTargetOf(session) == key.session) {
            details_->SetEntries(BuildUserSessionDetailRows(session, snapshot));
            return;
        }
    }
    details_->Clear();
}

}  // namespace kavo::host::linux_client
