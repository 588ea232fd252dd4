/*
 * Names the telemetry enumerators, fills metric records from descriptions and observed values,
 * searches a built frame by key and picks the thermal hotspot out of one. The finders are binary
 * searches, so they give right answers only on a frame whose vectors are already sorted. The
 * hotspot choice walks the frame's metrics and joins each to its device and reading through those
 * finders. The device and metric pointers it returns point into the frame held by the snapshot, so
 * they are usable only while that frame lives and its vectors stay unchanged.
 */
#include "core/telemetry/hardware_telemetry_frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/model/device_snapshot.h"
#include "core/model/system_snapshot.h"
#include "core/text/ascii.h"

namespace kavo::core {

namespace {

// Uses the enumerator's number as the index into its word table. A number outside the table, such
// as 13 among the 13 device kinds, yields the fallback instead of reading past the end.
template <std::size_t N>
std::string_view WordAt(const std::array<std::string_view, N>& words, std::int32_t value,
                        std::string_view fallback) {
    if (value < 0 || static_cast<std::size_t>(value) >= N) return fallback;
    return words[static_cast<std::size_t>(value)];
}

// Position must equal the enumerator's number: gpu is 6 and the word at index 6 is "gpu". A new
// kind needs its word at the matching index and a larger array size.
constexpr std::array<std::string_view, 13> kTelemetryDeviceKindWords = {
    "system",           "cpuPackage", "cpuCore",    "cpuCluster",    "cpuLogicalProcessor",
    "memory",           "gpu",        "npu",        "storageDevice", "volume",
    "networkInterface", "battery",    "motherboard"};

constexpr std::array<std::string_view, 12> kMetricGroupWords = {
    "general", "voltages", "temperatures", "powers", "levels", "utilization",
    "clocks",  "counters", "speed",        "smart",  "memory", "throughput"};

// Same indexing as the word tables: bytesPerSecond is 8 and picks "B/s". Entry 0 is empty and is
// also the fallback, so an unknown unit prints as no unit at all.
constexpr std::array<std::string_view, 15> kUnitTexts = {
    "", "%", "V", "C", "W", "J", "Hz", "B", "B/s", "bit/s", "s", "ms", "count", "RPM", "T/s"};

constexpr std::array<std::string_view, 5> kSemanticsWords = {
    "gauge", "monotonicCounter", "derivedRate", "policyValue", "staticProperty"};

constexpr std::array<std::string_view, 5> kSourceWords = {
    "nativeOs", "officialVendorApi", "privilegedHelper", "optionalPrivateApi", "commercialSdk"};

// Keys of two strings order by the first, then the second; std::string_view compares bytes
// as unsigned, which is the order the frame is sorted in.
template <typename Record>
bool KeyLess(const Record& record, std::string_view deviceId, std::string_view metricId) {
    // One three-way comparison tells less, equal and greater apart, so the device id is scanned
    // once and the metric id matters only within the same device.
    const int byDevice = std::string_view(record.deviceId).compare(deviceId);
    if (byDevice != 0) return byDevice < 0;
    return std::string_view(record.metricId) < metricId;
}

template <typename Record>
const Record* FindByKey(const std::vector<Record>& records, std::string_view deviceId,
                        std::string_view metricId) {
    // The searched key is two strings captured by the lambda, so the 0 passed as the search value
    // is a dummy that the comparison ignores.
    auto it = std::lower_bound(records.begin(), records.end(), 0, [&](const Record& record, int) {
        return KeyLess(record, deviceId, metricId);
    });
    // The search stops at the first record not below the key, which is a different record when the
    // key is absent, so both ids are checked before it is returned.
    if (it == records.end() || it->deviceId != deviceId || it->metricId != metricId) {
        return nullptr;
    }
    return &*it;
}

// Lower numbers win: the four processor kinds share 0, motherboard is 1, system is 2. The value
// 100 bars a device, so a GPU or battery temperature is never chosen as the hotspot.
int HotspotPriority(TelemetryDeviceKind kind) {
    switch (kind) {
        case TelemetryDeviceKind::cpuPackage:
        case TelemetryDeviceKind::cpuCore:
        case TelemetryDeviceKind::cpuCluster:
        case TelemetryDeviceKind::cpuLogicalProcessor:
            return 0;
        case TelemetryDeviceKind::motherboard:
            return 1;
        case TelemetryDeviceKind::system:
            return 2;
        default:
            return 100;
    }
}

ObservedValue<double> UnsupportedHotspot() {
    ObservedValue<double> result;
    result.status = ObservedValueStatus::unsupported;
    return result;
}

void SetProperty(HardwareTelemetryDevice& device, std::string_view name, std::string text) {
    // The map's transparent comparator lets the view be searched directly; a key string is built
    // only when the property is new. A name set twice keeps the later text.
    auto it = device.properties.find(name);
    if (it != device.properties.end()) {
        it->second = std::move(text);
    } else {
        device.properties.emplace(std::string(name), std::move(text));
    }
}

}  // namespace

std::string_view TelemetryDeviceKindName(TelemetryDeviceKind kind) {
    // Unlike the other name functions, this one falls back to a word outside its table, so an
    // unknown kind is not mistaken for "system".
    return WordAt(kTelemetryDeviceKindWords, static_cast<std::int32_t>(kind), "other");
}

std::string_view TelemetryMetricGroupName(TelemetryMetricGroup group) {
    return WordAt(kMetricGroupWords, static_cast<std::int32_t>(group), kMetricGroupWords[0]);
}

std::string_view TelemetryUnitText(TelemetryUnit unit) {
    return WordAt(kUnitTexts, static_cast<std::int32_t>(unit), kUnitTexts[0]);
}

std::string_view TelemetrySemanticsName(TelemetrySemantics semantics) {
    return WordAt(kSemanticsWords, static_cast<std::int32_t>(semantics), kSemanticsWords[0]);
}

std::string_view TelemetrySourceName(TelemetrySource source) {
    return WordAt(kSourceWords, static_cast<std::int32_t>(source), kSourceWords[0]);
}

HardwareTelemetryDevice::HardwareTelemetryDevice(std::string id, TelemetryDeviceKind kind,
                                                 std::string displayName, std::string detail)
    : id(std::move(id)),
      kind(kind),
      displayName(std::move(displayName)),
      detail(std::move(detail)) {
    // Inside the constructor the bare name is the parameter, which has already been moved from, so
    // the test must read the member. The root itself is left without a parent.
    if (this->id != kTelemetryRootDeviceId) parentId = std::string(kTelemetryRootDeviceId);
}

HardwareTelemetryMetric::HardwareTelemetryMetric(TelemetryMetricKey key,
                                                 const TelemetryMetricDescription& description)
    : deviceId(std::move(key.deviceId)),
      metricId(std::move(key.metricId)),
      displayName(description.displayName),
      group(description.group),
      unit(description.unit),
      semantics(description.semantics),
      scope(description.scope),
      updatePeriodNs(description.updatePeriodNs),
      statisticsSupported(description.statisticsSupported) {}

HardwareTelemetryMetric::HardwareTelemetryMetric(TelemetryMetricKey key,
                                                 const TelemetryMetricDescription& description,
                                                 const ObservedValue<double>& value) {
    // The members start from their defaults and Assign then fills them, which keeps this
    // constructor and a refilled record in agreement.
    Assign(key.deviceId, key.metricId, description, value);
}

// Must write each field, because the record may still hold another metric's contents. The strings
// are assigned in place so that their existing capacity can be reused.
void HardwareTelemetryMetric::Assign(std::string_view newDeviceId, std::string_view newMetricId,
                                     const TelemetryMetricDescription& description,
                                     const ObservedValue<double>& value) {
    deviceId.assign(newDeviceId);
    metricId.assign(newMetricId);
    displayName.assign(description.displayName);
    group = description.group;
    unit = description.unit;
    semantics = description.semantics;
    scope.assign(description.scope);
    sourceId.assign(value.provenance.sourceId);
    // No version is taken from the value, so one left from an earlier use has to be cleared.
    sourceVersion.clear();
    // Copies the member set a few lines above, so it has to come after that assignment.
    origin.assign(metricId);
    updatePeriodNs = description.updatePeriodNs;
    statisticsSupported = description.statisticsSupported;
    // A period of 0 in the description means the elapsed time of the value stands in. It is
    // clamped at 0 before the cast, since -5 would otherwise turn into 18446744073709551611
    // nanoseconds.
    if (updatePeriodNs == 0) {
        updatePeriodNs =
            static_cast<std::uint64_t>(std::max<std::int64_t>(value.provenance.elapsedNs, 0));
    }
    // The source is derived from the id alone, by a case-sensitive match anywhere in it. The
    // result matters beyond display, since the candidate rules weigh a vendor source against a
    // native one.
    const std::string_view id = sourceId;
    const bool vendor = id.find("nvml") != std::string_view::npos ||
                        id.find("adl") != std::string_view::npos ||
                        id.find("vendor") != std::string_view::npos;
    source = vendor ? TelemetrySource::officialVendorApi : TelemetrySource::nativeOs;
}

const HardwareTelemetryDevice* HardwareTelemetryFrame::FindDevice(std::string_view id) const {
    auto it = std::lower_bound(devices.begin(), devices.end(), id,
                               [](const HardwareTelemetryDevice& device, std::string_view wanted) {
                                   return std::string_view(device.id) < wanted;
                               });
    // The lower bound may be the next larger id, so only an exact match counts as found.
    if (it == devices.end() || it->id != id) return nullptr;
    return &*it;
}

const HardwareTelemetryMetric* HardwareTelemetryFrame::FindMetric(std::string_view deviceId,
                                                                  std::string_view metricId) const {
    return FindByKey(metrics, deviceId, metricId);
}

const HardwareTelemetryReading* HardwareTelemetryFrame::FindReading(
    std::string_view deviceId, std::string_view metricId) const {
    return FindByKey(readings, deviceId, metricId);
}

ThermalHotspotSelection SelectThermalHotspot(const SystemSnapshot& snapshot) {
    ThermalHotspotSelection best;
    // Callers get this unsupported value with null device and metric when there is no frame or no
    // metric qualifies.
    best.value = UnsupportedHotspot();
    const HardwareTelemetryFrame* frame = snapshot.hardwareTelemetry.get();
    if (frame == nullptr) return best;

    // Starts at the barred value, so the first eligible device of whatever class takes the lead.
    int bestPriority = 100;
    for (const HardwareTelemetryMetric& metric : frame->metrics) {
        if (metric.group != TelemetryMetricGroup::temperatures ||
            metric.unit != TelemetryUnit::celsius) {
            continue;
        }
        const HardwareTelemetryDevice* device = frame->FindDevice(metric.deviceId);
        const HardwareTelemetryReading* reading =
            frame->FindReading(metric.deviceId, metric.metricId);
        // A metric without its device has no priority and one without a reading has no
        // temperature, so either gap drops it.
        if (device == nullptr || reading == nullptr) continue;
        const ObservedValue<double>& current = reading->current;
        // Bounds are inclusive: 200.0 still counts, while 200.1 is discarded as implausible and
        // cannot win by being the hottest.
        if (!HasUsableFiniteValue(current) || *current.value < -100.0 || *current.value > 200.0)
            continue;

        const int priority = HotspotPriority(device->kind);
        if (priority >= 100 || priority > bestPriority) continue;
        // A better class discards the leader even when that one was hotter. With a motherboard at
        // 70 followed by a CPU core at 55, the result is 55, and later motherboard values are
        // skipped by the check above.
        if (priority < bestPriority) {
            bestPriority = priority;
            best = ThermalHotspotSelection{};
            best.value = UnsupportedHotspot();
        }
        // Within one class the first usable value is taken, then only a strictly hotter one, so of
        // equal temperatures the first in the frame's metric order stays.
        if (!HasUsableFiniteValue(best.value) || *current.value > *best.value.value) {
            best.value = current;
            best.device = device;
            best.metric = &metric;
        }
    }
    return best;
}

ObservedValue<double> FindThermalHotspot(const SystemSnapshot& snapshot) {
    return SelectThermalHotspot(snapshot).value;
}

std::string PercentEncodeTelemetryId(std::string_view text) {
    return EscapeBytesAsHex(text, "-.:_", '%', HexDigitCase::upper);
}

void SetTelemetryDeviceFlag(HardwareTelemetryDevice& device, std::string_view name,
                            const ObservedValue<bool>& value) {
    // An unusable value writes nothing, so a property set earlier under this name keeps its text.
    if (HasUsableValue(value)) SetProperty(device, name, *value.value ? "true" : "false");
}

void SetTelemetryDeviceText(HardwareTelemetryDevice& device, std::string_view name,
                            const ObservedValue<std::string>& value) {
    if (HasUsableValue(value)) SetProperty(device, name, *value.value);
}

}  // namespace kavo::core
