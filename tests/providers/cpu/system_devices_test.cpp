/*
 * Checks how a system snapshot's CPU and memory figures turn into device records, and how engine
 * records are added to a device. The first two tests fill a snapshot, run
 * BuildSystemCpuAndMemoryDevices on it and compare the resulting devices with the snapshot's own
 * figures. The third calls AppendDeviceEngine on a device made by hand. The Memory helper relies
 * on the order that the first test asserts: CPU at index 0, memory at index 1.
 */
#include "providers/cpu/system_devices.h"

#include <gtest/gtest.h>

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;

// Status and value are set independently, so a case can pair a failed status with an absent value.
// The fixed source id lets a test see that a derived figure took its provenance from the memory
// inputs.
core::ObservedValue<std::uint64_t> Bytes(ObservedValueStatus status,
                                         std::optional<std::uint64_t> value) {
    core::ObservedValue<std::uint64_t> figure;
    figure.status = status;
    figure.value = value;
    figure.provenance.sourceId = "linux.memory";
    return figure;
}

// With at(), a build that yields fewer than two devices throws and fails the test instead of
// reading past the end. The reference points into the snapshot, which must outlive it.
const core::DeviceSnapshot& Memory(const core::SystemSnapshot& snapshot) {
    return snapshot.devices.at(1);
}

TEST(BuildSystemCpuAndMemoryDevices, BuildsBothDevicesInOrder) {
    core::SystemSnapshot snapshot;
    // A failed reading shows that the CPU utilization is carried over whole, error status
    // included. Its source id must also turn up on other CPU fields, such as the read rate.
    snapshot.system.cpuPercent.status = ObservedValueStatus::transientError;
    snapshot.system.cpuPercent.provenance.sourceId = "linux.cpu";
    // 2147483648 of 8589934592 bytes is exactly one quarter, hence the 25.0 expected below.
    snapshot.system.physicalMemoryTotalBytes = Bytes(ObservedValueStatus::valid, 8589934592);
    snapshot.system.physicalMemoryInUseBytes = Bytes(ObservedValueStatus::valid, 2147483648);
    core::SampleRequest request;
    // Must come back as the provenance generation of a figure that the builder fills in itself.
    request.sequence = 4;
    BuildSystemCpuAndMemoryDevices(snapshot, request, 77);

    ASSERT_EQ(snapshot.devices.size(), 2U);
    const core::DeviceSnapshot& cpu = snapshot.devices[0];
    EXPECT_EQ(cpu.key, (core::DeviceKey{core::DeviceKind::cpu, "system-cpu", 1}));
    EXPECT_EQ(cpu.name, "CPU");
    EXPECT_EQ(cpu.utilizationPercent, snapshot.system.cpuPercent);
    EXPECT_EQ(cpu.capacityBytes.status, ObservedValueStatus::notApplicable);
    EXPECT_EQ(cpu.readBytesPerSecond.provenance.sourceId, "linux.cpu");
    EXPECT_EQ(cpu.readBytesPerSecond.provenance.generation, 4U);

    const core::DeviceSnapshot& memory = Memory(snapshot);
    EXPECT_EQ(memory.key, (core::DeviceKey{core::DeviceKind::memory, "system-memory", 1}));
    EXPECT_EQ(memory.name, "Memory");
    EXPECT_EQ(memory.utilizationPercent.status, ObservedValueStatus::valid);
    EXPECT_DOUBLE_EQ(*memory.utilizationPercent.value, 25.0);
    EXPECT_EQ(memory.utilizationPercent.provenance.sourceId, "linux.memory");
    EXPECT_EQ(memory.capacityBytes, snapshot.system.physicalMemoryTotalBytes);
    EXPECT_EQ(memory.usedBytes, snapshot.system.physicalMemoryInUseBytes);
    EXPECT_EQ(memory.sharedMemoryBytes.status, ObservedValueStatus::notApplicable);
    EXPECT_EQ(memory.activityPercent.status, ObservedValueStatus::notApplicable);
}

TEST(BuildSystemCpuAndMemoryDevices, MemoryUtilizationFromOddInputs) {
    struct Case {
        const char* name;
        core::ObservedValue<std::uint64_t> total;
        core::ObservedValue<std::uint64_t> inUse;
        ObservedValueStatus status;
        double percent;
    };
    // In row order: 150 of 100 is capped at 100 percent; 0 of 100 yields the zero status rather
    // than valid; 50 of 200 gives 25 and counts as valid though both inputs are stale; a total of
    // zero or a failed total leaves nothing to divide by, so the result is notYetAvailable.
    const Case cases[] = {
        {"in use above total", Bytes(ObservedValueStatus::valid, 100),
         Bytes(ObservedValueStatus::valid, 150), ObservedValueStatus::valid, 100},
        {"nothing in use", Bytes(ObservedValueStatus::valid, 100),
         Bytes(ObservedValueStatus::zero, 0), ObservedValueStatus::zero, 0},
        {"stale inputs", Bytes(ObservedValueStatus::stale, 200),
         Bytes(ObservedValueStatus::stale, 50), ObservedValueStatus::valid, 25},
        {"zero total", Bytes(ObservedValueStatus::zero, 0), Bytes(ObservedValueStatus::zero, 0),
         ObservedValueStatus::notYetAvailable, 0},
        {"failed total", Bytes(ObservedValueStatus::transientError, std::nullopt),
         Bytes(ObservedValueStatus::valid, 5), ObservedValueStatus::notYetAvailable, 0},
    };
    for (const Case& c : cases) {
        core::SystemSnapshot snapshot;
        snapshot.system.physicalMemoryTotalBytes = c.total;
        snapshot.system.physicalMemoryInUseBytes = c.inUse;
        BuildSystemCpuAndMemoryDevices(snapshot, {}, 0);
        const auto& utilization = Memory(snapshot).utilizationPercent;
        EXPECT_EQ(utilization.status, c.status) << c.name;
        // The status is compared in every case, the percentage just where a value exists, so a row
        // without a value does not depend on its 0.
        if (utilization.value) {
            EXPECT_DOUBLE_EQ(*utilization.value, c.percent) << c.name;
        }
        // The capacity must equal the input total in status, value and provenance, even when no
        // utilization could be derived from it.
        EXPECT_EQ(Memory(snapshot).capacityBytes, c.total) << c.name;
    }
}

TEST(AppendDeviceEngine, AppendsOnlyValuesAndNeverMerges) {
    core::DeviceSnapshot device;
    device.key = {core::DeviceKind::gpu, "card0", 0};
    // Left as constructed, with no value: such a figure must add no engine, and neither must an
    // unsupported one.
    core::ObservedValue<double> pending;
    core::ObservedValue<double> unsupported;
    unsupported.status = ObservedValueStatus::unsupported;
    AppendDeviceEngine(pending, "video-encode", "Video encode", device);
    AppendDeviceEngine(unsupported, "video-encode", "Video encode", device);
    EXPECT_TRUE(device.engines.empty());

    const auto busy = core::MakeObservedDouble({}, 12.5);
    AppendDeviceEngine(busy, "video-encode", "Video encode", device);
    // The same engine id a second time must add a second entry, so a caller that wants one entry
    // per id has to see to that itself.
    AppendDeviceEngine(busy, "video-encode", "Video encode", device);
    ASSERT_EQ(device.engines.size(), 2U);
    EXPECT_EQ(device.engines[0].device, device.key);
    EXPECT_EQ(device.engines[0].engineId, "video-encode");
    EXPECT_EQ(device.engines[0].displayName, "Video encode");
    EXPECT_EQ(device.engines[1].utilizationPercent, busy);
}

}  // namespace
}  // namespace kavo::providers
