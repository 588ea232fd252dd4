/*
 * Describes the columns of three tables in one catalogue and derives from it both the stored
 * column settings and the row sorting. Settings refer to columns by id, while callers use indexes,
 * so loading and storing translate between the two and skip what the catalogue does not know.
 * Sorting first turns each row into a number or text key for the chosen column, then computes a
 * stable order of row indexes, and finally moves the rows into that order.
 */
#include "host/linux_client/pages/table_columns.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace kavo::host::linux_client {
namespace {

constexpr ColumnSpec kTableColumnsStartup[] = {
    {"enabled", true}, {"name", true}, {"command", true}};
constexpr ColumnSpec kTableColumnsUsers[] = {{"user", true}, {"status", true}, {"processes", true},
                                             {"cpu", true},  {"memory", true}, {"pid", true}};
constexpr ColumnSpec kTableColumnsServices[] = {
    {"running", true}, {"name", true}, {"pid", true}, {"description", true}};

// Indexed by the numeric value of ColumnTable, so the entries must stay in the enum's order. The
// numbers are the column count, the always-visible column and the stretch column: for Startup, 3
// columns, with "name" (1) always visible and "command" (2) stretching. A count that exceeds its
// array would let lookups read past the end.
const ColumnTableSpec kColumnCatalogue[kColumnTableCount] = {
    {kTableColumnsStartup, 3, 1, 2, &core::SettingsRecord::startupTableHiddenColumns,
     &core::SettingsRecord::startupTableColumnWidths},
    {kTableColumnsUsers, 6, 0, 0, &core::SettingsRecord::usersTableHiddenColumns,
     &core::SettingsRecord::usersTableColumnWidths},
    {kTableColumnsServices, 4, 1, 3, &core::SettingsRecord::servicesTableHiddenColumns,
     &core::SettingsRecord::servicesTableColumnWidths},
};

// Lies below 0, the lowest key of an on/off state or a count, so missing values come first in
// ascending order and last in descending order.
constexpr double kTableColumnsMissingKey = -1.0;

// A two-state column: the on state sorts above the off state, any other as missing.
template <typename State>
double TableColumnsOnOffKey(State state, State on, State off) {
    return state == on ? 1.0 : state == off ? 0.0 : kTableColumnsMissingKey;
}

// NaN compares false with everything, which would break the strict ordering the sort relies on, so
// non-finite figures count as missing too.
template <typename T>
double TableColumnsFigureKey(const core::ObservedValue<T>& figure) {
    const T* value = core::UsableValue(figure);
    if (!value) return kTableColumnsMissingKey;
    const auto number = static_cast<double>(*value);
    return std::isfinite(number) ? number : kTableColumnsMissingKey;
}

bool TableColumnsInRange(ColumnTable table, int column) {
    return column >= 0 && std::uint32_t(column) < ColumnCount(table);
}

// Leaves the rows untouched for the default state (column -1), for an unsortable column and for
// fewer than two rows.
template <typename Row, typename KeyOf>
void TableColumnsSortRows(std::vector<Row>& rows, ColumnTable table, TableSortState state,
                          KeyOf keyOf) {
    if (state.column < 0 || !IsColumnSortable(table, state.column) || rows.size() < 2) return;
    std::vector<SortKey> keys;
    keys.reserve(rows.size());
    // Keys are built once per row, so the text conversions are not repeated for every comparison.
    for (const Row& row : rows) keys.push_back(keyOf(row, state.column));
    const std::vector<std::size_t> order = SortedRowOrder(keys, state.order);
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    // The order names each index exactly once, so no row is read again after it has been moved
    // from.
    for (const std::size_t index : order) sorted.push_back(std::move(rows[index]));
    rows = std::move(sorted);
}

}  // namespace

// The value is not range-checked; it must be one of the enum's three tables.
const ColumnTableSpec& ColumnTableSpecFor(ColumnTable table) {
    return kColumnCatalogue[std::size_t(table)];
}

std::uint32_t ColumnCount(ColumnTable table) { return ColumnTableSpecFor(table).columnCount; }

std::string_view ColumnId(ColumnTable table, int column) {
    if (!TableColumnsInRange(table, column)) return {};
    return ColumnTableSpecFor(table).columns[column].id;
}

std::optional<int> ColumnIndexForId(ColumnTable table, std::string_view id) {
    const ColumnTableSpec& spec = ColumnTableSpecFor(table);
    for (std::uint32_t i = 0; i < spec.columnCount; ++i) {
        if (id == spec.columns[i].id) return int(i);
    }
    return std::nullopt;
}

bool IsColumnSortable(ColumnTable table, int column) {
    return TableColumnsInRange(table, column) && ColumnTableSpecFor(table).columns[column].sortable;
}

// Both vectors always get one entry per catalogue column, whatever the settings hold. Unknown ids
// are skipped, and so are entries that contradict the table's fixed roles: hiding the
// always-visible column or giving the stretch column a width.
ColumnLayout LoadColumnLayout(ColumnTable table, const core::SettingsRecord& settings) {
    const ColumnTableSpec& spec = ColumnTableSpecFor(table);
    ColumnLayout layout;
    layout.hidden.assign(spec.columnCount, false);
    layout.widths.assign(spec.columnCount, std::nullopt);
    for (const std::string& id : settings.*spec.hiddenColumns) {
        const auto column = ColumnIndexForId(table, id);
        if (!column || *column == spec.alwaysVisibleColumn) continue;
        layout.hidden[std::size_t(*column)] = true;
    }
    for (const auto& [id, width] : settings.*spec.columnWidths) {
        const auto column = ColumnIndexForId(table, id);
        if (!column || *column == spec.stretchColumn) continue;
        // The stored width is unsigned but the layout uses signed 32-bit values; 2147483648 would
        // not fit, so it is dropped and the column keeps no stored width.
        if (width == 0 || width > std::uint32_t(std::numeric_limits<std::int32_t>::max())) continue;
        layout.widths[std::size_t(*column)] = std::int32_t(width);
    }
    return layout;
}

void StoreHiddenColumns(ColumnTable table, const std::vector<bool>& hidden,
                        core::SettingsRecord& settings) {
    const ColumnTableSpec& spec = ColumnTableSpecFor(table);
    std::vector<std::string>& ids = settings.*spec.hiddenColumns;
    ids.clear();
    for (std::size_t column = 0; column < hidden.size(); ++column) {
        // Positions in the vector are catalogue column indexes, not the visual order on screen.
        if (!hidden[column] || int(column) == spec.alwaysVisibleColumn) continue;
        const std::string_view id = ColumnId(table, int(column));
        // Entries beyond the table's last column have an empty id and are left out.
        if (!id.empty()) ids.emplace_back(id);
    }
}

// Tests for the presence of an entry, not its value: a stored 0 counts here although
// LoadColumnLayout ignores it.
bool HasStoredColumnWidth(ColumnTable table, int column, const core::SettingsRecord& settings) {
    const std::string_view id = ColumnId(table, column);
    if (id.empty()) return false;
    const auto& widths = settings.*ColumnTableSpecFor(table).columnWidths;
    return widths.find(std::string(id)) != widths.end();
}

void StoreColumnWidth(ColumnTable table, int column, std::int32_t width,
                      core::SettingsRecord& settings) {
    const ColumnTableSpec& spec = ColumnTableSpecFor(table);
    const std::string_view id = ColumnId(table, column);
    if (id.empty() || column == spec.stretchColumn || width <= 0) return;
    (settings.*spec.columnWidths)[std::string(id)] = std::uint32_t(width);
}

// Any column other than 0 and 1 sorts by command. The range is checked by TableColumnsSortRows
// before it asks for keys, so a direct caller has to pass a valid column.
SortKey StartupItemSortKey(const core::StartupItemSnapshot& item, int column) {
    switch (column) {
        case 0:
            return TableColumnsOnOffKey(item.state, core::StartupState::enabled,
                                        core::StartupState::disabled);
        case 1:
            return QString::fromStdString(item.name);
        default:
            return QString::fromStdString(item.command);
    }
}

SortKey ServiceSortKey(const core::ServiceSnapshot& service, int column) {
    switch (column) {
        case 0:
            return TableColumnsOnOffKey(service.state, core::ServiceState::running,
                                        core::ServiceState::stopped);
        case 1:
            return QString::fromStdString(service.displayName);
        case 2:
            // Services without a main process share the missing key, so they group together and
            // keep their incoming order.
            return service.mainProcess ? double(service.mainProcess->pid) : kTableColumnsMissingKey;
        default:
            return QString::fromStdString(service.description);
    }
}

SortKey UserSessionSortKey(const core::SessionSnapshot& session, int column) {
    switch (column) {
        case 0:
            return QString::fromStdString(session.userName);
        case 1:
            return QString::fromStdString(session.stateText);
        case 2:
            return double(session.members.size());
        case 3:
            return TableColumnsFigureKey(session.cpuPercent);
        case 4:
            return TableColumnsFigureKey(session.memoryBytes);
        default:
            // Includes the pid column: sessions all tie there and stay in their incoming order.
            return kTableColumnsMissingKey;
    }
}

// The status text comes from the caller. Column 2, the process count, has no meaning for a single
// process and gives every row the same missing key.
SortKey UserProcessSortKey(const core::ProcessSnapshot& process, const QString& statusText,
                           int column) {
    switch (column) {
        case 0:
            return QString::fromStdString(process.name);
        case 1:
            return statusText;
        case 3:
            return TableColumnsFigureKey(process.cpuPercent);
        case 4:
            return TableColumnsFigureKey(process.residentMemoryBytes);
        case 5:
            return double(process.key.pid);
        default:
            return kTableColumnsMissingKey;
    }
}

// Entry i of the result is the index of the row to show at position i. Keys {3, "b", 1} give {2,
// 0, 1} ascending and {1, 0, 2} descending.
std::vector<std::size_t> SortedRowOrder(const std::vector<SortKey>& keys, Qt::SortOrder order) {
    std::vector<std::size_t> rows(keys.size());
    std::iota(rows.begin(), rows.end(), std::size_t{0});
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    const auto before = [&collator](const SortKey& a, const SortKey& b) {
        // The variant lists double before QString, so the lower index puts numbers first. Past
        // this line both keys hold the same type, which makes the std::get calls valid.
        if (a.index() != b.index()) return a.index() < b.index();
        if (const double* x = std::get_if<double>(&a)) return *x < std::get<double>(b);
        return collator.compare(std::get<QString>(a), std::get<QString>(b)) < 0;
    };
    const bool descending = order == Qt::DescendingOrder;
    std::stable_sort(rows.begin(), rows.end(), [&](std::size_t x, std::size_t y) {
        // Descending swaps the arguments instead of reversing the result, which would also flip
        // ties: keys {5, 5, 7} give {2, 0, 1}, not {2, 1, 0}. Negating the comparison would make
        // equal keys precede each other, which the sort does not allow.
        return descending ? before(keys[y], keys[x]) : before(keys[x], keys[y]);
    });
    return rows;
}

void SortStartupItems(std::vector<core::StartupItemSnapshot>& items, TableSortState state) {
    TableColumnsSortRows(items, ColumnTable::startup, state, StartupItemSortKey);
}

void SortServices(std::vector<core::ServiceSnapshot>& services, TableSortState state) {
    TableColumnsSortRows(services, ColumnTable::services, state, ServiceSortKey);
}

}  // namespace kavo::host::linux_client
