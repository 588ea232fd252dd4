// The telemetry overlay as the window's refresh runs it on every sample: the system record and
// every device of a large snapshot completed from a full telemetry frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "host/linux_client/readings/telemetry_overlay.h"
#include "tests/host/linux_client/support/snapshot_builder.h"

namespace {

using kavo::core::DeviceKind;
using kavo::core::DeviceSnapshot;
using kavo::test::SnapshotBuilder;

// Builds one fixed snapshot of 64 devices and 2,000 telemetry readings, then times how long it
// takes to overlay the system record and each device from it. The snapshot is built once and stays
// constant, so every round does the same work on the same data. Readings for the processors and
// devices go in first and unrelated sensors fill up the remainder, which makes the lookups work
// against a frame of realistic size. Untimed rounds come before the measured ones, and the median
// and p99 are taken from the sorted round times.
constexpr int kDevices = 64;
constexpr std::size_t kReadings = 2000;
constexpr int kProcessors = 32;
constexpr int kRounds = 2000;

SnapshotBuilder BenchSnapshot() {
    SnapshotBuilder builder;
    builder.LogicalProcessors(kProcessors).CpuDevice(20).MemoryFigures(64ULL << 30, 20ULL << 30);
    // The loop ends on the device count, which includes any device added by the calls above, so i
    // need not reach 64. The remainder i % 4 deals out the four kinds in turn.
    for (int i = 0; builder.Get().devices.size() < std::size_t(kDevices); ++i) {
        const std::string n = std::to_string(i);
        switch (i % 4) {
            case 0:
                builder.Disk("nvme" + n + "n1", 1e6, 2e6);
                break;
            case 1:
                builder.NetworkInterface("eth" + n, 1e5, 2e5);
                break;
            case 2:
                // The first engine's name contains a space; the telemetry key added for it further
                // down spells that space as %20.
                builder.Gpu("0000:0" + n + ":00.0", 30)
                    .Engine("video encode", 0, 1)
                    .Engine("render", 0, 2)
                    .Engine("copy", 1, 3);
                break;
            default:
                builder.Device(DeviceKind::energy, "energy" + n, "Energy").Utilization(40);
                break;
        }
    }
    // A reference into the builder's snapshot, not a copy. The loop over it below adds readings as
    // it goes, so those calls must not add devices.
    const auto& devices = builder.Get().devices;
    // Drops further readings once 2,000 are in. The frame pointer is tested first because it may
    // still be null before the first reading.
    const auto add = [&](const std::string& id, const std::string& key, double value) {
        if (builder.Get().hardwareTelemetry &&
            builder.Get().hardwareTelemetry->readings.size() >= kReadings)
            return;
        builder.Telemetry(id, key, value);
    };
    add("cpu:package:0", "cpu.package.utilization.busy_pct", 21);
    add("cpu:package:0", "cpu.package.frequency.average_reported_hz", 3.2e9);
    add("memory:system", "memory.physical.total_bytes", double(64ULL << 30));
    add("memory:system", "memory.physical.in_use_bytes", double(21ULL << 30));
    add("system", "system.power.input_w", 55);
    // Processor 5 gets the id "cpu:logical:0:5" and the key
    // "cpu.logical.0.5.utilization.busy_pct".
    for (int p = 0; p < kProcessors; ++p) {
        const std::string gn = "0." + std::to_string(p);
        add("cpu:logical:0:" + std::to_string(p), "cpu.logical." + gn + ".utilization.busy_pct",
            10);
    }
    for (const DeviceSnapshot& device : devices) {
        // The id comes from the core function rather than from a spelling kept here, so the
        // readings follow its naming if that changes.
        const std::string id = kavo::core::TelemetryDeviceIdFor(device);
        switch (device.key.kind) {
            case DeviceKind::disk:
                add(id, "storage.activity_pct", 3);
                add(id, "storage.read_bytes_per_second", 1e6);
                add(id, "storage.read_bytes_total", 1e9);
                break;
            case DeviceKind::network:
                add(id, "network.rx_bytes_per_second", 1e5);
                add(id, "network.link_bits_per_second", 1e9);
                break;
            case DeviceKind::gpu:
                add(id, "gpu.utilization_pct", 33);
                add(id, "gpu.clock.graphics_hz", 1.8e9);
                add(id, "accelerator.memory.local.resident_bytes", 1e9);
                add(id, "accelerator.engine.video%20encode.0.utilization_pct", 5);
                break;
            // Energy and processor devices get no readings in this loop.
            default:
                break;
        }
    }
    // The rest: sensors no overlay asks for, spread over the same key space.
    for (int i = 0; builder.Get().hardwareTelemetry->readings.size() < kReadings; ++i) {
        add("system/hwmon" + std::to_string(i % 40), "sensor." + std::to_string(i) + ".temp_c", 40);
    }
    return builder;
}

}  // namespace

int main() {
    const SnapshotBuilder builder = BenchSnapshot();
    const kavo::core::SystemSnapshot& snapshot = builder.Get();
    std::vector<DeviceSnapshot> overlaid;
    // Room for every device up front; clear() keeps the capacity, so no round pays for growing the
    // vector.
    overlaid.reserve(snapshot.devices.size());

    // One round is one system overlay plus one overlay per device. DoNotOptimize makes the results
    // count as used, so the compiler cannot drop the work.
    const auto run = [&] {
        overlaid.clear();
        auto system = kavo::host::linux_client::OverlaySystemTelemetry(snapshot);
        benchmark::DoNotOptimize(system);
        for (const DeviceSnapshot& device : snapshot.devices)
            overlaid.push_back(kavo::host::linux_client::OverlayDeviceTelemetry(snapshot, device));
        benchmark::DoNotOptimize(overlaid.data());
    };
    for (int i = 0; i < 50; ++i) run();  // warm the caches and the allocator

    std::vector<double> rounds;
    rounds.reserve(kRounds);
    for (int i = 0; i < kRounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        rounds.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    // Sorting puts the median of the 2,000 rounds at index 1000 and p99 at index 1980.
    std::sort(rounds.begin(), rounds.end());
    std::printf("devices=%zu processors=%d median_us=%.1f p99_us=%.1f\n", snapshot.devices.size(),
                kProcessors, rounds[rounds.size() / 2], rounds[rounds.size() * 99 / 100]);
    // The overlay figure is the same median as on the line above, repeated beside the reading
    // count.
    std::printf("readings=%zu overlay_us_per_snapshot=%.1f\n",
                snapshot.hardwareTelemetry->readings.size(), rounds[rounds.size() / 2]);
    return 0;
}
