#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "core/model/observed_value.h"
#include "core/model/system_snapshot.h"

// Reading texts of the Summary page and the details panes beyond the shared value texts:
// durations, rates, whole and compact percentages, and one telemetry lookup.
namespace kavo::host::linux_client {

// "m:ss.hh" below an hour, "h:mm:ss" from an hour.
QString FormatDurationReading(const core::ObservedValue<std::uint64_t>& nanoseconds);
QString FormatThroughputReading(const core::ObservedValue<double>& bytesPerSecond);
QString FormatByteRateReading(const core::ObservedValue<double>& bytesPerSecond);
QString FormatWholePercent(double percent);
// One decimal below 10 %, whole percent from there.
QString FormatScorePercent(double percent);
QString FormatOneDecimalPercent(double percent);

// The current value of a telemetry reading when it can be shown, else null.
const core::ObservedValue<double>* FindUsableTelemetryValue(const core::SystemSnapshot& snapshot,
                                                            const std::string& deviceId,
                                                            const std::string& metricId);

}  // namespace kavo::host::linux_client
