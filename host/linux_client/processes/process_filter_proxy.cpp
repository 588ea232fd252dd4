/*
 * Filters and sorts the process table between the source model and its view. Changes in the source
 * and a new filter text only mark the order as stale; the owner has to call SortIfStale, which
 * sorts again only if the order is really broken. Filtering and comparing read the source's cell
 * records directly where they exist, and lookups translate between proxy and source indexes.
 * InSortOrder relies on the same lessThan as the sort, so the two agree on what is in order.
 */
#include "host/linux_client/processes/process_filter_proxy.h"

namespace kavo::host::linux_client {

ProcessFilterProxyModel::ProcessFilterProxyModel(ProcessTableModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), source_(source) {
    setSourceModel(source);
    setSortRole(kProcessSortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    // With dynamic sorting on, the base class would re-sort on source changes by itself and the
    // stale flag would serve no purpose.
    setDynamicSortFilter(false);
    setRecursiveFilteringEnabled(true);
    const auto stale = [this] { sort_stale_ = true; };
    connect(source, &QAbstractItemModel::dataChanged, this, stale);
    connect(source, &QAbstractItemModel::rowsInserted, this, stale);
    connect(source, &QAbstractItemModel::rowsRemoved, this, stale);
    connect(source, &QAbstractItemModel::modelReset, this, stale);
    connect(source, &QAbstractItemModel::layoutChanged, this, stale);
}

// A new column or direction sorts at once. With the same order and a stale flag, the rows are
// walked first and sorted only if a pair is out of place. A negative column means no sorting,
// which InSortOrder cannot check, so it goes straight to sort.
void ProcessFilterProxyModel::SortIfStale(int column, Qt::SortOrder order) {
    const bool sameOrder = column == sortColumn() && order == sortOrder();
    if (!sort_stale_ && sameOrder) return;
    if (!sameOrder || column < 0 || !InSortOrder(QModelIndex())) sort(column, order);
    sort_stale_ = false;
}

// Comparing neighbours is enough to tell whether a level is sorted. Children are checked level by
// level, as each parent's rows are sorted on their own.
bool ProcessFilterProxyModel::InSortOrder(const QModelIndex& parent) const {
    const int rows = rowCount(parent);
    const int column = sortColumn();
    const bool ascending = sortOrder() == Qt::AscendingOrder;
    QModelIndex before;
    for (int row = 0; row < rows; ++row) {
        const QModelIndex at = mapToSource(index(row, column, parent));
        // The base class sorts stably with lessThan ascending and with its arguments swapped
        // descending; a row that sorts before its upper neighbour would move.
        if (before.isValid() && (ascending ? lessThan(at, before) : lessThan(before, at)))
            return false;
        before = at;
    }
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = index(row, 0, parent);
        if (source_->rowCount(mapToSource(child)) > 0 && !InSortOrder(child)) return false;
    }
    return true;
}

ProcessFilterProxyModel::~ProcessFilterProxyModel() = default;

void ProcessFilterProxyModel::SetFilterText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed == filter_text_) return;
    filter_text_ = trimmed;
    // Rows let in by the new text may not stand in order, so the next SortIfStale has to check
    // them.
    sort_stale_ = true;
    invalidateFilter();
}

void ProcessFilterProxyModel::multiData(const QModelIndex& index,
                                        QModelRoleDataSpan roleDataSpan) const {
    const QModelIndex source = mapToSource(index);
    if (index.isValid() && !source.isValid()) {
        // The roles are cleared because the span may still hold values from an earlier request.
        for (QModelRoleData& roleData : roleDataSpan) roleData.clearData();
        return;
    }
    sourceModel()->multiData(source, roleDataSpan);
}

std::optional<core::ProcessKey> ProcessFilterProxyModel::ProcessKeyAt(
    const QModelIndex& index) const {
    // Mapping an index of another model, such as the source, would give a wrong row.
    if (!index.isValid() || index.model() != this) return std::nullopt;
    return source_->ProcessKeyOf(mapToSource(index));
}

std::optional<std::uint32_t> ProcessFilterProxyModel::GroupIdAt(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) return std::nullopt;
    return source_->GroupIdOf(mapToSource(index));
}

QModelIndex ProcessFilterProxyModel::IndexOfProcess(const core::ProcessKey& key) const {
    return mapFromSource(source_->IndexOfProcess(key));
}

// The followed process passes whatever the text. A group row fails by itself, so under a filter
// the recursive setting shows it only when one of its children passes.
bool ProcessFilterProxyModel::AcceptsSourceIndex(const QModelIndex& sourceIndex) const {
    if (filter_text_.isEmpty()) return true;
    const ProcessCellRecord* cell = source_->CellAt(sourceIndex);
    if (!cell || cell->groupRow) return false;
    const auto& followed = source_->FollowedProcess();
    if (followed && *followed == cell->key) return true;
    return cell->searchText.contains(filter_text_, Qt::CaseInsensitive);
}

bool ProcessFilterProxyModel::filterAcceptsRow(int sourceRow,
                                               const QModelIndex& sourceParent) const {
    return AcceptsSourceIndex(source_->index(sourceRow, 0, sourceParent));
}

bool ProcessFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const ProcessCellRecord* a = source_->CellAt(left);
    const ProcessCellRecord* b = source_->CellAt(right);
    // Groups keep ascending key order in both directions. For a descending sort the base class
    // swaps the arguments, and the reversed comparison undoes that: for keys 1 and 2 it asks about
    // (2, 1), 2 > 1 holds, and 1 stays on top.
    if (a && b && a->groupRow && b->groupRow) {
        return sortOrder() == Qt::AscendingOrder ? a->groupSortKey < b->groupSortKey
                                                 : a->groupSortKey > b->groupSortKey;
    }
    if (a && b) {
        if (const auto before = source_->SortsBefore(*a, *b, left.column(), sortCaseSensitivity()))
            return *before;
    }
    // Fetched once per side and compared here: the base class would fetch both again, and a
    // sort of thousands of rows per sample makes that the largest share of its time.
    const QVariant l = a ? source_->SortValueOf(*a, left.column()) : left.data(kProcessSortRole);
    const QVariant r = b ? source_->SortValueOf(*b, right.column()) : right.data(kProcessSortRole);
    // A missing value sorts before a present one, so it comes first ascending and last descending.
    // Two missing values fall through to the general comparison.
    if (l.isValid() != r.isValid()) return r.isValid();
    if (l.userType() == QMetaType::QString && r.userType() == QMetaType::QString) {
        return QString::compare(l.toString(), r.toString(), sortCaseSensitivity()) < 0;
    }
    // Values that cannot be ordered are not less either way round, so the stable sort leaves them
    // as they stood.
    return QVariant::compare(l, r) == QPartialOrdering::Less;
}

}  // namespace kavo::host::linux_client
