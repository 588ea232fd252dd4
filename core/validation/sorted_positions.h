#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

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

}  // namespace kavo::core
