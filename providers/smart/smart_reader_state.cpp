/*
 * Decides when a SMART reader touches its disks again, and keeps the rows and routes of the last
 * read in between. A pass calls BeginSmartPass, then, if that returns true, does its direct read
 * and hands the result to FinishSmartRead, and finally calls MergeCachedSmartRows. Each reader has
 * its own cache and schedule, but both write to one route map, so route clean-up is limited to the
 * ids a reader saw before.
 */
#include "providers/smart/smart_reader_state.h"

#include <utility>

namespace kavo::providers {

void ResetSmartReaderBaselines(SmartCollectorState& state) {
    state.nvme = SmartReaderState{};
    // The NVMe reader has just lost its lastDeviceIds, so UpdateSmartRoutes could no longer drop
    // the route of a disk that vanishes before the next read; those routes go now.
    std::erase_if(state.routes, [&state](const auto& entry) {
        return !state.ataScsi.lastDeviceIds.contains(entry.first);
    });
}

void UpdateSmartRoutes(SmartRouteMap& routes, const std::set<std::string>& previousIds,
                       const std::set<std::string>& currentIds, const SmartRowsById& directRows,
                       SmartRoute directRoute, const UdisksSmartResult& udisks,
                       const std::set<std::string>& scsiIds) {
    // Walks this reader's former disks rather than the whole map, which also holds the other
    // reader's routes.
    for (const std::string& id : previousIds) {
        if (!currentIds.contains(id)) {
            routes.erase(id);
        }
    }
    for (const std::string& id : currentIds) {
        SmartRouteRecord record;
        if (directRows.contains(id)) {
            record.route = static_cast<std::int32_t>(scsiIds.contains(id) ? SmartRoute::scsiLogSense
                                                                          : directRoute);
            // The code explains nothing on a working route, but records are compared whole when
            // disks are grouped, so every direct route gets the same one.
            record.code = static_cast<std::int32_t>(UdisksSmartStatus::noAnswer);
        } else if (udisks.readings.contains(id)) {
            record.route = static_cast<std::int32_t>(SmartRoute::udisks);
            record.code = static_cast<std::int32_t>(UdisksSmartStatus::ok);
        } else if (const auto status = udisks.statuses.find(id); status != udisks.statuses.end()) {
            record.route = static_cast<std::int32_t>(SmartRoute::none);
            record.code = static_cast<std::int32_t>(status->second);
        } else {
            // Nothing was learned about this disk, so an earlier record stays as it was.
            continue;
        }
        routes[id] = record;
    }
}

bool BeginSmartPass(SmartReaderState& reader, const SmartPassDisks& disks,
                    const SmartReaderSchedule& schedule, std::uint64_t sampleTimeNs) {
    std::erase_if(reader.cache,
                  [&disks](const auto& entry) { return !disks.deviceIds.contains(entry.first); });
    // With a 60 s period and a read at 100 s, the cache serves at 159 s and a read is due at 160
    // s. The >= test comes before the subtraction because an unsigned difference would wrap if
    // time went backwards; such a sample reads again.
    const bool cacheServes = disks.deviceIds == reader.lastDeviceIds && reader.hasRead &&
                             sampleTimeNs >= reader.lastReadNs &&
                             sampleTimeNs - reader.lastReadNs < schedule.periodNs;
    return !cacheServes;
}

void FinishSmartRead(SmartCollectorState& state, SmartReaderState& reader,
                     const SmartPassDisks& disks, const SmartReaderSchedule& schedule,
                     const core::SampleRequest& request, std::uint64_t sampleTimeNs,
                     DirectSmartRead direct) {
    UdisksSmartResult udisks = CollectUdisksSmart(disks.byName, direct.rows, request, sampleTimeNs,
                                                  schedule.periodNs, state.udisksQuery);
    // Must run before the UDisks2 rows are merged into direct.rows, or those disks would be
    // recorded as direct, and before lastDeviceIds is replaced, or vanished disks would keep their
    // routes.
    UpdateSmartRoutes(state.routes, reader.lastDeviceIds, disks.deviceIds, direct.rows,
                      schedule.directRoute, udisks, direct.scsiIds);
    for (auto& [id, rows] : udisks.readings) {
        direct.rows[id] = std::move(rows);
    }
    for (const std::string& id : disks.deviceIds) {
        if (auto rows = direct.rows.find(id); rows != direct.rows.end()) {
            reader.cache[id] = CachedSmartRows{true, std::move(rows->second)};
        } else if (auto cached = reader.cache.find(id); cached != reader.cache.end()) {
            // The old rows are kept and marked stale. A disk that has never given rows has no
            // entry and stays out of the cache.
            cached->second.fresh = false;
        }
    }
    reader.lastDeviceIds = disks.deviceIds;
    // Set even when no disk answered, so a failed read also waits out the period before the next
    // try.
    reader.lastReadNs = sampleTimeNs;
    reader.hasRead = true;
}

void MergeCachedSmartRows(const SmartReaderState& reader, const SmartPassDisks& disks,
                          HardwareTelemetryInventory& inventory) {
    for (const std::string& id : disks.deviceIds) {
        if (const auto cached = reader.cache.find(id); cached != reader.cache.end()) {
            MergeTelemetryInventory(inventory, cached->second.rows, !cached->second.fresh);
        }
    }
}

}  // namespace kavo::providers
