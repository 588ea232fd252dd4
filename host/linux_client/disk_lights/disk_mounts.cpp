/*
 * Finds where a disk is mounted by joining two sources: the disk's partition names from sysfs and
 * the entries of the mount table, matched on the last part of each entry's source. The plain list
 * of mount points and the usage list both start from that match; the usage list then hands its
 * mount points to the volume probe and turns the answers into labelled rows. No state is kept
 * here, so each call reads both sources again.
 */
#include "host/linux_client/disk_lights/disk_mounts.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "host/linux_client/volumes/volume_probe.h"

namespace kavo::host::linux_client {
namespace {

// The disk and its partitions: the entries of its sysfs directory that begin with its name.
std::set<std::string> DiskAndPartitionNames(const std::string& diskName,
                                            const std::filesystem::path& sysRoot) {
    // The disk's own name goes in first, so a missing or unreadable directory still leaves a set
    // that matches a file system made on the whole disk.
    std::set<std::string> names{diskName};
    std::error_code error;
    std::filesystem::directory_iterator it(sysRoot / "class" / "block" / diskName, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::string name = it->path().filename().native();
        // For sda this takes sda1 and sda2 and passes over attributes such as size and queue.
        if (name.starts_with(diskName)) names.insert(std::move(name));
    }
    return names;
}

}  // namespace

std::vector<providers::MountInfoEntry> ListDiskMounts(const std::string& diskName) {
    return ListDiskMounts(diskName, DiskInventoryRoots{});
}

std::vector<providers::MountInfoEntry> ListDiskMounts(const std::string& diskName,
                                                      const DiskInventoryRoots& roots) {
    const std::set<std::string> names = DiskAndPartitionNames(diskName, roots.sys);
    std::vector<providers::MountInfoEntry> mounts;
    for (providers::MountInfoEntry& entry :
         providers::ReadMountInfo(providers::MountTableRoots{roots.proc, roots.dev})) {
        const std::string& source = entry.source;
        // Without this test a source such as server:/sda1 would pass for the local partition,
        // because only its last part is compared below.
        if (source.size() <= 4 || !source.starts_with("/dev/")) continue;
        if (names.contains(std::filesystem::path(source).filename().native()))
            mounts.push_back(std::move(entry));
    }
    return mounts;
}

QStringList DiskMountPoints(const std::string& diskName) {
    return DiskMountPoints(diskName, DiskInventoryRoots{});
}

QStringList DiskMountPoints(const std::string& diskName, const DiskInventoryRoots& roots) {
    QStringList points;
    for (const providers::MountInfoEntry& entry : ListDiskMounts(diskName, roots))
        points.push_back(QString::fromStdString(entry.mountPoint));
    return points;
}

std::vector<DiskMountUsage> ReadDiskMountUsage(const std::string& diskName) {
    return ReadDiskMountUsage(diskName, DiskInventoryRoots{}, VolumeProbe::Instance());
}

std::vector<DiskMountUsage> ReadDiskMountUsage(const std::string& diskName,
                                               const DiskInventoryRoots& roots,
                                               VolumeProbe& probe) {
    std::vector<std::string> points;
    for (providers::MountInfoEntry& entry : ListDiskMounts(diskName, roots))
        points.push_back(std::move(entry.mountPoint));
    std::vector<DiskMountUsage> usage;
    // A disk with nothing mounted returns here without waiting for the probe.
    if (points.empty()) return usage;
    const std::vector<VolumeProbeResult> results = probe.ProbeAll(points, kDiskMountProbeWait);
    // Results belong to mount points by index, so the order of points must not change after the
    // probe call.
    for (std::size_t i = 0; i < points.size() && i < results.size(); ++i) {
        const QString mountPoint = QString::fromStdString(points[i]);
        const VolumeProbeResult& result = results[i];
        switch (result.status) {
            case VolumeProbeStatus::pending:
                usage.push_back({mountPoint, mountPoint, 0, false});
                break;
            case VolumeProbeStatus::unavailable:
                break;
            case VolumeProbeStatus::ready: {
                const VolumeFigures& figures = result.figures;
                // A volume of zero size gets no row, except the root, which is listed regardless.
                if (figures.totalBytes == 0 && points[i] != "/") break;
                const QString name = QString::fromStdString(figures.name);
                // A negative figure is raised to 0 before the cast, which would otherwise wrap it
                // to a huge unsigned number.
                usage.push_back({name.isEmpty() ? mountPoint : name, mountPoint,
                                 std::uint64_t(std::max<std::int64_t>(figures.availableBytes, 0)),
                                 true});
                break;
            }
        }
    }
    return usage;
}

}  // namespace kavo::host::linux_client
