#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "core/telemetry/telemetry_candidates.h"

namespace kavo::core {

struct SystemSnapshot;

// What the sensor collectors gathered for one sample, in any order; a key may repeat, and the
// statistics fields of the readings are ignored.
struct HardwareTelemetryInventory {
    std::vector<HardwareTelemetryDevice> devices;
    std::vector<HardwareTelemetryMetric> metrics;
    std::vector<HardwareTelemetryReading> readings;
};

struct TelemetryStatisticsEntry {
    double minimum = 0.0;
    double maximum = 0.0;
    double average = 0.0;
    std::uint64_t sampleCount = 0;
    std::uint64_t lastStamp = 0;  // sample generation of the last value taken in
    std::uint64_t statisticsEpoch = 0;
};

// What one frame hands to the next: running statistics and the last stored inventory. One per
// platform-services instance; only BuildHardwareTelemetryFrame touches it.
struct HardwareTelemetryHistory {
    std::mutex mutex;  // guards every member below
    std::map<TelemetryMetricKey, TelemetryStatisticsEntry, TelemetryKeyLess> statistics;
    std::vector<HardwareTelemetryDevice> previousDevices;  // sorted by id
    std::vector<HardwareTelemetryMetric> previousMetrics;  // sorted by key
    std::uint64_t inventoryGeneration = 0;
    std::uint64_t statisticsEpoch = 1;
};

// The sensor tree of one sample: the snapshot's own figures and devices, overlaid by the sensor
// inventory, with statistics carried over from earlier frames. Never returns null.
std::shared_ptr<const HardwareTelemetryFrame> BuildHardwareTelemetryFrame(
    HardwareTelemetryHistory& history, const SystemSnapshot& snapshot,
    const HardwareTelemetryInventory& inventory);

}  // namespace kavo::core
