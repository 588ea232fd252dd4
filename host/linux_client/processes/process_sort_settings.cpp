/*
 * Translates the table's sort between the stored column id and direction and a column number with
 * a descending flag.
 */
#include "host/linux_client/processes/process_sort_settings.h"

#include "host/linux_client/processes/process_cell.h"

namespace kavo::host::linux_client {

std::pair<int, bool> ProcessSortFromSettings(const core::SettingsRecord& settings) {
    const auto column =
        ProcessColumnFromId(QString::fromStdString(settings.processTableSortColumn));
    // The stored direction is ignored along with an unknown id, since it belonged to that column.
    if (!column) return {kMemoryColumn, true};
    return {*column, settings.processTableSortDirection == core::SortDirection::descending};
}

void StoreProcessSort(int column, bool descending, core::SettingsRecord& settings) {
    const QString id = ProcessColumnId(column);
    // Leaves both settings alone, so column and direction stay a pair.
    if (id.isEmpty()) return;
    settings.processTableSortColumn = id.toStdString();
    settings.processTableSortDirection =
        descending ? core::SortDirection::descending : core::SortDirection::ascending;
}

}  // namespace kavo::host::linux_client
