#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/telemetry/hardware_telemetry_frame.h"

namespace kavo::providers {

struct HwmonChip;

// What a sensor base name such as temp1 or fan2 measures, and how to scale its integer.
struct HwmonSensorKind {
    core::TelemetryMetricGroup group = core::TelemetryMetricGroup::general;
    core::TelemetryUnit unit = core::TelemetryUnit::none;
    core::TelemetrySemantics semantics = core::TelemetrySemantics::gauge;
    double scale = 1.0;
    std::string displayName;
};

std::optional<HwmonSensorKind> HwmonSensorKindFor(std::string_view baseName);

// The frame-wide metric id for a sensor: a well-known key where the chip and label say what
// it measures, else an id unique to the chip and sensor.
std::string HwmonMetricIdFor(const HwmonChip& chip, std::string_view baseName,
                             std::string_view label, core::TelemetryMetricGroup group);

std::optional<std::string> ClassifyCpuSensor(core::TelemetryMetricGroup group,
                                             std::string_view label, bool ignoreTctl);

}  // namespace kavo::providers
