/*
 * Turns each system sample into the rows, cells and details pane of the startup list. RefreshTable
 * copies the sample's items into rows_, lays the pending states over them, sorts, rewrites the
 * cells and then looks for the item that was selected before. Table row i shows rows_[i], and the
 * filter, the details pane and the state cells rely on that pairing. MarkPendingState shows a new
 * state at once and records it in pending_, so that samples still carrying the old state do not
 * flip it back.
 */
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QTableWidget>
#include <algorithm>
#include <chrono>

#include "host/linux_client/pages/startup/startup_details.h"
#include "host/linux_client/pages/startup/startup_page.h"
#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/widgets/detail_pane_widget.h"
#include "host/linux_client/widgets/enabled_state_delegate.h"
#include "host/linux_client/widgets/table_updates.h"

// The Startup apps table and its details pane, rewritten with each sample while the page is on
// screen; the pane adds facts about the program file the selected item starts.
namespace kavo::host::linux_client {
namespace {

// Two inventory periods and a margin: an inventory run that began before the write may still
// report the old state once.
constexpr std::chrono::seconds kPendingStateWindow{65};

// Name, command and state are left out of the comparison, so an item is still found after its
// state or its command line has changed.
bool SameStartupIdentity(const core::StartupItemSnapshot& a, const core::StartupItemSnapshot& b) {
    return a.source == b.source && a.location == b.location && a.entryName == b.entryName;
}

}  // namespace

void StartupPage::RefreshTable(const core::SystemSnapshot& s) {
    // Copied by value before rows_ is replaced: after the new sort the same row number may belong
    // to another item.
    std::optional<core::StartupItemSnapshot> selected;
    if (table_ && table_->selectionModel() && table_->selectionModel()->hasSelection()) {
        const int row = table_->currentRow();
        if (row >= 0 && std::size_t(row) < rows_.size()) selected = rows_[std::size_t(row)];
    }
    if (s.startupItems)
        rows_.assign(s.startupItems->begin(), s.startupItems->end());
    else
        rows_.clear();
    // Must run before the sort, so that the order is worked out from the states the cells will
    // show.
    ApplyPendingStates();
    SortStartupItems(rows_, header_ ? header_->SortState() : TableSortState{});
    if (!table_) return;

    table_->setRowCount(int(rows_.size()));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const core::StartupItemSnapshot& item = rows_[i];
        const int row = int(i);
        SetStateCell(row, item.state);
        SetItemTextIfChanged(EnsureTableItem(table_, row, 1), QString::fromStdString(item.name));
        SetItemTextIfChanged(EnsureTableItem(table_, row, 2), QString::fromStdString(item.command));
    }
    FilterRows(context_.filterText ? context_.filterText() : QString());
    if (header_) header_->FitColumns();

    // Stays -1 when nothing was selected or the selected item is no longer in the sample.
    int reselect = -1;
    if (selected) {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (SameStartupIdentity(rows_[i], *selected)) {
                reselect = int(i);
                break;
            }
        }
    }
    SelectRowKeepingScroll(table_, reselect);
}

void StartupPage::SetStateCell(int row, core::StartupState state) {
    // The cell is rewritten in place, so a toggle keeps the row's selection.
    QTableWidgetItem* cell = EnsureTableItem(table_, row, 0);
    const QString word = state == core::StartupState::enabled    ? QMainWindow::tr("Enabled")
                         : state == core::StartupState::disabled ? QMainWindow::tr("Disabled")
                                                                 : QMainWindow::tr("Unknown");
    cell->setToolTip(word);
    const int shown = state == core::StartupState::enabled    ? 1
                      : state == core::StartupState::disabled ? 0
                                                              : -1;
    cell->setData(Qt::UserRole, shown);
    // A screen reader hears the state and the box the cell paints.
    cell->setData(Qt::AccessibleTextRole, word);
    cell->setData(Qt::CheckStateRole, EnabledStateCheck(shown));
}

std::chrono::steady_clock::time_point StartupPage::Now() const {
    return context_.clock ? context_.clock() : std::chrono::steady_clock::now();
}

// Lays the awaited states over fresh rows. An entry is dropped once its item is gone, the sample
// agrees with it or its deadline is reached. For example, an item disabled at 0 s stays shown as
// disabled when a sample at 30 s still says enabled; from 65 s on the sample's own state shows.
void StartupPage::ApplyPendingStates() {
    const auto now = Now();
    for (auto it = pending_.begin(); it != pending_.end();) {
        const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const auto& item) {
            return item.entryName == it->first;
        });
        if (row == rows_.end() || row->state == it->second.state || now >= it->second.deadline) {
            // Erasing yields the next entry, which is why the loop header has no increment.
            it = pending_.erase(it);
            continue;
        }
        row->state = it->second.state;
        ++it;
    }
}

// Marking the same entry again replaces the awaited state and restarts its window. The row keeps
// its place until the next RefreshTable sorts again.
void StartupPage::MarkPendingState(const std::string& entryName, core::StartupState state) {
    pending_[entryName] = {state, Now() + kPendingStateWindow};
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].entryName != entryName) continue;
        rows_[i].state = state;
        if (table_ && int(i) < table_->rowCount()) SetStateCell(int(i), state);
    }
    RefreshDetails();
}

void StartupPage::FilterRows(const QString& text) {
    FilterTableRows(table_, rows_.size(), text, [this](std::size_t row) {
        return QStringList{QString::fromStdString(rows_[row].name),
                           QString::fromStdString(rows_[row].extraText)};
    });
}

// Reads the item through the table's current row, so rows_ and the table must already be in step.
// Without a selected row the pane is cleared; a command that resolves to no program still gets its
// rows, with empty file facts.
void StartupPage::RefreshDetails() {
    if (!details_) return;
    const int row = table_ ? table_->currentRow() : -1;
    if (!table_ || table_->selectedItems().isEmpty() || row < 0 ||
        std::size_t(row) >= rows_.size()) {
        details_->Clear();
        return;
    }
    const core::StartupItemSnapshot& item = rows_[std::size_t(row)];
    const bool userEntry = item.source == core::StartupSource::userXdgAutostart;
    const std::optional<QString> program =
        ResolveStartupProgram(QString::fromStdString(item.command), userEntry);
    const ExecutableFileInfo info =
        program ? DescribeExecutableFile(*program, userEntry) : ExecutableFileInfo{};
    details_->SetEntries(StartupDetailRows(item, info));
}

}  // namespace kavo::host::linux_client
