// One published snapshot as the remote server handles it: the content update, the content and
// performance messages, and the detail layout, page and series of one disk, all encoded.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/model/system_snapshot.h"
#include "core/remote/performance_projection.h"
#include "core/remote/snapshot_server_content.h"
#include "core/telemetry/hardware_telemetry_frame.h"

namespace {

using namespace kavo::core;
using namespace kavo::core::remote;

// An even count, so the median taken at index kRounds / 2 = 1000 is the upper of the two middle
// values.
constexpr int kRounds = 2000;
constexpr int kProcesses = 500;
constexpr int kDevices = 16;
constexpr int kReadings = 40;

// Answers with constants, the text it was given or one trivial number conversion, so text work
// adds little to the timed span. The projection and the content are both handed its address, so it
// has to outlive them; main declares it first for that reason.
class BenchText final : public RemoteText {
  public:
    std::string Label(RemoteLabel) const override { return "Label"; }
    std::string LogicalProcessorsText(std::int64_t count) const override {
        return std::to_string(count) + " logical processors";
    }
    std::string ThermalStateText(std::string_view text) const override { return std::string(text); }
    std::string ThermalLevelText(std::string_view text) const override { return std::string(text); }
    std::string PowerSourceText(std::string_view text) const override { return std::string(text); }
    std::string StatusText(ObservedValueStatus) const override { return "Unavailable"; }
    std::string StaleSuffix() const override { return " (stale)"; }
    // The unit is ignored: 52.5 becomes "52.5" whatever it measures. snprintf cuts the text at 31
    // characters plus the terminator, which leaves ample room even for 2^40, the largest byte
    // count in the bench's snapshot.
    std::string FormatValue(DetailUnit, double value) const override {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", value);
        return buffer;
    }
};

ObservedValue<double> Valid(double x) { return MakeObservedDouble(ValueProvenance{}, x); }
// Builds the integer counterpart of Valid by hand: status and value are set together, and the
// remaining fields keep their defaults. Setting the value without the status would leave the
// default status beside a real number.
ObservedValue<std::uint64_t> Count(std::uint64_t x) {
    ObservedValue<std::uint64_t> v;
    v.status = ObservedValueStatus::valid;
    v.value = x;
    return v;
}

// Builds 40 metrics and 40 readings, all on the CPU package; the "system" device is listed without
// a metric. A metric and its reading carry the same device id and metric id, so a change to one id
// must be made in both places.
std::shared_ptr<const HardwareTelemetryFrame> Frame() {
    auto frame = std::make_shared<HardwareTelemetryFrame>();
    frame->devices.emplace_back("cpu:package:0", TelemetryDeviceKind::cpuPackage, "CPU", "");
    frame->devices.emplace_back("system", TelemetryDeviceKind::system, "System", "");
    for (int m = 0; m < kReadings; ++m) {
        char metricId[32];
        // Two digits with a leading zero give ids of equal length that sort in numeric order: m =
        // 7 yields cpu.core07.temperature_c, and the last one is core39.
        std::snprintf(metricId, sizeof metricId, "cpu.core%02d.temperature_c", m);
        // Runs from 40.0 to 79.0, one degree a core, and is shared by the metric and its reading
        // so that the two agree.
        const auto value = Valid(40.0 + m);
        frame->metrics.emplace_back(
            TelemetryMetricKey{"cpu:package:0", metricId},
            TelemetryMetricDescription{"Core " + std::to_string(m),
                                       TelemetryMetricGroup::temperatures, TelemetryUnit::celsius,
                                       TelemetrySemantics::gauge, "core", 0, true},
            value);
        HardwareTelemetryReading reading;
        reading.deviceId = "cpu:package:0";
        reading.metricId = metricId;
        reading.current = value;
        frame->readings.push_back(std::move(reading));
    }
    return frame;
}

// Returns a mutable snapshot on purpose: generation and sampledAt are not set here, because main
// rewrites them before publishing the sample again.
std::shared_ptr<SystemSnapshot> BenchSnapshot() {
    auto s = std::make_shared<SystemSnapshot>();
    s->system.logicalProcessorCount = 16;
    s->system.cpuPercent = Valid(35);
    s->system.cpuKernelPercent = Valid(5);
    // The ull suffix matters: 32 << 30 is 2^35, which does not fit a 32-bit int.
    s->system.physicalMemoryTotalBytes = Count(32ull << 30);
    s->system.physicalMemoryInUseBytes = Count(12ull << 30);
    s->system.cpuDetails.currentFrequencyHz = Count(3'000'000'000);
    s->system.thermalState.status = ObservedValueStatus::valid;
    s->system.thermalState.value = "nominal";
    const DeviceKind kinds[] = {DeviceKind::cpu, DeviceKind::memory, DeviceKind::gpu,
                                DeviceKind::network};
    for (int d = 0; d < kDevices; ++d) {
        DeviceSnapshot device;
        // Devices 0 to 3 take their kind from the table, 4 to 11 are disks and 12 to 15 are
        // network adapters. That makes eight disks and five network devices, and index 4 is the
        // first disk, which main relies on.
        device.key.kind = d < 4 ? kinds[d] : d < 12 ? DeviceKind::disk : DeviceKind::network;
        device.key.id = "device" + std::to_string(d);
        device.name = "Device " + std::to_string(d);
        device.detail = "Detail";
        device.utilizationPercent = Valid(d * 3.5);
        device.readBytesPerSecond = Valid(1e6 * d);
        device.writeBytesPerSecond = Valid(2e5 * d);
        device.capacityBytes = Count(1ull << 40);
        device.usedBytes = Count(1ull << 39);
        device.diskDetails.averageResponseTimeMs = Valid(0.8);
        s->devices.push_back(std::move(device));
    }
    for (int p = 0; p < kProcesses; ++p) {
        ProcessSnapshot process;
        // Pids run from 1000 to 4493 in steps of 7 without duplicates. The first equals
        // info.processId in main, so the host's own process is in the list.
        process.key.pid = static_cast<std::uint32_t>(1000 + p * 7);
        process.name = "process-" + std::to_string(p);
        // The remainder is taken in integers before the division, giving 0 to 33.3 in scattered
        // order: p = 1 gives 37 / 3 = 12.3, p = 3 gives 111 % 101 = 10, so 3.3. Both samples
        // therefore hold their processes unsorted by CPU.
        process.cpuPercent = Valid((p * 37) % 101 / 3.0);
        process.residentMemoryBytes = Count(1'000'000ull * (p + 1));
        process.threadCount = 4;
        s->processes.push_back(std::move(process));
    }
    s->hardwareTelemetry = Frame();
    return s;
}

}  // namespace

int main() {
    BenchText text;
    StandardPerformanceProjection projection(&text);
    SnapshotServerContent content(&projection, &text);
    RemoteHostInfo info;
    info.hostName = "bench";
    info.sampleIntervalSeconds = 1;
    info.processId = 1000;

    // Two samples take turns, each renumbered while the other one is the content's newest.
    std::shared_ptr<SystemSnapshot> samples[2] = {BenchSnapshot(), BenchSnapshot()};
    const std::vector<DeviceSnapshot> shown = samples[0]->devices;
    // Index 4 must stay a disk in BenchSnapshot, since the layout, page and series below are all
    // requested for this id.
    const std::string diskId = RemoteDeviceId(shown[4]);

    std::vector<double> millis;
    millis.reserve(kRounds);
    std::size_t bytes = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Writes through the same object that `published` shares as const. Round 2, for example,
        // turns sample 0 from generation 1 into 3 while the content was last updated with sample
        // 1.
        SystemSnapshot& next = *samples[round % 2];
        next.generation = static_cast<std::uint64_t>(round + 1);
        // The cast comes before the multiplication, as 3 * 1'000'000'000 would already overflow a
        // 32-bit int.
        next.sampledAt = static_cast<std::int64_t>(round + 1) * 1'000'000'000;
        const std::shared_ptr<const SystemSnapshot> published = samples[round % 2];

        const auto start = std::chrono::steady_clock::now();
        content.Update(published, info, shown);
        // An encoder that returns nothing adds zero bytes instead of stopping the run, so a failed
        // message shows up as a smaller total in the printed line.
        bytes += EncodeContentMessage(content.CurrentContent()).value_or("").size();
        bytes += EncodePerformanceMessage(content.Performance(round)).value_or("").size();
        // The layout's size is added directly, without an encode step here, unlike the detail and
        // the series below.
        if (const auto layout = content.DetailLayout(diskId)) bytes += layout->size();
        if (const auto detail = content.DeviceDetail(diskId, 1)) {
            bytes += EncodeDeviceDetailMessage(*detail).value_or("").size();
        }
        if (const auto series = content.DeviceSeries(diskId, 1)) {
            bytes += EncodeDeviceSeriesMessage(*series).value_or("").size();
        }
        const auto end = std::chrono::steady_clock::now();
        millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    // Puts just the middle element in its sorted place, which is cheaper than a full sort. It
    // reorders the vector, so the round order is gone afterwards.
    std::nth_element(millis.begin(), millis.begin() + kRounds / 2, millis.end());
    std::printf("encoded %zu bytes in %d rounds\n", bytes, kRounds);
    std::printf("projection: %.4f ms per snapshot\n", millis[kRounds / 2]);
    return 0;
}
