#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "core/model/system_snapshot.h"
#include "core/telemetry/hardware_telemetry_frame.h"

namespace kavo::test {

// Builds telemetry frames for the Power & Freq tests: devices, metrics and readings added by
// chained calls, kept in the frame's sort orders. A frame with the root device "system" and
// coherent readings passes ValidateHardwareTelemetry.
class SensorFrameBuilder {
  public:
    SensorFrameBuilder() {
        frame_.generation = 1;
        frame_.inventoryGeneration = 1;
    }

    // A device below `parent` ("" for the root).
    SensorFrameBuilder& Device(std::string id, core::TelemetryDeviceKind kind, std::string name,
                               std::string parent = "system", std::string detail = {}) {
        core::HardwareTelemetryDevice device;
        device.id = std::move(id);
        device.kind = kind;
        device.displayName = std::move(name);
        device.detail = std::move(detail);
        if (!parent.empty()) device.parentId = std::move(parent);
        const auto at = std::lower_bound(frame_.devices.begin(), frame_.devices.end(), device.id,
                                         [](const core::HardwareTelemetryDevice& d,
                                            const std::string& id) { return d.id < id; });
        frame_.devices.insert(at, std::move(device));
        return *this;
    }

    // A metric without statistics unless `statistics` is set; no reading yet.
    SensorFrameBuilder& Metric(std::string deviceId, std::string metricId, std::string name,
                               core::TelemetryMetricGroup group, core::TelemetryUnit unit,
                               bool statistics = false) {
        core::HardwareTelemetryMetric metric;
        metric.deviceId = std::move(deviceId);
        metric.metricId = std::move(metricId);
        metric.displayName = std::move(name);
        metric.group = group;
        metric.unit = unit;
        metric.statisticsSupported = statistics;
        Insert(frame_.metrics, std::move(metric));
        return *this;
    }
    // The component, native attribute and collector of the last metric added.
    SensorFrameBuilder& Described(std::string scope, std::string origin, std::string source) {
        last_->scope = std::move(scope);
        last_->origin = std::move(origin);
        last_->sourceId = std::move(source);
        return *this;
    }

    // The reading of the last metric added; statistics only when both are given.
    SensorFrameBuilder& Reading(std::optional<double> value,
                                core::ObservedValueStatus status = core::ObservedValueStatus::valid,
                                std::optional<double> minimum = std::nullopt,
                                std::optional<double> maximum = std::nullopt) {
        core::HardwareTelemetryReading reading;
        reading.deviceId = last_->deviceId;
        reading.metricId = last_->metricId;
        reading.current.status = status;
        reading.current.value = value;
        reading.statisticsEpoch = 1;
        if (minimum && maximum) {
            reading.minimum = minimum;
            reading.maximum = maximum;
            reading.average = (*minimum + *maximum) / 2;
            reading.sampleCount = 2;
        }
        Insert(frame_.readings, std::move(reading));
        return *this;
    }
    // A metric with a valid reading and no statistics.
    SensorFrameBuilder& Sensor(std::string deviceId, std::string metricId, std::string name,
                               core::TelemetryMetricGroup group, core::TelemetryUnit unit,
                               double value) {
        Metric(std::move(deviceId), std::move(metricId), std::move(name), group, unit);
        return Reading(value);
    }

    core::HardwareTelemetryFrame& Frame() { return frame_; }
    std::shared_ptr<const core::SystemSnapshot> Snapshot() const {
        auto snapshot = std::make_shared<core::SystemSnapshot>();
        snapshot->generation = frame_.generation;
        snapshot->hardwareTelemetry = std::make_shared<core::HardwareTelemetryFrame>(frame_);
        return snapshot;
    }

  private:
    template <typename Record>
    void Insert(std::vector<Record>& records, Record record) {
        const auto at = std::lower_bound(
            records.begin(), records.end(), record, [](const Record& a, const Record& b) {
                return std::tie(a.deviceId, a.metricId) < std::tie(b.deviceId, b.metricId);
            });
        const auto placed = records.insert(at, std::move(record));
        if constexpr (std::is_same_v<Record, core::HardwareTelemetryMetric>) last_ = &*placed;
    }

    core::HardwareTelemetryFrame frame_;
    // Valid until the next metric is added.
    core::HardwareTelemetryMetric* last_ = nullptr;
};

}  // namespace kavo::test
