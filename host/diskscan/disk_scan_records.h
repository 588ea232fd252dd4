#pragma once

#include <cstdint>
#include <string>

namespace kavo::host::diskscan {

// The seven file categories, in the fixed order that indexes every per-category total and
// that saved scans write their totals in.
enum class DiskScanCategory : std::int32_t {
    Media = 0,
    Documents = 1,
    Code = 2,
    Archives = 3,
    Applications = 4,
    System = 5,
    Other = 6,
};

inline constexpr int kDiskScanCategoryCount = 7;

// One of the largest folders a scan finished: `bytes` counts everything below it,
// `fileCount` only the files directly inside it, `depth` its nesting below the scan root.
struct DiskScanFolderEntry {
    std::string name;
    std::string path;
    std::uint64_t bytes = 0;
    std::uint32_t fileCount = 0;
    std::int32_t depth = 0;

    bool operator==(const DiskScanFolderEntry&) const = default;
};

// One of the largest files a scan counted.
struct DiskScanFileEntry {
    std::string name;
    std::string path;
    std::uint64_t bytes = 0;
    DiskScanCategory category = DiskScanCategory::Other;

    bool operator==(const DiskScanFileEntry&) const = default;
};

}  // namespace kavo::host::diskscan
