/*
 * Maps the base name of an hwmon sensor, such as temp1, and its label to a kind and a metric id.
 * The kind comes from a prefix table and carries the scale that turns the raw integer into the
 * unit. The id starts as one built from the chip slug and base name, and is replaced by a shared
 * key when the chip type and label identify the quantity. The CPU classifier runs last, so on a
 * CPU package chip its answer overrides the earlier ones.
 */
#include "providers/sensors/hwmon_naming.h"

#include <array>

#include "providers/procfs/text_parsers.h"
#include "providers/sensors/hwmon_chip.h"
#include "providers/sensors/stable_slug_id.h"

namespace kavo::providers {
namespace {

using Group = core::TelemetryMetricGroup;
using Unit = core::TelemetryUnit;
using Semantics = core::TelemetrySemantics;

// The raw integer times scale gives a value in unit: 45000 from a temp sensor times 0.001 is 45
// degrees Celsius.
struct KindRow {
    std::string_view prefix;
    core::TelemetryMetricGroup group;
    core::TelemetryUnit unit;
    core::TelemetrySemantics semantics;
    double scale;
    std::string_view namePrefix;
};

// The first row whose prefix starts the base name wins.
constexpr std::array<KindRow, 6> kKinds = {{
    {"temp", Group::temperatures, Unit::celsius, Semantics::gauge, 0.001, "Temperature "},
    {"power", Group::powers, Unit::watts, Semantics::gauge, 0.000001, "Power "},
    {"energy", Group::powers, Unit::joules, Semantics::monotonicCounter, 0.000001, "Energy "},
    {"in", Group::voltages, Unit::volts, Semantics::gauge, 0.001, "Voltage "},
    {"fan", Group::speed, Unit::rpm, Semantics::gauge, 1.0, "Fan "},
    {"freq", Group::clocks, Unit::hertz, Semantics::gauge, 1.0, "Clock "},
}};

// Changes only A to Z, independent of the locale; other bytes, including UTF-8 sequences, pass
// through.
std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Expects a lower-case label and a base name that starts with the four letters of temp, which the
// caller has checked before substr(4). A composite label wins over the number.
std::optional<std::string> NvmeTemperatureId(std::string_view baseName, std::string_view label) {
    if (Contains(label, "composite")) {
        return "storage.temperature.composite_c";
    }
    // No number, or number 0, gives no known id, so the caller keeps the chip-specific one.
    std::uint32_t index = 0;
    if (!ParseDecimalDigitsUInt32(baseName.substr(4), &index) || index == 0) {
        return std::nullopt;
    }
    if (index == 1) {
        return "storage.temperature.composite_c";
    }
    // temp1 is the composite value, so the sensors proper start at temp2: temp3 becomes sensor.2.
    return "storage.temperature.sensor." + std::to_string(index - 1) + "_c";
}

// The order decides: a temp1 labelled junction is the hotspot, and only a temp1 without a hotspot
// or soc label falls through to the main temperature.
std::optional<std::string> GpuTemperatureId(std::string_view baseName, std::string_view label) {
    if (Contains(label, "hotspot") || Contains(label, "junction")) {
        return "gpu.temperature.hotspot_c";
    }
    if (Contains(label, "soc")) {
        return "gpu.temperature.soc_c";
    }
    if (baseName == "temp1" || Contains(label, "edge") || label == "gpu" || label == "pkg") {
        return "gpu.temperature.main_c";
    }
    return std::nullopt;
}

}  // namespace

std::optional<HwmonSensorKind> HwmonSensorKindFor(std::string_view baseName) {
    for (const auto& row : kKinds) {
        if (baseName.starts_with(row.prefix)) {
            HwmonSensorKind kind;
            kind.group = row.group;
            kind.unit = row.unit;
            kind.semantics = row.semantics;
            kind.scale = row.scale;
            kind.displayName = std::string(row.namePrefix);
            // The rest after the prefix is appended, so temp1 is shown as Temperature 1.
            kind.displayName.append(baseName.substr(row.prefix.size()));
            return kind;
        }
    }
    return std::nullopt;
}

std::string HwmonMetricIdFor(const HwmonChip& chip, std::string_view baseName,
                             std::string_view label, core::TelemetryMetricGroup group) {
    std::string id = "hwmon." + chip.slug + "." + StableSlugId(baseName);
    const std::string lower = ToLowerAscii(label);
    if (baseName.starts_with("temp")) {
        std::optional<std::string> known;
        if (chip.name == "nvme") {
            known = NvmeTemperatureId(baseName, lower);
        } else if (chip.isGpuChip) {
            known = GpuTemperatureId(baseName, lower);
        }
        if (known) {
            id = std::move(*known);
        }
    }
    // Energy counters share the power group, but a joule counter must never take the key
    // that consumers read as watts; they keep their chip-specific id.
    if (chip.isCpuPackage && !baseName.starts_with("energy")) {
        // A label the classifier does not know returns nothing and leaves the id chosen so far.
        if (auto cpuId = ClassifyCpuSensor(group, lower, chip.ignoreTctl)) {
            id = std::move(*cpuId);
        }
    }
    return id;
}

// Lower-cases the label itself, so callers may pass it in its original case. The group selects the
// key first: package means a temperature in one group and a power in another.
std::optional<std::string> ClassifyCpuSensor(core::TelemetryMetricGroup group,
                                             std::string_view label, bool ignoreTctl) {
    const std::string lower = ToLowerAscii(label);
    switch (group) {
        case Group::temperatures:
            // Labels are matched whole except for the package id prefix, which accepts whatever
            // number follows. Tctl counts only when the chip was classified with ignoreTctl off.
            if (lower == "tdie" || lower == "package" || lower.starts_with("package id ") ||
                lower == "package temperature" || (lower == "tctl" && !ignoreTctl)) {
                return "cpu.package.temperature_c";
            }
            break;
        case Group::powers:
            if (lower == "ppt" || lower == "package" || lower == "package power") {
                return "cpu.package.power_w";
            }
            if (lower == "cores" || lower == "core power" || lower == "pp0") {
                return "cpu.cores.power_w";
            }
            break;
        case Group::voltages:
            if (lower == "vcore" || lower == "core voltage") {
                return "cpu.voltage.average_core_v";
            }
            break;
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace kavo::providers
