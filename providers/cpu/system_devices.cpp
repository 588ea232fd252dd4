/*
 * Presents the processor and the memory as device rows next to any other devices of a snapshot.
 * The figures are copied or computed from the system record, so that record must be filled before
 * BuildSystemCpuAndMemoryDevices runs. Figures that make no sense for such a device are marked
 * notApplicable, which keeps them distinct from values that are merely missing. AppendDeviceEngine
 * adds engine rows to a device the caller holds.
 */
#include "providers/cpu/system_devices.h"

#include <algorithm>

#include "providers/procfs/observed_arithmetic.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;

// Figures a processor or memory device does not have.
void MarkNotApplicable(core::DeviceSnapshot& device, const core::ValueProvenance& provenance,
                       bool memory) {
    const auto rate = MakeUnavailableValue<double>(ObservedValueStatus::notApplicable, provenance);
    const auto size =
        MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::notApplicable, provenance);
    device.activityPercent = rate;
    device.readBytesPerSecond = rate;
    device.writeBytesPerSecond = rate;
    // For memory these two are real figures which the caller has set before this call, so they
    // must not be overwritten.
    if (!memory) {
        device.capacityBytes = size;
        device.usedBytes = size;
    }
    device.dedicatedMemoryBytes = size;
    device.sharedMemoryBytes = size;
}

}  // namespace

void BuildSystemCpuAndMemoryDevices(core::SystemSnapshot& snapshot,
                                    const core::SampleRequest& request, std::uint64_t sampledAt) {
    const core::SystemRecord& system = snapshot.system;

    core::DeviceSnapshot cpu;
    cpu.key = {core::DeviceKind::cpu, "system-cpu", 1};
    cpu.name = "CPU";
    // Copies the whole observed value, so a load that is not available yet keeps its status and
    // provenance in the device row.
    cpu.utilizationPercent = system.cpuPercent;
    MarkNotApplicable(cpu, MakeSampleProvenance("linux.cpu", request, sampledAt), false);
    snapshot.devices.push_back(std::move(cpu));

    const core::ValueProvenance memoryProvenance =
        MakeSampleProvenance("linux.memory", request, sampledAt);
    core::DeviceSnapshot memory;
    memory.key = {core::DeviceKind::memory, "system-memory", 1};
    memory.name = "Memory";
    const auto& total = system.physicalMemoryTotalBytes;
    const auto& inUse = system.physicalMemoryInUseBytes;
    // Both figures must be usable and the total non-zero before dividing. With 6 GiB of 16 GiB in
    // use the result is 37.5 percent; should the use exceed the total, it is capped at 100.
    if (core::HasUsableValue(total) && core::HasUsableValue(inUse) && *total.value != 0) {
        const double percent =
            static_cast<double>(*inUse.value) * 100.0 / static_cast<double>(*total.value);
        memory.utilizationPercent =
            core::MakeObservedDouble(memoryProvenance, std::min(percent, 100.0));
    } else {
        memory.utilizationPercent =
            MakeUnavailableValue<double>(ObservedValueStatus::notYetAvailable, memoryProvenance);
    }
    memory.capacityBytes = total;
    memory.usedBytes = inUse;
    MarkNotApplicable(memory, memoryProvenance, true);
    snapshot.devices.push_back(std::move(memory));
}

// The row takes a copy of the device key, so the key must be set before engines are appended. A
// null id or name is stored as an empty string.
void AppendDeviceEngine(const core::ObservedValue<double>& utilization, const char* engineId,
                        const char* displayName, core::DeviceSnapshot& device) {
    if (!utilization.value) return;
    core::DeviceEngineRecord engine;
    engine.device = device.key;
    engine.engineId = engineId != nullptr ? engineId : "";
    engine.displayName = displayName != nullptr ? displayName : "";
    engine.utilizationPercent = utilization;
    device.engines.push_back(std::move(engine));
}

}  // namespace kavo::providers
