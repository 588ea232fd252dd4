#include "providers/sensors/telemetry_inventory.h"

#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;

const std::string kSourceRevision = "1";

core::HardwareTelemetryReading AsStale(core::HardwareTelemetryReading reading) {
    if (core::HasUsableFiniteValue(reading.current)) {
        reading.current.status = ObservedValueStatus::stale;
    }
    return reading;
}

using MetricKey = std::pair<std::string, std::string>;

}  // namespace

void AddTelemetryReading(HardwareTelemetryInventory& inventory, const std::string& deviceId,
                         const std::string& metricId, const std::string& displayName,
                         core::TelemetryMetricGroup group, core::TelemetryUnit unit,
                         core::TelemetrySemantics semantics, const std::string& component,
                         const std::string& sourceId, const std::string& method, double value,
                         const core::ValueProvenance& provenance,
                         std::uint64_t expectedUpdatePeriod, bool statisticsAllowed) {
    if (!std::isfinite(value)) {
        return;
    }
    AppendTelemetryMetric(inventory, deviceId, metricId, displayName, group, unit, semantics,
                          component, sourceId, method, core::MakeObservedDouble(provenance, value),
                          expectedUpdatePeriod, statisticsAllowed);
}

void AppendTelemetryMetric(HardwareTelemetryInventory& inventory, const std::string& deviceId,
                           const std::string& metricId, const std::string& displayName,
                           core::TelemetryMetricGroup group, core::TelemetryUnit unit,
                           core::TelemetrySemantics semantics, const std::string& component,
                           const std::string& sourceId, const std::string& method,
                           const core::ObservedValue<double>& current,
                           std::uint64_t expectedUpdatePeriod, bool statisticsAllowed) {
    core::HardwareTelemetryMetric metric;
    metric.deviceId = deviceId;
    metric.metricId = metricId;
    metric.displayName = displayName;
    metric.group = group;
    metric.unit = unit;
    metric.semantics = semantics;
    metric.source = core::TelemetrySource::nativeOs;
    metric.scope = component;
    metric.sourceId = sourceId;
    metric.sourceVersion = kSourceRevision;
    metric.origin = method;
    metric.updatePeriodNs = expectedUpdatePeriod;
    metric.statisticsSupported = statisticsAllowed;
    inventory.metrics.push_back(std::move(metric));

    core::HardwareTelemetryReading reading;
    reading.deviceId = deviceId;
    reading.metricId = metricId;
    reading.current = current;
    inventory.readings.push_back(std::move(reading));
}

void MergeTelemetryInventory(HardwareTelemetryInventory& destination,
                             const HardwareTelemetryInventory& source, bool markStale) {
    destination.devices.insert(destination.devices.end(), source.devices.begin(),
                               source.devices.end());
    destination.metrics.insert(destination.metrics.end(), source.metrics.begin(),
                               source.metrics.end());
    destination.readings.reserve(destination.readings.size() + source.readings.size());
    for (const auto& reading : source.readings) {
        destination.readings.push_back(markStale ? AsStale(reading) : reading);
    }
}

CombinedTelemetryInventory CombineTelemetryInventories(const HardwareTelemetryInventory& older,
                                                       const HardwareTelemetryInventory& newer) {
    std::map<std::string, core::HardwareTelemetryDevice> devices;
    for (const auto* input : {&older, &newer}) {
        for (const auto& device : input->devices) {
            devices.insert_or_assign(device.id, device);
        }
    }
    std::map<MetricKey, core::HardwareTelemetryMetric> metrics;
    for (const auto* input : {&older, &newer}) {
        for (const auto& metric : input->metrics) {
            metrics.insert_or_assign(MetricKey{metric.deviceId, metric.metricId}, metric);
        }
    }
    std::map<MetricKey, core::HardwareTelemetryReading> readings;
    for (const auto& reading : older.readings) {
        readings.insert_or_assign(MetricKey{reading.deviceId, reading.metricId}, AsStale(reading));
    }
    std::set<MetricKey> newerKeys;
    for (const auto& reading : newer.readings) {
        MetricKey key{reading.deviceId, reading.metricId};
        readings.insert_or_assign(key, reading);
        newerKeys.insert(std::move(key));
    }

    CombinedTelemetryInventory combined;
    for (const auto& reading : older.readings) {
        if (!newerKeys.contains(MetricKey{reading.deviceId, reading.metricId})) {
            combined.readingsDropped = true;
            break;
        }
    }
    combined.inventory.devices.reserve(devices.size());
    for (auto& [id, device] : devices) {
        combined.inventory.devices.push_back(std::move(device));
    }
    combined.inventory.metrics.reserve(metrics.size());
    for (auto& [key, metric] : metrics) {
        combined.inventory.metrics.push_back(std::move(metric));
    }
    combined.inventory.readings.reserve(readings.size());
    for (auto& [key, reading] : readings) {
        combined.inventory.readings.push_back(std::move(reading));
    }
    return combined;
}

}  // namespace kavo::providers
