#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/diskscan/disk_scan_history_records.h"

namespace kavo::host::diskscan {

// Caps on the two documents of one saved scan.
inline constexpr std::uint64_t kDiskScanSnapshotByteLimit = 16777216;  // 16 MiB
inline constexpr std::uint64_t kDiskScanSummaryByteLimit = 65536;      // 64 KiB

// 36 characters: hexadecimal digits of either case with "-" at 8, 13, 18 and 23. Version and
// variant digits are not checked, so ids made elsewhere still open.
bool IsDiskScanId(std::string_view text) noexcept;

// "YYYY-MM-DDThh:mm:ssZ" in UTC.
std::string FormatIso8601Utc(std::int64_t unixSeconds);

// The compact documents; members always in the same order, so equal scans give equal bytes.
std::string SerializeDiskScanSummary(const DiskScanSummary& summary);
std::string SerializeDiskScanSnapshot(const DiskScanSnapshot& snapshot);

// Strict readers: the first member that is missing, of the wrong type or out of range ends the
// read, and `error` (when given) receives a sentence naming it. A snapshot document also reads
// as a summary: members the summary does not know are ignored.
std::optional<DiskScanSummary> ParseDiskScanSummary(std::string_view text,
                                                    std::string* error = nullptr);
std::optional<DiskScanSnapshot> ParseDiskScanSnapshot(std::string_view text,
                                                      std::string* error = nullptr);

}  // namespace kavo::host::diskscan
