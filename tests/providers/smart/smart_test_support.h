/*
 * Builds the small disks and sample requests that the SMART tests feed in, and looks up the
 * telemetry rows that come out. A disk made from a name alone gets an id derived from that name,
 * so TelemetryIdOf can compute the same device id later without the snapshot. The Find functions
 * scan in order and return a pointer into the inventory they were given, which must therefore
 * outlive the result.
 */
#pragma once

#include <optional>
#include <string>

#include "core/engine/snapshot_source.h"
#include "core/model/device_snapshot.h"
#include "core/model/system_snapshot.h"
#include "core/telemetry/frame_builder.h"
#include "core/telemetry/hardware_telemetry_frame.h"

namespace kavo::providers::testing {

inline core::DeviceSnapshot Disk(const std::string& name, const std::string& id = {}) {
    core::DeviceSnapshot disk;
    disk.key.kind = core::DeviceKind::disk;
    // Disk("sda") gets the id "linux-block:name:sda". Passing an id lets two disks share a name
    // and still be told apart.
    disk.key.id = id.empty() ? "linux-block:name:" + name : id;
    disk.name = name;
    return disk;
}

inline std::string TelemetryIdOf(const std::string& name) {
    return core::TelemetryDeviceIdFor(Disk(name));
}

inline core::SampleRequest Request(std::uint64_t sequence = 1) {
    core::SampleRequest request;
    request.sequence = sequence;
    request.cadence = 1'000'000'000;
    request.elapsed = 1'000'000'000;
    return request;
}

inline const core::HardwareTelemetryReading* FindReading(
    const core::HardwareTelemetryInventory& inventory, const std::string& deviceId,
    const std::string& metricId) {
    for (const auto& reading : inventory.readings) {
        if (reading.deviceId == deviceId && reading.metricId == metricId) {
            return &reading;
        }
    }
    return nullptr;
}

// The reading's value, or none when the row is missing.
inline std::optional<double> ValueOf(const core::HardwareTelemetryInventory& inventory,
                                     const std::string& deviceId, const std::string& metricId) {
    const auto* reading = FindReading(inventory, deviceId, metricId);
    // A row without a value gives the same nullopt as a missing row; use FindReading where the
    // difference matters.
    if (reading == nullptr || !reading->current.value) {
        return std::nullopt;
    }
    return *reading->current.value;
}

inline const core::HardwareTelemetryMetric* FindMetric(
    const core::HardwareTelemetryInventory& inventory, const std::string& deviceId,
    const std::string& metricId) {
    for (const auto& metric : inventory.metrics) {
        if (metric.deviceId == deviceId && metric.metricId == metricId) {
            return &metric;
        }
    }
    return nullptr;
}

}  // namespace kavo::providers::testing
