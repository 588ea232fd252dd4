#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/model/system_snapshot.h"
#include "host/linux_client/processes/process_attribution.h"
#include "host/linux_client/processes/process_cell.h"

namespace kavo::host::linux_client {

// One process in one sample, fixed at 32 bytes so that ten minutes of full samples stay small.
// A figure without a usable value is all bits set (memory) or a quiet NaN (percentages).
struct ProcessSample {
    std::int32_t pid = 0;
    std::uint64_t startIdentity = 0;
    std::uint64_t residentMemoryBytes = ~std::uint64_t{0};
    float cpuPercent = 0.0f;
    float gpuPercent = 0.0f;
};
static_assert(sizeof(ProcessSample) == 32);

struct ProcessHistoryEntry {
    std::int64_t sampled_at_ns = 0;
    std::uint64_t sequence = 0;
    // The 15 busiest by CPU, then the 15 largest by memory not already listed.
    std::vector<ProcessSample> top;
    // Every recorded process, in the snapshot's order.
    std::vector<ProcessSample> all;
    std::uint64_t bytes = 0;
};

// A process name kept once for every entry that lists the process.
struct ProcessHistoryName {
    core::ProcessKey key;
    std::string name;
    std::uint64_t references = 0;
};

// The bounds of the history; the defaults are the window's.
struct ProcessHistoryLimits {
    std::int64_t window_ns = 600'000'000'000;
    std::size_t max_entries = 2401;
    std::uint64_t max_bytes = 134'217'728;
};

// The window's rolling ten-minute record of every listed process, read by the Summary page's
// history inspection and top lists. GUI thread only.
class ProcessHistory {
  public:
    explicit ProcessHistory(ProcessHistoryLimits limits = {}) : limits_(limits) {}

    // Records one sample; a sample without a time, or older than the newest, is ignored. A
    // sample at the newest entry's time replaces that entry.
    void Record(const core::SystemSnapshot& snapshot, std::span<const std::int32_t> excludedPids,
                bool hideKernelThreads);
    // Forgets every entry and name.
    void Clear();

    const std::deque<ProcessHistoryEntry>& Entries() const { return entries_; }
    // The name of a process some entry lists, or null.
    const ProcessHistoryName* FindName(const core::ProcessKey& key) const;
    std::uint64_t TotalBytes() const { return total_bytes_; }
    std::uint64_t NextSequence() const { return next_sequence_; }
    std::size_t NameCount() const { return names_.size(); }

    // Every process of the entries between the two times (both included, in either order),
    // each figure averaged over the entries that had it, ranked for `series` (0 CPU, 1 memory).
    // The last answer is kept: a selected range is re-read on every refresh.
    std::shared_ptr<const std::vector<ProcessAttributionRow>> AverageRange(std::int64_t first,
                                                                          std::int64_t last,
                                                                          int series) const;

  private:
    void ReleaseNames(const ProcessHistoryEntry& entry);
    void Evict(std::int64_t newest);

    struct RangeAverageCache {
        std::int64_t first = 0;
        std::int64_t last = 0;
        int series = 0;
        std::uint64_t firstSequence = 0;
        std::uint64_t lastSequence = 0;
        std::shared_ptr<const std::vector<ProcessAttributionRow>> rows;
    };

    ProcessHistoryLimits limits_;
    mutable RangeAverageCache range_cache_;
    std::deque<ProcessHistoryEntry> entries_;
    std::unordered_map<core::ProcessKey, ProcessHistoryName, ProcessKeyHash> names_;
    std::uint64_t total_bytes_ = 0;
    std::uint64_t next_sequence_ = 0;
    // Scratch of one recording and the lists of the last evicted entry, kept so that a full
    // history records a sample without allocating.
    std::vector<const core::ProcessSnapshot*> recorded_;
    std::vector<const core::ProcessSnapshot*> ranked_;
    std::vector<ProcessSample> spare_top_;
    std::vector<ProcessSample> spare_all_;
};

}  // namespace kavo::host::linux_client
