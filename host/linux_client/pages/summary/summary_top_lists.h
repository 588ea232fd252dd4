#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/model/system_snapshot.h"
#include "host/linux_client/processes/process_attribution.h"
#include "host/linux_client/processes/process_history.h"

// The rows of the Summary page's top-process table: live from the displayed snapshot, or from
// the process history for an inspected moment or range.
namespace kavo::host::linux_client {

inline constexpr int kTopListDepartingRole = 258;  // Qt::UserRole + 2
inline constexpr int kTopListHistoryRows = 15;

// The top table's columns; the row writer and the page fitting both place cells by these.
inline constexpr int kTopListPidColumn = 0;
inline constexpr int kTopListNameColumn = 1;
inline constexpr int kTopListCpuColumn = 2;
inline constexpr int kTopListGpuColumn = 3;
inline constexpr int kTopListMemoryColumn = 4;

using TopListHiddenPredicate = std::function<bool(const core::ProcessSnapshot&)>;

// A process whose GPU share comes from the DRM fdinfo reader, which sees only the user's own.
bool UsesDrmFdinfoGpu(const core::ProcessSnapshot& process);

ProcessAttributionRow AttributionRowFromProcess(const core::ProcessSnapshot& process,
                                                bool departing);

// The `count` busiest visible processes by CPU share, best first.
std::vector<ProcessAttributionRow> CollectLiveTopProcesses(const core::SystemSnapshot& snapshot,
                                                           int count,
                                                           const TopListHiddenPredicate& hidden);

// The recorded top processes of one history entry, ranked for `series`, at most
// min(count, 15).
std::vector<ProcessAttributionRow> HistoryEntryTopRows(const ProcessHistory& history,
                                                       const ProcessHistoryEntry& entry, int series,
                                                       int count);

// Live only: the recently exited processes join the list muted, placed by their last CPU share.
void AppendExitedRows(std::vector<ProcessAttributionRow>& rows,
                      const core::SystemSnapshot& snapshot, int count,
                      const TopListHiddenPredicate& hidden);

void ScaleAttributionCpu(std::vector<ProcessAttributionRow>& rows, double scale);

QString TopListTitle(bool range, bool inspecting, int series, int shown);

struct TopListQuery {
    int count = 0;
    bool inspecting = false;
    bool range = false;
    int series = 0;
    std::optional<std::int64_t> inspectedTime;
    std::optional<std::int64_t> rangeEndTime;
    double cpuScale = 1.0;
};

std::vector<ProcessAttributionRow> BuildTopProcessRows(const core::SystemSnapshot& snapshot,
                                                       const ProcessHistory& history,
                                                       const TopListQuery& query,
                                                       const TopListHiddenPredicate& hidden);

// Rows that left the list while the history is inspected stay muted for a moment, keeping the
// figures they had when they left.
class DepartingTopRows {
  public:
    using Key = std::pair<std::uint32_t, std::uint64_t>;

    void Retain(std::vector<ProcessAttributionRow>& rows, int count, int series,
                std::int64_t nowMs);
    void Clear();
    std::optional<std::int64_t> DepartureTime(const Key& key) const;

  private:
    std::vector<ProcessAttributionRow> previous_;
    std::map<Key, ProcessAttributionRow> departing_;
    std::map<Key, std::int64_t> departure_times_;
};

}  // namespace kavo::host::linux_client
