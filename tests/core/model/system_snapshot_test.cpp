/*
 * Pins the starting values of the snapshot records and the way the inventory lists are shared.
 * Copying a SystemSnapshot shares its services, startup items, app history and installed apps
 * through pointers but duplicates its processes. DetachSharedList is the step to take before
 * changing a shared list, as it gives the caller one that no other snapshot sees. The tests
 * compare addresses as well as contents, since contents alone cannot tell a shared list from an
 * equal copy.
 */
#include "core/model/system_snapshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace kavo::core {
namespace {

TEST(SystemSnapshotTest, FreshSnapshotHasItsDefaults) {
    const auto snapshot = std::make_shared<SystemSnapshot>();
    EXPECT_EQ(snapshot->schemaVersion, 1u);
    EXPECT_EQ(snapshot->generation, 0u);
    EXPECT_EQ(snapshot->sampledAt, 0);
    EXPECT_EQ(snapshot->sampledAtWallClockNs, 0);
    // ASSERT ends the test at a null list, because the empty() checks below dereference these
    // pointers.
    ASSERT_NE(snapshot->services, nullptr);
    ASSERT_NE(snapshot->startupItems, nullptr);
    ASSERT_NE(snapshot->appHistory, nullptr);
    ASSERT_NE(snapshot->installedApps, nullptr);
    EXPECT_TRUE(snapshot->services->empty());
    EXPECT_TRUE(snapshot->startupItems->empty());
    EXPECT_TRUE(snapshot->appHistory->empty());
    EXPECT_TRUE(snapshot->installedApps->empty());
    EXPECT_EQ(snapshot->hardwareTelemetry, nullptr);
    EXPECT_EQ(snapshot->system.cpuPercent.status, ObservedValueStatus::notYetAvailable);
    EXPECT_EQ(snapshot->system.cpuPercent.provenance.quality, ValueQuality::unknown);
}

ServiceSnapshot Service(std::string key) {
    ServiceSnapshot service;
    service.key = std::move(key);
    return service;
}

TEST(SystemSnapshotTest, FreshSnapshotsDoNotShareInventories) {
    const SystemSnapshot a;
    const SystemSnapshot b;
    // Both lists are empty, so only their addresses can differ: two new snapshots must not point
    // at one common empty list.
    EXPECT_NE(a.services, b.services);
    EXPECT_NE(a.startupItems, b.startupItems);
    EXPECT_NE(a.appHistory, b.appHistory);
    EXPECT_NE(a.installedApps, b.installedApps);
}

TEST(SystemSnapshotTest, CopySharesInventoriesAndCopiesTheRest) {
    SystemSnapshot original;
    original.services = MakeSharedList<ServiceSnapshot>({Service("cron.service")});
    // One element is needed, since two empty vectors may both return a null data() and the last
    // check would then fail.
    original.processes.emplace_back();
    const SystemSnapshot copy = original;
    EXPECT_EQ(copy.services, original.services);
    EXPECT_EQ(copy.startupItems, original.startupItems);
    EXPECT_EQ(copy.appHistory, original.appHistory);
    EXPECT_EQ(copy.installedApps, original.installedApps);
    EXPECT_NE(copy.processes.data(), original.processes.data());
}

TEST(SystemSnapshotTest, DetachCopiesASharedListAndLeavesTheOtherHolderAlone) {
    SystemSnapshot published;
    published.services =
        MakeSharedList<ServiceSnapshot>({Service("a.service"), Service("b.service")});
    SystemSnapshot building = published;
    const auto* sharedVector = building.services.get();

    std::vector<ServiceSnapshot>& own = DetachSharedList(building.services);
    EXPECT_NE(building.services.get(), sharedVector);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[1].key, "b.service");
    // The change goes through the returned reference and shows in building, which drops from 2 to
    // 1, while published still counts 2.
    own.pop_back();
    EXPECT_EQ(published.services->size(), 2u);
    EXPECT_EQ(building.services->size(), 1u);

    // Sole owner now: detaching again neither copies nor moves the list.
    const auto* ownVector = building.services.get();
    // The raw pointer in ownVector adds no owner. A shared_ptr there would make the list shared
    // again and force a copy.
    DetachSharedList(building.services).push_back(Service("c.service"));
    EXPECT_EQ(building.services.get(), ownVector);
    EXPECT_EQ(building.services->back().key, "c.service");
}

TEST(SystemSnapshotTest, DetachGivesANullListAnEmptyOne) {
    // A default SharedList is null. Detaching stores a new empty list in the variable itself, so
    // the pointer is set afterwards.
    SharedList<StartupItemSnapshot> list;
    EXPECT_TRUE(DetachSharedList(list).empty());
    EXPECT_NE(list, nullptr);
}

TEST(SystemSnapshotTest, RecordsStartInTheirDocumentedState) {
    const ProcessSnapshot process;
    EXPECT_EQ(process.processClass, ProcessClass::background);
    EXPECT_EQ(process.state, ProcessState::unknown);
    EXPECT_EQ(process.architecture, ProcessArchitecture::unknown);
    EXPECT_EQ(process.architectureStatus, ObservedValueStatus::notYetAvailable);
    EXPECT_EQ(process.executablePath.status, ObservedValueStatus::notYetAvailable);
    EXPECT_FALSE(process.parent.has_value());
    EXPECT_FALSE(process.sessionId.has_value());
    EXPECT_FALSE(process.kernelThread);
    EXPECT_EQ(process.linuxCgroup.status, ObservedValueStatus::notYetAvailable);

    // The process record is carried over whole, which is why state is still unknown below.
    const ExitedProcessSnapshot exited{process, 5, 3};
    EXPECT_EQ(exited.exitedAt, 5);
    EXPECT_EQ(exited.lastLiveGeneration, 3u);
    EXPECT_EQ(exited.state, ProcessState::unknown);

    const DeviceSnapshot device;
    EXPECT_EQ(device.key.kind, DeviceKind::other);
    EXPECT_TRUE(device.key.id.empty());
    EXPECT_EQ(device.key.discriminator, 0u);
    EXPECT_EQ(device.utilizationPercent.status, ObservedValueStatus::notYetAvailable);
    EXPECT_EQ(device.gpuDetails.driverVersion.status, ObservedValueStatus::notYetAvailable);
    EXPECT_FALSE(device.diskDetails.smartRoute.has_value());
    EXPECT_TRUE(device.engines.empty());

    const ProviderHealthRecord health;
    EXPECT_EQ(health.status, ProviderHealthStatus::healthy);
    EXPECT_EQ(health.failureClass, FailureClass::unclassified);
}

}  // namespace
}  // namespace kavo::core
