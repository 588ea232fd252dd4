#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/snapshot_source.h"
#include "core/model/device_snapshot.h"
#include "providers/collector_outcome.h"
#include "providers/device_ordinals.h"
#include "providers/kept_file.h"
#include "providers/procfs/sysfs_directory.h"
#include "providers/storage/block_device_identity.h"
#include "providers/storage/disk_stats.h"

namespace kavo::providers {

// One whole disk listed in this run.
struct BlockDeviceEntry {
    std::string name;      // kernel name, as in class/block and diskstats
    std::string stableId;  // BlockDeviceStableId, made unique with ":path:" when repeated
    DiskStatRecord stats;
};

// Counters of every disk of the previous successful run, by stable id.
using DiskBaselines = std::map<std::string, DiskStatRecord>;

// What the disk collector keeps between passes.
struct BlockDeviceCollectorState {
    DiskBaselines baselines;         // emptied by a baseline reset
    DeviceOrdinalRegistry registry;  // kept across resets, so discriminators survive them
    KeptDirectory classBlock;        // sysRoot/class/block, listed again every pass
    BlockDeviceIdCache ids;          // each disk's stable id, read when the disk appears
};

// Where the disk collector reads from; the program passes the running system's.
struct BlockDeviceSources {
    std::filesystem::path procRoot = "/proc";
    std::filesystem::path sysRoot = "/sys";
    std::filesystem::path devRoot = "/dev";
    RootDeviceQuery rootDevice;  // empty: stat("/")
};

// Whether the class/block entry `entry`, named `name`, is a whole disk of its own: not empty,
// not a loop, ram, floppy, optical or zram device, not a partition (nor an entry whose
// partition file cannot be queried), and nothing stacked on other devices (a "slaves" listing
// with entries). The collector and the disk lights list disks by this one test.
bool IsWholeBlockDisk(const std::filesystem::path& entry, std::string_view name);

// Lists the whole disks of sysRoot/class/block that have statistics: no partitions, no
// loop, ram, floppy, optical or zram devices, nothing stacked on other devices. `ids`
// receives every id handed out. Stops between entries when a stop is requested. The
// listing is kept open between passes, and each disk's id is read only when it appears.
CollectorOutcome EnumerateBlockDevices(const std::filesystem::path& sysRoot,
                                       const DiskStatsMap& stats,
                                       const core::SampleRequest& request,
                                       std::vector<BlockDeviceEntry>& entries,
                                       std::set<std::string>& ids, KeptDirectory& listing,
                                       BlockDeviceIdCache& idCache);

// Type, rotational flag, logical block size and active scheduler from the disk's queue.
void ReadBlockQueueDetails(const SysfsDirectory& device, const core::ValueProvenance& provenance,
                           core::DiskDetails& details);

// One disk's record of this sample.
core::DeviceSnapshot BuildBlockDeviceSnapshot(const BlockDeviceEntry& entry,
                                              const std::optional<DiskStatRecord>& previous,
                                              std::uint64_t discriminator, bool systemDisk,
                                              std::uint64_t intervalNs,
                                              const core::ValueProvenance& provenance,
                                              const std::filesystem::path& sysRoot);

// Appends one device per whole disk to `devices` and renews the baselines and discriminators.
// A failure adds no device; a stop leaves the state as it was.
CollectorOutcome CollectBlockDevices(std::vector<core::DeviceSnapshot>& devices,
                                     BlockDeviceCollectorState& state,
                                     const core::SampleRequest& request,
                                     std::uint64_t collectedAtNs,
                                     const BlockDeviceSources& sources);

}  // namespace kavo::providers
