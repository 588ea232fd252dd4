/*
 * Checks how the SMART access route found for each disk is turned into status rows in a snapshot.
 * SnapshotWith builds a snapshot and its matching route table together, and PublishSmartStatus
 * then writes into that snapshot: one machine-wide row under storage.smart and one explanation on
 * each disk that has a route record. The first test follows the machine row through mixes of
 * disks, the second the rows of single disks.
 */
#include "providers/storage_health_stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/telemetry/hardware_telemetry_frame.h"

namespace kavo::providers {
namespace {

using core::CapabilityStatus;
using core::FailureClass;

// With inRouteTable false the disk is in the inventory but has no route record, which differs from
// a record that says no route exists.
struct Disk {
    std::string name;
    SmartRouteRecord route;
    bool inRouteTable = true;
};

// Fills routes as a side effect, so the caller passes an empty map and hands the same one to
// PublishSmartStatus.
core::SystemSnapshot SnapshotWith(const std::vector<Disk>& disks, SmartRouteMap& routes) {
    core::SystemSnapshot snapshot;
    for (const Disk& disk : disks) {
        core::DeviceSnapshot device;
        device.key.kind = core::DeviceKind::disk;
        device.key.id = disk.name;
        device.name = disk.name;
        // The table key is derived from the device, so kind, id and name are set before this line;
        // a key made from a half-filled device might not match the later lookup.
        if (disk.inRouteTable) routes[core::TelemetryDeviceIdFor(device)] = disk.route;
        snapshot.devices.push_back(device);
    }
    return snapshot;
}

// A record pairs a route with a reason: {kNvme, 0} is a working route, {kNone, kUsbBridge} is no
// route and why.
constexpr std::int32_t kNone = 0;
constexpr std::int32_t kNvme = 1;
constexpr std::int32_t kVirtual = 4;
constexpr std::int32_t kUsbBridge = 6;
constexpr std::int32_t kNoFeature = 7;

TEST(PublishSmartStatus, MachineRowFollowsTheDisksRoutes) {
    struct Case {
        const char* what;
        std::vector<Disk> disks;
        CapabilityStatus status;
        FailureClass failureClass;
    };
    // All disks routed gives supported, and no records at all gives unsupported. When every disk
    // fails for one shared reason, the row takes that reason's own status, as with two virtual
    // disks. Any mixture is degraded, whether a route stands beside a failure or two different
    // reasons meet.
    const std::vector<Case> cases = {
        {"no disk", {}, CapabilityStatus::unsupported, FailureClass::notOffered},
        {"a disk the readers never met",
         {{"sdz", {}, false}},
         CapabilityStatus::unsupported,
         FailureClass::notOffered},
        {"every disk routed",
         {{"nvme0n1", {kNvme, 0}}, {"sda", {2, 0}}},
         CapabilityStatus::supported,
         FailureClass::unclassified},
        {"only virtual disks, one reason",
         {{"vda", {kNone, kVirtual}}, {"vdb", {kNone, kVirtual}}},
         CapabilityStatus::notApplicable,
         FailureClass::byDesign},
        {"NVMe plus a USB bridge",
         {{"nvme0n1", {kNvme, 0}}, {"sdb", {kNone, kUsbBridge}}},
         CapabilityStatus::degraded,
         FailureClass::notOffered},
        {"no routes, two reasons",
         {{"vda", {kNone, kVirtual}}, {"sdb", {kNone, kNoFeature}}},
         CapabilityStatus::degraded,
         FailureClass::byDesign},
    };
    for (const Case& c : cases) {
        SmartRouteMap routes;
        core::SystemSnapshot snapshot = SnapshotWith(c.disks, routes);
        PublishSmartStatus(routes, snapshot);
        const core::CollectorStatus& row = snapshot.collectorStatus.at("storage.smart");
        EXPECT_EQ(row.status, c.status) << c.what;
        EXPECT_EQ(row.failureClass, c.failureClass) << c.what;
        // An empty inventory and a disk without a record both end here and share one text.
        if (routes.empty()) {
            EXPECT_EQ(row.source,
                      "no NVMe, ATA/SATA or SCSI disk in the inventory to read SMART from");
        }
        // Impact tells what the user loses, so it is empty exactly when nothing is lost.
        if (c.status == CapabilityStatus::supported) {
            EXPECT_TRUE(row.impact.empty()) << c.what;
        } else {
            EXPECT_EQ(row.impact,
                      "Drive health and temperature on the Summary tiles, the Performance page "
                      "and the hardware sensors")
                << c.what;
        }
    }
}

TEST(PublishSmartStatus, EachRoutedDiskCarriesItsOwnExplanation) {
    SmartRouteMap routes;
    core::SystemSnapshot snapshot = SnapshotWith(
        {{"nvme0n1", {kNvme, 0}}, {"sdb", {kNone, kUsbBridge}}, {"sdz", {}, false}}, routes);
    PublishSmartStatus(routes, snapshot);
    // Devices keep the order of the list above, so index 0 is nvme0n1, 1 is sdb and 2 is sdz.
    const auto& nvme = snapshot.devices[0].diskDetails.smartRoute;
    ASSERT_TRUE(nvme);
    EXPECT_EQ(nvme->status, CapabilityStatus::supported);
    EXPECT_EQ(nvme->source, "NVMe admin ioctl on the controller node");
    EXPECT_TRUE(nvme->impact.empty());
    const auto& bridged = snapshot.devices[1].diskDetails.smartRoute;
    ASSERT_TRUE(bridged);
    EXPECT_EQ(bridged->status, CapabilityStatus::unsupported);
    EXPECT_EQ(bridged->source, "the drive is behind a USB bridge that does not pass SMART through");
    EXPECT_EQ(bridged->impact, "SMART health, temperature and wear for this disk");
    EXPECT_FALSE(snapshot.devices[2].diskDetails.smartRoute) << "not in the route table";
    const std::string& source = snapshot.collectorStatus.at("storage.smart").source;
    // The machine row's source names the disks one by one, and a disk without a record must not
    // appear in it.
    EXPECT_NE(source.find("nvme0n1: NVMe admin ioctl"), std::string::npos) << source;
    EXPECT_EQ(source.find("sdz"), std::string::npos) << source;
}

}  // namespace
}  // namespace kavo::providers
