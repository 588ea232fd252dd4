#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/observed_value.h"

namespace kavo::core {

// The device every other telemetry device hangs below.
inline constexpr std::string_view kTelemetryRootDeviceId = "system";

struct SystemSnapshot;
struct DeviceSnapshot;

enum class TelemetryDeviceKind : std::int32_t {
    system = 0,
    cpuPackage = 1,
    cpuCore = 2,
    cpuCluster = 3,
    cpuLogicalProcessor = 4,
    memory = 5,
    gpu = 6,
    npu = 7,
    storageDevice = 8,
    volume = 9,
    networkInterface = 10,
    battery = 11,
    motherboard = 12,
};

enum class TelemetryMetricGroup : std::int32_t {
    general = 0,
    voltages = 1,
    temperatures = 2,
    powers = 3,
    levels = 4,
    utilization = 5,
    clocks = 6,
    counters = 7,
    speed = 8,
    smart = 9,
    memory = 10,
    throughput = 11,
};

enum class TelemetryUnit : std::int32_t {
    none = 0,
    percent = 1,
    volts = 2,
    celsius = 3,
    watts = 4,
    joules = 5,
    hertz = 6,
    bytes = 7,
    bytesPerSecond = 8,
    bitsPerSecond = 9,
    seconds = 10,
    milliseconds = 11,
    count = 12,
    rpm = 13,
    transfersPerSecond = 14,
};

enum class TelemetrySemantics : std::int32_t {
    gauge = 0,
    monotonicCounter = 1,
    derivedRate = 2,
    policyValue = 3,
    staticProperty = 4,
};

enum class TelemetrySource : std::int32_t {
    nativeOs = 0,
    officialVendorApi = 1,
    privilegedHelper = 2,
    optionalPrivateApi = 3,
    commercialSdk = 4,
};

// Values outside each table fall back to the word of its default entry.
std::string_view TelemetryDeviceKindName(TelemetryDeviceKind kind);
std::string_view TelemetryMetricGroupName(TelemetryMetricGroup group);
std::string_view TelemetryUnitText(TelemetryUnit unit);
std::string_view TelemetrySemanticsName(TelemetrySemantics semantics);
std::string_view TelemetrySourceName(TelemetrySource source);

struct TelemetryMetricKey {
    std::string deviceId;
    std::string metricId;
};

struct HardwareTelemetryDevice {
    std::string id;
    std::optional<std::string> parentId;
    TelemetryDeviceKind kind = TelemetryDeviceKind::system;
    std::string displayName;
    std::string detail;
    std::map<std::string, std::string, std::less<>> properties;

    HardwareTelemetryDevice() = default;
    // Every device but the root hangs under "system" until the caller re-parents it.
    HardwareTelemetryDevice(std::string id, TelemetryDeviceKind kind, std::string displayName,
                            std::string detail);
};

// What a metric shows and how it is kept, apart from its key and the value behind it.
struct TelemetryMetricDescription {
    std::string_view displayName;
    TelemetryMetricGroup group = TelemetryMetricGroup::general;
    TelemetryUnit unit = TelemetryUnit::none;
    TelemetrySemantics semantics = TelemetrySemantics::gauge;
    std::string_view scope;
    std::uint64_t updatePeriodNs = 0;
    bool statisticsSupported = true;
};

struct HardwareTelemetryMetric {
    std::string deviceId;
    std::string metricId;
    std::string displayName;
    TelemetryMetricGroup group = TelemetryMetricGroup::general;
    TelemetryUnit unit = TelemetryUnit::none;
    TelemetrySemantics semantics = TelemetrySemantics::gauge;
    TelemetrySource source = TelemetrySource::nativeOs;
    std::string scope;
    std::string sourceId;
    std::string sourceVersion;
    std::string origin;
    std::uint64_t updatePeriodNs = 0;
    bool statisticsSupported = true;

    HardwareTelemetryMetric() = default;
    // Source, source id, version and origin are left for the caller.
    HardwareTelemetryMetric(TelemetryMetricKey key, const TelemetryMetricDescription& description);
    // Source id, origin and (when the description's period is 0) the period come from the
    // value's provenance.
    HardwareTelemetryMetric(TelemetryMetricKey key, const TelemetryMetricDescription& description,
                            const ObservedValue<double>& value);

    // Makes this what the constructor above makes, refilling the strings already held.
    void Assign(std::string_view newDeviceId, std::string_view newMetricId,
                const TelemetryMetricDescription& description, const ObservedValue<double>& value);

    friend bool operator==(const HardwareTelemetryMetric&,
                           const HardwareTelemetryMetric&) = default;
};

struct HardwareTelemetryReading {
    std::string deviceId;
    std::string metricId;
    ObservedValue<double> current;
    std::optional<double> minimum;
    std::optional<double> maximum;
    std::optional<double> average;
    std::uint64_t sampleCount = 0;
    std::uint64_t statisticsEpoch = 0;
};

struct HardwareTelemetryFrame {
    std::uint32_t schemaVersion = 1;
    std::uint64_t generation = 0;
    std::int64_t sampledAt = 0;
    std::uint64_t inventoryGeneration = 0;
    std::vector<HardwareTelemetryDevice> devices;    // sorted by id
    std::vector<HardwareTelemetryMetric> metrics;    // sorted by (deviceId, metricId)
    std::vector<HardwareTelemetryReading> readings;  // sorted by (deviceId, metricId)

    // Binary searches that trust the sort order; null when the key is absent.
    const HardwareTelemetryDevice* FindDevice(std::string_view id) const;
    const HardwareTelemetryMetric* FindMetric(std::string_view deviceId,
                                              std::string_view metricId) const;
    const HardwareTelemetryReading* FindReading(std::string_view deviceId,
                                                std::string_view metricId) const;
};

// The hottest plausible processor temperature, else motherboard, else whole-system.
struct ThermalHotspotSelection {
    ObservedValue<double> value;
    const HardwareTelemetryDevice* device = nullptr;
    const HardwareTelemetryMetric* metric = nullptr;
};
ThermalHotspotSelection SelectThermalHotspot(const SystemSnapshot& snapshot);
ObservedValue<double> FindThermalHotspot(const SystemSnapshot& snapshot);

std::string TelemetryDeviceIdFor(const DeviceSnapshot& device);
std::string PercentEncodeTelemetryId(std::string_view text);

void SetTelemetryDeviceFlag(HardwareTelemetryDevice& device, std::string_view name,
                            const ObservedValue<bool>& value);
void SetTelemetryDeviceText(HardwareTelemetryDevice& device, std::string_view name,
                            const ObservedValue<std::string>& value);

}  // namespace kavo::core
