#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "core/telemetry/telemetry_candidates.h"
#include "core/telemetry/telemetry_node_stock.h"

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

// The builder's working maps and the frames it made, kept so that a warm frame refills what the
// last one used instead of allocating it again.
struct TelemetryBuilderWork {
    TelemetryDeviceMap devices;
    TelemetryMetricMap metrics;
    TelemetryReadingMap readings;
    TelemetryCandidateMap candidates;
    TelemetryWorkingStock stock;
    std::vector<const HardwareTelemetryMetric*> inventoryByKey;
    // Published frames may be read by several snapshots, so one is refilled only once the
    // builder is its only owner again.
    std::vector<std::shared_ptr<HardwareTelemetryFrame>> frames;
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
    TelemetryBuilderWork work;
};

// The sensor tree of one sample: the snapshot's own figures and devices, overlaid by the sensor
// inventory, with statistics carried over from earlier frames. Never returns null.
std::shared_ptr<const HardwareTelemetryFrame> BuildHardwareTelemetryFrame(
    HardwareTelemetryHistory& history, const SystemSnapshot& snapshot,
    const HardwareTelemetryInventory& inventory);

}  // namespace kavo::core
