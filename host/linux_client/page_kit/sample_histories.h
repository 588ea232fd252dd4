#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "core/model/device_snapshot.h"
#include "core/model/observed_value.h"
#include "core/model/system_record.h"

// The bounded histories behind every graph of the window: one per device, logical processor,
// core type, GPU engine, GPU memory and disk direction, all on the sample-time timeline.
namespace kavo::host::linux_client {

// One point of a graph series; `marker` says the point follows a gap in the samples.
struct HistorySample {
    std::uint64_t sequence = 0;
    double value = 0.0;
    bool valid = false;
    bool marker = false;
};

// A primary and an optional secondary series with a sliding peak of the primary that never
// drops below 1.0. Only newer samples are appended, so a pass re-run over the same snapshot
// adds nothing.
struct SampleHistory {
    std::deque<HistorySample> primary;
    std::deque<HistorySample> secondary;
    double peak = 1.0;
    // Decreasing values of the kept valid samples with their sequences: the front is the peak,
    // and each value enters and leaves once, so the peak never rescans the series.
    std::deque<std::pair<std::uint64_t, double>> peakWindow;
    // The feed that last saw this series' device; a feed drops the entries it did not see.
    std::uint64_t feedMark = 0;

    void AppendPrimary(std::uint64_t capacity, HistorySample sample);
    void AppendSecondary(std::uint64_t capacity, HistorySample sample);
    double Trim(std::uint64_t capacity);
    void AppendWithGapCheck(std::uint64_t sequence, bool valid, std::int64_t requestedInterval,
                            std::uint64_t capacity, bool due, double value);
};

// Whether a point at `sequence` after one at `last` follows a gap: more than five requested
// intervals apart, or more than 5 ns while paused (interval 0 or 1).
bool IsSampleGap(std::uint64_t last, std::uint64_t sequence, std::int64_t requestedInterval);

// The value a device's graph shows and whether the point counts as valid.
struct DeviceGraphPoint {
    double value = 0.0;
    bool valid = false;
};
DeviceGraphPoint DeviceGraphValue(const core::DeviceSnapshot& device);

using DiskIoHistory = std::pair<SampleHistory, SampleHistory>;  // read, then write

struct WindowSampleHistories {
    std::map<core::DeviceKey, SampleHistory, core::DeviceKeyLess> devices;
    std::map<std::uint16_t, SampleHistory> processors;
    std::map<std::int32_t, SampleHistory> coreTypes;  // 1 performance, 2 efficiency cores
    std::map<core::DeviceKeyText, SampleHistory, core::DeviceKeyTextLess> engines;
    std::map<core::DeviceKey, SampleHistory, core::DeviceKeyLess> gpuMemory;
    std::map<core::DeviceKey, DiskIoHistory, core::DeviceKeyLess> diskIo;
    std::uint64_t feeds = 0;

    // Series kept, weighted as the memory budget counts them.
    std::uint64_t SeriesWeight() const;
    void TrimAll(std::uint64_t capacity);
};

// What one feed needs besides the figures.
struct HistoryFeed {
    std::uint64_t sampledAt = 0;
    std::int64_t requestedInterval = 0;
    std::uint64_t capacity = 2;
    bool due = false;
};

// Feeds the device, GPU memory, engine and disk histories from the window device list and
// drops those of devices and engines that are gone. Returns whether a GPU was fed.
bool AppendDeviceHistories(WindowSampleHistories& histories,
                           const std::vector<core::DeviceSnapshot>& devices,
                           const core::ObservedValue<double>& cpuKernelPercent,
                           const HistoryFeed& feed);

// Feeds one history per logical processor and per core type.
void AppendProcessorHistories(WindowSampleHistories& histories,
                              const std::vector<core::LogicalProcessorSnapshot>& processors,
                              const HistoryFeed& feed);

}  // namespace kavo::host::linux_client
