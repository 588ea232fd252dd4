/*
 * Repairs a snapshot, lets the caller's hook extend it, then validates it with the process index
 * that the repair filled.
 */
#include "core/validation/repair_and_validate.h"

#include "core/model/system_snapshot.h"
#include "core/validation/indexed_checks.h"

namespace kavo::core {

RepairAndValidation RepairAndValidateSnapshot(SystemSnapshot& snapshot,
                                              const BetweenRepairAndValidation& between) {
    ProcessKeyIndex live;
    RepairAndValidation result;
    result.repairs = RepairSnapshotCoherence(snapshot, live);
    // Validation follows, so records added here are checked too.
    if (between) between(snapshot, result.repairs);
    result.issue = ValidateSnapshot(snapshot, live);
    return result;
}

}  // namespace kavo::core
