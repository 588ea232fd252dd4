/*
 * Runs repair and validation as one call on the coherent fixture snapshot and checks what the
 * callback sees and can change. Control passes from the repair to the callback, which gets the
 * repaired snapshot and the report, and then to validation, whose verdict comes back with the
 * repair counts. All of this works on the caller's snapshot in place, so edits made in the
 * callback count in the verdict.
 */
#include "core/validation/repair_and_validate.h"

#include <gtest/gtest.h>

#include "core/model/system_snapshot.h"
#include "core/validation/snapshot_validation.h"
#include "tests/core/validation/snapshot_fixture.h"

namespace kavo::core {
namespace {

using testing::CoherentSnapshot;

TEST(RepairAndValidate, OneSortServesRepairAndValidationAlike) {
    SystemSnapshot snapshot = CoherentSnapshot();
    const std::size_t processes = snapshot.processes.size();
    snapshot.processes.push_back(snapshot.processes.front());  // repaired away
    // 130 is above the percent limit of 100, so an empty issue also shows that the later copy was
    // dropped and the first one kept.
    snapshot.processes.back().cpuPercent.value = 130;          // only in the dropped copy
    bool between = false;
    const RepairAndValidation checked =
        RepairAndValidateSnapshot(snapshot, [&](SystemSnapshot& s, const CoherenceRepairReport& r) {
            between = true;
            EXPECT_EQ(r.droppedDuplicates, 1U);
            EXPECT_EQ(s.processes.size(), processes) << "runs after the repair";
            // The id must be non-empty and differ from the fixture's linux.process, or validation
            // would report this record.
            s.providerHealth.emplace_back().id = "sampling-engine";
        });
    EXPECT_TRUE(between);
    EXPECT_EQ(checked.repairs.droppedDuplicates, 1U);
    EXPECT_EQ(checked.issue, "");
    EXPECT_EQ(checked.issue, ValidateSnapshot(snapshot)) << "the same verdict as a fresh sort";
}

TEST(RepairAndValidate, SeesWhatHappensBetweenTheTwo) {
    SystemSnapshot snapshot = CoherentSnapshot();
    const RepairAndValidation health =
        RepairAndValidateSnapshot(snapshot, [](SystemSnapshot& s, const CoherenceRepairReport&) {
            s.providerHealth.emplace_back();  // an empty id
        });
    EXPECT_EQ(health.issue, "providerHealth.emptyId");

    // A process added in between breaks the promise; the index is then not trusted.
    SystemSnapshot grown = CoherentSnapshot();
    const RepairAndValidation repeated =
        RepairAndValidateSnapshot(grown, [](SystemSnapshot& s, const CoherenceRepairReport&) {
            s.processes.push_back(s.processes.front());
        });
    EXPECT_EQ(repeated.issue, "processes.duplicateKey");
}

}  // namespace
}  // namespace kavo::core
