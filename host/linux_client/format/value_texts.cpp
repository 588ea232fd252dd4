/*
 * Turns statuses, byte counts, rates, times and temperatures into display text. A status without a
 * value to show gets its word from StatusSourceText, and the size and rate formatters divide their
 * way up a five-entry unit table. Two display choices, Fahrenheit and bits per second, are stored
 * as properties of the application object, so the whole process shares them, and FormatTemperature
 * and FormatThroughput read them anew at each call. PerformanceGraphValueFormatter chooses among
 * these formatters for a device.
 */
#include "host/linux_client/format/value_texts.h"

#include <QCoreApplication>
#include <QVariant>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "host/linux_client/format/number_text.h"

namespace kavo::host::linux_client {

using core::ObservedValueStatus;

namespace {

constexpr ScaledUnits kByteSizeUnits = {{"B", "KB", "MB", "GB", "TB"}};
constexpr std::string_view kCombinedPrefix = "kavo.combined.";

QString EmDash() { return QString(QChar(0x2014)); }

constexpr const char* kFahrenheitProperty = "kavoTemperatureUnit";
constexpr const char* kThroughputBitsProperty = "kavoNetworkThroughputBits";

// A property that was not set, or a missing application object, reads as false, so Celsius and
// bytes are the defaults.
bool ApplicationFlag(const char* property) {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && application->property(property).toBool();
}

// Without an application object the choice is dropped, so set it after QCoreApplication exists.
void SetApplicationFlag(const char* property, bool on) {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->setProperty(property, on);
}

}  // namespace

// Returns the catalogue key, not the translation; ObservedValueStatusText looks it up in the same
// QObject context. Valid and zero give an empty string because the value itself is the text.
const char* StatusSourceText(ObservedValueStatus status) {
    switch (status) {
        case ObservedValueStatus::valid:
        case ObservedValueStatus::zero:
            return "";
        case ObservedValueStatus::notApplicable:
        case ObservedValueStatus::unsupported:
        case ObservedValueStatus::transientError:
            return QT_TRANSLATE_NOOP("QObject", "Unavailable");
        case ObservedValueStatus::accessDenied:
            return QT_TRANSLATE_NOOP("QObject", "Access denied");
        case ObservedValueStatus::stale:
            return QT_TRANSLATE_NOOP("QObject", "Stale");
        case ObservedValueStatus::notYetAvailable:
        default:
            return "\u2014";
    }
}

QString ObservedValueStatusText(ObservedValueStatus status) {
    return QCoreApplication::translate("QObject", StatusSourceText(status));
}

QString AppendStaleSuffix(QString text, ObservedValueStatus status) {
    if (status == ObservedValueStatus::stale)
        text += QCoreApplication::translate("QObject", " (stale)");
    return text;
}

QString MissingReadingText(ObservedValueStatus status) {
    QString word = ObservedValueStatusText(status);
    // Valid and zero have no word of their own, so a reading that is missing all the same falls
    // back to the dash.
    return word.isEmpty() ? EmDash() : word;
}

QString ValueTextOrUnavailable(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == QChar(0x2014))
        return QCoreApplication::translate("QObject", "Unavailable");
    return text;
}

QString FormatPercentReading(const core::ObservedValue<double>& value) {
    return FormatReading(value, [](double percent) { return NumberWithSuffix(percent, 1, "%"); });
}

QString FormatTextReading(const core::ObservedValue<std::string>& value) {
    return FormatReading(value,
                         [](const std::string& text) { return QString::fromStdString(text); });
}

QString FormatByteSizeReading(const core::ObservedValue<std::uint64_t>& value) {
    return FormatReading(value, [](std::uint64_t bytes) { return FormatByteSize(bytes); });
}

QString FormatByteSize(std::uint64_t bytes) { return FormatByteQuantity(double(bytes)); }

QString FormatByteQuantity(double bytes) {
    // NaN fails the comparison, so it becomes 0 just as negative input does.
    double value = bytes > 0.0 ? bytes : 0.0;
    if (value < 1024.0) return NumberWithSuffix(value, 0, " B");
    int unit = 0;
    // The limit of 4 keeps the index inside the five unit names: 1536 becomes 1.5 in KB, and sizes
    // past 1024 TB stay in TB. It also ends the loop for infinity.
    while (value >= 1024.0 && unit < 4) {
        value /= 1024.0;
        ++unit;
    }
    return NumberAndUnit(value, 1, kByteSizeUnits.names[unit]);
}

QString FormatScaledValue(double value, double base, const ScaledUnits& units) {
    if (!std::isfinite(value) || value <= 0.0) return NumberAndUnit(0.0, 0, units.names[0]);
    if (value < base) return NumberAndUnit(value, 0, units.names[0]);
    int unit = 0;
    while (value >= base && unit < 4) {
        value /= base;
        ++unit;
    }
    // Keeps about three significant digits. With base 1024, 1536 shows 1.50, 15360 shows 15.0 and
    // 153600 shows 150.
    const int decimals = value >= 100.0 ? 0 : value >= 10.0 ? 1 : 2;
    return NumberAndUnit(value, decimals, units.names[unit]);
}

QString FormatByteRate(double bytesPerSecond) {
    return FormatScaledValue(bytesPerSecond, 1024.0, kByteRateUnits);
}

QString FormatThroughput(double bytesPerSecond) {
    if (!ShowsThroughputInBits()) return FormatByteRate(bytesPerSecond);
    double bits = 0.0;
    if (std::isfinite(bytesPerSecond) && bytesPerSecond > 0.0) {
        // 125000 bytes per second are 1000000 bits, which base 1000 turns into 1.00 of the third
        // unit. A product that overflows to infinity is shown as 0.
        bits = bytesPerSecond * 8.0;
        if (!std::isfinite(bits) || bits <= 0.0) bits = 0.0;
    }
    return FormatScaledValue(bits, 1000.0, kBitRateUnits);
}

QString FormatDeviceThroughput(const core::DeviceSnapshot& device, double bytesPerSecond) {
    // The bits choice applies to network devices; other devices stay in bytes whatever the flag
    // says.
    return device.key.kind == core::DeviceKind::network ? FormatThroughput(bytesPerSecond)
                                                        : FormatByteRate(bytesPerSecond);
}

QString FormatFrequency(std::uint64_t hertz) {
    const double value = static_cast<double>(hertz);
    // There is no kHz step, so 999999 Hz is printed in full.
    if (value >= 1e9) return NumberAndUnit(value / 1e9, 2, "GHz");
    if (value >= 1e6) return NumberAndUnit(value / 1e6, 0, "MHz");
    return NumberAndUnit(value, 0, "Hz");
}

QString FormatUptime(std::uint64_t nanoseconds) {
    const std::uint64_t seconds = nanoseconds / 1'000'000'000ULL;
    const std::uint64_t rest = seconds % 86400;
    char buffer[64] = {};
    // Days, hours, minutes and seconds, with fractions cut off: 90061 s prints 1:01:01:01.
    std::snprintf(buffer, sizeof buffer, "%llu:%02llu:%02llu:%02llu",
                  static_cast<unsigned long long>(seconds / 86400),
                  static_cast<unsigned long long>(rest / 3600),
                  static_cast<unsigned long long>((rest / 60) % 60),
                  static_cast<unsigned long long>(rest % 60));
    return QString::fromUtf8(buffer);
}

QString FormatDurationNs(std::uint64_t nanoseconds) {
    const double value = static_cast<double>(nanoseconds);
    // The unit is chosen before rounding, so 999960000 ns shows 1000.0 in ms rather than 1.0 in s.
    if (nanoseconds < 1'000'000ULL) return NumberAndUnit(value / 1000.0, 0, "\u00b5s");
    if (nanoseconds < 1'000'000'000ULL) return NumberAndUnit(value / 1e6, 1, "ms");
    return NumberAndUnit(value / 1e9, 1, "s");
}

bool ShowsFahrenheit() { return ApplicationFlag(kFahrenheitProperty); }

bool ShowsThroughputInBits() { return ApplicationFlag(kThroughputBitsProperty); }

void SetShowsFahrenheit(bool fahrenheit) { SetApplicationFlag(kFahrenheitProperty, fahrenheit); }

void SetShowsThroughputInBits(bool bits) { SetApplicationFlag(kThroughputBitsProperty, bits); }

QString FormatTemperature(double celsius, int decimals) {
    const bool fahrenheit = ShowsFahrenheit();
    // 25 °C gives 77 °F. The offset makes this fit temperatures, not differences between them.
    const double value = fahrenheit ? celsius * 9.0 / 5.0 + 32.0 : celsius;
    return QStringLiteral("%1 °%2").arg(QString::number(value, 'f', decimals),
                                        fahrenheit ? QStringLiteral("F") : QStringLiteral("C"));
}

QString TranslatedWord(const char* context, std::span<const char* const> words, std::int64_t index,
                       const char* fallback) {
    // An index outside the table and a null entry are treated alike: both take the fallback, and
    // without one the result is empty. Callers can therefore pass a cast enum value without
    // checking it.
    const char* word =
        index >= 0 && std::size_t(index) < words.size() ? words[std::size_t(index)] : nullptr;
    if (!word) word = fallback;
    return word ? QCoreApplication::translate(context, word) : QString();
}

QString DeviceKindLabel(core::DeviceKind kind) {
    // Indexed by DeviceKind.
    static constexpr const char* kLabels[] = {
        QT_TRANSLATE_NOOP("QMainWindow", "CPU"),
        QT_TRANSLATE_NOOP("QMainWindow", "Memory"),
        QT_TRANSLATE_NOOP("QMainWindow", "Block device"),
        QT_TRANSLATE_NOOP("QMainWindow", "Network interface"),
        QT_TRANSLATE_NOOP("QMainWindow", "GPU"),
        QT_TRANSLATE_NOOP("QMainWindow", "NPU"),
        QT_TRANSLATE_NOOP("QMainWindow", "Other"),
        QT_TRANSLATE_NOOP("QMainWindow", "Energy"),
        QT_TRANSLATE_NOOP("QMainWindow", "Thermals"),
    };
    // A kind beyond the table reads as Other, so one appended to the enum without a label still
    // gets a text.
    return TranslatedWord("QMainWindow", kLabels, static_cast<std::int32_t>(kind),
                          kLabels[int(core::DeviceKind::other)]);
}

bool IsCombinedDevice(const core::DeviceSnapshot& device) {
    return std::string_view(device.key.id).starts_with(kCombinedPrefix);
}

QString CombinedDeviceValueText(const core::DeviceSnapshot& device,
                                const core::ObservedValue<std::string>* property) {
    if (!IsCombinedDevice(device)) return {};
    // Compares addresses, not values, so property must point into this very device; a copy would
    // not match. It comes before the status test so that the PCI address reads N/A even when its
    // status is notApplicable.
    if (property == &device.gpuDetails.pciBusAddress)
        return QCoreApplication::translate("QMainWindow", "N/A");
    if (property && property->status == ObservedValueStatus::notApplicable)
        return QCoreApplication::translate("QMainWindow", "Multiple");
    return {};
}

// The lambdas capture nothing, so the result may outlive the snapshot. Whether it writes a
// percentage or a rate is settled now, so a new formatter is needed once utilization starts or
// stops being usable; the unit flags are read at each call.
std::function<QString(double)> PerformanceGraphValueFormatter(const core::DeviceSnapshot& device) {
    switch (device.key.kind) {
        case core::DeviceKind::energy:
            return [](double watts) {
                return QCoreApplication::translate("WholeMachineTile", "%1 W")
                    .arg(QString::number(watts, 'f', 1));
            };
        case core::DeviceKind::thermals:
            return [](double celsius) { return FormatTemperature(celsius, 0); };
        default:
            break;
    }
    // Tested before the network case, so a network device with usable utilization gets
    // percentages, not throughput.
    if (core::HasUsableFiniteValue(device.utilizationPercent))
        return [](double percent) { return NumberWithSuffix(percent, 1, "%"); };
    if (device.key.kind == core::DeviceKind::network)
        return [](double rate) { return FormatThroughput(rate); };
    return [](double rate) { return FormatByteRate(rate); };
}

}  // namespace kavo::host::linux_client
