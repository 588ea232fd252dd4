/*
 * Builds small telemetry frames in memory so tests can run without real sensors. A test starts
 * from the root-only frame, appends devices and readings, and sorts once at the end, because the
 * appending helpers leave entries in insertion order. The frame's generation is copied into each
 * reading's provenance, so the two agree as long as it is set before readings are added.
 */
#pragma once

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "core/telemetry/hardware_telemetry_frame.h"

namespace kavo::core::testing {

inline ValueProvenance FixtureProvenance(std::uint64_t generation = 5) {
    ValueProvenance provenance;
    provenance.sourceId = "test.sensors";
    provenance.generation = generation;
    provenance.sampledAtNs = 1'000;
    provenance.elapsedNs = 500'000'000;
    provenance.quality = ValueQuality::authoritative;
    return provenance;
}

// A coherent frame holding only the root device.
inline HardwareTelemetryFrame RootOnlyFrame(std::uint64_t generation = 5,
                                            std::int64_t sampledAt = 1'000) {
    HardwareTelemetryFrame frame;
    frame.generation = generation;
    frame.sampledAt = sampledAt;
    frame.inventoryGeneration = 3;
    frame.devices.emplace_back("system", TelemetryDeviceKind::system, "This computer", "");
    return frame;
}

// Finish with the returned reference before the frame grows or is sorted, since sorting moves
// entries and the reference may then name another device. Duplicate ids are not checked.
inline HardwareTelemetryDevice& AddDevice(HardwareTelemetryFrame& frame, std::string id,
                                          TelemetryDeviceKind kind) {
    frame.devices.emplace_back(id, kind, "Device " + id, "");
    return frame.devices.back();
}

// Adds a metric and its reading; the caller sorts the frame afterwards.
inline HardwareTelemetryReading& AddReading(
    HardwareTelemetryFrame& frame, const std::string& deviceId, const std::string& metricId,
    double value, TelemetryMetricGroup group = TelemetryMetricGroup::general,
    TelemetryUnit unit = TelemetryUnit::none) {
    ObservedValue<double> current = MakeObservedDouble(FixtureProvenance(frame.generation), value);
    // The metric has to be built before current is moved into the reading below, because both
    // carry the same observation.
    frame.metrics.emplace_back(
        TelemetryMetricKey{deviceId, metricId},
        TelemetryMetricDescription{"Metric " + metricId, group, unit, TelemetrySemantics::gauge,
                                   "scope", 0, true},
        current);
    HardwareTelemetryReading reading;
    reading.deviceId = deviceId;
    reading.metricId = metricId;
    reading.current = std::move(current);
    reading.statisticsEpoch = 1;
    frame.readings.push_back(std::move(reading));
    return frame.readings.back();
}

// Devices order by id, metrics and readings by device id and then metric id, so "cpu:package:0"
// comes before "system".
inline void SortFrame(HardwareTelemetryFrame& frame) {
    std::sort(frame.devices.begin(), frame.devices.end(),
              [](const auto& a, const auto& b) { return a.id < b.id; });
    auto byKey = [](const auto& a, const auto& b) {
        return std::tie(a.deviceId, a.metricId) < std::tie(b.deviceId, b.metricId);
    };
    std::sort(frame.metrics.begin(), frame.metrics.end(), byKey);
    std::sort(frame.readings.begin(), frame.readings.end(), byKey);
}

}  // namespace kavo::core::testing
