#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/flight/flight_trace.h"

namespace kavo::core {

// The user messages of the trace format, shown unchanged in the recorder page's status line.
// The reader and the validation share them, so a refusal reads the same either way.
inline constexpr std::string_view kTraceInvalidVersionMessage =
    "This trace has an invalid format version.";
inline constexpr std::string_view kTraceNewerVersionMessage =
    "This trace was written by a newer version of KAVO and cannot be read.";
inline constexpr std::string_view kTraceIncompatiblePlatformMessage =
    "This trace was written for an incompatible platform.";
inline constexpr std::string_view kTraceTimestampsMessage =
    "The trace timestamps are invalid or out of order.";

// Empty, "linux", "macos" or "windows" in any ASCII letter case.
bool IsKnownTracePlatform(std::string_view text) noexcept;

// The first failing rule's message, or none when the header is valid.
std::optional<std::string> ValidateFlightTraceHeader(const FlightTraceHeader& header);

// Every rule a trace passes before it is saved and after it is read; the first failing rule's
// message, or none.
std::optional<std::string> ValidateFlightTrace(const FlightTrace& trace);

}  // namespace kavo::core
