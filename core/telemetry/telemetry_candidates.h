#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/model/observed_value.h"
#include "core/telemetry/hardware_telemetry_frame.h"

namespace kavo::core {

// Orders anything with `deviceId` and `metricId` members (keys, metrics, readings) by device id,
// then metric id, as byte strings, so maps keyed by TelemetryMetricKey can be searched with a
// record or a view without building a key.
struct TelemetryKeyLess {
    using is_transparent = void;

    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        const int byDevice = std::string_view(a.deviceId).compare(std::string_view(b.deviceId));
        if (byDevice != 0) {
            return byDevice < 0;
        }
        return std::string_view(a.metricId) < std::string_view(b.metricId);
    }
};

struct TelemetryMetricKeyView {
    std::string_view deviceId;
    std::string_view metricId;
};

using TelemetryDeviceMap = std::map<std::string, HardwareTelemetryDevice, std::less<>>;
using TelemetryMetricMap = std::map<TelemetryMetricKey, HardwareTelemetryMetric, TelemetryKeyLess>;
using TelemetryReadingMap =
    std::map<TelemetryMetricKey, HardwareTelemetryReading, TelemetryKeyLess>;

// One offer of a figure for a (deviceId, metricId) key.
struct TelemetryCandidate {
    HardwareTelemetryMetric metric;
    HardwareTelemetryReading reading;
    bool fromSnapshotFigures = false;
};

using TelemetryCandidateMap = std::map<TelemetryMetricKey, TelemetryCandidate, TelemetryKeyLess>;

// True when `offered` is to replace `held`. Fresher values, vendor interfaces, sensor readings and
// newer samples win; every remaining tie is settled by a fixed order so that equal offers never
// replace each other.
bool PreferTelemetryCandidate(const TelemetryCandidate& offered, const TelemetryCandidate& held);

// A total order over metric definitions, ignoring the key.
bool MetricDefinitionLess(const HardwareTelemetryMetric& a, const HardwareTelemetryMetric& b);

void MergeTelemetryCandidate(TelemetryCandidateMap& candidates, TelemetryCandidate candidate);

template <typename Map>
struct TelemetryNodeStock;
struct TelemetryWorkingStock;

// The same, copying the candidate into a node from `stock` (or the one that holds its key).
void MergeTelemetryCandidate(TelemetryCandidateMap& candidates, const TelemetryCandidate& candidate,
                             TelemetryNodeStock<TelemetryCandidateMap>& stock);

// Add one figure to the working maps unless no collector attempted it; an entry already held under
// the key is replaced only when the new figure is preferred. With a stock, new entries take its
// spare nodes.
void AddTelemetryCandidate(TelemetryMetricMap& metrics, TelemetryReadingMap& readings,
                           std::string_view deviceId, std::string_view metricId,
                           const TelemetryMetricDescription& description,
                           const ObservedValue<double>& value,
                           TelemetryWorkingStock* stock = nullptr);

void AddUnsignedTelemetryCandidate(TelemetryMetricMap& metrics, TelemetryReadingMap& readings,
                                   std::string_view deviceId, std::string_view metricId,
                                   const TelemetryMetricDescription& description,
                                   const ObservedValue<std::uint64_t>& value,
                                   TelemetryWorkingStock* stock = nullptr);

}  // namespace kavo::core
