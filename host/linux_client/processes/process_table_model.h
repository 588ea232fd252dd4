#pragma once

#include <QAbstractItemModel>
#include <QColor>
#include <QElapsedTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/model/system_snapshot.h"
#include "host/linux_client/processes/process_cell.h"

namespace kavo::host::linux_client {

using ProcessKeySet = std::set<core::ProcessKey, core::ProcessKeyLess>;

// The snapshot texts a row's cell was last built from, so a sample that repeats them costs
// a comparison instead of new strings.
struct ProcessCellSources {
    bool valid = false;
    std::string name;
    std::string userName;
    std::string detailText;
    std::string executablePath;
    std::string searchText;
    std::uint32_t parentPid = 0;
};

// The CPU and memory texts a row last showed, for change highlights; rebuilt only when the
// figures behind them change.
struct ProcessShownTexts {
    bool valid = false;
    std::optional<double> cpu;
    std::string cpuText;
    CellFigure<std::uint64_t> memory;
    bool percents = false;
    std::optional<std::uint64_t> memoryTotal;
    QString memoryText;
};

struct ProcessTableRow {
    ProcessCellRecord own;
    // The subtree's total, shown instead of `own` while `aggregated`.
    ProcessCellRecord shown;
    bool aggregated = false;
    bool dirty = false;
    ProcessCellSources sources;
    ProcessShownTexts texts;
    std::optional<core::ProcessKey> reportedParent;
    std::int32_t parent = -1;
    std::int32_t position = 0;
    std::vector<std::int32_t> children;
    bool free = false;
    // The display texts of the shown cell as last formatted, one bit per column, good while
    // the model's text generation is still `keptGeneration`: a fading highlight repaints its
    // cells many times between two samples.
    mutable std::array<QString, kProcessColumnCount> keptTexts;
    mutable std::uint32_t keptColumns = 0;
    mutable std::uint64_t keptGeneration = 0;

    const ProcessCellRecord& Shown() const { return aggregated ? shown : own; }
};

// One row of a sample: a live process, or a finished cell (exited and group rows).
struct PendingProcessRow {
    core::ProcessKey key;
    std::int32_t groupId = 1;
    const core::ProcessSnapshot* process = nullptr;
    const ProcessCellRecord* cell = nullptr;
    std::optional<double> cpu;
    std::optional<core::ProcessKey> reportedParent;
    std::optional<core::ProcessKey> attachParent;
};

// Process key to batch position, open addressing; cleared without freeing, so a sample of the
// same size reuses its memory.
class ProcessKeyFlatIndex {
  public:
    void Reset(std::size_t expected);
    // False when the key is already present (the first position stays).
    bool TryEmplace(const core::ProcessKey& key, std::int32_t value);
    // -1 when absent.
    std::int32_t Find(const core::ProcessKey& key) const;
    bool Contains(const core::ProcessKey& key) const { return Find(key) >= 0; }

  private:
    struct Slot {
        core::ProcessKey key;
        std::int32_t value = -1;
    };
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

// Keys whose painted highlight changed since the previous collection, for targeted repaints.
struct ProcessHighlightChanges {
    std::vector<core::ProcessKey> cpu;
    std::vector<core::ProcessKey> memory;
    std::vector<core::ProcessKey> exited;
};

// The status word of a process state (0 running .. 5 not responding), or "Exited".
QString ProcessStatusWord(std::int32_t state, bool exited);

// The rows of the Processes page: one per listed process under the "Applications" and
// "Background processes" group rows, nested by parent in tree mode. Updated in place whenever
// the tree shape allows, so views keep selection, scrolling and expansion.
class ProcessTableModel : public QAbstractItemModel {
  public:
    explicit ProcessTableModel(QObject* parent = nullptr);
    ~ProcessTableModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Every role of one cell from one lookup of its row: a painted cell asks for seven.
    void multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void SetTreeEnabled(bool enabled) { tree_enabled_ = enabled; }
    bool TreeEnabled() const { return tree_enabled_; }
    void SetSmoothCpu(bool enabled);
    bool SmoothCpu() const { return smooth_cpu_; }
    void ResetCpuSmoothing() { cpu_history_.clear(); }
    void SetHighlightUpdates(bool enabled);
    bool HighlightUpdates() const { return highlight_updates_; }
    void SetShowPercents(bool enabled);
    bool ShowPercents() const { return show_percents_; }
    void SetExcludedPid(std::optional<std::int32_t> pid) { excluded_pid_ = pid; }
    void SetHideKernelThreads(bool hide) { hide_kernel_threads_ = hide; }
    void SetFollowedProcess(std::optional<core::ProcessKey> key) { followed_ = key; }
    const std::optional<core::ProcessKey>& FollowedProcess() const { return followed_; }
    void SetCollapsedRows(const ProcessKeySet& collapsed);
    void SetProcessCollapsed(const core::ProcessKey& key, bool collapsed);
    void SetRecentlyExited(std::span<const core::ExitedProcessSnapshot> exited,
                           std::int64_t sampledAt);
    void SetCpuPercentCeiling(double ceiling) { cpu_percent_ceiling_ = ceiling; }

    // True when the rows were rebuilt, false when they were updated in place.
    bool UpdateFromSnapshot(const core::SystemSnapshot& snapshot);

    std::int32_t ProcessRowCount() const;
    std::int32_t ExcludedProcessCount() const { return excluded_process_count_; }
    std::int32_t ExitedRowCount() const { return exited_row_count_; }

    QModelIndex IndexOfProcess(const core::ProcessKey& key) const;
    bool IsExitedProcess(const core::ProcessKey& key) const;
    std::optional<core::ProcessKey> ProcessKeyOf(const QModelIndex& index) const;
    bool IsGroupRow(const QModelIndex& index) const;
    std::optional<std::uint32_t> GroupIdOf(const QModelIndex& index) const;
    // The shown cell behind an index of this model, null for anything else.
    const ProcessCellRecord* CellAt(const QModelIndex& index) const;

    ProcessHighlightChanges CollectHighlights();
    // The same for the processes in `onScreen` alone (ascending keys), into `into`, whose lists
    // are emptied first and keep their room: a frame of the highlight clock looks only at the
    // rows it can repaint, and allocates nothing once warm. What is painted off screen is
    // forgotten, since a row scrolled back into view is painted whole.
    void CollectShownHighlights(std::span<const core::ProcessKey> onScreen,
                                ProcessHighlightChanges& into);
    bool HasHighlights() const;
    bool HasRecentChanges() const;
    // Milliseconds until the first moment a running highlight or exit fade paints differently:
    // the fade grid's next line, an exit fade's next step or its end. None while nothing fades.
    std::optional<std::int64_t> MsToNextHighlightStep() const;
    std::optional<double> ExitFadeStrength(const core::ProcessKey& key) const;
    int ExitFadeAlpha(const core::ProcessKey& key) const;
    QColor ChangeHighlightColor(const core::ProcessKey& key, int column) const;

    QString MemoryText(const ProcessCellRecord& cell) const;
    // The sort-role value of a cell, as data() gives it.
    QVariant SortValueOf(const ProcessCellRecord& cell, int column) const {
        return cell.groupRow ? QVariant(cell.groupSortKey) : SortValue(cell, column);
    }
    QVariant MemorySortValue(const ProcessCellRecord& cell) const;
    // Whether `a` sorts before `b` by the sort-role values data() gives, without boxing them:
    // the proxy compares thousands of pairs per sample. Empty where only the boxed values tell.
    std::optional<bool> SortsBefore(const ProcessCellRecord& a, const ProcessCellRecord& b,
                                    int column, Qt::CaseSensitivity caseSensitivity) const;

    // Milliseconds since construction unless a test supplies its own clock.
    void SetClockForTesting(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

  private:
    // The column table in the source file reads the cells through the private helpers.
    friend struct ProcessColumns;
    struct Highlight {
        double intensity = 0.0;
        std::int64_t stamp = 0;
    };
    using KeyIndex = std::unordered_map<core::ProcessKey, std::int32_t, ProcessKeyHash>;
    using HighlightMap = std::unordered_map<core::ProcessKey, Highlight, ProcessKeyHash>;
    using AlphaMap = std::unordered_map<core::ProcessKey, std::int32_t, ProcessKeyHash>;

    ProcessCellRecord BuildCellRecord(const core::ProcessSnapshot& process) const;
    // Brings `cell` up to `process`, touching only what changed; true when anything did.
    static bool UpdateCellFromProcess(ProcessCellRecord& cell, ProcessCellSources& sources,
                                      const core::ProcessSnapshot& process,
                                      const std::optional<double>& cpu);
    static bool UpdateCell(ProcessCellRecord& cell, ProcessCellSources& sources,
                           const PendingProcessRow& pending);
    std::optional<double> SmoothedCpu(const core::ProcessSnapshot& process);
    bool IsExcluded(const core::ProcessSnapshot& process) const;
    bool UpdateRows(std::span<const core::ProcessSnapshot> processes,
                    std::optional<std::uint64_t> physicalMemoryTotal);
    void AttachParents();
    void BreakParentCycles();
    void AddGroupRows();
    bool CanUpdateIncrementally() const;
    void ApplyIncrementalUpdate(bool forceAll);
    void RemoveRows(std::int32_t parentSlot, std::int32_t first, std::int32_t last);
    void InsertArrivals();
    void EmitChangedRuns(const std::vector<std::int32_t>& siblings, bool forceAll);
    void FreeRowSubtree(std::int32_t slot);
    // Appends the rows under one parent slot (-1: top level) with one insert signal.
    void InsertRows(std::int32_t parentSlot, std::span<const PendingProcessRow* const> run);
    void RebuildRows();
    void RecomputeDisplayedValues();
    struct SubtreeFigures {
        CellFigure<double> cpuPercent;
        CellFigure<std::uint64_t> residentMemoryBytes;
        CellFigure<double> diskReadBytesPerSecond;
        CellFigure<double> diskWriteBytesPerSecond;
        CellFigure<std::uint64_t> virtualMemoryBytes;
        CellFigure<std::uint64_t> fileDescriptorCount;
        std::uint32_t threadCount = 0;
    };
    const SubtreeFigures& AggregateSubtree(std::int32_t slot);
    QModelIndex IndexOfSlot(std::int32_t slot, int column) const;

    QVariant GroupRowData(const ProcessCellRecord& cell, int column, int role) const;
    QVariant CellData(const ProcessTableRow& row, int column, int role) const;
    QString KeptDisplayText(const ProcessTableRow& row, int column) const;
    // Every kept display text is out of date: called before and after anything that changes
    // what rows show, so no text made in between outlives the change.
    void ForgetDisplayTexts() { ++text_generation_; }
    QString DisplayText(const ProcessCellRecord& cell, int column, int role) const;
    QVariant SortValue(const ProcessCellRecord& cell, int column) const;
    QVariant BackgroundColor(const ProcessCellRecord& cell, int column) const;

    std::int64_t Now() const;
    void UpdateChangeHighlights();
    void PruneChangeHighlights(HighlightMap& map, std::int64_t now) const;
    void ApplyHighlight(HighlightMap& map, const core::ProcessKey& key, int changes,
                        std::int64_t now) const;
    double StrengthAt(const Highlight& entry, std::int64_t now) const;
    std::optional<double> ExitFadeStrengthAt(const core::ProcessKey& key, std::int64_t now) const;
    int ExitFadeAlphaAt(const core::ProcessKey& key, std::int64_t now) const;

    double cpu_percent_ceiling_ = 100.0;
    std::vector<ProcessTableRow> rows_;
    std::vector<std::int32_t> free_slots_;
    std::vector<std::int32_t> top_level_;
    KeyIndex row_by_key_;
    struct SmoothingEntry {
        double value = 0.0;
        std::uint64_t sampledAt = 0;
    };
    std::unordered_map<core::ProcessKey, SmoothingEntry, ProcessKeyHash> cpu_history_;
    std::uint64_t text_generation_ = 1;
    bool texts_initialised_ = false;
    bool highlight_updates_ = true;
    HighlightMap cpu_highlights_;
    HighlightMap memory_highlights_;
    AlphaMap painted_cpu_alpha_;
    AlphaMap painted_memory_alpha_;
    AlphaMap painted_exit_alpha_;
    QElapsedTimer clock_timer_;
    std::function<std::int64_t()> clock_;
    std::optional<core::ProcessKey> followed_;
    std::optional<std::uint64_t> physical_memory_total_;
    bool show_percents_ = false;
    bool tree_enabled_ = true;
    ProcessKeySet collapsed_;
    bool smooth_cpu_ = true;
    std::optional<std::int32_t> excluded_pid_;
    bool hide_kernel_threads_ = false;
    std::int32_t excluded_process_count_ = 0;
    std::vector<ProcessCellRecord> exited_cells_;
    std::unordered_map<core::ProcessKey, std::int64_t, ProcessKeyHash> exit_stamps_;
    std::int32_t exited_row_count_ = 0;
    std::int32_t group_row_count_ = 0;

    // Per-update scratch, kept to reuse its memory from sample to sample.
    std::vector<PendingProcessRow> batch_;
    ProcessKeyFlatIndex batch_index_;
    bool duplicate_ = false;
    ProcessCellRecord group_cells_[2];
    std::vector<std::pair<std::int32_t, ProcessCellRecord>> collapsed_before_;
    std::vector<const PendingProcessRow*> insert_run_;
    std::vector<std::pair<std::int32_t, std::int32_t>> leaving_;  // (parent slot, position)
    // Arrivals: which wait for their parent, the order each was placed in (-1: not yet), and
    // for each parent the rank of its first placed child, which orders the parents' ranges.
    struct ArrivalPlace {
        std::int32_t group = 0;
        std::int32_t rank = 0;
        std::int32_t position = 0;
    };
    std::vector<const PendingProcessRow*> arrivals_waiting_;
    std::vector<std::int32_t> arrival_rank_;
    std::vector<std::int32_t> first_child_rank_of_slot_;
    std::vector<std::int32_t> first_child_rank_of_arrival_;
    std::vector<ArrivalPlace> arrival_order_;
    std::vector<std::int32_t> insert_slots_;
    std::vector<SubtreeFigures> subtree_memo_;
    std::vector<char> subtree_state_;
    std::vector<std::string_view> identity_views_;
    std::vector<std::string> identity_pool_;
};

}  // namespace kavo::host::linux_client
