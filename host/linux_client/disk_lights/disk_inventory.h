#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "providers/storage/block_device_identity.h"

namespace kavo::host::linux_client {

// Where the disk lights look at the machine; tests point them at a fixture tree.
struct DiskInventoryRoots {
    std::filesystem::path sys = "/sys";
    std::filesystem::path proc = "/proc";
    std::filesystem::path dev = "/dev";
    providers::RootDeviceQuery rootDevice;  // empty: stat("/") of the running system
};

// One whole disk that can carry a light.
struct BlockDiskInfo {
    std::string name;  // kernel name, the key of lights, settings and counters
    QString label;     // the disk's model, else its name
    std::string id;    // BlockDeviceStableId, "linux-block:..."

    bool operator==(const BlockDiskInfo&) const = default;
};

// The whole disks of sysRoot/class/block, ascending by name; empty when it cannot be listed.
// With `ids`, each disk's stable id is read only when the disk appears.
std::vector<BlockDiskInfo> EnumerateBlockDisks(const std::filesystem::path& sysRoot);
std::vector<BlockDiskInfo> EnumerateBlockDisks(const std::filesystem::path& sysRoot,
                                               providers::BlockDeviceIdCache& ids);

// Names of the disks of `current` that `fresh` lacks or holds under another id: their sampling
// state belongs to a device that is gone.
std::set<std::string> ChangedDiskNames(const std::vector<BlockDiskInfo>& current,
                                       const std::vector<BlockDiskInfo>& fresh);

// The first disk of `disks` under the root file system.
std::optional<std::string> FindRootDiskName(const std::vector<BlockDiskInfo>& disks);
std::optional<std::string> FindRootDiskName(const std::vector<BlockDiskInfo>& disks,
                                            const DiskInventoryRoots& roots);

// Every block device on the way from `path` down to the physical disks (the storage
// collector's walk, shared).
void CollectBackingDisks(const std::filesystem::path& path, const std::filesystem::path& sysRoot,
                         int depth, std::set<std::string>& names);

}  // namespace kavo::host::linux_client
