#pragma once

#include <cstdint>
#include <memory>

#include "core/engine/snapshot_source.h"
#include "providers/gpu/gpu_records.h"
#include "providers/gpu/nvml_background_read.h"
#include "providers/gpu/nvml_binding.h"
#include "providers/gpu/nvml_devices.h"

// NVIDIA telemetry for the sampling thread, which never calls the library itself: each read
// runs on a detached reader thread, and every sample returns the newest finished result or the
// held one with a note of its age.
namespace kavo::providers {

// After a failed read, or one slow enough to have woken the device, the next read waits this
// long, so that a sleeping adapter is not kept awake by the sampling cadence.
inline constexpr std::uint64_t kNvmlSlowReadSpacingNs = 5'000'000'000;

// One per platform-services instance, used on the sampling thread only.
struct NvidiaGpuState {
    std::shared_ptr<detail::NvmlBinding> binding;
    NvmlReadPaths paths;
    std::shared_ptr<BackgroundReadMailbox<NvidiaGpuResult>> mailbox =
        std::make_shared<BackgroundReadMailbox<NvidiaGpuResult>>();
    NvidiaGpuResult held;  // status 1, "NVML device telemetry has not been read"
    std::uint64_t heldReadStartedNs = 0;
    std::uint64_t heldReadDurationNs = 0;
    std::uint64_t nextReadDueNs = 0;
    bool hasHeld = false;
    NvmlClockFn readClock = nullptr;  // a read's duration is measured on it; null: steady

    explicit NvidiaGpuState(std::shared_ptr<detail::NvmlBinding> nvmlBinding);
    NvidiaGpuState(const NvidiaGpuState&) = delete;
    NvidiaGpuState& operator=(const NvidiaGpuState&) = delete;
    // Returns at once: a read still running finishes on its own and its result is dropped.
    ~NvidiaGpuState();

    // Takes a finished read, starts the next one when due, and returns this sample's result.
    NvidiaGpuResult Collect(const core::SampleRequest& request, std::uint64_t now);
};

// A copy of the held result; a successful one says how old it is and how long its read took.
NvidiaGpuResult HeldNvmlResult(const NvidiaGpuResult& held, std::uint64_t readStartedNs,
                               std::uint64_t readDurationNs, std::uint64_t now);

}  // namespace kavo::providers
