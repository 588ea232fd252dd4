#pragma once

#include <cstdint>
#include <vector>

namespace kavo::core {

struct SystemSnapshot;
struct ServiceSnapshot;

// How many corrections of each kind one repair made; all zero for a snapshot that was
// already coherent.
struct CoherenceRepairReport {
    std::uint64_t clampedPercentages = 0;
    std::uint64_t unavailableMetrics = 0;
    std::uint64_t droppedDuplicates = 0;
    std::uint64_t detachedParentLinks = 0;
    std::uint64_t droppedSessionMembers = 0;
    std::uint64_t detachedServiceLinks = 0;
    std::uint64_t droppedExitedEntries = 0;
    std::uint64_t correctedProcessorCounts = 0;

    bool operator==(const CoherenceRepairReport&) const = default;
};

// Corrects in place what can be corrected without inventing data (repeated records,
// percentages out of range, dangling process links, parent cycles, implausible exits). The
// snapshot must not yet be visible to another thread. Inventory lists shared with anybody else
// are copied before they change.
CoherenceRepairReport RepairSnapshotCoherence(SystemSnapshot& snapshot);

// Makes the snapshot the only holder of its services list (copying it when shared) and returns
// the list for writing.
std::vector<ServiceSnapshot>& DetachSharedServices(SystemSnapshot& snapshot);

}  // namespace kavo::core
