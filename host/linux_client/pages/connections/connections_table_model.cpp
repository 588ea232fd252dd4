/*
 * Holds the connection rows behind a flat table view and updates them with as few view signals as
 * it can, so that selection and scrolling survive a refresh. ShowRows matches the wanted rows to
 * the present ones by key, then removes, inserts and rewrites only what differs, or resets the
 * model when the changes are too scattered. It takes the order of its input as it is;
 * ConnectionRowLess defines the order that sort applies. Cell text, comparison and change
 * detection share one table from column number to row field.
 */
#include "host/linux_client/pages/connections/connections_table_model.h"

#include <QCoreApplication>
#include <QMultiHash>
#include <algorithm>
#include <array>
#include <iterator>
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

// The entries must stand in the same order as kHeaders, or titles and cells drift apart. A field
// missing here would also change without a repaint, since ShowRows compares cells through this
// table.
constexpr std::array<QString ConnectionRow::*, kConnectionColumnCount> kColumnFields = {
    &ConnectionRow::ownerText,     &ConnectionRow::protocol,       &ConnectionRow::state,
    &ConnectionRow::localEndpoint, &ConnectionRow::remoteEndpoint, &ConnectionRow::exposureText,
};

bool IsColumn(int column) { return column >= 0 && column < kConnectionColumnCount; }

// Past this many separate runs of removed and inserted rows, one reset costs the view less than
// the row signals, each of which shifts every row after it.
constexpr std::size_t kMostRowRuns = 64;

// Keeps in `from` the longest run of places that rises, and sets every other place to -1.
void KeepLongestRisingPlaces(std::vector<int>& from) {
    // tails[n]: the row ending a rising run of n + 1 places whose last place is least.
    std::vector<std::size_t> tails;
    // The row before each one in its run; from.size() means none and ends the walk back below.
    // Example: places {2, 0, 1, -1, 3} leave tails at rows 1, 2 and 4, and walking back from 4
    // keeps 4, 2 and 1. The result is {-1, 0, 1, -1, 3}: only the row from place 2 has to move.
    std::vector<std::size_t> before(from.size(), from.size());
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (from[i] < 0) continue;
        // The places in tails rise, which is what allows the binary search and keeps the whole
        // pass at n log n.
        const auto slot =
            std::lower_bound(tails.begin(), tails.end(), from[i],
                             [&from](std::size_t index, int place) { return from[index] < place; });
        if (slot != tails.begin()) before[i] = *std::prev(slot);
        if (slot == tails.end()) {
            tails.push_back(i);
        } else {
            *slot = i;
        }
    }
    std::vector<bool> kept(from.size(), false);
    for (std::size_t i = tails.empty() ? from.size() : tails.back(); i < from.size(); i = before[i])
        kept[i] = true;
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (!kept[i]) from[i] = -1;
    }
}

}  // namespace

QString ConnectionRowColumnText(const ConnectionRow& row, int column) {
    return IsColumn(column) ? row.*kColumnFields[static_cast<std::size_t>(column)] : QString();
}

// Equal texts fall back to the key, and descending order reverses that too, so rows with distinct
// keys have one fixed order and do not swap between refreshes. A column out of range sorts by key
// alone.
bool ConnectionRowLess::operator()(const ConnectionRow& a, const ConnectionRow& b) const {
    const int result = IsColumn(column) ? QString::localeAwareCompare(
                                              a.*kColumnFields[static_cast<std::size_t>(column)],
                                              b.*kColumnFields[static_cast<std::size_t>(column)])
                                        : 0;
    if (result != 0) return order == Qt::AscendingOrder ? result < 0 : result > 0;
    return order == Qt::AscendingOrder ? a.key < b.key : b.key < a.key;
}

ConnectionsTableModel::~ConnectionsTableModel() = default;

// Qt asks this for cells as parents too; a flat table must answer 0 there.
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
        // Rows are about to change places, so an index is remembered by key instead of number. A
        // row of -1 becomes a huge value here and fails the bounds check.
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

// Makes the model show `next` in that order and returns whether any row differed. hints[i] is a
// guess at where next[i] stands now; it is checked against the key, so a wrong, missing or
// repeated hint costs only a hash lookup. The pointers must not point into this model's own rows,
// which are erased and shifted before the last of them are read.
bool ConnectionsTableModel::ShowRows(const std::vector<const ConnectionRow*>& next,
                                     const std::vector<int>& hints) {
    const std::size_t shown = rows.size();
    // Where each row of `next` stands now, or -1 for a key that arrives.
    std::vector<int> from(next.size(), -1);
    std::vector<bool> claimed(shown, false);
    bool unresolved = false;
    for (std::size_t i = 0; i < next.size(); ++i) {
        const int hint = i < hints.size() ? hints[i] : -1;
        const auto at = static_cast<std::size_t>(hint);
        if (hint >= 0 && at < shown && !claimed[at] && rows[at].key == next[i]->key) {
            claimed[at] = true;
            from[i] = hint;
        } else {
            unresolved = true;
        }
    }
    if (unresolved) {
        // Filled from the end, so a key held twice is found at its first place first.
        QMultiHash<QString, int> free;
        for (std::size_t at = shown; at-- > 0;) {
            if (!claimed[at]) free.insert(rows[at].key, static_cast<int>(at));
        }
        for (std::size_t i = 0; i < next.size() && !free.isEmpty(); ++i) {
            if (from[i] >= 0) continue;
            // Taking the entry out lets each present row be matched once. If a key stands
            // unclaimed at rows 2 and 5, its first use in `next` gets 2, the second 5, and a third
            // counts as arriving.
            const auto found = free.find(next[i]->key);
            if (found == free.end()) continue;
            from[i] = found.value();
            free.erase(found);
        }
    }
    // Rows that stay keep their order among themselves; those that moved go out and come back.
    int last = -1;
    for (const int place : from) {
        if (place < 0) continue;
        // One step down means some row moved. For {0, 2, 1} the call leaves {0, -1, 1}, so the row
        // from place 2 is removed and inserted again.
        if (place < last) {
            KeepLongestRisingPlaces(from);
            break;
        }
        last = place;
    }
    std::vector<bool> kept(shown, false);
    std::size_t keptCount = 0;
    for (const int place : from) {
        if (place < 0) continue;
        kept[static_cast<std::size_t>(place)] = true;
        ++keptCount;
    }

    // A run is counted at its first row. Kept flags {1, 0, 0, 1, 0} hold two removal runs, at rows
    // 1 and 4, and each run costs one pair of signals.
    std::size_t runs = 0;
    for (std::size_t at = 0; at < shown; ++at) {
        if (!kept[at] && (at == 0 || kept[at - 1])) ++runs;
    }
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (from[i] < 0 && (i == 0 || from[i - 1] >= 0)) ++runs;
    }
    if (runs > kMostRowRuns) {
        beginResetModel();
        rows.clear();
        rows.reserve(next.size());
        for (const ConnectionRow* row : next) rows.push_back(*row);
        endResetModel();
        return true;
    }

    // Moved rows are not among the kept, so both counts agree only when nothing arrives, leaves or
    // changes place.
    bool changed = keptCount != shown || keptCount != next.size();
    // Runs go from the back so that the places in `kept` still match `rows` for what lies before.
    // With the flags {1, 0, 0, 1, 0}, row 4 goes first, then rows 1 to 2.
    for (std::size_t end = shown; end > 0;) {
        if (kept[end - 1]) {
            --end;
            continue;
        }
        std::size_t first = end - 1;
        while (first > 0 && !kept[first - 1]) --first;
        beginRemoveRows(QModelIndex(), static_cast<int>(first), static_cast<int>(end - 1));
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(first),
                   rows.begin() + static_cast<std::ptrdiff_t>(end));
        endRemoveRows();
        end = first;
    }

    // Changed cells of adjacent rows go out as one rectangle.
    int firstRow = -1;
    int lastRow = -1;
    int firstColumn = kConnectionColumnCount;
    int lastColumn = -1;
    const auto flush = [&] {
        if (firstRow < 0) return;
        emit dataChanged(index(firstRow, firstColumn), index(lastRow, lastColumn));
        firstRow = -1;
        firstColumn = kConnectionColumnCount;
        lastColumn = -1;
    };
    // Only kept rows are left, in their final order. Everything before i already matches `next`,
    // so when from[i] is a place, rows[i] is the row for next[i], and an arriving run belongs
    // exactly at i. A rectangle not yet sent lies above i, so an insert does not shift it.
    for (std::size_t i = 0; i < next.size();) {
        if (from[i] < 0) {
            std::size_t end = i + 1;
            while (end < next.size() && from[end] < 0) ++end;
            std::vector<ConnectionRow> arriving;
            arriving.reserve(end - i);
            for (std::size_t k = i; k < end; ++k) arriving.push_back(*next[k]);
            beginInsertRows(QModelIndex(), static_cast<int>(i), static_cast<int>(end - 1));
            rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(i),
                        std::make_move_iterator(arriving.begin()),
                        std::make_move_iterator(arriving.end()));
            endInsertRows();
            i = end;
            continue;
        }
        ConnectionRow& row = rows[i];
        const ConnectionRow& wanted = *next[i];
        if (!(row == wanted)) {
            changed = true;
            int rowFirst = -1;
            int rowLast = -1;
            for (int column = 0; column < kConnectionColumnCount; ++column) {
                const auto field = kColumnFields[static_cast<std::size_t>(column)];
                if (row.*field == wanted.*field) continue;
                if (rowFirst < 0) rowFirst = column;
                rowLast = column;
            }
            row = wanted;
            // Fields no cell shows (owners, stamps) change no text the view could repaint.
            if (rowFirst >= 0) {
                const int at = static_cast<int>(i);
                // A gap closes the rectangle. If row 3 changed in column 2 and row 4 in columns 0
                // and 4, one signal covers rows 3 to 4 and columns 0 to 4, including cells that
                // did not change.
                if (firstRow >= 0 && lastRow + 1 != at) flush();
                if (firstRow < 0) firstRow = at;
                lastRow = at;
                firstColumn = std::min(firstColumn, rowFirst);
                lastColumn = std::max(lastColumn, rowLast);
            }
        }
        ++i;
    }
    flush();
    return changed;
}

}  // namespace kavo::host::linux_client::connections_detail
