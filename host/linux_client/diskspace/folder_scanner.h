#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "host/linux_client/diskspace/disk_scan_update.h"
#include "host/linux_client/diskspace/scan_root.h"
#include "providers/storage/mount_table.h"

namespace kavo::host::linux_client::diskspace {

using DiskScanUpdateCallback = std::function<void(std::unique_ptr<DiskScanUpdate>)>;

// Walks every root (in order) within its own file system and counts each regular file once,
// by the space it occupies, into the seven categories; keeps the largest folders and files;
// notes what could not be read. Reports through `onUpdate`, on the calling thread and inside
// the call: a progress update at most every half second, then exactly one final update.
// Only reads; never follows a symbolic link below a root (a root itself may be one, except in
// an elevated run: ScanRootLinksOfThisRun); keeps at most 32 directory streams open however
// deep the tree. A mount point of another file system below a root is left out without being
// examined, so a network share that stopped answering cannot hold the walk. A stop request
// ends the walk within one directory entry, or within 120 ms while `pauseFlag` (may be null)
// holds it paused.
// `expectedBytes` only scales `progress`; 0 means no estimate. Only allocation failures
// escape, as exceptions.
void RunDiskScan(const std::vector<std::string>& roots, std::uint64_t expectedBytes,
                 const std::atomic<bool>* pauseFlag, std::stop_token stopToken,
                 DiskScanUpdateCallback onUpdate);

// Lets a test watch the walk from inside and hand it a mount table and a root rule.
struct DiskScanHooks {
    // Runs after every directory stream the scan opens, with the folder's path.
    std::function<void(const std::string& folderPath)> streamOpened;
    // Runs before an entry's metadata is read, with the entry's path.
    std::function<void(const std::string& entryPath)> entryExamined;
    // Runs each time a paused scan looks at its pause flag and goes back to sleep.
    std::function<void()> pausePolled;
    // The clock that paces progress updates; the steady clock where unset.
    std::function<std::chrono::steady_clock::time_point()> now;
    // The mount table; ReadMountInfo where unset.
    std::function<std::vector<providers::MountInfoEntry>()> readMounts;
    // How roots are reached; ScanRootLinksOfThisRun() where unset.
    std::optional<ScanRootLinks> rootLinks;
};
void RunDiskScan(const std::vector<std::string>& roots, std::uint64_t expectedBytes,
                 const std::atomic<bool>* pauseFlag, std::stop_token stopToken,
                 DiskScanUpdateCallback onUpdate, const DiskScanHooks& hooks);

// The bytes a file counts for: what is allocated to it, unless the allocation exceeds its
// length by more than max(1 MiB, length / 64) (a preallocated file counts its length) or the
// block count is implausible (2^55 blocks or more).
std::uint64_t MeasuredFileBytes(std::int64_t size, std::uint64_t blocks);

// counted / expected, at most 0.99; 0 without an estimate.
double ScanProgressFraction(std::uint64_t counted, std::uint64_t expected);

// folder + "/" + name, without doubling a trailing "/".
std::string JoinScanPath(std::string_view folder, std::string_view name);

}  // namespace kavo::host::linux_client::diskspace
