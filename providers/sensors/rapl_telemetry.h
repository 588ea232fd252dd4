#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/snapshot_source.h"
#include "core/model/device_snapshot.h"
#include "core/model/observed_value.h"
#include "providers/capability_report.h"
#include "providers/sensors/cpu_package_map.h"
#include "providers/sensors/telemetry_inventory.h"

namespace kavo::providers {

struct TelemetryCollectorState;

// What one energy counter looked like at its last successful read.
struct RaplZoneState {
    std::string deviceId;
    std::uint64_t energyMicrojoules = 0;
    std::uint64_t maxEnergyRange = 0;  // 0: the wrap point is unknown
    std::uint64_t sampledAt = 0;
    HardwareTelemetryInventory inventory;  // the zone's last contribution
};

enum class RaplAvailability : std::int32_t {
    noZoneRead = 0,
    rootOnly = 1,
    available = 2,
};

struct RaplZoneReadResult {
    bool read = false;
    bool denied = false;  // EACCES or EPERM
};

// Energy consumed between two counter values, across one wrap at `maxEnergyRange`. None when
// the counter went backwards and the wrap point is unknown or below the older value.
std::optional<std::uint64_t> RaplEnergyDelta(std::uint64_t previous, std::uint64_t current,
                                             std::uint64_t maxEnergyRange);

void CollectRaplTelemetry(TelemetryCollectorState& state, core::SystemSnapshot& snapshot,
                          const core::SampleRequest& request, std::uint64_t sampleStamp,
                          const std::optional<CpuPackageMap>& packageMap,
                          HardwareTelemetryInventory& inventory);

// The zones under class/powercap, walked again at most every 4 s.
const std::vector<std::filesystem::path>& ListRaplZones(TelemetryCollectorState& state,
                                                        std::uint64_t sampleStamp);

// "name" attributes already read in this pass, by resolved directory: a package zone's name is
// also the ancestor name of its subzones.
using RaplNameCache = std::map<std::filesystem::path, std::string>;

RaplZoneReadResult CollectRaplZone(TelemetryCollectorState& state,
                                   const std::filesystem::path& zone,
                                   const core::SampleRequest& request, std::uint64_t sampleStamp,
                                   const std::optional<CpuPackageMap>& packageMap,
                                   const std::string& defaultDeviceId,
                                   const core::ValueProvenance& provenance,
                                   HardwareTelemetryInventory& inventory,
                                   RaplNameCache* names = nullptr);

// The "cpu.power" row of the capability report.
CapabilityReportRow RaplCapabilityRow(RaplAvailability availability);

}  // namespace kavo::providers
