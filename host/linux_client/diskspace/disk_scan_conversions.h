#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/diskscan/disk_scan_history_records.h"
#include "host/linux_client/diskspace/disk_scan_update.h"

namespace kavo::host::linux_client::diskspace {

// Only a scan that ran to its end over every folder is kept: a stopped scan, one with a folder
// it could not read and one cut short by the nesting limit would save a wrong picture. Entries
// whose metadata could not be read do not prevent saving.
bool ShouldSaveCompletedScan(const DiskScanUpdate& update);

// The saved form of a finished scan; `id` and `rootPath` are moved in.
diskscan::DiskScanSnapshot DiskScanSnapshotFromUpdate(const DiskScanUpdate& update, std::string id,
                                                      std::string rootPath, std::int64_t started,
                                                      std::int64_t finished);

// A saved scan shown as a finished one, its lists largest first (equal sizes keep the order the
// document stored them in).
std::shared_ptr<DiskScanUpdate> DiskScanUpdateFromSnapshot(
    const diskscan::DiskScanSnapshot& snapshot);

}  // namespace kavo::host::linux_client::diskspace
