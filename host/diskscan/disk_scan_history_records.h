#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/diskscan/disk_scan_records.h"

namespace kavo::host::diskscan {

// One total per category, indexed by DiskScanCategory.
using DiskScanCategoryTotals = std::array<std::uint64_t, kDiskScanCategoryCount>;

// The header of one saved scan: what the history pane lists and the summary file holds.
struct DiskScanSummary {
    std::string id;
    std::string rootPath;
    std::int64_t started = 0;   // Unix seconds, UTC
    std::int64_t finished = 0;  // Unix seconds, UTC
    std::uint64_t totalBytes = 0;
    std::uint64_t fileCount = 0;
    DiskScanCategoryTotals categoryBytes{};
    std::uint64_t unreadableCount = 0;

    bool operator==(const DiskScanSummary&) const = default;
};

// The whole retained result of one scan, as its snapshot document holds it: its summary
// header and what the summary file leaves out.
struct DiskScanSnapshot : DiskScanSummary {
    DiskScanCategoryTotals categoryCounts{};
    std::vector<DiskScanFolderEntry> folders;
    std::vector<DiskScanFileEntry> files;

    bool operator==(const DiskScanSnapshot&) const = default;
};

// The summary a snapshot carries.
DiskScanSummary SummaryOf(const DiskScanSnapshot& snapshot);

// A saved scan that could not be listed; an empty id stands for the whole folder.
struct DiskScanUnreadableEntry {
    std::string id;
    std::string reason;

    bool operator==(const DiskScanUnreadableEntry&) const = default;
};

struct DiskScanHistoryListing {
    std::vector<DiskScanSummary> summaries;           // newest finish first
    std::vector<DiskScanUnreadableEntry> unreadable;  // in the order the folder was walked

    bool operator==(const DiskScanHistoryListing&) const = default;
};

// The category's name as documents write it ("Media" … "Other").
const char* DiskScanCategoryName(DiskScanCategory category) noexcept;

}  // namespace kavo::host::diskscan
