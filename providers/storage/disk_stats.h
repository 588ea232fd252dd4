#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/model/observed_value.h"

namespace kavo::providers {

// One line of /proc/diskstats, keeping the counters the disk figures need.
struct DiskStatRecord {
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::string name;
    std::uint64_t readsCompleted = 0;
    std::uint64_t sectorsRead = 0;  // 512-byte units, whatever the device's block size
    std::uint64_t readTimeMs = 0;
    std::uint64_t writesCompleted = 0;
    std::uint64_t sectorsWritten = 0;
    std::uint64_t writeTimeMs = 0;
    std::uint64_t ioTimeMs = 0;
};

using DiskStatsMap = std::map<std::string, DiskStatRecord>;

struct BlockDeviceRateFigures {
    core::ObservedValue<double> readBytesPerSecond;
    core::ObservedValue<double> writeBytesPerSecond;
    core::ObservedValue<double> activeTimePercent;  // 0..100
    core::ObservedValue<double> averageResponseTimeMs;
    core::ObservedValue<std::uint64_t> totalReadBytes;
    core::ObservedValue<std::uint64_t> totalWrittenBytes;
};

// Sectors of 512 bytes in bytes; 2^64-1 when the product does not fit.
std::uint64_t SectorsToBytes(std::uint64_t sectors) noexcept;

// One line without its line feed: at least 14 white-space separated fields, of which the major,
// minor and seven counters must be decimal numbers (later fields, which newer kernels add,
// are ignored); nothing for any other line.
std::optional<DiskStatRecord> ParseDiskStatsLine(std::string_view line);

// Calls `visit` for every well-formed line of `text` whose name `wanted` holds (every line
// when `wanted` is null), in file order; a last line without a line feed counts. The name is
// looked at before the numbers, so a scan for a few disks parses only their lines, and the
// one record handed to `visit` is reused from line to line.
void ScanDiskStatsText(std::string_view text, const std::set<std::string>* wanted,
                       const std::function<void(const DiskStatRecord&)>& visit);

// The devices of procRoot/diskstats by name. `error` is the read's errno (75 over 8 MiB) or
// 71 when no line parses; the map is then empty. Malformed lines are passed over.
DiskStatsMap ParseDiskStats(const std::filesystem::path& procRoot, std::int32_t& error);

// As ParseDiskStats, from text already read; `error` is 71 when no line parses.
DiskStatsMap ParseDiskStatsText(std::string_view text, std::int32_t& error);

// The six figures of one disk against its previous record. Throughput needs an interval of at
// most 60 s; active and response time have no upper limit, so a long pause still shows them.
// Counters that went backwards leave the affected figures notYetAvailable for that sample.
BlockDeviceRateFigures ComputeBlockDeviceRates(const std::optional<DiskStatRecord>& previous,
                                               const DiskStatRecord& current,
                                               std::uint64_t intervalNs,
                                               const core::ValueProvenance& provenance);

}  // namespace kavo::providers
