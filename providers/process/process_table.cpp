/*
 * Turns one pass's samples into the snapshot's process table and computes CPU and storage rates
 * against the counters remembered from the pass before. FinishProcessTable drives the work: it
 * indexes every sample by pid first, so that a parent is found wherever it stands in the list,
 * then completes each record and moves it into the snapshot. Last it drops what is remembered
 * about processes that were not sampled. Remembered state is keyed by pid and start identity
 * together, so a reused pid starts without history.
 */
#include "providers/process/process_table.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "providers/procfs/observed_arithmetic.h"

namespace kavo::providers {

namespace {

using core::ProcessKey;

// The maps and the set are ordered by the same comparator; the merge walk and the binary searches
// below give right answers only while all of them agree.
bool KeyOrder(const ProcessKey& a, const ProcessKey& b) noexcept {
    return core::ProcessKeyLess{}(a, b);
}

// Erases every entry of an ordered container keyed by ProcessKey whose key is not in the
// sorted list.
template <typename Container>
void KeepOnlyListed(Container& container, const std::vector<ProcessKey>& sortedKeys) {
    for (auto it = container.begin(); it != container.end();) {
        // A map's iterator has a `first`, a set's iterator is the key itself; the test is made at
        // compile time, so one template serves both.
        const ProcessKey& key = [&]() -> const ProcessKey& {
            if constexpr (requires { it->first; }) {
                return it->first;
            } else {
                return *it;
            }
        }();
        if (std::binary_search(sortedKeys.begin(), sortedKeys.end(), key, KeyOrder)) {
            ++it;
        } else {
            // erase returns the entry after the removed one, so the iterator must not be advanced
            // again.
            it = container.erase(it);
        }
    }
}

}  // namespace

void PidIndex::insert_or_assign(std::uint32_t pid, const ProcessKey& key) {
    // Pids that arrive in ascending order are appended without a search. With 10 and 20 stored, 30
    // takes this path, 15 is searched for and inserted before 20, and a second 20 replaces the
    // stored key.
    if (entries_.empty() || entries_.back().first < pid) {
        entries_.emplace_back(pid, key);
        return;
    }
    const auto at =
        std::lower_bound(entries_.begin(), entries_.end(), pid,
                         [](const auto& entry, std::uint32_t p) { return entry.first < p; });
    if (at != entries_.end() && at->first == pid) {
        at->second = key;
    } else {
        entries_.emplace(at, pid, key);
    }
}

// The pointer leads into the vector, so it is valid only until the index is next changed.
const ProcessKey* PidIndex::Find(std::uint32_t pid) const noexcept {
    const auto at =
        std::lower_bound(entries_.begin(), entries_.end(), pid,
                         [](const auto& entry, std::uint32_t p) { return entry.first < p; });
    return at != entries_.end() && at->first == pid ? &at->second : nullptr;
}

const ProcessKey& PidIndex::at(std::uint32_t pid) const {
    const ProcessKey* key = Find(pid);
    if (key == nullptr) {
        throw std::out_of_range("pid not in the index");
    }
    return *key;
}

ProcessRates UpdateProcessRates(ProcessRateBaselines& baselines, const ProcessKey& key,
                                std::uint64_t cpuUserNs, std::uint64_t cpuKernelNs,
                                std::uint64_t diskReadBytes, std::uint64_t diskWriteBytes,
                                std::uint64_t intervalNs, std::uint32_t processorCount,
                                const core::ValueProvenance& provenance) {
    const auto found = baselines.find(key);
    // Points into the map entry that is overwritten further down, so both rates must be computed
    // before the new counters are stored.
    const ProcessRateBaseline* previous = found != baselines.end() ? &found->second : nullptr;
    ProcessRates rates;
    // Without a baseline the earlier counters are passed as nullopt, not as zero, so that a first
    // sighting is not mistaken for a process that had used nothing.
    rates.cpuPercent = CpuPercentFromTimes(
        previous
            ? std::optional<CpuTimePair>(CpuTimePair{previous->cpuUserNs, previous->cpuKernelNs})
            : std::nullopt,
        CpuTimePair{cpuUserNs, cpuKernelNs}, intervalNs, processorCount, provenance);
    rates.diskReadBytesPerSecond = CounterRatePerSecond(
        previous ? std::optional<std::uint64_t>(previous->diskReadBytes) : std::nullopt,
        diskReadBytes, intervalNs, provenance);
    rates.diskWriteBytesPerSecond = CounterRatePerSecond(
        previous ? std::optional<std::uint64_t>(previous->diskWriteBytes) : std::nullopt,
        diskWriteBytes, intervalNs, provenance);
    const ProcessRateBaseline current{cpuUserNs, cpuKernelNs, diskReadBytes, diskWriteBytes};
    if (found != baselines.end()) {
        found->second = current;
    } else {
        // `found` is end() here; as a hint it spares the tree search when the key sorts after all
        // stored ones.
        baselines.emplace_hint(found, key, current);
    }
    return rates;
}

void PruneProcessBaselines(ProcessRateBaselines& baselines, const std::vector<ProcessKey>& keys) {
    // Filled only when the caller's list is out of order; FinishProcessTable sorts its list
    // beforehand and so avoids the copy.
    std::vector<ProcessKey> sortedCopy;
    const std::vector<ProcessKey>* sorted = &keys;
    if (!std::is_sorted(keys.begin(), keys.end(), KeyOrder)) {
        sortedCopy = keys;
        std::sort(sortedCopy.begin(), sortedCopy.end(), KeyOrder);
        sorted = &sortedCopy;
    }
    // One merge walk: both sides are in key order.
    auto listed = sorted->begin();
    // With baselines 1, 3, 5 and keys 3, 4, 5: 1 is erased because the list already stands at 3, 3
    // stays, 4 is skipped, and 5 stays. An empty list erases every baseline.
    for (auto it = baselines.begin(); it != baselines.end();) {
        while (listed != sorted->end() && KeyOrder(*listed, it->first)) {
            ++listed;
        }
        // The walk above ensures that the listed key is not smaller; if the baseline's key is not
        // smaller either, the two are equal.
        if (listed != sorted->end() && !KeyOrder(it->first, *listed)) {
            ++it;
        } else {
            it = baselines.erase(it);
        }
    }
}

void FinishProcessTable(ProcessTableState& state, DescriptorCountCache& descriptorCountCache,
                        core::SystemSnapshot& snapshot, std::vector<SampledProcess>& samples,
                        const core::SampleRequest& request, std::int64_t sampledAt,
                        PidIndex& pidIndex) {
    std::vector<ProcessKey>& keys = state.keys;
    keys.clear();
    keys.reserve(samples.size());
    // The index is not cleared here, so it must come in empty: pids left from an earlier pass
    // would be found as parents.
    pidIndex.reserve(samples.size());
    for (const SampledProcess& sample : samples) {
        // The index must be complete before the first parent lookup, since a parent can have a
        // higher pid than its child once pids have wrapped around.
        pidIndex.insert_or_assign(sample.process.key.pid, sample.process.key);
        keys.push_back(sample.process.key);
    }
    const core::ValueProvenance provenance{"linux.process", request.sequence, sampledAt,
                                           request.elapsed, core::ValueQuality::authoritative};
    const auto intervalNs = static_cast<std::uint64_t>(request.elapsed);
    const std::uint32_t processorCount = snapshot.system.logicalProcessorCount;

    // Every table asks for the room of the largest one so far (rounded up), so that the block
    // the allocator got back from an earlier snapshot fits again instead of needing fresh
    // pages whenever a few processes more are running.
    constexpr std::size_t kTableStep = 64;
    const std::size_t wanted = snapshot.processes.size() + samples.size();
    // Rounds up to a multiple of 64: 130 wanted records give (130 + 63) / 64 * 64 = 192. The
    // figure never shrinks.
    state.largestTable =
        std::max(state.largestTable, (wanted + kTableStep - 1) / kTableStep * kTableStep);
    snapshot.processes.reserve(state.largestTable);
    for (SampledProcess& sample : samples) {
        core::ProcessSnapshot& process = sample.process;
        if (const ProcessKey* parent = pidIndex.Find(process.parentPid)) {
            // A parent that started after its child holds a reused pid.
            if (process.key.startIdentity >= parent->startIdentity) {
                process.parent = *parent;
            }
        }
        // Called even when the storage counters were not read, because the CPU baseline must move
        // on every pass. The storage fields stored then are not real readings, which is why the
        // rates are filtered through `diskCountersSeen` below.
        ProcessRates rates = UpdateProcessRates(
            state.processRateBaselines, process.key, sample.cpuUserNs, sample.cpuKernelNs,
            sample.diskReadBytes, sample.diskWriteBytes, intervalNs, processorCount, provenance);
        process.cpuPercent = std::move(rates.cpuPercent);
        if (sample.diskCountersRead) {
            // The insertion succeeds only if the previous pass had no readable counters. If that
            // pass stored 0 and this one reads 5000000, the computed rate would count the
            // process's whole past as one interval, so the value is reported as not yet available.
            if (state.diskCountersSeen.insert(process.key).second) {
                process.diskReadBytesPerSecond = MakeUnavailableValue<double>(
                    core::ObservedValueStatus::notYetAvailable, provenance);
                process.diskWriteBytesPerSecond = MakeUnavailableValue<double>(
                    core::ObservedValueStatus::notYetAvailable, provenance);
            } else {
                process.diskReadBytesPerSecond = std::move(rates.diskReadBytesPerSecond);
                process.diskWriteBytesPerSecond = std::move(rates.diskWriteBytesPerSecond);
            }
        } else {
            // Forgetting the process makes its next readable pass count as a first one, so no rate
            // is taken from the unread counters stored meanwhile.
            state.diskCountersSeen.erase(process.key);
            process.diskReadBytesPerSecond =
                MakeUnavailableValue<double>(sample.diskCountersStatus, provenance);
            process.diskWriteBytesPerSecond =
                MakeUnavailableValue<double>(sample.diskCountersStatus, provenance);
        }
        snapshot.processes.push_back(std::move(process));
    }

    // Sorted once for all three prunings: the binary searches need the order, and the baseline
    // pruning then works without a copy.
    if (!std::is_sorted(keys.begin(), keys.end(), KeyOrder)) {
        std::sort(keys.begin(), keys.end(), KeyOrder);
    }
    PruneProcessBaselines(state.processRateBaselines, keys);
    KeepOnlyListed(descriptorCountCache, keys);
    KeepOnlyListed(state.diskCountersSeen, keys);

    // Sampling lists pids in order, so the table is normally sorted already; records are big
    // enough that skipping the sort's moves is worth the check.
    const auto byKey = [](const core::ProcessSnapshot& a, const core::ProcessSnapshot& b) {
        return KeyOrder(a.key, b.key);
    };
    if (!std::is_sorted(snapshot.processes.begin(), snapshot.processes.end(), byKey)) {
        std::sort(snapshot.processes.begin(), snapshot.processes.end(), byKey);
    }
}

}  // namespace kavo::providers
