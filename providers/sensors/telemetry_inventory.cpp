/*
 * Builds and joins inventories of devices, metrics and readings, where a metric and its reading
 * are tied only by their pair of device id and metric id. The two adding functions push one metric
 * and one reading in the same call, so both lists grow together. Merging only concatenates lists
 * and can leave a key in them twice, while combining rebuilds them through ordered maps, so a key
 * comes out once and the newer entry wins. Both mark old readings through the same helper, and
 * nothing is kept between calls.
 */
#include "providers/sensors/telemetry_inventory.h"

#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;

const std::string kSourceRevision = "1";

// Takes its reading by value, so the caller's copy keeps its status. A reading without a usable
// finite value keeps the status it has, since there is no figure to call old.
core::HardwareTelemetryReading AsStale(core::HardwareTelemetryReading reading) {
    if (core::HasUsableFiniteValue(reading.current)) {
        reading.current.status = ObservedValueStatus::stale;
    }
    return reading;
}

using MetricKey = std::pair<std::string, std::string>;

}  // namespace

void AddTelemetryReading(HardwareTelemetryInventory& inventory, std::string_view deviceId,
                         std::string_view metricId,
                         const core::TelemetryMetricDescription& description,
                         const TelemetryReadingOrigin& origin, double value,
                         const core::ValueProvenance& provenance) {
    // Tested before either list is touched, so a NaN or an infinity cannot leave a metric behind
    // without its reading.
    if (!std::isfinite(value)) {
        return;
    }
    AppendTelemetryMetric(inventory, deviceId, metricId, description, origin,
                          core::MakeObservedDouble(provenance, value));
}

// Appends without looking for the key: a second call with the same two ids adds a second metric
// and a second reading. No device is added here, so that is left to the caller.
void AppendTelemetryMetric(HardwareTelemetryInventory& inventory, std::string_view deviceId,
                           std::string_view metricId,
                           const core::TelemetryMetricDescription& description,
                           const TelemetryReadingOrigin& origin,
                           const core::ObservedValue<double>& current) {
    core::HardwareTelemetryMetric metric({std::string(deviceId), std::string(metricId)},
                                         description);
    metric.source = core::TelemetrySource::nativeOs;
    metric.sourceId = origin.sourceId;
    metric.sourceVersion = kSourceRevision;
    metric.origin = origin.method;
    inventory.metrics.push_back(std::move(metric));

    core::HardwareTelemetryReading reading;
    reading.deviceId = deviceId;
    reading.metricId = metricId;
    reading.current = current;
    inventory.readings.push_back(std::move(reading));
}

void MergeTelemetryInventory(HardwareTelemetryInventory& destination,
                             const HardwareTelemetryInventory& source, bool markStale) {
    // The source must be another object than the destination, because a vector cannot insert its
    // own range into itself. The stale mark concerns readings alone; devices and metrics are
    // copied as they are.
    destination.devices.insert(destination.devices.end(), source.devices.begin(),
                               source.devices.end());
    destination.metrics.insert(destination.metrics.end(), source.metrics.begin(),
                               source.metrics.end());
    destination.readings.reserve(destination.readings.size() + source.readings.size());
    for (const auto& reading : source.readings) {
        destination.readings.push_back(markStale ? AsStale(reading) : reading);
    }
}

// With older readings A=1 and B=2 and newer ones B=3 and C=4, the result holds A=1 as stale, B=3
// and C=4, and readingsDropped is true because of A.
CombinedTelemetryInventory CombineTelemetryInventories(const HardwareTelemetryInventory& older,
                                                       const HardwareTelemetryInventory& newer) {
    std::map<std::string, core::HardwareTelemetryDevice> devices;
    // The older input has to come first, since insert_or_assign lets the later entry replace the
    // earlier one.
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
    // Once overlaid, the readings map no longer tells which side a key came from, so the newer
    // keys are also kept apart for the check below.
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
    // Walking the maps is what sorts the lists. Moving the values out is fine because the maps are
    // not read again.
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
