#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/snapshot_source.h"
#include "providers/gpu/gpu_records.h"
#include "providers/gpu/hardware_ids.h"

namespace kavo::providers {

// Per-adapter state between scans; always holds exactly the adapters of the last scan.
struct DrmAdapterCache {
    std::map<std::string, DrmAdapterCacheEntry> entries;
    std::function<std::uint64_t()> clock;  // empty: the collection time stamps the entries
};

// Per-process engine use, filled by the DRM fdinfo reader: the scan's fdinfo part and each
// adapter's use by adapter id. Empty when no reader runs.
using DrmFdinfoReader = std::function<std::map<std::string, DrmFdinfoAdapterUse>(
    const std::vector<DrmCardRecord>& cards, GpuDrmFdinfoScan& scan)>;

// One cardN entry of the DRM class directory (connectors, render nodes and cards of other
// vendors yield nothing).
std::optional<DrmCardRecord> ReadDrmCard(const std::filesystem::path& entry);

// "No supported AMD/Intel/NVIDIA DRM sysfs devices", or the adapters' details and notes.
std::string BuildDrmDiagnostics(const GpuAdapterScan& scan, bool listedByVendorOnly);

// Every AMD, Intel and NVIDIA card under `drmClass` as a gpu device, with the facts the
// capability row needs. Reports no failure.
GpuAdapterScan CollectDrmAdapters(const std::filesystem::path& drmClass,
                                  const core::SampleRequest& request, std::uint64_t collectedAtNs,
                                  const std::filesystem::path& moduleRoot,
                                  HardwareIdsDatabase* database, DrmAdapterCache* cache,
                                  const DrmFdinfoReader& fdinfo = {});

}  // namespace kavo::providers
