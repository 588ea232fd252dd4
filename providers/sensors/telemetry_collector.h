#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/snapshot_source.h"
#include "providers/sensors/cpu_package_map.h"
#include "providers/sensors/cpu_policy_telemetry.h"
#include "providers/sensors/hwmon_sensors.h"
#include "providers/sensors/rapl_telemetry.h"
#include "providers/sensors/telemetry_inventory.h"
#include "providers/smart/smart_reader_state.h"

namespace kavo::providers {

// The last hwmon scan, reused for a few seconds while the hardware stays the same.
struct HwmonTelemetryCache {
    std::uint64_t sampledAt = 0;
    std::vector<std::string> signature;
    HardwareTelemetryInventory inventory;
};

// What the telemetry stages keep between samples. Only the collection pass and the baseline
// reset touch it, both on the sampling thread.
struct TelemetryCollectorState {
    std::map<std::string, RaplZoneState> raplZones;
    std::optional<HwmonTelemetryCache> hwmonCache;
    std::vector<HwmonPowerMeter> powerMeters;
    std::vector<std::filesystem::path> raplZoneList;
    std::uint64_t raplZoneListedAt = 0;
    bool raplZoneListValid = false;
    bool raplZoneListComplete = false;
    RaplAvailability raplAvailability = RaplAvailability::noZoneRead;
    std::filesystem::path sysfsRoot = "/sys";
    SmartCollectorState smart;
    CpuPolicyFiles cpuPolicy;
};

// Forgets every kept reading and listing so that the next sample starts afresh; the sysfs
// root and the device access stay, and the SMART readers forget as their reset says.
void ResetTelemetryCollectorBaselines(TelemetryCollectorState& state);

std::vector<std::string> BuildHwmonCacheSignature(const core::SystemSnapshot& snapshot,
                                                  const std::optional<CpuPackageMap>& packageMap);

void CollectHwmonTelemetryCached(TelemetryCollectorState& state,
                                 const core::SystemSnapshot& snapshot,
                                 const core::SampleRequest& request, std::uint64_t sampleStamp,
                                 const std::optional<CpuPackageMap>& packageMap,
                                 HardwareTelemetryInventory& inventory);

// Runs every sensor contributor of one sample in its fixed order.
HardwareTelemetryInventory CollectHardwareTelemetryInventory(
    TelemetryCollectorState& state, core::SystemSnapshot& snapshot,
    const core::SampleRequest& request, std::uint64_t sampleStamp,
    const std::map<std::uint32_t, std::uint64_t>& currentFrequencyKhzByProcessor,
    const std::map<std::uint32_t, std::int64_t>& packageOfProcessor);

}  // namespace kavo::providers
