/*
 * Merges the adapter lists of three collectors, matching entries by PCI bus address, and grades
 * how completely the adapters are measured. DescribeGpuCapability takes the lists by value, drops
 * duplicates first, then builds the reason text and status row, and finally moves the surviving
 * devices into the result. No state is kept between calls.
 */
#include "providers/gpu/gpu_capability.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kavo::providers {

namespace {

using core::CapabilityStatus;
using core::FailureClass;
using core::ObservedValueStatus;

// The lengths must agree, so both sides need the same domain width: "0000:0A:00.0" equals
// "0000:0a:00.0" because 'A' (65) becomes 'a' (97), but "00000000:0a:00.0" matches neither.
bool SameTextIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Null stands for an absent and an empty address alike, so two adapters without one are not taken
// for the same. The pointer aims into `device` and must not outlive it.
const std::string* UsableBusAddress(const core::DeviceSnapshot& device) {
    const auto& address = device.gpuDetails.pciBusAddress.value;
    return address && !address->empty() ? &*address : nullptr;
}

}  // namespace

bool SharesPciBusAddress(const core::DeviceSnapshot& a, const core::DeviceSnapshot& b) {
    const std::string* first = UsableBusAddress(a);
    const std::string* second = UsableBusAddress(b);
    return first != nullptr && second != nullptr && SameTextIgnoringAsciiCase(*first, *second);
}

bool NvmlHasAdapterAt(const NvidiaGpuResult& result, std::string_view busAddress) {
    return !busAddress.empty() &&
           std::any_of(result.devices.begin(), result.devices.end(), [&](const auto& device) {
               const std::string* address = UsableBusAddress(device);
               return address != nullptr && SameTextIgnoringAsciiCase(*address, busAddress);
           });
}

std::size_t DropAdaptersCoveredBy(std::vector<core::DeviceSnapshot>& devices,
                                  const std::vector<core::DeviceSnapshot>& covering) {
    return std::erase_if(devices, [&](const core::DeviceSnapshot& device) {
        return std::any_of(covering.begin(), covering.end(),
                           [&](const auto& cover) { return SharesPciBusAddress(device, cover); });
    });
}

bool HasUsableUtilization(const core::DeviceSnapshot& device) {
    const core::ObservedValue<double>& use = device.utilizationPercent;
    switch (use.status) {
        // The status alone is not enough: a missing, NaN or infinite figure still leaves the
        // adapter unmeasured.
        case ObservedValueStatus::valid:
        case ObservedValueStatus::zero:
        case ObservedValueStatus::stale:
            return use.value && std::isfinite(*use.value);
        // Accepted without a value, so an adapter still waiting for its next sample does not turn
        // the row degraded.
        case ObservedValueStatus::notYetAvailable:
            return true;
        default:
            return false;
    }
}

GpuCollectionResult DescribeGpuCapability(GpuAdapterScan drm, GpuAdapterScan pci,
                                          NvidiaGpuResult nvml) {
    GpuCollectionResult result;
    // NVML wins over DRM. The PCI list is then checked against both, because a DRM entry just
    // dropped here can no longer cover its PCI twin.
    const std::size_t replaced = DropAdaptersCoveredBy(drm.devices, nvml.devices);
    DropAdaptersCoveredBy(pci.devices, drm.devices);
    DropAdaptersCoveredBy(pci.devices, nvml.devices);
    const bool anyDevice = !drm.devices.empty() || !pci.devices.empty() || !nvml.devices.empty();
    // A PCI entry still left has no DRM node. NVML devices are not examined, and all_of accepts an
    // empty list, so a machine with only NVML devices counts as complete.
    const bool drmComplete =
        pci.devices.empty() &&
        std::all_of(drm.devices.begin(), drm.devices.end(), HasUsableUtilization);

    result.reason = drm.diagnostics;
    if (replaced > 0) {
        result.reason += "; " + std::to_string(replaced) + " of them reported through NVML instead";
    }
    if (!pci.devices.empty()) {
        result.reason += "; PCI display devices without a DRM node: ";
        for (std::size_t i = 0; i < pci.devices.size(); ++i) {
            if (i > 0) result.reason += "; ";
            result.reason += pci.devices[i].detail;
        }
    }
    const std::string nvmlClause =
        nvml.status == 0 ? "NVIDIA GPU utilization, memory, clocks, power, and temperature via NVML"
                         : nvml.message;
    CapabilityReportRow& row = result.row;
    row.source = result.reason + "; " + nvmlClause;

    CapabilityImpact& impact = row.capabilityImpact;
    // The order of these tests matters: a failed device count is reported as a fault even when the
    // other adapters are fully measured, while status 1 falls through to the tests below.
    if (nvml.status == 2) {
        row.status = CapabilityStatus::degraded;
        impact.failureClass = FailureClass::fault;
        impact.impact = "NVIDIA GPU utilization, memory, clocks, power and temperature";
    } else if (!anyDevice) {
        row.status = CapabilityStatus::unsupported;
        impact.failureClass = FailureClass::notOffered;
        impact.impact = "The GPU tiles on the Performance page";
    } else if (!drmComplete) {
        row.status = CapabilityStatus::degraded;
        impact.failureClass = FailureClass::notOffered;
        impact.impact =
            "Utilization for the adapters the reason names, and everything but identity for one "
            "with no DRM node";
    } else if (drm.intelUtilizationFromFdinfo) {
        row.status = CapabilityStatus::degraded;
        impact.failureClass = FailureClass::byDesign;
        impact.impact = "Utilization of Intel adapters counts this user's processes only";
    } else {
        row.status = CapabilityStatus::supported;
        impact.failureClass = FailureClass::unclassified;
    }

    // Moving comes last because the reason text above still reads the PCI entries. The result runs
    // DRM, PCI, NVML and is not sorted again.
    result.devices.reserve(drm.devices.size() + pci.devices.size() + nvml.devices.size());
    for (auto* list : {&drm.devices, &pci.devices, &nvml.devices}) {
        std::move(list->begin(), list->end(), std::back_inserter(result.devices));
    }
    return result;
}

}  // namespace kavo::providers
