#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/engine/snapshot_source.h"
#include "core/model/system_snapshot.h"
#include "providers/gpu/drm_adapters.h"
#include "providers/gpu/drm_fdinfo.h"
#include "providers/gpu/gpu_records.h"
#include "providers/gpu/hardware_ids.h"
#include "providers/gpu/nvml_process_usage.h"
#include "providers/gpu/nvml_state.h"
#include "providers/gpu/pci_display_adapters.h"
#include "providers/linux_platform_services.h"

// The graphics stage: adapters from DRM, the NVIDIA library and the PCI bus, and each
// process's GPU share from the library and from DRM fdinfo.
namespace kavo::providers {

struct GraphicsStageState {
    std::filesystem::path sysRoot = "/sys";
    NvidiaGpuState nvidia;
    HardwareIdsDatabase hardwareIds = DefaultHardwareIdsPaths();
    DrmAdapterCache adapters;
    PciClassCache pciClasses;
    DrmFdinfoState fdinfo;
    NvmlProcessKeys nvmlProcesses;

    explicit GraphicsStageState(std::shared_ptr<detail::NvmlBinding> binding)
        : nvidia(std::move(binding)) {}
    // Forgets the adapter energy baselines and the DRM client baselines.
    void ResetBaselines();
};

// What the provider-health step reads of the stage.
struct GraphicsOutcome {
    std::int32_t status = 1;  // the NVML result's; 2: the NVML route failed
    std::string nvmlMessage = "NVML device telemetry has not been read";
    std::string drmMessage;
};

GraphicsOutcome CollectGpuStage(GraphicsStageState& state, ProviderCounters& nvmlCounters,
                                core::SystemSnapshot& snapshot, const core::SampleRequest& request,
                                std::uint64_t observedAt);

// Writes the DRM fdinfo engine use into the processes' GPU share. A process the fdinfo reader
// saw nothing for gets 0 only when every adapter's clients are accounted for, by fdinfo or by a
// complete NVIDIA read; a larger figure replaces a smaller one, and the library keeps ties.
void ApplyDrmProcessUsage(std::span<core::ProcessSnapshot> processes,
                          const GpuDrmFdinfoScan& fdinfo,
                          const std::vector<std::string>& adaptersWithoutFdinfo,
                          const NvidiaGpuResult& nvml, const core::ValueProvenance& provenance);

}  // namespace kavo::providers
