#include "host/linux_client/processes/process_cell.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "host/linux_client/processes/display_stand_ins.h"

namespace kavo::host::linux_client {

namespace {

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

QString FormatRate(double bytesPerSecond) {
    static constexpr const char* kUnits[] = {"B/sec", "KB/sec", "MB/sec", "GB/sec", "TB/sec"};
    char buffer[64];
    if (!std::isfinite(bytesPerSecond) || bytesPerSecond <= 0.0) {
        std::snprintf(buffer, sizeof buffer, "%.0f %s", 0.0, kUnits[0]);
        return QString::fromUtf8(buffer);
    }
    if (bytesPerSecond < 1024.0) {
        std::snprintf(buffer, sizeof buffer, "%.0f %s", bytesPerSecond, kUnits[0]);
        return QString::fromUtf8(buffer);
    }
    double value = bytesPerSecond;
    int unit = 0;
    while (value >= 1024.0 && unit < 4) {
        value /= 1024.0;
        ++unit;
    }
    const char* format = value >= 100.0 ? "%.0f %s" : value >= 10.0 ? "%.1f %s" : "%.2f %s";
    std::snprintf(buffer, sizeof buffer, format, value, kUnits[unit]);
    return QString::fromUtf8(buffer);
}

QString ProcessCpuText(double percent, core::ObservedValueStatus status) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", percent);
    return AppendStaleSuffix(QString::fromUtf8(buffer), status);
}

}  // namespace kavo::host::linux_client
