/*
 * Checks how an inventory of non-systemd services becomes the result that a snapshot publishes.
 * Entries turn into rows, and a row names a main process just when the entry has a PID and that
 * PID is in the map of known processes. Failures and unfinished work travel in the status and
 * message, and the result carries a service list in each of these cases.
 */
#include "providers/services/init_service_publish.h"

#include <gtest/gtest.h>

namespace kavo::providers {
namespace {

TEST(BuildInitServiceSnapshots, TurnsEntriesIntoRowsAndNamesOnlyLiveMainProcesses) {
    InitServiceInventory inventory;
    inventory.manager = LinuxServiceManager::runit;
    inventory.unreadableStateCount = 3;
    // The three entries cover a PID found in the map, a PID missing from it, and an entry whose
    // PID does not count because hasPid is false.
    inventory.services = {
        {"live", "desc", "/etc/sv/live", core::ServiceState::running, 77, true},
        {"gone", "", "/etc/sv/gone", core::ServiceState::running, 88, true},
        {"nopid", "", "/etc/sv/nopid", core::ServiceState::stopped, 77, false},
    };
    // The 9 is the extra identity, checked below to show that the whole key is copied and not just
    // the PID.
    const core::ProcessKey live{77, 12345, 9};
    const auto result = BuildInitServiceSnapshots(inventory, {{77, live}});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.serviceManager, LinuxServiceManager::runit);
    EXPECT_EQ(result.unreadableSuperviseCount, 3u);
    EXPECT_TRUE(result.message.empty());
    ASSERT_EQ(result.services->size(), 3u);
    const auto& row = (*result.services)[0];
    EXPECT_EQ(row.key, "live");
    // The entry's name serves as both key and display name, while the unit name stays empty.
    EXPECT_EQ(row.displayName, "live");
    EXPECT_TRUE(row.unitName.empty());
    EXPECT_EQ(row.location, "/etc/sv/live");
    EXPECT_EQ(row.description, "desc");
    ASSERT_TRUE(row.mainProcess.has_value());
    EXPECT_EQ(row.mainProcess->extraIdentity, std::optional<std::uint64_t>(9));
    EXPECT_FALSE((*result.services)[1].mainProcess.has_value());
    // Its number 77 is in the map, so this row would name the wrong process if hasPid were
    // ignored.
    EXPECT_FALSE((*result.services)[2].mainProcess.has_value());
}

TEST(BuildInitServiceSnapshots, ReportsFailuresAndTheSpentBudget) {
    InitServiceInventory failed;
    failed.failed = true;
    failed.message = "could not list /etc/init.d: No such file or directory";
    // A failed run reports 0 unreadable folders in place of this 4, and its list is empty but not
    // null.
    failed.unreadableStateCount = 4;
    const auto failedResult = BuildInitServiceSnapshots(failed, {});
    EXPECT_EQ(failedResult.status, 2);
    EXPECT_EQ(failedResult.message, failed.message);
    EXPECT_EQ(failedResult.unreadableSuperviseCount, 0u);
    EXPECT_TRUE(failedResult.services->empty());

    InitServiceInventory budget;
    // Running out of budget is no failure: status stays 0, and the message alone tells that 12
    // services were not asked.
    budget.statusNotAskedCount = 12;
    const auto budgetResult = BuildInitServiceSnapshots(budget, {});
    EXPECT_EQ(budgetResult.status, 0);
    EXPECT_EQ(budgetResult.message, "12 status actions not asked within the pass's budget");
    EXPECT_FALSE(budgetResult.cancelled);
    EXPECT_FALSE(budgetResult.pending);

    // Each result owns a fresh list, so a snapshot can take it without a copy.
    EXPECT_NE(BuildInitServiceSnapshots(budget, {}).services, budgetResult.services);
}

}  // namespace
}  // namespace kavo::providers
