#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

#include "core/model/process_snapshot.h"

namespace kavo::core {

// Positions of `records` in the order of `less`; equal records keep their list order, so the
// first of a run of equal keys is the earliest record. Records themselves are never copied.
template <typename T, typename Less>
std::vector<std::uint32_t> SortedPositions(const std::vector<T>& records, Less less) {
    std::vector<std::uint32_t> positions(records.size());
    std::iota(positions.begin(), positions.end(), std::uint32_t{0});
    std::stable_sort(positions.begin(), positions.end(), [&](std::uint32_t a, std::uint32_t b) {
        return less(records[a], records[b]);
    });
    return positions;
}

// Whether two neighbours of the sorted positions are equal under `less`.
template <typename T, typename Less>
bool HasEqualNeighbours(const std::vector<T>& records, const std::vector<std::uint32_t>& sorted,
                        Less less) {
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (!less(records[sorted[i - 1]], records[sorted[i]])) return true;
    }
    return false;
}

template <typename T, typename Less>
bool HasDuplicateKeys(const std::vector<T>& records, Less less) {
    return HasEqualNeighbours(records, SortedPositions(records, less), less);
}

// The processes of one snapshot sorted by key once, for halving searches by (pid,
// startIdentity).
class LiveProcessIndex {
  public:
    explicit LiveProcessIndex(const std::vector<ProcessSnapshot>& processes)
        : processes_(processes),
          order_(SortedPositions(processes, [](const ProcessSnapshot& a, const ProcessSnapshot& b) {
              return a.key < b.key;
          })) {}

    // Positions into the process list, in key order.
    const std::vector<std::uint32_t>& Order() const { return order_; }

    // Position of the first process with this key.
    std::optional<std::uint32_t> Find(const ProcessKey& key) const {
        auto it = std::lower_bound(order_.begin(), order_.end(), key,
                                   [&](std::uint32_t position, const ProcessKey& k) {
                                       return processes_[position].key < k;
                                   });
        if (it == order_.end() || processes_[*it].key != key) return std::nullopt;
        return *it;
    }

    bool IsLive(const ProcessKey& key) const { return Find(key).has_value(); }

    bool HasDuplicates() const {
        for (std::size_t i = 1; i < order_.size(); ++i) {
            if (processes_[order_[i - 1]].key == processes_[order_[i]].key) return true;
        }
        return false;
    }

  private:
    const std::vector<ProcessSnapshot>& processes_;
    std::vector<std::uint32_t> order_;
};

}  // namespace kavo::core
