/*
 * Produces the two text lines that RefreshDeviceRows shows and speaks for each device.
 * DescribeDevice picks the pair by device kind, and the helpers handle the kinds whose main figure
 * may be missing. Each path gives exactly two strings, with a missing reading replaced by words
 * that say so. Formatting takes place on each refresh from the device passed in; only the
 * processor count comes from the latest sample.
 */
#include <QCoreApplication>
#include <QMainWindow>

#include "host/linux_client/format/reading_texts.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/pages/summary/summary_tiles.h"

// The two detail lines under each device of the Performance list.
namespace kavo::host::linux_client {

namespace {

bool PerformanceRateUsable(const core::ObservedValue<double>& rate) {
    return core::HasUsableFiniteValue(rate);
}

// A disk's first line: its active time, else its transfer rate, else why neither is known.
QString DiskActivityText(const QString& utilization, const core::DeviceSnapshot& device) {
    const auto& read = device.readBytesPerSecond;
    const auto& write = device.writeBytesPerSecond;
    // The caller has already formatted the utilization, so its text is passed through when the
    // figure behind it is usable.
    if (core::HasUsableFiniteValue(device.utilizationPercent)) return utilization;
    if (PerformanceRateUsable(read) || PerformanceRateUsable(write)) {
        // A direction without a usable rate counts as zero, so a disk that reports only reads
        // still shows its read rate.
        const double sum = (PerformanceRateUsable(read) ? *read.value : 0.0) +
                           (PerformanceRateUsable(write) ? *write.value : 0.0);
        QString text = FormatByteRate(sum);
        // The sum is only as fresh as its older part, so one stale direction marks the whole text.
        if (read.status == core::ObservedValueStatus::stale ||
            write.status == core::ObservedValueStatus::stale)
            text += QCoreApplication::translate("QObject", " (stale)");
        return text;
    }
    // A refused rate is reported ahead of the utilization status, because it tells the user why
    // there is no figure.
    if (read.status == core::ObservedValueStatus::accessDenied ||
        write.status == core::ObservedValueStatus::accessDenied)
        return ObservedValueStatusText(core::ObservedValueStatus::accessDenied);
    return ObservedValueStatusText(device.utilizationPercent.status);
}

// The whole-machine reading of an energy or thermals device, when it has a value.
std::optional<QString> WholeMachineReadingText(const core::DeviceSnapshot& device) {
    // The second argument is the peak that RefreshReadout uses for the meter fill. The fill is not
    // read here, so 0.0 will do.
    const TileReading reading = WholeMachineTileReading(device, 0.0);
    if (!reading.value) return std::nullopt;
    return reading.text;
}

}  // namespace

// The order of the two lines differs by kind: most put the live figure first, while memory puts
// amounts before its percentage and network puts its label before the rates.
QStringList PerformancePage::DescribeDevice(const core::DeviceSnapshot& device,
                                            double cpuScale) const {
    const QString utilization = FormatDeviceUtilization(device, cpuScale);
    switch (device.key.kind) {
        case core::DeviceKind::cpu: {
            // Holding the shared pointer keeps this sample alive while the count is read, even if
            // a newer one replaces it.
            const std::shared_ptr<const core::SystemSnapshot> latest = context_.latestSample();
            if (!latest) return {utilization, QMainWindow::tr("Processor count unavailable")};
            const int count = int(latest->system.logicalProcessorCount);
            // The count argument fills in %n and lets the translation choose the singular or
            // plural form.
            return {utilization, QMainWindow::tr("%n logical processors", nullptr, count)};
        }
        case core::DeviceKind::memory:
            return {QMainWindow::tr("%1 / %2").arg(FormatByteSizeReading(device.usedBytes),
                                                   FormatByteSizeReading(device.capacityBytes)),
                    utilization};
        case core::DeviceKind::disk:
            return {DiskActivityText(utilization, device), QMainWindow::tr("Physical disk")};
        case core::DeviceKind::network:
            // For a network adapter the write rate is the sent traffic (S) and the read rate the
            // received traffic (R); swapping the arguments would swap the labels' meaning.
            return {QMainWindow::tr("Network adapter"),
                    QMainWindow::tr("S: %1  R: %2")
                        .arg(FormatThroughputReading(device.writeBytesPerSecond),
                             FormatThroughputReading(device.readBytesPerSecond))};
        case core::DeviceKind::energy: {
            QString second;
            // A reading wins; without one, a refusal is told apart from a figure that is simply
            // missing.
            if (const auto reading = WholeMachineReadingText(device)) {
                second = *reading;
            } else if (device.utilizationPercent.status ==
                       core::ObservedValueStatus::accessDenied) {
                second = QMainWindow::tr("Power access restricted");
            } else {
                second = QMainWindow::tr("Power unavailable");
            }
            // The device's own name comes first, and the general label stands in when it is empty.
            return {device.name.empty() ? QMainWindow::tr("Whole machine")
                                        : QString::fromStdString(device.name),
                    second};
        }
        case core::DeviceKind::thermals:
            // Unlike energy, every missing temperature gets the same words, whatever its status.
            return {QMainWindow::tr("Whole machine"),
                    WholeMachineReadingText(device).value_or(
                        QMainWindow::tr("Temperature unavailable"))};
        default:
            return {QMainWindow::tr("%1 device").arg(DeviceKindLabel(device.key.kind)),
                    utilization};
    }
}

}  // namespace kavo::host::linux_client
