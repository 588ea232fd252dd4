#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace kavo::providers {

struct CpuPackageMapEntry {
    std::uint32_t logicalProcessor = 0;
    std::int64_t packageId = 0;
    std::uint32_t packageOrdinal = 0;
};

// Logical processor to physical package, with packages numbered 0, 1, ... in ascending id
// order so that every sensor collector names a package the same way.
struct CpuPackageMap {
    std::vector<std::int64_t> packageIds;  // ascending, distinct, none negative
    std::vector<CpuPackageMapEntry> cpus;  // ascending by logicalProcessor, each once

    std::optional<std::uint32_t> PackageOrdinalOf(std::int64_t packageId) const;
    const CpuPackageMapEntry* FindProcessor(std::uint32_t logicalProcessor) const;
};

// Refuses the whole topology (no map) when it is empty, names a processor twice or holds a
// negative package id. The pairs are sorted in place.
std::optional<CpuPackageMap> BuildCpuPackageMap(
    std::vector<std::pair<std::uint32_t, std::int64_t>>& pairs);

// The processor-list files that may tie a sensor chip to processors, nearest first.
std::vector<std::filesystem::path> CpuListCandidatePaths(
    const std::filesystem::path& chipDirectory, const std::filesystem::path& deviceDirectory);

}  // namespace kavo::providers
