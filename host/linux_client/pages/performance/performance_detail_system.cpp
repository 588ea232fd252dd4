// The whole machine's panels: processor, memory, power and thermals.
#include <QCoreApplication>
#include <QMainWindow>
#include <cmath>
#include <cstdint>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/performance/performance_detail_rows.h"
#include "host/linux_client/readings/telemetry_overlay.h"

namespace kavo::host::linux_client {

using core::ObservedValue;
using core::ObservedValueStatus;

namespace {

// Rows that name the root-only file behind a missing figure, what reading it takes, and where
// the help page explains the least-privileged way to grant it.
void AppendRestrictedSourceRows(DetailRowList& rows, const char* source, const char* helpPath) {
    rows.push_back({QMainWindow::tr("Restricted source"), QString::fromLatin1(source)});
    rows.push_back({QMainWindow::tr("Access needed"),
                    QStringLiteral("Read permission, which by default only root has")});
    // helpPath holds the help page together with its anchor, for instance "/linux.html#cpu-power",
    // and PerformanceHelpAddress turns it into the text shown.
    rows.push_back({QMainWindow::tr("Least-privilege path"), PerformanceHelpAddress(helpPath)});
}

bool SystemDetailFiniteUsable(const ObservedValue<double>& figure) {
    return core::HasUsableFiniteValue(figure);
}

}  // namespace

void AppendCpuDetailRows(PerformanceDetailRows& rows, const core::SystemSnapshot& snapshot,
                         double cpuPercentScale, const core::DeviceSnapshot& device) {
    // The processor details come from this local record with telemetry laid over it, and cpu
    // refers into it, so it has to live until the function ends. Uptime, boot reason and the
    // logical processor count are read from the snapshot's own record.
    const core::SystemRecord system = OverlaySystemTelemetry(snapshot);
    const core::CpuDetails& cpu = system.cpuDetails;

    rows.primary.push_back(
        {QMainWindow::tr("Utilization"), FormatDeviceUtilization(device, cpuPercentScale)});
    rows.primary.push_back({QMainWindow::tr("Speed"),
                            FormatReading(cpu.currentFrequencyHz,
                                          [](std::uint64_t hz) { return FormatFrequency(hz); })});
    // The thread total is summed over the processes in the snapshot, so it agrees with the process
    // count beside it. Three processes with 1, 4 and 12 threads give Processes 3 and Threads 17.
    std::uint64_t threads = 0;
    for (const core::ProcessSnapshot& process : snapshot.processes) threads += process.threadCount;
    rows.primary.push_back(
        {QMainWindow::tr("Processes"), QString::number(snapshot.processes.size())});
    rows.primary.push_back({QMainWindow::tr("Threads"), QString::number(threads)});
    // Uptime and the last boot reason share one row, separated by a middle dot.
    rows.primary.push_back(
        {QMainWindow::tr("Up time"),
         FormatUptime(snapshot.system.uptimeNs) +
             QMainWindow::tr(" \u00b7 %1").arg(FormatTextReading(snapshot.system.lastBootReason))});

    AppendFrequencyRow(rows.secondary, QMainWindow::tr("Base speed"), cpu.baseFrequencyHz);
    AppendCountRow(rows.secondary, QMainWindow::tr("Sockets"), cpu.socketCount);
    AppendCountRow(rows.secondary, QMainWindow::tr("Physical cores"), cpu.physicalCoreCount);
    rows.secondary.push_back({QMainWindow::tr("Logical processors"),
                              QString::number(snapshot.system.logicalProcessorCount)});
    AppendTextRow(rows.secondary, QMainWindow::tr("Virtualization"), cpu.virtualization);
    AppendYesNoRow(rows.secondary, QMainWindow::tr("Virtual machine"), cpu.virtualMachine);
    AppendTextRow(rows.secondary, QMainWindow::tr("Frequency driver"), cpu.frequencyDriver);
    AppendTextRow(rows.secondary, QMainWindow::tr("Governor"), cpu.frequencyGovernor);
}

void AppendMemoryDetailRows(PerformanceDetailRows& rows, const core::SystemSnapshot& snapshot) {
    const core::SystemRecord system = OverlaySystemTelemetry(snapshot);
    const core::MemoryDetails& memory = system.memoryDetails;

    AppendByteSizeRow(rows.primary, QMainWindow::tr("Available"),
                      system.physicalMemoryAvailableBytes);
    AppendByteSizeRow(rows.primary, QMainWindow::tr("Cached"), system.cachedMemoryBytes);
    AppendByteSizeRow(rows.primary, QMainWindow::tr("Swap used"), system.swapUsedBytes);
    // The Compressed row disappears only when there is no value and the status says the machine
    // has no such figure. Any other missing value, such as one that was refused, keeps the row so
    // that the formatter can word its state.
    const auto& compressed = system.compressedMemoryBytes;
    const bool compressionAbsent =
        !compressed.value && (compressed.status == ObservedValueStatus::notApplicable ||
                              compressed.status == ObservedValueStatus::unsupported);
    if (!compressionAbsent)
        rows.primary.push_back({QMainWindow::tr("Compressed"), FormatByteSizeReading(compressed)});

    if (const std::uint64_t* speed = core::UsableValue(memory.speedTransfersPerSecond)) {
        // Transfers per second are rounded to the nearest million, not cut off: 4,799,600,000
        // gives 4799.6 and is shown as "4800 MT/s".
        const long long megaTransfers = std::llround(double(*speed) / 1'000'000.0);
        rows.secondary.push_back({QMainWindow::tr("Speed"),
                                  AppendStaleSuffix(QMainWindow::tr("%1 MT/s").arg(megaTransfers),
                                                    memory.speedTransfersPerSecond.status)});
    }
    if (const std::uint64_t* populated = core::UsableValue(memory.populatedSlotCount)) {
        // The total is optional. With 2 populated slots the row reads "2 of 4" when the total is
        // known to be 4, and just "2" when it is not. The suffix follows the status of the
        // populated count alone.
        const std::uint64_t* total = core::UsableValue(memory.totalSlotCount);
        QString text = total ? QMainWindow::tr("%1 of %2").arg(*populated).arg(*total)
                             : QString::number(*populated);
        rows.secondary.push_back(
            {QMainWindow::tr("Slots used"),
             AppendStaleSuffix(std::move(text), memory.populatedSlotCount.status)});
    }
    AppendTextRow(rows.secondary, QMainWindow::tr("Form factor"), memory.formFactor);
    AppendTextRow(rows.secondary, QMainWindow::tr("Type"), memory.type);
    // The slot count's status alone decides whether these rows appear, so the explanation is added
    // at most once even if the speed, form factor or type were refused as well.
    if (memory.populatedSlotCount.status == ObservedValueStatus::accessDenied)
        AppendRestrictedSourceRows(rows.secondary, "/sys/firmware/dmi/tables/DMI",
                                   "/linux.html#memory-hardware");
    AppendByteSizeRow(rows.secondary, QMainWindow::tr("Buffers"), system.linuxBufferMemoryBytes);
    AppendByteSizeRow(rows.secondary, QMainWindow::tr("Shared"), system.linuxSharedMemoryBytes);
    AppendByteSizeRow(rows.secondary, QMainWindow::tr("Slab"), system.linuxSlabMemoryBytes);
    const auto& psi = system.linuxMemoryPsiSomeAvg10Percent;
    // The row is left out without a usable finite figure, which also guards the dereference below.
    // Two decimals keep slight pressure visible: 0.04 reads "0.04%", where whole numbers would
    // show "0%".
    if (SystemDetailFiniteUsable(psi)) {
        rows.secondary.push_back(
            {QMainWindow::tr("Memory PSI some avg10"),
             AppendStaleSuffix(QString::number(*psi.value, 'f', 2) + QLatin1Char('%'),
                               psi.status)});
    }
}

// Picks the one power figure to show: the whole system's input power if usable, otherwise the
// power of processor package 0, otherwise the unusable system figure itself.
ObservedValue<double> SelectSystemPowerFigure(const core::SystemSnapshot& snapshot) {
    ObservedValue<double> power = FindTelemetryValue(snapshot, "system", "system.power.input_w",
                                                     snapshot.system.systemPowerWatts);
    if (SystemDetailFiniteUsable(power) || !snapshot.hardwareTelemetry) return power;
    // Only package 0 is asked for, and other packages are not added to it. This fallback covers
    // less than the whole machine, which is why it is tried second.
    const core::HardwareTelemetryReading* package =
        snapshot.hardwareTelemetry->FindReading("cpu:package:0", "cpu.package.power_w");
    if (package && SystemDetailFiniteUsable(package->current)) return package->current;
    // The original figure is returned rather than an empty one because its status still matters:
    // AppendPowerDetailRows tests it for accessDenied.
    return power;
}

void AppendPowerDetailRows(PerformanceDetailRows& rows, const core::SystemSnapshot& snapshot) {
    const core::SystemRecord& system = snapshot.system;
    // The figure is chosen once and used both for the Power row and for the access check below. If
    // the package reading stands in for a refused system reading, the row shows watts and no
    // restricted-source rows follow.
    const ObservedValue<double> power = SelectSystemPowerFigure(snapshot);
    rows.primary.push_back({QMainWindow::tr("Power"), FormatReading(power, [](double watts) {
                                return QMainWindow::tr("%1 W").arg(QString::number(watts, 'f', 1));
                            })});
    AppendTextRow(rows.primary, QMainWindow::tr("Power source"), system.powerSource);
    // The battery row exists only with a usable charge reading, so a machine that reports none
    // gets no empty row.
    if (SystemDetailFiniteUsable(system.batteryChargePercent))
        rows.primary.push_back(
            {QMainWindow::tr("Battery"), FormatPercentReading(system.batteryChargePercent)});

    // The explanation follows the status of the figure that was finally chosen, so it appears only
    // when the Power row itself shows a refused reading.
    if (power.status == ObservedValueStatus::accessDenied)
        AppendRestrictedSourceRows(rows.secondary, "/sys/class/powercap/*/energy_uj",
                                   "/linux.html#cpu-power");
    AppendYesNoRow(rows.secondary, QMainWindow::tr("Charging"), system.batteryIsCharging);
    AppendCountRow(rows.secondary, QMainWindow::tr("Cycle count"), system.batteryCycleCount);
    AppendTextRow(rows.secondary, QMainWindow::tr("Condition"), system.batteryCondition);
    AppendTextRow(rows.secondary, QMainWindow::tr("Thermal state"), system.thermalState);
}

void AppendThermalsDetailRows(PerformanceDetailRows& rows, const core::SystemSnapshot& snapshot,
                              const core::DeviceSnapshot& device) {
    // The thermals device carries its temperature in activityPercent, in degrees Celsius despite
    // the field's name. It must therefore go through the temperature formatter and not the
    // percentage one.
    rows.primary.push_back(
        {QMainWindow::tr("Temperature"), FormatReading(device.activityPercent, [](double celsius) {
             return FormatTemperature(celsius, 0);
         })});
    AppendTextRow(rows.secondary, QMainWindow::tr("Thermal state"), snapshot.system.thermalState);
}

}  // namespace kavo::host::linux_client
