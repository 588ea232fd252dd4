#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableWidget>

#include "host/linux_client/pages/startup/startup_details.h"
#include "host/linux_client/widgets/table_updates.h"
#include "host/linux_client/window/task_manager_window.h"

// The Startup apps table and its details pane, rewritten with each sample while the page is on
// screen; the pane adds facts about the program file the selected item starts.
namespace kavo::host::linux_client {
namespace {

bool SameStartupIdentity(const core::StartupItemSnapshot& a, const core::StartupItemSnapshot& b) {
    return a.source == b.source && a.location == b.location && a.entryName == b.entryName;
}

}  // namespace

void TaskManagerWindow::RefreshStartupTable(const core::SystemSnapshot& s) {
    std::optional<core::StartupItemSnapshot> selected;
    if (startup_table_ && startup_table_->selectionModel() &&
        startup_table_->selectionModel()->hasSelection()) {
        const int row = startup_table_->currentRow();
        if (row >= 0 && std::size_t(row) < startup_rows_.size())
            selected = startup_rows_[std::size_t(row)];
    }
    if (s.startupItems)
        startup_rows_.assign(s.startupItems->begin(), s.startupItems->end());
    else
        startup_rows_.clear();
    SortStartupItems(startup_rows_, table_sort_states_[std::size_t(ColumnTable::startup)]);
    if (!startup_table_) return;

    startup_table_->setRowCount(int(startup_rows_.size()));
    for (std::size_t i = 0; i < startup_rows_.size(); ++i) {
        const core::StartupItemSnapshot& item = startup_rows_[i];
        const int row = int(i);
        auto* state = new QTableWidgetItem;
        state->setToolTip(item.state == core::StartupState::enabled    ? tr("Enabled")
                          : item.state == core::StartupState::disabled ? tr("Disabled")
                                                                       : tr("Unknown"));
        state->setData(Qt::UserRole, item.state == core::StartupState::enabled    ? 1
                                     : item.state == core::StartupState::disabled ? 0
                                                                                  : -1);
        startup_table_->setItem(row, 0, state);
        SetItemTextIfChanged(EnsureTableItem(startup_table_, row, 1),
                             QString::fromStdString(item.name));
        SetItemTextIfChanged(EnsureTableItem(startup_table_, row, 2),
                             QString::fromStdString(item.command));
    }
    FilterStartupRows(filterBox_ ? filterBox_->text() : QString());
    FitSortableTableColumns(int(ColumnTable::startup));

    int reselect = -1;
    if (selected) {
        for (std::size_t i = 0; i < startup_rows_.size(); ++i) {
            if (SameStartupIdentity(startup_rows_[i], *selected)) {
                reselect = int(i);
                break;
            }
        }
    }
    SelectRowKeepingScroll(startup_table_, reselect);
}

void TaskManagerWindow::FilterStartupRows(const QString& text) {
    if (!startup_table_) return;
    const QString needle = text.trimmed();
    for (std::size_t i = 0; i < startup_rows_.size() && int(i) < startup_table_->rowCount(); ++i) {
        const core::StartupItemSnapshot& item = startup_rows_[i];
        const bool shown =
            needle.isEmpty() ||
            QString::fromStdString(item.name).contains(needle, Qt::CaseInsensitive) ||
            QString::fromStdString(item.extraText).contains(needle, Qt::CaseInsensitive);
        startup_table_->setRowHidden(int(i), !shown);
    }
}

void TaskManagerWindow::RefreshStartupDetails() {
    if (!startup_details_pane_) return;
    const int row = startup_table_ ? startup_table_->currentRow() : -1;
    if (!startup_table_ || startup_table_->selectedItems().isEmpty() || row < 0 ||
        std::size_t(row) >= startup_rows_.size()) {
        startup_details_pane_->Clear();
        return;
    }
    const core::StartupItemSnapshot& item = startup_rows_[std::size_t(row)];
    const std::optional<QString> program =
        ResolveStartupProgram(QString::fromStdString(item.command));
    const ExecutableFileInfo info =
        program ? DescribeExecutableFile(*program) : ExecutableFileInfo{};
    startup_details_pane_->SetEntries(StartupDetailRows(item, info));
}

}  // namespace kavo::host::linux_client
