/*
 * Turns system snapshots into the rows of a process table in two groups, optionally nested by
 * parent process, behind Qt's item model. UpdateRows gathers a batch of pending rows, gives each a
 * parent, adds the exited processes and the group rows, and then patches the standing rows or
 * rebuilds them all. Rows live in slots of rows_, and the slot number is the internal id of a
 * model index, while top_level_ and the children lists hold the order. SetRecentlyExited fills the
 * exited list that the next update reads, so it has to come before that update.
 */
#include "host/linux_client/processes/process_table_model.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <unordered_set>

#include "core/model/missing_status.h"
#include "host/linux_client/format/value_texts.h"

namespace kavo::host::linux_client {

using core::ObservedValueStatus;
using core::ProcessKey;

namespace {

constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;
const QString& Dash() {
    static const QString dash = QStringLiteral("\u2014");
    return dash;
}

// The status is copied even when there is no value, because FigureText picks the text for a
// missing reading from it.
template <typename T>
CellFigure<T> TakeFigure(const core::ObservedValue<T>& figure) {
    CellFigure<T> cell;
    cell.status = figure.status;
    if (const T* value = core::ShownValue(figure)) cell.value = *value;
    return cell;
}

// Adds a child's figure to a running total. Two known values are added, a single known one becomes
// the total with its own status, and two missing ones keep whichever status MissingStatusWins
// prefers. A parent without a reading and a child at 5 thus show 5.
template <typename T>
void AddFigure(CellFigure<T>& total, const CellFigure<T>& child) {
    if (child.value && total.value) {
        if constexpr (std::is_same_v<T, std::uint64_t>) {
            const T sum = *total.value + *child.value;
            // An unsigned sum smaller than one of its parts has wrapped around: the maximum less
            // 1, plus 3, comes out as 1. The total is then held at the maximum.
            total.value = sum < *total.value ? std::numeric_limits<T>::max() : sum;
        } else {
            total.value = *total.value + *child.value;
        }
        // One stale part makes the whole total stale. Any other pair of values gives valid, so a
        // sum of two zero figures is no longer marked as zero.
        total.status =
            total.status == ObservedValueStatus::stale || child.status == ObservedValueStatus::stale
                ? ObservedValueStatus::stale
                : ObservedValueStatus::valid;
    } else if (child.value) {
        total = child;
    } else if (!total.value && core::MissingStatusWins(child.status, total.status,
                                                       core::MissingStatusOrder::processTotal)) {
        total.status = child.status;
    }
}

// Needs both a value and a status that carries one; otherwise the status alone decides the text.
// Either way the stale mark is added here, so the formatters passed in deal with plain numbers.
template <typename T>
QString FigureText(const CellFigure<T>& figure, const std::function<QString(T)>& format) {
    if (figure.value && core::CarriesValue(figure.status)) {
        return AppendStaleSuffix(format(*figure.value), figure.status);
    }
    return MissingReadingText(figure.status);
}

// An empty text counts as missing even under a status that carries a value, so the cell shows the
// status's text instead of staying blank.
QString TextRule(const QString& text, ObservedValueStatus status) {
    if (!text.isEmpty() && core::CarriesValue(status)) return AppendStaleSuffix(text, status);
    return MissingReadingText(status);
}

// Looks at the value alone, so a stale figure sorts by its number. A missing value gives an
// invalid QVariant, matching the order that ProcessValueSortsBefore keeps in the direct
// comparison.
template <typename T>
QVariant FigureSort(const CellFigure<T>& figure) {
    if (!figure.value) return {};
    // std::uint64_t is unsigned long on 64-bit Linux, a different type from qulonglong; naming the
    // type keeps the variant's type the same everywhere.
    if constexpr (std::is_same_v<T, std::uint64_t>) {
        return QVariant::fromValue<qulonglong>(*figure.value);
    } else {
        return QVariant::fromValue(*figure.value);
    }
}

// Group rows share the key index with processes, so they need keys of their own: group 0 becomes
// pid 0 with start identity 1, group 1 becomes pid 0 with start identity 2.
ProcessKey GroupKey(std::int32_t groupId) {
    return ProcessKey{0, static_cast<std::uint64_t>(groupId) + 1, std::nullopt};
}

// Sets the flag but never clears it, so one flag can gather the outcome of a whole row of calls.
template <typename T>
void AssignIfChanged(T& target, const T& value, bool& changed) {
    if (!(target == value)) {
        target = value;
        changed = true;
    }
}

QString ProcessStatusText(const ProcessCellRecord& cell) {
    return ProcessStatusWord(cell.state, cell.exited);
}

}  // namespace

QString ProcessStatusWord(std::int32_t state, bool exited) {
    // Indexed by the snapshot's state number; anything past the end is unknown.
    static constexpr const char* kStateWords[] = {
        QT_TRANSLATE_NOOP("ProcessTableModel", "Running"),
        QT_TRANSLATE_NOOP("ProcessTableModel", "Sleeping"),
        QT_TRANSLATE_NOOP("ProcessTableModel", "Stopped"),
        QT_TRANSLATE_NOOP("ProcessTableModel", "Suspended"),
        QT_TRANSLATE_NOOP("ProcessTableModel", "Zombie"),
        QT_TRANSLATE_NOOP("ProcessTableModel", "Not responding"),
    };
    // Tested before the state, which for an exited process is just the last one recorded.
    if (exited) return QCoreApplication::translate("ProcessTableModel", "Exited");
    return TranslatedWord("ProcessTableModel", kStateWords, state,
                          QT_TRANSLATE_NOOP("ProcessTableModel", "Unknown"));
}

// The Processes table's columns, in display order (their stored ids are in process_cell.cpp):
// header, alignment, the text a cell shows, the value the sort role gives, and the direct
// comparison the proxy uses, absent where only the sort value tells.
struct ProcessColumns {
    using Model = ProcessTableModel;
    using Cell = ProcessCellRecord;
    // The text function gets the role because the name reads differently on screen than in
    // accessible text. A null comparison makes SortsBefore answer with nothing, which leaves the
    // order to the sort values.
    struct Column {
        const char* header;
        int alignment;
        QString (*text)(const Model&, const Cell&, int role);
        QVariant (*sortValue)(const Model&, const Cell&);
        std::optional<bool> (*before)(const Model&, const Cell&, const Cell&, Qt::CaseSensitivity);
    };
    static const std::array<Column, kProcessColumnCount> kTable;
};

ProcessTableModel::ProcessTableModel(QObject* parent) : QAbstractItemModel(parent) {
    clock_timer_.start();
}

ProcessTableModel::~ProcessTableModel() = default;

// ---- Qt model interface ----

QModelIndex ProcessTableModel::index(int row, int column, const QModelIndex& parent) const {
    // Refuses anything out of range with an invalid index, so callers may probe past the end. The
    // list searched is the top level or the children of the parent's slot.
    if (row < 0 || column < 0 || column >= kProcessColumnCount) return {};
    const std::vector<std::int32_t>* list = &top_level_;
    if (parent.isValid()) {
        // Children hang under column 0 alone, as Qt's tree models do it; rowCount keeps the same
        // rule, and the two must agree.
        if (parent.model() != this || parent.column() != 0) return {};
        list = &rows_[parent.internalId()].children;
    }
    if (row >= static_cast<int>(list->size())) return {};
    // The slot, not the row number, goes into the index. A row keeps its slot while neighbours
    // come and go, so an index leads back to its record without a search.
    return createIndex(row, column, static_cast<quintptr>((*list)[static_cast<std::size_t>(row)]));
}

// Built from the position stored in the parent's record. RemoveRows renumbers the siblings for
// this reason: a position left behind would give a parent index that points at another row.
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

// Gives the record as shown, which for a collapsed row with children carries the totals of its
// subtree. Null stands for an invalid index or one of another model, and data, multiData and flags
// rely on that test.
const ProcessCellRecord* ProcessTableModel::CellAt(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) return nullptr;
    return &rows_[index.internalId()].Shown();
}

QVariant ProcessTableModel::data(const QModelIndex& index, int role) const {
    const int column = index.column();
    if (!CellAt(index) || column >= kProcessColumnCount) return {};
    return CellData(rows_[index.internalId()], column, role);
}

void ProcessTableModel::multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const {
    const bool valid = CellAt(index) && index.column() < kProcessColumnCount;
    // Each role in the span is either set or cleared, because the caller reuses the span and would
    // otherwise read the previous cell's data.
    for (QModelRoleData& roleData : roleDataSpan) {
        if (!valid)
            roleData.clearData();
        else
            roleData.setData(CellData(rows_[index.internalId()], index.column(), roleData.role()));
    }
}

// Formats a cell's text on first use and keeps it in the row. A row last used under another
// generation drops all its kept columns at once, so forgetting every text needs no walk over the
// rows.
QString ProcessTableModel::KeptDisplayText(const ProcessTableRow& row, int column) const {
    if (row.keptGeneration != text_generation_) {
        row.keptColumns = 0;
        row.keptGeneration = text_generation_;
    }
    // One bit per column tells whether its text is kept: the memory column, number 5, uses bit
    // value 32. The 13 columns fit well within 32 bits.
    const std::uint32_t bit = 1U << column;
    QString& kept = row.keptTexts[static_cast<std::size_t>(column)];
    if (!(row.keptColumns & bit)) {
        kept = DisplayText(row.Shown(), column, Qt::DisplayRole);
        row.keptColumns |= bit;
    }
    return kept;
}

// Group rows are sent off first, since their cells hold no process figures. For processes the sort
// role gives raw values, while the display role goes through the kept texts.
QVariant ProcessTableModel::CellData(const ProcessTableRow& row, int column, int role) const {
    const ProcessCellRecord& cell = row.Shown();
    if (cell.groupRow) return GroupRowData(cell, column, role);
    switch (role) {
        case kProcessSortRole:
            return SortValue(cell, column);
        case Qt::DisplayRole:
            // The name is shown as it is kept, apart from the followed process's mark.
            if (column == 0) return DisplayText(cell, column, role);
            return KeptDisplayText(row, column);
        case Qt::AccessibleTextRole:
            return DisplayText(cell, column, role);
        case Qt::TextAlignmentRole:
            return ProcessColumns::kTable[static_cast<std::size_t>(column)].alignment;
        case Qt::BackgroundRole:
            return BackgroundColor(cell, column);
        case Qt::ForegroundRole: {
            if (!cell.exited) return {};
            const QPalette palette = QGuiApplication::palette();
            const QColor text = palette.color(QPalette::Current, QPalette::Text);
            const QColor base = palette.color(QPalette::Current, QPalette::Base);
            // Fades an exited process by moving each colour channel 45 percent of the way from
            // text to background, rounded to the nearest step. Black text on white gives 0 + 255 *
            // 0.45 + 0.5 = 115.25, so 115.
            const auto mix = [](int t, int b) {
                return static_cast<int>(t + (b - t) * 0.45 + 0.5);
            };
            return QColor(mix(text.red(), base.red()), mix(text.green(), base.green()),
                          mix(text.blue(), base.blue()));
        }
        default:
            return {};
    }
}

// A group row shows its title in the first column and leaves the others empty, but gives font,
// background and sort key in every column so the whole row looks and sorts as one.
QVariant ProcessTableModel::GroupRowData(const ProcessCellRecord& cell, int column,
                                         int role) const {
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return column == 0 ? QVariant(cell.name) : QVariant();
        case Qt::FontRole: {
            QFont font = QGuiApplication::font();
            font.setWeight(QFont::Bold);
            return font;
        }
        case Qt::TextAlignmentRole:
            return kLeft;
        case Qt::BackgroundRole:
            return QGuiApplication::palette().color(QPalette::Current, QPalette::AlternateBase);
        case kProcessSortRole:
            // The group number whatever the column, so the place of the groups does not hang on
            // the figure being sorted.
            return cell.groupSortKey;
        default:
            return {};
    }
}

QString ProcessTableModel::DisplayText(const ProcessCellRecord& cell, int column, int role) const {
    return ProcessColumns::kTable[static_cast<std::size_t>(column)].text(*this, cell, role);
}

QVariant ProcessTableModel::SortValue(const ProcessCellRecord& cell, int column) const {
    return ProcessColumns::kTable[static_cast<std::size_t>(column)].sortValue(*this, cell);
}

// Shows a share of physical memory when percentages are on and the total is known and not zero;
// otherwise bytes. With 2 GiB in use out of 16 GiB the text is 12.5%. MemorySortValue and the
// memory column's comparison repeat the same condition, and the three have to change together.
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

// The value is a double in percentage mode and a whole number otherwise. The condition depends on
// the model and not on the row, so two rows being compared hold the same type unless one has no
// value.
QVariant ProcessTableModel::MemorySortValue(const ProcessCellRecord& cell) const {
    const auto& memory = cell.residentMemoryBytes;
    if (!memory.value) return {};
    if (show_percents_ && physical_memory_total_ && *physical_memory_total_ != 0) {
        return static_cast<double>(*memory.value) / static_cast<double>(*physical_memory_total_) *
               100.0;
    }
    return QVariant::fromValue<qulonglong>(*memory.value);
}

namespace {

// A missing value sorts before any value, as an invalid QVariant does.
template <typename T>
bool ProcessValueSortsBefore(const std::optional<T>& left, const std::optional<T>& right) {
    // Exactly one value is missing: the left row comes first if the right one has the value. If
    // both are missing, the next line gives false either way round, which makes them a tie.
    if (left.has_value() != right.has_value()) return right.has_value();
    return left && *left < *right;
}

}  // namespace

namespace {

// The figure is a template argument, so each column gets a plain function that fits the pointer in
// its table entry. The status plays no part in the comparison.
template <typename T, CellFigure<T> ProcessCellRecord::*figure>
std::optional<bool> FigureBefore(const ProcessTableModel&, const ProcessCellRecord& a,
                                 const ProcessCellRecord& b, Qt::CaseSensitivity) {
    return ProcessValueSortsBefore((a.*figure).value, (b.*figure).value);
}

template <typename T, CellFigure<T> ProcessCellRecord::*figure>
QVariant FigureSortValue(const ProcessTableModel&, const ProcessCellRecord& cell) {
    return FigureSort(cell.*figure);
}

// Less-than for a text column under the caller's case rule; texts that differ in case alone are
// ties when case is ignored.
template <QString ProcessCellRecord::*text>
std::optional<bool> TextBefore(const ProcessTableModel&, const ProcessCellRecord& a,
                               const ProcessCellRecord& b, Qt::CaseSensitivity caseSensitivity) {
    return QString::compare(a.*text, b.*text, caseSensitivity) < 0;
}

QString CountText(std::uint64_t v) { return QString::number(v); }
QString NiceText(std::int32_t v) { return QString::number(v); }

}  // namespace

// The place in this list is the column number used elsewhere in the model: column 0 is the name
// that carries the mark, and columns 4 to 10 are the figures SetCollapsedRows signals. Moving or
// adding an entry means changing those numbers too, along with the stored ids.
const std::array<ProcessColumns::Column, kProcessColumnCount> ProcessColumns::kTable = {{
    {QT_TRANSLATE_NOOP("ProcessTableModel", "Name"), kLeft,
     [](const Model& m, const Cell& c, int role) {
         // The flag goes on the displayed name alone. Accessible text, sort value and comparison
         // use the bare name, so following a process does not move its row.
         if (role == Qt::DisplayRole && m.followed_ && *m.followed_ == c.key)
             return QStringLiteral("\u2691 ") + c.name;
         return c.name;
     },
     [](const Model&, const Cell& c) { return QVariant(c.name); }, &TextBefore<&Cell::name>},
    {QT_TRANSLATE_NOOP("ProcessTableModel", "PID"), kRight,
     [](const Model&, const Cell& c, int) { return QString::number(c.key.pid); },
     [](const Model&, const Cell& c) { return QVariant::fromValue<uint>(c.key.pid); },
     [](const Model&, const Cell& a, const Cell& b, Qt::CaseSensitivity) {
         return std::optional<bool>(a.key.pid < b.key.pid);
     }},
    {QT_TRANSLATE_NOOP("ProcessTableModel", "Status"), kLeft,
     [](const Model&, const Cell& c, int) { return ProcessStatusText(c); },
     [](const Model&, const Cell& c) { return QVariant(ProcessStatusText(c)); }, nullptr},
    {QT_TRANSLATE_NOOP("ProcessTableModel", "User name"), kLeft,
     [](const Model&, const Cell& c, int) { return TextRule(c.userName, c.userNameStatus); },
     [](const Model&, const Cell& c) { return QVariant(c.userName); },
     &TextBefore<&Cell::userName>},
    {QT_TRANSLATE_NOOP("ProcessTableModel", "CPU"), kRight,
     [](const Model&, const Cell& c, int) {
         return FigureText<double>(c.cpuPercent, [](double v) { return ProcessCpuText(v, {}); });
     },
     &FigureSortValue<double, &Cell::cpuPercent>, &FigureBefore<double, &Cell::cpuPercent>},
    {QT_TRANSLATE_NOOP("ProcessTableModel", "Memory"), kRight,
     [](const Model& m, const Cell& c, int) { return m.MemoryText(c); },
     [](const Model& m, const Cell& c) { return m.MemorySortValue(c); },
     [](const Model& m, const Cell& a, const Cell& b, Qt::CaseSensitivity) {
         const auto& left = a.residentMemoryBytes.value;
         const auto& right = b.residentMemoryBytes.value;
         if (m.show_percents_ && m.physical_memory_total_ && *m.physical_memory_total_ != 0) {
             // Compared as the percentages data() gives, so equal percentages stay ties.
             const auto percent = [&m](const std::optional<std::uint64_t>& bytes) {
                 // A missing reading stays missing here instead of becoming 0 percent, which would
                 // sort it among the idle processes.
                 return bytes ? std::optional<double>(
                                    static_cast<double>(*bytes) /
                                    static_cast<double>(*m.physical_memory_total_) * 100.0)
                              : std::nullopt;
             };
             return std::optional<bool>(ProcessValueSortsBefore(percent(left), percent(right)));
         }
         return std::optional<bool>(ProcessValueSortsBefore(left, right));
     }},
    {QT_TRANSLATE_NOOP("ProcessTableModel", "Disk read"), kRight,
     [](const Model&, const Cell& c, int) {
         return FigureText<double>(c.diskReadBytesPerSecond, FormatByteRate);
     },
     &FigureSortValue<double, &Cell::diskReadBytesPerSecond>,
     &FigureBefore<double, &Cell::diskReadBytesPerSecond>},
    {QT_TRANSLATE_NOOP("ProcessTableModel", "Disk write"), kRight,
     [](const Model&, const Cell& c, int) {
         return FigureText<double>(c.diskWriteBytesPerSecond, FormatByteRate);
     },
     &FigureSortValue<double, &Cell::diskWriteBytesPerSecond>,
     &FigureBefore<double, &Cell::diskWriteBytesPerSecond>},
    {QT_TRANSLATE_NOOP("ProcessTableModel", "Threads"), kRight,
     [](const Model&, const Cell& c, int) { return QString::number(c.threadCount); },
     [](const Model&, const Cell& c) { return QVariant::fromValue<uint>(c.threadCount); },
     [](const Model&, const Cell& a, const Cell& b, Qt::CaseSensitivity) {
         return std::optional<bool>(a.threadCount < b.threadCount);
     }},
    {QT_TRANSLATE_NOOP("ProcessTableModel", "Virtual"), kRight,
     [](const Model&, const Cell& c, int) {
         return FigureText<std::uint64_t>(c.virtualMemoryBytes, FormatByteSize);
     },
     &FigureSortValue<std::uint64_t, &Cell::virtualMemoryBytes>,
     &FigureBefore<std::uint64_t, &Cell::virtualMemoryBytes>},
    {QT_TRANSLATE_NOOP("ProcessTableModel", "FDs"), kRight,
     [](const Model&, const Cell& c,
        int) { return FigureText<std::uint64_t>(c.fileDescriptorCount, CountText); },
     &FigureSortValue<std::uint64_t, &Cell::fileDescriptorCount>,
     &FigureBefore<std::uint64_t, &Cell::fileDescriptorCount>},
    {QT_TRANSLATE_NOOP("ProcessTableModel", "Nice"), kRight,
     [](const Model&, const Cell& c,
        int) { return FigureText<std::int32_t>(c.niceValue, NiceText); },
     &FigureSortValue<std::int32_t, &Cell::niceValue>,
     &FigureBefore<std::int32_t, &Cell::niceValue>},
    {QT_TRANSLATE_NOOP("ProcessTableModel", "Command"), kLeft,
     [](const Model&, const Cell& c, int) {
         return TextRule(c.executablePath, c.executablePathStatus);
     },
     [](const Model&, const Cell& c) { return QVariant(c.executablePath); },
     &TextBefore<&Cell::executablePath>},
}};

// An empty answer tells the caller that there is no direct comparison: one side is a group row,
// the column is out of range, or its entry has no comparison, as with the status column.
std::optional<bool> ProcessTableModel::SortsBefore(const ProcessCellRecord& a,
                                                   const ProcessCellRecord& b, int column,
                                                   Qt::CaseSensitivity caseSensitivity) const {
    if (a.groupRow || b.groupRow || column < 0 || column >= kProcessColumnCount)
        return std::nullopt;
    const auto before = ProcessColumns::kTable[static_cast<std::size_t>(column)].before;
    if (!before) return std::nullopt;
    return before(*this, a, b, caseSensitivity);
}

QVariant ProcessTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The title is its own tool tip: the header elides a title its column is too narrow for.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole) ||
        section < 0 || section >= kProcessColumnCount) {
        return {};
    }
    // Translated on each request, since the table holds just the source text.
    return QCoreApplication::translate(
        "ProcessTableModel", ProcessColumns::kTable[static_cast<std::size_t>(section)].header);
}

Qt::ItemFlags ProcessTableModel::flags(const QModelIndex& index) const {
    const ProcessCellRecord* cell = CellAt(index);
    if (!cell) return Qt::NoItemFlags;
    // Enabled but not selectable, so a group title cannot be picked as if it were a process.
    if (cell->groupRow) return Qt::ItemIsEnabled;
    return QAbstractItemModel::flags(index);
}

// ---- Options ----

void ProcessTableModel::SetSmoothCpu(bool enabled) {
    smooth_cpu_ = enabled;
    // Starting empty makes the first reading after the switch stand as it is, instead of being
    // blended with one from before.
    cpu_history_.clear();
}

void ProcessTableModel::SetShowPercents(bool enabled) {
    if (show_percents_ == enabled) return;
    // Views and proxies expect the announcing signal before layoutChanged.
    emit layoutAboutToBeChanged();
    // Changed between the two signals, because memory cells change both their text and their sort
    // value with it.
    show_percents_ = enabled;
    ForgetDisplayTexts();
    emit layoutChanged();
}

void ProcessTableModel::SetCollapsedRows(const ProcessKeySet& collapsed) {
    if (collapsed == collapsed_) return;
    collapsed_ = collapsed;
    // With no rows there is nothing to recompute or signal; the stored set is applied when the
    // first rows are built.
    if (rows_.empty()) return;
    ForgetDisplayTexts();
    // A subtree's total does not depend on which rows are collapsed, so only rows that start or
    // stop showing their total change. Signalling every row made the view measure every row
    // again each time a process arrived under a collapsed parent.
    static thread_local std::vector<std::uint8_t> aggregatedBefore;
    // Covers free slots too, so slot numbers can index it directly. The flags have to be copied
    // now, because RecomputeDisplayedValues clears them all before it starts.
    aggregatedBefore.resize(rows_.size());
    for (std::size_t slot = 0; slot < rows_.size(); ++slot)
        aggregatedBefore[slot] = rows_[slot].aggregated ? 1 : 0;
    RecomputeDisplayedValues();
    UpdateChangeHighlights();
    // Texts are dropped on both sides of the recomputation, so that none kept before it or during
    // it outlasts the new totals.
    ForgetDisplayTexts();
    for (std::size_t slot = 0; slot < rows_.size(); ++slot) {
        if (rows_[slot].free || (aggregatedBefore[slot] != 0) == rows_[slot].aggregated) continue;
        const auto position = rows_[slot].position;
        // Columns 4 to 10 run from CPU to file descriptors, just the figures that a subtree total
        // replaces. Name, pid, status and user stay the row's own, as do the nice value and the
        // command.
        emit dataChanged(IndexOfSlot(static_cast<std::int32_t>(slot), 4),
                         createIndex(position, 10, static_cast<quintptr>(slot)), {});
    }
}

void ProcessTableModel::SetProcessCollapsed(const ProcessKey& key, bool collapsed) {
    // Changed on a copy, because SetCollapsedRows compares the new set with the current one and
    // would see no difference if collapsed_ were edited in place.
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
    // Exited processes still shown are included. With 50 slots, 5 of them free, and 2 group rows
    // the count is 43.
    return static_cast<std::int32_t>(rows_.size() - free_slots_.size()) - group_row_count_;
}

// Needs a slot in use: the position of a freed one says nothing about a place in the tree.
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

// Group rows have keys too, but made-up ones, so they are answered with nothing instead of a key
// no process owns.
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

// ---- Process key index ----

void ProcessKeyFlatIndex::Reset(std::size_t expected) {
    // The size is a power of two, so a mask can stand for the remainder, and at least twice the
    // expected count, so probes stay short. For 100 keys it doubles from 16 up to 256.
    std::size_t capacity = 16;
    while (capacity < expected * 2) capacity <<= 1;
    if (slots_.size() < capacity) {
        slots_.assign(capacity, Slot{});
    } else {
        // A table already large enough keeps its memory. Marking each value as -1 is enough to
        // empty it, since a key is not looked at in a slot without a value.
        for (auto& slot : slots_) slot.value = -1;
    }
    mask_ = slots_.size() - 1;
}

// Probes forward from the hashed slot until it meets the key or an empty slot. A key already
// present keeps its first value and the answer is false. The table does not grow here, so Reset
// must have been given at least the number of keys to be added.
bool ProcessKeyFlatIndex::TryEmplace(const ProcessKey& key, std::int32_t value) {
    if (slots_.empty()) Reset(1);
    // The multiplication spreads keys with similar hashes over the upper bits, and the shift drops
    // the seven lowest ones before the mask picks a slot. Find must start from the same slot, so
    // the two expressions have to stay alike.
    for (std::size_t i = (ProcessKeyHash{}(key)*0x9E3779B97F4A7C15ULL) >> 7;; ++i) {
        Slot& slot = slots_[i & mask_];
        if (slot.value < 0) {
            slot.key = key;
            slot.value = value;
            return true;
        }
        if (slot.key == key) return false;
    }
}

std::int32_t ProcessKeyFlatIndex::Find(const ProcessKey& key) const {
    if (slots_.empty()) return -1;
    for (std::size_t i = (ProcessKeyHash{}(key)*0x9E3779B97F4A7C15ULL) >> 7;; ++i) {
        const Slot& slot = slots_[i & mask_];
        // Keys are not removed one by one, so an empty slot proves the key absent: TryEmplace
        // would have used it.
        if (slot.value < 0) return -1;
        if (slot.key == key) return slot.value;
    }
}

// ---- Building the batch ----

ProcessCellRecord ProcessTableModel::BuildCellRecord(const core::ProcessSnapshot& process) const {
    ProcessCellRecord cell;
    ProcessCellSources sources;
    // The empty sources make every field count as new, so the record is filled completely. CPU is
    // taken as reported, without the smoothing that live rows get.
    UpdateCellFromProcess(cell, sources, process, TakeFigure(process.cpuPercent).value);
    return cell;
}

// Brings a cell up to date and tells whether anything in it changed. The last snapshot texts are
// kept in sources as they came, so an unchanged text costs one comparison and no conversion to
// QString. CPU comes in separately because it may have been smoothed.
bool ProcessTableModel::UpdateCellFromProcess(ProcessCellRecord& cell, ProcessCellSources& sources,
                                              const core::ProcessSnapshot& process,
                                              const std::optional<double>& cpu) {
    bool changed = false;
    const bool fresh = !sources.valid;
    // The parent's pid is not a field of the cell, but it is part of the search text and has to
    // renew it when it changes.
    bool searchStale = fresh || sources.parentPid != process.parentPid;
    // Converts a text only if the snapshot's version differs from the last one seen. The last
    // argument says whether the text is part of the search text, which then has to be put together
    // again.
    const auto text = [&](std::string& source, const std::string& from, QString& target,
                          bool dashWhenEmpty, bool searched) {
        if (!fresh && source == from) return;
        source = from;
        AssignIfChanged(
            target, dashWhenEmpty && from.empty() ? Dash() : QString::fromStdString(from), changed);
        searchStale = searchStale || searched;
    };
    AssignIfChanged(cell.key, process.key, changed);
    text(sources.name, process.name, cell.name, true, true);
    text(sources.userName, process.userName.text, cell.userName, false, true);
    AssignIfChanged(cell.userNameStatus, process.userName.status, changed);
    AssignIfChanged(cell.groupId, process.processClass == core::ProcessClass::apps ? 0 : 1,
                    changed);
    text(sources.detailText, process.detailText, cell.applicationIdentity, false, false);
    AssignIfChanged(cell.state, static_cast<std::int32_t>(process.state), changed);
    AssignIfChanged(cell.threadCount, process.threadCount, changed);
    // The status comes from the reading, the number from the caller, so a smoothed value still
    // shows as stale when its reading is.
    CellFigure<double> cpuFigure = TakeFigure(process.cpuPercent);
    cpuFigure.value = cpu;
    AssignIfChanged(cell.cpuPercent, cpuFigure, changed);
    AssignIfChanged(cell.diskReadBytesPerSecond, TakeFigure(process.diskReadBytesPerSecond),
                    changed);
    AssignIfChanged(cell.diskWriteBytesPerSecond, TakeFigure(process.diskWriteBytesPerSecond),
                    changed);
    AssignIfChanged(cell.residentMemoryBytes, TakeFigure(process.residentMemoryBytes), changed);
    AssignIfChanged(cell.virtualMemoryBytes, TakeFigure(process.linuxVirtualMemoryBytes), changed);
    AssignIfChanged(cell.fileDescriptorCount, TakeFigure(process.linuxFileDescriptorCount),
                    changed);
    AssignIfChanged(cell.niceValue, TakeFigure(process.linuxNiceValue), changed);
    text(sources.executablePath, process.executablePath.text, cell.executablePath, false, true);
    AssignIfChanged(cell.executablePathStatus, process.executablePath.status, changed);
    if (!fresh && sources.searchText != process.searchText) searchStale = true;
    if (searchStale) {
        sources.searchText = process.searchText;
        sources.parentPid = process.parentPid;
        // A line break between the parts keeps a one-line search from matching across two of them,
        // such as the end of a name and the start of a user name.
        std::string search;
        search.reserve(process.name.size() + process.userName.text.size() +
                       process.executablePath.text.size() + process.searchText.size() + 24);
        search.append(process.name).append(1, '\n');
        search.append(process.userName.text).append(1, '\n');
        search.append(process.executablePath.text).append(1, '\n');
        search.append(process.searchText).append(1, '\n');
        search.append(std::to_string(process.key.pid)).append(1, '\n');
        search.append(std::to_string(process.parentPid));
        AssignIfChanged(cell.searchText, QString::fromStdString(search), changed);
    }
    // The same record may have held an exited process before, so the marks that set such rows
    // apart are cleared on every update.
    AssignIfChanged(cell.exited, false, changed);
    AssignIfChanged(cell.groupRow, false, changed);
    AssignIfChanged(cell.groupSortKey, 0, changed);
    sources.valid = true;
    return changed;
}

// A pending row carries either a live process or a finished record, as exited and group rows do.
bool ProcessTableModel::UpdateCell(ProcessCellRecord& cell, ProcessCellSources& sources,
                                   const PendingProcessRow& pending) {
    if (pending.process) return UpdateCellFromProcess(cell, sources, *pending.process, pending.cpu);
    // The record is copied whole and no longer matches the kept source texts, so the next update
    // from a live process has to convert them all again.
    sources.valid = false;
    if (cell == *pending.cell) return false;
    cell = *pending.cell;
    return true;
}

// A moving average weighted by elapsed time, so that uneven sampling does not change how fast it
// follows. Without a usable reading nothing is returned and the history stays; the longer gap then
// gives the old value less weight.
std::optional<double> ProcessTableModel::SmoothedCpu(const core::ProcessSnapshot& process) {
    if (!core::HasUsableFiniteValue(process.cpuPercent)) return std::nullopt;
    const double raw = *process.cpuPercent.value;
    if (!smooth_cpu_) return raw;
    const auto t = static_cast<std::uint64_t>(process.cpuPercent.provenance.sampledAtNs);
    if (t == 0) return raw;
    // The first reading of a process is taken as it is and becomes the start of its average.
    const auto [entry, inserted] = cpu_history_.try_emplace(process.key, SmoothingEntry{raw, t});
    if (inserted) return raw;
    // The same reading delivered twice must not be blended twice. The test also keeps the unsigned
    // subtraction below from wrapping when an older time comes in.
    if (entry->second.sampledAt >= t) return entry->second.value;
    // The old value keeps 72 percent of its weight per second. From 50 with a new reading of 100,
    // one second gives 100 * 0.28 + 50 * 0.72 = 64, and two seconds give about 74.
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
    // The cells are built anew on each call, while exit_stamps_ lasts from call to call and
    // remembers when each exit took place on the model's own clock.
    exited_cells_.clear();
    const std::int64_t now = Now();
    std::unordered_set<ProcessKey, ProcessKeyHash> given;
    given.reserve(exited.size());
    for (const auto& record : exited) {
        // Noted before the kernel thread test, so hiding those threads does not erase a stamp they
        // already have.
        given.insert(record.key);
        if (hide_kernel_threads_ && record.kernelThread) continue;
        ProcessCellRecord cell = BuildCellRecord(record);
        // Has to follow the build, which marks each record as not exited.
        cell.exited = true;
        exited_cells_.push_back(std::move(cell));
        // Stamped on first sight and left alone after that, so an exit does not seem to happen
        // again with every sample.
        if (!exit_stamps_.contains(record.key)) {
            // Turns the snapshot's nanoseconds into an age in milliseconds, then into a point on
            // the local clock. An exit 2 s before the sample, seen at 10000, is stamped 8000; one
            // older than the clock itself gets 0, and one not before the sample gets age 0.
            const std::int64_t age =
                record.exitedAt < sampledAt ? (sampledAt - record.exitedAt) / 1'000'000 : 0;
            exit_stamps_[record.key] = now > age ? now - age : 0;
        }
    }
    std::erase_if(exit_stamps_, [&](const auto& entry) { return !given.contains(entry.first); });
}

// True means that the model was reset and views have lost their indexes. Kept texts are dropped
// before the rows change, since views may read cells while the signals go out, and again
// afterwards so that nothing read in between stays.
bool ProcessTableModel::UpdateFromSnapshot(const core::SystemSnapshot& snapshot) {
    std::optional<std::uint64_t> total;
    if (const auto* value = core::UsableValue(snapshot.system.physicalMemoryTotalBytes)) {
        total = *value;
    }
    ForgetDisplayTexts();
    const bool rebuilt = UpdateRows(snapshot.processes, total);
    ForgetDisplayTexts();
    return rebuilt;
}

// Builds the full list of wanted rows first and touches the standing rows last. The steps depend
// on their order: live processes find parents among themselves, exited ones then go straight under
// their group, and group rows come last because they count both.
bool ProcessTableModel::UpdateRows(std::span<const core::ProcessSnapshot> processes,
                                   std::optional<std::uint64_t> physicalMemoryTotal) {
    // A new total changes every memory percentage without changing any cell, so the incremental
    // path is told to signal all rows.
    const bool baseChanged = physical_memory_total_ != physicalMemoryTotal;
    physical_memory_total_ = physicalMemoryTotal;

    batch_.clear();
    duplicate_ = false;
    // Room for every process, every exited one and the two group rows. The index does not grow by
    // itself, so this count must cover everything added below.
    const std::size_t capacity = processes.size() + exited_cells_.size() + 2;
    batch_.reserve(capacity);
    batch_index_.Reset(capacity);
    excluded_process_count_ = 0;
    for (const auto& process : processes) {
        if (IsExcluded(process)) {
            ++excluded_process_count_;
            continue;
        }
        PendingProcessRow pending;
        pending.key = process.key;
        pending.groupId = process.processClass == core::ProcessClass::apps ? 0 : 1;
        // Points into the caller's list, so it is good only until this call returns; the rows take
        // copies.
        pending.process = &process;
        pending.cpu = SmoothedCpu(process);
        pending.reportedParent = process.parent;
        // The index keeps the first of two equal keys, but both rows stay in the batch. A key no
        // longer names one row then, so duplicate_ rules out patching and forces a rebuild.
        if (!batch_index_.TryEmplace(process.key, static_cast<std::int32_t>(batch_.size()))) {
            duplicate_ = true;
        }
        batch_.push_back(std::move(pending));
    }
    // Done before exited rows enter the index, so a process that has ended loses its average at
    // once.
    std::erase_if(cpu_history_,
                  [&](const auto& entry) { return !batch_index_.Contains(entry.first); });
    AttachParents();

    exited_row_count_ = 0;
    for (const auto& cell : exited_cells_) {
        if (excluded_pid_ && static_cast<std::uint32_t>(*excluded_pid_) == cell.key.pid) continue;
        PendingProcessRow pending;
        pending.key = cell.key;
        pending.groupId = cell.groupId;
        pending.cell = &cell;
        // An exited process is placed directly under its group, whatever parent it had.
        pending.attachParent = GroupKey(cell.groupId);
        if (!batch_index_.TryEmplace(cell.key, static_cast<std::int32_t>(batch_.size()))) {
            duplicate_ = true;
        }
        batch_.push_back(std::move(pending));
        ++exited_row_count_;
    }
    AddGroupRows();

    // Patching keeps the views' selection and scroll position but needs standing rows, unique keys
    // and unchanged parents.
    if (!rows_.empty() && !duplicate_ && CanUpdateIncrementally()) {
        ApplyIncrementalUpdate(baseChanged);
        return false;
    }
    RebuildRows();
    return true;
}

// A reported parent counts only if it is in the batch and in the same group; otherwise the row
// goes under its group row. An application started by a background process thus sits directly
// under the applications.
void ProcessTableModel::AttachParents() {
    if (tree_enabled_) {
        for (auto& pending : batch_) {
            if (!pending.reportedParent) continue;
            const std::int32_t found = batch_index_.Find(*pending.reportedParent);
            if (found < 0) continue;
            if (batch_[static_cast<std::size_t>(found)].groupId == pending.groupId) {
                pending.attachParent = *pending.reportedParent;
            }
        }
    }
    for (auto& pending : batch_) {
        if (!pending.attachParent) pending.attachParent = GroupKey(pending.groupId);
    }
    // Only now does each row have its final parent, so a loop cannot appear after the check.
    if (tree_enabled_) BreakParentCycles();
}

// Follows parents from each row in turn and cuts any loop, which would otherwise never hang from a
// group row and leave its rows out of the tree. Finished rows are not walked again, so the work
// grows with the number of rows.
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
                // The loop starts where this row first stands on the path; rows before it only
                // lead into the loop. The member earliest in the batch moves to its group,
                // whichever row the walk began with. If rows 3 and 5 name each other, 3 moves and
                // 5 stays under it.
                const auto first = std::find(path.begin(), path.end(), i);
                const std::int32_t smallest = *std::min_element(first, path.end());
                auto& member = batch_[static_cast<std::size_t>(smallest)];
                member.attachParent = GroupKey(member.groupId);
                break;
            }
            mark = kOnPath;
            path.push_back(i);
            const auto& attach = batch_[static_cast<std::size_t>(i)].attachParent;
            if (!attach) break;
            const std::int32_t found = batch_index_.Find(*attach);
            // A chain that reaches its group ends here too, because the group rows are not in the
            // index yet.
            if (found < 0) break;
            i = found;
        }
        for (const auto member : path) state[static_cast<std::size_t>(member)] = kDone;
    }
}

void ProcessTableModel::AddGroupRows() {
    std::int32_t background = 0;
    // Apps are counted once per application identity; an app without one counts alone. The
    // texts are compared as the snapshot gives them, so no string is built per sample.
    std::size_t pooled = 0;
    // Counts the texts that need storage before any view is taken. Growing the pool in the loop
    // below could move its strings and leave the earlier views pointing at freed memory.
    for (const auto& pending : batch_) {
        if (pending.groupId != 1 && (!pending.process || pending.process->detailText.empty())) {
            ++pooled;
        }
    }
    if (identity_pool_.size() < pooled) identity_pool_.resize(pooled);
    identity_views_.clear();
    pooled = 0;
    for (const auto& pending : batch_) {
        if (pending.groupId == 1) {
            ++background;
            continue;
        }
        if (pending.process && !pending.process->detailText.empty()) {
            identity_views_.emplace_back(pending.process->detailText);
            continue;
        }
        std::string& text = identity_pool_[pooled++];
        // An exited application has no process behind it any more, but its cell kept the identity,
        // so it still counts together with its live siblings.
        if (pending.cell && !pending.cell->applicationIdentity.isEmpty()) {
            text = pending.cell->applicationIdentity.toStdString();
        } else {
            // Pid and start identity make a text that stands for this process alone, such as
            // 1234:987. The longest one takes 31 characters and fits the buffer.
            char buffer[48];
            const int length =
                std::snprintf(buffer, sizeof buffer, "%u:%llu", pending.key.pid,
                              static_cast<unsigned long long>(pending.key.startIdentity));
            text.assign(buffer, static_cast<std::size_t>(std::max(length, 0)));
        }
        identity_views_.emplace_back(text);
    }
    // Equal identities become neighbours, so unique can count them once: a, b, a gives 2.
    std::sort(identity_views_.begin(), identity_views_.end());
    const auto identities = static_cast<std::int32_t>(
        std::unique(identity_views_.begin(), identity_views_.end()) - identity_views_.begin());
    const std::int32_t counts[2] = {identities, background};
    static constexpr const char* kNames[2] = {
        QT_TRANSLATE_NOOP("ProcessTableModel", "Applications"),
        QT_TRANSLATE_NOOP("ProcessTableModel", "Background processes")};
    group_row_count_ = 0;
    for (std::int32_t group = 0; group < 2; ++group) {
        // An empty group gets no row. A group that anything hangs under has a count of at least 1,
        // so its row exists whenever one is named as parent.
        if (counts[group] == 0) continue;
        ProcessCellRecord& cell = group_cells_[group];
        cell.key = GroupKey(group);
        const QString name = QCoreApplication::translate("ProcessTableModel", kNames[group]) +
                             QStringLiteral(" (%1)").arg(counts[group]);
        if (cell.name != name) cell.name = name;
        cell.userNameStatus = ObservedValueStatus::notYetAvailable;
        cell.groupId = group;
        cell.groupSortKey = group;
        // One past the last status word, so a group row would read as unknown if its state were
        // ever shown.
        cell.state = 6;
        cell.groupRow = true;
        PendingProcessRow pending;
        // No parent is set, which is what places a group row at the top level.
        pending.key = cell.key;
        pending.groupId = group;
        pending.cell = &cell;
        batch_index_.TryEmplace(cell.key, static_cast<std::int32_t>(batch_.size()));
        batch_.push_back(std::move(pending));
        ++group_row_count_;
    }
}

// ---- Applying the batch ----

bool ProcessTableModel::CanUpdateIncrementally() const {
    // Decides whether the standing rows can be patched. Each row that stays must keep its parent,
    // since patching only adds, removes and updates, and each new one must reach a parent that
    // stands or arrives with it. A process whose parent ended now hangs under its group, for
    // example, and so calls for a rebuild.
    std::unordered_set<ProcessKey, ProcessKeyHash> placeable;
    std::vector<const PendingProcessRow*> waiting;
    for (const auto& pending : batch_) {
        const auto found = row_by_key_.find(pending.key);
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
            placeable.insert(pending.key);
        } else {
            waiting.push_back(&pending);
        }
    }
    // Repeats because a child may come before its parent in the batch. With A standing, B under A
    // and C under B, listed as C then B, the first pass places B and the second C.
    while (!waiting.empty()) {
        bool placed = false;
        std::erase_if(waiting, [&](const PendingProcessRow* pending) {
            if (row_by_key_.contains(*pending->attachParent) ||
                placeable.contains(*pending->attachParent)) {
                placeable.insert(pending->key);
                placed = true;
                return true;
            }
            return false;
        });
        // A pass that places nothing will not do better next time; what is left has no parent to
        // go to.
        if (!placed) return false;
    }
    return true;
}

// Removes, updates and inserts rows, then recomputes totals and highlights, and signals changed
// cells last, so that views read finished values when that signal comes.
void ProcessTableModel::ApplyIncrementalUpdate(bool forceAll) {
    // A collapsed row shows its subtree's total, which children change too: what it showed
    // before is kept to tell whether its cells changed.
    collapsed_before_.clear();
    if (tree_enabled_) {
        for (const auto& key : collapsed_) {
            const auto found = row_by_key_.find(key);
            if (found == row_by_key_.end()) continue;
            collapsed_before_.emplace_back(found->second,
                                           rows_[static_cast<std::size_t>(found->second)].Shown());
        }
    }

    // Exits are removed as ranges of neighbouring rows under one parent, last range first, so
    // a sample in which hundreds of processes end costs the views a few removals, not hundreds.
    leaving_.clear();
    for (std::size_t slot = 0; slot < rows_.size(); ++slot) {
        const auto& row = rows_[slot];
        if (row.free || batch_index_.Contains(row.own.key)) continue;
        // A row whose parent leaves too is skipped, as removing the parent frees everything under
        // it.
        if (row.parent >= 0 &&
            !batch_index_.Contains(rows_[static_cast<std::size_t>(row.parent)].own.key)) {
            continue;
        }
        leaving_.emplace_back(row.parent, row.position);
    }
    // Descending positions within each parent keep those still to be removed unshifted. Positions
    // 7, 6, 5 and 2 become the range 5 to 7, then 2.
    std::sort(leaving_.begin(), leaving_.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    for (std::size_t end = 0; end < leaving_.size();) {
        const std::int32_t parent = leaving_[end].first;
        const std::int32_t last = leaving_[end].second;
        std::int32_t first = last;
        ++end;
        while (end < leaving_.size() && leaving_[end].first == parent &&
               leaving_[end].second == first - 1) {
            --first;
            ++end;
        }
        RemoveRows(parent, first, last);
    }
    leaving_.clear();

    if (!batch_.empty()) {
        arrivals_waiting_.clear();
        for (const auto& pending : batch_) {
            const auto found = row_by_key_.find(pending.key);
            if (found == row_by_key_.end()) {
                // These pointers reach into batch_, which must not change until InsertArrivals is
                // done.
                arrivals_waiting_.push_back(&pending);
                continue;
            }
            auto& row = rows_[static_cast<std::size_t>(found->second)];
            if (UpdateCell(row.own, row.sources, pending)) row.dirty = true;
            row.reportedParent = pending.reportedParent;
        }
        InsertArrivals();
    }
    RecomputeDisplayedValues();
    for (const auto& [slot, before] : collapsed_before_) {
        auto& row = rows_[static_cast<std::size_t>(slot)];
        // A slot freed and taken by a new process stays marked as new.
        if (row.free || !(row.own.key == before.key)) continue;
        // Replaces the mark set from the row's own figures: a child may have changed the total, or
        // the row's own change may not show in it.
        row.dirty = !(row.Shown() == before);
    }
    collapsed_before_.clear();
    UpdateChangeHighlights();

    EmitChangedRuns(top_level_, forceAll);
}

// Arrivals go in as one range per parent, so a sample that brings many processes costs the
// views one insert per parent. Every row still lands where inserting one at a time would put
// it: in batch order, each once its parent stands. The passes below find that order without
// touching the rows; a parent's range then goes in before the ranges of its new children,
// because its own place comes before the first of theirs.
void ProcessTableModel::InsertArrivals() {
    // Ranks are handed out in placing order, and -1 means not placed yet. Each parent also
    // remembers the rank of its first new child, and that number names the group of rows inserted
    // under it.
    arrival_rank_.assign(batch_.size(), -1);
    first_child_rank_of_slot_.assign(rows_.size(), -1);
    first_child_rank_of_arrival_.assign(batch_.size(), -1);
    std::int32_t firstTopLevelRank = -1;
    arrival_order_.clear();
    std::int32_t placed = 0;
    bool progress = true;
    while (!arrivals_waiting_.empty() && progress) {
        progress = false;
        std::erase_if(arrivals_waiting_, [&](const PendingProcessRow* pending) {
            // Points at the first-child rank of wherever this row goes: the top level, a standing
            // row, or a row that is itself arriving.
            std::int32_t* groupRank = &firstTopLevelRank;
            if (pending->attachParent) {
                const auto found = row_by_key_.find(*pending->attachParent);
                if (found != row_by_key_.end()) {
                    groupRank = &first_child_rank_of_slot_[static_cast<std::size_t>(found->second)];
                } else {
                    const std::int32_t parent = batch_index_.Find(*pending->attachParent);
                    if (parent < 0 || arrival_rank_[static_cast<std::size_t>(parent)] < 0) {
                        // The parent has no rank yet, so the row waits for a later pass.
                        return false;
                    }
                    groupRank = &first_child_rank_of_arrival_[static_cast<std::size_t>(parent)];
                }
            }
            // With A and C arriving under G, and B under A, in the order A, B, C, the ranks are 0,
            // 2 and 1 for A, C and B. A and C share group 0 and B has group 1, so the range A, C
            // goes in first and then B.
            if (*groupRank < 0) *groupRank = placed;
            const auto position = static_cast<std::int32_t>(pending - batch_.data());
            arrival_rank_[static_cast<std::size_t>(position)] = placed;
            arrival_order_.push_back({*groupRank, placed, position});
            ++placed;
            progress = true;
            return true;
        });
    }
    std::sort(arrival_order_.begin(), arrival_order_.end(),
              [](const ArrivalPlace& a, const ArrivalPlace& b) {
                  return a.group != b.group ? a.group < b.group : a.rank < b.rank;
              });
    for (std::size_t first = 0; first < arrival_order_.size();) {
        std::size_t end = first;
        insert_run_.clear();
        while (end < arrival_order_.size() &&
               arrival_order_[end].group == arrival_order_[first].group) {
            insert_run_.push_back(&batch_[static_cast<std::size_t>(arrival_order_[end].position)]);
            ++end;
        }
        std::int32_t parentSlot = -1;
        if (const auto& attach = insert_run_.front()->attachParent) {
            // Present by now: either it stood before this sample or its range went in earlier.
            parentSlot = row_by_key_.at(*attach);
        }
        InsertRows(parentSlot, insert_run_);
        first = end;
    }
    insert_run_.clear();
    arrival_order_.clear();
}

// One signal per run of neighbouring changed rows under one parent: the proxy and the view
// handle a range at about the cost of one row.
void ProcessTableModel::EmitChangedRuns(const std::vector<std::int32_t>& siblings, bool forceAll) {
    std::size_t runStart = 0;
    bool inRun = false;
    // Closes the open run, if there is one, and signals it over all columns. With rows 2, 3, 4 and
    // 7 changed, it signals 2 to 4 and then 7.
    const auto flush = [&](std::size_t end) {
        if (!inRun) return;
        const std::int32_t first = siblings[runStart];
        const std::int32_t last = siblings[end - 1];
        emit dataChanged(createIndex(static_cast<int>(runStart), 0, static_cast<quintptr>(first)),
                         createIndex(static_cast<int>(end - 1), kProcessColumnCount - 1,
                                     static_cast<quintptr>(last)),
                         {});
        inRun = false;
    };
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        auto& row = rows_[static_cast<std::size_t>(siblings[i])];
        if (forceAll || row.dirty) {
            if (!inRun) runStart = i;
            inRun = true;
        } else {
            flush(i);
        }
        // Cleared after a forced signal as well, so that the next sample starts with no marks left
        // over.
        row.dirty = false;
    }
    flush(siblings.size());
    for (const std::int32_t slot : siblings) {
        const auto& children = rows_[static_cast<std::size_t>(slot)].children;
        if (!children.empty()) EmitChangedRuns(children, forceAll);
    }
}

void ProcessTableModel::RemoveRows(std::int32_t parentSlot, std::int32_t first, std::int32_t last) {
    // Taken before anything changes, because the signal has to describe the tree as the views
    // still know it.
    const QModelIndex parentIndex = parentSlot >= 0 ? IndexOfSlot(parentSlot, 0) : QModelIndex();
    beginRemoveRows(parentIndex, first, last);
    auto& siblings =
        parentSlot >= 0 ? rows_[static_cast<std::size_t>(parentSlot)].children : top_level_;
    for (std::int32_t position = first; position <= last; ++position) {
        FreeRowSubtree(siblings[static_cast<std::size_t>(position)]);
    }
    siblings.erase(siblings.begin() + first, siblings.begin() + last + 1);
    // The rows after the gap have moved up, and parent and IndexOfSlot read their stored
    // positions, so these must be right before the end signal lets views ask.
    for (std::size_t i = static_cast<std::size_t>(first); i < siblings.size(); ++i) {
        rows_[static_cast<std::size_t>(siblings[i])].position = static_cast<std::int32_t>(i);
    }
    endRemoveRows();
}

// Frees the children first, while the row still holds their list, and then blanks the record and
// offers the slot for reuse. rows_ keeps its size, so references held by RemoveRows stay valid.
void ProcessTableModel::FreeRowSubtree(std::int32_t slot) {
    auto& row = rows_[static_cast<std::size_t>(slot)];
    for (const auto child : row.children) FreeRowSubtree(child);
    const auto found = row_by_key_.find(row.own.key);
    // With duplicate keys the index may point at another row, whose entry must stay.
    if (found != row_by_key_.end() && found->second == slot) row_by_key_.erase(found);
    row = ProcessTableRow{};
    row.free = true;
    free_slots_.push_back(slot);
}

void ProcessTableModel::InsertRows(std::int32_t parentSlot,
                                   std::span<const PendingProcessRow* const> run) {
    // All slots are taken before a reference into rows_ is held, because adding to rows_ may move
    // every record. Freed slots are used first.
    insert_slots_.clear();
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (!free_slots_.empty()) {
            insert_slots_.push_back(free_slots_.back());
            free_slots_.pop_back();
        } else {
            insert_slots_.push_back(static_cast<std::int32_t>(rows_.size()));
            rows_.emplace_back();
        }
    }
    auto& siblings =
        parentSlot >= 0 ? rows_[static_cast<std::size_t>(parentSlot)].children : top_level_;
    // New rows go behind the existing siblings, so no standing position changes.
    const auto first = static_cast<std::int32_t>(siblings.size());
    beginInsertRows(parentSlot >= 0 ? IndexOfSlot(parentSlot, 0) : QModelIndex(), first,
                    first + static_cast<std::int32_t>(run.size()) - 1);
    for (std::size_t i = 0; i < run.size(); ++i) {
        const PendingProcessRow& pending = *run[i];
        const std::int32_t slot = insert_slots_[i];
        auto& row = rows_[static_cast<std::size_t>(slot)];
        row.own = ProcessCellRecord{};
        row.sources = ProcessCellSources{};
        UpdateCell(row.own, row.sources, pending);
        row.aggregated = false;
        row.texts = ProcessShownTexts{};
        // The insert signal goes out before totals and highlights are computed; the mark makes
        // EmitChangedRuns announce the row again once they are in.
        row.dirty = true;
        row.reportedParent = pending.reportedParent;
        row.parent = parentSlot;
        row.position = static_cast<std::int32_t>(siblings.size());
        row.children.clear();
        row.free = false;
        siblings.push_back(slot);
        row_by_key_.try_emplace(pending.key, slot);
    }
    endInsertRows();
}

// Throws away all rows and builds one per batch entry, with slot and batch position the same. This
// is the path for the first sample, for changed parents and for duplicate keys; views lose their
// indexes through the reset.
void ProcessTableModel::RebuildRows() {
    beginResetModel();
    // The texts each process last showed outlive the rebuild, so it lights up only what changed.
    std::unordered_map<ProcessKey, ProcessShownTexts, ProcessKeyHash> shownTexts;
    for (auto& row : rows_) {
        if (!row.free && row.texts.valid) shownTexts.try_emplace(row.own.key, std::move(row.texts));
    }
    rows_.clear();
    free_slots_.clear();
    top_level_.clear();
    row_by_key_.clear();
    rows_.resize(batch_.size());
    row_by_key_.reserve(batch_.size());
    for (std::size_t i = 0; i < batch_.size(); ++i) {
        auto& row = rows_[i];
        UpdateCell(row.own, row.sources, batch_[i]);
        row.reportedParent = batch_[i].reportedParent;
        // The first of two equal keys owns the entry and takes over the shown texts; the second
        // still gets a row.
        if (row_by_key_.try_emplace(row.own.key, static_cast<std::int32_t>(i)).second) {
            const auto texts = shownTexts.find(row.own.key);
            if (texts != shownTexts.end()) row.texts = std::move(texts->second);
        }
    }
    // A second pass, because a parent may come later in the batch than its child and must be in
    // the index first.
    for (std::size_t i = 0; i < batch_.size(); ++i) {
        auto& row = rows_[i];
        if (const auto& attach = batch_[i].attachParent) {
            // The parent is in the batch, either as a process that AttachParents found or as a
            // group row added for its count.
            row.parent = row_by_key_.at(*attach);
            auto& children = rows_[static_cast<std::size_t>(row.parent)].children;
            row.position = static_cast<std::int32_t>(children.size());
            children.push_back(static_cast<std::int32_t>(i));
        } else {
            row.position = static_cast<std::int32_t>(top_level_.size());
            top_level_.push_back(static_cast<std::int32_t>(i));
        }
    }
    // Still within the reset, so the views' first read already finds totals and highlights in
    // place.
    RecomputeDisplayedValues();
    UpdateChangeHighlights();
    endResetModel();
}

void ProcessTableModel::RecomputeDisplayedValues() {
    for (auto& row : rows_) row.aggregated = false;
    // Only a collapsed row with children shows its total, so only those totals are built.
    if (!tree_enabled_ || collapsed_.empty()) return;
    // Sized once before the recursion, which holds references into it. The results are shared by
    // all collapsed rows, so a collapsed subtree inside another is added up once.
    subtree_memo_.resize(rows_.size());
    subtree_state_.assign(rows_.size(), 0);
    for (const auto& key : collapsed_) {
        const auto found = row_by_key_.find(key);
        if (found == row_by_key_.end()) continue;
        auto& row = rows_[static_cast<std::size_t>(found->second)];
        if (row.own.groupRow || row.children.empty()) continue;
        const SubtreeFigures& total = AggregateSubtree(found->second);
        // Starts from the row's own record, so whatever is not overwritten below, such as name,
        // status and nice value, remains that of the process itself.
        row.shown = row.own;
        row.shown.cpuPercent = total.cpuPercent;
        row.shown.residentMemoryBytes = total.residentMemoryBytes;
        row.shown.diskReadBytesPerSecond = total.diskReadBytesPerSecond;
        row.shown.diskWriteBytesPerSecond = total.diskWriteBytesPerSecond;
        row.shown.virtualMemoryBytes = total.virtualMemoryBytes;
        row.shown.fileDescriptorCount = total.fileDescriptorCount;
        row.shown.threadCount = total.threadCount;
        row.aggregated = true;
    }
}

// Adds up a row and everything below it. The state is 0 for not visited, 1 for in progress and 2
// for done, and a finished total is returned from the memo without walking the children again.
const ProcessTableModel::SubtreeFigures& ProcessTableModel::AggregateSubtree(std::int32_t slot) {
    const auto index = static_cast<std::size_t>(slot);
    SubtreeFigures& memo = subtree_memo_[index];
    if (subtree_state_[index] == 2) return memo;
    const ProcessCellRecord& own = rows_[index].own;
    SubtreeFigures total{own.cpuPercent,
                         own.residentMemoryBytes,
                         own.diskReadBytesPerSecond,
                         own.diskWriteBytesPerSecond,
                         own.virtualMemoryBytes,
                         own.fileDescriptorCount,
                         own.threadCount};
    if (subtree_state_[index] == 1) {
        // A cycle: this row counts only itself at the point it closes.
        static thread_local SubtreeFigures alone;
        alone = total;
        return alone;
    }
    subtree_state_[index] = 1;
    for (const auto child : rows_[index].children) {
        const SubtreeFigures& part = AggregateSubtree(child);
        AddFigure(total.cpuPercent, part.cpuPercent);
        AddFigure(total.residentMemoryBytes, part.residentMemoryBytes);
        AddFigure(total.diskReadBytesPerSecond, part.diskReadBytesPerSecond);
        AddFigure(total.diskWriteBytesPerSecond, part.diskWriteBytesPerSecond);
        AddFigure(total.virtualMemoryBytes, part.virtualMemoryBytes);
        AddFigure(total.fileDescriptorCount, part.fileDescriptorCount);
        // Added in 64 bits and then capped, so that a sum too large for the 32-bit count stays at
        // its maximum instead of wrapping.
        const std::uint64_t threads =
            static_cast<std::uint64_t>(total.threadCount) + part.threadCount;
        total.threadCount = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(threads, std::numeric_limits<std::uint32_t>::max()));
    }
    // The limit is at least 100 percent, even when the ceiling is lower. With a ceiling of 800,
    // parts of 500 and 400 show as 800. The cap applies at every level, so a parent adds parts
    // that are already capped.
    if (total.cpuPercent.value) {
        const double ceiling = cpu_percent_ceiling_ > 100.0 ? cpu_percent_ceiling_ : 100.0;
        total.cpuPercent.value = std::clamp(*total.cpuPercent.value, 0.0, ceiling);
    }
    subtree_state_[index] = 2;
    memo = total;
    return memo;
}

}  // namespace kavo::host::linux_client
