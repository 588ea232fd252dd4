#pragma once

#include <functional>
#include <string_view>

#include "core/validation/coherence_repair.h"

namespace kavo::core {

struct SystemSnapshot;

struct RepairAndValidation {
    CoherenceRepairReport repairs;
    std::string_view issue;  // empty when the repaired snapshot may be shown
};

// What happens between the repair and the validation of one snapshot. It may add records to
// the snapshot but must leave its processes as they are.
using BetweenRepairAndValidation =
    std::function<void(SystemSnapshot& snapshot, const CoherenceRepairReport& repairs)>;

// RepairSnapshotCoherence, then `between` (when set), then ValidateSnapshot, with the
// processes sorted by key once for both.
RepairAndValidation RepairAndValidateSnapshot(SystemSnapshot& snapshot,
                                              const BetweenRepairAndValidation& between = {});

}  // namespace kavo::core
