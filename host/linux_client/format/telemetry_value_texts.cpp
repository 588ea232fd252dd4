/*
 * Formats telemetry numbers as plain strings according to a unit code. FormatMetricValue turns
 * away non-finite values first, then picks suffix, precision and scaling for the unit.
 * FormatFixedNumber writes the digits for the units handled here, while byte sizes and byte rates
 * go to the QString formatters in value_texts. Seconds get the result of FormatCoarseDuration
 * added as a second, more readable form. The temperature unit comes in as an argument, not from
 * the application-wide flag.
 */
#include "host/linux_client/format/telemetry_value_texts.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "host/linux_client/format/value_texts.h"

namespace kavo::host::linux_client {
namespace {

// The widest fixed-point double (309 integer digits, a sign, a point and a few decimals) fits.
constexpr std::size_t kMetricScratchBytes = 400;
// Texts stay within what a 96-byte printf buffer holds.
constexpr std::size_t kMetricTextLimit = 95;

struct MetricDuration {
    std::uint64_t seconds;
    const char* letter;
};
// Must run from largest to smallest, because FormatCoarseDuration carries the remainder on to the
// next entry. A year counts as 365 days.
constexpr MetricDuration kMetricDurations[] = {
    {31'536'000, "y"}, {86'400, "d"}, {3'600, "h"}, {60, "m"}};

int DecimalsBelowTen(double value, int small, int large) {
    return std::fabs(value) < 10.0 ? small : large;
}

}  // namespace

std::string FormatFixedNumber(int decimals, std::string_view suffix, double value) {
    char scratch[kMetricScratchBytes];
    auto result = std::to_chars(scratch, scratch + sizeof scratch, value, std::chars_format::fixed,
                                decimals < 0 ? 6 : decimals);
    // If the fixed form does not fit the scratch buffer, as with a very large decimals, the
    // shortest form is written instead. to_chars adds no terminator, so result.ptr marks the end.
    if (result.ec != std::errc()) result = std::to_chars(scratch, scratch + sizeof scratch, value);
    std::string text(scratch, result.ptr);
    text.append(suffix);
    if (text.size() > kMetricTextLimit) text.resize(kMetricTextLimit);
    return text;
}

std::string FormatDecimalPrefixed(const DecimalPrefixTable& table, const int (&decimals)[3],
                                  std::string_view fallbackSuffix, double value) {
    const double magnitude = std::fabs(value);
    for (int i = 0; i < 3; ++i) {
        const auto& entry = table.entries[i];
        // The step is chosen by magnitude before rounding, and the quotient keeps the sign: -2500
        // Hz gives -2.5 kHz, while 999.6 Hz reaches no step and prints 1000 Hz.
        if (magnitude >= entry.divisor)
            return FormatFixedNumber(decimals[i], entry.suffix, value / entry.divisor);
    }
    return FormatFixedNumber(0, fallbackSuffix, value);
}

std::string FormatCoarseDuration(double seconds) {
    const double magnitude = std::fabs(seconds);
    // llround has no usable result for NaN or infinity, so they leave here. From 60 up at least
    // one unit fits, so the text built below has a part.
    if (!std::isfinite(magnitude) || magnitude < 60.0) return {};
    // Beyond 2^63 seconds the parts say nothing anyone can read; clamp rather than overflow.
    std::uint64_t rest =
        magnitude >= 9.2e18 ? std::uint64_t(9.2e18) : std::uint64_t(std::llround(magnitude));
    std::string text = seconds < 0 ? "-" : "";
    int parts = 0;
    for (const MetricDuration& unit : kMetricDurations) {
        if (unit.seconds > rest) {
            // Once a part is written, a unit that does not fit ends the text, which keeps the
            // parts adjacent: 86460 s is 1 d 0 h 1 m and prints 1 d, not 1 d 1 m.
            if (parts > 0) break;
            continue;
        }
        if (parts > 0) text += ' ';
        text += std::to_string(rest / unit.seconds);
        text += ' ';
        text += unit.letter;
        rest %= unit.seconds;
        if (++parts == 2) break;
    }
    return text;
}

std::string FormatMetricValue(int unit, int temperatureUnit, double value) {
    if (!std::isfinite(value)) return "Unavailable";
    static constexpr int kPrefixDecimals[3] = {2, 1, 1};
    switch (core::TelemetryUnit(unit)) {
        case core::TelemetryUnit::none:
            // Values within a millionth of a whole number drop their decimals: 3.0000001 prints 3,
            // but 3.5 prints 3.50.
            return FormatFixedNumber(std::fabs(value - std::round(value)) < 1e-6 ? 0 : 2, {},
                                     value);
        case core::TelemetryUnit::percent:
            return FormatFixedNumber(1, "%", value);
        case core::TelemetryUnit::volts:
            return FormatFixedNumber(DecimalsBelowTen(value, 3, 2), " V", value);
        case core::TelemetryUnit::celsius:
            if (temperatureUnit == 1) return FormatFixedNumber(1, " °F", value * 9.0 / 5.0 + 32.0);
            return FormatFixedNumber(1, " °C", value);
        case core::TelemetryUnit::watts:
            return FormatFixedNumber(DecimalsBelowTen(value, 2, 1), " W", value);
        case core::TelemetryUnit::joules:
            return FormatFixedNumber(DecimalsBelowTen(value, 3, 1), " J", value);
        case core::TelemetryUnit::hertz:
            return FormatDecimalPrefixed(kHertzPrefixes, kPrefixDecimals, " Hz", value);
        case core::TelemetryUnit::bytes:
            // FormatByteQuantity turns a negative count into 0, where FormatFixedNumber would keep
            // the sign.
            return FormatByteQuantity(value).toStdString();
        case core::TelemetryUnit::bytesPerSecond:
            return FormatScaledValue(value, 1024.0, kByteRateUnits).toStdString();
        case core::TelemetryUnit::bitsPerSecond:
            return FormatDecimalPrefixed(kBitRatePrefixes, kPrefixDecimals, " b/s", value);
        case core::TelemetryUnit::seconds: {
            std::string text = FormatFixedNumber(DecimalsBelowTen(value, 2, 1), " s", value);
            // 3725 prints 3725.0 s (1 h 2 m); below a minute the coarse text is empty and the
            // bracket is left out.
            const std::string coarse = FormatCoarseDuration(value);
            if (!coarse.empty()) text += " (" + coarse + ")";
            return text;
        }
        case core::TelemetryUnit::milliseconds:
            return FormatFixedNumber(DecimalsBelowTen(value, 2, 1), " ms", value);
        case core::TelemetryUnit::count:
            return FormatFixedNumber(0, {}, value);
        case core::TelemetryUnit::rpm:
            return FormatFixedNumber(0, " RPM", value);
        case core::TelemetryUnit::transfersPerSecond:
            return FormatDecimalPrefixed(kTransferRatePrefixes, kPrefixDecimals, " T/s", value);
        default:
            return FormatFixedNumber(2, {}, value);
    }
}

}  // namespace kavo::host::linux_client
