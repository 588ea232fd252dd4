#pragma once

#include <map>
#include <string>

#include "core/model/system_record.h"
#include "providers/sensors/cpu_package_map.h"
#include "providers/sensors/telemetry_inventory.h"

namespace kavo::core {
struct SystemSnapshot;
}  // namespace kavo::core

namespace kavo::providers {

// One node per package, for machines with two or more; with one package the frame builder's
// own "cpu:package:0" stands.
void AddCpuPackageNodes(const core::SystemSnapshot& snapshot, const CpuPackageMap& packageMap,
                        HardwareTelemetryInventory& inventory);

void AddCpuIdentityProperties(const core::CpuDetails& cpuDetails,
                              std::map<std::string, std::string, std::less<>>& properties);

void AddLogicalProcessorNodes(const core::SystemSnapshot& snapshot, const CpuPackageMap& packageMap,
                              HardwareTelemetryInventory& inventory);

}  // namespace kavo::providers
