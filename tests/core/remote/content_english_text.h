/*
 * Supplies fixed English wording and number formats behind the RemoteText interface, so row tests
 * can compare against exact strings. Labels come from a table and statuses from a switch, while
 * FormatValue picks a format by unit and hands the printing to two private helpers. The class has
 * no fields, so a single instance can serve many calls.
 */
#pragma once

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/remote/remote_text.h"

// The host's English texts and number formats, without Qt.
namespace kavo::core::remote::testing {

class EnglishRemoteText final : public RemoteText {
  public:
    std::string Label(RemoteLabel label) const override {
        // Indexed by the enumerator's number, so the order must follow RemoteLabel. Dropping an
        // entry without shrinking the array would leave a null pointer at the end, from which no
        // string may be built.
        static constexpr std::array<const char*, 20> kLabels = {"% Utilization over 60 seconds",
                                                                "Memory in use",
                                                                "Active time",
                                                                "Network throughput",
                                                                "GPU utilization",
                                                                "Neural engine activity",
                                                                "SoC package power",
                                                                "CPU package power",
                                                                "System power consumption",
                                                                "Hotspot temperature",
                                                                "Utilization",
                                                                "Active",
                                                                "Idle",
                                                                "Low power",
                                                                "Normal",
                                                                "Yes",
                                                                "No",
                                                                "Low Power Mode",
                                                                "SoC package",
                                                                "CPU package"};
        const auto index = static_cast<std::size_t>(label);
        // A label beyond the table gives an empty string instead of reading past the end.
        return index < kLabels.size() ? kLabels[index] : "";
    }
    std::string LogicalProcessorsText(std::int64_t count) const override {
        return std::to_string(count) + (count == 1 ? " logical processor" : " logical processors");
    }
    // The state, level and source texts pass through unchanged, so tests see exactly what the
    // snapshot held.
    std::string ThermalStateText(std::string_view text) const override { return std::string(text); }
    std::string ThermalLevelText(std::string_view text) const override { return std::string(text); }
    std::string PowerSourceText(std::string_view text) const override { return std::string(text); }
    std::string StatusText(ObservedValueStatus status) const override {
        switch (status) {
            // These two statuses come with a usable value, so there is nothing to say about them.
            case ObservedValueStatus::valid:
            case ObservedValueStatus::zero:
                return "";
            case ObservedValueStatus::accessDenied:
                return "Access denied";
            case ObservedValueStatus::stale:
                return "Stale";
            case ObservedValueStatus::notApplicable:
            case ObservedValueStatus::unsupported:
            case ObservedValueStatus::transientError:
                return "Unavailable";
            default:
                // An em dash in UTF-8, for statuses without wording of their own.
                return "\xE2\x80\x94";
        }
    }
    // The leading space is part of the suffix because it is appended directly to a figure, as in
    // "13 ms (stale)".
    std::string StaleSuffix() const override { return " (stale)"; }
    std::string FormatValue(DetailUnit unit, double value) const override {
        switch (unit) {
            case DetailUnit::percent:
                return Print("%.1f%%", value);
            case DetailUnit::hertz:
                if (!std::isfinite(value)) return "0 Hz";
                // The unit is chosen by magnitude, so negative values scale too. Hertz steps by
                // 1000, unlike the byte units below, which step by 1024.
                if (std::fabs(value) >= 1e9) return Print("%.2f GHz", value / 1e9);
                if (std::fabs(value) >= 1e6) return Print("%.0f MHz", value / 1e6);
                return Print("%.0f Hz", value);
            case DetailUnit::bytes:
                return Scaled(value, {"B", "KB", "MB", "GB", "TB"}, false);
            case DetailUnit::bytesPerSecond:
                return Scaled(value, {"B/sec", "KB/sec", "MB/sec", "GB/sec", "TB/sec"}, true);
            case DetailUnit::celsius:
                // The literal is split because C is a hex digit and would otherwise be read as
                // part of the escape before it.
                return Print(
                    "%.1f \xC2\xB0"
                    "C",
                    value);
            case DetailUnit::watts:
                return Print("%.1f W", value);
            default:
                return Print("%.1f", value);
        }
    }

  private:
    // The format must take exactly one double. Output longer than 63 characters is cut off, not
    // written past the buffer.
    static std::string Print(const char* format, double value) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, format, value);
        return buffer;
    }
    // Divides by 1024 until the value fits its unit: 1536 bytes become 1.5, printed as "1.5 KB",
    // or as "1.50 KB/sec" for a rate.
    static std::string Scaled(double value, std::array<const char*, 5> units, bool rate) {
        char buffer[64];
        // Negative and non-finite values are shown as zero in the smallest unit.
        if (!std::isfinite(value) || value <= 0) {
            std::snprintf(buffer, sizeof buffer, "%.0f %s", 0.0, units[0]);
        } else if (value < 1024) {
            std::snprintf(buffer, sizeof buffer, "%.0f %s", value, units[0]);
        } else {
            std::size_t unit = 1;
            double scaled = value / 1024;
            // Stops at index 4, the last of the five units, so larger values stay in that unit and
            // simply grow.
            while (scaled >= 1024 && unit < 4) {
                scaled /= 1024;
                ++unit;
            }
            // Sizes have one fixed decimal. Rates keep about three significant digits: 1.50, 15.0
            // and 150.
            const char* format = !rate           ? "%.1f %s"
                                 : scaled >= 100 ? "%.0f %s"
                                 : scaled >= 10  ? "%.1f %s"
                                                 : "%.2f %s";
            std::snprintf(buffer, sizeof buffer, format, scaled, units[unit]);
        }
        return buffer;
    }
};

}  // namespace kavo::core::remote::testing
