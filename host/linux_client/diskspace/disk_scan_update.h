#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/linux_client/diskspace/disk_scan_categories.h"

namespace kavo::host::linux_client::diskspace {

// One self-contained report of a scan: the totals so far, never increments, so a receiver can
// keep any update as its current result. Paths and names are the file system's raw bytes.
// Category totals add up to the scan's totals.
struct DiskScanUpdate {
    std::uint64_t totalBytes = 0;  // measured bytes (MeasuredFileBytes) of the files counted
    std::uint64_t fileCount = 0;
    std::uint64_t unreadableFolders = 0;  // roots and folders not examined, opened or read
    std::uint64_t unmeasuredItems = 0;    // entries whose metadata could not be read
    bool permissionDenied = false;        // one of those failures was EACCES or EPERM
    bool nestingLimitReached = false;
    std::vector<std::string> unreadableFolderPaths;  // the first three unreadable folders
    std::vector<std::string> omissions;              // up to eight distinct "path: reason"
    std::array<std::uint64_t, kDiskScanCategoryCount> categoryBytes{};
    std::array<std::uint64_t, kDiskScanCategoryCount> categoryCounts{};
    std::vector<DiskScanFolderEntry> folders;  // the largest 512 finished folders, largest first
    std::vector<DiskScanFileEntry> files;      // the largest 1000 files, largest first
    double progress = 0.0;  // 0 to 0.99 while running or when stopped; 1.0 when complete
    bool complete = false;  // only in the final update of a scan that was not stopped
};

}  // namespace kavo::host::linux_client::diskspace
