/*
 * Builds the rows of a process table from the live snapshot, from one history entry, or from
 * averages over a span of history. BuildTopProcessRows chooses the source from the query and
 * scales the CPU shares of history rows; AppendExitedRows merges exited processes into a list it
 * is given. DepartingTopRows is the only part with state between calls: it compares each list with
 * the previous one and holds the rows that vanished for a short while, marked as departing.
 */
#include "host/linux_client/pages/summary/summary_top_lists.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <set>

#include "host/linux_client/pages/summary/summary_history_focus.h"

namespace kavo::host::linux_client {
namespace {

// How long a vanished row is still held, in the same unit and clock as the nowMs passed to Retain.
constexpr std::int64_t kTopListDepartingMs = 1249;

// The start identity is part of the key so that a reused pid counts as a different process.
DepartingTopRows::Key TopListRowKey(const ProcessAttributionRow& row) {
    return {row.key.pid, row.key.startIdentity};
}

void TopListSortForSeries(std::vector<ProcessAttributionRow>& rows, int series) {
    // A stable sort keeps rows that compare equal in their incoming order.
    std::stable_sort(rows.begin(), rows.end(),
                     [series](const ProcessAttributionRow& a, const ProcessAttributionRow& b) {
                         return AttributionRowLess(a, b, series);
                     });
}

}  // namespace

bool UsesDrmFdinfoGpu(const core::ProcessSnapshot& process) {
    return core::HasUsableFiniteValue(process.gpuPercent) &&
           process.gpuPercent.provenance.sourceId == "linux.gpu.drm.fdinfo.process";
}

ProcessAttributionRow AttributionRowFromProcess(const core::ProcessSnapshot& process,
                                                bool departing) {
    ProcessAttributionRow row;
    row.key = process.key;
    row.name = process.name;
    // Each figure is set only from a usable reading, so an unset figure means unknown and cannot
    // be mistaken for a real zero.
    if (core::HasUsableFiniteValue(process.cpuPercent)) row.cpu = *process.cpuPercent.value;
    if (const std::uint64_t* memory = core::UsableValue(process.residentMemoryBytes))
        row.memory = *memory;
    if (core::HasUsableFiniteValue(process.gpuPercent)) row.gpu = *process.gpuPercent.value;
    row.departing = departing;
    return row;
}

std::vector<ProcessAttributionRow> CollectLiveTopProcesses(const core::SystemSnapshot& snapshot,
                                                           int count,
                                                           const TopListHiddenPredicate& hidden) {
    std::vector<ProcessAttributionRow> rows;
    // This return also protects the cast below: a negative count turned into std::size_t would be
    // huge and keep every row.
    if (count <= 0) return rows;
    rows.reserve(snapshot.processes.size());
    for (const core::ProcessSnapshot& process : snapshot.processes) {
        if (hidden && hidden(process)) continue;
        rows.push_back(AttributionRowFromProcess(process, false));
    }
    const auto keep = std::min(rows.size(), std::size_t(count));
    // Only the first `keep` places have to be in order; the unsorted remainder is cut off by the
    // resize.
    std::partial_sort(rows.begin(), rows.begin() + std::ptrdiff_t(keep), rows.end(),
                      [](const ProcessAttributionRow& a, const ProcessAttributionRow& b) {
                          return AttributionRowLess(a, b, 0);
                      });
    rows.resize(keep);
    return rows;
}

std::vector<ProcessAttributionRow> HistoryEntryTopRows(const ProcessHistory& history,
                                                       const ProcessHistoryEntry& entry, int series,
                                                       int count) {
    std::vector<ProcessAttributionRow> rows;
    rows.reserve(entry.top.size());
    for (const ProcessSample& sample : entry.top) {
        ProcessAttributionRow& row = rows.emplace_back();
        // When the history has a name on record, its stored key replaces this one; otherwise the
        // row keeps this key and no name is set.
        const core::ProcessKey key{static_cast<std::uint32_t>(sample.pid), sample.startIdentity,
                                   std::nullopt};
        if (const ProcessHistoryName* name = history.FindName(key)) {
            row.key = name->key;
            row.name = name->name;
        } else {
            row.key = key;
        }
        // Samples mark a missing figure with NaN, or with all bits set for memory. Turning these
        // back into unset figures also keeps NaN, which compares false with everything, out of the
        // sort.
        if (!std::isnan(sample.cpuPercent)) row.cpu = sample.cpuPercent;
        if (sample.residentMemoryBytes != ~std::uint64_t{0})
            row.memory = sample.residentMemoryBytes;
        if (!std::isnan(sample.gpuPercent)) row.gpu = sample.gpuPercent;
    }
    TopListSortForSeries(rows, series);
    // A count of 40 is cut to 15 and a negative count becomes 0. Sorting first means the cut drops
    // the lowest-ranked rows for this series.
    const int keep = std::max(0, std::min(count, kTopListHistoryRows));
    if (rows.size() > std::size_t(keep)) rows.resize(std::size_t(keep));
    return rows;
}

void AppendExitedRows(std::vector<ProcessAttributionRow>& rows,
                      const core::SystemSnapshot& snapshot, int count,
                      const TopListHiddenPredicate& hidden) {
    bool appended = false;
    for (const core::ExitedProcessSnapshot& exited : snapshot.recentlyExited) {
        if (hidden && hidden(exited)) continue;
        rows.push_back(AttributionRowFromProcess(exited, true));
        appended = true;
    }
    // With nothing appended the rows stay as they came, neither sorted again nor cut to count.
    if (!appended) return;
    std::stable_sort(rows.begin(), rows.end(), ExitedMergeLess);
    if (rows.size() > std::size_t(std::max(count, 0))) rows.resize(std::size_t(std::max(count, 0)));
}

// Scales in place, so a second call on the same rows would scale them twice: 80 at 0.25 becomes
// 20, then 5.
void ScaleAttributionCpu(std::vector<ProcessAttributionRow>& rows, double scale) {
    if (scale == 1.0) return;
    for (ProcessAttributionRow& row : rows) {
        if (row.cpu) *row.cpu *= scale;
    }
}

// A range outranks inspecting, and the live title names CPU whatever the series, matching the live
// ranking. Passing `shown` as the number lets Qt fill in %n and pick the plural form.
QString TopListTitle(bool range, bool inspecting, int series, int shown) {
    if (range) {
        return series == 1 ? QCoreApplication::translate("QMainWindow", "Average Mem Use")
                           : QCoreApplication::translate("QMainWindow", "Average CPU Use");
    }
    if (inspecting && series == 1)
        return QCoreApplication::translate("QMainWindow", "Top %n Mem Processes", nullptr, shown);
    return QCoreApplication::translate("QMainWindow", "Top %n CPU Processes", nullptr, shown);
}

std::vector<ProcessAttributionRow> BuildTopProcessRows(const core::SystemSnapshot& snapshot,
                                                       const ProcessHistory& history,
                                                       const TopListQuery& query,
                                                       const TopListHiddenPredicate& hidden) {
    std::vector<ProcessAttributionRow> rows;
    if (query.range) {
        // A range query must carry both times, since they are dereferenced without a test.
        const auto averages =
            history.AverageRange(*query.inspectedTime, *query.rangeEndTime, query.series);
        const auto keep = std::min(averages->size(), std::size_t(std::max(query.count, 0)));
        rows.assign(averages->begin(), averages->begin() + std::ptrdiff_t(keep));
    } else if (query.inspectedTime) {
        // Rows stay empty when no entry is found, and also when inspecting without a time, because
        // the last branch refuses live data then.
        if (const ProcessHistoryEntry* entry =
                FindProcessHistoryEntryNear(history, *query.inspectedTime))
            rows = HistoryEntryTopRows(history, *entry, query.series, query.count);
    } else if (!query.inspecting) {
        rows = CollectLiveTopProcesses(snapshot, query.count, hidden);
    }
    // The history keeps shares as sampled; the displayed snapshot is already scaled.
    if (query.inspectedTime) ScaleAttributionCpu(rows, query.cpuScale);
    return rows;
}

// Expects a list without the departing rows added by the last call, because a row passed in counts
// as present and ends its own departure.
void DepartingTopRows::Retain(std::vector<ProcessAttributionRow>& rows, int count, int series,
                              std::int64_t nowMs) {
    for (const ProcessAttributionRow& row : rows) {
        departing_.erase(TopListRowKey(row));
        departure_times_.erase(TopListRowKey(row));
    }
    std::set<Key> listed;
    for (const ProcessAttributionRow& row : rows) listed.insert(TopListRowKey(row));
    for (const ProcessAttributionRow& row : previous_) {
        const Key key = TopListRowKey(row);
        if (listed.contains(key) || departing_.contains(key)) continue;
        ProcessAttributionRow copy = row;
        copy.departing = true;
        departing_.emplace(key, std::move(copy));
        departure_times_[key] = nowMs;
    }
    // Taken before the departing rows are added below, so that previous_ holds only rows that were
    // really present.
    previous_ = rows;
    for (auto it = departing_.begin(); it != departing_.end();) {
        const auto time = departure_times_.find(it->first);
        // A row that left at 1000 is still held at 2249 and dropped at 2250.
        if (time == departure_times_.end() || time->second < nowMs - kTopListDepartingMs)
            it = departing_.erase(it);
        else
            ++it;
    }
    // Keeps both maps in step, so DepartureTime answers only for rows still held.
    for (auto it = departure_times_.begin(); it != departure_times_.end();) {
        if (!departing_.contains(it->first))
            it = departure_times_.erase(it);
        else
            ++it;
    }
    for (const auto& [key, row] : departing_) rows.push_back(row);
    TopListSortForSeries(rows, series);
    if (rows.size() > std::size_t(std::max(count, 0))) rows.resize(std::size_t(std::max(count, 0)));
}

void DepartingTopRows::Clear() {
    previous_.clear();
    departing_.clear();
    departure_times_.clear();
}

// Expiry happens in Retain alone, so the answer reflects its last call, not the present moment.
std::optional<std::int64_t> DepartingTopRows::DepartureTime(const Key& key) const {
    const auto found = departure_times_.find(key);
    if (found == departure_times_.end()) return std::nullopt;
    return found->second;
}

}  // namespace kavo::host::linux_client
