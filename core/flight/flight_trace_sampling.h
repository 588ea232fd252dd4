#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/flight/flight_trace.h"
#include "core/model/device_snapshot.h"
#include "core/model/system_record.h"
#include "core/model/system_snapshot.h"

// Snapshots into trace records. Series are matched by label, name or key, never by position,
// so a core, engine or sensor that disappears leaves a gap in its own series only.

namespace kavo::core {

struct ThermalSensorReading {
    std::string key;
    std::string name;
    std::optional<double> value;  // degrees Celsius
};

struct CoreReading {
    std::string label;
    std::optional<double> value;  // percent busy
};

// The header that fixes which cores, engines and sensors a recording follows, in which order.
FlightTraceHeader BuildFlightTraceHeader(const SystemSnapshot& snapshot, std::string_view platform);

// One sample at `t` seconds whose series follow `header`.
FlightTraceSample BuildFlightTraceSample(const SystemSnapshot& snapshot,
                                         const FlightTraceHeader& header, double t);

// The part of a snapshot that headers and samples are built from: its stamps, system record,
// devices and telemetry frame. The process, session and exited lists, most of a snapshot's
// size, are left out, so a copy kept for a later recording stays cheap.
SystemSnapshot FlightTraceInput(const SystemSnapshot& snapshot);

// "CPU 5", or "CPU 1:5" outside processor group 0.
std::string CoreLabel(const LogicalProcessorSnapshot& processor);

// Video, encode, decode, codec, media or ProRes in the name, in any ASCII letter case.
bool IsMediaEngineName(std::string_view name);

// The Celsius temperature metrics of the telemetry frame, in the frame's order.
std::vector<ThermalSensorReading> CollectThermalSensors(const SystemSnapshot& snapshot);

// Always `count` entries: by label when the header has one per core, else by position among
// the snapshot's processors of `coreClass`.
std::vector<std::optional<double>> BuildCoreSeries(const std::vector<std::string>& labels,
                                                   std::uint64_t count,
                                                   const std::vector<CoreReading>& cores,
                                                   const SystemSnapshot& snapshot,
                                                   LogicalProcessorClass coreClass);

// One entry per name: the first engine of `device` with that display name and media kind.
std::vector<std::optional<double>> BuildEngineSeries(const DeviceSnapshot* device,
                                                     const std::vector<std::string>& names,
                                                     bool media);

}  // namespace kavo::core
