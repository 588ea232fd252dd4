#pragma once

#include <string_view>

#include "core/validation/coherence_repair.h"
#include "core/validation/process_key_index.h"

namespace kavo::core {

struct SystemSnapshot;

// The repair and the validation with one key index of the processes between them; private to
// core/validation, whose callers use RepairAndValidateSnapshot.

// Leaves in `live` the key index of the repaired process list.
CoherenceRepairReport RepairSnapshotCoherence(SystemSnapshot& snapshot, ProcessKeyIndex& live);

// `live` indexes the snapshot's processes as they are; an index of another length than the
// process list is not trusted and is built afresh.
std::string_view ValidateSnapshot(const SystemSnapshot& snapshot, const ProcessKeyIndex& live);

}  // namespace kavo::core
