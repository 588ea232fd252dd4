#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/model/device_snapshot.h"
#include "core/model/system_snapshot.h"

namespace kavo::host::linux_client {

struct SampleClockStep;
struct WindowSampleHistories;

// What the device pages (Summary and Performance) read of the window's device list, the
// histories behind every graph and the graph timeline, all fed before any page takes a sample.
// The window fills it once, beside the page's context.
struct DeviceViews {
    // The histories the window keeps behind every graph.
    std::function<const WindowSampleHistories&()> histories;
    // The window's device list, rebuilt from every sample; what the device pages show.
    std::function<const std::vector<core::DeviceSnapshot>&()> devices;
    // The factor the CPU's utilization is shown multiplied by (per-core statistics).
    std::function<double()> cpuPercentScale;
    // Where the graph timeline's newest edge stands now.
    std::function<std::uint64_t()> graphScrollPosition;
    // Puts the colour-keyed graphs and glow settings on every graph again, after a page
    // recoloured its own.
    std::function<void()> reapplyGraphLook;
    // Builds the device list again from the shown sample, after its saved order changed.
    std::function<void()> rebuildDevices;
    // Whether the devices of a kind are listed merged, and the user's choice to merge them.
    std::function<bool(core::DeviceKind)> devicesCombined;
    std::function<void(core::DeviceKind, bool)> combineDevices;
    // The sample clock's step for the sample being taken: whether it extends the page's own
    // graphs and whether their points follow a gap.
    std::function<const SampleClockStep&()> sampleClockStep;
};

}  // namespace kavo::host::linux_client
