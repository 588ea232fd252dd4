/*
 * Keeps a rolling record of per-process CPU, memory and GPU figures and averages them over a
 * chosen span of time. Record turns a snapshot into an entry of compact samples, counts one
 * reference to the name of each process listed, and then lets Evict drop the oldest entries until
 * the limits hold. Entries therefore stand in ascending time, which the binary searches of
 * AverageRange rely on. total_bytes_ follows each entry and name added or dropped, and the
 * sequence numbers tell AverageRange whether its kept answer still fits.
 */
#include "host/linux_client/processes/process_history.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>

namespace kavo::host::linux_client {
namespace {

constexpr std::size_t kTopCount = 15;
constexpr std::uint64_t kEntryOverheadBytes = 72;
constexpr std::uint64_t kNameOverheadBytes = 88;

// The most room a reused list of every process may bring to a sample of `count` processes: a
// quarter more, so ordinary coming and going reuses the list without allocating.
std::size_t KeptRoom(std::size_t count) { return count + count / 4 + 32; }

// The figures the history keeps: valid or zero with a value; stale figures are not a sample.
template <typename T>
const T* RecordedValue(const core::ObservedValue<T>& figure) {
    if (figure.status != core::ObservedValueStatus::valid &&
        figure.status != core::ObservedValueStatus::zero)
        return nullptr;
    if (!figure.value) return nullptr;
    if constexpr (std::is_floating_point_v<T>) {
        // A NaN would break the ranking's order; the model never carries one as valid.
        if (!std::isfinite(*figure.value)) return nullptr;
    }
    return &*figure.value;
}

// Marks a missing figure with the value that AverageRange later tests for: all bits set for
// memory, NaN for the percentages.
ProcessSample ToSample(const core::ProcessSnapshot& process) {
    constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();
    ProcessSample sample;
    sample.pid = static_cast<std::int32_t>(process.key.pid);
    sample.startIdentity = process.key.startIdentity;
    const std::uint64_t* memory = RecordedValue(process.residentMemoryBytes);
    sample.residentMemoryBytes = memory ? *memory : ~std::uint64_t{0};
    const double* cpu = RecordedValue(process.cpuPercent);
    sample.cpuPercent = cpu ? static_cast<float>(*cpu) : kNoValue;
    const double* gpu = RecordedValue(process.gpuPercent);
    sample.gpuPercent = gpu ? static_cast<float>(*gpu) : kNoValue;
    return sample;
}

// Known figures first, larger first; equal figures and unknown ones by pid, then start.
template <typename T>
auto RankBy(core::ObservedValue<T> core::ProcessSnapshot::*figure) {
    // A known figure beats an unknown one, then 40 comes before 25, and the key settles ties.
    // Without that last step equal processes could swap places between samples.
    return [figure](const core::ProcessSnapshot* a, const core::ProcessSnapshot* b) {
        const T* x = RecordedValue(a->*figure);
        const T* y = RecordedValue(b->*figure);
        if ((x != nullptr) != (y != nullptr)) return x != nullptr;
        if (x && *x != *y) return *x > *y;
        return a->key < b->key;
    };
}

bool Lists(const std::vector<ProcessSample>& samples, const core::ProcessKey& key) {
    return std::any_of(samples.begin(), samples.end(), [&key](const ProcessSample& sample) {
        return sample.pid == static_cast<std::int32_t>(key.pid) &&
               sample.startIdentity == key.startIdentity;
    });
}

}  // namespace

void ProcessHistory::Record(const core::SystemSnapshot& snapshot,
                            std::span<const std::int32_t> excludedPids, bool hideKernelThreads) {
    const std::int64_t ts = snapshot.sampledAt;
    if (ts == 0) return;
    // An equal time passes on to replace the newest entry; letting an older one in would break the
    // ascending order of the entries.
    if (!entries_.empty() && ts < entries_.back().sampled_at_ns) return;

    // These pointers reach into the snapshot and are valid only during this call; the next call
    // clears them before use.
    recorded_.clear();
    for (const core::ProcessSnapshot& process : snapshot.processes) {
        if (hideKernelThreads && process.kernelThread) continue;
        const auto pid = static_cast<std::int32_t>(process.key.pid);
        if (std::find(excludedPids.begin(), excludedPids.end(), pid) != excludedPids.end())
            continue;
        recorded_.push_back(&process);
    }
    const std::size_t k = std::min(recorded_.size(), kTopCount);

    std::vector<ProcessSample> top = std::move(spare_top_);
    std::vector<ProcessSample> all = std::move(spare_all_);
    // Left without capacity, which is how Evict tells that it may store another pair of lists.
    spare_top_ = {};
    spare_all_ = {};
    top.clear();
    all.clear();
    // A reused list keeps the room of the sample it came from. Room far beyond this sample's
    // would otherwise pass from entry to entry and hold a burst of processes for good.
    if (all.capacity() > KeptRoom(recorded_.size())) std::vector<ProcessSample>().swap(all);
    top.reserve(2 * kTopCount);
    all.reserve(recorded_.size());

    // Ranked on a copy, so recorded_ keeps the snapshot's order for the full list below.
    ranked_.assign(recorded_.begin(), recorded_.end());
    std::partial_sort(ranked_.begin(), ranked_.begin() + std::ptrdiff_t(k), ranked_.end(),
                      RankBy(&core::ProcessSnapshot::cpuPercent));
    for (std::size_t i = 0; i < k; ++i) top.push_back(ToSample(*ranked_[i]));
    std::partial_sort(ranked_.begin(), ranked_.begin() + std::ptrdiff_t(k), ranked_.end(),
                      RankBy(&core::ProcessSnapshot::residentMemoryBytes));
    for (std::size_t i = 0; i < k; ++i) {
        const core::ProcessSnapshot& process = *ranked_[i];
        if (!Lists(top, process.key)) top.push_back(ToSample(process));
    }
    for (const core::ProcessSnapshot* process : recorded_) all.push_back(ToSample(*process));

    // Counted by capacity, the room really held, not by size. Room for 30 and 200 samples makes 72
    // + 32 * 230 = 7432 bytes.
    const std::uint64_t bytes =
        kEntryOverheadBytes + 32 * std::uint64_t(top.capacity() + all.capacity());
    ProcessHistoryEntry* entry = nullptr;
    if (!entries_.empty() && entries_.back().sampled_at_ns == ts) {
        entry = &entries_.back();
        // Must run before the entry's lists are replaced, because the old list tells which names
        // to give back.
        ReleaseNames(*entry);
        total_bytes_ -= entry->bytes;
    } else {
        entry = &entries_.emplace_back();
        entry->sampled_at_ns = ts;
    }
    // A replaced entry gets a new number too, which makes a kept average of the old figures miss.
    entry->sequence = next_sequence_ + 1;
    entry->top = std::move(top);
    entry->all = std::move(all);
    entry->bytes = bytes;
    total_bytes_ += bytes;
    ++next_sequence_;

    // One reference per listed sample, matched by the one ReleaseNames takes back for each sample
    // of the entry.
    for (const core::ProcessSnapshot* process : recorded_) {
        auto found = names_.find(process->key);
        if (found == names_.end()) {
            ProcessHistoryName name{process->key, process->name, 1};
            total_bytes_ += kNameOverheadBytes + name.name.capacity();
            names_.emplace(process->key, std::move(name));
            continue;
        }
        ProcessHistoryName& name = found->second;
        // The newest name wins for every entry that lists the process; only the change in its
        // capacity goes into the total.
        if (name.name != process->name || name.key.extraIdentity != process->key.extraIdentity) {
            const std::uint64_t before = name.name.capacity();
            name.key = process->key;
            name.name = process->name;
            total_bytes_ = total_bytes_ - before + name.name.capacity();
        }
        ++name.references;
    }
    Evict(ts);
}

void ProcessHistory::ReleaseNames(const ProcessHistoryEntry& entry) {
    for (const ProcessSample& sample : entry.all) {
        const core::ProcessKey key{static_cast<std::uint32_t>(sample.pid), sample.startIdentity,
                                   std::nullopt};
        auto found = names_.find(key);
        if (found == names_.end()) continue;
        if (--found->second.references == 0) {
            total_bytes_ -= kNameOverheadBytes + found->second.name.capacity();
            names_.erase(found);
        }
    }
}

void ProcessHistory::Evict(std::int64_t newest) {
    // With a window of 600 s and a newest sample at 700 s the cutoff is 100 s, and an entry at
    // exactly 100 s stays. A time shorter than the window gives 0 instead of a negative cutoff.
    const std::int64_t cutoff = newest >= limits_.window_ns ? newest - limits_.window_ns : 0;
    while (!entries_.empty() &&
           (entries_.front().sampled_at_ns < cutoff || entries_.size() > limits_.max_entries ||
            total_bytes_ > limits_.max_bytes)) {
        ProcessHistoryEntry& oldest = entries_.front();
        ReleaseNames(oldest);
        total_bytes_ -= oldest.bytes;
        // Once filled, the spares are left alone, so further entries dropped in the same call free
        // their lists.
        if (spare_all_.capacity() == 0) {
            spare_top_ = std::move(oldest.top);
            spare_all_ = std::move(oldest.all);
        }
        entries_.pop_front();
    }
}

// Also drops the kept average, which matters because the sequence numbers start over and could
// match it again.
void ProcessHistory::Clear() { *this = ProcessHistory(limits_); }

// The pointer holds until the last entry listing the process is dropped, replaced or cleared.
const ProcessHistoryName* ProcessHistory::FindName(const core::ProcessKey& key) const {
    const auto found = names_.find(key);
    return found == names_.end() ? nullptr : &found->second;
}

// Finds the entries by binary search, adds up each figure per process with its own count, divides,
// and ranks the rows. Each miss builds a new list, so one handed out earlier stays as it was.
std::shared_ptr<const std::vector<ProcessAttributionRow>> ProcessHistory::AverageRange(
    std::int64_t first, std::int64_t last, int series) const {
    if (first > last) std::swap(first, last);
    // With entries at 10, 20 and 30, the range 10 to 20 gives the first two: lower_bound includes
    // the start, upper_bound the end.
    const auto begin = std::lower_bound(
        entries_.begin(), entries_.end(), first,
        [](const ProcessHistoryEntry& entry, std::int64_t t) { return entry.sampled_at_ns < t; });
    const auto end = std::upper_bound(
        begin, entries_.end(), last,
        [](std::int64_t t, const ProcessHistoryEntry& entry) { return t < entry.sampled_at_ns; });
    // Zero stands for an empty range, as entries are numbered from 1. Only the newest entry is
    // ever replaced and only the oldest ones go, so the two end numbers settle which entries lie
    // between.
    const std::uint64_t firstSequence = begin == end ? 0 : begin->sequence;
    const std::uint64_t lastSequence = begin == end ? 0 : std::prev(end)->sequence;
    if (range_cache_.rows && range_cache_.first == first && range_cache_.last == last &&
        range_cache_.series == series && range_cache_.firstSequence == firstSequence &&
        range_cache_.lastSequence == lastSequence)
        return range_cache_.rows;

    // Each figure has its own count: CPU readings of 10, none and 20 average to 15, not 10.
    struct Sums {
        ProcessAttributionRow row;
        double cpu = 0.0;
        std::uint64_t cpuCount = 0;
        // Ten minutes of multi-gigabyte figures overflow 64 bits; the extended type keeps them.
        long double memory = 0.0L;
        std::uint64_t memoryCount = 0;
        double gpu = 0.0;
        std::uint64_t gpuCount = 0;
    };
    // Ordered by pid, then start identity, so the stable sort below leaves rows that rank equal in
    // that order.
    std::map<std::pair<std::uint32_t, std::uint64_t>, Sums> sums;
    for (auto entry = begin; entry != end; ++entry) {
        for (const ProcessSample& sample : entry->all) {
            const auto pid = static_cast<std::uint32_t>(sample.pid);
            auto [at, fresh] = sums.try_emplace({pid, sample.startIdentity});
            Sums& acc = at->second;
            if (fresh) {
                const core::ProcessKey key{pid, sample.startIdentity, std::nullopt};
                if (const ProcessHistoryName* name = FindName(key)) {
                    acc.row.key = name->key;
                    acc.row.name = name->name;
                } else {
                    acc.row.key = key;
                }
            }
            if (!std::isnan(sample.cpuPercent)) {
                acc.cpu += sample.cpuPercent;
                ++acc.cpuCount;
            }
            if (sample.residentMemoryBytes != ~std::uint64_t{0}) {
                acc.memory += static_cast<long double>(sample.residentMemoryBytes);
                ++acc.memoryCount;
            }
            if (!std::isnan(sample.gpuPercent)) {
                acc.gpu += sample.gpuPercent;
                ++acc.gpuCount;
            }
        }
    }
    auto rows = std::make_shared<std::vector<ProcessAttributionRow>>();
    rows->reserve(sums.size());
    for (auto& [key, acc] : sums) {
        ProcessAttributionRow& row = rows->emplace_back(std::move(acc.row));
        if (acc.cpuCount) row.cpu = acc.cpu / double(acc.cpuCount);
        if (acc.memoryCount)
            row.memory = static_cast<std::uint64_t>(acc.memory / (long double)acc.memoryCount);
        if (acc.gpuCount) row.gpu = acc.gpu / double(acc.gpuCount);
    }
    std::stable_sort(rows->begin(), rows->end(),
                     [series](const ProcessAttributionRow& a, const ProcessAttributionRow& b) {
                         return AttributionRowLess(a, b, series);
                     });
    range_cache_ = {first, last, series, firstSequence, lastSequence, std::move(rows)};
    return range_cache_.rows;
}

}  // namespace kavo::host::linux_client
