/*
 * Checks the map of capability rows and its conversion into the status records of a snapshot. The
 * row for installed applications is built first from the outcome of the census, then handed to
 * DescribeCapabilities, which places it among the fixed rows under its own id.
 * ToCollectorStatusMap turns the finished map into records, so together the tests follow a row
 * from its inputs to its last form.
 */
#include "providers/capability_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kavo::providers {
namespace {

using core::CapabilityStatus;
using core::FailureClass;

TEST(CapabilityReport, DefaultMapHoldsTheFixedRowsInByteOrder) {
    const CapabilityMap map = DescribeCapabilities(
        InstalledAppsCapabilityRow(false, false, kInstalledAppsNotCollectedYet));
    // The 24 rows include the installedApps row passed in above. The exact count makes a row that
    // is added or dropped fail here, so it has to change together with the table.
    ASSERT_EQ(map.size(), 24u);
    EXPECT_EQ(map.begin()->first, "actions.priority");
    EXPECT_EQ(map.rbegin()->first, "thermal.sensors");
    // These ids must be absent altogether, which is different from being listed as unsupported
    // like npu.telemetry below.
    EXPECT_EQ(map.count("system.memory.hardware"), 0u);
    EXPECT_EQ(map.count("cpu.power"), 0u);

    std::vector<std::string> ids;
    for (const auto& [id, row] : map) {
        ids.push_back(id);
    }
    // "system.cpu.kernelTimes" sorts before "system.cpu.logicalProcessors" byte by byte.
    const auto kernel = std::find(ids.begin(), ids.end(), "system.cpu.kernelTimes");
    const auto logical = std::find(ids.begin(), ids.end(), "system.cpu.logicalProcessors");
    ASSERT_NE(kernel, ids.end());
    ASSERT_NE(logical, ids.end());
    EXPECT_LT(kernel, logical);

    const CapabilityReportRow& npu = map.at("npu.telemetry");
    EXPECT_EQ(npu.status, CapabilityStatus::unsupported);
    EXPECT_EQ(npu.capabilityImpact.failureClass, FailureClass::notOffered);
    EXPECT_EQ(npu.capabilityImpact.impact, "The NPU tile on the Performance page");

    // The three pidfd-backed rows share one text; supported rows carry no impact.
    EXPECT_EQ(map.at("actions.suspend"), map.at("actions.resume"));
    EXPECT_EQ(map.at("actions.terminate"), map.at("actions.resume"));
    EXPECT_EQ(map.at("process.telemetry").capabilityImpact, CapabilityImpact{});
    for (const auto& [id, row] : map) {
        EXPECT_FALSE(row.source.empty()) << id;
        EXPECT_TRUE(row.capabilityImpact.remedy.empty()) << id;
    }
}

TEST(CapabilityReport, InstalledAppsRowFollowsTheCensus) {
    struct Case {
        bool lastOk;
        bool held;
        std::string message;
        CapabilityStatus status;
        FailureClass failureClass;
        std::string impact;
    };
    // Both flags decide the status: a failure with no list is unsupported, a failure with an older
    // list still held is degraded, and a success with a list is supported.
    const std::vector<Case> cases = {
        // Before the first census.
        {false, false, kInstalledAppsNotCollectedYet, CapabilityStatus::unsupported,
         FailureClass::fault, "The Installed Apps page"},
        // A failed census after a good one keeps the older list on the page.
        {false, true, "dpkg status could not be read", CapabilityStatus::degraded,
         FailureClass::fault, "The Installed Apps page"},
        {true, true, "412 applications", CapabilityStatus::supported, FailureClass::unclassified,
         ""},
    };
    for (const Case& c : cases) {
        const CapabilityReportRow row = InstalledAppsCapabilityRow(c.lastOk, c.held, c.message);
        EXPECT_EQ(row.status, c.status) << c.message;
        EXPECT_EQ(row.source, c.message);
        EXPECT_EQ(row.capabilityImpact.failureClass, c.failureClass) << c.message;
        EXPECT_EQ(row.capabilityImpact.impact, c.impact) << c.message;
        EXPECT_TRUE(row.capabilityImpact.remedy.empty());
        // The row must come through unchanged, so the map entry is compared with the input as a
        // whole.
        EXPECT_EQ(DescribeCapabilities(row).at("installedApps"), row);
    }
}

TEST(CapabilityReport, ConvertsToTheSnapshotRecordWithRemedyAsDetail) {
    CapabilityReportRow row;
    row.status = CapabilityStatus::accessDenied;
    row.source = "device node is root-owned";
    // The values are in the order failure class, impact, remedy. Source, impact and remedy hold
    // different texts, so two swapped fields would show in the checks below.
    row.capabilityImpact = {FailureClass::elevationRequired, "Drive health", "sudo kavo"};
    const core::CollectorStatus status = ToCollectorStatus(row);
    EXPECT_EQ(status.status, CapabilityStatus::accessDenied);
    EXPECT_EQ(status.source, "device node is root-owned");
    EXPECT_EQ(status.failureClass, FailureClass::elevationRequired);
    EXPECT_EQ(status.impact, "Drive health");
    EXPECT_EQ(status.detail, "sudo kavo");

    const CapabilityMap rows = DescribeCapabilities(row);
    const auto map = ToCollectorStatusMap(rows);
    // Equal sizes show that the conversion neither drops nor merges rows.
    ASSERT_EQ(map.size(), rows.size());
    EXPECT_EQ(map.at("installedApps"), status);
    EXPECT_EQ(map.at("npu.telemetry").impact, "The NPU tile on the Performance page");
}

}  // namespace
}  // namespace kavo::providers
