#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/observed_value.h"
#include "core/telemetry/frame_builder.h"
#include "core/telemetry/hardware_telemetry_frame.h"

namespace kavo::providers {

using core::HardwareTelemetryInventory;

struct CombinedTelemetryInventory {
    HardwareTelemetryInventory inventory;
    bool readingsDropped = false;  // some older reading had no newer one with its key
};

// Which collector a reading comes from, and how that collector read it.
struct TelemetryReadingOrigin {
    std::string_view sourceId;
    std::string_view method;
};

// Adds a metric with its reading; a non-finite value adds nothing, so a broken sensor is
// simply absent from the sample.
void AddTelemetryReading(HardwareTelemetryInventory& inventory, std::string_view deviceId,
                         std::string_view metricId,
                         const core::TelemetryMetricDescription& description,
                         const TelemetryReadingOrigin& origin, double value,
                         const core::ValueProvenance& provenance);

// As AddTelemetryReading with a ready current value of any status.
void AppendTelemetryMetric(HardwareTelemetryInventory& inventory, std::string_view deviceId,
                           std::string_view metricId,
                           const core::TelemetryMetricDescription& description,
                           const TelemetryReadingOrigin& origin,
                           const core::ObservedValue<double>& current);

// Appends the source behind the destination. With markStale, readings that hold a value
// are carried as stale: the way a failed source keeps its last figures visible.
void MergeTelemetryInventory(HardwareTelemetryInventory& destination,
                             const HardwareTelemetryInventory& source, bool markStale);

// Overlays a newer inventory on an older one by key; older readings the newer one lacks stay
// as stale values. The result is sorted by key.
CombinedTelemetryInventory CombineTelemetryInventories(const HardwareTelemetryInventory& older,
                                                       const HardwareTelemetryInventory& newer);

}  // namespace kavo::providers
