#include "host/linux_client/processes/process_table_model.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "host/linux_client/format/value_texts.h"

namespace kavo::host::linux_client {

using core::ObservedValueStatus;
using core::ProcessKey;

namespace {

constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr std::array<int, kProcessColumnCount> kAlignment = {
    kLeft, kRight, kLeft, kLeft, kRight, kRight, kRight, kRight, kRight, kRight, kRight, kRight,
    kLeft};
constexpr std::array<const char*, kProcessColumnCount> kHeaders = {
    QT_TRANSLATE_NOOP("ProcessTableModel", "Name"),
    QT_TRANSLATE_NOOP("ProcessTableModel", "PID"),
    QT_TRANSLATE_NOOP("ProcessTableModel", "Status"),
    QT_TRANSLATE_NOOP("ProcessTableModel", "User name"),
    QT_TRANSLATE_NOOP("ProcessTableModel", "CPU"),
    QT_TRANSLATE_NOOP("ProcessTableModel", "Memory"),
    QT_TRANSLATE_NOOP("ProcessTableModel", "Disk read"),
    QT_TRANSLATE_NOOP("ProcessTableModel", "Disk write"),
    QT_TRANSLATE_NOOP("ProcessTableModel", "Threads"),
    QT_TRANSLATE_NOOP("ProcessTableModel", "Virtual"),
    QT_TRANSLATE_NOOP("ProcessTableModel", "FDs"),
    QT_TRANSLATE_NOOP("ProcessTableModel", "Nice"),
    QT_TRANSLATE_NOOP("ProcessTableModel", "Command")};

const QString& Dash() {
    static const QString dash = QStringLiteral("\u2014");
    return dash;
}

template <typename T>
CellFigure<T> TakeFigure(const core::ObservedValue<T>& figure) {
    CellFigure<T> cell;
    cell.status = figure.status;
    if (const T* value = core::UsableValue(figure)) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isfinite(*value)) cell.value = *value;
        } else {
            cell.value = *value;
        }
    }
    return cell;
}

int StatusRank(ObservedValueStatus status) {
    switch (status) {
        case ObservedValueStatus::accessDenied: return 3;
        case ObservedValueStatus::notYetAvailable: return 2;
        case ObservedValueStatus::transientError: return 1;
        case ObservedValueStatus::notApplicable:
        case ObservedValueStatus::unsupported: return 0;
        default: return -1;
    }
}

template <typename T>
void AddFigure(CellFigure<T>& total, const CellFigure<T>& child) {
    if (child.value && total.value) {
        if constexpr (std::is_same_v<T, std::uint64_t>) {
            const T sum = *total.value + *child.value;
            total.value = sum < *total.value ? std::numeric_limits<T>::max() : sum;
        } else {
            total.value = *total.value + *child.value;
        }
        total.status = total.status == ObservedValueStatus::stale ||
                               child.status == ObservedValueStatus::stale
                           ? ObservedValueStatus::stale
                           : ObservedValueStatus::valid;
    } else if (child.value) {
        total = child;
    } else if (!total.value && StatusRank(child.status) > StatusRank(total.status)) {
        total.status = child.status;
    }
}

template <typename T>
QString FigureText(const CellFigure<T>& figure, const std::function<QString(T)>& format) {
    if (figure.value && core::CarriesValue(figure.status)) {
        return AppendStaleSuffix(format(*figure.value), figure.status);
    }
    return MissingReadingText(figure.status);
}

QString TextRule(const QString& text, ObservedValueStatus status) {
    if (!text.isEmpty() && core::CarriesValue(status)) return AppendStaleSuffix(text, status);
    return MissingReadingText(status);
}

template <typename T>
QVariant FigureSort(const CellFigure<T>& figure) {
    if (!figure.value) return {};
    if constexpr (std::is_same_v<T, std::uint64_t>) {
        return QVariant::fromValue<qulonglong>(*figure.value);
    } else {
        return QVariant::fromValue(*figure.value);
    }
}

ProcessKey GroupKey(std::int32_t groupId) {
    return ProcessKey{0, static_cast<std::uint64_t>(groupId) + 1, std::nullopt};
}

QString ProcessStatusText(const ProcessCellRecord& cell) {
    if (cell.exited) return QCoreApplication::translate("ProcessTableModel", "Exited");
    switch (cell.state) {
        case 0: return QCoreApplication::translate("ProcessTableModel", "Running");
        case 1: return QCoreApplication::translate("ProcessTableModel", "Sleeping");
        case 2: return QCoreApplication::translate("ProcessTableModel", "Stopped");
        case 3: return QCoreApplication::translate("ProcessTableModel", "Suspended");
        case 4: return QCoreApplication::translate("ProcessTableModel", "Zombie");
        case 5: return QCoreApplication::translate("ProcessTableModel", "Not responding");
        default: return QCoreApplication::translate("ProcessTableModel", "Unknown");
    }
}

}  // namespace

ProcessTableModel::ProcessTableModel(QObject* parent) : QAbstractItemModel(parent) {
    clock_timer_.start();
}

ProcessTableModel::~ProcessTableModel() = default;

// ---- Qt model interface ----

QModelIndex ProcessTableModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= kProcessColumnCount) return {};
    const std::vector<std::int32_t>* list = &top_level_;
    if (parent.isValid()) {
        if (parent.model() != this || parent.column() != 0) return {};
        list = &rows_[parent.internalId()].children;
    }
    if (row >= static_cast<int>(list->size())) return {};
    return createIndex(row, column, static_cast<quintptr>((*list)[static_cast<std::size_t>(row)]));
}

QModelIndex ProcessTableModel::parent(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) return {};
    const std::int32_t parentSlot = rows_[index.internalId()].parent;
    if (parentSlot < 0) return {};
    return createIndex(rows_[static_cast<std::size_t>(parentSlot)].position, 0,
                       static_cast<quintptr>(parentSlot));
}

int ProcessTableModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return static_cast<int>(top_level_.size());
    if (parent.model() != this || parent.column() != 0) return 0;
    return static_cast<int>(rows_[parent.internalId()].children.size());
}

int ProcessTableModel::columnCount(const QModelIndex&) const { return kProcessColumnCount; }

const ProcessCellRecord* ProcessTableModel::CellAt(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) return nullptr;
    return &rows_[index.internalId()].shown;
}

QVariant ProcessTableModel::data(const QModelIndex& index, int role) const {
    const ProcessCellRecord* cell = CellAt(index);
    const int column = index.column();
    if (!cell || column >= kProcessColumnCount) return {};
    if (cell->groupRow) return GroupRowData(*cell, column, role);
    switch (role) {
        case kProcessSortRole: return SortValue(*cell, column);
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: return DisplayText(*cell, column, role);
        case Qt::TextAlignmentRole: return kAlignment[static_cast<std::size_t>(column)];
        case Qt::BackgroundRole: return BackgroundColor(*cell, column);
        case Qt::ForegroundRole: {
            if (!cell->exited) return {};
            const QPalette palette = QGuiApplication::palette();
            const QColor text = palette.color(QPalette::Current, QPalette::Text);
            const QColor base = palette.color(QPalette::Current, QPalette::Base);
            const auto mix = [](int t, int b) {
                return static_cast<int>(t + (b - t) * 0.45 + 0.5);
            };
            return QColor(mix(text.red(), base.red()), mix(text.green(), base.green()),
                          mix(text.blue(), base.blue()));
        }
        default: return {};
    }
}

QVariant ProcessTableModel::GroupRowData(const ProcessCellRecord& cell, int column,
                                         int role) const {
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: return column == 0 ? QVariant(cell.name) : QVariant();
        case Qt::FontRole: {
            QFont font = QGuiApplication::font();
            font.setWeight(QFont::Bold);
            return font;
        }
        case Qt::TextAlignmentRole: return kLeft;
        case Qt::BackgroundRole:
            return QGuiApplication::palette().color(QPalette::Current, QPalette::AlternateBase);
        case kProcessSortRole: return cell.groupSortKey;
        default: return {};
    }
}

QString ProcessTableModel::DisplayText(const ProcessCellRecord& cell, int column,
                                       int role) const {
    switch (column) {
        case 0:
            if (role == Qt::DisplayRole && followed_ && *followed_ == cell.key) {
                return QStringLiteral("\u2691 ") + cell.name;
            }
            return cell.name;
        case 1: return QString::number(cell.key.pid);
        case 2: return ProcessStatusText(cell);
        case 3: return TextRule(cell.userName, cell.userNameStatus);
        case 4:
            return FigureText<double>(cell.cpuPercent,
                                      [](double v) { return ProcessCpuText(v, {}); });
        case 5: return MemoryText(cell);
        case 6: return FigureText<double>(cell.diskReadBytesPerSecond, FormatByteRate);
        case 7: return FigureText<double>(cell.diskWriteBytesPerSecond, FormatByteRate);
        case 8: return QString::number(cell.threadCount);
        case 9: return FigureText<std::uint64_t>(cell.virtualMemoryBytes, FormatByteSize);
        case 10:
            return FigureText<std::uint64_t>(cell.fileDescriptorCount, [](std::uint64_t v) {
                return QString::number(v);
            });
        case 11:
            return FigureText<std::int32_t>(cell.niceValue,
                                            [](std::int32_t v) { return QString::number(v); });
        default: return TextRule(cell.executablePath, cell.executablePathStatus);
    }
}

QVariant ProcessTableModel::SortValue(const ProcessCellRecord& cell, int column) const {
    switch (column) {
        case 0: return cell.name;
        case 1: return QVariant::fromValue<uint>(cell.key.pid);
        case 2: return ProcessStatusText(cell);
        case 3: return cell.userName;
        case 4: return FigureSort(cell.cpuPercent);
        case 5: return MemorySortValue(cell);
        case 6: return FigureSort(cell.diskReadBytesPerSecond);
        case 7: return FigureSort(cell.diskWriteBytesPerSecond);
        case 8: return QVariant::fromValue<uint>(cell.threadCount);
        case 9: return FigureSort(cell.virtualMemoryBytes);
        case 10: return FigureSort(cell.fileDescriptorCount);
        case 11: return FigureSort(cell.niceValue);
        default: return cell.executablePath;
    }
}

QString ProcessTableModel::MemoryText(const ProcessCellRecord& cell) const {
    const auto& memory = cell.residentMemoryBytes;
    if (memory.value && core::CarriesValue(memory.status)) {
        if (show_percents_ && physical_memory_total_ && *physical_memory_total_ != 0) {
            const double percent = static_cast<double>(*memory.value) /
                                   static_cast<double>(*physical_memory_total_) * 100.0;
            return AppendStaleSuffix(QString::number(percent, 'f', 1) + QLatin1Char('%'),
                                     memory.status);
        }
        return AppendStaleSuffix(FormatByteSize(*memory.value), memory.status);
    }
    return MissingReadingText(memory.status);
}

QVariant ProcessTableModel::MemorySortValue(const ProcessCellRecord& cell) const {
    const auto& memory = cell.residentMemoryBytes;
    if (!memory.value) return {};
    if (show_percents_ && physical_memory_total_ && *physical_memory_total_ != 0) {
        return static_cast<double>(*memory.value) /
               static_cast<double>(*physical_memory_total_) * 100.0;
    }
    return QVariant::fromValue<qulonglong>(*memory.value);
}

QVariant ProcessTableModel::headerData(int section, Qt::Orientation orientation,
                                       int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kProcessColumnCount) {
        return {};
    }
    return QCoreApplication::translate("ProcessTableModel",
                                       kHeaders[static_cast<std::size_t>(section)]);
}

Qt::ItemFlags ProcessTableModel::flags(const QModelIndex& index) const {
    const ProcessCellRecord* cell = CellAt(index);
    if (!cell) return Qt::NoItemFlags;
    if (cell->groupRow) return Qt::ItemIsEnabled;
    return QAbstractItemModel::flags(index);
}

// ---- Options ----

void ProcessTableModel::SetSmoothCpu(bool enabled) {
    smooth_cpu_ = enabled;
    cpu_history_.clear();
}

void ProcessTableModel::SetShowPercents(bool enabled) {
    if (show_percents_ == enabled) return;
    // Views and proxies expect the announcing signal before layoutChanged.
    emit layoutAboutToBeChanged();
    show_percents_ = enabled;
    emit layoutChanged();
}

void ProcessTableModel::SetCollapsedRows(const ProcessKeySet& collapsed) {
    if (collapsed == collapsed_) return;
    collapsed_ = collapsed;
    if (rows_.empty()) return;
    RecomputeDisplayedValues();
    UpdateChangeHighlights();
    for (std::size_t slot = 0; slot < rows_.size(); ++slot) {
        if (rows_[slot].free) continue;
        const auto position = rows_[slot].position;
        emit dataChanged(IndexOfSlot(static_cast<std::int32_t>(slot), 4),
                         createIndex(position, 10, static_cast<quintptr>(slot)), {});
    }
}

void ProcessTableModel::SetProcessCollapsed(const ProcessKey& key, bool collapsed) {
    ProcessKeySet copy = collapsed_;
    if (collapsed) {
        copy.insert(key);
    } else {
        copy.erase(key);
    }
    SetCollapsedRows(copy);
}

// ---- Queries ----

std::int32_t ProcessTableModel::ProcessRowCount() const {
    return static_cast<std::int32_t>(rows_.size() - free_slots_.size()) - group_row_count_;
}

QModelIndex ProcessTableModel::IndexOfSlot(std::int32_t slot, int column) const {
    return createIndex(rows_[static_cast<std::size_t>(slot)].position, column,
                       static_cast<quintptr>(slot));
}

QModelIndex ProcessTableModel::IndexOfProcess(const ProcessKey& key) const {
    const auto found = row_by_key_.find(key);
    if (found == row_by_key_.end()) return {};
    return IndexOfSlot(found->second, 0);
}

bool ProcessTableModel::IsExitedProcess(const ProcessKey& key) const {
    const auto found = row_by_key_.find(key);
    return found != row_by_key_.end() && rows_[static_cast<std::size_t>(found->second)].own.exited;
}

std::optional<ProcessKey> ProcessTableModel::ProcessKeyOf(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) return std::nullopt;
    const auto& own = rows_[index.internalId()].own;
    if (own.groupRow) return std::nullopt;
    return own.key;
}

bool ProcessTableModel::IsGroupRow(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && rows_[index.internalId()].own.groupRow;
}

std::optional<std::uint32_t> ProcessTableModel::GroupIdOf(const QModelIndex& index) const {
    if (!IsGroupRow(index)) return std::nullopt;
    return static_cast<std::uint32_t>(rows_[index.internalId()].own.groupId);
}

// ---- Building the batch ----

ProcessCellRecord ProcessTableModel::BuildCellRecord(const core::ProcessSnapshot& process) const {
    ProcessCellRecord cell;
    cell.key = process.key;
    cell.name = process.name.empty() ? Dash() : QString::fromStdString(process.name);
    cell.userName = QString::fromStdString(process.userName.text);
    cell.userNameStatus = process.userName.status;
    cell.groupId = process.processClass == core::ProcessClass::apps ? 0 : 1;
    cell.applicationIdentity = QString::fromStdString(process.detailText);
    cell.state = static_cast<std::int32_t>(process.state);
    cell.threadCount = process.threadCount;
    cell.cpuPercent = TakeFigure(process.cpuPercent);
    cell.diskReadBytesPerSecond = TakeFigure(process.diskReadBytesPerSecond);
    cell.diskWriteBytesPerSecond = TakeFigure(process.diskWriteBytesPerSecond);
    cell.residentMemoryBytes = TakeFigure(process.residentMemoryBytes);
    cell.virtualMemoryBytes = TakeFigure(process.linuxVirtualMemoryBytes);
    cell.fileDescriptorCount = TakeFigure(process.linuxFileDescriptorCount);
    cell.niceValue = TakeFigure(process.linuxNiceValue);
    cell.executablePath = QString::fromStdString(process.executablePath.text);
    cell.executablePathStatus = process.executablePath.status;
    std::string search;
    search.reserve(process.name.size() + process.userName.text.size() +
                   process.executablePath.text.size() + process.searchText.size() + 24);
    search.append(process.name).append(1, '\n');
    search.append(process.userName.text).append(1, '\n');
    search.append(process.executablePath.text).append(1, '\n');
    search.append(process.searchText).append(1, '\n');
    search.append(std::to_string(process.key.pid)).append(1, '\n');
    search.append(std::to_string(process.parentPid));
    cell.searchText = QString::fromStdString(search);
    return cell;
}

std::optional<double> ProcessTableModel::SmoothedCpu(const core::ProcessSnapshot& process) {
    if (!core::HasUsableFiniteValue(process.cpuPercent)) return std::nullopt;
    const double raw = *process.cpuPercent.value;
    if (!smooth_cpu_) return raw;
    const auto t = static_cast<std::uint64_t>(process.cpuPercent.provenance.sampledAtNs);
    if (t == 0) return raw;
    const auto [entry, inserted] = cpu_history_.try_emplace(process.key, SmoothingEntry{raw, t});
    if (inserted) return raw;
    if (entry->second.sampledAt >= t) return entry->second.value;
    const double w = std::pow(0.72, static_cast<double>(t - entry->second.sampledAt) / 1e9);
    entry->second.value = raw * (1.0 - w) + entry->second.value * w;
    entry->second.sampledAt = t;
    return entry->second.value;
}

bool ProcessTableModel::IsExcluded(const core::ProcessSnapshot& process) const {
    return (excluded_pid_ && static_cast<std::uint32_t>(*excluded_pid_) == process.key.pid) ||
           (hide_kernel_threads_ && process.kernelThread);
}

void ProcessTableModel::SetRecentlyExited(std::span<const core::ExitedProcessSnapshot> exited,
                                          std::int64_t sampledAt) {
    exited_cells_.clear();
    const std::int64_t now = Now();
    std::unordered_set<ProcessKey, ProcessKeyHash> given;
    given.reserve(exited.size());
    for (const auto& record : exited) {
        given.insert(record.key);
        if (hide_kernel_threads_ && record.kernelThread) continue;
        ProcessCellRecord cell = BuildCellRecord(record);
        cell.exited = true;
        exited_cells_.push_back(std::move(cell));
        if (!exit_stamps_.contains(record.key)) {
            const std::int64_t age =
                record.exitedAt < sampledAt ? (sampledAt - record.exitedAt) / 1'000'000 : 0;
            exit_stamps_[record.key] = now > age ? now - age : 0;
        }
    }
    std::erase_if(exit_stamps_, [&](const auto& entry) { return !given.contains(entry.first); });
}

bool ProcessTableModel::UpdateFromSnapshot(const core::SystemSnapshot& snapshot) {
    std::optional<std::uint64_t> total;
    if (const auto* value = core::UsableValue(snapshot.system.physicalMemoryTotalBytes)) {
        total = *value;
    }
    return UpdateRows(snapshot.processes, total);
}

bool ProcessTableModel::UpdateRows(std::span<const core::ProcessSnapshot> processes,
                                   std::optional<std::uint64_t> physicalMemoryTotal) {
    const bool baseChanged = physical_memory_total_ != physicalMemoryTotal;
    physical_memory_total_ = physicalMemoryTotal;

    batch_.clear();
    batch_index_.clear();
    duplicate_ = false;
    const std::size_t capacity = processes.size() + exited_cells_.size() + 2;
    batch_.reserve(capacity);
    batch_index_.reserve(capacity);
    excluded_process_count_ = 0;
    for (const auto& process : processes) {
        if (IsExcluded(process)) {
            ++excluded_process_count_;
            continue;
        }
        PendingProcessRow pending{BuildCellRecord(process), process.parent, std::nullopt};
        pending.cell.cpuPercent.value = SmoothedCpu(process);
        if (!batch_index_.try_emplace(process.key, static_cast<std::int32_t>(batch_.size()))
                 .second) {
            duplicate_ = true;
        }
        batch_.push_back(std::move(pending));
    }
    std::erase_if(cpu_history_,
                  [&](const auto& entry) { return !batch_index_.contains(entry.first); });
    AttachParents();

    exited_row_count_ = 0;
    for (const auto& cell : exited_cells_) {
        if (excluded_pid_ && static_cast<std::uint32_t>(*excluded_pid_) == cell.key.pid) continue;
        PendingProcessRow pending{cell, std::nullopt, GroupKey(cell.groupId)};
        if (!batch_index_.try_emplace(cell.key, static_cast<std::int32_t>(batch_.size())).second) {
            duplicate_ = true;
        }
        batch_.push_back(std::move(pending));
        ++exited_row_count_;
    }
    AddGroupRows();

    if (!rows_.empty() && !duplicate_ && CanUpdateIncrementally()) {
        ApplyIncrementalUpdate(baseChanged);
        return false;
    }
    RebuildRows();
    return true;
}

void ProcessTableModel::AttachParents() {
    if (tree_enabled_) {
        for (auto& pending : batch_) {
            if (!pending.reportedParent) continue;
            const auto found = batch_index_.find(*pending.reportedParent);
            if (found == batch_index_.end()) continue;
            if (batch_[static_cast<std::size_t>(found->second)].cell.groupId ==
                pending.cell.groupId) {
                pending.attachParent = *pending.reportedParent;
            }
        }
    }
    for (auto& pending : batch_) {
        if (!pending.attachParent) pending.attachParent = GroupKey(pending.cell.groupId);
    }
    if (tree_enabled_) BreakParentCycles();
}

void ProcessTableModel::BreakParentCycles() {
    enum : char { kUnvisited, kOnPath, kDone };
    std::vector<char> state(batch_.size(), kUnvisited);
    std::vector<std::int32_t> path;
    for (std::size_t start = 0; start < batch_.size(); ++start) {
        path.clear();
        auto i = static_cast<std::int32_t>(start);
        while (true) {
            auto& mark = state[static_cast<std::size_t>(i)];
            if (mark == kDone) break;
            if (mark == kOnPath) {
                const auto first = std::find(path.begin(), path.end(), i);
                const std::int32_t smallest = *std::min_element(first, path.end());
                auto& member = batch_[static_cast<std::size_t>(smallest)];
                member.attachParent = GroupKey(member.cell.groupId);
                break;
            }
            mark = kOnPath;
            path.push_back(i);
            const auto& attach = batch_[static_cast<std::size_t>(i)].attachParent;
            if (!attach) break;
            const auto found = batch_index_.find(*attach);
            if (found == batch_index_.end()) break;
            i = found->second;
        }
        for (const auto member : path) state[static_cast<std::size_t>(member)] = kDone;
    }
}

void ProcessTableModel::AddGroupRows() {
    std::int32_t background = 0;
    std::unordered_set<QString> identities;
    for (const auto& pending : batch_) {
        if (pending.cell.groupId == 1) {
            ++background;
        } else if (!pending.cell.applicationIdentity.isEmpty()) {
            identities.insert(pending.cell.applicationIdentity);
        } else {
            identities.insert(QStringLiteral("%1:%2")
                                  .arg(pending.cell.key.pid)
                                  .arg(pending.cell.key.startIdentity));
        }
    }
    const std::int32_t counts[2] = {static_cast<std::int32_t>(identities.size()), background};
    static constexpr const char* kNames[2] = {
        QT_TRANSLATE_NOOP("ProcessTableModel", "Applications"),
        QT_TRANSLATE_NOOP("ProcessTableModel", "Background processes")};
    group_row_count_ = 0;
    for (std::int32_t group = 0; group < 2; ++group) {
        if (counts[group] == 0) continue;
        ProcessCellRecord cell;
        cell.key = GroupKey(group);
        cell.name = QCoreApplication::translate("ProcessTableModel", kNames[group]) +
                    QStringLiteral(" (%1)").arg(counts[group]);
        cell.userNameStatus = ObservedValueStatus::notYetAvailable;
        cell.groupId = group;
        cell.groupSortKey = group;
        cell.state = 6;
        cell.groupRow = true;
        batch_index_.try_emplace(cell.key, static_cast<std::int32_t>(batch_.size()));
        batch_.push_back(PendingProcessRow{std::move(cell), std::nullopt, std::nullopt});
        ++group_row_count_;
    }
}

// ---- Applying the batch ----

bool ProcessTableModel::CanUpdateIncrementally() const {
    std::unordered_set<ProcessKey, ProcessKeyHash> placeable;
    std::vector<const PendingProcessRow*> waiting;
    for (const auto& pending : batch_) {
        const auto found = row_by_key_.find(pending.cell.key);
        if (found != row_by_key_.end()) {
            const auto& row = rows_[static_cast<std::size_t>(found->second)];
            if (row.parent >= 0) {
                if (!pending.attachParent ||
                    !(*pending.attachParent ==
                      rows_[static_cast<std::size_t>(row.parent)].own.key)) {
                    return false;
                }
            } else if (pending.attachParent) {
                return false;
            }
        } else if (!pending.attachParent) {
            placeable.insert(pending.cell.key);
        } else {
            waiting.push_back(&pending);
        }
    }
    while (!waiting.empty()) {
        bool placed = false;
        std::erase_if(waiting, [&](const PendingProcessRow* pending) {
            if (row_by_key_.contains(*pending->attachParent) ||
                placeable.contains(*pending->attachParent)) {
                placeable.insert(pending->cell.key);
                placed = true;
                return true;
            }
            return false;
        });
        if (!placed) return false;
    }
    return true;
}

void ProcessTableModel::ApplyIncrementalUpdate(bool forceAll) {
    previous_.resize(rows_.size());
    for (std::size_t slot = 0; slot < rows_.size(); ++slot) {
        previous_[slot] = rows_[slot].free ? ProcessCellRecord{} : rows_[slot].shown;
    }
    const std::size_t previousSize = rows_.size();

    for (std::size_t slot = 0; slot < rows_.size(); ++slot) {
        const auto& row = rows_[slot];
        if (row.free || batch_index_.contains(row.own.key)) continue;
        if (row.parent >= 0 &&
            !batch_index_.contains(rows_[static_cast<std::size_t>(row.parent)].own.key)) {
            continue;
        }
        RemoveRow(static_cast<std::int32_t>(slot));
    }

    if (!batch_.empty()) {
        std::vector<const PendingProcessRow*> waiting;
        for (const auto& pending : batch_) {
            const auto found = row_by_key_.find(pending.cell.key);
            if (found == row_by_key_.end()) {
                waiting.push_back(&pending);
                continue;
            }
            auto& row = rows_[static_cast<std::size_t>(found->second)];
            row.own = pending.cell;
            row.reportedParent = pending.reportedParent;
        }
        bool inserted = true;
        while (!waiting.empty() && inserted) {
            inserted = false;
            std::erase_if(waiting, [&](const PendingProcessRow* pending) {
                if (pending->attachParent && !row_by_key_.contains(*pending->attachParent)) {
                    return false;
                }
                InsertRow(*pending);
                inserted = true;
                return true;
            });
        }
    }
    RecomputeDisplayedValues();
    UpdateChangeHighlights();

    for (std::size_t slot = 0; slot < rows_.size(); ++slot) {
        const auto& row = rows_[slot];
        if (row.free) continue;
        if (forceAll || slot >= previousSize || !(row.shown == previous_[slot])) {
            emit dataChanged(createIndex(row.position, 0, static_cast<quintptr>(slot)),
                             createIndex(row.position, kProcessColumnCount - 1,
                                         static_cast<quintptr>(slot)),
                             {});
        }
    }
}

void ProcessTableModel::RemoveRow(std::int32_t slot) {
    auto& row = rows_[static_cast<std::size_t>(slot)];
    const std::int32_t parentSlot = row.parent;
    const std::int32_t position = row.position;
    const QModelIndex parentIndex = parentSlot >= 0 ? IndexOfSlot(parentSlot, 0) : QModelIndex();
    beginRemoveRows(parentIndex, position, position);
    auto& siblings =
        parentSlot >= 0 ? rows_[static_cast<std::size_t>(parentSlot)].children : top_level_;
    siblings.erase(siblings.begin() + position);
    for (std::size_t i = static_cast<std::size_t>(position); i < siblings.size(); ++i) {
        rows_[static_cast<std::size_t>(siblings[i])].position = static_cast<std::int32_t>(i);
    }
    FreeRowSubtree(slot);
    endRemoveRows();
}

void ProcessTableModel::FreeRowSubtree(std::int32_t slot) {
    auto& row = rows_[static_cast<std::size_t>(slot)];
    for (const auto child : row.children) FreeRowSubtree(child);
    const auto found = row_by_key_.find(row.own.key);
    if (found != row_by_key_.end() && found->second == slot) row_by_key_.erase(found);
    row = ProcessTableRow{};
    row.free = true;
    free_slots_.push_back(slot);
}

void ProcessTableModel::InsertRow(const PendingProcessRow& pending) {
    std::int32_t slot;
    if (!free_slots_.empty()) {
        slot = free_slots_.back();
        free_slots_.pop_back();
    } else {
        slot = static_cast<std::int32_t>(rows_.size());
        rows_.emplace_back();
    }
    const std::int32_t parentSlot =
        pending.attachParent ? row_by_key_.at(*pending.attachParent) : -1;
    auto& siblings =
        parentSlot >= 0 ? rows_[static_cast<std::size_t>(parentSlot)].children : top_level_;
    const auto position = static_cast<std::int32_t>(siblings.size());
    beginInsertRows(parentSlot >= 0 ? IndexOfSlot(parentSlot, 0) : QModelIndex(), position,
                    position);
    auto& row = rows_[static_cast<std::size_t>(slot)];
    row.own = pending.cell;
    row.shown = pending.cell;
    row.reportedParent = pending.reportedParent;
    row.parent = parentSlot;
    row.position = position;
    row.children.clear();
    row.free = false;
    siblings.push_back(slot);
    row_by_key_.try_emplace(pending.cell.key, slot);
    endInsertRows();
}

void ProcessTableModel::RebuildRows() {
    beginResetModel();
    rows_.clear();
    free_slots_.clear();
    top_level_.clear();
    row_by_key_.clear();
    rows_.resize(batch_.size());
    row_by_key_.reserve(batch_.size());
    for (std::size_t i = 0; i < batch_.size(); ++i) {
        auto& row = rows_[i];
        row.own = batch_[i].cell;
        row.shown = batch_[i].cell;
        row.reportedParent = batch_[i].reportedParent;
        row_by_key_.try_emplace(row.own.key, static_cast<std::int32_t>(i));
    }
    for (std::size_t i = 0; i < batch_.size(); ++i) {
        auto& row = rows_[i];
        if (const auto& attach = batch_[i].attachParent) {
            row.parent = row_by_key_.at(*attach);
            auto& children = rows_[static_cast<std::size_t>(row.parent)].children;
            row.position = static_cast<std::int32_t>(children.size());
            children.push_back(static_cast<std::int32_t>(i));
        } else {
            row.position = static_cast<std::int32_t>(top_level_.size());
            top_level_.push_back(static_cast<std::int32_t>(i));
        }
    }
    RecomputeDisplayedValues();
    UpdateChangeHighlights();
    endResetModel();
}

void ProcessTableModel::RecomputeDisplayedValues() {
    for (auto& row : rows_) {
        if (!row.free) row.shown = row.own;
    }
    // Only a collapsed row with children shows its total, so only those totals are built.
    if (!tree_enabled_ || collapsed_.empty()) return;
    std::vector<std::optional<ProcessCellRecord>> memo(rows_.size());
    std::vector<char> inProgress(rows_.size(), 0);
    std::vector<std::pair<std::int32_t, ProcessCellRecord>> totals;
    for (const auto& key : collapsed_) {
        const auto found = row_by_key_.find(key);
        if (found == row_by_key_.end()) continue;
        const auto& row = rows_[static_cast<std::size_t>(found->second)];
        if (row.own.groupRow || row.children.empty()) continue;
        totals.emplace_back(found->second, AggregateSubtree(found->second, memo, inProgress));
    }
    for (auto& [slot, total] : totals) rows_[static_cast<std::size_t>(slot)].shown = std::move(total);
}

const ProcessCellRecord& ProcessTableModel::AggregateSubtree(
    std::int32_t slot, std::vector<std::optional<ProcessCellRecord>>& memo,
    std::vector<char>& inProgress) const {
    const auto index = static_cast<std::size_t>(slot);
    if (memo[index]) return *memo[index];
    if (inProgress[index]) return rows_[index].own;
    inProgress[index] = 1;
    ProcessCellRecord total = rows_[index].own;
    for (const auto child : rows_[index].children) {
        const ProcessCellRecord& part = AggregateSubtree(child, memo, inProgress);
        AddFigure(total.cpuPercent, part.cpuPercent);
        AddFigure(total.residentMemoryBytes, part.residentMemoryBytes);
        AddFigure(total.diskReadBytesPerSecond, part.diskReadBytesPerSecond);
        AddFigure(total.diskWriteBytesPerSecond, part.diskWriteBytesPerSecond);
        AddFigure(total.virtualMemoryBytes, part.virtualMemoryBytes);
        AddFigure(total.fileDescriptorCount, part.fileDescriptorCount);
        const std::uint64_t threads =
            static_cast<std::uint64_t>(total.threadCount) + part.threadCount;
        total.threadCount = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(threads, std::numeric_limits<std::uint32_t>::max()));
    }
    if (total.cpuPercent.value) {
        const double ceiling = cpu_percent_ceiling_ > 100.0 ? cpu_percent_ceiling_ : 100.0;
        total.cpuPercent.value = std::clamp(*total.cpuPercent.value, 0.0, ceiling);
    }
    inProgress[index] = 0;
    memo[index] = std::move(total);
    return *memo[index];
}

}  // namespace kavo::host::linux_client
