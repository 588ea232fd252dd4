#include <QCoreApplication>

#include "host/linux_client/processes/display_stand_ins.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

using core::CarriesValue;
using core::ObservedValueStatus;

QString Caption(const char* text) { return QCoreApplication::translate("QMainWindow", text); }

QString StatusOrDash(ObservedValueStatus status) {
    const QString text = ObservedValueStatusText(status);
    return text.isEmpty() ? QStringLiteral("\u2014") : text;
}

QString TextRule(const std::string& text, ObservedValueStatus status) {
    if (!text.empty() && CarriesValue(status))
        return AppendStaleSuffix(QString::fromStdString(text), status);
    return StatusOrDash(status);
}

template <typename T>
QString NumberRule(const core::ObservedValue<T>& value) {
    if (CarriesValue(value.status) && value.value)
        return AppendStaleSuffix(QString::number(*value.value), value.status);
    return StatusOrDash(value.status);
}

QString ByteSizeReading(const core::ObservedValue<std::uint64_t>& value) {
    if (CarriesValue(value.status) && value.value)
        return AppendStaleSuffix(FormatByteSize(*value.value), value.status);
    return StatusOrDash(value.status);
}

QString DurationReading(const core::ObservedValue<std::uint64_t>& value) {
    if (!CarriesValue(value.status) || !value.value) return StatusOrDash(value.status);
    const std::uint64_t totalSeconds = *value.value / 1'000'000'000ULL;
    const std::uint64_t hundredths = (*value.value / 10'000'000ULL) % 100;
    const QString text = QStringLiteral("%1:%2:%3.%4")
                             .arg(totalSeconds / 3600)
                             .arg((totalSeconds / 60) % 60, 2, 10, QChar(u'0'))
                             .arg(totalSeconds % 60, 2, 10, QChar(u'0'))
                             .arg(hundredths, 2, 10, QChar(u'0'));
    return AppendStaleSuffix(text, value.status);
}

}  // namespace

std::vector<LabelValueRow> BuildProcessDetailsText(const core::ProcessSnapshot& p) {
    const std::uint32_t parent = p.parent ? p.parent->pid : p.parentPid;
    const bool cgroupPresent = p.linuxCgroup.value.has_value();
    return {
        {Caption("PID"), QString::number(p.key.pid)},
        {Caption("Parent"), QString::number(parent)},
        {Caption("User"), TextRule(p.userName.text, p.userName.status)},
        {Caption("Threads"), QString::number(p.threadCount)},
        {Caption("CPU time"), DurationReading(p.cpuTimeNs)},
        {Caption("Kernel time"), DurationReading(p.kernelCpuTimeNs)},
        {Caption("User time"), DurationReading(p.userCpuTimeNs)},
        {Caption("Memory"), ByteSizeReading(p.residentMemoryBytes)},
        {Caption("Peak memory"), ByteSizeReading(p.peakResidentMemoryBytes)},
        {Caption("Virtual"), ByteSizeReading(p.linuxVirtualMemoryBytes)},
        {Caption("Shared"), ByteSizeReading(p.linuxSharedMemoryBytes)},
        {Caption("Swap"), ByteSizeReading(p.linuxSwapMemoryBytes)},
        {Caption("File descriptors"), NumberRule(p.linuxFileDescriptorCount)},
        {Caption("Nice"), NumberRule(p.linuxNiceValue)},
        {Caption("Cgroup"), cgroupPresent ? TextRule(*p.linuxCgroup.value, p.linuxCgroup.status)
                                          : StatusOrDash(p.linuxCgroup.status)},
        {Caption("Image path"), TextRule(p.executablePath.text, p.executablePath.status)},
    };
}

void TaskManagerWindow::RefreshProcessDetails() {
    if (!process_details_pane_) return;
    const auto keys = SelectedProcessKeys();
    if (keys.size() == 1 && displayedSnapshot_) {
        for (const auto& process : displayedSnapshot_->processes) {
            if (process.key == keys.front()) {
                process_details_pane_->SetEntries(BuildProcessDetailsText(process));
                return;
            }
        }
    }
    process_details_pane_->Clear();
}

}  // namespace kavo::host::linux_client
