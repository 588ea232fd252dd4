/*
 * Builds flight traces and machine snapshots with known contents, so that tests can work out the
 * expected results by hand. One group of helpers makes a trace, either a fixed one or one drawn
 * from the caller's random generator; in both, the series in each sample have to fit the counts
 * and name lists of the header. The other group assembles a snapshot from processors, devices and
 * a telemetry frame, and gives the observed values one common provenance. Calls share no changing
 * state except that generator, which a random trace advances.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/flight/flight_trace.h"
#include "core/model/device_snapshot.h"
#include "core/model/observed_value.h"
#include "core/model/system_snapshot.h"
#include "core/telemetry/hardware_telemetry_frame.h"

// Traces and snapshots shared by the flight-trace tests.

namespace kavo::core::flight_test {

// The counts and name lists set how wide the series of a sample must be: two performance cores,
// one efficiency core, one engine of each kind and two sensors. SmallSample hard-codes the same
// widths, so a change here needs the same change there. The quotes in the machine name must be
// escaped in JSON.
inline FlightTraceHeader SmallHeader() {
    FlightTraceHeader header;
    header.sourcePlatform = "linux";
    header.machine = "Test CPU \"Model\" / 9";
    header.performanceCoreCount = 2;
    header.efficiencyCoreCount = 1;
    header.performanceCoreLabels = {"CPU 0", "CPU 1"};
    header.efficiencyCoreLabels = {"CPU 2"};
    header.gpuEngineNames = {"3D"};
    header.mediaEngineNames = {"Video Decode"};
    header.npuEngineNames = {"NPU 0"};
    header.thermalSensorNames = {"Package", "Core 0"};
    // The second key is split into two literals because a hex escape takes in every hex digit that
    // follows it. In one piece the escape would swallow the c of "core0" and no longer mean the
    // byte 0x1F. The p of "package" is not a hex digit, so the first key needs no split.
    header.thermalSensorKeys = {"cpu\x1Fpackage",
                                "cpu\x1F"
                                "core0"};
    header.npuDetail = "Test NPU";
    header.npuActiveResidency = true;
    header.memoryTotalBytes = 17179869184.0;
    return header;
}

// A sample that fits SmallHeader, with a gap in one core and one sensor.
inline FlightTraceSample SmallSample(double t, double level) {
    // A `level` from 0 to 100 keeps the derived readings valid percentages too: 60 gives 60 for
    // the first core, 30 for the efficiency core, 20 for the GPU and 15 for its engine.
    FlightTraceSample sample;
    sample.t = t;
    sample.performanceCores = {level, std::nullopt};
    sample.efficiencyCores = {level / 2};
    sample.gpu = level / 3;
    sample.gpuEngines = {level / 4};
    sample.npu = std::nullopt;
    sample.npuEngines = {std::nullopt};
    // One third has no exact decimal form, so a writer that kept too few digits would bring back a
    // different double.
    sample.mediaEngines = {1.0 / 3.0};
    sample.memory = 41.25;
    sample.thermalHotspot = 55.5;
    sample.thermalSensors = {55.5, std::nullopt};
    return sample;
}

// `count` samples one second apart.
inline FlightTrace SmallTrace(std::size_t count) {
    FlightTrace trace;
    trace.recordedAt = "2024-01-01T09:30:00Z";
    trace.header = SmallHeader();
    trace.samples.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The index serves as the timestamp, so the trace begins at zero as validation demands.
        // The remainder keeps the level a percentage: sample 100 gets 100 and sample 101 starts
        // again at 0.
        trace.samples.push_back(SmallSample(static_cast<double>(i), static_cast<double>(i % 101)));
    }
    return trace;
}

// A valid trace with random dimensions, texts (escapes and multi-byte characters included),
// full-precision values and gaps.
inline FlightTrace RandomTrace(std::mt19937_64& random) {
    // Draws from 0 to n - 1, so `n` must be at least 1; for 0 the unsigned subtraction would wrap
    // to the full 64-bit range.
    const auto below = [&](std::uint64_t n) {
        return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(random);
    };
    const auto text = [&]() {
        static const std::vector<std::string> pieces = {"a",    "Z",    " ", "\"", "\\", "/", "\n",
                                                        "\x01", "\x1F", "é", "€",  "😀",  "7"};
        std::string out;
        const std::uint64_t length = below(12);
        for (std::uint64_t i = 0; i < length; ++i) out += pieces[below(pieces.size())];
        return out;
    };
    const auto names = [&](std::uint64_t count) {
        std::vector<std::string> out;
        for (std::uint64_t i = 0; i < count; ++i) out.push_back(text());
        return out;
    };
    // One draw in five is a gap. A tenth of the others land exactly on `low` or `high`, because
    // the uniform draw excludes its upper end and would hardly ever hit the lower one, and the
    // limits are where validation is most easily wrong.
    const auto value = [&](double low, double high) -> std::optional<double> {
        if (below(5) == 0) return std::nullopt;
        if (below(10) == 0) return below(2) == 0 ? low : high;
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto series = [&](std::size_t width, double low, double high) {
        std::vector<std::optional<double>> out;
        for (std::size_t i = 0; i < width; ++i) out.push_back(value(low, high));
        return out;
    };

    FlightTrace trace;
    trace.recordedAt = text();
    FlightTraceHeader& header = trace.header;
    static const std::vector<std::string> platforms = {"linux", "", "macOS", "WINDOWS"};
    header.sourcePlatform = platforms[below(platforms.size())];
    header.machine = text();
    header.performanceCoreCount = below(5);
    header.efficiencyCoreCount = below(3);
    if (below(2) == 0) header.gpuCoreCount = below(2049);
    header.gpuEngineNames = names(below(3));
    // Labels are either left out altogether or drawn one per core, never in another number. The
    // sensor keys below follow the same rule against the sensor names.
    if (below(2) == 0) header.performanceCoreLabels = names(header.performanceCoreCount);
    if (below(2) == 0) header.efficiencyCoreLabels = names(header.efficiencyCoreCount);
    header.npuEngineNames = names(below(3));
    header.mediaEngineNames = names(below(3));
    header.thermalSensorNames = names(below(4));
    if (below(2) == 0) header.thermalSensorKeys = names(header.thermalSensorNames.size());
    header.npuDetail = text();
    header.npuActiveResidency = below(2) == 0;
    // The upper bound lies just under 2^63, about 9.223e18. The drawn value can itself be a gap,
    // so the total is absent in about 60 percent of traces: half, plus a fifth of the other half.
    if (below(2) == 0) header.memoryTotalBytes = value(0, 9.2e18);

    const std::size_t count = 1 + below(40);
    // The first sample keeps t at zero. Each later one first steps to the next representable
    // double, so time rises strictly even when the random step is 0. With at most 40 samples and
    // steps under 10 seconds, t stays below about 390, far inside the seven-day limit.
    double t = 0;
    for (std::size_t i = 0; i < count; ++i) {
        FlightTraceSample sample;
        if (i > 0)
            t = std::nextafter(t, 1e9) + std::uniform_real_distribution<double>(0, 10)(random);
        sample.t = t;
        sample.performanceCores = series(header.performanceCoreCount, 0, 100);
        sample.efficiencyCores = series(header.efficiencyCoreCount, 0, 100);
        sample.gpu = value(0, 100);
        sample.gpuEngines = series(header.gpuEngineNames.size(), 0, 100);
        sample.npu = value(0, 100);
        sample.npuEngines = series(header.npuEngineNames.size(), 0, 100);
        sample.mediaEngines = series(header.mediaEngineNames.size(), 0, 100);
        sample.memory = value(0, 100);
        sample.thermalHotspot = value(-100, 200);
        sample.thermalSensors = series(header.thermalSensorNames.size(), -100, 200);
        trace.samples.push_back(std::move(sample));
    }
    return trace;
}

inline ValueProvenance TestProvenance() {
    ValueProvenance provenance;
    provenance.sourceId = "test.flight";
    provenance.generation = 1;
    provenance.quality = ValueQuality::authoritative;
    return provenance;
}

inline ObservedValue<double> Percent(double value) {
    return MakeObservedDouble(TestProvenance(), value);
}

// The value is stored whatever the status, so a test can build a reading that carries a number but
// is not valid. Text needs the type spelled out, as in Observed<std::string>, or T would be
// deduced as a character pointer.
template <typename T>
ObservedValue<T> Observed(T value, ObservedValueStatus status = ObservedValueStatus::valid) {
    ObservedValue<T> figure;
    figure.status = status;
    figure.value = std::move(value);
    figure.provenance = TestProvenance();
    return figure;
}

inline LogicalProcessorSnapshot Processor(std::uint16_t number, std::int32_t coreClass,
                                          ObservedValue<double> busy) {
    LogicalProcessorSnapshot processor;
    processor.number = number;
    processor.processorClass = static_cast<LogicalProcessorClass>(coreClass);
    processor.utilizationPercent = std::move(busy);
    return processor;
}

// A Celsius sensor of `deviceId` in a telemetry frame; the caller keeps the frame sorted.
inline void AddTemperature(HardwareTelemetryFrame& frame, const std::string& deviceId,
                           const std::string& metricId, const std::string& name,
                           ObservedValue<double> value,
                           TelemetryDeviceKind kind = TelemetryDeviceKind::cpuPackage) {
    if (frame.FindDevice(deviceId) == nullptr) {
        frame.devices.emplace_back(deviceId, kind, "Device " + deviceId, "");
    }
    // The metric has to be built from `value` before the reading moves it away; in the other order
    // the metric would see a moved-from value. The device above is added only once, so several
    // sensors can share it.
    frame.metrics.emplace_back(
        TelemetryMetricKey{deviceId, metricId},
        TelemetryMetricDescription{name, TelemetryMetricGroup::temperatures, TelemetryUnit::celsius,
                                   TelemetrySemantics::gauge, "", 0, true},
        value);
    HardwareTelemetryReading reading;
    reading.deviceId = deviceId;
    reading.metricId = metricId;
    reading.current = std::move(value);
    frame.readings.push_back(std::move(reading));
}

// A machine of `performance` plus `efficiency` cores, a GPU with a 3D and a video engine, an
// NPU, memory and `sensors` temperatures, stamped `sampledAt`.
inline SystemSnapshot MachineSnapshot(std::int64_t sampledAt, int performance = 4,
                                      int efficiency = 2, int sensors = 2, double level = 30) {
    SystemSnapshot snapshot;
    snapshot.sampledAt = sampledAt;
    snapshot.system.cpuDetails.modelName = Observed<std::string>("Test Processor 9000");
    // One counter runs through both loops, so processor numbers are unique and without gaps: by
    // default 0 to 3 are performance cores at 30 to 33 percent, and 4 and 5 are efficiency cores
    // at 15 and 16.
    std::uint16_t number = 0;
    for (int i = 0; i < performance; ++i) {
        snapshot.system.logicalProcessors.push_back(Processor(number++, 1, Percent(level + i)));
    }
    for (int i = 0; i < efficiency; ++i) {
        snapshot.system.logicalProcessors.push_back(Processor(number++, 2, Percent(level / 2 + i)));
    }
    snapshot.system.physicalMemoryTotalBytes = Observed<std::uint64_t>(16ull << 30);
    snapshot.system.physicalMemoryInUseBytes = Observed<std::uint64_t>(4ull << 30);

    DeviceSnapshot gpu;
    gpu.key.kind = DeviceKind::gpu;
    gpu.key.id = "gpu0";
    gpu.utilizationPercent = Percent(level);
    for (const char* name : {"3D", "Video Decode"}) {
        DeviceEngineRecord engine;
        engine.device = gpu.key;
        engine.displayName = name;
        engine.utilizationPercent = Percent(level / 3);
        gpu.engines.push_back(engine);
    }
    // The device is copied into the snapshot, so its engines must be complete by now; a later
    // change to `gpu` would not reach the snapshot. The same holds for the NPU below.
    snapshot.devices.push_back(gpu);
    DeviceSnapshot npu;
    npu.key.kind = DeviceKind::npu;
    npu.key.id = "npu0";
    npu.detail = "Test NPU";
    npu.utilizationPercent = Percent(level / 4);
    npu.npuDetails.activeResidencyAvailable = MakeObservedFlag(true, TestProvenance());
    DeviceEngineRecord npuEngine;
    npuEngine.device = npu.key;
    npuEngine.displayName = "NPU 0";
    npuEngine.utilizationPercent = Percent(level / 5);
    npu.engines.push_back(npuEngine);
    snapshot.devices.push_back(npu);

    auto frame = std::make_shared<HardwareTelemetryFrame>();
    // Ids start at temp10 and keep two digits for up to 90 sensors; a 91st would be temp100, which
    // sorts before temp11. At the default level the readings are 43 and 44 degrees. With no
    // sensors the snapshot still gets a frame, but an empty one.
    for (int i = 0; i < sensors; ++i) {
        // Two-digit ids keep the frame sorted as the collectors sort it.
        const std::string metric = "temp" + std::to_string(10 + i);
        AddTemperature(*frame, "cpu:package:0", metric, "Sensor " + std::to_string(i),
                       Percent(40.0 + i + level / 10));
    }
    snapshot.hardwareTelemetry = frame;
    return snapshot;
}

}  // namespace kavo::core::flight_test
