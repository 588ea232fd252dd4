#pragma once

#include <QString>
#include <cstdint>

#include "core/model/observed_value.h"

// Reading texts of the Summary page and the details panes beyond the shared value texts:
// durations, rates, whole and compact percentages.
namespace kavo::host::linux_client {

// "m:ss.hh" below an hour, "h:mm:ss" from an hour.
QString FormatDurationReading(const core::ObservedValue<std::uint64_t>& nanoseconds);
QString FormatThroughputReading(const core::ObservedValue<double>& bytesPerSecond);
QString FormatByteRateReading(const core::ObservedValue<double>& bytesPerSecond);
QString FormatWholePercent(double percent);
// One decimal below 10 %, whole percent from there.
QString FormatScorePercent(double percent);
QString FormatOneDecimalPercent(double percent);

}  // namespace kavo::host::linux_client
