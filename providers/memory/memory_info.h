#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine/snapshot_source.h"
#include "core/model/observed_value.h"
#include "core/model/system_record.h"

namespace kavo::providers {

inline constexpr std::uint64_t kMeminfoCap = 1048576;
inline constexpr std::uint64_t kVmstatCap = 4194304;
inline constexpr std::uint64_t kPressureCap = 65536;

// Where the memory figures come from; tests point these at a fixture tree.
struct MemorySources {
    std::filesystem::path procRoot = "/proc";
    std::filesystem::path sysRoot = "/sys";
};

// "Key: number [kB]" lines as raw numbers; a repeated key keeps the later number.
using MeminfoTable = std::map<std::string, std::uint64_t, std::less<>>;

MeminfoTable ParseMeminfo(std::string_view text);

std::optional<std::uint64_t> MeminfoValue(const MeminfoTable& table, std::string_view key);

// The key's kibibytes as bytes (saturating), or `missingStatus` when the key is absent.
core::ObservedValue<std::uint64_t> MeminfoReading(const MeminfoTable& table, std::string_view key,
                                                  const core::ValueProvenance& provenance,
                                                  core::ObservedValueStatus missingStatus);

// Kibibytes to bytes, saturating at 2^64 - 1.
std::uint64_t KibibytesToBytes(std::uint64_t kibibytes) noexcept;

void MarkMemoryReadingFailed(core::SystemRecord& record, const core::ValueProvenance& provenance);

struct ZramUsage {
    std::uint64_t bytes = 0;
    bool present = false;
};

// Memory used by every zram device under `sysRoot`/block.
ZramUsage SumZramMemoryUsed(const std::filesystem::path& sysRoot);

void CollectMemoryPressure(core::SystemRecord& record, const core::SampleRequest& request,
                           std::uint64_t sampledAt,
                           const std::filesystem::path& procRoot = "/proc");

void CollectSwapPageCounts(core::SystemRecord& record, const core::ValueProvenance& provenance,
                           const std::filesystem::path& procRoot = "/proc");

// Reads every memory figure of the record. False when /proc/meminfo could not give the
// physical memory figures; `error` is then the read's error number or 71.
bool CollectMemoryInfo(core::SystemRecord& record, const core::SampleRequest& request,
                       std::uint64_t sampledAt, std::int32_t& error,
                       const MemorySources& sources = {});

}  // namespace kavo::providers
