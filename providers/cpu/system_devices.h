#pragma once

#include <cstdint>

#include "core/engine/snapshot_source.h"
#include "core/model/device_snapshot.h"
#include "core/model/system_snapshot.h"

namespace kavo::providers {

// Appends the processor device, then the memory device, built from the system record.
void BuildSystemCpuAndMemoryDevices(core::SystemSnapshot& snapshot,
                                    const core::SampleRequest& request, std::uint64_t sampledAt);

// Appends one engine row when `utilization` carries a value; never merges rows.
void AppendDeviceEngine(const core::ObservedValue<double>& utilization, const char* engineId,
                        const char* displayName, core::DeviceSnapshot& device);

}  // namespace kavo::providers
