#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/device_snapshot.h"
#include "providers/capability_report.h"
#include "providers/gpu/gpu_records.h"

namespace kavo::providers {

inline constexpr char kGpuCapabilityId[] = "gpu.telemetry";

// One device per adapter and the "gpu.telemetry" row of the sample.
struct GpuCollectionResult {
    std::vector<core::DeviceSnapshot> devices;
    CapabilityReportRow row{core::CapabilityStatus::unsupported, {}, {}};
    std::string reason;
};

// Whether the two devices report the same PCI bus address, ignoring ASCII case; false when
// either has none.
bool SharesPciBusAddress(const core::DeviceSnapshot& a, const core::DeviceSnapshot& b);

// Whether one of the NVIDIA library's devices sits at `busAddress`, ignoring ASCII case.
bool NvmlHasAdapterAt(const NvidiaGpuResult& result, std::string_view busAddress);

// Removes from `devices` every one that a device of `covering` reports at the same bus
// address, keeping the order of the rest; returns how many were removed.
std::size_t DropAdaptersCoveredBy(std::vector<core::DeviceSnapshot>& devices,
                                  const std::vector<core::DeviceSnapshot>& covering);

// A utilisation figure that is measured, or will be from the next sample on.
bool HasUsableUtilization(const core::DeviceSnapshot& device);

// Merges the DRM, PCI and NVIDIA-library adapter lists (NVML over DRM over the identity-only
// PCI entry) and says which adapters are fully measured and why not. Consumes the lists.
GpuCollectionResult DescribeGpuCapability(GpuAdapterScan drm, GpuAdapterScan pci,
                                          NvidiaGpuResult nvml);

}  // namespace kavo::providers
