#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "core/model/process_snapshot.h"

namespace kavo::host::linux_client {

inline constexpr int kProcessColumnCount = 13;
inline constexpr int kProcessSortRole = 257;  // Qt::UserRole + 1
inline constexpr int kCpuColumn = 4;
inline constexpr int kMemoryColumn = 5;

// Hash of a process key on pid and start identity; the third part never takes part.
struct ProcessKeyHash {
    std::size_t operator()(const core::ProcessKey& key) const noexcept {
        const std::uint64_t p = key.pid;
        const std::uint64_t s = key.startIdentity;
        return static_cast<std::size_t>(p ^ (s + 0x9E3779B9ULL + (p << 6) + (p >> 2)));
    }
};

// A figure as a cell holds it: a value only when it is usable, and always its status.
template <typename T>
struct CellFigure {
    std::optional<T> value;
    core::ObservedValueStatus status = core::ObservedValueStatus::notYetAvailable;

    bool operator==(const CellFigure&) const = default;
};

struct ProcessCellRecord {
    core::ProcessKey key;
    QString name;
    QString userName;
    core::ObservedValueStatus userNameStatus = core::ObservedValueStatus::notYetAvailable;
    std::int32_t groupId = 1;
    QString applicationIdentity;
    std::int32_t state = 6;
    CellFigure<double> cpuPercent;
    CellFigure<std::uint64_t> residentMemoryBytes;
    CellFigure<double> diskReadBytesPerSecond;
    CellFigure<double> diskWriteBytesPerSecond;
    std::uint32_t threadCount = 0;
    CellFigure<std::uint64_t> virtualMemoryBytes;
    CellFigure<std::uint64_t> fileDescriptorCount;
    CellFigure<std::int32_t> niceValue;
    QString executablePath;
    core::ObservedValueStatus executablePathStatus = core::ObservedValueStatus::notYetAvailable;
    QString searchText;
    bool exited = false;
    bool groupRow = false;
    std::int32_t groupSortKey = 0;

    // The key compares on pid and start identity, as everywhere in this model.
    bool operator==(const ProcessCellRecord&) const = default;
};

// The settings id of a column; empty outside the table.
QString ProcessColumnId(int column);
std::optional<int> ProcessColumnFromId(const QString& id);
// Unknown ids are ignored and the Name column can never be hidden.
std::set<int> HiddenProcessColumnsFromIds(const std::vector<QString>& ids);

QString ProcessCpuText(double percent, core::ObservedValueStatus status);

}  // namespace kavo::host::linux_client
