/*
 * Turns a graphics device's readings into labelled detail rows, and supplies the graphics
 * interface text, headline status and percent text that other views use too. AppendGpuDetailRows
 * fills two row lists in display order, taking each text from a reading, from the word for a
 * merged device or from the reason a value is missing. The functions keep no state and read only
 * their arguments. A missing value usually still gets a row with its status; temperature and fan
 * speed can be left out.
 */
#include "host/linux_client/pages/performance/performance_detail_gpu.h"

#include <QMainWindow>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/model/missing_status.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/performance/performance_detail_rows.h"

namespace kavo::host::linux_client {

using core::ObservedValue;
using core::ObservedValueStatus;

namespace {

// Only these two statuses allow the fan row to be dropped. Others, such as accessDenied, keep it
// so that the user sees the reason.
bool GpuDetailUnavailableByNature(ObservedValueStatus status) {
    return status == ObservedValueStatus::notApplicable ||
           status == ObservedValueStatus::unsupported;
}

// RPM first, then percent; a fan the adapter cannot report at all gives no row.
std::optional<QString> GpuFanSpeedText(const core::GpuDetails& gpu) {
    const ObservedValue<double>& rpm = gpu.fanSpeedRpm;
    const ObservedValue<double>& percent = gpu.fanSpeedPercent;
    if (core::HasUsableFiniteValue(rpm)) {
        // Negative speeds become 0 before the cast, since converting a negative double to an
        // unsigned type is undefined. 1499.6 is shown as 1500 RPM.
        const double whole = std::round(std::max(*rpm.value, 0.0));
        return AppendStaleSuffix(QStringLiteral("%1 RPM").arg(static_cast<qulonglong>(whole)),
                                 rpm.status);
    }
    if (core::HasUsableFiniteValue(percent)) return FormatPercentReading(percent);
    // Neither figure is usable from here on. An RPM reading that is refused, or that holds an
    // unusable number, explains the gap before the percent reading gets its turn.
    if (rpm.value || !GpuDetailUnavailableByNature(rpm.status))
        return MissingReadingText(rpm.status);
    if (percent.value || !GpuDetailUnavailableByNature(percent.status))
        return FormatPercentReading(percent);
    // Both readings say that the adapter has no such figure, so there is nothing to explain.
    return std::nullopt;
}

// The merged device's word for a property, else the property's own reading.
QString GpuPropertyText(const core::DeviceSnapshot& device,
                        const ObservedValue<std::string>& property) {
    // An empty result means the merged-device text does not apply, and the reading then speaks for
    // itself, including its missing status.
    QString combined = CombinedDeviceValueText(device, &property);
    return combined.isEmpty() ? FormatTextReading(property) : combined;
}

}  // namespace

QString GraphicsApiText(const core::GpuDetails& gpu) {
    // A ready-made interface text is used alone, and the two version readings are then ignored.
    if (const std::string* api = core::UsableValue(gpu.graphicsApi))
        return AppendStaleSuffix(QString::fromStdString(*api), gpu.graphicsApi.status);
    QStringList parts;
    if (const std::string* gl = core::UsableValue(gpu.openGlVersion)) {
        // Each part carries its own stale mark, so an old OpenGL version does not make a current
        // Vulkan version look old.
        parts.push_back(
            AppendStaleSuffix(QStringLiteral("OpenGL %1").arg(QString::fromStdString(*gl)),
                              gpu.openGlVersion.status));
    }
    if (const std::string* vulkan = core::UsableValue(gpu.vulkanVersion)) {
        parts.push_back(
            AppendStaleSuffix(QStringLiteral("Vulkan %1").arg(QString::fromStdString(*vulkan)),
                              gpu.vulkanVersion.status));
    }
    if (!parts.isEmpty()) return parts.join(QStringLiteral(" \u00b7 "));
    // With no version known either, the status of the general reading gives the reason, not that
    // of OpenGL or Vulkan.
    return ObservedValueStatusText(gpu.graphicsApi.status);
}

// Adds to the end of both lists without clearing them, and the order of the calls is the order of
// the rows.
void AppendGpuDetailRows(PerformanceDetailRows& rows, const core::DeviceSnapshot& device) {
    const core::GpuDetails& gpu = device.gpuDetails;
    rows.primary.push_back(
        {QMainWindow::tr("Utilization"), FormatPercentReading(device.utilizationPercent)});
    AppendFrequencyRow(rows.primary, QMainWindow::tr("Current clock"), gpu.currentClockHz);
    AppendWattsRow(rows.primary, QMainWindow::tr("Power draw"), gpu.powerDrawWatts);
    // An unusable temperature gives no row at all, whereas utilization above shows its missing
    // status.
    if (core::HasUsableFiniteValue(gpu.temperatureCelsius)) {
        rows.primary.push_back(
            {QMainWindow::tr("Temperature"),
             AppendStaleSuffix(FormatTemperature(*gpu.temperatureCelsius.value, 0),
                               gpu.temperatureCelsius.status)});
    }
    if (std::optional<QString> fan = GpuFanSpeedText(gpu))
        rows.primary.push_back({QMainWindow::tr("Fan speed"), std::move(*fan)});

    AppendFrequencyRow(rows.secondary, QMainWindow::tr("Max clock"), gpu.maximumClockHz);
    AppendFrequencyRow(rows.secondary, QMainWindow::tr("Memory clock"), gpu.currentMemoryClockHz);
    AppendFrequencyRow(rows.secondary, QMainWindow::tr("Max memory clock"),
                       gpu.maximumMemoryClockHz);
    AppendWattsRow(rows.secondary, QMainWindow::tr("Power limit"), gpu.maximumPowerWatts);
    rows.secondary.push_back({QMainWindow::tr("Dedicated GPU memory"),
                              FormatByteSizeReading(device.dedicatedMemoryBytes)});
    rows.secondary.push_back(
        {QMainWindow::tr("Shared GPU memory"), FormatByteSizeReading(device.sharedMemoryBytes)});
    rows.secondary.push_back(
        {QMainWindow::tr("Video encode"), FormatPercentReading(gpu.videoEncodePercent)});
    rows.secondary.push_back(
        {QMainWindow::tr("Video decode"), FormatPercentReading(gpu.videoDecodePercent)});

    QString api;
    // Three cases in order: a usable reading of this device, then "Multiple" when any of the
    // readings has a merged-device text, then the status word, which GraphicsApiText returns
    // because no reading is usable.
    if (core::HasUsableValue(gpu.graphicsApi) || core::HasUsableValue(gpu.openGlVersion) ||
        core::HasUsableValue(gpu.vulkanVersion)) {
        api = GraphicsApiText(gpu);
    } else if (!CombinedDeviceValueText(device, &gpu.graphicsApi).isEmpty() ||
               !CombinedDeviceValueText(device, &gpu.openGlVersion).isEmpty() ||
               !CombinedDeviceValueText(device, &gpu.vulkanVersion).isEmpty()) {
        api = QMainWindow::tr("Multiple");
    } else {
        api = GraphicsApiText(gpu);
    }
    rows.secondary.push_back({QMainWindow::tr("Graphics API"), std::move(api)});
    rows.secondary.push_back(
        {QMainWindow::tr("PCI Express"), GpuPropertyText(device, gpu.pciExpressLink)});
    rows.secondary.push_back(
        {QMainWindow::tr("Driver version"), GpuPropertyText(device, gpu.driverVersion)});
    rows.secondary.push_back(
        {QMainWindow::tr("Physical location"), GpuPropertyText(device, gpu.pciBusAddress)});
}

ObservedValueStatus DeviceHeadlineStatus(const core::DeviceSnapshot& device) {
    // Thermals devices carry their main reading in activityPercent, so utilization and rates are
    // not consulted.
    if (device.key.kind == core::DeviceKind::thermals) return device.activityPercent.status;
    if (core::HasUsableFiniteValue(device.utilizationPercent))
        return device.utilizationPercent.status;
    const ObservedValue<double>& read = device.readBytesPerSecond;
    const ObservedValue<double>& write = device.writeBytesPerSecond;
    const bool readUsable = core::HasUsableFiniteValue(read);
    const bool writeUsable = core::HasUsableFiniteValue(write);
    if (readUsable || writeUsable) {
        // Only a direction that has a number can make the result stale: a valid read rate beside a
        // stale write without a value gives valid.
        const bool stale = (readUsable && read.status == ObservedValueStatus::stale) ||
                           (writeUsable && write.status == ObservedValueStatus::stale);
        return stale ? ObservedValueStatus::stale : ObservedValueStatus::valid;
    }
    // Starts from the utilization status and lets a rate's status replace it only when that one
    // ranks as more telling in the detail order.
    ObservedValueStatus worst = device.utilizationPercent.status;
    for (ObservedValueStatus status : {read.status, write.status}) {
        if (core::MissingStatusWins(status, worst, core::MissingStatusOrder::detail))
            worst = status;
    }
    // Rank 0 means the chosen status explains nothing about the gap, so a general error is
    // returned in its place.
    return core::MissingStatusRank(worst, core::MissingStatusOrder::detail) == 0
               ? ObservedValueStatus::transientError
               : worst;
}

// to_chars ignores the locale, so the decimal separator is always a point: 12.34 gives "12.3%".
std::string FormatPercentString(double percent) {
    char buffer[64] = {};
    // The end is held back so that the percent sign still fits after the longest number.
    char* const end = buffer + sizeof buffer - 2;
    auto result = std::to_chars(buffer, end, percent, std::chars_format::fixed, 1);
    // Fixed notation needs over 300 characters for 1e300 and fails on this buffer; the shortest
    // form, "1e+300", fits.
    if (result.ec != std::errc()) result = std::to_chars(buffer, end, percent);
    *result.ptr++ = '%';
    return std::string(buffer, result.ptr);
}

}  // namespace kavo::host::linux_client
