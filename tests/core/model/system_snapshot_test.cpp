#include "core/model/system_snapshot.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace kavo::core {
namespace {

TEST(SystemSnapshotTest, FreshSnapshotHasItsDefaults) {
    const auto snapshot = std::make_shared<SystemSnapshot>();
    EXPECT_EQ(snapshot->schemaVersion, 1u);
    EXPECT_EQ(snapshot->generation, 0u);
    EXPECT_EQ(snapshot->sampledAt, 0);
    EXPECT_EQ(snapshot->sampledAtWallClockNs, 0);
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

}  // namespace
}  // namespace kavo::core
