/*
 * Turns system snapshots into the header and the samples of a trace. BuildFlightTraceHeader fixes
 * the lists of cores, engines and sensors once, and BuildFlightTraceSample then looks up each
 * entry of those lists in a later snapshot. A series therefore takes its width and order from the
 * header, not from the snapshot. An entry that finds no match leaves an empty slot and does not
 * shift its neighbours. Labels, engine names and sensor keys are what ties the two together, so
 * they must be formed the same way on both sides.
 */
#include "core/flight/flight_trace_sampling.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "core/crypto/sha256.h"
#include "core/telemetry/hardware_telemetry_frame.h"
#include "core/text/ascii.h"

namespace kavo::core {

namespace {

// Applies to the joined device and metric key; one of exactly 512 bytes is kept as it is.
constexpr std::size_t kSensorKeyMaxBytes = 512;

// A usable, finite reading: the only kind a trace records.
std::optional<double> TraceReading(const ObservedValue<double>& figure) {
    const double* value = ShownValue(figure);
    if (value == nullptr) return std::nullopt;
    return *value;
}

std::optional<double> TraceReadingWithin(const ObservedValue<double>& figure, double low,
                                         double high) {
    const std::optional<double> value = TraceReading(figure);
    // Out of range means absent, not clamped: with 0 to 100, a reading of 100.5 is dropped and 100
    // is kept.
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

std::optional<double> WithinOrAbsent(const std::optional<double>& value, double low, double high) {
    // The finite test is needed by itself: NaN compares false with both bounds and would otherwise
    // pass as in range.
    if (!value || !std::isfinite(*value) || *value < low || *value > high) return std::nullopt;
    return value;
}

// The callers treat any other class as performance, so each processor falls into exactly one of
// the two core lists.
bool IsEfficiencyCore(const LogicalProcessorSnapshot& processor) {
    return static_cast<std::int32_t>(processor.processorClass) ==
           static_cast<std::int32_t>(LogicalProcessorClass::efficiency);
}

// Only the first device of a kind is traced. The header and the samples both choose it here, so
// names and readings follow one rule.
const DeviceSnapshot* FirstDeviceOfKind(const SystemSnapshot& snapshot, DeviceKind kind) {
    for (const DeviceSnapshot& device : snapshot.devices) {
        if (device.key.kind == kind) return &device;
    }
    return nullptr;
}

std::optional<double> TraceMemoryPercent(const SystemRecord& system) {
    const std::uint64_t* inUse = UsableValue(system.physicalMemoryInUseBytes);
    const std::uint64_t* total = UsableValue(system.physicalMemoryTotalBytes);
    // A total of zero is refused because it would be the divisor.
    if (inUse == nullptr || total == nullptr || *total == 0) return std::nullopt;
    // Computed in double, so multiplying by 100 cannot overflow an integer. 12 GiB in use of 16
    // GiB gives 75; more in use than the total gives over 100 and is dropped.
    return WithinOrAbsent(static_cast<double>(*inUse) * 100.0 / static_cast<double>(*total), 0,
                          100);
}

// Activity wins over utilisation whenever it is there, even when out of range.
std::optional<double> TraceNpuPercent(const DeviceSnapshot& npu) {
    // With an activity of 130 and a utilisation of 40 the result is absent, not 40.
    if (TraceReading(npu.activityPercent)) return TraceReadingWithin(npu.activityPercent, 0, 100);
    return TraceReadingWithin(npu.utilizationPercent, 0, 100);
}

}  // namespace

std::string CoreLabel(const LogicalProcessorSnapshot& processor) {
    // Number 5 is "CPU 5" in group 0 and "CPU 1:5" in group 1. Samples find their slot by this
    // text, so a new format would no longer match the labels of an existing header.
    if (processor.group == 0) return "CPU " + std::to_string(processor.number);
    return "CPU " + std::to_string(processor.group) + ":" + std::to_string(processor.number);
}

bool IsMediaEngineName(std::string_view name) {
    // Finds the words anywhere in the name and ignores ASCII case, so "Video Decode" matches and
    // "3D" does not. The header splits GPU engines with this test and the series repeat it, so a
    // change here affects both.
    const std::string lowered = ToLowerAscii(name);
    for (const std::string_view word : {"video", "encode", "decode", "codec", "media", "prores"}) {
        if (lowered.find(word) != std::string::npos) return true;
    }
    return false;
}

std::vector<ThermalSensorReading> CollectThermalSensors(const SystemSnapshot& snapshot) {
    std::vector<ThermalSensorReading> sensors;
    const HardwareTelemetryFrame* frame = snapshot.hardwareTelemetry.get();
    if (frame == nullptr) return sensors;
    for (const HardwareTelemetryMetric& metric : frame->metrics) {
        if (metric.group != TelemetryMetricGroup::temperatures ||
            metric.unit != TelemetryUnit::celsius) {
            continue;
        }
        ThermalSensorReading sensor;
        sensor.key.reserve(metric.deviceId.size() + 1 + metric.metricId.size());
        // The separator keeps pairs apart: without it, "a" with "bc" and "ab" with "c" would both
        // become "abc".
        sensor.key.append(metric.deviceId).push_back('\x1F');
        sensor.key.append(metric.metricId);
        // Long keys are hashed so that they fit a header entry and stay the same per sensor.
        if (sensor.key.size() > kSensorKeyMaxBytes) sensor.key = "sha256:" + Sha256Hex(sensor.key);
        sensor.name = metric.displayName.empty() ? metric.metricId : metric.displayName;
        // A metric without a reading is still listed, with an empty value, so a sensor that is
        // silent when the header is built gets its place anyway.
        if (const HardwareTelemetryReading* reading =
                frame->FindReading(metric.deviceId, metric.metricId)) {
            sensor.value = TraceReading(reading->current);
        }
        sensors.push_back(std::move(sensor));
    }
    return sensors;
}

SystemSnapshot FlightTraceInput(const SystemSnapshot& snapshot) {
    // Fields not copied here keep their defaults. If the header or sample code starts to read
    // another snapshot field, it must be added here, or a trace built from this copy will see only
    // the default.
    SystemSnapshot input;
    input.schemaVersion = snapshot.schemaVersion;
    input.generation = snapshot.generation;
    input.sampledAt = snapshot.sampledAt;
    input.sampledAtWallClockNs = snapshot.sampledAtWallClockNs;
    input.cadenceNs = snapshot.cadenceNs;
    input.elapsedNs = snapshot.elapsedNs;
    input.system = snapshot.system;
    input.devices = snapshot.devices;
    input.hardwareTelemetry = snapshot.hardwareTelemetry;
    return input;
}

FlightTraceHeader BuildFlightTraceHeader(const SystemSnapshot& snapshot,
                                         std::string_view platform) {
    FlightTraceHeader header;
    header.sourcePlatform = std::string(platform);
    const std::string* model = UsableValue(snapshot.system.cpuDetails.modelName);
    header.machine = model != nullptr ? *model : std::string("Unknown machine");

    for (const LogicalProcessorSnapshot& processor : snapshot.system.logicalProcessors) {
        if (IsEfficiencyCore(processor)) {
            header.efficiencyCoreLabels.push_back(CoreLabel(processor));
        } else {
            header.performanceCoreLabels.push_back(CoreLabel(processor));
        }
    }
    // Counts come from the labels so that the two agree, which makes BuildCoreSeries match by
    // label and not by position.
    header.performanceCoreCount = header.performanceCoreLabels.size();
    header.efficiencyCoreCount = header.efficiencyCoreLabels.size();

    // Without a GPU both name lists stay empty, and the engine series of each sample then have no
    // slots.
    if (const DeviceSnapshot* gpu = FirstDeviceOfKind(snapshot, DeviceKind::gpu)) {
        for (const DeviceEngineRecord& engine : gpu->engines) {
            (IsMediaEngineName(engine.displayName) ? header.mediaEngineNames
                                                   : header.gpuEngineNames)
                .push_back(engine.displayName);
        }
    }
    if (const DeviceSnapshot* npu = FirstDeviceOfKind(snapshot, DeviceKind::npu)) {
        header.npuDetail = npu->detail;
        const bool* residency = UsableValue(npu->npuDetails.activeResidencyAvailable);
        // An unusable flag is recorded as false, the same as a flag that says no.
        header.npuActiveResidency = residency != nullptr && *residency;
        for (const DeviceEngineRecord& engine : npu->engines) {
            header.npuEngineNames.push_back(engine.displayName);
        }
    }
    // Names and keys are pushed in pairs, so index i means the same sensor in both lists. The
    // strings can be moved because the loop owns the collected list.
    for (ThermalSensorReading& sensor : CollectThermalSensors(snapshot)) {
        header.thermalSensorNames.push_back(std::move(sensor.name));
        header.thermalSensorKeys.push_back(std::move(sensor.key));
    }
    if (const std::uint64_t* total = UsableValue(snapshot.system.physicalMemoryTotalBytes)) {
        header.memoryTotalBytes = static_cast<double>(*total);
    }
    return header;
}

std::vector<std::optional<double>> BuildCoreSeries(const std::vector<std::string>& labels,
                                                   std::uint64_t count,
                                                   const std::vector<CoreReading>& cores,
                                                   const SystemSnapshot& snapshot,
                                                   LogicalProcessorClass coreClass) {
    // Starts with `count` empty slots, so the width is right even when nothing matches.
    std::vector<std::optional<double>> series(count);
    // With one label per core, each reading goes to the slot of its label. For labels "CPU 0" and
    // "CPU 2", the reading of CPU 2 lands in slot 1, and slot 0 stays empty if CPU 0 is gone.
    if (labels.size() == count) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            for (const CoreReading& core : cores) {
                if (core.label != labels[i]) continue;
                series[i] = WithinOrAbsent(core.value, 0, 100);
                break;
            }
        }
        return series;
    }
    // Without a full set of labels, cores are placed by order: the first processor of the wanted
    // class takes slot 0, the next slot 1. Processors beyond the count are ignored, and slots
    // beyond the processors stay empty.
    const bool wantEfficiency = coreClass == LogicalProcessorClass::efficiency;
    std::size_t index = 0;
    for (const LogicalProcessorSnapshot& processor : snapshot.system.logicalProcessors) {
        if (index >= series.size()) break;
        if (IsEfficiencyCore(processor) != wantEfficiency) continue;
        // The index advances even when the reading is absent, so a silent core keeps its slot.
        series[index++] = TraceReadingWithin(processor.utilizationPercent, 0, 100);
    }
    return series;
}

std::vector<std::optional<double>> BuildEngineSeries(const DeviceSnapshot* device,
                                                     const std::vector<std::string>& names,
                                                     bool media) {
    std::vector<std::optional<double>> series(names.size());
    // A missing device still gives one empty slot per name, which keeps the width the header
    // promises.
    if (device == nullptr) return series;
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (const DeviceEngineRecord& engine : device->engines) {
            if (engine.displayName != names[i] || IsMediaEngineName(engine.displayName) != media) {
                continue;
            }
            // Validated snapshots keep engine percentages within 0 to 100 already.
            series[i] = TraceReading(engine.utilizationPercent);
            break;
        }
    }
    return series;
}

FlightTraceSample BuildFlightTraceSample(const SystemSnapshot& snapshot,
                                         const FlightTraceHeader& header, double t) {
    FlightTraceSample sample;
    sample.t = t;

    // Labels and readings are gathered once, since both core series search the same list.
    std::vector<CoreReading> cores;
    cores.reserve(snapshot.system.logicalProcessors.size());
    for (const LogicalProcessorSnapshot& processor : snapshot.system.logicalProcessors) {
        cores.push_back(
            CoreReading{CoreLabel(processor), TraceReading(processor.utilizationPercent)});
    }
    sample.performanceCores =
        BuildCoreSeries(header.performanceCoreLabels, header.performanceCoreCount, cores, snapshot,
                        LogicalProcessorClass::performance);
    sample.efficiencyCores =
        BuildCoreSeries(header.efficiencyCoreLabels, header.efficiencyCoreCount, cores, snapshot,
                        LogicalProcessorClass::efficiency);

    const DeviceSnapshot* gpu = FirstDeviceOfKind(snapshot, DeviceKind::gpu);
    if (gpu != nullptr) sample.gpu = TraceReadingWithin(gpu->utilizationPercent, 0, 100);
    sample.gpuEngines = BuildEngineSeries(gpu, header.gpuEngineNames, false);
    sample.mediaEngines = BuildEngineSeries(gpu, header.mediaEngineNames, true);

    const DeviceSnapshot* npu = FirstDeviceOfKind(snapshot, DeviceKind::npu);
    if (npu != nullptr) sample.npu = TraceNpuPercent(*npu);
    sample.npuEngines = BuildEngineSeries(npu, header.npuEngineNames, false);

    sample.memory = TraceMemoryPercent(snapshot.system);

    const std::vector<ThermalSensorReading> sensors = CollectThermalSensors(snapshot);
    // Keys are used when there is one for each name. A header with three names and no keys falls
    // back to matching by name.
    const bool byKey = header.thermalSensorKeys.size() == header.thermalSensorNames.size();
    const std::vector<std::string>& wanted =
        byKey ? header.thermalSensorKeys : header.thermalSensorNames;
    sample.thermalSensors.resize(wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        for (const ThermalSensorReading& sensor : sensors) {
            if ((byKey ? sensor.key : sensor.name) != wanted[i]) continue;
            // The range is in degrees Celsius, as only such metrics are collected: 150 is kept and
            // 250 becomes absent.
            sample.thermalSensors[i] = WithinOrAbsent(sensor.value, -100, 200);
            break;
        }
    }
    // Asked of the snapshot itself, not worked out from the slots above, but held to the same
    // range.
    sample.thermalHotspot = TraceReadingWithin(FindThermalHotspot(snapshot), -100, 200);
    return sample;
}

}  // namespace kavo::core
