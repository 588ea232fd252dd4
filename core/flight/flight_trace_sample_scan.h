#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/flight/flight_trace.h"
#include "core/json/json_reader.h"

// The samples of a trace as the compact writer lays them out, read straight from the text.
// A full trace is tens of thousands of small objects: read as a JSON tree, each number and
// each container would cost an allocation of its own.

namespace kavo::core {

// The members of a sample after "t", in the file's order: each a series or a single reading.
struct FlightTraceSampleMember {
    std::string_view key;
    std::vector<std::optional<double>> FlightTraceSample::*series;
    std::optional<double> FlightTraceSample::*reading;
};
inline constexpr std::array<FlightTraceSampleMember, 10> kFlightTraceSampleMembers = {{
    {"performanceCores", &FlightTraceSample::performanceCores, nullptr},
    {"efficiencyCores", &FlightTraceSample::efficiencyCores, nullptr},
    {"gpu", nullptr, &FlightTraceSample::gpu},
    {"gpuEngines", &FlightTraceSample::gpuEngines, nullptr},
    {"npu", nullptr, &FlightTraceSample::npu},
    {"npuEngines", &FlightTraceSample::npuEngines, nullptr},
    {"mediaEngines", &FlightTraceSample::mediaEngines, nullptr},
    {"memory", nullptr, &FlightTraceSample::memory},
    {"thermalHotspot", nullptr, &FlightTraceSample::thermalHotspot},
    {"thermalSensors", &FlightTraceSample::thermalSensors, nullptr},
}};

// Reads `text`, which starts at the samples array, as that array followed by the root's closing
// brace and nothing but blanks. Succeeds only for text the tree reader reads alike and without
// error under `limits`: the compact layout, every number of JSON's form read by ParseJsonNumber,
// at most `valueBudget` JSON values (the array included). Empty for anything else, which the
// tree reader then judges.
std::optional<std::vector<FlightTraceSample>> ScanCompactTraceSamples(std::string_view text,
                                                                      const JsonLimits& limits,
                                                                      std::uint64_t valueBudget);

}  // namespace kavo::core
