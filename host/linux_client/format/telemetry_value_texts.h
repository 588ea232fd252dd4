#pragma once

#include <string>
#include <string_view>

// Texts of telemetry readings by the unit code of their metric: fixed-decimal numbers with a
// suffix, decimal prefixes, coarse durations. Plain UTF-8 byte strings, the same in every
// locale; no state, no widget, safe on any thread.
namespace kavo::host::linux_client {

// The value with `decimals` digits after the point, then the suffix, at most 95 bytes.
std::string FormatFixedNumber(int decimals, std::string_view suffix, double value);

// Three steps, largest first, each a divisor and the suffix its quotient takes.
struct DecimalPrefixTable {
    struct Entry {
        double divisor;
        std::string_view suffix;
    };
    Entry entries[3];
};

inline constexpr DecimalPrefixTable kHertzPrefixes = {
    {{1e9, " GHz"}, {1e6, " MHz"}, {1000.0, " kHz"}}};
inline constexpr DecimalPrefixTable kBitRatePrefixes = {
    {{1e9, " Gb/s"}, {1e6, " Mb/s"}, {1000.0, " Kb/s"}}};
inline constexpr DecimalPrefixTable kTransferRatePrefixes = {
    {{1e9, " GT/s"}, {1e6, " MT/s"}, {1000.0, " kT/s"}}};

// The first step whose divisor the magnitude reaches, with that step's decimals; below every
// step, the whole value with the fallback suffix.
std::string FormatDecimalPrefixed(const DecimalPrefixTable& table, const int (&decimals)[3],
                                  std::string_view fallbackSuffix, double value);

// "1 y 1 d", "1 h 1 m", "2 m": at most two parts from adjacent units; empty below a minute.
std::string FormatCoarseDuration(double seconds);

// The reading's text by the metric's unit code (TelemetryUnit); "Unavailable" for NaN and the
// infinities. A temperature unit of 1 prints Celsius readings in Fahrenheit.
std::string FormatMetricValue(int unit, int temperatureUnit, double value);

}  // namespace kavo::host::linux_client
