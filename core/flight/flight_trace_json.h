#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/flight/flight_trace.h"
#include "core/json/json_value.h"
#include "core/json/json_writer.h"

// The ".kavotrace" document: one compact JSON object, nothing before or after it.

namespace kavo::core {

// The whole document into `writer`, every member always written, in the file's order.
void WriteFlightTraceJson(JsonWriter& writer, std::uint32_t version, std::string_view recordedAt,
                          const FlightTraceHeader& header,
                          const std::vector<FlightTraceSample>& samples);

// One sample object; the recorder writes a sample alone to learn what it adds to the document.
void WriteFlightTraceSampleJson(JsonWriter& writer, const FlightTraceSample& sample);

std::string SerializeFlightTrace(const FlightTrace& trace);

// Reads and validates one document; a refusal carries its status and the user message and no
// trace. Never throws for bad input.
FlightTraceLoadResult ParseFlightTrace(const char* text, std::size_t length);

// The same reading through a whole JSON tree, whatever the layout; ParseFlightTrace reads the
// compact layout faster and must agree with this on every input.
FlightTraceLoadResult ParseFlightTraceTree(std::string_view document);

// A load that refused the trace: its status and the message the user sees, no trace.
FlightTraceLoadResult TraceRefusal(FlightTraceLoadStatus status, std::string message);

// Member readers over a parsed object. A missing member is never an error by itself; a member
// of the wrong kind clears `typesOk` where the reader takes it.
std::string ReadTraceString(const std::vector<JsonMember>& object, std::string_view key);
std::vector<std::string> ReadTraceStringArray(const std::vector<JsonMember>& object,
                                              std::string_view key, bool& typesOk);
std::vector<std::optional<double>> ReadTraceNumberArray(const std::vector<JsonMember>& object,
                                                        std::string_view key, bool& typesOk);
std::optional<double> ReadTraceNumber(const JsonValue& value);
// Plain decimal digits only: no sign, fraction or exponent.
std::optional<std::uint64_t> ReadTraceUnsigned(const JsonValue& value);

}  // namespace kavo::core
