#pragma once

#include <string_view>

#include "core/telemetry/hardware_telemetry_frame.h"

namespace kavo::core {

// The key of the first incoherence of the frame ("hardwareTelemetry.…"), or an empty view when
// the frame is coherent. Reads only; allocates nothing.
std::string_view ValidateHardwareTelemetry(const HardwareTelemetryFrame& frame) noexcept;

}  // namespace kavo::core
