/*
 * Supplies the input of the remote content tests: small wrappers pair a value with an observation
 * status, and further helpers place such values in devices, telemetry frames and processes.
 * FullSnapshot combines them into one fixed machine state, with its telemetry assembled by
 * FrameBuilder. It returns a fresh snapshot by value, so a test can alter what it needs and
 * publish the result without affecting another test. Expected strings and list positions in the
 * tests depend on the exact figures here and on the order of devices and processes.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/model/system_snapshot.h"
#include "core/telemetry/hardware_telemetry_frame.h"

// Hand-built snapshots and telemetry frames for the remote content tests.
namespace kavo::core::remote::testing {

// Nanoseconds from the Unix epoch to the start of 2001 in UTC. A wall clock of this plus
// 1'500'000'000 is sent as the timestamp 1.5.
inline constexpr std::int64_t kEpoch2001Ns = 978307200000000000;

// Leaves the value empty unless one is passed, so a status such as unsupported can stand alone.
// Nothing checks that status and value agree, which lets a test build a stale observation with or
// without a value.
template <typename T>
ObservedValue<T> Observed(ObservedValueStatus status, std::optional<T> value = std::nullopt) {
    ObservedValue<T> v;
    v.status = status;
    v.value = std::move(value);
    return v;
}

inline ObservedValue<double> Valid(double x) {
    return Observed<double>(ObservedValueStatus::valid, x);
}
inline ObservedValue<double> Stale(double x) {
    return Observed<double>(ObservedValueStatus::stale, x);
}
inline ObservedValue<std::uint64_t> Count(std::uint64_t x) {
    return Observed<std::uint64_t>(ObservedValueStatus::valid, x);
}
inline ObservedValue<std::string> Text(std::string x) {
    return Observed<std::string>(ObservedValueStatus::valid, std::move(x));
}
inline ObservedValue<bool> Flag(bool x) { return Observed<bool>(ObservedValueStatus::valid, x); }

// Fills in the key and the texts; the figures keep their defaults until the caller sets them.
inline DeviceSnapshot Device(DeviceKind kind, std::string id, std::string name,
                             std::string detail = {}) {
    DeviceSnapshot d;
    d.key.kind = kind;
    d.key.id = std::move(id);
    d.name = std::move(name);
    d.detail = std::move(detail);
    return d;
}

// Builds a frame whose devices, metrics and readings are kept in the sorted order the
// look-ups rely on.
class FrameBuilder {
  public:
    FrameBuilder& AddDevice(std::string id, TelemetryDeviceKind kind, std::string name) {
        frame_.devices.emplace_back(std::move(id), kind, std::move(name), std::string{});
        return *this;
    }
    // Adds the metric's description and its current reading together, so both lists hold the same
    // keys. The device itself is not added here and needs its own AddDevice call. The defaults
    // suit a temperature, so a power reading has to pass both group and unit.
    FrameBuilder& AddReading(std::string deviceId, std::string metricId, std::string displayName,
                             ObservedValue<double> value,
                             TelemetryMetricGroup group = TelemetryMetricGroup::temperatures,
                             TelemetryUnit unit = TelemetryUnit::celsius) {
        HardwareTelemetryMetric metric;
        metric.deviceId = deviceId;
        metric.metricId = metricId;
        metric.displayName = std::move(displayName);
        metric.group = group;
        metric.unit = unit;
        frame_.metrics.push_back(std::move(metric));
        HardwareTelemetryReading reading;
        // The ids can be moved now because the metric above already took its own copies.
        reading.deviceId = std::move(deviceId);
        reading.metricId = std::move(metricId);
        reading.current = std::move(value);
        frame_.readings.push_back(std::move(reading));
        return *this;
    }
    // Sorts a copy of the collected frame, so the builder can be extended and built again without
    // changing a frame it has already handed out.
    std::shared_ptr<const HardwareTelemetryFrame> Build() {
        auto frame = std::make_shared<HardwareTelemetryFrame>(frame_);
        std::sort(frame->devices.begin(), frame->devices.end(),
                  [](const auto& a, const auto& b) { return a.id < b.id; });
        // Orders by device, then by metric: "cpu.package.power_w" ends up before
        // "cpu.package.temperature_c" although the fixture adds it second. Metrics and readings
        // line up by index afterwards as long as no key occurs twice, since std::sort does not
        // keep the order of equal elements.
        const auto byKey = [](const auto& a, const auto& b) {
            return std::tie(a.deviceId, a.metricId) < std::tie(b.deviceId, b.metricId);
        };
        std::sort(frame->metrics.begin(), frame->metrics.end(), byKey);
        std::sort(frame->readings.begin(), frame->readings.end(), byKey);
        return frame;
    }

  private:
    HardwareTelemetryFrame frame_;
};

inline ProcessSnapshot Process(std::uint32_t pid, std::string name, ObservedValue<double> cpu,
                               std::uint32_t threads = 1) {
    ProcessSnapshot p;
    p.key.pid = pid;
    p.name = std::move(name);
    p.cpuPercent = std::move(cpu);
    p.threadCount = threads;
    return p;
}

// A processor, memory, three disks, a network adapter and a GPU, a telemetry frame with a
// package temperature and power, and three processes.
inline SystemSnapshot FullSnapshot() {
    SystemSnapshot s;
    s.generation = 7;
    s.sampledAt = 5'000'000'000;
    s.sampledAtWallClockNs = kEpoch2001Ns + 1'500'000'000;
    SystemRecord& r = s.system;
    r.logicalProcessorCount = 8;
    // The extra digits here and below exercise rounding: 42.25 is sent as 42.3, and the package
    // temperature of 61.04 as 61.
    r.cpuPercent = Valid(42.25);
    r.cpuKernelPercent = Valid(7.5);
    r.cpuDetails.currentFrequencyHz = Count(3'200'000'000);
    r.cpuDetails.baseFrequencyHz = Count(2'400'000'000);
    r.cpuDetails.physicalCoreCount = Count(4);
    r.cpuDetails.frequencyDriver = Text("intel_pstate");
    r.physicalMemoryTotalBytes = Count(16ull << 30);
    // In use and available add up to the total, 4 + 12 = 16 GiB, and 4 / 16 gives the 25 percent
    // that the memory device reports as well.
    r.physicalMemoryInUseBytes = Count(4ull << 30);
    r.physicalMemoryAvailableBytes = Count(12ull << 30);
    r.cachedMemoryBytes = Count(2ull << 30);
    r.swapUsedBytes = Count(0);
    // Count marks its value as valid, so the status is replaced afterwards while the value 0
    // stays. Swap use is still sent as 0 with this status.
    r.swapUsedBytes.status = ObservedValueStatus::zero;
    r.memoryPressurePercent = Valid(12.5);
    r.memoryDetails.formFactor = Text("SODIMM");
    r.thermalState = Text("nominal");
    r.powerSource = Text("AC Power");
    r.lowPowerModeEnabled = Flag(false);
    // With no system figure, the published power falls back to the CPU package reading of 15.26 W.
    r.systemPowerWatts = Observed<double>(ObservedValueStatus::unsupported);
    r.batteryChargePercent = Observed<double>(ObservedValueStatus::notApplicable);
    r.batteryCycleCount = Observed<std::uint64_t>(ObservedValueStatus::notApplicable);
    r.batteryCondition = Observed<std::string>(ObservedValueStatus::notApplicable);

    DeviceSnapshot cpu = Device(DeviceKind::cpu, "cpu0", "Intel Core i7", "8 threads");
    cpu.utilizationPercent = Valid(42.25);
    DeviceSnapshot memory = Device(DeviceKind::memory, "ram", "Memory", "16 GB");
    memory.utilizationPercent = Valid(25);
    memory.usedBytes = Count(4ull << 30);
    memory.capacityBytes = Count(16ull << 30);
    std::vector<DeviceSnapshot> disks;
    // Three devices of one kind let tests tell the full device list from the content message,
    // which keeps one per kind. The first is the one that the message shows.
    for (const char* id : {"nvme0n1", "sda", "sdb"}) {
        DeviceSnapshot disk = Device(DeviceKind::disk, id, std::string("Disk ") + id, "SSD");
        disk.utilizationPercent = Valid(3.25);
        disk.readBytesPerSecond = Valid(1'048'576);
        disk.writeBytesPerSecond = Valid(2048.4);
        disk.usedBytes = Count(100'000'000'000);
        disk.capacityBytes = Count(512'000'000'000);
        disk.diskDetails.averageResponseTimeMs = Valid(0.45);
        disk.diskDetails.totalReadBytes = Count(1'000'000);
        disk.diskDetails.totalWrittenBytes = Count(2'000'000);
        disk.diskDetails.type = Text("SSD");
        disk.diskDetails.systemDisk = Flag(std::string(id) == "nvme0n1");
        disks.push_back(disk);
    }
    DeviceSnapshot net = Device(DeviceKind::network, "wlan0", "Wi-Fi", "wlan0");
    net.readBytesPerSecond = Valid(1500);
    net.writeBytesPerSecond = Valid(500);
    net.networkDetails.totalReceivedBytes = Count(10'000);
    net.networkDetails.totalSentBytes = Count(5'000);
    net.networkDetails.signalStrengthPercent = Valid(70);
    net.networkDetails.interfaceName = Text("wlan0");
    net.networkDetails.connectionType = Text("Wi-Fi");
    net.networkDetails.ipv4Address = Text("192.168.1.5");
    net.networkDetails.ssid = Observed<std::string>(ObservedValueStatus::notApplicable);
    DeviceSnapshot gpu = Device(DeviceKind::gpu, "card0", "Intel UHD", "GPU 0");
    gpu.utilizationPercent = Valid(12);
    gpu.gpuDetails.currentClockHz = Count(300'000'000);
    gpu.gpuDetails.temperatureCelsius = Valid(48);

    // The GPU comes after the disks here but before the disk in the content message, so the
    // expected message also checks the ordering by kind.
    s.devices = {cpu, memory, disks[0], disks[1], disks[2], net, gpu};

    s.hardwareTelemetry =
        FrameBuilder()
            .AddDevice("system", TelemetryDeviceKind::system, "System")
            .AddDevice("cpu:package:0", TelemetryDeviceKind::cpuPackage, "CPU")
            .AddReading("cpu:package:0", "cpu.package.temperature_c", "Package", Valid(61.04))
            .AddReading("cpu:package:0", "cpu.package.power_w", "Package power", Valid(15.26),
                        TelemetryMetricGroup::powers, TelemetryUnit::watts)
            .Build();

    s.processes = {Process(100, "kavo", Valid(3.0), 10), Process(200, "firefox", Valid(25.04), 80),
                   Process(300, "idle", Observed<double>(ObservedValueStatus::zero, 0.0), 1)};
    // Index 1 is firefox, so reordering the list above would give these figures to another
    // process.
    s.processes[1].residentMemoryBytes = Count(500'000'000);
    s.processes[1].gpuPercent = Valid(4.44);
    return s;
}

}  // namespace kavo::core::remote::testing
