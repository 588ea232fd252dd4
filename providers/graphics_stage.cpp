/*
 * Runs the GPU part of a sample: it collects DRM, NVML and PCI adapters, writes GPU use into the
 * process records, and adds the devices and a status row to the snapshot. The order of steps
 * carries meaning. NVML figures go into the processes before the DRM ones, which replace them only
 * when larger, and the NVML status decides which PCI devices are left out. The three results are
 * moved into the final description, so they must be fully used before that.
 */
#include "providers/graphics_stage.h"

#include <algorithm>
#include <utility>

#include "providers/gpu/gpu_capability.h"
#include "providers/gpu/pci_display_adapters.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {

// Drops the remembered adapters and the per-client figures that later reads are measured against.
// The NVIDIA state, PCI class cache and hardware id database are kept.
void GraphicsStageState::ResetBaselines() {
    adapters.entries.clear();
    fdinfo.clientBaselines.clear();
    fdinfo.trackedAdapters.clear();
}

void ApplyDrmProcessUsage(std::span<core::ProcessSnapshot> processes,
                          const GpuDrmFdinfoScan& fdinfo,
                          const std::vector<std::string>& adaptersWithoutFdinfo,
                          const NvidiaGpuResult& nvml, const core::ValueProvenance& provenance) {
    if (!fdinfo.someAdapterHasEngineStatistics) return;
    const bool nvmlCoversTheRest =
        nvml.status == 0 && nvml.processUtilizationComplete &&
        std::all_of(adaptersWithoutFdinfo.begin(), adaptersWithoutFdinfo.end(),
                    [&](const std::string& address) { return NvmlHasAdapterAt(nvml, address); });
    // An absent figure can mean idle only if every adapter is accounted for, either by DRM engine
    // statistics or, for those without them, by a complete NVML read that lists each address.
    const bool covered = fdinfo.everyAdapterHasEngineStatistics &&
                         (adaptersWithoutFdinfo.empty() || nvmlCoversTheRest);
    for (core::ProcessSnapshot& process : processes) {
        const std::uint32_t pid = process.key.pid;
        // Stays 0 for a process that holds a DRM device, was examined and has its baselines, yet
        // has no figure: it is shown as idle.
        double use = 0;
        if (const auto found = fdinfo.processGpuPercent.find(pid);
            found != fdinfo.processGpuPercent.end()) {
            use = found->second;
        } else if (!covered || !fdinfo.drmHolders.contains(pid) ||
                   !fdinfo.examinedProcesses.contains(pid) ||
                   fdinfo.processesAwaitingBaseline.contains(pid)) {
            // Descriptors that could not be read, or a client without a baseline yet: unknown,
            // not idle.
            continue;
        }
        const double* current = core::UsableValue(process.gpuPercent);
        // The larger figure wins: with 40 from NVML and 12 here, 40 stays. Without a usable
        // earlier value, even 0 is written.
        if (current != nullptr && *current >= use) continue;
        process.gpuPercent = core::MakeObservedDouble(provenance, use);
    }
}

GraphicsOutcome CollectGpuStage(GraphicsStageState& state, ProviderCounters& nvmlCounters,
                                core::SystemSnapshot& snapshot, const core::SampleRequest& request,
                                std::uint64_t observedAt) {
    const std::filesystem::path moduleRoot = state.sysRoot / "module";
    DrmFdinfoState& fdinfoState = state.fdinfo;
    GpuAdapterScan drm =
        CollectDrmAdapters(state.sysRoot / "class" / "drm", request, observedAt, moduleRoot,
                           &state.hardwareIds, &state.adapters,
                           [&fdinfoState, &request, observedAt](
                               const std::vector<DrmCardRecord>& cards, GpuDrmFdinfoScan& scan) {
                               return ReadDrmFdinfo(fdinfoState, cards, request, observedAt, scan);
                           });

    NvidiaGpuResult nvml = state.nvidia.Collect(request, observedAt);
    // Must precede the DRM step, which compares its figures with the values written here.
    ApplyNvmlProcessUsage(snapshot.processes, nvml, state.nvmlProcesses,
                          MakeSampleProvenance("linux.gpu.nvml.process", request, observedAt));
    ApplyDrmProcessUsage(snapshot.processes, drm.fdinfo, drm.nvidiaAdapterIds, nvml,
                         MakeSampleProvenance("linux.gpu.drm.fdinfo.process", request, observedAt));

    // Devices bound to the "nvidia" driver are skipped only when NVML succeeded; otherwise they
    // are listed here, so that the adapter still shows by name.
    GpuAdapterScan pci = CollectPciDisplayAdapters(
        state.sysRoot / "bus" / "pci" / "devices", request, observedAt, nvml.status == 0,
        moduleRoot, &state.hardwareIds, &state.pciClasses);
    GraphicsOutcome outcome;
    // Status and message are copied now because `nvml` is moved away in the call below.
    outcome.status = nvml.status;
    outcome.nvmlMessage = nvml.message;
    GpuCollectionResult gpus =
        DescribeGpuCapability(std::move(drm), std::move(pci), std::move(nvml));
    outcome.drmMessage = std::move(gpus.reason);
    snapshot.devices.insert(snapshot.devices.end(), std::make_move_iterator(gpus.devices.begin()),
                            std::make_move_iterator(gpus.devices.end()));
    snapshot.collectorStatus.insert_or_assign("gpu.telemetry", ToCollectorStatus(gpus.row));

    // Only status 2 counts as a failure. Status 1, which the held result has before a first read
    // finishes, counts as a success.
    if (outcome.status == 2) {
        CountFailure(nvmlCounters);
    } else {
        CountSuccess(nvmlCounters, request.sequence, static_cast<std::int64_t>(observedAt));
    }
    return outcome;
}

}  // namespace kavo::providers
