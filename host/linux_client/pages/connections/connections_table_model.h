#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <Qt>
#include <vector>

#include "host/linux_client/pages/connections/connection_row.h"

namespace kavo::host::linux_client::connections_detail {

inline constexpr int kConnectionColumnCount = 6;
inline constexpr int kConnectionSortRole = Qt::UserRole + 1;
inline constexpr int kConnectionKeyRole = Qt::UserRole + 2;

// The text a column shows: owners, protocol, state, local endpoint, remote or service,
// exposure; empty for any other column.
QString ConnectionRowColumnText(const ConnectionRow& row, int column);

// The table's order: the column texts under the locale's collation, ties by key in the same
// direction, so a re-sort never moves the selection to another socket.
struct ConnectionRowLess {
    int column = 0;
    Qt::SortOrder order = Qt::AscendingOrder;

    bool operator()(const ConnectionRow& a, const ConnectionRow& b) const;
};

// The socket table behind the Connections page. It never filters or fetches: the page hands it
// each new list through ShowRows().
class ConnectionsTableModel : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;
    // For tests that install a list outright.
    using QAbstractTableModel::beginResetModel;
    using QAbstractTableModel::endResetModel;
    ~ConnectionsTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Stable; persistent indexes follow their row's key.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Makes `rows` copies of `next`, in its order, telling the view only what changed: rows whose
    // key left are removed and rows whose key arrived inserted where they stand; a row that kept
    // its key is updated in place, with dataChanged over the cells whose text changed. A kept row
    // that moved against the others is removed and inserted again. `hints[i]`, when not -1, is
    // where next[i] stood in `rows`; a stale hint costs only a lookup by key. Many scattered
    // runs (a new filter) reset the model instead. Returns whether `rows` changed.
    bool ShowRows(const std::vector<const ConnectionRow*>& next, const std::vector<int>& hints);

    std::vector<ConnectionRow> rows;
};

}  // namespace kavo::host::linux_client::connections_detail
