#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "core/engine/snapshot_source.h"
#include "providers/sensors/telemetry_inventory.h"
#include "providers/smart/smart_device_access.h"
#include "providers/smart/smart_routes.h"
#include "providers/smart/udisks_smart.h"

// The schedule, cache and route bookkeeping that the NVMe and the ATA/SCSI readers share.
namespace kavo::providers {

struct CachedSmartRows {
    bool fresh = false;  // from the latest read pass; false once a later pass gave nothing
    HardwareTelemetryInventory rows;
};

struct SmartReaderState {
    std::map<std::string, CachedSmartRows> cache;  // by telemetry device id
    std::set<std::string> lastDeviceIds;
    std::uint64_t lastReadNs = 0;
    bool hasRead = false;
};

using SmartRouteMap = std::map<std::string, SmartRouteRecord>;
using SmartRowsById = std::map<std::string, HardwareTelemetryInventory>;

// What the telemetry builder keeps for the SMART readers for the platform services' life.
struct SmartCollectorState {
    SmartReaderState nvme;
    SmartReaderState ataScsi;
    SmartRouteMap routes;
    SmartDeviceAccess devices;
    UdisksSmartQuery udisksQuery;  // empty: the system bus
};

// The baseline reset: the NVMe reader reads again at the next sample, the ATA/SCSI reader
// keeps its schedule (a reset must not start a pass over sleeping drives), and only routes
// of disks the ATA/SCSI reader still covers survive.
void ResetSmartReaderBaselines(SmartCollectorState& state);

void UpdateSmartRoutes(SmartRouteMap& routes, const std::set<std::string>& previousIds,
                       const std::set<std::string>& currentIds, const SmartRowsById& directRows,
                       SmartRoute directRoute, const UdisksSmartResult& udisks,
                       const std::set<std::string>& scsiIds);

// One reader's disks for a pass: their telemetry ids, and every disk by kernel name for the
// UDisks2 fallback.
struct SmartPassDisks {
    std::set<std::string> deviceIds;
    DisksByName byName;
};

struct DirectSmartRead {
    SmartRowsById rows;
    std::set<std::string> scsiIds;
};

struct SmartReaderSchedule {
    std::uint64_t periodNs = 0;
    SmartRoute directRoute = SmartRoute::none;
};

// The shared pass, in three steps so that a pass between reads costs only the grouping and
// the merge. First: prune the cache to the disks present and say whether this pass reads
// (the period ran out, the disks changed, or nothing was read yet).
bool BeginSmartPass(SmartReaderState& reader, const SmartPassDisks& disks,
                    const SmartReaderSchedule& schedule, std::uint64_t sampleTimeNs);

// After a direct read: UDisks2 for the disks it did not cover, the routes, then the cache.
void FinishSmartRead(SmartCollectorState& state, SmartReaderState& reader,
                     const SmartPassDisks& disks, const SmartReaderSchedule& schedule,
                     const core::SampleRequest& request, std::uint64_t sampleTimeNs,
                     DirectSmartRead direct);

// The cached rows of every disk present, stale where the latest read gave nothing.
void MergeCachedSmartRows(const SmartReaderState& reader, const SmartPassDisks& disks,
                          HardwareTelemetryInventory& inventory);

}  // namespace kavo::providers
