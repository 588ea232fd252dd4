#include "host/linux_client/pages/connections/connections_table_model.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "host/linux_client/pages/connections/connection_classification.h"

namespace kavo::host::linux_client::connections_detail {

namespace {

constexpr std::array<const char*, kConnectionColumnCount> kHeaders = {
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Application"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Protocol"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "State"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Local endpoint"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Remote / service"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Exposure"),
};

constexpr std::array<QString ConnectionRow::*, kConnectionColumnCount> kColumnFields = {
    &ConnectionRow::ownerText,     &ConnectionRow::protocol,       &ConnectionRow::state,
    &ConnectionRow::localEndpoint, &ConnectionRow::remoteEndpoint, &ConnectionRow::exposureText,
};

bool IsColumn(int column) { return column >= 0 && column < kConnectionColumnCount; }

}  // namespace

QString ConnectionRowColumnText(const ConnectionRow& row, int column) {
    return IsColumn(column) ? row.*kColumnFields[static_cast<std::size_t>(column)] : QString();
}

bool ConnectionRowLess::operator()(const ConnectionRow& a, const ConnectionRow& b) const {
    const int result = IsColumn(column) ? QString::localeAwareCompare(
                                              a.*kColumnFields[static_cast<std::size_t>(column)],
                                              b.*kColumnFields[static_cast<std::size_t>(column)])
                                        : 0;
    if (result != 0) return order == Qt::AscendingOrder ? result < 0 : result > 0;
    return order == Qt::AscendingOrder ? a.key < b.key : b.key < a.key;
}

ConnectionsTableModel::~ConnectionsTableModel() = default;

int ConnectionsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int ConnectionsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kConnectionColumnCount;
}

QVariant ConnectionsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || !IsColumn(index.column()) ||
        static_cast<std::size_t>(index.row()) >= rows.size()) {
        return {};
    }
    const ConnectionRow& row = rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole || role == kConnectionSortRole) {
        return ConnectionRowColumnText(row, index.column());
    }
    if (role == kConnectionKeyRole) return row.key;
    return {};
}

QVariant ConnectionsTableModel::headerData(int section, Qt::Orientation orientation,
                                           int role) const {
    // The title is its own tool tip: the header elides a title its column is too narrow for.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole) ||
        !IsColumn(section))
        return {};
    return ConnectionsText(kHeaders[static_cast<std::size_t>(section)]);
}

void ConnectionsTableModel::sort(int column, Qt::SortOrder order) {
    if (!IsColumn(column)) return;
    const QModelIndexList before = persistentIndexList();
    // Key and column of each persistent index; an index past the rows keeps no anchor.
    std::vector<std::pair<std::optional<QString>, int>> anchors;
    anchors.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& index : before) {
        const auto row = static_cast<std::size_t>(index.row());
        anchors.emplace_back(row < rows.size() ? std::optional(rows[row].key) : std::nullopt,
                             index.column());
    }
    emit layoutAboutToBeChanged();
    std::stable_sort(rows.begin(), rows.end(), ConnectionRowLess{column, order});
    QModelIndexList after;
    after.reserve(before.size());
    for (const auto& [key, indexColumn] : anchors) {
        const auto found =
            key ? std::find_if(rows.begin(), rows.end(),
                               [&](const ConnectionRow& row) { return row.key == *key; })
                : rows.end();
        after.push_back(found == rows.end()
                            ? QModelIndex()
                            : index(static_cast<int>(found - rows.begin()), indexColumn));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

}  // namespace kavo::host::linux_client::connections_detail
