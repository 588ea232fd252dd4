#pragma once

#include <QString>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "core/model/device_snapshot.h"
#include "core/model/enumerations.h"
#include "core/model/observed_value.h"

// The texts every page prints a snapshot figure with: status words, the stale mark, and the
// unit texts of sizes, rates, frequencies and uptimes. Unit texts never depend on the locale
// and are never translated; words are.
namespace kavo::host::linux_client {

class TaskManagerWindow;

// The untranslated word shown in place of a missing value: empty for valid and zero,
// "Unavailable", "Access denied", "Stale", or "—" for not yet available and unknown codes.
const char* StatusSourceText(core::ObservedValueStatus status);
// StatusSourceText translated in the context "QObject".
QString ObservedValueStatusText(core::ObservedValueStatus status);
// The text with " (stale)" appended when the status is stale.
QString AppendStaleSuffix(QString text, core::ObservedValueStatus status);

// Reading texts: the formatted value with its stale mark, or the status word, or "—".
QString FormatPercentReading(const core::ObservedValue<double>& value);
QString FormatTextReading(const core::ObservedValue<std::string>& value);
QString FormatByteSizeReading(const core::ObservedValue<std::uint64_t>& value);
// The status word of a figure that has no usable value, "—" where that word is empty.
QString MissingReadingText(core::ObservedValueStatus status);

// The text of a figure that may be shown (core::ShownValue): its value through `format` with
// the stale mark; nothing for any other figure.
template <typename T, typename Format>
std::optional<QString> ShownFigureText(const core::ObservedValue<T>& figure, Format format) {
    const T* value = core::ShownValue(figure);
    if (!value) return std::nullopt;
    return AppendStaleSuffix(format(*value), figure.status);
}

// The reading-text rule every reading follows: the shown text, or else the status word.
template <typename T, typename Format>
QString FormatReading(const core::ObservedValue<T>& figure, Format format) {
    std::optional<QString> text = ShownFigureText(figure, format);
    return text ? std::move(*text) : MissingReadingText(figure.status);
}

// The row-append rule every caption-value list follows: a {caption, shown text} row for a
// figure that may be shown, no row otherwise.
template <typename Rows, typename T, typename Format>
void AppendFigureRow(Rows& rows, const QString& caption, const core::ObservedValue<T>& figure,
                     Format format) {
    if (std::optional<QString> text = ShownFigureText(figure, format))
        rows.push_back({caption, std::move(*text)});
}

// The device's utilization as a percent reading; the CPU's is scaled per core when the window
// shows per-core CPU figures.
QString FormatDeviceUtilization(const TaskManagerWindow& window,
                                const core::DeviceSnapshot& device);
QString FormatDeviceUtilization(const core::DeviceSnapshot& device, double cpuScale);

// What assistive technology speaks for a displayed value text: "Unavailable" for an empty or
// blank text and for the lone placeholder dash, else the text as shown.
QString ValueTextOrUnavailable(const QString& text);

QString FormatByteSize(std::uint64_t bytes);
// As FormatByteSize for a measured amount; anything not above 0 reads "0 B".
QString FormatByteQuantity(double bytes);

// Five units from the smallest up, stepped by `base` (1000 or 1024).
struct ScaledUnits {
    const char* names[5];
};
inline constexpr ScaledUnits kByteRateUnits = {{"B/sec", "KB/sec", "MB/sec", "GB/sec", "TB/sec"}};
inline constexpr ScaledUnits kBitRateUnits = {{"bps", "Kbps", "Mbps", "Gbps", "Tbps"}};

// The scaled rate text: no decimals below the first step, then as many as keep three digits.
QString FormatScaledValue(double value, double base, const ScaledUnits& units);
QString FormatByteRate(double bytesPerSecond);
// In bits per second when the user chose bits for network figures, otherwise in bytes.
QString FormatThroughput(double bytesPerSecond);
// Network devices follow the throughput unit; every other kind prints bytes.
QString FormatDeviceThroughput(const core::DeviceSnapshot& device, double bytesPerSecond);
QString FormatFrequency(std::uint64_t hertz);
// "days:hh:mm:ss".
QString FormatUptime(std::uint64_t nanoseconds);
// Microseconds below a millisecond, then milliseconds, then seconds.
QString FormatDurationNs(std::uint64_t nanoseconds);
// The display units the Settings page chose. They live on the application object, so any text
// reads them without reaching the settings; without an application they are Celsius and bytes.
bool ShowsFahrenheit();
bool ShowsThroughputInBits();
void SetShowsFahrenheit(bool fahrenheit);
void SetShowsThroughputInBits(bool bits);

// "%1 °%2" in Celsius, or Fahrenheit when the application's temperature unit says so.
QString FormatTemperature(double celsius, int decimals);
// words[index] translated in `context`; `fallback`, translated likewise (empty when null), for an
// index outside the table or a null entry. Word tables indexed by an enumeration read through here.
QString TranslatedWord(const char* context, std::span<const char* const> words, std::int64_t index,
                       const char* fallback = nullptr);
QString DeviceKindLabel(core::DeviceKind kind);

// A merged device the window builds from several disks, interfaces or GPUs.
bool IsCombinedDevice(const core::DeviceSnapshot& device);
// "N/A" or "Multiple" for figures a merged GPU cannot show as one value; empty otherwise.
QString CombinedDeviceValueText(const core::DeviceSnapshot& device,
                                const core::ObservedValue<std::string>* property);

// The value formatter of the Performance page's main graph for the device.
std::function<QString(double)> PerformanceGraphValueFormatter(const core::DeviceSnapshot& device);

}  // namespace kavo::host::linux_client
