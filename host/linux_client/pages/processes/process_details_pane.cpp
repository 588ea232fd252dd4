#include <QCoreApplication>

#include "host/linux_client/format/reading_texts.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/processes/processes_page.h"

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

}  // namespace

std::vector<LabelValueRow> BuildProcessDetailsText(const core::ProcessSnapshot& p) {
    const std::uint32_t parent = p.parent ? p.parent->pid : p.parentPid;
    const bool cgroupPresent = p.linuxCgroup.value.has_value();
    return {
        {Caption("PID"), QString::number(p.key.pid)},
        {Caption("Parent"), QString::number(parent)},
        {Caption("User"), TextRule(p.userName.text, p.userName.status)},
        {Caption("Threads"), QString::number(p.threadCount)},
        {Caption("CPU time"), FormatDurationReading(p.cpuTimeNs)},
        {Caption("Kernel time"), FormatDurationReading(p.kernelCpuTimeNs)},
        {Caption("User time"), FormatDurationReading(p.userCpuTimeNs)},
        {Caption("Memory"), FormatByteSizeReading(p.residentMemoryBytes)},
        {Caption("Peak memory"), FormatByteSizeReading(p.peakResidentMemoryBytes)},
        {Caption("Virtual"), FormatByteSizeReading(p.linuxVirtualMemoryBytes)},
        {Caption("Shared"), FormatByteSizeReading(p.linuxSharedMemoryBytes)},
        {Caption("Swap"), FormatByteSizeReading(p.linuxSwapMemoryBytes)},
        {Caption("File descriptors"), NumberRule(p.linuxFileDescriptorCount)},
        {Caption("Nice"), NumberRule(p.linuxNiceValue)},
        {Caption("Cgroup"), cgroupPresent ? TextRule(*p.linuxCgroup.value, p.linuxCgroup.status)
                                          : StatusOrDash(p.linuxCgroup.status)},
        {Caption("Image path"), TextRule(p.executablePath.text, p.executablePath.status)},
    };
}

void ProcessesPage::RefreshDetails() {
    if (!detailsPane_) return;
    const auto keys = SelectedKeys();
    const std::shared_ptr<const core::SystemSnapshot> displayed =
        context_.displayedSample ? context_.displayedSample() : nullptr;
    if (keys.size() == 1 && displayed) {
        for (const auto& process : displayed->processes) {
            if (process.key == keys.front()) {
                detailsPane_->SetEntries(BuildProcessDetailsText(process));
                return;
            }
        }
    }
    detailsPane_->Clear();
}

}  // namespace kavo::host::linux_client
