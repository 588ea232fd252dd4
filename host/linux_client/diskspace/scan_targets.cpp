/*
 * Builds the list of things a scan can measure and works out their capacity. Mount entries are
 * filtered by type and locality, probed in one batch, and turned into one target per measured
 * folder, plus a combined target over distinct devices. Folders the user chose are merged in
 * afterwards, where the selection is also settled. Mounts, probing and the folder test come in
 * through ScanTargetSources, and probe results are matched to mounts by index, so a probe must
 * answer in the order of its paths.
 */
#include "host/linux_client/diskspace/scan_targets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <array>
#include <filesystem>
#include <limits>
#include <string_view>
#include <unordered_set>

#include "host/linux_client/app/user_folders.h"
#include "host/linux_client/diskspace/scan_root.h"

namespace kavo::host::linux_client {
namespace {

// Compares against the room left above `a`, since the sum itself would wrap: with `a` 10 below the
// maximum, adding 11 yields the maximum, while adding 10 is exact.
std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
    return b > std::numeric_limits<std::uint64_t>::max() - a
               ? std::numeric_limits<std::uint64_t>::max()
               : a + b;
}

std::uint64_t NonNegative(std::int64_t value) { return value > 0 ? std::uint64_t(value) : 0; }

// A volume that did not answer in time or reports no size is left out by both the target list and
// the capacity sum.
bool MeasuredVolume(const VolumeProbeResult& result) {
    return result.status == VolumeProbeStatus::ready && result.figures.totalBytes > 0;
}

}  // namespace

const QString& HomeTargetKey() {
    static const QString key = QStringLiteral("home");
    return key;
}

const QString& AllDisksTargetKey() {
    static const QString key = QStringLiteral("all-disks");
    return key;
}

ScanTarget MakeHomeTarget() {
    return {HomeTargetKey(),
            QCoreApplication::translate("QObject", "Home"),
            {UserWritableLocation(QStandardPaths::HomeLocation).toStdString()}};
}

int FindScanTarget(const std::vector<ScanTarget>& targets, const QString& key) {
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i].key == key) return int(i);
    return -1;
}

bool IsMeasurableFilesystemType(const std::string& type) {
    static const std::unordered_set<std::string_view> excluded = {
        "tmpfs",  "devtmpfs",    "squashfs",        "overlay",  "proc",
        "sysfs",  "cgroup",      "cgroup2",         "devpts",   "ramfs",
        "autofs", "fuse.portal", "fuse.gvfsd-fuse", "efivarfs", "tracefs"};
    return !excluded.contains(type);
}

ScanTargetSources DefaultScanTargetSources() {
    ScanTargetSources sources;
    sources.readMounts = [] { return providers::ReadMountInfo(); };
    // Settled once and captured by both lambdas, so probing and the folder test follow the same
    // link rule for the life of these sources.
    const diskspace::ScanRootLinks links = diskspace::ScanRootLinksOfThisRun();
    sources.probe = [links](const std::vector<std::string>& paths, std::chrono::milliseconds wait) {
        if (links == diskspace::ScanRootLinks::follow)
            return VolumeProbe::Instance().ProbeAll(paths, wait);
        // The probe resolves what it measures, and along a folder of the user's a link the user
        // made would lead that look into root's folders: an elevated run measures the volume
        // that holds the folder instead.
        const std::vector<providers::MountInfoEntry> mounts = providers::ReadMountInfo();
        // One volume per path, in the same order and with repeats kept, so result i still belongs
        // to path i.
        std::vector<std::string> volumes;
        volumes.reserve(paths.size());
        for (const std::string& path : paths) volumes.push_back(HoldingMountPoint(path, mounts));
        return VolumeProbe::Instance().ProbeAll(volumes, wait);
    };
    sources.isDirectory = [links](const std::string& path) {
        return diskspace::IsScanRootFolder(path, links);
    };
    return sources;
}

std::string HoldingMountPoint(const std::string& path,
                              const std::vector<providers::MountInfoEntry>& mounts) {
    // Works on the text alone and touches no file system: "/mnt/a/../b/" becomes "/mnt/b/", and
    // the trailing slash is then cut to give "/mnt/b". The root "/" keeps its slash.
    const std::string normal = std::filesystem::path(path).lexically_normal().string();
    if (!normal.starts_with('/')) return path;
    const std::string_view within = normal.size() > 1 && normal.ends_with('/')
                                        ? std::string_view(normal).substr(0, normal.size() - 1)
                                        : std::string_view(normal);
    const providers::MountInfoEntry* holding = nullptr;
    for (const providers::MountInfoEntry& mount : mounts) {
        if (!providers::IsPathWithin(within, mount.mountPoint)) continue;
        // The longest mount point is the innermost one: for "/home/ann/x", "/home" wins over "/".
        // Of two entries with the same mount point, the first is kept.
        if (holding == nullptr || mount.mountPoint.size() > holding->mountPoint.size())
            holding = &mount;
    }
    return holding != nullptr ? holding->mountPoint : path;
}

std::vector<ScanTarget> BuildScanTargets(const ScanTargetSources& sources) {
    std::vector<ScanTarget> targets{MakeHomeTarget()};
    std::vector<providers::MountInfoEntry> kept;
    if (sources.readMounts) {
        for (providers::MountInfoEntry& entry : sources.readMounts())
            if (IsMeasurableFilesystemType(entry.fsType) && providers::IsLocalMount(entry))
                kept.push_back(std::move(entry));
    }
    // Without a usable mount or a probe, the home target stands alone, so the list is never empty.
    if (kept.empty() || !sources.probe) return targets;
    std::vector<std::string> mountPoints;
    mountPoints.reserve(kept.size());
    for (const providers::MountInfoEntry& entry : kept) mountPoints.push_back(entry.mountPoint);
    // One call for all mounts, so they share a single wait instead of adding up one wait each.
    const std::vector<VolumeProbeResult> results = sources.probe(mountPoints, kTargetProbeWait);

    std::unordered_set<std::string> devices;
    std::vector<std::string> allDisksRoots;
    for (std::size_t i = 0; i < kept.size() && i < results.size(); ++i) {
        const providers::MountInfoEntry& entry = kept[i];
        if (!MeasuredVolume(results[i])) continue;
        if (sources.isDirectory && !sources.isDirectory(entry.mountPoint)) continue;
        const QString mountPoint = QString::fromStdString(entry.mountPoint);
        const std::string& name = results[i].figures.name;
        targets.push_back({mountPoint,
                           name.empty() ? mountPoint : QString::fromStdString(name),
                           {entry.mountPoint}});
        // Mounts without a source are told apart by mount point, and the "root:" prefix keeps such
        // a key from matching a plain source name.
        const std::string device = entry.source.empty() ? "root:" + entry.mountPoint : entry.source;
        // A device mounted twice, say at "/" and "/data", gets a target for each mount, but only
        // the first becomes a root of All Disks, so its files are not counted twice there.
        if (devices.insert(device).second) allDisksRoots.push_back(entry.mountPoint);
    }
    if (allDisksRoots.size() > 1) {
        targets.push_back({AllDisksTargetKey(), QCoreApplication::translate("QObject", "All Disks"),
                           std::move(allDisksRoots)});
    }
    return targets;
}

MergedScanTargets MergeScanTargets(std::vector<ScanTarget> targets,
                                   std::vector<ScanTarget> chosenFolders,
                                   const QString& previousKey) {
    MergedScanTargets merged;
    for (ScanTarget& folder : chosenFolders) {
        // Only the first path of a chosen folder is tested. A folder that fails is dropped from
        // both lists, so it also disappears from the choices handed back.
        if (folder.paths.empty() ||
            !diskspace::IsScanRootFolder(folder.paths[0], diskspace::ScanRootLinksOfThisRun()))
            continue;
        // A folder whose key is already a target, such as a picked mount point, is not listed
        // twice but remains among the chosen folders. The copy must come before the move below.
        if (FindScanTarget(targets, folder.key) < 0) targets.push_back(folder);
        merged.chosenFolders.push_back(std::move(folder));
    }
    // Runs after the chosen folders are added, so a selected folder can keep its selection. The
    // key stays empty only when there are no targets.
    if (FindScanTarget(targets, previousKey) >= 0)
        merged.selectedKey = previousKey;
    else if (!targets.empty())
        merged.selectedKey = targets.front().key;
    merged.targets = std::move(targets);
    return merged;
}

TargetCapacity MeasureTargetCapacity(const ScanTarget& target, const ScanTargetSources& sources) {
    TargetCapacity capacity;
    if (target.paths.empty() || !sources.probe) return capacity;
    std::unordered_set<std::string> devices;
    for (const VolumeProbeResult& result : sources.probe(target.paths, kTargetProbeWait)) {
        if (!MeasuredVolume(result)) continue;
        const VolumeFigures& figures = result.figures;
        const std::string device =
            figures.device.empty() ? "root:" + figures.rootPath : figures.device;
        // Two paths on one device bring back the same volume figures, and adding both would double
        // the capacity.
        if (!devices.insert(device).second) continue;
        const std::uint64_t total = NonNegative(figures.totalBytes);
        const std::uint64_t free = NonNegative(figures.freeBytes);
        capacity.totalBytes = SaturatingAdd(capacity.totalBytes, total);
        // The test keeps the unsigned subtraction from wrapping when a volume reports more free
        // than total space. With 100 total and 30 free, 70 are used; available space is summed
        // from its own figure, so used and available need not add up to the total.
        if (free < total) capacity.usedBytes = SaturatingAdd(capacity.usedBytes, total - free);
        capacity.availableBytes =
            SaturatingAdd(capacity.availableBytes, NonNegative(figures.availableBytes));
        capacity.present = true;
    }
    return capacity;
}

ScanTarget MakeChosenFolderTarget(const QString& folder) {
    // The name is empty for "/" and for a path ending in a slash, and the whole path then serves
    // as the label.
    const QString name = QFileInfo(folder).fileName();
    return {folder, name.isEmpty() ? folder : name, {folder.toStdString()}};
}

}  // namespace kavo::host::linux_client
