#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/linux_client/volumes/volume_probe.h"
#include "providers/storage/mount_table.h"

// What the Disk Space page can measure: the home folder, each mounted local volume, all disks
// at once and the folders the user picked. GUI thread only.
namespace kavo::host::linux_client {

struct ScanTarget {
    QString key;
    QString label;
    std::vector<std::string> paths;  // scan roots, UTF-8, in order

    bool operator==(const ScanTarget&) const = default;
};

struct TargetCapacity {
    std::uint64_t totalBytes = 0;
    std::uint64_t usedBytes = 0;
    std::uint64_t availableBytes = 0;
    bool present = false;
};

const QString& HomeTargetKey();
const QString& AllDisksTargetKey();

ScanTarget MakeHomeTarget();
// The index of the first target with `key`, or -1.
int FindScanTarget(const std::vector<ScanTarget>& targets, const QString& key);

// False for the pseudo and in-memory filesystem types nobody wants measured.
bool IsMeasurableFilesystemType(const std::string& type);

// Where the targets come from; tests put a fixed mount table and a scripted probe here.
struct ScanTargetSources {
    std::function<std::vector<providers::MountInfoEntry>()> readMounts;
    std::function<std::vector<VolumeProbeResult>(const std::vector<std::string>& paths,
                                                 std::chrono::milliseconds wait)>
        probe;
    // Only a folder can be walked: a file bind-mounted over another is not a volume to scan.
    std::function<bool(const std::string& path)> isDirectory;
};
// The mount table of this process and the process-wide volume probe. In an elevated run a path
// is measured by the volume that holds it, and only a folder reached without following a link
// is one (ScanRootLinksOfThisRun).
ScanTargetSources DefaultScanTargetSources();

// The probe never holds the GUI thread longer than this.
inline constexpr std::chrono::milliseconds kTargetProbeWait{200};

// Home, then every measurable local volume in mount-table order, then All Disks when more than
// one device was found.
std::vector<ScanTarget> BuildScanTargets(const ScanTargetSources& sources);

struct MergedScanTargets {
    std::vector<ScanTarget> targets;
    std::vector<ScanTarget> chosenFolders;  // those still existing
    QString selectedKey;
};
// Appends the chosen folders that still exist and are not listed yet, and keeps the previous
// selection when it is still there (else the first target).
MergedScanTargets MergeScanTargets(std::vector<ScanTarget> targets,
                                   std::vector<ScanTarget> chosenFolders,
                                   const QString& previousKey);

// The mount point that holds `path` by the mount table's words alone: the longest one the
// lexically normal path lies within; the path itself when it is not absolute or none holds it.
std::string HoldingMountPoint(const std::string& path,
                              const std::vector<providers::MountInfoEntry>& mounts);

// The space of the volumes holding the target's paths, each device counted once.
TargetCapacity MeasureTargetCapacity(const ScanTarget& target, const ScanTargetSources& sources);

// A picked folder as a target: labelled by its last component, or by the whole path.
ScanTarget MakeChosenFolderTarget(const QString& folder);

}  // namespace kavo::host::linux_client
