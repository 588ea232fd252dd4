#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/model/process_snapshot.h"

namespace kavo::core {

// The processes of one list sorted by key once, with a lookup by (pid, startIdentity). The
// keys are copied next to their positions so that lookups stay within small arrays instead of
// striding through the large process records.
class ProcessKeyIndex {
  public:
    struct Entry {
        std::uint32_t pid;
        std::uint32_t position;  // into the process list
        std::uint64_t startIdentity;
    };

    ProcessKeyIndex() = default;

    // Any list of records that carry a process `key` (live or recently exited processes).
    template <typename Record>
    explicit ProcessKeyIndex(const std::vector<Record>& processes) {
        Rebuild(processes);
    }

    // Indexes `processes` afresh, keeping the storage of the previous index.
    template <typename Record>
    void Rebuild(const std::vector<Record>& processes) {
        entries_.clear();
        entries_.reserve(processes.size());
        for (std::uint32_t i = 0; i < processes.size(); ++i) {
            entries_.push_back({processes[i].key.pid, i, processes[i].key.startIdentity});
        }
        // The position breaks ties, so the earliest of equal keys comes first. Collectors list
        // processes in pid order, so the sort is usually skipped.
        const auto less = [](const Entry& a, const Entry& b) {
            if (a.pid != b.pid) return a.pid < b.pid;
            if (a.startIdentity != b.startIdentity) return a.startIdentity < b.startIdentity;
            return a.position < b.position;
        };
        if (!std::is_sorted(entries_.begin(), entries_.end(), less)) {
            std::sort(entries_.begin(), entries_.end(), less);
        }
        BuildSlots();
    }

    // Every process in key order.
    const std::vector<Entry>& Entries() const { return entries_; }

    // Position of the first process with this key. Looked up in a hash table over the sorted
    // entries: the sampling thread asks this for every parent and session member of every
    // sample, and a halving search costs a dozen dependent loads per question.
    std::optional<std::uint32_t> Find(const ProcessKey& key) const {
        if (slots_.empty()) return std::nullopt;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = Hash(key.pid, key.startIdentity) & mask;;
             slot = (slot + 1) & mask) {
            const std::uint32_t at = slots_[slot];
            if (at == kEmptySlot) return std::nullopt;
            const Entry& entry = entries_[at];
            if (entry.pid == key.pid && entry.startIdentity == key.startIdentity) {
                return entry.position;
            }
        }
    }

    bool Contains(const ProcessKey& key) const { return Find(key).has_value(); }

    // Whether entry i repeats the key of entry i - 1.
    bool RepeatsPrevious(std::size_t i) const {
        return i > 0 && entries_[i].pid == entries_[i - 1].pid &&
               entries_[i].startIdentity == entries_[i - 1].startIdentity;
    }

    bool HasDuplicates() const {
        for (std::size_t i = 1; i < entries_.size(); ++i) {
            if (RepeatsPrevious(i)) return true;
        }
        return false;
    }

  private:
    static constexpr std::uint32_t kEmptySlot = UINT32_MAX;

    static std::size_t Hash(std::uint32_t pid, std::uint64_t startIdentity) {
        std::uint64_t h = (static_cast<std::uint64_t>(pid) << 32) ^ startIdentity;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return static_cast<std::size_t>(h);
    }

    // Open addressing at most half full; of equal keys only the first entry is entered, so a
    // lookup finds the earliest record as a search of the sorted entries would.
    void BuildSlots() {
        std::size_t size = 16;
        while (size < entries_.size() * 2) size *= 2;
        slots_.assign(size, kEmptySlot);
        const std::size_t mask = size - 1;
        for (std::uint32_t i = 0; i < entries_.size(); ++i) {
            if (RepeatsPrevious(i)) continue;
            std::size_t slot = Hash(entries_[i].pid, entries_[i].startIdentity) & mask;
            while (slots_[slot] != kEmptySlot) slot = (slot + 1) & mask;
            slots_[slot] = i;
        }
    }

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;  // positions in entries_, or kEmptySlot
};

}  // namespace kavo::core
