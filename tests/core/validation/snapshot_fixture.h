/*
 * Builds a small snapshot that validation accepts, using helpers that fill in processes, devices
 * and a telemetry frame. The helpers share one generation and one sample time, so the values, the
 * frame and the snapshot agree by construction. A test takes a fresh snapshot by value, alters it
 * and looks at the verdict. The writable list access at the end serves the inventories, which are
 * held in shared lists.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/model/system_snapshot.h"
#include "core/telemetry/hardware_telemetry_frame.h"

namespace kavo::core::testing {

inline constexpr std::uint64_t kGeneration = 5;
inline constexpr std::int64_t kSampledAt = 1'000'000;

inline ValueProvenance SnapshotProvenance() {
    ValueProvenance provenance;
    provenance.sourceId = "test.collector";
    provenance.generation = kGeneration;
    provenance.sampledAtNs = kSampledAt;
    provenance.elapsedNs = 1'000'000'000;
    provenance.quality = ValueQuality::authoritative;
    return provenance;
}

// MakeObservedDouble picks the status, which is zero for a plain 0. There is no range check here,
// so tests can ask for 150 or -1, and can use the helper for figures that are not percentages,
// such as the temperature of 48 below.
inline ObservedValue<double> Percent(double x) {
    return MakeObservedDouble(SnapshotProvenance(), x);
}

// The default start identity makes Key(4) equal to the key of Process(4). Key(4, 1) has the same
// pid but another start, so it resolves to no live process.
inline ProcessKey Key(std::uint32_t pid, std::uint64_t start = 100) {
    ProcessKey key;
    key.pid = pid;
    key.startIdentity = start;
    return key;
}

inline ProcessSnapshot Process(std::uint32_t pid, std::optional<std::uint32_t> parent = {}) {
    ProcessSnapshot process;
    process.key = Key(pid);
    if (parent) process.parent = Key(*parent);
    process.name = "proc" + std::to_string(pid);
    process.executablePath = {"/usr/bin/proc", ObservedValueStatus::valid};
    // Text and status have to agree: a denied user name stays empty, while the valid path above
    // has text.
    process.userName = {"", ObservedValueStatus::accessDenied};
    process.architecture = ProcessArchitecture::x64;
    process.architectureStatus = ObservedValueStatus::valid;
    process.cpuPercent = Percent(1.5);
    process.gpuPercent = Percent(0);
    return process;
}

inline DeviceSnapshot Device(DeviceKind kind, std::string id) {
    DeviceSnapshot device;
    device.key.kind = kind;
    device.key.id = std::move(id);
    device.key.discriminator = 1;
    // Reads the id back from the key because the parameter has already been moved from.
    device.name = device.key.id;
    device.utilizationPercent = Percent(20);
    return device;
}

inline std::shared_ptr<const HardwareTelemetryFrame> MatchingFrame() {
    auto frame = std::make_shared<HardwareTelemetryFrame>();
    // This and the sample time must equal the snapshot's own, or validation reports a mismatch
    // between frame and snapshot.
    frame->generation = kGeneration;
    frame->sampledAt = kSampledAt;
    frame->inventoryGeneration = 2;
    frame->devices.emplace_back("cpu:package:0", TelemetryDeviceKind::cpuPackage, "CPU", "");
    frame->devices.emplace_back("system", TelemetryDeviceKind::system, "This computer", "");
    const ObservedValue<double> temperature = Percent(48);
    frame->metrics.emplace_back(
        TelemetryMetricKey{"cpu:package:0", "cpu.package.temperature_c"},
        TelemetryMetricDescription{"Package", TelemetryMetricGroup::temperatures,
                                   TelemetryUnit::celsius, TelemetrySemantics::gauge, "CPU package",
                                   0, true},
        temperature);
    HardwareTelemetryReading reading;
    reading.deviceId = "cpu:package:0";
    reading.metricId = "cpu.package.temperature_c";
    reading.current = temperature;
    reading.statisticsEpoch = 1;
    frame->readings.push_back(reading);
    return frame;
}

// A small snapshot in which every list and link is coherent: processes 1 ← 2 ← 3 and 4, one
// session, one service, one of each inventory record, two devices (one with an engine), a
// telemetry frame and one plausible exited process.
inline SystemSnapshot CoherentSnapshot() {
    SystemSnapshot s;
    s.generation = kGeneration;
    s.sampledAt = kSampledAt;
    s.system.cpuPercent = Percent(40);
    s.system.cpuKernelPercent = Percent(10);
    s.system.logicalProcessorCount = 2;
    // Adds as many processors as the count above, numbered 0 and 1, with a kernel share of 5 under
    // a total of 50. A different count, a repeated number or a kernel share above the total would
    // be rejected.
    for (std::uint16_t n = 0; n < 2; ++n) {
        LogicalProcessorSnapshot processor;
        processor.number = n;
        processor.utilizationPercent = Percent(50);
        processor.kernelPercent = Percent(5);
        s.system.logicalProcessors.push_back(processor);
    }
    s.processes = {Process(1), Process(2, 1), Process(3, 2), Process(4)};

    SessionSnapshot session;
    session.sessionNumber = 2;
    session.accountName = "ada";
    // Both members are live processes, and neither may appear again in this or another session.
    session.members = {Key(2), Key(3)};
    session.cpuPercent = Percent(3);
    s.sessions = {session};

    ServiceSnapshot service;
    service.key = "cron.service";
    service.mainProcess = Key(4);
    s.services = MakeSharedList<ServiceSnapshot>({service});

    StartupItemSnapshot item;
    item.source = StartupSource::userXdgAutostart;
    item.location = "/home/ada/.config/autostart";
    item.entryName = "app.desktop";
    s.startupItems = MakeSharedList<StartupItemSnapshot>({item});

    InstalledAppSnapshot app;
    app.source = InstalledAppSource::linuxDpkg;
    app.id = "bash";
    s.installedApps = MakeSharedList<InstalledAppSnapshot>({app});

    AppHistorySnapshot history;
    history.key = "bash";
    s.appHistory = MakeSharedList<AppHistorySnapshot>({history});

    DeviceSnapshot gpu = Device(DeviceKind::gpu, "linux-drm-pci:0000:01:00.0");
    DeviceEngineRecord engine;
    // Copies the whole key, discriminator included, since an engine that names another device is
    // rejected.
    engine.device = gpu.key;
    engine.engineId = "video-encode";
    engine.utilizationPercent = Percent(7);
    gpu.engines = {engine};
    s.devices = {Device(DeviceKind::cpu, "system-cpu"), gpu};

    s.hardwareTelemetry = MatchingFrame();

    ProviderHealthRecord health;
    health.id = "linux.process";
    health.lastSuccessGeneration = kGeneration;
    s.providerHealth = {health};

    ExitedProcessSnapshot exited;
    // Assigns only the base part and leaves the exit fields to the lines below. Pid 9 is outside
    // the live processes 1 to 4, because an exited process must not share a key with a live one.
    static_cast<ProcessSnapshot&>(exited) = Process(9);
    exited.exitedAt = kSampledAt;
    // Gives 4, the generation just before the snapshot's 5. Validation rejects 0 as never observed
    // live and 5 as still live now.
    exited.lastLiveGeneration = kGeneration - 1;
    s.recentlyExited = {exited};
    return s;
}

// Writable access to an inventory list of a snapshot the test owns.
template <typename T>
std::vector<T>& Own(SharedList<T>& list) {
    return DetachSharedList(list);
}

}  // namespace kavo::core::testing
