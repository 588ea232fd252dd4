#pragma once

#include <QString>
#include <Qt>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/model/inventory_records.h"
#include "core/model/process_snapshot.h"
#include "core/model/session_snapshot.h"
#include "core/settings/settings_record.h"

// The columns of the Startup apps, Users and Services tables: their stable ids, which one must
// stay visible, which one takes the spare width, where the settings keep their hidden columns
// and widths, and how their rows sort. The Processes table keeps its own columns.
namespace kavo::host::linux_client {

enum class ColumnTable : std::int32_t { startup = 0, users = 1, services = 2 };
inline constexpr int kColumnTableCount = 3;

struct ColumnSpec {
    const char* id;
    bool sortable;
};

struct ColumnTableSpec {
    const ColumnSpec* columns;
    std::uint32_t columnCount;
    std::int32_t alwaysVisibleColumn;
    std::int32_t stretchColumn;
    std::vector<std::string> core::SettingsRecord::*hiddenColumns;
    std::map<std::string, std::uint32_t> core::SettingsRecord::*columnWidths;
};

// One bit per catalogue column (set = hidden) and the usable stored width of each column.
struct ColumnLayout {
    std::vector<bool> hidden;
    std::vector<std::optional<std::int32_t>> widths;
};

using SortKey = std::variant<double, QString>;

struct TableSortState {
    std::int32_t column = -1;
    Qt::SortOrder order = Qt::AscendingOrder;
};

const ColumnTableSpec& ColumnTableSpecFor(ColumnTable table);
std::uint32_t ColumnCount(ColumnTable table);
// Empty outside the table's columns.
std::string_view ColumnId(ColumnTable table, int column);
// Exact, case-sensitive match.
std::optional<int> ColumnIndexForId(ColumnTable table, std::string_view id);
bool IsColumnSortable(ColumnTable table, int column);

ColumnLayout LoadColumnLayout(ColumnTable table, const core::SettingsRecord& settings);
// Replaces the whole hidden list with the set bits; the always-visible column never goes in.
void StoreHiddenColumns(ColumnTable table, const std::vector<bool>& hidden,
                        core::SettingsRecord& settings);
bool HasStoredColumnWidth(ColumnTable table, int column, const core::SettingsRecord& settings);
// Ignores the stretch column, unknown columns and widths that are not positive.
void StoreColumnWidth(ColumnTable table, int column, std::int32_t width,
                      core::SettingsRecord& settings);

SortKey StartupItemSortKey(const core::StartupItemSnapshot& item, int column);
// From the snapshot's own state, not the Starting/Stopping a pending action shows.
SortKey ServiceSortKey(const core::ServiceSnapshot& service, int column);
SortKey UserSessionSortKey(const core::SessionSnapshot& session, int column);
SortKey UserProcessSortKey(const core::ProcessSnapshot& process, const QString& statusText,
                           int column);

// The stable display order of rows by their keys: numbers before texts, texts compared
// case-insensitively with numbers inside them read as numbers; ties keep their incoming order
// in both directions.
std::vector<std::size_t> SortedRowOrder(const std::vector<SortKey>& keys, Qt::SortOrder order);

void SortStartupItems(std::vector<core::StartupItemSnapshot>& items, TableSortState state);
void SortServices(std::vector<core::ServiceSnapshot>& services, TableSortState state);

}  // namespace kavo::host::linux_client
