// The disk panel with its SMART section, and the network panel.
#include <QCoreApplication>
#include <QMainWindow>
#include <string>
#include <string_view>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "host/linux_client/format/system_info_rows.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/performance/performance_detail_rows.h"

namespace kavo::host::linux_client {

using core::ObservedValue;

namespace {

// Only these two metrics feed the SMART verdict. The temperature, power-on time and percentage
// used appended further down are plain rows and never turn it to "Errors".
bool IsDriveHealthMetric(std::string_view metricId) {
    return metricId == "storage.health.critical_warning" ||
           metricId == "storage.health.smart_threshold_exceeded";
}

// "Errors" when any counted health reading is non-zero, "Healthy" when at least one read 0,
// "Unavailable" when none could be read. An empty key counts every disk.
const char* SmartVerdict(const core::SystemSnapshot* snapshot, std::string_view key) {
    // No snapshot and a snapshot without a telemetry frame give the same word. The returned words
    // are untranslated keys marked for the "QMainWindow" context, so the caller has to pass them
    // through QMainWindow::tr.
    if (!snapshot || !snapshot->hardwareTelemetry)
        return QT_TRANSLATE_NOOP("QMainWindow", "Unavailable");
    const core::HardwareTelemetryFrame& frame = *snapshot->hardwareTelemetry;
    bool healthy = false;
    for (const core::HardwareTelemetryMetric& metric : frame.metrics) {
        if (!IsDriveHealthMetric(metric.metricId)) continue;
        if (!key.empty() && metric.deviceId != key) continue;
        const core::HardwareTelemetryReading* reading =
            frame.FindReading(metric.deviceId, metric.metricId);
        // A metric that is listed but has no usable finite reading is skipped: it neither proves
        // health nor counts as an error. With the critical warning unreadable and the threshold
        // flag at 0, the verdict is still "Healthy".
        if (!reading || !core::HasUsableFiniteValue(reading->current)) continue;
        // One non-zero reading settles the verdict, whatever came before it: readings of 0, 0 and
        // 1 return "Errors" although healthy is already set by then.
        if (*reading->current.value != 0.0) return QT_TRANSLATE_NOOP("QMainWindow", "Errors");
        healthy = true;
    }
    return healthy ? QT_TRANSLATE_NOOP("QMainWindow", "Healthy")
                   : QT_TRANSLATE_NOOP("QMainWindow", "Unavailable");
}

}  // namespace

// The lifetime totals go to the primary rows and the rest to the secondary ones, in display order.
// The snapshot is used only for the SMART section at the end; the other rows come from the device
// itself.
void AppendDiskDetailRows(PerformanceDetailRows& rows, const core::SystemSnapshot* snapshot,
                          const core::DeviceSnapshot& device) {
    const core::DiskDetails& disk = device.diskDetails;
    AppendByteSizeRow(rows.primary, QMainWindow::tr("Total read"), disk.totalReadBytes);
    AppendByteSizeRow(rows.primary, QMainWindow::tr("Total written"), disk.totalWrittenBytes);

    // Formatted, System disk and Type are pushed unconditionally and leave it to the formatter to
    // word a missing value. The average response row further down is left out instead when it has
    // no usable figure.
    rows.secondary.push_back(
        {QMainWindow::tr("Formatted"), FormatByteSizeReading(disk.formattedCapacityBytes)});
    rows.secondary.push_back(
        {QMainWindow::tr("System disk"), FormatReading(disk.systemDisk, [](bool yes) {
             return yes ? QMainWindow::tr("Yes") : QMainWindow::tr("No");
         })});
    rows.secondary.push_back({QMainWindow::tr("Type"), FormatTextReading(disk.type)});
    AppendCountRow(rows.secondary, QMainWindow::tr("Logical block size"),
                   disk.linuxLogicalBlockSizeBytes);
    AppendTextRow(rows.secondary, QMainWindow::tr("I/O scheduler"), disk.linuxScheduler);
    // This check also guards the dereference of the value below. A response time of 3.14159 is
    // shown as "3.14 ms", with the suffix chosen from the reading's status.
    if (core::HasUsableFiniteValue(disk.averageResponseTimeMs)) {
        rows.secondary.push_back({QMainWindow::tr("Average response"),
                                  AppendStaleSuffix(QMainWindow::tr("%1 ms").arg(QString::number(
                                                        *disk.averageResponseTimeMs.value, 'f', 2)),
                                                    disk.averageResponseTimeMs.status)});
    }
    AppendSmartRows(rows, snapshot, device);
}

// Returns a pointer into the snapshot or the device, not a copy, so it must not be kept longer
// than they are. Null means that no SMART status was recorded, and the caller then adds no source
// or reason rows.
const core::CollectorStatus* FindSmartCapability(const core::SystemSnapshot* snapshot,
                                                 const core::DeviceSnapshot& device) {
    // The merged disk has no single route of its own, so it reports the status of the whole
    // "storage.smart" collector. A single disk answers from its own smartRoute, even when the
    // snapshot is null.
    if (IsCombinedDevice(device)) {
        if (!snapshot) return nullptr;
        const auto found = snapshot->collectorStatus.find("storage.smart");
        return found == snapshot->collectorStatus.end() ? nullptr : &found->second;
    }
    return device.diskDetails.smartRoute ? &*device.diskDetails.smartRoute : nullptr;
}

void AppendSmartRows(PerformanceDetailRows& rows, const core::SystemSnapshot* snapshot,
                     const core::DeviceSnapshot& device) {
    const bool combined = IsCombinedDevice(device);
    // The empty key makes SmartVerdict look at every disk. If one disk reads 0 and another reads
    // 1, the merged device shows "Errors", while the first disk selected alone can still show
    // "Healthy".
    const std::string key = combined ? std::string() : core::TelemetryDeviceIdFor(device);
    rows.secondary.push_back(
        {QMainWindow::tr("SMART"), QMainWindow::tr(SmartVerdict(snapshot, key))});

    if (const core::CollectorStatus* source = FindSmartCapability(snapshot, device)) {
        // The same source field has two meanings: for a supported capability it names where the
        // data came from, otherwise it is shown as the reason for the failure.
        if (source->status == core::CapabilityStatus::supported) {
            rows.secondary.push_back(
                {QMainWindow::tr("SMART source"), QString::fromStdString(source->source)});
        } else {
            // The Reason, Action and Reference labels are looked up in the "SystemInfoCatalog"
            // translation context. QMainWindow::tr would search a different context.
            rows.secondary.push_back({QCoreApplication::translate("SystemInfoCatalog", "Reason"),
                                      QString::fromStdString(source->source)});
            // Action and Reference are optional: an empty action text or an empty detail adds no
            // row, so the reason can stand alone.
            QString action = FailureActionText(source->failureClass);
            if (!action.isEmpty())
                rows.secondary.push_back(
                    {QCoreApplication::translate("SystemInfoCatalog", "Action"),
                     std::move(action)});
            if (!source->detail.empty()) {
                rows.secondary.push_back(
                    {QCoreApplication::translate("SystemInfoCatalog", "Reference"),
                     QString::fromStdString(source->detail)});
            }
        }
    }

    // The merged device has to leave here. Its key is empty, so the lookups below would have no
    // disk to ask for, and these three figures belong to one drive.
    if (combined) return;
    AppendTelemetryRow(snapshot, rows.secondary, QMainWindow::tr("Drive temperature"), key,
                       "storage.temperature.composite_c", int(core::TelemetryUnit::celsius));
    AppendTelemetryRow(snapshot, rows.secondary, QMainWindow::tr("Power-on time"), key,
                       "storage.smart.power_on_seconds", int(core::TelemetryUnit::seconds));
    AppendTelemetryRow(snapshot, rows.secondary, QMainWindow::tr("Percentage used"), key,
                       "storage.life_used_pct", int(core::TelemetryUnit::percent));
}

// The merged "all interfaces" device and a single interface share this code. The combined flag
// tells AppendTextOrFallbackRow which of the two it is working for.
void AppendNetworkDetailRows(PerformanceDetailRows& rows, const core::DeviceSnapshot& device) {
    const core::NetworkDetails& network = device.networkDetails;
    const bool combined = IsCombinedDevice(device);
    AppendByteSizeRow(rows.primary, QMainWindow::tr("Total received"), network.totalReceivedBytes);
    AppendByteSizeRow(rows.primary, QMainWindow::tr("Total sent"), network.totalSentBytes);

    AppendTextOrFallbackRow(rows, combined, QMainWindow::tr("Interface"), network.interfaceName,
                            QMainWindow::tr("All interfaces"));
    AppendTextRow(rows.secondary, QMainWindow::tr("Type"), network.connectionType);
    const std::string* type = core::UsableValue(network.connectionType);
    // This compares the collected word, not its translation, and the match is exact and
    // case-sensitive. Another connection type, or none that is usable, leaves out the SSID, signal
    // strength and frequency rows.
    if (type && *type == "Wi-Fi") {
        AppendTextRow(rows.secondary, QMainWindow::tr("SSID"), network.ssid);
        if (core::HasUsableFiniteValue(network.signalStrengthPercent)) {
            rows.secondary.push_back({QMainWindow::tr("Signal strength"),
                                      FormatPercentReading(network.signalStrengthPercent)});
        }
        AppendFrequencyRow(rows.secondary, QMainWindow::tr("Frequency"), network.frequencyHz);
    }
    // The merged device always names these, so the panel keeps its shape across interfaces.
    AppendTextOrFallbackRow(rows, combined, QMainWindow::tr("Hardware address"),
                            network.hardwareAddress, QMainWindow::tr("N/A"));
    AppendTextOrFallbackRow(rows, combined, QMainWindow::tr("IPv4"), network.ipv4Address,
                            QMainWindow::tr("Multiple"));
    AppendTextOrFallbackRow(rows, combined, QMainWindow::tr("IPv6"), network.ipv6Address,
                            QMainWindow::tr("Multiple"));
    AppendCountRow(rows.secondary, QMainWindow::tr("MTU"), network.linuxMtuBytes);
    AppendTextRow(rows.secondary, QMainWindow::tr("Operational state"),
                  network.linuxOperationalState);
}

}  // namespace kavo::host::linux_client
