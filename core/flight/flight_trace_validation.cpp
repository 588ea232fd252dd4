/*
 * Decides whether a flight trace is acceptable by running ordered checks and returning the first
 * broken rule's message, or nothing when all hold. ValidateFlightTrace goes through version,
 * header, recording date and sample count before it derives four series widths from the header and
 * the first sample. It then hands each sample, with its predecessor, to the per-sample check. The
 * header's rules can also be run alone. Nothing is kept between calls, and the trace is only read.
 */
#include "core/flight/flight_trace_validation.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/text/ascii.h"

namespace kavo::core {

namespace {

// These limits are inclusive and count bytes, not characters: a machine text of 4,096 bytes passes
// and one of 4,097 fails.
constexpr std::size_t kTraceMaxTextBytes = 4'096;
constexpr std::size_t kTraceMaxNameBytes = 512;
constexpr std::size_t kTraceMaxListEntries = 256;
constexpr std::uint64_t kTraceMaxCoreCount = 256;
constexpr std::uint64_t kTraceMaxGpuCoreCount = 2'048;
// The capacity must stay strictly below this bound. 2^63 is exact as a double while 2^63 - 1 is
// not, so the strict comparison is what keeps an accepted capacity within a signed 64-bit integer.
constexpr double kTraceMemoryCapacityBound = 9'223'372'036'854'775'808.0;  // 2^63

bool TraceNameListFits(const std::vector<std::string>& names) {
    if (names.size() > kTraceMaxListEntries) return false;
    for (const std::string& name : names) {
        if (name.size() > kTraceMaxNameBytes) return false;
    }
    return true;
}

// The width every sample's series must have: the header's name count, or, for a header without
// names, the first sample's own width.
std::size_t TraceSeriesWidth(const std::vector<std::string>& names,
                             const std::vector<std::optional<double>>& firstSeries) {
    // Three GPU engine names demand three entries in every sample. With no names and two entries
    // in the first sample, every later sample needs two.
    return names.empty() ? firstSeries.size() : names.size();
}

// An absent value passes, because a gap in a series is legitimate. A present one must be finite,
// with both bounds included, so 0 and 100 are valid percentages.
bool TraceValueWithin(const std::optional<double>& value, double low, double high) {
    return !value || (std::isfinite(*value) && *value >= low && *value <= high);
}

bool TraceSeriesWithin(const std::vector<std::optional<double>>& series, double low, double high) {
    for (const std::optional<double>& value : series) {
        if (!TraceValueWithin(value, low, high)) return false;
    }
    return true;
}

// `widths` is ordered GPU engines, NPU engines, media engines, thermal sensors, the same order in
// which ValidateFlightTrace fills it. `previous` is null only for the first sample.
std::optional<std::string> ValidateTraceSample(const FlightTraceSample& sample,
                                               const FlightTraceHeader& header,
                                               const std::array<std::size_t, 4>& widths,
                                               const FlightTraceSample* previous) {
    // Core series are held to the header's counts even when it has no labels, so a core without a
    // reading needs an empty entry rather than a shorter series.
    if (sample.performanceCores.size() != header.performanceCoreCount ||
        sample.efficiencyCores.size() != header.efficiencyCoreCount ||
        sample.gpuEngines.size() != widths[0] || sample.npuEngines.size() != widths[1] ||
        sample.mediaEngines.size() != widths[2] || sample.thermalSensors.size() != widths[3]) {
        return "A trace sample does not match the header dimensions.";
    }
    // Time must strictly increase: stamps 0, 1, 1 fail at the third sample.
    if (!std::isfinite(sample.t) || sample.t < 0 || sample.t > kFlightTraceMaxSeconds ||
        (previous != nullptr && !(sample.t > previous->t))) {
        return std::string(kTraceTimestampsMessage);
    }
    if (!TraceValueWithin(sample.gpu, 0, 100) || !TraceValueWithin(sample.npu, 0, 100) ||
        !TraceValueWithin(sample.memory, 0, 100) ||
        !TraceSeriesWithin(sample.performanceCores, 0, 100) ||
        !TraceSeriesWithin(sample.efficiencyCores, 0, 100) ||
        !TraceSeriesWithin(sample.gpuEngines, 0, 100) ||
        !TraceSeriesWithin(sample.npuEngines, 0, 100) ||
        !TraceSeriesWithin(sample.mediaEngines, 0, 100)) {
        return "The trace contains an invalid utilization value.";
    }
    if (!TraceValueWithin(sample.thermalHotspot, -100, 200) ||
        !TraceSeriesWithin(sample.thermalSensors, -100, 200)) {
        return "The trace contains an invalid temperature value.";
    }
    return std::nullopt;
}

}  // namespace

bool IsKnownTracePlatform(std::string_view text) noexcept {
    return text.empty() || EqualsIgnoringAsciiCase(text, "macos") ||
           EqualsIgnoringAsciiCase(text, "windows") || EqualsIgnoringAsciiCase(text, "linux");
}

// The order of the tests decides which message is returned when several rules are broken.
std::optional<std::string> ValidateFlightTraceHeader(const FlightTraceHeader& header) {
    if (!IsKnownTracePlatform(header.sourcePlatform)) {
        return std::string(kTraceIncompatiblePlatformMessage);
    }
    if (header.machine.size() > kTraceMaxTextBytes ||
        header.npuDetail.size() > kTraceMaxTextBytes) {
        return "The trace header contains an oversized text field.";
    }
    if (header.performanceCoreCount > kTraceMaxCoreCount ||
        header.efficiencyCoreCount > kTraceMaxCoreCount ||
        (header.gpuCoreCount && *header.gpuCoreCount > kTraceMaxGpuCoreCount) ||
        !TraceNameListFits(header.gpuEngineNames) ||
        !TraceNameListFits(header.performanceCoreLabels) ||
        !TraceNameListFits(header.efficiencyCoreLabels) ||
        !TraceNameListFits(header.npuEngineNames) || !TraceNameListFits(header.mediaEngineNames) ||
        !TraceNameListFits(header.thermalSensorNames) ||
        !TraceNameListFits(header.thermalSensorKeys)) {
        return "The trace header contains an invalid hardware count.";
    }
    // Labels are all or nothing. With 8 performance cores, 0 or 8 labels pass and 7 fail.
    if ((!header.performanceCoreLabels.empty() &&
         header.performanceCoreLabels.size() != header.performanceCoreCount) ||
        (!header.efficiencyCoreLabels.empty() &&
         header.efficiencyCoreLabels.size() != header.efficiencyCoreCount)) {
        return "The trace core labels do not match its core counts.";
    }
    // Names without keys pass, but keys need exactly one name each, so two keys with no names are
    // refused.
    if (!header.thermalSensorKeys.empty() &&
        header.thermalSensorKeys.size() != header.thermalSensorNames.size()) {
        return "The trace sensor keys do not match its sensor names.";
    }
    if (header.memoryTotalBytes &&
        !(std::isfinite(*header.memoryTotalBytes) && *header.memoryTotalBytes >= 0 &&
          *header.memoryTotalBytes < kTraceMemoryCapacityBound)) {
        return "The trace contains an invalid memory capacity.";
    }
    return std::nullopt;
}

std::optional<std::string> ValidateFlightTrace(const FlightTrace& trace) {
    // Versions from 1 up to the current one go on to the same checks; no rule below depends on the
    // version.
    if (trace.version == 0) return std::string(kTraceInvalidVersionMessage);
    if (trace.version > kFlightTraceVersion) return std::string(kTraceNewerVersionMessage);
    if (auto message = ValidateFlightTraceHeader(trace.header)) return message;
    if (trace.recordedAt.size() > kTraceMaxTextBytes) {
        return "The trace contains an invalid recording date.";
    }
    // This must come before samples.front(), which is undefined on an empty vector.
    if (trace.samples.empty()) return "That trace contains no samples.";
    if (trace.samples.size() > kFlightTraceMaxSamples) {
        return "That trace contains too many samples.";
    }
    const FlightTraceSample& first = trace.samples.front();
    // Written as a negated equality so that NaN is refused too.
    if (!(first.t == 0)) return "The trace must begin at timestamp zero.";

    const FlightTraceHeader& header = trace.header;
    const std::array<std::size_t, 4> widths = {
        TraceSeriesWidth(header.gpuEngineNames, first.gpuEngines),
        TraceSeriesWidth(header.npuEngineNames, first.npuEngines),
        TraceSeriesWidth(header.mediaEngineNames, first.mediaEngines),
        TraceSeriesWidth(header.thermalSensorNames, first.thermalSensors)};
    // Widths taken from names already passed the header's list limit. This catches those taken
    // from the first sample when the header has no names.
    for (const std::size_t width : widths) {
        if (width > kTraceMaxListEntries) return "The trace contains an oversized hardware series.";
    }
    const FlightTraceSample* previous = nullptr;
    for (const FlightTraceSample& sample : trace.samples) {
        if (auto message = ValidateTraceSample(sample, header, widths, previous)) return message;
        previous = &sample;
    }
    return std::nullopt;
}

}  // namespace kavo::core
