/*
 * Builds the label and value rows that describe one process, in the order they are listed here.
 * Text and plain numbers pass through TextRule and NumberRule, which show a value only when its
 * status carries one and otherwise fall back to StatusOrDash. Durations and byte sizes leave that
 * to the shared formatters.
 */
#include "host/linux_client/page_kit/process_details_text.h"

#include <QMainWindow>
#include <cstdint>

#include "host/linux_client/format/reading_texts.h"
#include "host/linux_client/format/value_texts.h"

namespace kavo::host::linux_client {
namespace {

using core::CarriesValue;
using core::ObservedValueStatus;

QString StatusOrDash(ObservedValueStatus status) {
    // A status without a text of its own becomes a dash, so the cell is never blank.
    const QString text = ObservedValueStatusText(status);
    return text.isEmpty() ? QStringLiteral("\u2014") : text;
}

QString TextRule(const std::string& text, ObservedValueStatus status) {
    // An empty text falls through to the status even when the status claims a value.
    if (!text.empty() && CarriesValue(status))
        return AppendStaleSuffix(QString::fromStdString(text), status);
    return StatusOrDash(status);
}

template <typename T>
QString NumberRule(const core::ObservedValue<T>& value) {
    // Both tests are needed: the status may claim a value while the optional is empty, and reading
    // an empty optional is undefined.
    if (CarriesValue(value.status) && value.value)
        return AppendStaleSuffix(QString::number(*value.value), value.status);
    return StatusOrDash(value.status);
}

}  // namespace

std::vector<LabelValueRow> BuildProcessDetailsText(const core::ProcessSnapshot& p) {
    // The linked parent's PID takes precedence; the bare parentPid serves when no parent is
    // linked.
    const std::uint32_t parent = p.parent ? p.parent->pid : p.parentPid;
    // Guards the dereference in the Cgroup row below.
    const bool cgroupPresent = p.linuxCgroup.value.has_value();
    return {
        {QMainWindow::tr("PID"), QString::number(p.key.pid)},
        {QMainWindow::tr("Parent"), QString::number(parent)},
        {QMainWindow::tr("User"), TextRule(p.userName.text, p.userName.status)},
        {QMainWindow::tr("Threads"), QString::number(p.threadCount)},
        {QMainWindow::tr("CPU time"), FormatDurationReading(p.cpuTimeNs)},
        {QMainWindow::tr("Kernel time"), FormatDurationReading(p.kernelCpuTimeNs)},
        {QMainWindow::tr("User time"), FormatDurationReading(p.userCpuTimeNs)},
        {QMainWindow::tr("Memory"), FormatByteSizeReading(p.residentMemoryBytes)},
        {QMainWindow::tr("Peak memory"), FormatByteSizeReading(p.peakResidentMemoryBytes)},
        {QMainWindow::tr("Virtual"), FormatByteSizeReading(p.linuxVirtualMemoryBytes)},
        {QMainWindow::tr("Shared"), FormatByteSizeReading(p.linuxSharedMemoryBytes)},
        {QMainWindow::tr("Swap"), FormatByteSizeReading(p.linuxSwapMemoryBytes)},
        {QMainWindow::tr("File descriptors"), NumberRule(p.linuxFileDescriptorCount)},
        {QMainWindow::tr("Nice"), NumberRule(p.linuxNiceValue)},
        {QMainWindow::tr("Cgroup"), cgroupPresent
                                        ? TextRule(*p.linuxCgroup.value, p.linuxCgroup.status)
                                        : StatusOrDash(p.linuxCgroup.status)},
        {QMainWindow::tr("Image path"), TextRule(p.executablePath.text, p.executablePath.status)},
    };
}

}  // namespace kavo::host::linux_client
