#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/model/process_snapshot.h"

namespace kavo::core {

// The processes of one list sorted by key once, for halving searches by (pid,
// startIdentity). The keys are copied next to their positions so that searches stay within a
// small array instead of striding through the large process records.
class ProcessKeyIndex {
  public:
    struct Entry {
        std::uint32_t pid;
        std::uint32_t position;  // into the process list
        std::uint64_t startIdentity;
    };

    // Any list of records that carry a process `key` (live or recently exited processes).
    template <typename Record>
    explicit ProcessKeyIndex(const std::vector<Record>& processes) {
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
    }

    // Every process in key order.
    const std::vector<Entry>& Entries() const { return entries_; }

    // Position of the first process with this key. The halving is written without branches on
    // the comparison: lookups of random keys would otherwise mispredict at every step.
    std::optional<std::uint32_t> Find(const ProcessKey& key) const {
        if (entries_.empty()) return std::nullopt;
        const Entry* base = entries_.data();
        std::size_t length = entries_.size();
        while (length > 1) {
            const std::size_t half = length / 2;
            base = Before(base[half - 1], key) ? base + half : base;
            length -= half;
        }
        if (Before(*base, key)) ++base;
        if (base == entries_.data() + entries_.size() || base->pid != key.pid ||
            base->startIdentity != key.startIdentity) {
            return std::nullopt;
        }
        return base->position;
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
    static bool Before(const Entry& e, const ProcessKey& k) {
        return (e.pid < k.pid) | ((e.pid == k.pid) & (e.startIdentity < k.startIdentity));
    }

    std::vector<Entry> entries_;
};

}  // namespace kavo::core
