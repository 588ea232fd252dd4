/*
 * Moves finished NVML reads from a background reader to the sampling thread and decides when the
 * next read starts. A sample first empties the mailbox into the held result, then starts a read if
 * one is due and none is running, and last returns either the fresh result or a copy of the held
 * one. The mailbox's mutex guards the pending result and the in-flight flag; the held fields are
 * touched without it, so they must stay on the sampling thread.
 */
#include "providers/gpu/nvml_state.h"

#include <string>
#include <utility>

namespace kavo::providers {

NvidiaGpuState::NvidiaGpuState(std::shared_ptr<detail::NvmlBinding> nvmlBinding)
    : binding(std::move(nvmlBinding)) {}

NvidiaGpuState::~NvidiaGpuState() {
    mailbox->cancelled = true;
    // The mailbox is shared and can outlive this object while a reader runs, so closing it and
    // dropping a waiting result happen under one lock.
    std::lock_guard lock(mailbox->mutex);
    mailbox->accepting = false;
    if (mailbox->hasPending) {
        mailbox->hasPending = false;
        mailbox->pending = NvidiaGpuResult{};
    }
}

NvidiaGpuResult NvidiaGpuState::Collect(const core::SampleRequest& request, std::uint64_t now) {
    std::optional<NvidiaGpuResult> taken;
    std::uint64_t takenStartedNs = 0;
    {
        std::lock_guard lock(mailbox->mutex);
        if (mailbox->hasPending) {
            taken.emplace(std::move(mailbox->pending));
            takenStartedNs = mailbox->pendingReadStartedNs;
            mailbox->hasPending = false;
            mailbox->pending = NvidiaGpuResult{};
        }
    }
    if (taken) {
        held = std::move(*taken);
        heldReadStartedNs = takenStartedNs;
        heldReadDurationNs = held.readDurationNs;
        const bool spaced = held.status != 0 || held.readDurationNs > kSlowBackgroundReadNs;
        // Spacing counts from the read's start: a failed or slow read begun at 10 s makes the next
        // one due at 15 s, while after a quick one the next sample may read again.
        nextReadDueNs = spaced ? detail::SaturatingAdd(heldReadStartedNs, kNvmlSlowReadSpacingNs)
                               : heldReadStartedNs;
        hasHeld = true;
    }

    // A collection time before the held read's start means the clock was reset: read again.
    const bool due = !hasHeld || now >= nextReadDueNs || now < heldReadStartedNs;
    if (due) {
        bool inFlight = false;
        {
            std::lock_guard lock(mailbox->mutex);
            inFlight = mailbox->inFlight;
        }
        if (!inFlight) {
            // The reader gets its own copies of the binding pointer, paths and clock, because this
            // object may be destroyed before the read ends.
            StartBackgroundRead(mailbox, request, now,
                                [binding = binding, paths = paths, clock = readClock](
                                    const core::SampleRequest& readRequest, std::uint64_t readNow,
                                    const BackgroundReadCancelled&) {
                                    return ReadNvmlDevices(*binding, readRequest, readNow, paths,
                                                           clock);
                                });
        }
    }
    if (taken) return held;
    return HeldNvmlResult(held, heldReadStartedNs, heldReadDurationNs, now);
}

NvidiaGpuResult HeldNvmlResult(const NvidiaGpuResult& held, std::uint64_t readStartedNs,
                               std::uint64_t readDurationNs, std::uint64_t now) {
    NvidiaGpuResult copy = held;
    if (copy.status != 0) return copy;
    // A read started at 2.0 s and asked for at 3.25 s is 1250 ms old; a clock set back gives 0
    // instead of an unsigned wrap.
    const std::uint64_t ageMs = readStartedNs < now ? (now - readStartedNs) / 1'000'000 : 0;
    copy.message = "NVML device telemetry held from a read " + std::to_string(ageMs) +
                   " ms ago that took " + std::to_string(readDurationNs / 1'000'000) + " ms";
    if (readDurationNs > kSlowBackgroundReadNs) {
        copy.message +=
            "; a read that slow had to wake the device, so it is not repeated every "
            "sample";
    }
    return copy;
}

}  // namespace kavo::providers
