#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/engine/snapshot_source.h"
#include "core/model/observed_value.h"
#include "providers/sensors/telemetry_inventory.h"

namespace kavo::core {
struct SystemRecord;
}  // namespace kavo::core

namespace kavo::providers {

// What the supplies of one sample add up to, before it is written to the system record.
struct PowerSupplySummary {
    double dischargeWatts = 0.0;
    bool hasDischargeWatts = false;
    bool batteryPresent = false;
    bool externalPowerOnline = false;
    std::optional<std::string> condition;  // "Normal" or "Service Recommended"
};

// Batteries become telemetry devices and fill the system's battery and power-source
// figures. An unreadable class directory contributes nothing at all in this sample.
void CollectPowerSupplies(core::SystemSnapshot& snapshot, const core::SampleRequest& request,
                          std::uint64_t sampledAt, const std::filesystem::path& classDirectory,
                          HardwareTelemetryInventory& inventory);

// A battery that powers the machine, not a peripheral's and not an absent one.
bool IsSystemBattery(const std::filesystem::path& directory);

void CollectBattery(const std::filesystem::path& directory, core::SystemSnapshot& snapshot,
                    const core::SampleRequest& request, const core::ValueProvenance& provenance,
                    HardwareTelemetryInventory& inventory, PowerSupplySummary& summary);

void StorePowerSupplySummary(core::SystemSnapshot& snapshot, const PowerSupplySummary& summary,
                             const core::ValueProvenance& provenance);

void StoreSystemPower(double watts, core::SystemRecord& system,
                      const core::ValueProvenance& provenance);

}  // namespace kavo::providers
