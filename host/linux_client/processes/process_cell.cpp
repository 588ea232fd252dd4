/*
 * Maps table columns to their settings ids and back, and formats a CPU percentage with its status
 * suffix. Both directions read one array whose order is the column order, and ids match exactly,
 * case included.
 */
#include "host/linux_client/processes/process_cell.h"

#include <array>

#include "host/linux_client/format/reading_texts.h"
#include "host/linux_client/format/value_texts.h"

namespace kavo::host::linux_client {

namespace {

// The position is the column number: "cpu" sits at 4 as kCpuColumn does and "memory" at 5 as
// kMemoryColumn does, so reordering entries here means changing those constants too.
constexpr std::array<const char*, kProcessColumnCount> kColumnIds = {
    "name", "pid", "status", "user", "cpu", "memory", "diskRead", "diskWrite", "threads",
    "virtualMemory", "fileDescriptors", "nice", "command"};

}  // namespace

QString ProcessColumnId(int column) {
    if (column < 0 || column >= kProcessColumnCount) return {};
    return QString::fromLatin1(kColumnIds[static_cast<std::size_t>(column)]);
}

std::optional<int> ProcessColumnFromId(const QString& id) {
    for (int column = 0; column < kProcessColumnCount; ++column) {
        if (id == QLatin1String(kColumnIds[static_cast<std::size_t>(column)])) return column;
    }
    return std::nullopt;
}

std::set<int> HiddenProcessColumnsFromIds(const std::vector<QString>& ids) {
    std::set<int> hidden;
    for (const QString& id : ids) {
        const auto column = ProcessColumnFromId(id);
        if (column && *column != 0) hidden.insert(*column);
    }
    return hidden;
}

QString ProcessCpuText(double percent, core::ObservedValueStatus status) {
    return AppendStaleSuffix(FormatOneDecimalPercent(percent), status);
}

}  // namespace kavo::host::linux_client
