#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "host/linux_client/window/task_manager_window.h"

// The headers of the Startup apps, Users and Services tables: a click sorts, a drag sizes a
// column, the context menu hides and shows columns. Hidden columns and user-set widths live in
// the settings; the sort does not outlive the window.
namespace kavo::host::linux_client {
namespace {

bool SortableTableIndexValid(int table) { return table >= 0 && table < kColumnTableCount; }

// The last section that is not hidden, walking the visual order from the end; -1 when none.
int LastVisibleSection(const QHeaderView* header) {
    for (int visual = header->count() - 1; visual >= 0; --visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical)) return logical;
    }
    return -1;
}

}  // namespace

QTableWidget* TaskManagerWindow::SortableTableView(int table) const {
    switch (table) {
        case 0:
            return startup_table_;
        case 1:
            return users_table_;
        case 2:
            return services_table_;
        default:
            return nullptr;
    }
}

TableSortState TaskManagerWindow::SortableTableSortState(int table) const {
    if (!SortableTableIndexValid(table)) return {};
    return table_sort_states_[std::size_t(table)];
}

void TaskManagerWindow::ConfigureSortableTableHeader(int table) {
    QTableWidget* view = SortableTableView(table);
    if (!view) return;
    QHeaderView* header = view->horizontalHeader();
    ApplyStoredColumnLayout(table);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Cleared before the handlers exist, so set-up never counts as the user's sort.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(header, &QWidget::customContextMenuRequested, this,
                     [this, table](const QPoint& position) { ShowColumnMenu(table, position); });
    QObject::connect(header, &QHeaderView::sectionResized, this,
                     [this, table](int column, int oldSize, int newSize) {
                         OnSortableSectionResized(table, column, oldSize, newSize);
                     });
    QObject::connect(header, &QHeaderView::sortIndicatorChanged, this,
                     [this, table](int column, Qt::SortOrder order) {
                         OnSortIndicatorChanged(table, column, order);
                     });
}

void TaskManagerWindow::ApplyStoredColumnLayout(int table) {
    QTableWidget* view = SortableTableView(table);
    if (!view) return;
    QHeaderView* header = view->horizontalHeader();
    const auto which = ColumnTable(table);
    const ColumnLayout layout = LoadColumnLayout(which, liveSettings_);
    const ColumnTableSpec& spec = ColumnTableSpecFor(which);
    const int count = std::min(int(spec.columnCount), header->count());
    adjusting_table_columns_ = true;
    for (int column = 0; column < count; ++column) {
        header->setSectionResizeMode(
            column, column == spec.stretchColumn ? QHeaderView::Stretch : QHeaderView::Interactive);
        header->setSectionHidden(column, layout.hidden[std::size_t(column)]);
        if (const auto width = layout.widths[std::size_t(column)])
            header->resizeSection(column, *width);
    }
    // Without its own stretching column the table still fills its width.
    header->setStretchLastSection(spec.stretchColumn >= 0 && spec.stretchColumn < count &&
                                  header->isSectionHidden(spec.stretchColumn));
    adjusting_table_columns_ = false;
    FitSortableTableColumns(table);
}

void TaskManagerWindow::FitSortableTableColumns(int table) {
    QTableWidget* view = SortableTableView(table);
    if (!view) return;
    const QHeaderView* header = view->horizontalHeader();
    const int lastVisible = header->stretchLastSection() ? LastVisibleSection(header) : -1;
    adjusting_table_columns_ = true;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column) ||
            header->sectionResizeMode(column) == QHeaderView::Stretch || column == lastVisible ||
            HasStoredColumnWidth(ColumnTable(table), column, liveSettings_)) {
            continue;
        }
        view->resizeColumnToContents(column);
    }
    adjusting_table_columns_ = false;
}

void TaskManagerWindow::OnSortableSectionResized(int table, int column, int oldSize, int newSize) {
    QTableWidget* view = SortableTableView(table);
    // A size from or to 0 is a section being hidden or shown, not a width the user chose.
    if (adjusting_table_columns_ || !view || oldSize == 0 || newSize == 0) return;
    const QHeaderView* header = view->horizontalHeader();
    if (header->sectionResizeMode(column) == QHeaderView::Stretch) return;
    if (header->stretchLastSection() && column == LastVisibleSection(header)) return;
    StoreColumnWidth(ColumnTable(table), column, newSize, liveSettings_);
    RequestSettingsSave();
}

void TaskManagerWindow::OnSortIndicatorChanged(int table, int column, Qt::SortOrder order) {
    QTableWidget* view = SortableTableView(table);
    if (!view) return;
    if (column < 0 || IsColumnSortable(ColumnTable(table), column)) {
        table_sort_states_[std::size_t(table)] = TableSortState{column, order};
        RefreshSortableTable(table);
        return;
    }
    QHeaderView* header = view->horizontalHeader();
    const TableSortState kept = table_sort_states_[std::size_t(table)];
    const QSignalBlocker blocker(header);
    header->setSortIndicator(kept.column, kept.order);
}

void TaskManagerWindow::RefreshSortableTable(int table) {
    if (!displayedSnapshot_) return;
    const core::SystemSnapshot& snapshot = *displayedSnapshot_;
    switch (table) {
        case 0:
            RefreshStartupTable(snapshot);
            RefreshStartupDetails();
            break;
        case 1:
            RefreshUsersTable(snapshot);
            RefreshUserDetails();
            break;
        case 2:
            RefreshServicesTable(snapshot);
            RefreshServiceDetails();
            break;
        default:
            break;
    }
}

void TaskManagerWindow::ShowColumnMenu(int table, const QPoint& position) {
    QTableWidget* view = SortableTableView(table);
    if (!view) return;
    QMenu menu(this);
    FillColumnMenu(table, &menu);
    const QPoint global = view->horizontalHeader()->mapToGlobal(position);
    QAction* chosen = seams_.execMenu ? seams_.execMenu(menu, global) : menu.exec(global);
    if (!chosen) return;
    SetTableColumnHidden(table, chosen->data().toInt(), !chosen->isChecked());
}

void TaskManagerWindow::FillColumnMenu(int table, QMenu* menu) {
    QTableWidget* view = SortableTableView(table);
    if (!view || !menu) return;
    const QHeaderView* header = view->horizontalHeader();
    const int alwaysVisible = ColumnTableSpecFor(ColumnTable(table)).alwaysVisibleColumn;
    for (int column = 0; column < view->columnCount(); ++column) {
        const QTableWidgetItem* title = view->horizontalHeaderItem(column);
        QAction* entry = menu->addAction(title ? title->text() : QString());
        entry->setCheckable(true);
        entry->setChecked(!header->isSectionHidden(column));
        entry->setEnabled(column != alwaysVisible);
        entry->setData(column);
    }
}

void TaskManagerWindow::SetTableColumnHidden(int table, int column, bool hidden) {
    QTableWidget* view = SortableTableView(table);
    if (!view || column < 0) return;
    const auto which = ColumnTable(table);
    if (std::uint32_t(column) >= ColumnCount(which) || column >= view->columnCount() ||
        column == ColumnTableSpecFor(which).alwaysVisibleColumn) {
        return;
    }
    const QHeaderView* header = view->horizontalHeader();
    std::vector<bool> bits(std::size_t(header->count()), false);
    for (int section = 0; section < header->count(); ++section)
        bits[std::size_t(section)] = header->isSectionHidden(section);
    bits[std::size_t(column)] = hidden;
    StoreHiddenColumns(which, bits, liveSettings_);
    ApplyStoredColumnLayout(table);
    RequestSettingsSave();
}

}  // namespace kavo::host::linux_client
