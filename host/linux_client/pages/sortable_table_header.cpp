/*
 * Ties a table's header to the stored settings: which columns are hidden, how wide they are, and
 * which column sorts the rows. Stored widths are applied as they stand, and visible columns
 * without one are sized to their contents, unless they stretch. Changes the user makes on the
 * header go the other way, into the settings or into the sort state, which then triggers a new
 * sort. A flag marks the code's own resizing so that it is not stored as the user's choice, and a
 * second flag, set by model signals, lets the fitting pass skip work when nothing it depends on
 * has changed.
 */
#include "host/linux_client/pages/sortable_table_header.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

namespace kavo::host::linux_client {
namespace {

// The last section that is not hidden, walking the visual order from the end; -1 when none.
int LastVisibleSection(const QHeaderView* header) {
    for (int visual = header->count() - 1; visual >= 0; --visual) {
        // Visual and logical positions differ once sections have been moved: with the visual order
        // 0, 2, 1 and section 1 hidden, the result is 2.
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical)) return logical;
    }
    return -1;
}

}  // namespace

SortableTableHeader::SortableTableHeader(ColumnTable table, QTableWidget* view,
                                         const PageContext& context, std::function<void()> resort)
    : table_(table), view_(view), context_(context), resort_(std::move(resort)) {
    WatchContents();
}

void SortableTableHeader::WatchContents() {
    if (!view_ || !view_->model()) return;
    const QAbstractItemModel* model = view_->model();
    // The signals only set a flag and measure nothing, so a refresh that changes hundreds of cells
    // costs one measurement at the next FitColumns.
    const auto changed = [this] { contentsChanged_ = true; };
    QObject::connect(model, &QAbstractItemModel::dataChanged, &lifetime_, changed);
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, &lifetime_, changed);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &lifetime_, changed);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, &lifetime_, changed);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, &lifetime_, changed);
    QObject::connect(model, &QAbstractItemModel::columnsInserted, &lifetime_, changed);
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, &lifetime_, changed);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, &lifetime_, changed);
    QObject::connect(model, &QAbstractItemModel::modelReset, &lifetime_, changed);
}

// Sorting again means refreshing the page from the sample already displayed, so a click on the
// header needs no new sample. The callback holds `page` by reference, so the page must outlive the
// returned header.
std::unique_ptr<SortableTableHeader> SortableTableHeader::ForPage(
    ColumnTable table, QTableWidget* view, const PageContext& context, Page& page,
    std::function<void()> selectionChanged) {
    const std::function<std::shared_ptr<const core::SystemSnapshot>()> displayed =
        context.displayedSample;
    auto header = std::make_unique<SortableTableHeader>(table, view, context, [&page, displayed] {
        if (!displayed) return;
        if (const auto snapshot = displayed()) page.Refresh(*snapshot);
    });
    const std::function<void()> actionChanged = context.pageActionChanged;
    // Tied to the header's lifetime_, so the connection ends with this object even if the table
    // lives on.
    QObject::connect(view, &QTableWidget::itemSelectionChanged, &header->lifetime_,
                     [selectionChanged = std::move(selectionChanged), actionChanged] {
                         if (selectionChanged) selectionChanged();
                         if (actionChanged) actionChanged();
                     });
    header->Configure();
    return header;
}

// Meant to run once per table, since each call would connect another set of handlers.
void SortableTableHeader::Configure() {
    if (!view_) return;
    QHeaderView* header = view_->horizontalHeader();
    // Applied before sectionResized is connected below.
    ApplyStoredLayout();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Cleared before the handlers exist, so set-up never counts as the user's sort.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    // Qt emits customContextMenuRequested only under this policy.
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(header, &QWidget::customContextMenuRequested, &lifetime_,
                     [this](const QPoint& position) { ShowColumnMenu(position); });
    QObject::connect(header, &QHeaderView::sectionResized, &lifetime_,
                     [this](int column, int oldSize, int newSize) {
                         OnSectionResized(column, oldSize, newSize);
                     });
    QObject::connect(
        header, &QHeaderView::sortIndicatorChanged, &lifetime_,
        [this](int column, Qt::SortOrder order) { OnSortIndicatorChanged(column, order); });
}

void SortableTableHeader::ApplyStoredLayout() {
    if (!view_) return;
    QHeaderView* header = view_->horizontalHeader();
    const ColumnLayout layout = LoadColumnLayout(table_, context_.settings());
    const ColumnTableSpec& spec = ColumnTableSpecFor(table_);
    // Takes the smaller count, so neither the table's specification nor the header is indexed past
    // its end: 9 specified columns on a header of 7 handle 7.
    const int count = std::min(int(spec.columnCount), header->count());
    // Resizing and hiding sections emits sectionResized at once; while this is set,
    // OnSectionResized ignores it and nothing is written back to the settings.
    adjusting_ = true;
    for (int column = 0; column < count; ++column) {
        header->setSectionResizeMode(
            column, column == spec.stretchColumn ? QHeaderView::Stretch : QHeaderView::Interactive);
        header->setSectionHidden(column, layout.hidden[std::size_t(column)]);
        // A column without a stored width is left to FitColumns.
        if (const auto width = layout.widths[std::size_t(column)])
            header->resizeSection(column, *width);
    }
    // Without its own stretching column the table still fills its width.
    header->setStretchLastSection(spec.stretchColumn >= 0 && spec.stretchColumn < count &&
                                  header->isSectionHidden(spec.stretchColumn));
    adjusting_ = false;
    // Forces the fitting pass to measure again, even where its inputs equal those of the last
    // pass.
    contentsChanged_ = true;
    FitColumns();
}

void SortableTableHeader::FitColumns() {
    if (!view_) return;
    const QHeaderView* header = view_->horizontalHeader();
    // -1 matches no column, so nothing is excluded below unless the last section stretches.
    const int lastVisible = header->stretchLastSection() ? LastVisibleSection(header) : -1;
    const core::SettingsRecord& settings = context_.settings();
    FitInputs inputs;
    inputs.columns = header->count();
    inputs.fitted.resize(std::size_t(inputs.columns));
    for (int column = 0; column < inputs.columns; ++column) {
        inputs.fitted[std::size_t(column)] =
            !header->isSectionHidden(column) &&
            header->sectionResizeMode(column) != QHeaderView::Stretch && column != lastVisible &&
            !HasStoredColumnWidth(table_, column, settings);
    }
    // Hiding a row changes the view and not the model, so no watched signal reports it; the hidden
    // rows are compared instead.
    const int rows = view_->rowCount();
    inputs.hiddenRows.resize(std::size_t(rows));
    for (int row = 0; row < rows; ++row)
        inputs.hiddenRows[std::size_t(row)] = view_->isRowHidden(row);
    // The view measures the rows around those on screen, so a scroll can change the widths.
    inputs.firstRowShown = view_->verticalHeader()->visualIndexAt(0);
    inputs.viewport = view_->viewport()->size();
    inputs.visible = view_->isVisible();
    inputs.sortColumn = sort_.column;
    inputs.sortOrder = int(sort_.order);
    inputs.font = view_->font();
    inputs.headerFont = header->font();
    inputs.style = view_->style();
    // Both tests are needed: the flag covers changed contents, the comparison covers what the
    // model does not announce, such as a new font, viewport size or scroll position.
    if (!contentsChanged_ && inputs == fitted_) return;

    adjusting_ = true;
    for (int column = 0; column < inputs.columns; ++column) {
        if (inputs.fitted[std::size_t(column)]) view_->resizeColumnToContents(column);
    }
    adjusting_ = false;
    contentsChanged_ = false;
    fitted_ = std::move(inputs);
}

void SortableTableHeader::OnSectionResized(int column, int oldSize, int newSize) {
    // A size from or to 0 is a section being hidden or shown, not a width the user chose.
    if (adjusting_ || !view_ || oldSize == 0 || newSize == 0) return;
    const QHeaderView* header = view_->horizontalHeader();
    // A stretched section gets its width from the space left over, so storing it would fix a width
    // nobody chose. The same goes for a stretched last section.
    if (header->sectionResizeMode(column) == QHeaderView::Stretch) return;
    if (header->stretchLastSection() && column == LastVisibleSection(header)) return;
    context_.changeSettings([&](core::SettingsRecord& settings) {
        StoreColumnWidth(table_, column, newSize, settings);
    });
}

void SortableTableHeader::OnSortIndicatorChanged(int column, Qt::SortOrder order) {
    if (!view_) return;
    // A negative column means no sort and is accepted like a sortable one.
    if (column < 0 || IsColumnSortable(table_, column)) {
        // Set before resort_ runs, so that a refresh started there already finds the new order.
        sort_ = TableSortState{column, order};
        if (resort_) resort_();
        return;
    }
    QHeaderView* header = view_->horizontalHeader();
    // Putting the indicator back would emit sortIndicatorChanged again and sort a second time for
    // a click that changed nothing.
    const QSignalBlocker blocker(header);
    header->setSortIndicator(sort_.column, sort_.order);
}

void SortableTableHeader::ShowColumnMenu(const QPoint& position) {
    if (!view_) return;
    QMenu menu(context_.dialogParent);
    FillColumnMenu(&menu);
    const QPoint global = view_->horizontalHeader()->mapToGlobal(position);
    QAction* chosen = context_.execMenu ? context_.execMenu(menu, global) : menu.exec(global);
    if (!chosen) return;
    // QMenu toggles a checkable entry before exec returns, so isChecked is already the wanted
    // state: picking the checked entry of visible column 3 unchecks it and calls
    // SetColumnHidden(3, true).
    SetColumnHidden(chosen->data().toInt(), !chosen->isChecked());
}

void SortableTableHeader::FillColumnMenu(QMenu* menu) {
    if (!view_ || !menu) return;
    const QHeaderView* header = view_->horizontalHeader();
    const int alwaysVisible = ColumnTableSpecFor(table_).alwaysVisibleColumn;
    for (int column = 0; column < view_->columnCount(); ++column) {
        const QTableWidgetItem* title = view_->horizontalHeaderItem(column);
        QAction* entry = menu->addAction(title ? title->text() : QString());
        entry->setCheckable(true);
        entry->setChecked(!header->isSectionHidden(column));
        entry->setEnabled(column != alwaysVisible);
        // The entries have no handlers of their own; ShowColumnMenu reads the column from this
        // data.
        entry->setData(column);
    }
}

void SortableTableHeader::SetColumnHidden(int column, bool hidden) {
    if (!view_ || column < 0) return;
    // The column that must stay visible is refused here too, not only greyed out in the menu.
    if (std::uint32_t(column) >= ColumnCount(table_) || column >= view_->columnCount() ||
        column == ColumnTableSpecFor(table_).alwaysVisibleColumn) {
        return;
    }
    const QHeaderView* header = view_->horizontalHeader();
    // Starts from what the header shows now, as the whole set is stored at once: with 5 columns
    // and column 1 hidden, hiding column 3 stores 0, 1, 0, 1, 0.
    std::vector<bool> bits(std::size_t(header->count()), false);
    for (int section = 0; section < header->count(); ++section)
        bits[std::size_t(section)] = header->isSectionHidden(section);
    bits[std::size_t(column)] = hidden;
    context_.changeSettings(
        [&](core::SettingsRecord& settings) { StoreHiddenColumns(table_, bits, settings); });
    // Reads the layout back from the settings, so it must follow the change above; it also moves
    // the stretch to the last section when the stretching column was hidden, and fits the rest
    // again.
    ApplyStoredLayout();
}

}  // namespace kavo::host::linux_client
