#pragma once

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/snapshot_source.h"
#include "core/model/observed_value.h"
#include "core/model/system_record.h"
#include "providers/kept_file.h"
#include "providers/procfs/text_parsers.h"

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

// Calls `visit(key, number)` for every "Key: number [kB]" line, in file order.
template <typename Visit>
void ForEachMeminfoNumber(std::string_view text, Visit&& visit);

// The meminfo keys the memory figures use, parsed as ParseMeminfo does but without a table.
class MeminfoFigures {
  public:
    static constexpr std::string_view kKeys[] = {
        "MemTotal",     "MemAvailable", "Shmem",  "AnonPages",  "Zswap",
        "Buffers",      "SReclaimable", "Cached", "SwapTotal",  "SwapFree",
        "Committed_AS", "CommitLimit",  "Slab",   "SUnreclaim",
    };

    void Parse(std::string_view text);
    std::optional<std::uint64_t> Value(std::string_view key) const;

  private:
    std::optional<std::uint64_t> values_[std::size(kKeys)];
};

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

// What the memory read keeps between samples: its files stay open and are read again from
// offset 0, into one buffer, so that a warm read neither opens nor allocates.
struct MemoryReadState {
    struct ZramStat {
        std::string name;
        KeptFd file;
        bool listed = false;
    };
    KeptFile meminfo;
    KeptFile vmstat;
    KeptFile pressure;
    KeptFile zswapSwitch;
    KeptDirectory blockDirectory;
    std::vector<ZramStat> zram;
    MeminfoFigures figures;
    core::ValueProvenance memoryProvenance;
    core::ValueProvenance meminfoProvenance;
    core::ValueProvenance pressureProvenance;
    std::string path;
    std::vector<char> buffer;
};

ZramUsage SumZramMemoryUsed(const std::filesystem::path& sysRoot, MemoryReadState& state);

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
bool CollectMemoryInfo(core::SystemRecord& record, const core::SampleRequest& request,
                       std::uint64_t sampledAt, std::int32_t& error, const MemorySources& sources,
                       MemoryReadState& state);

template <typename Visit>
void ForEachMeminfoNumber(std::string_view text, Visit&& visit) {
    ForEachKeyedLine(text, ':', [&visit](std::string_view key, std::string_view value) {
        std::string_view word;
        std::uint64_t number = 0;
        if (!NextWord(value, word) || !ParseTrimmedUInt64(word, &number)) return;
        visit(key, number);
    });
}

}  // namespace kavo::providers
