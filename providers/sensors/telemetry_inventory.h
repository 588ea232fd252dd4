#pragma once

#include <cstdint>
#include <string>

#include "core/model/observed_value.h"
#include "core/telemetry/frame_builder.h"
#include "core/telemetry/hardware_telemetry_frame.h"

namespace kavo::providers {

using core::HardwareTelemetryInventory;

struct CombinedTelemetryInventory {
    HardwareTelemetryInventory inventory;
    bool readingsDropped = false;  // some older reading had no newer one with its key
};

// Adds a metric with its reading; a non-finite value adds nothing, so a broken sensor is
// simply absent from the sample.
void AddTelemetryReading(HardwareTelemetryInventory& inventory, const std::string& deviceId,
                         const std::string& metricId, const std::string& displayName,
                         core::TelemetryMetricGroup group, core::TelemetryUnit unit,
                         core::TelemetrySemantics semantics, const std::string& component,
                         const std::string& sourceId, const std::string& method, double value,
                         const core::ValueProvenance& provenance,
                         std::uint64_t expectedUpdatePeriod, bool statisticsAllowed);

// As AddTelemetryReading with a ready current value of any status.
void AppendTelemetryMetric(HardwareTelemetryInventory& inventory, const std::string& deviceId,
                           const std::string& metricId, const std::string& displayName,
                           core::TelemetryMetricGroup group, core::TelemetryUnit unit,
                           core::TelemetrySemantics semantics, const std::string& component,
                           const std::string& sourceId, const std::string& method,
                           const core::ObservedValue<double>& current,
                           std::uint64_t expectedUpdatePeriod, bool statisticsAllowed);

// Appends the source behind the destination. With markStale, readings that hold a value
// are carried as stale: the way a failed source keeps its last figures visible.
void MergeTelemetryInventory(HardwareTelemetryInventory& destination,
                             const HardwareTelemetryInventory& source, bool markStale);

// Overlays a newer inventory on an older one by key; older readings the newer one lacks stay
// as stale values. The result is sorted by key.
CombinedTelemetryInventory CombineTelemetryInventories(const HardwareTelemetryInventory& older,
                                                       const HardwareTelemetryInventory& newer);

}  // namespace kavo::providers
