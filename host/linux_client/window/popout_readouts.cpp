/*
 * Turns one system snapshot into the texts, percentages and process rows of a popout readout.
 * Build resets the kept readout, runs one fill step per group of figures and then rebuilds the
 * process rows. Figures that come from several devices go through an Accumulator, which carries
 * the number, its staleness and the reason for a missing figure until they are formatted. A
 * missing figure ends up as a status word and a stale one gets a suffix. The alert text is a copy
 * of the temperature text, so the temperature step has to run before it.
 */
#include "host/linux_client/window/popout_readouts.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "host/linux_client/format/value_texts.h"

namespace kavo::host::linux_client {

namespace {

using core::ObservedValueStatus;

// The dash is built on the first call and returned by reference afterwards, so a reset copies one
// shared string instead of building a new one per field.
const QString& PopoutDash() {
    static const QString dash(QChar(0x2014));
    return dash;
}

bool IsStale(ObservedValueStatus status) { return status == ObservedValueStatus::stale; }

// How much worse than the others a missing figure's reason is, when several are combined into
// one word.
int ReadoutStatusRank(ObservedValueStatus status) {
    switch (status) {
        case ObservedValueStatus::notApplicable:
            return 1;
        case ObservedValueStatus::unsupported:
            return 2;
        case ObservedValueStatus::transientError:
            return 3;
        case ObservedValueStatus::notYetAvailable:
            return 4;
        case ObservedValueStatus::accessDenied:
            return 5;
        default:
            // Statuses that come with a figure, such as valid, zero and stale, rank 0 and so
            // cannot displace a reason for a missing one.
            return 0;
    }
}

// The comparison is strict, so a tie keeps the earlier status. After transientError (3),
// unsupported (2) changes nothing, while accessDenied (5) takes over.
ObservedValueStatus CombineStatus(ObservedValueStatus kept, ObservedValueStatus next) {
    return ReadoutStatusRank(next) > ReadoutStatusRank(kept) ? next : kept;
}

// Several devices' figures gathered into one sum or maximum.
struct Accumulator {
    double number = 0.0;
    bool hasValue = false;
    bool stale = false;
    // The lowest-ranked reason is the start value, so a snapshot without a device of the kind
    // reads as not applicable, and a reason ranked 2 or higher replaces it.
    ObservedValueStatus status = ObservedValueStatus::notApplicable;

    // A null value records its reason and leaves the number alone. With sum set the figures are
    // added, otherwise the largest is kept: 20 and 35 give 55 or 35.
    void Feed(ObservedValueStatus figureStatus, const double* value, bool sum) {
        if (!value) {
            status = CombineStatus(status, figureStatus);
            return;
        }
        // The hasValue test makes the first figure replace the initial 0 in a maximum instead of
        // competing with it.
        number = sum ? number + *value : (hasValue ? std::max(number, *value) : *value);
        hasValue = true;
        // One stale part marks the whole result stale, and later fresh figures do not clear the
        // mark.
        if (IsStale(figureStatus)) stale = true;
    }
    void Feed(const core::ObservedValue<double>& figure, bool sum) {
        Feed(figure.status, core::ShownValue(figure), sum);
    }
    // A figure from one device is enough for a value, and the reasons gathered from the others are
    // then ignored. A total of 0 reports valid, not zero.
    ObservedValueStatus Effective() const {
        if (!hasValue) return status;
        return stale ? ObservedValueStatus::stale : ObservedValueStatus::valid;
    }
};

// The formatter is passed in so that disk and network rates share the same handling of missing and
// stale figures.
QString RateText(const Accumulator& rate, QString (*format)(double)) {
    if (!rate.hasValue) return MissingReadingText(rate.status);
    return AppendStaleSuffix(format(rate.number),
                             rate.stale ? ObservedValueStatus::stale : ObservedValueStatus::valid);
}

// The slot's value is left untouched when no device had a figure, which relies on ResetReadout
// having emptied it.
void FillSlot(PopoutReading& slot, const Accumulator& busy) {
    if (busy.hasValue) slot.value = busy.number;
    slot.text = FormatPopoutPercent(slot.value, busy.Effective());
}

void FillPopoutCpuReadout(const core::SystemSnapshot& snapshot, double cpuScale,
                          PopoutReading& cpu) {
    const core::ObservedValue<double>& figure = snapshot.system.cpuPercent;
    // With a cpuScale of 8, a load of 25 keeps the meter value at 25 while the text is formatted
    // from 200.
    if (const double* value = core::ShownValue(figure)) cpu.value = *value;
    // The meter shows the whole machine; the text follows the per-core scale of the pages.
    const std::optional<double> shown =
        cpu.value ? std::optional<double>(*cpu.value * cpuScale) : std::nullopt;
    cpu.text = FormatPopoutPercent(shown, figure.status);
}

void FillPopoutTemperatureReadout(const core::SystemSnapshot& snapshot, PopoutReading& thermal) {
    const core::ObservedValue<double> hotspot = core::FindThermalHotspot(snapshot);
    const double* celsius = core::ShownValue(hotspot);
    // Returning here leaves the meter value empty, so a missing temperature is not drawn as 0
    // degrees.
    if (!celsius) {
        thermal.text = MissingReadingText(hotspot.status);
        return;
    }
    thermal.text = AppendStaleSuffix(FormatTemperature(*celsius, 0), hotspot.status);
    // Full at 110 °C whatever unit the text uses.
    thermal.value = std::clamp(*celsius / 110 * 100, 0.0, 100.0);
}

// One walk over the devices feeds the accumulators by kind, and the slots are filled afterwards,
// when the sums and maxima are complete.
void FillPopoutDeviceReadouts(const core::SystemSnapshot& snapshot, PopoutReadout& readout) {
    Accumulator gpuBusy, diskRead, diskWrite, diskBusy, received, sent, link;
    const std::string* gpuName = nullptr;
    for (const core::DeviceSnapshot& device : snapshot.devices) {
        switch (device.key.kind) {
            case core::DeviceKind::gpu:
                gpuBusy.Feed(device.utilizationPercent, false);
                // The first GPU with a non-empty name supplies the name, whichever GPU supplies
                // the maximum load. The pointer refers into the snapshot and is converted before
                // this method returns.
                if (!gpuName && !device.name.empty()) gpuName = &device.name;
                break;
            case core::DeviceKind::disk:
                diskRead.Feed(device.readBytesPerSecond, true);
                diskWrite.Feed(device.writeBytesPerSecond, true);
                // Busy percentages take the maximum because they do not add up: disks at 30 and 80
                // show 80, not 110.
                diskBusy.Feed(device.utilizationPercent, false);
                break;
            case core::DeviceKind::network: {
                received.Feed(device.readBytesPerSecond, true);
                sent.Feed(device.writeBytesPerSecond, true);
                const auto& speed = device.networkDetails.linkSpeedBitsPerSecond;
                const std::uint64_t* bits = core::UsableValue(speed);
                // Feed takes a pointer to double while the link speed is an integer, so a local
                // copy is converted. Feed reads it before returning and does not keep the address.
                const double asDouble = bits ? double(*bits) : 0.0;
                link.Feed(speed.status, bits ? &asDouble : nullptr, true);
                break;
            }
            default:
                break;
        }
    }
    FillSlot(readout.gpu, gpuBusy);
    if (gpuName) readout.gpuName = QString::fromStdString(*gpuName);
    FillSlot(readout.disk, diskBusy);
    readout.diskReadText = RateText(diskRead, &FormatByteRate);
    readout.diskWriteText = RateText(diskWrite, &FormatByteRate);
    // The numbers stay 0 when no disk reported a rate, so missing rates count as inactive, and a
    // stale rate on either side also switches the flag off.
    readout.diskActive =
        !diskRead.stale && !diskWrite.stale && diskRead.number + diskWrite.number > 0;
    readout.networkSendText = RateText(sent, &FormatThroughput);
    readout.networkReceiveText = RateText(received, &FormatThroughput);

    ObservedValueStatus status;
    // A percentage needs a link speed above 0, which also guards the division, and at least one
    // direction with a figure. The other direction then counts as 0.
    if (link.hasValue && link.number > 0 && (received.hasValue || sent.hasValue)) {
        // Rates are in bytes and the link speed in bits, hence the 8. Receiving 10,000,000 and
        // sending 2,500,000 bytes per second over a 1,000,000,000 bit link gives 10. Both
        // directions are added, so a busy full-duplex link can pass 100 and is clamped below.
        const double percent = (received.number + sent.number) * 8 / link.number * 100;
        readout.network.value = std::clamp(percent, 0.0, 100.0);
        status = received.stale || sent.stale || link.stale ? ObservedValueStatus::stale
                                                            : ObservedValueStatus::valid;
    } else {
        // A part that has a figure ranks 0 here, so the word shown comes from the worst-ranked
        // part that lacks one.
        status =
            CombineStatus(CombineStatus(received.Effective(), sent.Effective()), link.Effective());
    }
    readout.network.text = FormatPopoutPercent(readout.network.value, status);
}

void FillPopoutMemoryReadout(const core::SystemSnapshot& snapshot, PopoutReading& memory) {
    const auto& total = snapshot.system.physicalMemoryTotalBytes;
    const auto& used = snapshot.system.physicalMemoryInUseBytes;
    const std::uint64_t* totalBytes = core::UsableValue(total);
    const std::uint64_t* usedBytes = core::UsableValue(used);
    ObservedValueStatus status;
    // A total of 0 is treated as no value, which avoids dividing by it. With 12 of 16 GiB in use
    // the result is 75, and the cap covers a used figure larger than the total.
    if (totalBytes && usedBytes && *totalBytes != 0) {
        memory.value = std::min(100.0, double(*usedBytes) / double(*totalBytes) * 100);
        status = IsStale(total.status) || IsStale(used.status) ? ObservedValueStatus::stale
                                                               : ObservedValueStatus::valid;
    } else {
        status = CombineStatus(total.status, used.status);
    }
    memory.text = FormatPopoutPercent(memory.value, status);
}

// Values are appended, so the list has to be empty on entry; ResetReadout clears it.
void FillCoreLoads(const core::SystemSnapshot& snapshot, std::vector<std::optional<double>>& out) {
    const auto& processors = snapshot.system.logicalProcessors;
    for (const core::LogicalProcessorSnapshot& processor : processors) {
        const auto& figure = processor.utilizationPercent;
        // A stale per-core value would paint an old load as if it were current.
        const bool shown = (figure.status == ObservedValueStatus::valid ||
                            figure.status == ObservedValueStatus::zero) &&
                           figure.value.has_value();
        // A core without a current figure still gets an empty entry, so positions in the list keep
        // matching the processor order.
        out.push_back(shown ? figure.value : std::nullopt);
    }
    // Without per-core entries the processor count alone sizes the list, giving that many empty
    // cells.
    if (processors.empty()) out.resize(snapshot.system.logicalProcessorCount);
}

// The package flag decides whether the source line says CPU package or names the snapshot's power
// source.
struct PowerFigure {
    core::ObservedValue<double> watts;
    bool package = false;
};

// A telemetry reading is taken when it is a real figure; a zero status must carry exactly 0.
bool TakesTelemetryReading(const core::ObservedValue<double>& current) {
    if (!current.value) return false;
    if (current.status == ObservedValueStatus::zero) return *current.value == 0.0;
    return (current.status == ObservedValueStatus::valid || IsStale(current.status)) &&
           std::isfinite(*current.value);
}

// Candidates are tried in order: the telemetry input reading, the snapshot's system power, then
// the CPU package reading. If none can be shown, the result keeps the system power status, so the
// missing word describes that figure.
PowerFigure SelectPopoutPowerFigure(const core::SystemSnapshot& snapshot) {
    const core::HardwareTelemetryFrame* frame = snapshot.hardwareTelemetry.get();
    PowerFigure chosen;
    bool taken = false;
    if (frame) {
        const core::HardwareTelemetryReading* input =
            frame->FindReading("system", "system.power.input_w");
        if (input && TakesTelemetryReading(input->current)) {
            chosen.watts = input->current;
            taken = true;
        }
    }
    if (!taken) chosen.watts = snapshot.system.systemPowerWatts;
    if (core::ShownValue(chosen.watts)) {
        // Power that covers just the SoC is labelled like a package reading, not as draw of the
        // whole system.
        const bool* socOnly = core::UsableValue(snapshot.system.systemPowerIsSocOnly);
        chosen.package = socOnly && *socOnly;
        return chosen;
    }
    if (frame) {
        const core::HardwareTelemetryReading* package =
            frame->FindReading("cpu:package:0", "cpu.package.power_w");
        if (package && core::ShownValue(package->current)) {
            chosen.watts = package->current;
            chosen.package = true;
        }
    }
    return chosen;
}

QString TextFigure(const core::ObservedValue<std::string>& figure) {
    const std::string* text = core::UsableValue(figure);
    if (!text) return MissingReadingText(figure.status);
    return AppendStaleSuffix(QString::fromStdString(*text), figure.status);
}

void FillPopoutPowerReadout(const core::SystemSnapshot& snapshot, PopoutReadout& readout) {
    const PowerFigure figure = SelectPopoutPowerFigure(snapshot);
    const double* watts = core::ShownValue(figure.watts);
    if (!watts) {
        readout.powerText = MissingReadingText(figure.watts.status);
        // The source text stays at the dash set by the reset, since there is no figure for it to
        // describe.
        return;
    }
    readout.powerText =
        AppendStaleSuffix(QCoreApplication::translate("QMainWindow", "%1 W").arg(*watts, 0, 'f', 1),
                          figure.watts.status);
    readout.powerSourceText = figure.package
                                  ? QCoreApplication::translate("QMainWindow", "CPU package")
                                  : TextFigure(snapshot.system.powerSource);
}

// The readout outlives a single build and several fill steps write a value just when they have
// one, so without this reset a figure from the previous sample would remain.
void ResetReadout(PopoutReadout& readout) {
    for (PopoutReading* slot : {&readout.cpu, &readout.thermal, &readout.gpu, &readout.memory,
                                &readout.disk, &readout.network}) {
        slot->value.reset();
        slot->text = PopoutDash();
    }
    for (QString* text : {&readout.diskReadText, &readout.diskWriteText, &readout.networkSendText,
                          &readout.networkReceiveText, &readout.gpuName, &readout.powerText,
                          &readout.powerSourceText, &readout.alertText, &readout.thermalStateText})
        *text = PopoutDash();
    readout.diskActive = false;
    readout.cores.clear();
    // The process rows are resized in place, so a warm pass keeps their storage.
}

}  // namespace

// A value is printed when its status can carry one; a number that arrives with, say, unsupported
// still yields the status word. 42.4 becomes 42%.
QString FormatPopoutPercent(std::optional<double> value, ObservedValueStatus status) {
    const bool carries = status == ObservedValueStatus::valid ||
                         status == ObservedValueStatus::zero || IsStale(status);
    if (!value || !carries) return MissingReadingText(status);
    return AppendStaleSuffix(QString::number(*value, 'f', 0) + u'%', status);
}

// The returned reference is to the builder's own readout, so the next Build overwrites what the
// caller sees.
const PopoutReadout& PopoutReadoutBuilder::Build(const core::SystemSnapshot& snapshot,
                                                 const PopoutReadoutInputs& inputs) {
    ResetReadout(readout_);
    FillPopoutCpuReadout(snapshot, inputs.cpuScale, readout_.cpu);
    FillPopoutTemperatureReadout(snapshot, readout_.thermal);
    FillPopoutDeviceReadouts(snapshot, readout_);
    FillPopoutMemoryReadout(snapshot, readout_.memory);
    FillCoreLoads(snapshot, readout_.cores);
    FillPopoutPowerReadout(snapshot, readout_);
    readout_.alertText = readout_.thermal.text;
    readout_.thermalStateText = TextFigure(snapshot.system.thermalState);
    BuildProcessRows(snapshot, inputs);
    return readout_;
}

void PopoutReadoutBuilder::BuildProcessRows(const core::SystemSnapshot& snapshot,
                                            const PopoutReadoutInputs& inputs) {
    // Entries point into the snapshot and are meant for this pass alone. Clearing drops the
    // previous pass's pointers and keeps the capacity.
    entries_.clear();
    const auto add = [&](const core::ProcessSnapshot& process, bool exited) {
        if (inputs.isProcessHidden && inputs.isProcessHidden(process)) return;
        const double* cpu = core::ShownValue(process.cpuPercent);
        // The key of -1 sorts a process without a CPU figure behind those at 0.
        entries_.push_back({&process, exited, cpu ? *cpu : -1.0});
    };
    for (const core::ProcessSnapshot& process : snapshot.processes) add(process, false);
    if (inputs.showExitedProcesses)
        for (const core::ExitedProcessSnapshot& process : snapshot.recentlyExited)
            add(process, true);
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        // Highest CPU comes first and equal figures go by ascending pid, so ties do not swap
        // places between samples. Pids 300 and 120, both at 5, list as 120, 300.
        if (a.key != b.key) return a.key > b.key;
        return a.process->key.pid < b.process->key.pid;
    });
    // Rows that survive the resize still hold the previous pass's content, so the loop has to
    // assign every field, including one added later.
    readout_.processes.resize(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const core::ProcessSnapshot& process = *entries_[i].process;
        PopoutProcessRow& row = readout_.processes[i];
        row.name = QString::fromStdString(process.name);
        row.cpuText = FormatPercentReading(process.cpuPercent);
        row.key = process.key;
        row.exited = entries_[i].exited;
        std::optional<double> fade;
        // A running process, or an exited one without a glow strength, gets a fade of 0.
        if (row.exited && inputs.rankGlowStrength) fade = inputs.rankGlowStrength(process.key);
        row.exitFade = fade.value_or(0.0);
    }
}

}  // namespace kavo::host::linux_client
