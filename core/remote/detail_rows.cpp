/*
 * Turns one displayed device and its snapshot into a list of label and value rows. BuildDetailRows
 * picks a row set by device kind, and each set writes through one DetailRowBuilder, which keeps
 * the rows in the order they are added until Take hands them over. An observed figure ends up
 * either as a bare number or as finished text, which is a status word or a formatted value with a
 * stale marker. Temperature sensors are joined from telemetry, filtered and sorted in one place,
 * then used for the rows and for the two public sensor lists.
 */
#include "core/remote/detail_rows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include "core/remote/display_text.h"
#include "core/remote/observed_figures.h"
#include "core/telemetry/hardware_telemetry_frame.h"
#include "core/text/ascii.h"

namespace kavo::core::remote {
namespace {

using Status = ObservedValueStatus;

// Both limits are themselves accepted: a reading of 150.0 stays and 150.1 is dropped.
constexpr double kMinSensorCelsius = -40.0;
constexpr double kMaxSensorCelsius = 150.0;

// A plain range test gives the same answer for signed and unsigned char, so bytes from 0x80 up are
// never digits and no cast is needed.
bool IsAsciiDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// The significant digits of the run at `position`: leading zeros are skipped while another
// digit follows, so 007 reads as 7 and 000 as 0. Moves `position` past the run.
std::string_view TakeDigitRun(std::string_view text, std::size_t& position) noexcept {
    std::size_t start = position;
    // Looking one digit ahead keeps the last zero, so the returned run is never empty when the
    // caller starts on a digit.
    while (start + 1 < text.size() && text[start] == '0' && IsAsciiDigit(text[start + 1])) {
        ++start;
    }
    std::size_t end = start;
    while (end < text.size() && IsAsciiDigit(text[end])) ++end;
    // The skipped zeros are consumed too. The caller must start on a digit, since otherwise the
    // run is empty and the position does not move.
    position = end;
    return text.substr(start, end - start);
}

// Cores, clusters and logical processors count as well as the package, so TemperatureSensorLess
// puts the sensors of all four kinds first.
bool IsCpuTelemetryKind(TelemetryDeviceKind kind) noexcept {
    return kind == TelemetryDeviceKind::cpuPackage || kind == TelemetryDeviceKind::cpuCore ||
           kind == TelemetryDeviceKind::cpuCluster ||
           kind == TelemetryDeviceKind::cpuLogicalProcessor;
}

// Joins each metric with its reading by device id and metric id. Without names the deviceName
// stays empty and the normalizing work is saved; the order is the same either way because the sort
// does not look at that field.
std::vector<TemperatureSensor> GatherSensors(const SystemSnapshot& snapshot, bool withNames) {
    std::vector<TemperatureSensor> sensors;
    const HardwareTelemetryFrame* frame = snapshot.hardwareTelemetry.get();
    // A snapshot may carry no telemetry frame, which gives an empty list.
    if (frame == nullptr) return sensors;
    for (const HardwareTelemetryMetric& metric : frame->metrics) {
        if (metric.group != TelemetryMetricGroup::temperatures ||
            metric.unit != TelemetryUnit::celsius || metric.deviceId.empty() ||
            metric.metricId.empty()) {
            continue;
        }
        const HardwareTelemetryReading* reading =
            frame->FindReading(metric.deviceId, metric.metricId);
        // The dereference of the value below depends on this check.
        if (reading == nullptr || !HasPresentNumber(reading->current)) continue;
        const double celsius = *reading->current.value;
        if (celsius < kMinSensorCelsius || celsius > kMaxSensorCelsius) continue;

        TemperatureSensor sensor;
        // Exactly the two ids and the separator, so the appends need no further allocation.
        sensor.key.reserve(metric.deviceId.size() + 1 + metric.metricId.size());
        sensor.key.append(metric.deviceId).append("|").append(metric.metricId);
        // Normalizing only decides whether the name is displayable here. The raw name is what gets
        // stored and sorted; AddTemperatureRows normalizes it for display.
        sensor.label =
            NormalizeDisplayText(metric.displayName) ? metric.displayName : "Temperature";
        sensor.reading = reading->current;
        // A metric whose device is not in the frame is still listed, as a non-CPU sensor without a
        // device name.
        if (const HardwareTelemetryDevice* device = frame->FindDevice(metric.deviceId)) {
            sensor.cpu = IsCpuTelemetryKind(device->kind);
            if (withNames) sensor.deviceName = DisplayTextOrEmpty(device->displayName);
        }
        sensors.push_back(std::move(sensor));
    }
    std::sort(sensors.begin(), sensors.end(), TemperatureSensorLess);
    return sensors;
}

// Adds a device name to a label only where that tells equal labels apart. Labels are compared
// after normalizing, because two different raw names can look the same once cleaned. The pairwise
// search stays cheap since CollectTemperatureSensors returns at most kMaxTemperatureRows entries.
void AddTemperatureRows(DetailRowBuilder& rows, const SystemSnapshot& snapshot) {
    const std::vector<TemperatureSensor> sensors = CollectTemperatureSensors(snapshot);
    std::vector<std::string> labels;
    labels.reserve(sensors.size());
    for (const TemperatureSensor& sensor : sensors)
        labels.push_back(DisplayTextOrEmpty(sensor.label));

    for (std::size_t i = 0; i < sensors.size(); ++i) {
        bool shared = false;
        bool sameNameElsewhere = false;
        for (std::size_t j = 0; j < sensors.size(); ++j) {
            if (j == i || labels[j] != labels[i]) continue;
            shared = true;
            if (sensors[j].deviceName == sensors[i].deviceName) sameNameElsewhere = true;
        }
        std::string label = labels[i];
        // With "Composite" on disks A and B the rows read "Composite (A)" and "Composite (B)". If
        // A has two of them and B one, only the B row gets its suffix, because "(A)" would still
        // not separate the other two.
        if (shared && !sameNameElsewhere && !sensors[i].deviceName.empty()) {
            label.append(" (").append(sensors[i].deviceName).append(")");
        }
        rows.AddObservedNumberRow(label, DetailUnit::celsius, sensors[i].reading);
    }
}

void AddCpuRows(DetailRowBuilder& rows, const SystemSnapshot& snapshot,
                const DeviceSnapshot& device) {
    const CpuDetails& cpu = snapshot.system.cpuDetails;
    std::uint64_t threads = 0;
    // Summed in 64 bits over the processes of this snapshot; no processes gives a count of 0.
    for (const ProcessSnapshot& process : snapshot.processes) threads += process.threadCount;
    rows.AddObservedNumberRow("Utilization", DetailUnit::percent, device.utilizationPercent);
    rows.AddObservedCountRow("Speed", DetailUnit::hertz, cpu.currentFrequencyHz);
    // This count is computed from the snapshot itself and has no observed status, so it is added
    // as a plain number and not through the status handling.
    rows.AddNumberRow("Processes", DetailUnit::count,
                      static_cast<double>(snapshot.processes.size()));
    rows.AddNumberRow("Threads", DetailUnit::count, static_cast<double>(threads));
    rows.AddObservedCountRow("Base speed", DetailUnit::hertz, cpu.baseFrequencyHz);
    rows.AddNumberRow("Logical processors", DetailUnit::count,
                      static_cast<double>(snapshot.system.logicalProcessorCount));
    rows.AddObservedCountRow("Physical cores", DetailUnit::count, cpu.physicalCoreCount);
    rows.AddObservedTextRow("Frequency driver", cpu.frequencyDriver);
}

void AddMemoryRows(DetailRowBuilder& rows, const SystemSnapshot& snapshot,
                   const DeviceSnapshot& device) {
    const SystemRecord& s = snapshot.system;
    // The pointers refer to fields of the snapshot and the device, so the table must not outlive
    // this call.
    struct CountRow {
        const char* label;
        const ObservedValue<std::uint64_t>* value;
    };
    const CountRow counts[] = {
        {"In use", &device.usedBytes},    {"Available", &s.physicalMemoryAvailableBytes},
        {"Cached", &s.cachedMemoryBytes}, {"Compressed", &s.compressedMemoryBytes},
        {"Wired", &s.wiredMemoryBytes},   {"App memory", &s.applicationMemoryBytes},
        {"Swap used", &s.swapUsedBytes},
    };
    // The rows come out in table order, so moving an entry in the table moves its row.
    for (const CountRow& row : counts)
        rows.AddObservedCountRow(row.label, DetailUnit::bytes, *row.value);
    rows.AddObservedNumberRow("Pressure", DetailUnit::percent, s.memoryPressurePercent);
    rows.AddObservedCountRow("Capacity", DetailUnit::bytes, device.capacityBytes);
    rows.AddObservedTextRow("Form factor", s.memoryDetails.formFactor);
}

void AddDiskRows(DetailRowBuilder& rows, const DeviceSnapshot& device) {
    const DiskDetails& disk = device.diskDetails;
    rows.AddObservedNumberRow("Read speed", DetailUnit::bytesPerSecond, device.readBytesPerSecond);
    rows.AddObservedNumberRow("Write speed", DetailUnit::bytesPerSecond,
                              device.writeBytesPerSecond);
    // For a disk the general utilization figure is shown as active time.
    rows.AddObservedNumberRow("Active time", DetailUnit::percent, device.utilizationPercent);
    rows.AddObservedNumberRow("Avg. response", DetailUnit::milliseconds,
                              disk.averageResponseTimeMs);
    rows.AddObservedCountRow("Total read", DetailUnit::bytes, disk.totalReadBytes);
    rows.AddObservedCountRow("Total written", DetailUnit::bytes, disk.totalWrittenBytes);
    rows.AddObservedCountRow("Capacity", DetailUnit::bytes, device.capacityBytes);
    rows.AddObservedTextRow("Type", disk.type);
    rows.AddYesNoRow("System disk", disk.systemDisk, RemoteLabel::yes, RemoteLabel::no);
}

void AddNetworkRows(DetailRowBuilder& rows, const DeviceSnapshot& device) {
    const NetworkDetails& net = device.networkDetails;
    // Network devices use the same two rate fields as disks: read is what was received and write
    // is what was sent.
    rows.AddObservedNumberRow("Receive", DetailUnit::bytesPerSecond, device.readBytesPerSecond);
    rows.AddObservedNumberRow("Send", DetailUnit::bytesPerSecond, device.writeBytesPerSecond);
    rows.AddObservedCountRow("Total received", DetailUnit::bytes, net.totalReceivedBytes);
    rows.AddObservedCountRow("Total sent", DetailUnit::bytes, net.totalSentBytes);
    rows.AddObservedNumberRow("Signal", DetailUnit::percent, net.signalStrengthPercent);
    rows.AddObservedTextRow("Interface", net.interfaceName);
    rows.AddObservedTextRow("Connection", net.connectionType);
    rows.AddObservedTextRow("IPv4", net.ipv4Address);
    rows.AddObservedTextRow("Network", net.ssid);
}

void AddGpuRows(DetailRowBuilder& rows, const DeviceSnapshot& device) {
    const GpuDetails& gpu = device.gpuDetails;
    rows.AddObservedNumberRow("Utilization", DetailUnit::percent, device.utilizationPercent);
    rows.AddObservedCountRow("Clock", DetailUnit::hertz, gpu.currentClockHz);
    rows.AddObservedNumberRow("Power", DetailUnit::watts, gpu.powerDrawWatts);
    rows.AddObservedNumberRow("Temperature", DetailUnit::celsius, gpu.temperatureCelsius);
    rows.AddObservedNumberRow("Encode", DetailUnit::percent, gpu.videoEncodePercent);
    rows.AddObservedNumberRow("Decode", DetailUnit::percent, gpu.videoDecodePercent);
    rows.AddObservedCountRow("Max clock", DetailUnit::hertz, gpu.maximumClockHz);
    rows.AddObservedTextRow("API", gpu.graphicsApi);
}

// Takes the whole displayed device, since the detail text is held in its entry and not in the
// device record.
void AddNpuRows(DetailRowBuilder& rows, const DisplayedDevice& shown) {
    const DeviceSnapshot& device = shown.device;
    // Activity is preferred. When it has no present number the utilization figure is used with its
    // own status, so that status decides what the row shows if both are missing.
    rows.AddObservedNumberRow("Activity", DetailUnit::percent,
                              HasPresentNumber(device.activityPercent) ? device.activityPercent
                                                                       : device.utilizationPercent);
    rows.AddObservedNumberRow("Power", DetailUnit::watts, device.npuDetails.powerDrawWatts);
    rows.AddYesNoRow("State", device.npuDetails.activeResidencyAvailable, RemoteLabel::active,
                     RemoteLabel::idle);
    rows.AddTextRow("Detail", shown.entry.detail);
}

void AddEnergyRows(DetailRowBuilder& rows, const SystemSnapshot& snapshot,
                   const DisplayedDevices& displayed) {
    const SystemRecord& s = snapshot.system;
    // The SoC label wins when both flags are set.
    const char* powerLabel = displayed.powerIsSocOnly      ? "Power (SoC)"
                             : displayed.powerIsCpuPackage ? "Power (CPU package)"
                                                           : "Power";
    // The power figure comes from the displayed devices, next to the flags that describe its
    // scope, and not from the system record.
    rows.AddObservedNumberRow(powerLabel, DetailUnit::watts, displayed.power);
    rows.AddObservedNumberRow("Battery", DetailUnit::percent, s.batteryChargePercent);
    rows.AddObservedCountRow("Cycle count", DetailUnit::count, s.batteryCycleCount);
    rows.AddThermalStateRow("Thermal state", s.thermalState);
    rows.AddPowerSourceRow("Power source", s.powerSource);
    rows.AddYesNoRow("Power mode", s.lowPowerModeEnabled, RemoteLabel::lowPower,
                     RemoteLabel::normal);
    rows.AddObservedTextRow("Condition", s.batteryCondition);
}

void AddThermalsRows(DetailRowBuilder& rows, const SystemSnapshot& snapshot,
                     const DeviceSnapshot& device) {
    // The thermals device carries its hotspot temperature in activityPercent, so the field is read
    // as degrees Celsius here and not as a percentage.
    rows.AddObservedNumberRow("Hotspot", DetailUnit::celsius, device.activityPercent);
    AddTemperatureRows(rows, snapshot);
    rows.AddThermalStateRow("Thermal state", snapshot.system.thermalState);
}

}  // namespace

// MakeDetailRow decides whether any text remains. If none does, the row is left out, so a label
// never appears with nothing beside it.
void DetailRowBuilder::AddTextRow(std::string_view label, std::string_view text) {
    DetailRow row = MakeDetailRow(std::string(label), DetailUnit::text, std::string(text));
    if (!row.text) return;
    rows_.push_back(ProjectedDetailRow{std::move(row), std::nullopt});
}

// Unlike a text row, a row without a value is kept. The number stays beside the row, unformatted,
// and the row carries only its label and unit.
void DetailRowBuilder::AddNumberRow(std::string_view label, DetailUnit unit,
                                    std::optional<double> value) {
    rows_.push_back(
        ProjectedDetailRow{MakeDetailRow(std::string(label), unit, std::nullopt), value});
}

// Formats a present, finite number that UsableNumber turned down, because such a figure has to
// carry its marker inside the text. Only the stale status gets the suffix.
void DetailRowBuilder::AddStaleNumberText(std::string_view label, DetailUnit unit,
                                          ObservedValueStatus status, double value) {
    std::string shown;
    if (unit == DetailUnit::count) {
        // Counts lose their fraction and are not rounded: 12.9 becomes "12".
        shown = FormatIntegerPart(value);
    } else if (unit == DetailUnit::milliseconds) {
        if (value < 0) {
            shown = text_->StatusText(Status::unsupported);
        } else {
            // Short times keep one decimal and longer ones none: 3.14 gives "3.1 ms" and 42.7
            // gives "43 ms".
            shown = FormatFixed(value < 10 ? 1 : 0, value);
            shown += " ms";
        }
    } else {
        shown = text_->FormatValue(unit, value);
    }
    if (status == Status::stale) shown += text_->StaleSuffix();
    AddTextRow(label, shown);
}

// The order of the tests matters. A usable number goes out as a number, a status that is not
// present becomes its word, and only then is the stored value looked at.
void DetailRowBuilder::AddObservedNumberRow(std::string_view label, DetailUnit unit,
                                            const ObservedValue<double>& value) {
    if (const std::optional<double> usable = UsableNumber(value)) {
        AddNumberRow(label, unit, usable);
    } else if (!IsPresentStatus(value.status)) {
        AddTextRow(label, text_->StatusText(value.status));
    } else if (value.value && std::isfinite(*value.value)) {
        // A NaN or an infinity does not get here; it falls through to the last branch and shows a
        // word instead of "nan" or "inf".
        AddStaleNumberText(label, unit, value.status, *value.value);
    } else {
        // The status claims a value but there is no finite one. Stale keeps its own word, and any
        // other present status is shown as not yet available.
        AddTextRow(label,
                   text_->StatusText(value.status == Status::stale ? Status::stale
                                                                   : Status::notYetAvailable));
    }
}

// Follows the same order of tests as AddObservedNumberRow. An integer is always finite, so a
// stored value needs no further check.
void DetailRowBuilder::AddObservedCountRow(std::string_view label, DetailUnit unit,
                                           const ObservedValue<std::uint64_t>& value) {
    if (const std::optional<double> usable = UsableCount(value)) {
        AddNumberRow(label, unit, usable);
    } else if (!IsPresentStatus(value.status)) {
        AddTextRow(label, text_->StatusText(value.status));
    } else if (value.value) {
        // Exact up to 2^53; a larger count is shown as the nearest double.
        const double number = static_cast<double>(*value.value);
        std::string shown = unit == DetailUnit::count ? FormatIntegerPart(number)
                                                      : text_->FormatValue(unit, number);
        if (value.status == Status::stale) shown += text_->StaleSuffix();
        AddTextRow(label, shown);
    } else {
        AddTextRow(label,
                   text_->StatusText(value.status == Status::stale ? Status::stale
                                                                   : Status::notYetAvailable));
    }
}

// Shared path for texts, flags and states. The callback runs only for a present status with a
// stored value, so it never has to deal with a missing one. The body can stay out of the header
// because this private template is used only by the members below.
template <typename T, typename Show>
void DetailRowBuilder::AddObservedWordRow(std::string_view label, const ObservedValue<T>& value,
                                          Show&& show) {
    std::string shown;
    if (!IsPresentStatus(value.status)) {
        shown = text_->StatusText(value.status);
    } else if (value.value) {
        shown = show(*value.value);
        if (value.status == Status::stale) shown += text_->StaleSuffix();
    } else {
        shown = text_->StatusText(value.status == Status::stale ? Status::stale
                                                                : Status::notYetAvailable);
    }
    // Ends in AddTextRow, so a word that comes to no text gives no row.
    AddTextRow(label, shown);
}

void DetailRowBuilder::AddObservedTextRow(std::string_view label,
                                          const ObservedValue<std::string>& value) {
    AddObservedWordRow(label, value, [](const std::string& text) { return text; });
}

void DetailRowBuilder::AddYesNoRow(std::string_view label, const ObservedValue<bool>& value,
                                   RemoteLabel whenTrue, RemoteLabel whenFalse) {
    // Capturing by reference is fine because the callback is called before AddObservedWordRow
    // returns and is not stored.
    AddObservedWordRow(label, value,
                       [&](bool flag) { return text_->Label(flag ? whenTrue : whenFalse); });
}

// The word is first folded into a fixed phrase and then translated: "serious" becomes "Thermals
// serious", which is what ThermalStateText receives.
void DetailRowBuilder::AddThermalStateRow(std::string_view label,
                                          const ObservedValue<std::string>& value) {
    AddObservedWordRow(label, value, [&](const std::string& word) {
        return text_->ThermalStateText(ThermalStateKey(word));
    });
}

void DetailRowBuilder::AddPowerSourceRow(std::string_view label,
                                         const ObservedValue<std::string>& value) {
    AddObservedWordRow(label, value,
                       [&](const std::string& word) { return text_->PowerSourceText(word); });
}

// The text object is used without a null check, so the caller must pass a valid one that lives
// until this call returns.
std::vector<ProjectedDetailRow> BuildDetailRows(const SystemSnapshot& snapshot,
                                                const DisplayedDevices& displayed,
                                                const DisplayedDevice& device,
                                                const RemoteText* text) {
    DetailRowBuilder rows(text);
    const DeviceSnapshot& d = device.device;
    // There is no default label, so a compiler that checks enum switches can point out a kind
    // without a case.
    switch (d.key.kind) {
        case DeviceKind::cpu:
            AddCpuRows(rows, snapshot, d);
            break;
        case DeviceKind::memory:
            AddMemoryRows(rows, snapshot, d);
            break;
        case DeviceKind::disk:
            AddDiskRows(rows, d);
            break;
        case DeviceKind::network:
            AddNetworkRows(rows, d);
            break;
        case DeviceKind::gpu:
            AddGpuRows(rows, d);
            break;
        case DeviceKind::npu:
            AddNpuRows(rows, device);
            break;
        case DeviceKind::other:
            rows.AddObservedNumberRow("Utilization", DetailUnit::percent, d.utilizationPercent);
            rows.AddTextRow("Detail", device.entry.detail);
            break;
        case DeviceKind::energy:
            AddEnergyRows(rows, snapshot, displayed);
            break;
        case DeviceKind::thermals:
            AddThermalsRows(rows, snapshot, d);
            break;
    }
    // Take moves the rows out and leaves the builder without them, so this has to be its last use.
    return rows.Take();
}

std::vector<TemperatureSensor> CollectTemperatureSensors(const SystemSnapshot& snapshot) {
    std::vector<TemperatureSensor> sensors = GatherSensors(snapshot, true);
    // The cut comes after the sort, so CPU sensors are kept first: with ten CPU sensors and two
    // disk sensors, no disk sensor remains.
    if (sensors.size() > kMaxTemperatureRows) sensors.resize(kMaxTemperatureRows);
    return sensors;
}

std::vector<TemperatureSensor> ListTemperatureSensors(const SystemSnapshot& snapshot) {
    return GatherSensors(snapshot, false);
}

// Orders by CPU first, then by label, then by key. It must stay a strict ordering, since std::sort
// relies on that.
bool TemperatureSensorLess(const TemperatureSensor& a, const TemperatureSensor& b) {
    // When the flags differ, a goes first exactly when it is the CPU sensor.
    if (a.cpu != b.cpu) return a.cpu;
    if (const int byLabel = NaturalCompare(a.label, b.label); byLabel != 0) return byLabel < 0;
    // NaturalCompare treats "Core 1" and "core 01" as equal, and std::sort is not stable. The key
    // gives such sensors the same order each time.
    return a.key < b.key;
}

// Walks both texts with separate indexes, because equal numbers may take up different lengths:
// "01" and "1" match after two steps in one text and one in the other.
int NaturalCompare(std::string_view a, std::string_view b) noexcept {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size()) {
        // Everything so far was equal and b has ended, so the longer a sorts after it.
        if (j >= b.size()) return 1;
        if (IsAsciiDigit(a[i]) && IsAsciiDigit(b[j])) {
            const std::string_view runA = TakeDigitRun(a, i);
            const std::string_view runB = TakeDigitRun(b, j);
            // Without leading zeros the longer run is the larger number, so "2" sorts before "10"
            // by length alone. Nothing is converted to an integer, so a run of any length cannot
            // overflow.
            if (runA.size() != runB.size()) return runA.size() < runB.size() ? -1 : 1;
            if (const int c = runA.compare(runB); c != 0) return c < 0 ? -1 : 1;
            // TakeDigitRun has already moved both indexes past the runs.
            continue;
        }
        const auto x = static_cast<unsigned char>(IsAsciiDigit(a[i]) ? a[i] : AsciiLower(a[i]));
        // Comparing as unsigned char puts bytes from 0x80 up after ASCII on platforms where char
        // is signed as well.
        const auto y = static_cast<unsigned char>(AsciiLower(b[j]));
        if (x != y) return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    return j < b.size() ? -1 : 0;
}

// Several words share one phrase, so "Fair" and "elevated" both give "Thermals elevated". An
// unknown word comes back in its original case and not in lower case.
std::string ThermalStateKey(std::string_view text) {
    const std::string lower = ToLowerAscii(text);
    if (lower == "nominal" || lower == "normal") return "Thermals nominal";
    if (lower == "fair" || lower == "elevated") return "Thermals elevated";
    if (lower == "serious") return "Thermals serious";
    if (lower == "critical" || lower == "danger") return "Thermals critical";
    return std::string(text);
}

std::string FormatFixed(int decimals, double x) {
    // The largest double has 309 digits before the point. With a sign and the point, that leaves
    // room for 89 decimals before to_chars reports an error and the stream below takes over.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    if (error == std::errc{}) return std::string(buffer, end);
    std::ostringstream out;
    // A new stream takes the global locale, which could bring a decimal comma or digit grouping.
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(decimals) << x;
    return out.str();
}

// Truncates toward zero, so -2.7 gives "-2" and -0.5 gives "0" without a sign.
std::string FormatIntegerPart(double x) {
    const double whole = std::trunc(x);
    // Converting a double outside the int64 range is undefined behavior. The upper limit is
    // exclusive because 2^63 itself does not fit, and a NaN fails both comparisons.
    if (whole >= -9223372036854775808.0 && whole < 9223372036854775808.0) {
        return std::to_string(static_cast<std::int64_t>(whole));
    }
    // Finite values of this size have no fraction, so printing without decimals does not round
    // them.
    return FormatFixed(0, x);
}

}  // namespace kavo::core::remote
