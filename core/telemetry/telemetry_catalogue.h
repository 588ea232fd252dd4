#pragma once

#include "core/telemetry/telemetry_candidates.h"

namespace kavo::core {

struct SystemSnapshot;

// The processor package, logical processors, memory, system power, network totals and battery,
// derived from the snapshot's system record. With a stock, new entries take its spare nodes.
void AddSnapshotSystemTelemetry(const SystemSnapshot& snapshot, TelemetryDeviceMap& devices,
                                TelemetryMetricMap& metrics, TelemetryReadingMap& readings,
                                TelemetryWorkingStock* stock = nullptr);

// One device with its per-kind and engine metrics for every device of the snapshot, in order.
void AddSnapshotDeviceTelemetry(const SystemSnapshot& snapshot, TelemetryDeviceMap& devices,
                                TelemetryMetricMap& metrics, TelemetryReadingMap& readings,
                                TelemetryWorkingStock* stock = nullptr);

}  // namespace kavo::core
