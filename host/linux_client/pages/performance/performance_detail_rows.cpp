/*
 * Turns a device and the displayed snapshot into the label/value rows beside its graph, and words
 * the line under the device name. BuildPerformanceDetailRows begins with the figures common to all
 * kinds, then hands both lists to the appender of the device's kind. The small appenders for
 * numbers, text and yes/no pair a figure with a formatter and pass both to AppendFigureRow, so a
 * missing or stale figure is dealt with in one place. No state is kept between calls.
 */
#include "host/linux_client/pages/performance/performance_detail_rows.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <cmath>
#include <type_traits>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "host/linux_client/about/version_identity.h"
#include "host/linux_client/format/telemetry_value_texts.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/performance/performance_detail_gpu.h"
#include "host/linux_client/readings/telemetry_overlay.h"

namespace kavo::host::linux_client {

using core::DeviceKind;
using core::ObservedValue;

// The two parts are joined exactly as given, so any separator needed between them has to be part
// of one of them.
QString PerformanceHelpAddress(const char* path) {
    return QString::fromLatin1(kProductWebSite) + QLatin1String(path);
}

void AppendYesNoRow(DetailRowList& rows, const QString& label, const ObservedValue<bool>& figure) {
    AppendFigureRow(rows, label, figure, [](bool yes) {
        // The word is picked at run time, so both literals carry QT_TRANSLATE_NOOP; the
        // translation tools cannot collect a string from a tr call whose argument is an
        // expression.
        return QMainWindow::tr(yes ? QT_TRANSLATE_NOOP("QMainWindow", "Yes")
                                   : QT_TRANSLATE_NOOP("QMainWindow", "No"));
    });
}

void AppendFrequencyRow(DetailRowList& rows, const QString& label,
                        const ObservedValue<std::uint64_t>& hertz) {
    AppendFigureRow(rows, label, hertz, [](std::uint64_t value) { return FormatFrequency(value); });
}

void AppendCountRow(DetailRowList& rows, const QString& label,
                    const ObservedValue<std::uint64_t>& figure) {
    // Plain decimal digits without group separators: 1234567 reads "1234567".
    AppendFigureRow(rows, label, figure,
                    [](std::uint64_t value) { return QString::number(value, 10); });
}

void AppendByteSizeRow(DetailRowList& rows, const QString& label,
                       const ObservedValue<std::uint64_t>& bytes) {
    AppendFigureRow(rows, label, bytes, [](std::uint64_t value) { return FormatByteSize(value); });
}

void AppendTextRow(DetailRowList& rows, const QString& label,
                   const ObservedValue<std::string>& figure) {
    AppendFigureRow(rows, label, figure,
                    [](const std::string& text) { return QString::fromStdString(text); });
}

void AppendWattsRow(DetailRowList& rows, const QString& label, const ObservedValue<double>& watts) {
    AppendFigureRow(rows, label, watts, [](double value) {
        // One decimal in fixed notation, so 12.34 reads "12.3 W" and 5 reads "5.0 W".
        return QStringLiteral("%1 W").arg(QString::number(value, 'f', 1));
    });
}

void AppendTextOrFallbackRow(PerformanceDetailRows& rows, bool combined, const QString& label,
                             const ObservedValue<std::string>& figure, const QString& fallback) {
    // Only a merged device gets the fallback word. For a single device an unusable figure goes on
    // to AppendTextRow, which then adds no row. The early return keeps the label from appearing
    // twice.
    if (combined && !core::HasUsableValue(figure)) {
        rows.secondary.push_back({label, fallback});
        return;
    }
    AppendTextRow(rows.secondary, label, figure);
}

// Unlike the figure appenders, this one checks nothing: the caller passes finished text, and an
// empty string still makes a row.
void AppendStatusRow(DetailRowList& rows, const QString& label, QString reading) {
    rows.push_back({label, std::move(reading)});
}

void AppendCommonDeviceRows(PerformanceDetailRows& rows, const core::DeviceSnapshot& device) {
    const bool network = device.key.kind == DeviceKind::network;
    AppendByteSizeRow(rows.primary, QMainWindow::tr("Capacity"), device.capacityBytes);
    AppendByteSizeRow(rows.primary, QMainWindow::tr("Used"), device.usedBytes);
    // Both transfer rates share this formatter. It holds the device by reference, so it must not
    // outlive this call.
    const auto throughput = [&device](double rate) { return FormatDeviceThroughput(device, rate); };
    AppendFigureRow(rows.primary, network ? QMainWindow::tr("Receive") : QMainWindow::tr("Read"),
                    device.readBytesPerSecond, throughput);
    AppendFigureRow(rows.primary, network ? QMainWindow::tr("Send") : QMainWindow::tr("Write"),
                    device.writeBytesPerSecond, throughput);
    AppendFigureRow(rows.secondary, QMainWindow::tr("Link speed"),
                    device.networkDetails.linuxLinkSpeedBitsPerSecond, [](std::uint64_t bits) {
                        // Integer division by a decimal million drops the remainder: 2,500,000,000
                        // bits per second reads "2500 Mb/s", and anything under 1,000,000 reads "0
                        // Mb/s".
                        return QMainWindow::tr("%1 Mb/s").arg(QString::number(bits / 1'000'000ULL));
                    });
}

void AppendTelemetryRow(const core::SystemSnapshot* snapshot, DetailRowList& rows,
                        const QString& label, std::string_view deviceId, std::string_view metricId,
                        int unitKind) {
    // Three things can be absent in turn: the snapshot, its telemetry frame, and the reading for
    // this pair of ids. Each ends the call without a row, so callers may ask for any metric
    // without checking first.
    if (!snapshot || !snapshot->hardwareTelemetry) return;
    const core::HardwareTelemetryReading* reading =
        snapshot->hardwareTelemetry->FindReading(deviceId, metricId);
    if (!reading) return;
    AppendFigureRow(rows, label, reading->current, [unitKind](double value) {
        // Temperatures bypass FormatMetricValue because they are shown in the user's unit. The
        // comparison is with the enum's integer code, so callers must pass that code as unitKind.
        if (unitKind == int(core::TelemetryUnit::celsius)) return FormatTemperature(value, 0);
        return QString::fromStdString(FormatMetricValue(unitKind, 0, value));
    });
}

PerformanceDetailRows BuildPerformanceDetailRows(const PerformanceDetailSource& source,
                                                 const core::DeviceSnapshot& device) {
    PerformanceDetailRows rows;
    AppendCommonDeviceRows(rows, device);
    // The common rows are already in the lists, so the rows of a kind follow them. CPU, memory,
    // energy and thermals need the snapshot and add nothing without one; disk accepts a null
    // snapshot, while network and GPU read the device alone. A kind without a case keeps just the
    // common rows.
    switch (device.key.kind) {
        case DeviceKind::cpu:
            if (source.snapshot)
                AppendCpuDetailRows(rows, *source.snapshot, source.cpuPercentScale, device);
            break;
        case DeviceKind::memory:
            if (source.snapshot) AppendMemoryDetailRows(rows, *source.snapshot);
            break;
        case DeviceKind::disk:
            AppendDiskDetailRows(rows, source.snapshot, device);
            break;
        case DeviceKind::network:
            AppendNetworkDetailRows(rows, device);
            break;
        case DeviceKind::gpu:
            AppendGpuDetailRows(rows, device);
            break;
        case DeviceKind::energy:
            if (source.snapshot) AppendPowerDetailRows(rows, *source.snapshot);
            break;
        case DeviceKind::thermals:
            if (source.snapshot) AppendThermalsDetailRows(rows, *source.snapshot, device);
            break;
        default:
            break;
    }
    return rows;
}

QString PerformanceHeaderSubtitle(const PerformanceDetailSource& source,
                                  const core::DeviceSnapshot& device) {
    // The device's own detail text wins over everything below. Without it, and before the first
    // sample, the kind's label is the only text that can be given.
    if (!device.detail.empty()) return QString::fromStdString(device.detail);
    if (!source.snapshot) return DeviceKindLabel(device.key.kind);
    const core::SystemSnapshot& snapshot = *source.snapshot;
    switch (device.key.kind) {
        case DeviceKind::cpu:
            // The null argument is the unused disambiguation text; the count after it replaces %n
            // and selects the plural form, so 8 gives "8 logical processors".
            return QCoreApplication::translate("QMainWindow", "%n logical processors", nullptr,
                                               int(snapshot.system.logicalProcessorCount));
        case DeviceKind::memory:
            return FormatByteSizeReading(
                FindTelemetryCount(snapshot, "memory:system", "memory.physical.total_bytes",
                                   snapshot.system.physicalMemoryTotalBytes));
        default:
            return DeviceKindLabel(device.key.kind);
    }
}

}  // namespace kavo::host::linux_client
