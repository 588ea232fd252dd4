#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/snapshot_source.h"
#include "providers/gpu/gpu_records.h"

namespace kavo::providers {

struct DrmClientKey {
    std::string pdev;
    std::uint64_t clientId = 0;

    auto operator<=>(const DrmClientKey&) const = default;
};

struct DrmEngineCounters {
    std::optional<std::uint64_t> busyNs;
    std::optional<std::uint64_t> cycles;
    std::optional<std::uint64_t> totalCycles;
    std::uint64_t capacity = 1;
};

struct DrmClientSample {
    std::uint64_t stamp = 0;
    std::map<std::string, DrmEngineCounters> engines;
};

// What the per-process GPU reader keeps for the life of the platform services.
struct DrmFdinfoState {
    std::filesystem::path procRoot = "/proc";
    std::function<std::uint64_t()> clock;  // empty: the collection time
    // Whether a render node's driver reports engine counters; empty optional: no answer.
    std::function<std::optional<bool>(const std::filesystem::path&)> probe;
    std::map<DrmClientKey, DrmClientSample> clientBaselines;  // emptied by a baseline reset
    std::set<std::string> trackedAdapters;                    // emptied by a baseline reset
    std::map<std::string, bool> engineStatisticsSupport;      // only grows
    GpuDrmFdinfoScan scan;  // what the last collection found, emptied as each one starts
};

struct DrmFdinfoRecord {
    std::string driver;
    std::string pdev;  // lower case
    std::uint64_t clientId = 0;
    std::map<std::string, DrmEngineCounters> engines;  // at most 32
    bool valid = false;
};

struct DrmFdinfoAdapterEntry {
    std::string adapterId;
    std::vector<std::string> nodeNames;
    std::filesystem::path renderNode;
    bool runtimeSuspended = false;
};

struct DrmFdinfoDescriptor {
    std::string fdinfoName;  // "<pid>/fdinfo/<fd>" below the proc root
    std::string nodeName;    // renderD128, card0
    std::uint32_t pid = 0;
};

struct DrmEngineShare {
    double sum = 0;
    std::uint64_t capacity = 1;
};

using DrmEngineUse = std::map<std::string, std::map<std::string, DrmEngineShare>>;

// Busy engine time of this user's DRM clients per AMD and Intel adapter and per process, from
// /proc/<pid>/fdinfo; every client counted once however many descriptors share it. Fills the
// scan's fdinfo part; returns each adapter's use by adapter id.
std::map<std::string, DrmFdinfoAdapterUse> ReadDrmFdinfo(DrmFdinfoState& state,
                                                         const std::vector<DrmCardRecord>& cards,
                                                         const core::SampleRequest& request,
                                                         std::uint64_t collectedAtNs,
                                                         GpuDrmFdinfoScan& scan);

std::vector<std::string> ListDrmNodeNames(const std::filesystem::path& device);

std::map<std::string, DrmFdinfoAdapterUse> CollectDrmFdinfoUse(
    DrmFdinfoState& state, const std::vector<DrmFdinfoAdapterEntry>& entries, std::stop_token stop,
    std::uint64_t collectedAtNs);

DrmFdinfoRecord ParseDrmFdinfo(std::string_view text);
void ParseDrmFdinfoLine(std::string_view line, DrmFdinfoRecord& record, bool& clientIdSeen);

// Opens the render node and reads its own fdinfo: whether the driver reports engine counters.
std::optional<bool> ProbeRenderNodeEngineStatistics(const std::filesystem::path& renderNode);

}  // namespace kavo::providers
