/*
 * Keeps the devices of the latest update with a bounded history of one headline figure for each,
 * and answers requests for one device's layout, page or new values. Update has to run first,
 * because look-ups go to the stored devices and an unknown id gives nothing. The snapshot passed
 * to a request feeds the detail rows while the device comes from the stored state, so both should
 * stem from the same update. Layout and series skip text rows by the same test, which keeps values
 * and rows aligned.
 */
#include "core/remote/performance_projection.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/remote/detail_rows.h"
#include "core/remote/observed_figures.h"

namespace kavo::core::remote {
namespace {

// Adds the read and write rates. One missing rate is skipped, so 300 and nothing gives 300, but a
// present rate that is stale voids the sum, because half of it would be out of date.
std::optional<double> NetworkHeadline(const DeviceSnapshot& device) {
    double sum = 0.0;
    bool counted = false;
    for (const ObservedValue<double>* rate :
         {&device.readBytesPerSecond, &device.writeBytesPerSecond}) {
        if (!HasPresentNumber(*rate)) continue;
        if (rate->status == ObservedValueStatus::stale) return std::nullopt;
        sum += *rate->value;
        counted = true;
    }
    // Tells two missing rates apart from two real zeros, which give 0.
    if (!counted) return std::nullopt;
    return sum;
}

// The kinds listed carry a rate, a power or a temperature, which may rightly pass 100. A kind not
// named here is treated as a percentage.
bool IsCappedAtHundred(DeviceKind kind) {
    return kind != DeviceKind::network && kind != DeviceKind::energy &&
           kind != DeviceKind::thermals;
}

struct KindLabel {
    DeviceKind kind;
    RemoteLabel label;
};

// Energy has no entry because GraphLabel settles it before searching. A kind missing from the
// table gets the general utilization label.
constexpr std::array<KindLabel, 7> kGraphLabels = {{
    {DeviceKind::cpu, RemoteLabel::utilizationOver60Seconds},
    {DeviceKind::memory, RemoteLabel::memoryInUse},
    {DeviceKind::disk, RemoteLabel::activeTime},
    {DeviceKind::network, RemoteLabel::networkThroughput},
    {DeviceKind::gpu, RemoteLabel::gpuUtilization},
    {DeviceKind::npu, RemoteLabel::neuralEngineActivity},
    {DeviceKind::thermals, RemoteLabel::hotspotTemperature},
}};

RemoteLabel GraphLabel(const DisplayedDevices& displayed, DeviceKind kind) {
    // The power graph is named after what the reading covers.
    if (kind == DeviceKind::energy) {
        // Tested first, so this label wins if both flags are set.
        if (displayed.powerIsSocOnly) return RemoteLabel::socPackagePower;
        if (displayed.powerIsCpuPackage) return RemoteLabel::cpuPackagePower;
        return RemoteLabel::systemPowerConsumption;
    }
    for (const KindLabel& entry : kGraphLabels) {
        if (entry.kind == kind) return entry.label;
    }
    return RemoteLabel::utilization;
}

}  // namespace

// Does nothing, so a projection that keeps no state need not override it.
void PerformanceProjection::Update(const SystemSnapshot&, const DisplayedDevices&) {}

std::optional<double> DeviceHeadlineValue(const DisplayedDevices& displayed,
                                          const DisplayedDevice& shown) {
    const DeviceSnapshot& device = shown.device;
    switch (device.key.kind) {
        case DeviceKind::energy:
            // Power comes from the displayed set as a whole, not from the device's own figures.
            return UsableNumber(displayed.power);
        case DeviceKind::thermals:
            return UsableNumber(device.activityPercent);
        case DeviceKind::npu:
            // Presence alone makes the choice. If activity is present but UsableNumber gives
            // nothing for it, the result is empty and utilization is not tried.
            if (HasPresentNumber(device.activityPercent))
                return UsableNumber(device.activityPercent);
            return UsableNumber(device.utilizationPercent);
        case DeviceKind::network:
            return NetworkHeadline(device);
        default:
            return UsableNumber(device.utilizationPercent);
    }
}

StandardPerformanceProjection::StandardPerformanceProjection(const RemoteText* text)
    : text_(text) {}

void StandardPerformanceProjection::Update(const SystemSnapshot& snapshot,
                                           const DisplayedDevices& displayed) {
    // Must be stored before the history is recorded, since RecordHistory prunes and samples from
    // displayed_.
    displayed_ = displayed;
    RecordHistory(snapshot);
}

// Drops the history of devices no longer shown, then adds at most one sample per device for a
// snapshot not seen before.
void StandardPerformanceProjection::RecordHistory(const SystemSnapshot& snapshot) {
    auto& samples = history_.samples;
    // Runs before the repeat check, so a device that has gone loses its history even when the
    // snapshot is unchanged, and starts afresh if it returns. Erasing yields the next iterator, so
    // the loop advances just in the other branch.
    for (auto it = samples.begin(); it != samples.end();) {
        if (FindDisplayedDevice(displayed_.devices, it->first) == nullptr) {
            it = samples.erase(it);
        } else {
            ++it;
        }
    }
    // A repeated snapshot would otherwise add the same point twice. A change in either the
    // generation or the sampling time counts as new, and hasLast keeps a first snapshot with zeros
    // in both from looking like a repeat.
    if (history_.hasLast && history_.lastGeneration == snapshot.generation &&
        history_.lastSampledAt == snapshot.sampledAt) {
        return;
    }
    history_.lastGeneration = snapshot.generation;
    history_.lastSampledAt = snapshot.sampledAt;
    history_.hasLast = true;

    for (const DisplayedDevice& shown : displayed_.devices) {
        // When several entries share an id, just the one that the look-up returns is sampled, so
        // their shared series does not grow twice in one pass.
        if (FindDisplayedDevice(displayed_.devices, shown.entry.id) != &shown) continue;
        HistorySample sample;
        if (const std::optional<double> value = DeviceHeadlineValue(displayed_, shown)) {
            sample.valid = true;
            // Negative figures become 0, and percentages stop at 100: a cpu value of 130 is stored
            // as 100, while a network rate of 5000 stays as it is.
            sample.value = *value <= 0.0                              ? 0.0
                           : IsCappedAtHundred(shown.device.key.kind) ? std::min(*value, 100.0)
                                                                      : *value;
        }
        auto entry = samples.find(shown.entry.id);
        if (entry == samples.end()) {
            // A history starts with a real value, so gaps before the first one are not stored.
            // Later gaps are, and hold their place in the graph.
            if (!sample.valid) continue;
            entry = samples.emplace(shown.entry.id, std::vector<HistorySample>{}).first;
            // One more than the cap, because a sample is pushed before the oldest is removed and
            // the size briefly reaches 241.
            entry->second.reserve(kDeviceHistoryLength + 1);
        }
        std::vector<HistorySample>& series = entry->second;
        series.push_back(sample);
        if (series.size() > kDeviceHistoryLength) {
            series.erase(
                series.begin(),
                series.begin() + static_cast<std::ptrdiff_t>(series.size() - kDeviceHistoryLength));
        }
    }
}

std::vector<std::optional<double>> StandardPerformanceProjection::HistoryTail(
    std::string_view deviceId, std::size_t maxCount) const {
    std::vector<std::optional<double>> tail;
    const auto entry = history_.samples.find(deviceId);
    if (entry == history_.samples.end()) return tail;
    const std::vector<HistorySample>& series = entry->second;
    const std::size_t count = std::min(series.size(), maxCount);
    tail.reserve(count);
    // Starts so that the newest count samples remain: with 240 stored and 60 wanted it runs from
    // index 180 to 239.
    for (std::size_t i = series.size() - count; i < series.size(); ++i) {
        tail.push_back(series[i].valid ? RoundToTenth(series[i].value) : std::nullopt);
    }
    return tail;
}

// Lists the rows that take a number, in the order in which DeviceSeries sends their values. The
// filter here must stay the same as the one there.
std::optional<std::vector<DetailRow>> StandardPerformanceProjection::DetailLayout(
    const SystemSnapshot& snapshot, std::string_view deviceId) {
    const DisplayedDevice* shown = FindDisplayedDevice(displayed_.devices, deviceId);
    if (shown == nullptr) return std::nullopt;
    std::vector<DetailRow> layout;
    for (ProjectedDetailRow& row : BuildDetailRows(snapshot, displayed_, *shown, text_)) {
        if (row.row.unit != DetailUnit::text) layout.push_back(std::move(row.row));
    }
    return layout;
}

std::optional<DeviceDetailPayload> StandardPerformanceProjection::DeviceDetail(
    const SystemSnapshot& snapshot, std::string_view deviceId, std::uint64_t serial) {
    const DisplayedDevice* shown = FindDisplayedDevice(displayed_.devices, deviceId);
    if (shown == nullptr) return std::nullopt;
    std::vector<DetailRow> rows;
    // Text rows are kept here, unlike in DetailLayout, because this is the full page.
    for (ProjectedDetailRow& row : BuildDetailRows(snapshot, displayed_, *shown, text_)) {
        rows.push_back(std::move(row.row));
    }
    const DeviceKind kind = shown->device.key.kind;
    // The processor count is read from the snapshot passed in; other kinds show the detail text of
    // the stored entry.
    std::string subtitle = kind == DeviceKind::cpu
                               ? text_->LogicalProcessorsText(snapshot.system.logicalProcessorCount)
                               : shown->entry.detail;
    return MakeDeviceDetailPayload(
        shown->entry.id, static_cast<std::int64_t>(serial), shown->entry.name, std::move(subtitle),
        text_->Label(GraphLabel(displayed_, kind)), std::move(rows), HistoryTail(shown->entry.id));
}

std::optional<DeviceSeriesPayload> StandardPerformanceProjection::DeviceSeries(
    const SystemSnapshot& snapshot, std::string_view deviceId, std::uint64_t serial) {
    const DisplayedDevice* shown = FindDisplayedDevice(displayed_.devices, deviceId);
    if (shown == nullptr) return std::nullopt;
    std::vector<std::optional<double>> values;
    for (const ProjectedDetailRow& row : BuildDetailRows(snapshot, displayed_, *shown, text_)) {
        // A row without a value still adds an absent entry; skipping it would shift the later
        // values onto the wrong rows.
        if (row.row.unit != DetailUnit::text) values.push_back(RoundToTenth(row.value));
    }
    return MakeDeviceSeriesPayload(static_cast<std::int64_t>(serial),
                                   RoundToTenth(DeviceHeadlineValue(displayed_, *shown)),
                                   std::move(values));
}

}  // namespace kavo::core::remote
