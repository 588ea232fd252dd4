#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The records of a flight trace: the machine's load over time as one ".kavotrace" document.
// Texts are UTF-8 bytes; an absent optional is "no reading", never zero.

namespace kavo::core {

// The limits are chosen together: whatever the recorder can capture can be saved, and whatever
// is saved can be read back under the reader's JSON limits.
inline constexpr std::uint32_t kFlightTraceVersion = 1;
inline constexpr std::uint64_t kFlightTraceMaxSamples = 21'600;
inline constexpr double kFlightTraceMaxSeconds = 604'800.0;        // seven days
inline constexpr std::uint64_t kFlightTraceMaxBytes = 33'554'432;  // 32 MiB
inline constexpr std::uint64_t kFlightTraceMaxValues = 2'100'000;

struct FlightTraceSample {
    double t = 0;  // seconds since the first sample
    std::vector<std::optional<double>> performanceCores;
    std::vector<std::optional<double>> efficiencyCores;
    std::optional<double> gpu;
    std::vector<std::optional<double>> gpuEngines;
    std::optional<double> npu;
    std::vector<std::optional<double>> npuEngines;
    std::vector<std::optional<double>> mediaEngines;
    std::optional<double> memory;
    std::optional<double> thermalHotspot;
    std::vector<std::optional<double>> thermalSensors;

    friend bool operator==(const FlightTraceSample&, const FlightTraceSample&) = default;
};

// The hardware seen when the recording started; every sample's series follow its lists.
struct FlightTraceHeader {
    std::string sourcePlatform;
    std::string machine;
    std::uint64_t performanceCoreCount = 0;
    std::uint64_t efficiencyCoreCount = 0;
    std::optional<std::uint64_t> gpuCoreCount;
    std::vector<std::string> gpuEngineNames;
    std::vector<std::string> performanceCoreLabels;
    std::vector<std::string> efficiencyCoreLabels;
    std::vector<std::string> npuEngineNames;
    std::vector<std::string> mediaEngineNames;
    std::vector<std::string> thermalSensorNames;
    std::vector<std::string> thermalSensorKeys;
    std::string npuDetail;
    bool npuActiveResidency = false;
    std::optional<double> memoryTotalBytes;

    friend bool operator==(const FlightTraceHeader&, const FlightTraceHeader&) = default;
};

// Owns its header and samples; moved, not shared.
struct FlightTrace {
    std::uint32_t version = kFlightTraceVersion;
    std::string recordedAt;
    FlightTraceHeader header;
    std::vector<FlightTraceSample> samples;

    friend bool operator==(const FlightTrace&, const FlightTrace&) = default;
};

enum class FlightTraceLoadStatus : std::int32_t {
    ok = 0,
    invalid = 1,
    newerVersion = 2,
    incompatiblePlatform = 3,
    tooLarge = 4,
    notRegularFile = 5,
    readFailed = 6,
};

struct FlightTraceLoadResult {
    FlightTraceLoadStatus status = FlightTraceLoadStatus::invalid;
    std::optional<FlightTrace> trace;  // present exactly when status is ok
    std::string message;               // empty on success, else the user message
};

}  // namespace kavo::core
