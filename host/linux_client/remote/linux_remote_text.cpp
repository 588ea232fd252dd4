/*
 * Turns labels, counts, statuses and measured values into UTF-8 strings for the remote view. Fixed
 * wording is looked up through Qt's translation at each call and never cached here, so it follows
 * the translators installed at that moment. Values are dispatched by unit to formatting helpers,
 * and provider health is reduced to a single sentence by its worst status.
 */
#include "host/linux_client/remote/linux_remote_text.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "host/linux_client/format/number_text.h"
#include "host/linux_client/format/value_texts.h"

namespace kavo::host::linux_client {
namespace {

using core::remote::DetailUnit;

// Indexed by the numeric value of RemoteLabel, so the order must match that enum. The macro only
// marks each literal for the translation tools; the array holds the source text, which
// RemoteTranslated looks up later. Raising the size without adding a string would leave a null
// pointer at the end.
constexpr std::array<const char*, 20> kRemoteLabelTexts = {
    QT_TRANSLATE_NOOP("RemoteText", "% Utilization over 60 seconds"),
    QT_TRANSLATE_NOOP("RemoteText", "Memory in use"),
    QT_TRANSLATE_NOOP("RemoteText", "Active time"),
    QT_TRANSLATE_NOOP("RemoteText", "Network throughput"),
    QT_TRANSLATE_NOOP("RemoteText", "GPU utilization"),
    QT_TRANSLATE_NOOP("RemoteText", "Neural engine activity"),
    QT_TRANSLATE_NOOP("RemoteText", "SoC package power"),
    QT_TRANSLATE_NOOP("RemoteText", "CPU package power"),
    QT_TRANSLATE_NOOP("RemoteText", "System power consumption"),
    QT_TRANSLATE_NOOP("RemoteText", "Hotspot temperature"),
    QT_TRANSLATE_NOOP("RemoteText", "Utilization"),
    QT_TRANSLATE_NOOP("RemoteText", "Active"),
    QT_TRANSLATE_NOOP("RemoteText", "Idle"),
    QT_TRANSLATE_NOOP("RemoteText", "Low power"),
    QT_TRANSLATE_NOOP("RemoteText", "Normal"),
    QT_TRANSLATE_NOOP("RemoteText", "Yes"),
    QT_TRANSLATE_NOOP("RemoteText", "No"),
    QT_TRANSLATE_NOOP("RemoteText", "Low Power Mode"),
    QT_TRANSLATE_NOOP("RemoteText", "SoC package"),
    QT_TRANSLATE_NOOP("RemoteText", "CPU package"),
};

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup misses. Qt returns
// the source text when no translation is found.
std::string RemoteTranslated(const char* source) {
    return QCoreApplication::translate("RemoteText", source).toStdString();
}

// Hertz by magnitude, signed values included; the desktop's own frequency text takes only
// whole positive counts.
QString FrequencyText(double hertz) {
    // NaN and infinities are shown as zero hertz.
    if (!std::isfinite(hertz)) return NumberAndUnit(0.0, 0, "Hz");
    const double magnitude = std::fabs(hertz);
    // The magnitude picks the unit while the signed value is divided, so -2.5e9 becomes -2.5 in
    // GHz. The choice precedes rounding: 999,600,000 stays in MHz as 999.6, with no decimals
    // requested.
    if (magnitude >= 1e9) return NumberAndUnit(hertz / 1e9, 2, "GHz");
    if (magnitude >= 1e6) return NumberAndUnit(hertz / 1e6, 0, "MHz");
    return NumberAndUnit(hertz, 0, "Hz");
}

QString RemoteValueText(DetailUnit unit, double value) {
    switch (unit) {
        case DetailUnit::percent:
            return NumberWithSuffix(value, 1, "%");
        case DetailUnit::hertz:
            return FrequencyText(value);
        case DetailUnit::bytes:
            return FormatByteQuantity(std::isfinite(value) ? value : 0.0);
        case DetailUnit::bytesPerSecond:
            return FormatByteRate(value);
        case DetailUnit::celsius:
            return FormatTemperature(value, 1);
        case DetailUnit::watts:
            // QString::number ignores the locale, so the decimal separator is always a point:
            // 12.34 gives "12.3" before the unit is added.
            return QCoreApplication::translate("QMainWindow", "%1 W")
                .arg(QString::number(value, 'f', 1));
        default:
            return NumberWithSuffix(value, 1, "");
    }
}

}  // namespace

std::string LinuxRemoteText::Label(core::remote::RemoteLabel label) const {
    // The unsigned cast turns a negative value into a huge index, so the one bound check covers
    // both ends; 20 or more yields an empty string.
    const auto index = static_cast<std::size_t>(label);
    if (index >= kRemoteLabelTexts.size()) return {};
    return RemoteTranslated(kRemoteLabelTexts[index]);
}

// Qt takes the plural count as an int, so the value is clamped before narrowing; otherwise
// 4294967298 would typically wrap to 2. The count also selects the plural form in the translation.
std::string LinuxRemoteText::LogicalProcessorsText(std::int64_t count) const {
    const auto n = static_cast<int>(
        std::clamp<std::int64_t>(count, 0, std::numeric_limits<std::int32_t>::max()));
    return QCoreApplication::translate("RemoteText", "%n logical processors", nullptr, n)
        .toStdString();
}

std::string LinuxRemoteText::ThermalStateText(std::string_view text) const {
    return std::string(text);
}

std::string LinuxRemoteText::ThermalLevelText(std::string_view text) const {
    return std::string(text);
}

// The comparison is exact and case-sensitive. The literals are repeated inside the macro because
// the translation tools collect only marked strings.
std::string LinuxRemoteText::PowerSourceText(std::string_view text) const {
    if (text == "AC Power") return RemoteTranslated(QT_TRANSLATE_NOOP("RemoteText", "AC Power"));
    if (text == "Battery") return RemoteTranslated(QT_TRANSLATE_NOOP("RemoteText", "Battery"));
    return std::string(text);
}

std::string LinuxRemoteText::StatusText(core::ObservedValueStatus status) const {
    return ObservedValueStatusText(status).toStdString();
}

// The source text starts with a space, so it can be appended directly to a value.
std::string LinuxRemoteText::StaleSuffix() const {
    return QCoreApplication::translate("QObject", " (stale)").toStdString();
}

std::string LinuxRemoteText::FormatValue(DetailUnit unit, double value) const {
    return RemoteValueText(unit, value).toStdString();
}

// Unavailable outranks everything and ends the scan, while a degraded provider is only remembered
// because a later one may be worse: degraded followed by unavailable reports unavailable. An empty
// provider list counts as healthy.
std::string RemoteProviderHealthText(const core::SystemSnapshot& snapshot) {
    using core::ProviderHealthStatus;
    bool degraded = false;
    for (const core::ProviderHealthRecord& record : snapshot.providerHealth) {
        if (record.status == ProviderHealthStatus::unavailable) {
            return RemoteTranslated(
                QT_TRANSLATE_NOOP("RemoteText", "A native provider is unavailable"));
        }
        // A restarting provider is reported with the degraded wording.
        degraded = degraded || record.status == ProviderHealthStatus::degraded ||
                   record.status == ProviderHealthStatus::restarting;
    }
    return RemoteTranslated(degraded
                                ? QT_TRANSLATE_NOOP("RemoteText", "A native provider is degraded")
                                : QT_TRANSLATE_NOOP("RemoteText", "Native providers healthy"));
}

}  // namespace kavo::host::linux_client
