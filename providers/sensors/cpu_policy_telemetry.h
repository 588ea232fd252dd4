#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/snapshot_source.h"
#include "core/model/observed_value.h"
#include "providers/cpu/cpu_attribute_files.h"
#include "providers/sensors/cpu_package_map.h"
#include "providers/sensors/telemetry_inventory.h"

namespace kavo::core {
struct SystemSnapshot;
}  // namespace kavo::core

namespace kavo::providers {

struct FirstProcessorValue {
    std::uint64_t value = 0;
    std::uint32_t logicalProcessor = 0;  // whose file gave the value
    bool present = false;
};

void CollectLogicalProcessorClocks(
    const core::SystemSnapshot& snapshot,
    const std::map<std::uint32_t, std::uint64_t>& currentFrequencyKhzByProcessor,
    const core::SampleRequest& request, const core::ValueProvenance& provenance,
    HardwareTelemetryInventory& inventory);

// The clock limits and energy bias of every package, as the first processor that offers
// each attribute reports them.
void CollectCpuPolicyTelemetry(const core::SystemSnapshot& snapshot,
                               const std::optional<CpuPackageMap>& packageMap,
                               const std::filesystem::path& processorDirectory,
                               const core::SampleRequest& request,
                               const core::ValueProvenance& provenance,
                               HardwareTelemetryInventory& inventory);

// What the policy reads keep between samples: the open attribute files and the package lists.
struct CpuPolicyFiles {
    CpuAttributeFiles files;
    std::vector<std::vector<std::uint32_t>> packages;
    std::vector<std::uint32_t> processors;
};

// The same through files kept open between samples.
void CollectCpuPolicyTelemetry(const core::SystemSnapshot& snapshot,
                               const std::optional<CpuPackageMap>& packageMap,
                               const std::filesystem::path& processorDirectory,
                               const core::SampleRequest& request,
                               const core::ValueProvenance& provenance, CpuPolicyFiles& kept,
                               HardwareTelemetryInventory& inventory);

// The package's minimum and maximum requested clock and energy bias, from the first of its
// processors that has each file, read through files kept open between samples.
void AddPackagePolicyReadings(CpuAttributeFiles& files,
                              const std::vector<std::uint32_t>& processors,
                              const std::string& packageId, const std::string& packageName,
                              const core::SampleRequest& request,
                              const core::ValueProvenance& provenance,
                              HardwareTelemetryInventory& inventory);

FirstProcessorValue ReadFirstProcessorValue(CpuAttributeFiles& files,
                                            const std::vector<std::uint32_t>& processors,
                                            CpuAttribute attribute);

}  // namespace kavo::providers
