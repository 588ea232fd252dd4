// Arbitrary bytes as a flight trace file: reading never crashes, the direct reading of the
// compact layout agrees with the tree reader, whatever reads as a trace passes validation, and
// writing it out and reading it again gives the same trace and text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/flight/flight_trace_json.h"
#include "core/flight/flight_trace_validation.h"

using namespace kavo::core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FlightTraceLoadResult result =
        ParseFlightTrace(reinterpret_cast<const char*>(data), size);
    if (result.trace.has_value() != (result.status == FlightTraceLoadStatus::ok)) std::abort();
    const FlightTraceLoadResult tree =
        ParseFlightTraceTree(std::string_view(reinterpret_cast<const char*>(data), size));
    if (tree.status != result.status || tree.message != result.message ||
        !(tree.trace == result.trace)) {
        std::abort();
    }
    if (result.status != FlightTraceLoadStatus::ok) {
        if (result.message.empty()) std::abort();
        return 0;
    }
    if (!result.message.empty() || ValidateFlightTrace(*result.trace)) std::abort();
    const std::string text = SerializeFlightTrace(*result.trace);
    const FlightTraceLoadResult again = ParseFlightTrace(text.data(), text.size());
    if (again.status != FlightTraceLoadStatus::ok || !(*again.trace == *result.trace)) std::abort();
    if (SerializeFlightTrace(*again.trace) != text) std::abort();
    return 0;
}
