#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/engine/snapshot_source.h"
#include "core/model/device_snapshot.h"
#include "providers/gpu/gpu_records.h"
#include "providers/gpu/nvml_binding.h"

// One complete read of the NVIDIA management library: its devices as gpu records with their
// PCI identity, and the per-process use. Runs only on the NVML reader thread.
namespace kavo::providers {

// Where a read finds the driver's per-GPU information files, the PCI devices and the modules.
struct NvmlReadPaths {
    std::filesystem::path gpuInformationRoot = "/proc/driver/nvidia/gpus";
    std::filesystem::path pciDevicesRoot = "/sys/bus/pci/devices";
    std::filesystem::path moduleRoot = "/sys/module";
};

// The clock a read's duration is measured on; tests replace the steady clock.
using NvmlClockFn = std::int64_t (*)();

// The status of a figure whose query failed with the library's return code `code`.
core::ObservedValueStatus NvmlErrorStatus(nvml::Return code) noexcept;

// Initialises the library when needed, then reads every device and its per-process samples.
// Failures come back as the result's status and message.
NvidiaGpuResult ReadNvmlDevices(detail::NvmlBinding& binding, const core::SampleRequest& request,
                                std::uint64_t now, const NvmlReadPaths& paths,
                                NvmlClockFn clock = nullptr);

core::DeviceSnapshot ReadNvmlDevice(detail::NvmlBinding& binding, nvml::Device handle,
                                    unsigned int index, const core::ValueProvenance& provenance,
                                    const NvmlReadPaths& paths);

// A current or maximum clock in hertz.
core::ObservedValue<std::uint64_t> ReadNvmlClock(nvml::DeviceGetClockFn entry, nvml::Device handle,
                                                 unsigned int selector,
                                                 const core::ValueProvenance& provenance);

// The PCI bus id of the driver's information file that names `uuid`, or none.
std::optional<std::string> FindNvidiaBusIdByUuid(const std::filesystem::path& gpuInformationRoot,
                                                 const std::string& uuid);

// The device's detail text, bus address, PCIe link and driver version, found through its UUID.
void FillNvmlPciIdentity(const std::string& uuid, const NvmlReadPaths& paths,
                         const core::ValueProvenance& provenance, core::DeviceSnapshot& device);

}  // namespace kavo::providers
