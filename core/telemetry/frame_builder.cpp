/*
 * Merges the figures of a system snapshot with a hardware inventory into one frame of devices,
 * metrics and readings, and carries running statistics from frame to frame. Both sources first
 * fill keyed working maps; offers for the same key are then merged into one candidate, and the
 * results refill the maps before they are copied into the frame's lists. The history is applied
 * last, by comparing the new frame with the lists kept from the previous one. Key order matters
 * throughout, because the later steps walk two sequences side by side or search them by halves.
 * The history's mutex is held for the whole build, since the maps, spare nodes and statistics all
 * live there.
 */
#include "core/telemetry/frame_builder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/system_snapshot.h"
#include "core/telemetry/telemetry_catalogue.h"

namespace kavo::core {
namespace {

// When this property's value differs between two frames for the same device id, the statistics of
// that device start over.
constexpr std::string_view kAppearanceProperty = "appearanceGeneration";

// An empty id fits anything: "a" with "" is no conflict, "a" with "b" is. It changes nothing, so
// it can rule out a pair before the records are copied.
bool SourceIdsConflict(const HardwareTelemetryMetric& metric,
                       const HardwareTelemetryReading& reading) {
    const std::string& fromValue = reading.current.provenance.sourceId;
    return !metric.sourceId.empty() && !fromValue.empty() && metric.sourceId != fromValue;
}

// Makes the metric and its reading name the same producer; false when they name two.
bool ReconcileSourceIds(HardwareTelemetryMetric& metric, HardwareTelemetryReading& reading) {
    // Whichever side is empty takes the other's id. If both are empty they stay so, and that
    // counts as agreement.
    std::string& fromValue = reading.current.provenance.sourceId;
    if (metric.sourceId.empty()) {
        metric.sourceId = fromValue;
        return true;
    }
    if (fromValue.empty()) {
        fromValue = metric.sourceId;
        return true;
    }
    return metric.sourceId == fromValue;
}

// A plain cast would turn -1 into 18446744073709551615, so negative times become 0.
std::uint64_t NonNegative(std::int64_t ns) { return ns > 0 ? static_cast<std::uint64_t>(ns) : 0; }

// Runs after the snapshot's devices are in, so an inventory device replaces a snapshot device with
// the same id, and the later of two inventory entries with one id wins.
void AddInventoryDevices(const HardwareTelemetryInventory& inventory, TelemetryBuilderWork& work) {
    for (const HardwareTelemetryDevice& device : inventory.devices) {
        work.stock.devices.Slot(work.devices, std::string_view(device.id)).first->second = device;
    }
}

// Candidates are copied, not moved, between the working maps, so that every node keeps the room
// of its strings for the next frame.
void AddSnapshotCandidates(TelemetryBuilderWork& work) {
    // One scratch record reused for every offer. All three of its fields must be assigned each
    // time, or a value from the previous offer would leak into this one.
    TelemetryCandidate& candidate = work.stock.offer;
    for (const auto& [key, reading] : work.readings) {
        const auto metric = work.metrics.find(key);
        if (metric == work.metrics.end()) {
            // A reading without a metric makes no candidate, so it is missing once the maps are
            // refilled from the candidates.
            continue;
        }
        candidate.metric = metric->second;
        candidate.reading = reading;
        candidate.fromSnapshotFigures = true;
        if (ReconcileSourceIds(candidate.metric, candidate.reading)) {
            MergeTelemetryCandidate(work.candidates, candidate, work.stock.candidates);
        }
    }
}

// Joins readings to metrics by key. Several metrics may share a key, so one reading can make
// several offers, and the merge settles which is kept.
void AddInventoryCandidates(const HardwareTelemetryInventory& inventory,
                            TelemetryBuilderWork& work) {
    std::vector<const HardwareTelemetryMetric*>& byKey = work.inventoryByKey;
    // Holds pointers into the caller's inventory. They are left behind after the call and mean
    // nothing once that inventory is gone, so the list is cleared before each use.
    byKey.clear();
    for (const HardwareTelemetryMetric& metric : inventory.metrics) {
        byKey.push_back(&metric);
    }
    // Generic, so that it can also compare a metric with a reading; the search below then needs no
    // key built for it.
    const auto less = [](const auto* a, const auto* b) { return TelemetryKeyLess{}(*a, *b); };
    // Equal keys stay in inventory order, as a stable sort would keep them, without the buffer
    // a stable sort allocates.
    std::sort(byKey.begin(), byKey.end(), [&less](const auto* a, const auto* b) {
        // With neither key less than the other, the address decides: metrics of one inventory lie
        // in order in memory, so the earlier one sorts first.
        return less(a, b) || (!less(b, a) && a < b);
    });

    for (const HardwareTelemetryReading& reading : inventory.readings) {
        const auto [first, last] = std::equal_range(byKey.begin(), byKey.end(), &reading, less);
        for (auto it = first; it != last; ++it) {
            const HardwareTelemetryMetric& metric = **it;
            // Take metrics from "a" and "b" under one key: a reading from "a" is offered only with
            // the first, while a reading that names no source is offered with both.
            if (SourceIdsConflict(metric, reading)) {
                continue;
            }
            TelemetryCandidate& candidate = work.stock.offer;
            candidate.metric = metric;
            candidate.reading = reading;
            candidate.fromSnapshotFigures = false;
            // Statistics in a frame come from the history alone, so any that the inventory brought
            // along are dropped.
            candidate.reading.minimum.reset();
            candidate.reading.maximum.reset();
            candidate.reading.average.reset();
            candidate.reading.sampleCount = 0;
            candidate.reading.statisticsEpoch = 0;
            // The result can be ignored because conflicts were skipped above; the call is made to
            // fill in an id missing on one side.
            ReconcileSourceIds(candidate.metric, candidate.reading);
            MergeTelemetryCandidate(work.candidates, candidate, work.stock.candidates);
        }
    }
}

// Each candidate puts its metric and its reading under the same key, so from here on every reading
// has a metric. CompleteMetrics and ApplyHistory both depend on that.
void RefillFromCandidates(TelemetryBuilderWork& work) {
    work.stock.metrics.Stock(work.metrics);
    work.stock.readings.Stock(work.readings);
    for (const auto& [key, candidate] : work.candidates) {
        work.stock.metrics.Slot(work.metrics, key).first->second = candidate.metric;
        work.stock.readings.Slot(work.readings, key).first->second = candidate.reading;
    }
}

// Inventory metrics that no reading backs still describe what a sensor offers.
void AddMetricsWithoutReadings(const HardwareTelemetryInventory& inventory,
                               TelemetryBuilderWork& work) {
    TelemetryMetricMap& metrics = work.metrics;
    const TelemetryReadingMap& readings = work.readings;
    for (const HardwareTelemetryMetric& metric : inventory.metrics) {
        const auto held = metrics.find(metric);
        if (held == metrics.end()) {
            work.stock.metrics.Slot(metrics, metric).first->second = metric;
        } else if (!readings.contains(metric) && MetricDefinitionLess(metric, held->second)) {
            // Among several inventory metrics with one key, the least by definition is kept, so
            // the outcome does not hang on inventory order. A metric backed by a reading is left
            // alone, as it was chosen together with that reading.
            held->second = metric;
        }
    }
}

// Walks both maps in step and fills gaps only in metrics that have a reading.
void CompleteMetrics(TelemetryMetricMap& metrics, const TelemetryReadingMap& readings,
                     std::int64_t cadenceNs) {
    auto reading = readings.begin();
    for (auto& [key, metric] : metrics) {
        // The reading waits until its metric comes up. With metrics a, b, c and readings a, c, the
        // walk skips b because b sorts before c, then pairs c.
        if (reading == readings.end() || TelemetryKeyLess{}(key, reading->first)) {
            continue;
        }
        const ValueProvenance& provenance = reading->second.current.provenance;
        if (metric.sourceId.empty()) {
            metric.sourceId = provenance.sourceId;
        }
        if (metric.origin.empty()) {
            metric.origin = metric.metricId;
        }
        // Zero stands for an unset period. A positive elapsed time of the reading is preferred,
        // else the snapshot's cadence: elapsed 0 with a cadence of 1000000000 gives 1000000000.
        if (metric.updatePeriodNs == 0) {
            metric.updatePeriodNs = provenance.elapsedNs > 0 ? NonNegative(provenance.elapsedNs)
                                                             : NonNegative(cadenceNs);
        }
        ++reading;
    }
}

// Looks at more than the statistics do: a new display name makes the inventory differ, and so
// raises its generation, but leaves the statistics running.
bool DevicesEqual(const HardwareTelemetryDevice& a, const HardwareTelemetryDevice& b) {
    return a.id == b.id && a.parentId == b.parentId && a.kind == b.kind &&
           a.displayName == b.displayName && a.detail == b.detail && a.properties == b.properties;
}

bool SameInventory(const HardwareTelemetryFrame& frame, const HardwareTelemetryHistory& history) {
    // Passing both end iterators makes lists of different length unequal instead of reading past
    // the shorter one.
    return std::equal(frame.devices.begin(), frame.devices.end(), history.previousDevices.begin(),
                      history.previousDevices.end(), DevicesEqual) &&
           frame.metrics == history.previousMetrics;
}

// Statistics describe one device appearance and one metric definition; a display name or a
// period may change without breaking them.
bool DefinitionChanged(const HardwareTelemetryMetric& a, const HardwareTelemetryMetric& b) {
    return a.group != b.group || a.unit != b.unit || a.semantics != b.semantics ||
           a.source != b.source || a.scope != b.scope || a.sourceId != b.sourceId ||
           a.sourceVersion != b.sourceVersion || a.origin != b.origin ||
           a.statisticsSupported != b.statisticsSupported;
}

// Returns views into the frame's own device ids, so the frame's devices must not change while the
// result is in use. They come out in device order, which the binary search in PruneStatistics
// needs.
std::vector<std::string_view> AppearanceChanges(
    const HardwareTelemetryFrame& frame, const std::vector<HardwareTelemetryDevice>& before) {
    std::vector<std::string_view> changed;
    for (const HardwareTelemetryDevice& device : frame.devices) {
        const auto previous = std::lower_bound(
            before.begin(), before.end(), device.id,
            [](const HardwareTelemetryDevice& d, const std::string& id) { return d.id < id; });
        // A device that was not in the previous frame has nothing to be compared with and does not
        // count as changed.
        if (previous == before.end() || previous->id != device.id) {
            continue;
        }
        const auto now = device.properties.find(kAppearanceProperty);
        const auto then = previous->properties.find(kAppearanceProperty);
        // Both frames must carry the property; its mere arrival or disappearance is not a change.
        if (now != device.properties.end() && then != previous->properties.end() &&
            now->second != then->second) {
            changed.push_back(device.id);
        }
    }
    return changed;
}

std::vector<TelemetryMetricKeyView> DefinitionChanges(
    const HardwareTelemetryFrame& frame, const std::vector<HardwareTelemetryMetric>& before) {
    std::vector<TelemetryMetricKeyView> changed;
    for (const HardwareTelemetryMetric& metric : frame.metrics) {
        const auto previous =
            std::lower_bound(before.begin(), before.end(), metric, TelemetryKeyLess{});
        // The search yields the first old metric that is not less than this one; if this one is
        // less than it, the key is new.
        if (previous == before.end() || TelemetryKeyLess{}(metric, *previous)) {
            continue;
        }
        if (DefinitionChanged(metric, *previous)) {
            changed.push_back({metric.deviceId, metric.metricId});
        }
    }
    return changed;
}

// Drops entries whose device or metric has left the frame or was redefined. A metric that is still
// listed but has no reading this time keeps its entry, so its statistics resume with the next
// reading.
void PruneStatistics(HardwareTelemetryHistory& history, const HardwareTelemetryFrame& frame,
                     const std::vector<std::string_view>& appearanceChanges,
                     const std::vector<TelemetryMetricKeyView>& definitionChanges) {
    for (auto it = history.statistics.begin(); it != history.statistics.end();) {
        const TelemetryMetricKey& key = it->first;
        const bool gone = frame.FindDevice(key.deviceId) == nullptr ||
                          frame.FindMetric(key.deviceId, key.metricId) == nullptr ||
                          std::binary_search(appearanceChanges.begin(), appearanceChanges.end(),
                                             std::string_view(key.deviceId)) ||
                          std::binary_search(definitionChanges.begin(), definitionChanges.end(),
                                             key, TelemetryKeyLess{});
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        it = gone ? history.statistics.erase(it) : std::next(it);
    }
}

void AdvanceInventoryGeneration(HardwareTelemetryHistory& history,
                                const HardwareTelemetryFrame& frame) {
    if (!SameInventory(frame, history)) {
        ++history.inventoryGeneration;
        // The counter skips 0 when it wraps around.
        if (history.inventoryGeneration == 0) {
            history.inventoryGeneration = 1;
        }
        history.previousDevices = frame.devices;
        history.previousMetrics = frame.metrics;
    }
    // Covers a history whose generation is still 0 although the inventory did not differ, so a
    // frame never gets 0.
    if (history.inventoryGeneration == 0) {
        history.inventoryGeneration = 1;
    }
}

// A reported zero is a real sample and counts. Non-finite numbers are kept out because a single
// NaN or infinity would spoil the running average for good.
bool Countable(const ObservedValue<double>& value) {
    return (value.status == ObservedValueStatus::valid ||
            value.status == ObservedValueStatus::zero) &&
           value.value.has_value() && std::isfinite(*value.value);
}

// Counts the reading at most once per stamp, then copies the running figures into it. Samples 10,
// 20 and 30 give averages of 10, then 10 + 10/2 = 15, then 15 + 15/3 = 20, with minimum 10 and
// maximum 30.
void ApplyStatistics(HardwareTelemetryHistory& history, std::uint64_t generation,
                     HardwareTelemetryReading& reading) {
    auto entry = history.statistics.lower_bound(reading);
    bool found = entry != history.statistics.end() && !TelemetryKeyLess{}(reading, entry->first);
    const ObservedValue<double>& current = reading.current;
    // A reading's own generation is preferred over the frame's. One stamped 7 that appears again
    // in frame 8 is therefore not counted twice, as its stamp is no newer than the last one. A
    // stamp beyond the frame's generation is not counted either.
    const std::uint64_t stamp =
        current.provenance.generation != 0 ? current.provenance.generation : generation;
    if (Countable(current) && stamp <= generation) {
        const double value = *current.value;
        if (!found) {
            // The position found by the lower bound also serves as the insertion hint, which saves
            // a second search.
            entry = history.statistics.emplace_hint(
                entry, TelemetryMetricKey{reading.deviceId, reading.metricId},
                TelemetryStatisticsEntry{value, value, value, 1, stamp, history.statisticsEpoch});
            found = true;
        } else if (entry->second.lastStamp < stamp) {
            TelemetryStatisticsEntry& s = entry->second;
            ++s.sampleCount;
            s.minimum = std::min(s.minimum, value);
            s.maximum = std::max(s.maximum, value);
            s.average += (value - s.average) / static_cast<double>(s.sampleCount);
            // Rounding in the step above could push the average slightly outside the extremes.
            s.average = std::clamp(s.average, s.minimum, s.maximum);
            s.lastStamp = stamp;
        }
    }
    // Runs even when the current value did not count, so a failed reading still shows the
    // statistics gathered so far. Without an entry the fields stay empty.
    if (found) {
        const TelemetryStatisticsEntry& s = entry->second;
        reading.minimum = s.minimum;
        reading.maximum = s.maximum;
        reading.average = s.average;
        reading.sampleCount = s.sampleCount;
        // This is the epoch in which the entry was started; it replaces the current one that
        // ApplyHistory set beforehand.
        reading.statisticsEpoch = s.statisticsEpoch;
    }
}

void ApplyHistory(HardwareTelemetryHistory& history, HardwareTelemetryFrame& frame) {
    // Both comparisons must come before AdvanceInventoryGeneration, which overwrites the previous
    // lists with this frame's; after that no change would be found.
    const std::vector<std::string_view> appearanceChanges =
        AppearanceChanges(frame, history.previousDevices);
    const std::vector<TelemetryMetricKeyView> definitionChanges =
        DefinitionChanges(frame, history.previousMetrics);
    PruneStatistics(history, frame, appearanceChanges, definitionChanges);
    AdvanceInventoryGeneration(history, frame);
    frame.inventoryGeneration = history.inventoryGeneration;

    // Every reading has its metric in the frame, and both lists are in key order.
    auto metric = frame.metrics.begin();
    for (HardwareTelemetryReading& reading : frame.readings) {
        // Needs no check for the end, since each reading is sure to meet its metric. Metrics
        // without a reading are stepped over.
        while (TelemetryKeyLess{}(*metric, reading)) {
            ++metric;
        }
        reading.statisticsEpoch = history.statisticsEpoch;
        if (metric->statisticsSupported) {
            ApplyStatistics(history, frame.generation, reading);
        }
    }
}

// A kept frame that no snapshot holds any more, else a new one, kept while there is room.
std::shared_ptr<HardwareTelemetryFrame> FreeFrame(TelemetryBuilderWork& work) {
    constexpr std::size_t kKeptFrames = 3;
    for (const std::shared_ptr<HardwareTelemetryFrame>& frame : work.frames) {
        // A count of 1 means that only the kept list holds the frame. The history's mutex keeps
        // another build from taking it meanwhile.
        if (frame.use_count() == 1) {
            // The last reader's release is seen before the frame is written again.
            std::atomic_thread_fence(std::memory_order_acquire);
            return frame;
        }
    }
    auto frame = std::make_shared<HardwareTelemetryFrame>();
    // With three kept frames all still held by readers, a fourth is handed out but not kept, and
    // it is freed when its last reader lets go.
    if (work.frames.size() < kKeptFrames) {
        work.frames.push_back(frame);
    }
    return frame;
}

// Copies over the records already in `into`, so their strings keep their room.
template <typename Map, typename Record>
void CopyValues(const Map& map, std::vector<Record>& into) {
    into.resize(map.size());
    auto out = into.begin();
    for (const auto& entry : map) {
        *out++ = entry.second;
    }
}

}  // namespace

std::shared_ptr<const HardwareTelemetryFrame> BuildHardwareTelemetryFrame(
    HardwareTelemetryHistory& history, const SystemSnapshot& snapshot,
    const HardwareTelemetryInventory& inventory) {
    // Covers the whole build, so builds on one history run one after another.
    const std::lock_guard lock(history.mutex);
    TelemetryBuilderWork& work = history.work;
    TelemetryWorkingStock& stock = work.stock;
    stock.devices.Stock(work.devices);
    stock.metrics.Stock(work.metrics);
    stock.readings.Stock(work.readings);
    stock.candidates.Stock(work.candidates);
    // Entered before the sources are read, so the root device is present even when neither of them
    // lists any device.
    stock.devices.Slot(work.devices, kTelemetryRootDeviceId).first->second =
        HardwareTelemetryDevice(std::string(kTelemetryRootDeviceId), TelemetryDeviceKind::system,
                                "System", "");
    AddSnapshotSystemTelemetry(snapshot, work.devices, work.metrics, work.readings, &stock);
    AddSnapshotDeviceTelemetry(snapshot, work.devices, work.metrics, work.readings, &stock);
    AddInventoryDevices(inventory, work);

    AddSnapshotCandidates(work);
    AddInventoryCandidates(inventory, work);
    RefillFromCandidates(work);
    AddMetricsWithoutReadings(inventory, work);
    CompleteMetrics(work.metrics, work.readings, snapshot.cadenceNs);

    // The frame may be a used one with old contents, so every field has to be written again below.
    std::shared_ptr<HardwareTelemetryFrame> frame = FreeFrame(work);
    frame->schemaVersion = 1;
    frame->generation = snapshot.generation;
    frame->sampledAt = snapshot.sampledAt;
    frame->inventoryGeneration = 0;
    CopyValues(work.devices, frame->devices);
    CopyValues(work.metrics, frame->metrics);
    CopyValues(work.readings, frame->readings);
    // Clears figures that arrived with the readings. The epoch needs no reset, because
    // ApplyHistory sets it on every reading.
    for (HardwareTelemetryReading& reading : frame->readings) {
        reading.minimum.reset();
        reading.maximum.reset();
        reading.average.reset();
        reading.sampleCount = 0;
    }
    ApplyHistory(history, *frame);
    // From here on readers see the frame as const, and it is not written again while any of them
    // holds it.
    return frame;
}

}  // namespace kavo::core
