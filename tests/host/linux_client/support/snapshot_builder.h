/*
 * Assembles one SystemSnapshot held by value, call by call, and hands it out by reference or as a
 * shared copy. Calls that add a process or a device append to the end of its list, and the calls
 * that set figures write to whichever entry is last there, so an entry has to be added before its
 * figures. Processes and devices have separate lists, so the two kinds of call can be interleaved.
 * The telemetry frame is created by the first reading and then reached both from the builder and
 * from the snapshot, which keeps time and generation in step between them.
 */
#pragma once

#include <algorithm>
#include <tuple>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/model/system_snapshot.h"
#include "core/telemetry/hardware_telemetry_frame.h"

namespace kavo::test {

// Builds SystemSnapshots for GUI tests: processes with the figures the pages read, added by
// chained calls on the last process; processors, memory, devices with their engines, sessions
// and a telemetry frame. What it builds passes ValidateSnapshot unless a test breaks it on
// purpose.
class SnapshotBuilder {
public:
    SnapshotBuilder() { snapshot_.generation = 1; }

    // The frame copies the time when it is created, so a later change is passed on here; either
    // order of SampledAt and Telemetry ends with equal times.
    SnapshotBuilder& SampledAt(std::int64_t ns) {
        snapshot_.sampledAt = ns;
        if (frame_) frame_->sampledAt = ns;
        return *this;
    }
    // Call this before ExitedAt, which derives the last live generation from the value set at that
    // moment and does not revisit it.
    SnapshotBuilder& Generation(std::uint64_t generation) {
        snapshot_.generation = generation;
        if (frame_) frame_->generation = generation;
        return *this;
    }
    // The requested sample interval; 0 while sampling is paused.
    SnapshotBuilder& Cadence(std::int64_t ns) {
        snapshot_.cadenceNs = ns;
        // Elapsed time equals the requested interval, as if the sample came exactly on time; a
        // test of a late sample changes it through Mutable().
        snapshot_.elapsedNs = ns;
        return *this;
    }

    // `count` logical processors at `busy` percent; with `hybrid`, the first half are
    // performance cores and the rest efficiency cores.
    SnapshotBuilder& LogicalProcessors(std::uint32_t count, bool hybrid = false,
                                       double busy = 10.0) {
        snapshot_.system.logicalProcessorCount = count;
        // A second call replaces the processors instead of adding to them.
        snapshot_.system.logicalProcessors.clear();
        for (std::uint32_t i = 0; i < count; ++i) {
            core::LogicalProcessorSnapshot processor;
            processor.number = static_cast<std::uint16_t>(i);
            if (hybrid) {
                // The division rounds down: with 5 processors, 0 and 1 are performance and 2 to 4
                // efficiency, and a single hybrid processor is an efficiency core.
                processor.processorClass = i < count / 2 ? core::LogicalProcessorClass::performance
                                                         : core::LogicalProcessorClass::efficiency;
            }
            processor.utilizationPercent = Valid(busy);
            // A quarter of the busy figure, so 10 percent busy has 2.5 percent in the kernel and
            // the part stays within the whole.
            processor.kernelPercent = Valid(busy / 4);
            snapshot_.system.logicalProcessors.push_back(std::move(processor));
        }
        return *this;
    }
    // The processor package as a device, and the system-wide CPU figure.
    SnapshotBuilder& CpuDevice(double busy, std::string id = "cpu0") {
        snapshot_.system.cpuPercent = Valid(busy);
        // Each call appends another device, while the system-wide figure above is overwritten;
        // give a second package its own id.
        return Device(core::DeviceKind::cpu, std::move(id), "Processor").Utilization(busy);
    }
    // `inUse` must not exceed `total`, because the available figure is an unsigned difference that
    // would wrap. A total of 16 with 4 in use gives 12 available and 25 percent utilization.
    SnapshotBuilder& MemoryFigures(std::uint64_t total, std::uint64_t inUse) {
        snapshot_.system.physicalMemoryTotalBytes = Valid(total);
        snapshot_.system.physicalMemoryInUseBytes = Valid(inUse);
        snapshot_.system.physicalMemoryAvailableBytes = Valid(total - inUse);
        Device(core::DeviceKind::memory, "memory", "Memory");
        LastDevice().capacityBytes = Valid(total);
        LastDevice().usedBytes = Valid(inUse);
        // The zero check keeps an empty total from dividing 0 by 0 and storing a NaN.
        return Utilization(total == 0 ? 0.0 : 100.0 * double(inUse) / double(total));
    }
    // Sets no utilization; chain Utilization() after it when a page needs one.
    SnapshotBuilder& Disk(std::string id, double readRate, double writeRate) {
        Device(core::DeviceKind::disk, std::move(id), "Disk");
        LastDevice().readBytesPerSecond = Valid(readRate);
        LastDevice().writeBytesPerSecond = Valid(writeRate);
        return *this;
    }
    SnapshotBuilder& NetworkInterface(std::string id, double receiveRate, double sendRate) {
        // The id is copied here because the interface name below takes it by move.
        Device(core::DeviceKind::network, id, "Ethernet");
        LastDevice().readBytesPerSecond = Valid(receiveRate);
        LastDevice().writeBytesPerSecond = Valid(sendRate);
        LastDevice().networkDetails.interfaceName = Valid(std::move(id));
        return *this;
    }
    SnapshotBuilder& Gpu(std::string id, double busy) {
        return Device(core::DeviceKind::gpu, std::move(id), "Graphics").Utilization(busy);
    }
    // An engine of the last device.
    SnapshotBuilder& Engine(std::string engineId, std::uint32_t index, double busy) {
        core::DeviceEngineRecord engine;
        // The engine carries its owner's key, so the device has to be in the list already.
        engine.device = LastDevice().key;
        engine.engineId = engineId;
        engine.engineIndex = index;
        // The display name takes the id by move, so this comes after the copy into engineId.
        engine.displayName = std::move(engineId);
        engine.utilizationPercent = Valid(busy);
        LastDevice().engines.push_back(std::move(engine));
        return *this;
    }
    SnapshotBuilder& Device(core::DeviceKind kind, std::string id, std::string name) {
        core::DeviceSnapshot device;
        device.key = core::DeviceKey{kind, std::move(id), 0};
        device.name = std::move(name);
        snapshot_.devices.push_back(std::move(device));
        return *this;
    }
    SnapshotBuilder& Utilization(double percent) {
        LastDevice().utilizationPercent = Valid(percent);
        return *this;
    }
    // A session whose members are the processes listed so far.
    SnapshotBuilder& Session(std::uint32_t number, std::string account, double cpuPercent) {
        core::SessionSnapshot session;
        session.sessionNumber = number;
        session.accountName = account;
        session.userName = std::move(account);
        session.cpuPercent = Valid(cpuPercent);
        // Keys are copied now: processes added later are not members, a second session repeats
        // those of the first, and one moved out by ExitedAt stays listed.
        for (const auto& process : snapshot_.processes) session.members.push_back(process.key);
        snapshot_.sessions.push_back(std::move(session));
        return *this;
    }
    // One reading in the telemetry frame, which shares the snapshot's time and generation.
    SnapshotBuilder& Telemetry(const std::string& deviceId, const std::string& metricId,
                               core::ObservedValue<double> value) {
        if (!frame_) {
            frame_ = std::make_shared<core::HardwareTelemetryFrame>();
            frame_->sampledAt = snapshot_.sampledAt;
            frame_->generation = snapshot_.generation;
            // Linked once; later readings reach the snapshot through the same frame.
            snapshot_.hardwareTelemetry = frame_;
        }
        core::HardwareTelemetryReading reading;
        reading.deviceId = deviceId;
        reading.metricId = metricId;
        reading.current = std::move(value);
        auto& readings = frame_->readings;
        // Keeps readings ordered by device, then metric, whatever the call order: "cpu0"/"temp"
        // goes between "cpu0"/"load" and "gpu0"/"load". A repeated pair is inserted before the
        // earlier one, not merged with it.
        const auto at = std::lower_bound(
            readings.begin(), readings.end(), reading, [](const auto& a, const auto& b) {
                return std::tie(a.deviceId, a.metricId) < std::tie(b.deviceId, b.metricId);
            });
        readings.insert(at, std::move(reading));
        return *this;
    }
    SnapshotBuilder& Telemetry(const std::string& deviceId, const std::string& metricId,
                               double value) {
        return Telemetry(deviceId, metricId, Valid(value));
    }
    // Sets the total alone and, unlike MemoryFigures, adds no memory device.
    SnapshotBuilder& PhysicalMemoryTotal(std::uint64_t bytes) {
        snapshot_.system.physicalMemoryTotalBytes.status = core::ObservedValueStatus::valid;
        snapshot_.system.physicalMemoryTotalBytes.value = bytes;
        return *this;
    }
    // A background process started at `start`, sleeping, with 1 thread.
    SnapshotBuilder& Process(std::uint32_t pid, std::string name, std::uint64_t start = 1) {
        core::ProcessSnapshot process;
        process.key = core::ProcessKey{pid, start, std::nullopt};
        process.name = std::move(name);
        process.state = core::ProcessState::sleeping;
        process.threadCount = 1;
        snapshot_.processes.push_back(std::move(process));
        return *this;
    }
    SnapshotBuilder& App(std::string identity = {}) {
        Last().processClass = core::ProcessClass::apps;
        Last().detailText = std::move(identity);
        return *this;
    }
    // The default start matches that of Process(), so a pid alone is enough to link two processes
    // built with defaults.
    SnapshotBuilder& Parent(std::uint32_t pid, std::uint64_t start = 1) {
        Last().parent = core::ProcessKey{pid, start, std::nullopt};
        Last().parentPid = pid;
        return *this;
    }
    // The value is stored whatever the status, so a test can pair a figure with a status other
    // than valid.
    SnapshotBuilder& Cpu(double percent, std::int64_t sampledAtNs = 0,
                         core::ObservedValueStatus status = core::ObservedValueStatus::valid) {
        Last().cpuPercent.status = status;
        Last().cpuPercent.value = percent;
        Last().cpuPercent.provenance.sampledAtNs = sampledAtNs;
        return *this;
    }
    SnapshotBuilder& Memory(std::uint64_t bytes) {
        Last().residentMemoryBytes.status = core::ObservedValueStatus::valid;
        Last().residentMemoryBytes.value = bytes;
        return *this;
    }
    SnapshotBuilder& DiskRead(double rate) {
        Last().diskReadBytesPerSecond.status = core::ObservedValueStatus::valid;
        Last().diskReadBytesPerSecond.value = rate;
        return *this;
    }
    SnapshotBuilder& User(std::string name,
                          core::ObservedValueStatus status = core::ObservedValueStatus::valid) {
        Last().userName = core::ObservedText{std::move(name), status};
        return *this;
    }
    SnapshotBuilder& KernelThread() {
        Last().kernelThread = true;
        return *this;
    }
    // Sets the last process's figure; the overload with an id adds a graphics device instead.
    SnapshotBuilder& Gpu(double percent) {
        Last().gpuPercent = Valid(percent);
        return *this;
    }
    SnapshotBuilder& Name(std::string name) {
        Last().name = std::move(name);
        return *this;
    }
    // Moves the last process to the recently exited list.
    SnapshotBuilder& ExitedAt(std::int64_t ns) {
        core::ExitedProcessSnapshot exited;
        // Assigns only the process part of the exited record, and must run before pop_back
        // destroys its source.
        static_cast<core::ProcessSnapshot&>(exited) = std::move(Last());
        exited.exitedAt = ns;
        // Generation 5 gives 4; the check keeps generation 0 from wrapping below zero.
        exited.lastLiveGeneration = snapshot_.generation > 1 ? snapshot_.generation - 1 : 0;
        snapshot_.processes.pop_back();
        snapshot_.recentlyExited.push_back(std::move(exited));
        return *this;
    }
    // Needs at least one process, and the reference may dangle after the next Process() or
    // ExitedAt().
    core::ProcessSnapshot& Last() {
        return snapshot_.processes.back();
    }
    core::DeviceSnapshot& LastDevice() { return snapshot_.devices.back(); }
    // Refers to the builder's own snapshot, so later calls show through it.
    const core::SystemSnapshot& Get() const { return snapshot_; }
    core::SystemSnapshot& Mutable() { return snapshot_; }
    // Copies the snapshot, so processes and devices added afterwards do not appear in what was
    // shared.
    std::shared_ptr<const core::SystemSnapshot> Share() const {
        return std::make_shared<const core::SystemSnapshot>(snapshot_);
    }

    template <typename T>
    static core::ObservedValue<T> Valid(T value) {
        core::ObservedValue<T> figure;
        figure.status = core::ObservedValueStatus::valid;
        figure.value = std::move(value);
        return figure;
    }

private:
    core::SystemSnapshot snapshot_;
    // Copies share the frame; a builder that keeps adding readings after Share() is for one
    // test's own use.
    std::shared_ptr<core::HardwareTelemetryFrame> frame_;
};

}  // namespace kavo::test
