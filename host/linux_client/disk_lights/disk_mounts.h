#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "host/linux_client/disk_lights/disk_inventory.h"
#include "providers/storage/mount_table.h"

namespace kavo::host::linux_client {

class VolumeProbe;

// One mount of a disk as its light's tooltip shows it.
struct DiskMountUsage {
    QString label;                     // the volume's name, else the mount point
    QString mountPoint;                // UTF-8
    std::uint64_t bytesAvailable = 0;  // to the user; 0 when not measured
    bool measured = false;             // false: the volume did not answer in time

    bool operator==(const DiskMountUsage&) const = default;
};

// How long a tooltip waits for the volumes of one disk.
inline constexpr std::chrono::milliseconds kDiskMountProbeWait{200};

// The mounts whose source is /dev/<disk> or /dev/<one of its partitions>, in table order.
// Sources are not resolved: /dev/mapper and /dev/disk names match no disk.
std::vector<providers::MountInfoEntry> ListDiskMounts(const std::string& diskName);
std::vector<providers::MountInfoEntry> ListDiskMounts(const std::string& diskName,
                                                      const DiskInventoryRoots& roots);

QStringList DiskMountPoints(const std::string& diskName);
QStringList DiskMountPoints(const std::string& diskName, const DiskInventoryRoots& roots);

// The disk's mounts with the space left on each, waiting at most kDiskMountProbeWait for the
// process-wide volume probe; a volume still measuring shows as not measured.
std::vector<DiskMountUsage> ReadDiskMountUsage(const std::string& diskName);
std::vector<DiskMountUsage> ReadDiskMountUsage(const std::string& diskName,
                                               const DiskInventoryRoots& roots, VolumeProbe& probe);

}  // namespace kavo::host::linux_client
