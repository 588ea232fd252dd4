/*
 * Turns value states and byte counts into short display texts, without any shared state.
 */
#include "host/linux_client/processes/display_stand_ins.h"

#include <QCoreApplication>
#include <cstdio>

namespace kavo::host::linux_client {

using core::ObservedValueStatus;

QString ObservedValueStatusText(ObservedValueStatus status) {
    switch (status) {
        case ObservedValueStatus::valid:
        case ObservedValueStatus::zero:
            // Empty means that no replacement text is needed; a measured zero is as good as any
            // other value.
            return {};
        case ObservedValueStatus::notApplicable:
        case ObservedValueStatus::unsupported:
        case ObservedValueStatus::transientError:
            return QCoreApplication::translate("QObject", "Unavailable");
        case ObservedValueStatus::accessDenied:
            return QCoreApplication::translate("QObject", "Access denied");
        case ObservedValueStatus::stale:
            return QCoreApplication::translate("QObject", "Stale");
        // A status without a case of its own shows as a dash.
        default:
            return QStringLiteral("\u2014");
    }
}

QString AppendStaleSuffix(const QString& text, ObservedValueStatus status) {
    // Only stale values are marked; with any other status the text comes back unchanged.
    if (status != ObservedValueStatus::stale) return text;
    return text + QCoreApplication::translate("QObject", " (stale)");
}

QString FormatByteSize(std::uint64_t bytes) {
    static constexpr const char* kUnits[] = {"B", "KB", "MB", "GB", "TB"};
    char buffer[64];
    if (bytes < 1024) {
        std::snprintf(buffer, sizeof buffer, "%.0f %s", static_cast<double>(bytes), kUnits[0]);
        return QString::fromUtf8(buffer);
    }
    double value = static_cast<double>(bytes);
    int unit = 0;
    // Divides until the value drops below 1024, so 1536 bytes become "1.5 KB". TB is the last
    // unit, so larger amounts stay in it, as in "2048.0 TB".
    while (value >= 1024.0 && unit < 4) {
        value /= 1024.0;
        ++unit;
    }
    std::snprintf(buffer, sizeof buffer, "%.1f %s", value, kUnits[unit]);
    return QString::fromUtf8(buffer);
}

}  // namespace kavo::host::linux_client
