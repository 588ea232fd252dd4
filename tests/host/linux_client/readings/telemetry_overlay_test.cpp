/*
 * Checks how telemetry readings replace the figures a system snapshot already holds. The first
 * tests cover the building blocks: a lookup by id and metric name that hands back a fallback when
 * the reading is unusable, its whole-number variant, and a memory percentage computed from byte
 * counts. The later tests overlay complete devices and the system record, with and without
 * telemetry. Each builds its snapshot with SnapshotBuilder, and a figure with no reading is
 * compared with the snapshot's own to show that it was left alone.
 */
#include "host/linux_client/readings/telemetry_overlay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "tests/host/linux_client/support/snapshot_builder.h"

namespace kavo::host::linux_client {
namespace {

using core::ObservedValue;
using core::ObservedValueStatus;
using test::SnapshotBuilder;

// Serves both as a bad reading and, in the memory table, as the mark for rows that expect the
// fallback.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::uint64_t kGiB = 1ULL << 30;

// Status and value are set independently, so contradictory figures such as valid without a value
// can be built. The type has to be named by the caller, since a plain number does not let the
// compiler deduce T through std::optional.
template <typename T>
ObservedValue<T> Figure(ObservedValueStatus status, std::optional<T> value,
                        std::string source = "snapshot", std::int64_t stamp = 0) {
    ObservedValue<T> figure;
    figure.status = status;
    figure.value = value;
    figure.provenance.sourceId = std::move(source);
    figure.provenance.sampledAtNs = stamp;
    return figure;
}

// Source and stamp differ from Figure's defaults, which sets a reading apart from a figure the
// snapshot had.
ObservedValue<double> Reading(ObservedValueStatus status, std::optional<double> value) {
    return Figure<double>(status, value, "telemetry", 77);
}

TEST(TelemetryOverlay, RealReadingIsTakenOnlyWhenUsable) {
    // The value 10 occurs in no reading below, so the result shows which of the two figures came
    // back.
    const auto own = Figure<double>(ObservedValueStatus::valid, 10.0);
    // Valid and stale readings count if their value is finite. A zero status counts only with the
    // value 0, so "zero with 3" is refused as contradictory. A status such as accessDenied wins
    // over a value that happens to be present.
    const struct {
        const char* name;
        ObservedValue<double> reading;
        bool taken;
    } cases[] = {
        {"valid", Reading(ObservedValueStatus::valid, 42.0), true},
        {"stale", Reading(ObservedValueStatus::stale, 42.0), true},
        {"zero with 0", Reading(ObservedValueStatus::zero, 0.0), true},
        {"zero with 3", Reading(ObservedValueStatus::zero, 3.0), false},
        {"not yet available", Reading(ObservedValueStatus::notYetAvailable, std::nullopt), false},
        {"valid without value", Reading(ObservedValueStatus::valid, std::nullopt), false},
        {"denied with a value", Reading(ObservedValueStatus::accessDenied, 42.0), false},
        {"NaN", Reading(ObservedValueStatus::valid, kNaN), false},
        {"infinite", Reading(ObservedValueStatus::valid, -kInf), false},
    };
    for (const auto& c : cases) {
        const auto snapshot = SnapshotBuilder().Telemetry("system", "x.power_w", c.reading).Get();
        const auto result = FindTelemetryValue(snapshot, "system", "x.power_w", own);
        // A reading is taken as a whole, with its status: the stale 42 comes back as stale and is
        // not raised to valid.
        EXPECT_EQ(result, c.taken ? c.reading : own) << c.name;
        // Only the exact pair matches.
        EXPECT_EQ(FindTelemetryValue(snapshot, "system", "x.power", own), own) << c.name;
        EXPECT_EQ(FindTelemetryValue(snapshot, "cpu:package:0", "x.power_w", own), own) << c.name;
    }
    // A snapshot without any telemetry also gives the fallback.
    EXPECT_EQ(FindTelemetryValue(SnapshotBuilder().Get(), "system", "x.power_w", own), own);
}

TEST(TelemetryOverlay, CountReadingMustBeAWholeNumberThatFits) {
    const auto own = Figure<std::uint64_t>(ObservedValueStatus::valid, 9);
    // Doubles just below 2^64 are 2048 apart, so the third row is 2^64 - 2048 and still fits. 2^64
    // itself must be refused before the cast, because converting it to a 64-bit integer is
    // undefined. A bound made from the largest 64-bit integer would not do: as a double it rounds
    // up to 2^64.
    const struct {
        double reading;
        std::optional<std::uint64_t> count;
    } cases[] = {
        {2.0, 2},
        {0.0, 0},
        {18446744073709549568.0, 18446744073709549568ULL},  // the largest double below 2^64
        {4.5, std::nullopt},
        {-1.0, std::nullopt},
        {18446744073709551616.0, std::nullopt},  // 2^64
    };
    for (const auto& c : cases) {
        const auto snapshot = SnapshotBuilder()
                                  .Telemetry("memory:system", "memory.cached_bytes",
                                             Reading(ObservedValueStatus::stale, c.reading))
                                  .Get();
        const auto result =
            FindTelemetryCount(snapshot, "memory:system", "memory.cached_bytes", own);
        // An empty count marks the rows where the reading is refused and the fallback has to come
        // back unchanged.
        if (!c.count) {
            EXPECT_EQ(result, own) << c.reading;
            continue;
        }
        EXPECT_EQ(result.status, ObservedValueStatus::stale) << c.reading;
        EXPECT_EQ(result.value, c.count) << c.reading;
        EXPECT_EQ(result.provenance.sourceId, "telemetry");
    }
}

TEST(TelemetryOverlay, MemoryUtilizationFromUsedAndCapacity) {
    // 12 is none of the percentages in the table, so a fallback cannot pass for a computed result.
    const auto own = Figure<double>(ObservedValueStatus::valid, 12.0, "own");
    const auto count = [](std::uint64_t bytes,
                          ObservedValueStatus status = ObservedValueStatus::valid) {
        return Figure<std::uint64_t>(status, bytes, "counts", 5);
    };
    // 8 of 16 GiB gives 50. 20 of 16 would be 125 and is capped at 100. Nothing used gives 0 with
    // the status zero, and a stale used figure makes the percentage stale. A capacity of 0 or
    // without a value cannot be divided by, so the fallback is returned.
    const struct {
        const char* name;
        ObservedValue<std::uint64_t> used;
        ObservedValue<std::uint64_t> capacity;
        ObservedValueStatus status;
        double percent;  // NaN: the fallback comes back
    } cases[] = {
        {"half", count(8 * kGiB), count(16 * kGiB), ObservedValueStatus::valid, 50.0},
        {"above capacity", count(20 * kGiB), count(16 * kGiB), ObservedValueStatus::valid, 100.0},
        {"nothing used", count(0), count(16 * kGiB), ObservedValueStatus::zero, 0.0},
        {"stale used", count(4 * kGiB, ObservedValueStatus::stale), count(16 * kGiB),
         ObservedValueStatus::stale, 25.0},
        {"no capacity", count(4 * kGiB), count(0), ObservedValueStatus::valid, kNaN},
        {"capacity unknown", count(4 * kGiB),
         Figure<std::uint64_t>(ObservedValueStatus::unsupported, std::nullopt),
         ObservedValueStatus::valid, kNaN},
    };
    // Holds no telemetry, so the result can come only from the byte counts or the fallback.
    const core::SystemSnapshot noFrame = SnapshotBuilder().Get();
    for (const auto& c : cases) {
        const auto result =
            OverlayMemoryUtilization(noFrame, "memory:system", own, c.used, c.capacity);
        // NaN is unequal even to itself, so the mark has to be found with isnan. The status column
        // is not read for these rows.
        if (std::isnan(c.percent)) {
            EXPECT_EQ(result, own) << c.name;
            continue;
        }
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(result.value, c.percent) << c.name;
        EXPECT_EQ(result.provenance.sourceId, "counts") << c.name;
    }

    // The newer capacity figure vouches for the percentage; on a tie the used figure does.
    const auto used = Figure<std::uint64_t>(ObservedValueStatus::valid, 1, "used", 5);
    auto capacity = Figure<std::uint64_t>(ObservedValueStatus::valid, 4, "capacity", 5);
    EXPECT_EQ(
        OverlayMemoryUtilization(noFrame, "memory:system", own, used, capacity).provenance.sourceId,
        "used");
    capacity.provenance.sampledAtNs = 6;
    EXPECT_EQ(OverlayMemoryUtilization(noFrame, "memory:system", own, used, capacity).provenance,
              capacity.provenance);

    // A usable utilisation reading wins over the computation.
    const auto withReading =
        SnapshotBuilder().Telemetry("memory:system", "memory.utilization.used_pct", 61.5).Get();
    // The byte counts would give 1 of 4, or 25 percent, so 61.5 can come only from the reading.
    EXPECT_EQ(OverlayMemoryUtilization(withReading, "memory:system", own, used, capacity).value,
              61.5);
}

TEST(TelemetryOverlay, DeviceFiguresFollowTheirKindsTable) {
    // Devices are indexed below in the order they are added: memory 0, disk 1, network 2, GPU 3
    // and thermals 4. The two engines belong to the GPU added before them, so a new device has to
    // go at the end or the indexes shift.
    auto builder = SnapshotBuilder()
                       .MemoryFigures(16 * kGiB, 4 * kGiB)
                       .Disk("nvme0n1", 1, 2)
                       .NetworkInterface("eth0", 3, 4)
                       .Gpu("0000:03:00.0", 5)
                       .Engine("video encode", 0, 1)
                       .Engine("video-decode", 1, 2)
                       .Device(core::DeviceKind::thermals, "thermals", "Thermals")
                       .Utilization(40);
    auto& devices = builder.Mutable().devices;
    // A value of its own, to show that the disk's activity reading does not end up in this field.
    devices[1].activityPercent = Figure<double>(ObservedValueStatus::valid, 7.0);
    builder.Telemetry("memory:system", "memory.physical.total_bytes", double(32 * kGiB))
        .Telemetry("memory:system", "memory.physical.in_use_bytes", double(8 * kGiB))
        .Telemetry("storage:nvme0n1", "storage.activity_pct", 33.0)
        .Telemetry("storage:nvme0n1", "storage.read_bytes_total", 4096.0)
        .Telemetry("network:eth0", "network.link_bits_per_second", 1e9)
        .Telemetry("network:eth0", "network.tx_bytes_per_second", 900.0)
        .Telemetry("gpu:0000:03:00.0", "gpu.clock.graphics_hz", 1.5e9)
        .Telemetry("gpu:0000:03:00.0", "accelerator.memory.nonlocal.resident_bytes", 2048.0)
        .Telemetry("gpu:0000:03:00.0", "accelerator.engine.video%20encode.0.utilization_pct", 55.0)
        .Telemetry("gpu:0000:03:00.0", "accelerator.engine.video-decode.1.utilization_pct", 66.0)
        .Telemetry("system", "system.power.input_w", 88.0);
    const core::SystemSnapshot& snapshot = builder.Get();

    const auto memory = OverlayDeviceTelemetry(snapshot, devices[0]);
    EXPECT_EQ(memory.capacityBytes.value, 32 * kGiB);  // "total_bytes" stands in for capacity
    EXPECT_EQ(memory.usedBytes.value, 8 * kGiB);
    // Memory has no percentage reading here, so the figure comes from the bytes: 8 of 32 GiB is 25
    // percent.
    EXPECT_EQ(memory.utilizationPercent.value, 25.0);

    const auto disk = OverlayDeviceTelemetry(snapshot, devices[1]);
    // The disk's activity reading feeds utilizationPercent, while activityPercent keeps its 7.
    EXPECT_EQ(disk.utilizationPercent.value, 33.0);
    EXPECT_EQ(disk.activityPercent.value, 7.0);
    EXPECT_EQ(disk.diskDetails.totalReadBytes.value, 4096u);
    // The telemetry has a total of bytes read but no rate, and the total must not leak into the
    // rate.
    EXPECT_EQ(disk.readBytesPerSecond, devices[1].readBytesPerSecond);

    const auto network = OverlayDeviceTelemetry(snapshot, devices[2]);
    // One reading fills both link speed fields, turned from the double 1e9 into a whole number.
    EXPECT_EQ(network.networkDetails.linkSpeedBitsPerSecond.value, 1'000'000'000u);
    EXPECT_EQ(network.networkDetails.linuxLinkSpeedBitsPerSecond.value, 1'000'000'000u);
    // For a network device, sent bytes are kept in the write field.
    EXPECT_EQ(network.writeBytesPerSecond.value, 900.0);

    const auto gpu = OverlayDeviceTelemetry(snapshot, devices[3]);
    EXPECT_EQ(gpu.gpuDetails.currentClockHz.value, 1'500'000'000u);
    EXPECT_EQ(gpu.usedBytes.value, 2048u);  // the non-local figure when no local one exists
    EXPECT_EQ(gpu.sharedMemoryBytes.value, 2048u);
    // The non-local reading stands in for used memory but never for dedicated memory, which keeps
    // its own figure.
    EXPECT_EQ(gpu.dedicatedMemoryBytes, devices[3].dedicatedMemoryBytes);
    // Metric names carry the engine's name and number. The space in "video encode" is written as
    // %20 there, while the hyphen in "video-decode" stays as it is, so the name has to be encoded
    // before the lookup.
    EXPECT_EQ(gpu.engines[0].utilizationPercent.value, 55.0);
    EXPECT_EQ(gpu.engines[1].utilizationPercent.value, 66.0);
    // The GPU's overall figure has no reading and stays at 5; it is not derived from the engines'
    // 55 and 66.
    EXPECT_EQ(gpu.utilizationPercent.value, 5.0);

    // Thermal devices share the "system" id but have no table.
    const auto thermals = OverlayDeviceTelemetry(snapshot, devices[4]);
    EXPECT_EQ(thermals.utilizationPercent, devices[4].utilizationPercent);
    // Only the kind differs in this copy. That alone makes the power reading of 88 apply, and it
    // lands in utilizationPercent, so the kind and not the id selects the table.
    core::DeviceSnapshot energy = devices[4];
    energy.key.kind = core::DeviceKind::energy;
    EXPECT_EQ(OverlayDeviceTelemetry(snapshot, energy).utilizationPercent.value, 88.0);
}

TEST(TelemetryOverlay, WithoutAFrameOnlyMemoryUtilizationIsRecomputed) {
    auto builder = SnapshotBuilder()
                       .LogicalProcessors(2)
                       .CpuDevice(30)
                       .MemoryFigures(16 * kGiB, 8 * kGiB)
                       .Disk("sda", 1, 2)
                       .Gpu("card0", 4)
                       .Engine("video-encode", 0, 3);
    auto& devices = builder.Mutable().devices;
    // This is the memory device, which follows the CPU device. The stale 3 is planted so that a
    // recomputed value, 8 of 16 GiB or 50 percent and valid, cannot be confused with the old one.
    devices[1].utilizationPercent = Figure<double>(ObservedValueStatus::stale, 3.0);
    const core::SystemSnapshot& snapshot = builder.Get();
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const auto copy = OverlayDeviceTelemetry(snapshot, devices[i]);
        if (devices[i].key.kind == core::DeviceKind::memory) {
            EXPECT_EQ(copy.utilizationPercent.status, ObservedValueStatus::valid);
            EXPECT_EQ(copy.utilizationPercent.value, 50.0);
            continue;
        }
        // Devices other than memory have no figure to recompute, so their utilisation comes back
        // as it was.
        EXPECT_EQ(copy.utilizationPercent, devices[i].utilizationPercent) << i;
        EXPECT_EQ(copy.engines.size(), devices[i].engines.size()) << i;
    }
    const auto system = OverlaySystemTelemetry(snapshot);
    EXPECT_EQ(system.cpuPercent, snapshot.system.cpuPercent);
    EXPECT_EQ(system.physicalMemoryTotalBytes, snapshot.system.physicalMemoryTotalBytes);
    // Stops the test before the index below could run past the end of the list.
    ASSERT_EQ(system.logicalProcessors.size(), 2u);
    EXPECT_EQ(system.logicalProcessors[1].kernelPercent,
              snapshot.system.logicalProcessors[1].kernelPercent);
}

TEST(TelemetryOverlay, SystemFiguresAndLogicalProcessors) {
    auto builder = SnapshotBuilder().LogicalProcessors(6).CpuDevice(30);
    // Moves the last processor to another group. Its telemetry id then has to be built from group
    // and number, "cpu:logical:1:5", while processor 4 stays under group 0.
    builder.Mutable().system.logicalProcessors[5].group = 1;
    builder
        .Telemetry("cpu:package:0", "cpu.package.utilization.busy_pct",
                   Reading(ObservedValueStatus::stale, 71.0))
        .Telemetry("cpu:package:0", "cpu.package.frequency.average_reported_hz", 3.4e9)
        .Telemetry("memory:system", "memory.swap.total_bytes", 4.5)
        .Telemetry("system", "network.aggregate.rx_bytes_per_second", 1234.0)
        .Telemetry("cpu:logical:0:4", "cpu.logical.0.4.utilization.busy_pct", 91.0)
        .Telemetry("cpu:logical:1:5", "cpu.logical.1.5.utilization.kernel_pct",
                   Reading(ObservedValueStatus::zero, 0.0));
    const core::SystemSnapshot& snapshot = builder.Get();
    const auto system = OverlaySystemTelemetry(snapshot);
    // The whole figure is compared, so the stale status has to arrive along with the 71.
    EXPECT_EQ(system.cpuPercent, Reading(ObservedValueStatus::stale, 71.0));
    EXPECT_EQ(system.cpuDetails.currentFrequencyHz.value, 3'400'000'000u);
    // The swap reading of 4.5 bytes is no whole number, so it is refused and the snapshot's figure
    // stays.
    EXPECT_EQ(system.swapTotalBytes, snapshot.system.swapTotalBytes);
    EXPECT_EQ(system.networkReceiveBytesPerSecond.value, 1234.0);
    EXPECT_EQ(system.logicalProcessors[4].utilizationPercent.value, 91.0);
    // Figures of one processor are replaced one by one: number 4 has only a busy reading, so its
    // kernel share is kept.
    EXPECT_EQ(system.logicalProcessors[4].kernelPercent,
              snapshot.system.logicalProcessors[4].kernelPercent);
    // The reverse case: number 5 has only a kernel reading. Its zero status is usable because the
    // value is 0, and the busy figure is kept.
    EXPECT_EQ(system.logicalProcessors[5].kernelPercent.status, ObservedValueStatus::zero);
    EXPECT_EQ(system.logicalProcessors[5].utilizationPercent,
              snapshot.system.logicalProcessors[5].utilizationPercent);
}

}  // namespace
}  // namespace kavo::host::linux_client
