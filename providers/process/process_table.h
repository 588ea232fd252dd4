#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/engine/snapshot_source.h"
#include "core/model/observed_value.h"
#include "core/model/process_snapshot.h"
#include "core/model/system_snapshot.h"
#include "providers/process/sampled_process.h"

namespace kavo::providers {

// A process's counters as they were at the end of the previous pass.
struct ProcessRateBaseline {
    std::uint64_t cpuUserNs = 0;
    std::uint64_t cpuKernelNs = 0;
    std::uint64_t diskReadBytes = 0;
    std::uint64_t diskWriteBytes = 0;
};

using ProcessRateBaselines = std::map<core::ProcessKey, ProcessRateBaseline, core::ProcessKeyLess>;
using ProcessKeySet = std::set<core::ProcessKey, core::ProcessKeyLess>;

// Process id to process key in pid order. Filled in pid order from the sampled list, so it is
// a flat list that costs no allocation once it has grown.
class PidIndex {
  public:
    void clear() noexcept { entries_.clear(); }
    void reserve(std::size_t count) { entries_.reserve(count); }
    std::size_t size() const noexcept { return entries_.size(); }
    void insert_or_assign(std::uint32_t pid, const core::ProcessKey& key);
    // Null when the pid is not listed.
    const core::ProcessKey* Find(std::uint32_t pid) const noexcept;
    // Throws std::out_of_range when the pid is not listed.
    const core::ProcessKey& at(std::uint32_t pid) const;
    const std::vector<std::pair<std::uint32_t, core::ProcessKey>>& Entries() const noexcept {
        return entries_;
    }

  private:
    std::vector<std::pair<std::uint32_t, core::ProcessKey>> entries_;
};

struct ProcessRates {
    core::ObservedValue<double> cpuPercent;
    core::ObservedValue<double> diskReadBytesPerSecond;
    core::ObservedValue<double> diskWriteBytesPerSecond;
};

// What the process table keeps from one pass to the next.
struct ProcessTableState {
    ProcessRateBaselines processRateBaselines;
    ProcessKeySet diskCountersSeen;      // storage counters were readable in the previous pass
    std::vector<core::ProcessKey> keys;  // working list of one pass, kept for its capacity
    std::size_t largestTable = 0;        // room the snapshots' process tables are given
};

// Turns the sampled list into the snapshot's process table: parent links, CPU and storage
// rates against the previous pass, pruning of vanished processes, and the sort by key.
// `pidIndex` is left filled for later stages.
void FinishProcessTable(ProcessTableState& state, DescriptorCountCache& descriptorCountCache,
                        core::SystemSnapshot& snapshot, std::vector<SampledProcess>& samples,
                        const core::SampleRequest& request, std::int64_t sampledAt,
                        PidIndex& pidIndex);

// Computes the rates against the stored baseline and stores the current counters in its place.
ProcessRates UpdateProcessRates(ProcessRateBaselines& baselines, const core::ProcessKey& key,
                                std::uint64_t cpuUserNs, std::uint64_t cpuKernelNs,
                                std::uint64_t diskReadBytes, std::uint64_t diskWriteBytes,
                                std::uint64_t intervalNs, std::uint32_t processorCount,
                                const core::ValueProvenance& provenance);

// Drops the baselines of processes that are not in `keys`.
void PruneProcessBaselines(ProcessRateBaselines& baselines,
                           const std::vector<core::ProcessKey>& keys);

}  // namespace kavo::providers
