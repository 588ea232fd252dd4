/*
 * Turns (processor, package id) pairs into a map of two ascending vectors, and lists the sysfs
 * files that may name the processors near a sensor chip. Both lookups are binary searches, so they
 * rely on the order that BuildCpuPackageMap sets up; changing either vector out of order breaks
 * them.
 */
#include "providers/sensors/cpu_package_map.h"

#include <algorithm>

namespace kavo::providers {

std::optional<std::uint32_t> CpuPackageMap::PackageOrdinalOf(std::int64_t packageId) const {
    const auto it = std::lower_bound(packageIds.begin(), packageIds.end(), packageId);
    if (it == packageIds.end() || *it != packageId) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(it - packageIds.begin());
}

const CpuPackageMapEntry* CpuPackageMap::FindProcessor(std::uint32_t logicalProcessor) const {
    const auto it = std::lower_bound(cpus.begin(), cpus.end(), logicalProcessor,
                                     [](const CpuPackageMapEntry& entry, std::uint32_t cpu) {
                                         return entry.logicalProcessor < cpu;
                                     });
    if (it == cpus.end() || it->logicalProcessor != logicalProcessor) {
        return nullptr;
    }
    // Points into cpus, so it is valid only until that vector changes or the map goes away.
    return &*it;
}

std::optional<CpuPackageMap> BuildCpuPackageMap(
    std::vector<std::pair<std::uint32_t, std::int64_t>>& pairs) {
    if (pairs.empty()) {
        return std::nullopt;
    }
    // Sorting by processor puts duplicates next to each other, so comparing neighbours finds them.
    std::sort(pairs.begin(), pairs.end());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].second < 0 || (i > 0 && pairs[i].first == pairs[i - 1].first)) {
            return std::nullopt;
        }
    }
    CpuPackageMap map;
    map.packageIds.reserve(pairs.size());
    for (const auto& pair : pairs) {
        map.packageIds.push_back(pair.second);
    }
    std::sort(map.packageIds.begin(), map.packageIds.end());
    map.packageIds.erase(std::unique(map.packageIds.begin(), map.packageIds.end()),
                         map.packageIds.end());
    map.cpus.reserve(pairs.size());
    for (const auto& [cpu, packageId] : pairs) {
        // Every id came from these pairs, so the lookup cannot miss: ids 4, 0, 4 give packageIds
        // {0, 4} and ordinals 1, 0, 1.
        map.cpus.push_back({cpu, packageId, *map.PackageOrdinalOf(packageId)});
    }
    return map;
}

std::vector<std::filesystem::path> CpuListCandidatePaths(
    const std::filesystem::path& chipDirectory, const std::filesystem::path& deviceDirectory) {
    std::vector<std::filesystem::path> candidates;
    candidates.push_back(chipDirectory / "device" / "local_cpulist");
    candidates.push_back(chipDirectory / "device" / "cpulist");
    std::filesystem::path current = deviceDirectory;
    // Climbs from the device towards the root, at most eight directories.
    for (int step = 0; step < 8; ++step) {
        if (current.empty() || current == current.root_path()) {
            break;
        }
        candidates.push_back(current / "local_cpulist");
        candidates.push_back(current / "cpulist");
        current = current.parent_path();
    }
    return candidates;
}

}  // namespace kavo::providers
