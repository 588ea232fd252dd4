#pragma once

#include <string_view>

#include "core/validation/coherence_repair.h"
#include "core/validation/sorted_positions.h"

namespace kavo::core {

struct SystemSnapshot;

// The repair and the validation with one key index of the processes between them; private to
// core/validation, whose callers use RepairAndValidateSnapshot.

// Leaves in `live` the key index of the repaired process list.
CoherenceRepairReport RepairSnapshotCoherence(SystemSnapshot& snapshot, LiveProcessIndex& live);

// `live` indexes the snapshot's processes as they are; an index of another length than the
// process list is not trusted and is built afresh.
std::string_view ValidateSnapshot(const SystemSnapshot& snapshot, const LiveProcessIndex& live);

}  // namespace kavo::core
