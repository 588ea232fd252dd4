#pragma once

#include <cstdint>
#include <string_view>

#include "core/model/device_snapshot.h"
#include "core/model/observed_value.h"
#include "core/model/system_record.h"
#include "core/model/system_snapshot.h"

// Figures shown to the user prefer hardware telemetry: these functions return copies of a
// snapshot's records in which every figure with a usable telemetry reading takes that reading,
// and every other figure keeps the snapshot's own value. Summary, Performance and the tray read
// through them so one figure shows the same number everywhere. No unit is ever converted: each
// metric key names the unit its figure is stored in.
namespace kavo::host::linux_client {

// The current value of the reading (device id, metric key) when it may replace a figure:
// valid, zero or stale with a value, finite, and 0 when its status says zero. Null otherwise,
// also when the snapshot has no telemetry frame.
const core::ObservedValue<double>* FindUsableTelemetryValue(const core::SystemSnapshot& snapshot,
                                                            std::string_view deviceId,
                                                            std::string_view metricKey);

// The usable reading, status and provenance included, or a copy of the fallback.
core::ObservedValue<double> FindTelemetryValue(const core::SystemSnapshot& snapshot,
                                               std::string_view deviceId,
                                               std::string_view metricKey,
                                               const core::ObservedValue<double>& fallback);

// As FindTelemetryValue, but the reading must also be a whole number from 0 below 2^64.
core::ObservedValue<std::uint64_t> FindTelemetryCount(
    const core::SystemSnapshot& snapshot, std::string_view deviceId, std::string_view metricKey,
    const core::ObservedValue<std::uint64_t>& fallback);

// The "memory.utilization.used_pct" reading of the device, else used ÷ capacity in percent
// (at most 100) when both counts are usable and the capacity is not 0, else the fallback.
core::ObservedValue<double> OverlayMemoryUtilization(
    const core::SystemSnapshot& snapshot, std::string_view deviceId,
    const core::ObservedValue<double>& fallback, const core::ObservedValue<std::uint64_t>& used,
    const core::ObservedValue<std::uint64_t>& capacity);

// A copy of the device with the figures of its kind overlaid; other and thermal devices come
// back unchanged.
core::DeviceSnapshot OverlayDeviceTelemetry(const core::SystemSnapshot& snapshot,
                                            const core::DeviceSnapshot& device);

// A copy of the snapshot's system record with its processor, memory, power, network and
// per-processor figures overlaid.
core::SystemRecord OverlaySystemTelemetry(const core::SystemSnapshot& snapshot);

}  // namespace kavo::host::linux_client
