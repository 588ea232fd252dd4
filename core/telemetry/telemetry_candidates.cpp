/*
 * Decides which metric and reading are kept when several are offered for one (deviceId, metricId)
 * key. Single figures go through the AddTelemetryCandidate family into a metric map and a reading
 * map, while complete candidates go through MergeTelemetryCandidate into one candidate map. Both
 * routes end in the same ladder of rules, where the first rule that tells the two apart settles
 * the matter and a full tie leaves the held entry alone. A stock passed in lends its scratch
 * fields as well as its nodes, so two calls must not use the same stock at once.
 */
#include "core/telemetry/telemetry_candidates.h"

#include <bit>
#include <cmath>
#include <tuple>
#include <utility>

#include "core/telemetry/telemetry_node_stock.h"

namespace kavo::core {
namespace {

// Positive when the first argument wins, negative when the second does, 0 when undecided.
template <typename T>
int Larger(const T& a, const T& b) {
    return a > b ? 1 : (b > a ? -1 : 0);
}

template <typename T>
int Smaller(const T& a, const T& b) {
    // Reverses the sign so that the lower argument wins: for "a" against "b" Larger gives -1 and
    // this gives 1.
    return -Larger(a, b);
}

// Ranks how usable a value is: 2 for current, 1 for stale, 0 for unusable. The number is checked
// before the status, so a NaN marked valid still ranks 0.
int FreshnessClass(const ObservedValue<double>& value) {
    if (!value.value.has_value() || !std::isfinite(*value.value)) {
        return 0;
    }
    switch (value.status) {
        case ObservedValueStatus::valid:
        case ObservedValueStatus::zero:
            return 2;
        case ObservedValueStatus::stale:
            return 1;
        default:
            return 0;
    }
}

// The metric's own source id takes precedence over the one in the value's provenance. The view
// points into one of the arguments and must not outlive them.
std::string_view EffectiveSourceId(const HardwareTelemetryMetric& metric,
                                   const ObservedValue<double>& current) {
    return metric.sourceId.empty() ? std::string_view(current.provenance.sourceId)
                                   : std::string_view(metric.sourceId);
}

// Decides only between a vendor interface and the native system. Other pairs, such as a privileged
// helper against either, give 0 and are left to the later rules.
int VendorPreference(TelemetrySource a, TelemetrySource b) {
    if (a == TelemetrySource::officialVendorApi && b == TelemetrySource::nativeOs) {
        return 1;
    }
    if (a == TelemetrySource::nativeOs && b == TelemetrySource::officialVendorApi) {
        return -1;
    }
    return 0;
}

// Orders two values that no earlier rule told apart, so the choice never depends on which came
// first.
int CompareCurrentValues(const ObservedValue<double>& a, const ObservedValue<double>& b) {
    if (const int byStatus =
            Smaller(static_cast<std::int32_t>(a.status), static_cast<std::int32_t>(b.status))) {
        return byStatus;
    }
    // When the statuses match but just one side carries a number, the side without it wins.
    if (a.value.has_value() != b.value.has_value()) {
        return a.value.has_value() ? -1 : 1;
    }
    if (a.value.has_value()) {
        // Compares bit patterns rather than numbers, because NaN is neither above nor below
        // anything and 0.0 equals -0.0. As bits they differ, and 0.0 wins over -0.0, whose sign
        // bit makes its pattern larger.
        if (const int byBits = Smaller(std::bit_cast<std::uint64_t>(*a.value),
                                       std::bit_cast<std::uint64_t>(*b.value))) {
            return byBits;
        }
    }
    if (const int byElapsed = Smaller(a.provenance.elapsedNs, b.provenance.elapsedNs)) {
        return byElapsed;
    }
    return Smaller(static_cast<std::int32_t>(a.provenance.quality),
                   static_cast<std::int32_t>(b.provenance.quality));
}

// Runs the rules from most to least important and returns true only if the offer beats the held
// entry. Reordering them changes which source ends up in the frame.
bool Prefer(const HardwareTelemetryMetric& offeredMetric, const ObservedValue<double>& offered,
            bool offeredFromSnapshot, const HardwareTelemetryMetric& heldMetric,
            const ObservedValue<double>& held, bool heldFromSnapshot) {
    const int offeredClass = FreshnessClass(offered);
    // Freshness outranks the source: a valid native value (2) replaces a stale vendor value (1).
    if (const int byClass = Larger(offeredClass, FreshnessClass(held))) {
        return byClass > 0;
    }
    // Both sides have the same class here, so the vendor preference is skipped when neither has a
    // usable number.
    if (offeredClass > 0) {
        if (const int bySource = VendorPreference(offeredMetric.source, heldMetric.source)) {
            return bySource > 0;
        }
    }
    // Of two offers still level, the one that did not come from the snapshot's own figures wins,
    // whichever was held first.
    if (offeredFromSnapshot != heldFromSnapshot) {
        return !offeredFromSnapshot;
    }
    if (const int byGeneration =
            Larger(offered.provenance.generation, held.provenance.generation)) {
        return byGeneration > 0;
    }
    if (const int bySampledAt =
            Larger(offered.provenance.sampledAtNs, held.provenance.sampledAtNs)) {
        return bySampledAt > 0;
    }
    // From here on the rules only need to be fixed, not meaningful: the source id that sorts first
    // in byte order wins.
    if (const int bySourceId = Smaller(EffectiveSourceId(offeredMetric, offered),
                                       EffectiveSourceId(heldMetric, held))) {
        return bySourceId > 0;
    }
    // MetricDefinitionLess also returns false for equal definitions, so equality is tested first
    // to let those go on to the comparison of the values.
    if (!(offeredMetric == heldMetric)) {
        return MetricDefinitionLess(offeredMetric, heldMetric);
    }
    // A result of 0 counts as not preferred, so an identical offer leaves the held entry in place.
    return CompareCurrentValues(offered, held) > 0;
}

void ToDouble(const ObservedValue<std::uint64_t>& value, ObservedValue<double>& converted) {
    converted.status = value.status;
    // The target may be scratch that still holds the previous figure, which would otherwise pass
    // for this one when the source has no number.
    converted.value.reset();
    if (value.value.has_value()) {
        // A double holds whole numbers exactly up to 2^53; beyond that a counter may be rounded,
        // for example 9007199254740993 becomes 9007199254740992.
        converted.value = static_cast<double>(*value.value);
    }
    converted.provenance = value.provenance;
}

// The shared body of the AddTelemetryCandidate family, for a figure that some collector touched.
// The offer is weighed in the stock's spare candidate and copied into nodes the stock keeps, so
// that refilling the maps frame after frame reuses their strings.
void StoreCandidate(TelemetryMetricMap& metrics, TelemetryReadingMap& readings,
                    std::string_view deviceId, std::string_view metricId,
                    const TelemetryMetricDescription& description,
                    const ObservedValue<double>& value, TelemetryWorkingStock* stock) {
    // Without a caller's stock this local one supplies the scratch and the nodes, so the rest of
    // the function needs no second path.
    TelemetryWorkingStock unstocked;
    TelemetryWorkingStock& nodes = stock != nullptr ? *stock : unstocked;
    HardwareTelemetryMetric& metric = nodes.offer.metric;
    metric.Assign(deviceId, metricId, description, value);
    const TelemetryMetricKeyView key{deviceId, metricId};
    const auto heldMetric = metrics.find(key);
    const auto heldReading = readings.find(key);
    // The comparison needs a held metric and a held reading. If either is missing, the offer is
    // stored without being weighed, which also brings the two maps back in step.
    const bool heldBoth = heldMetric != metrics.end() && heldReading != readings.end();
    // Both flags are true because both sides are treated as snapshot figures, so that rule never
    // decides here.
    if (heldBoth &&
        !Prefer(metric, value, true, heldMetric->second, heldReading->second.current, true)) {
        return;
    }
    // The metric is copied, not moved, so the scratch offer keeps its strings for the next call.
    nodes.metrics.Slot(metrics, key).first->second = metric;
    HardwareTelemetryReading& reading = nodes.readings.Slot(readings, key).first->second;
    reading.deviceId.assign(deviceId);
    reading.metricId.assign(metricId);
    reading.current = value;
    // The node may have served an earlier reading, so its statistics are wiped rather than left to
    // show under this key.
    reading.minimum.reset();
    reading.maximum.reset();
    reading.average.reset();
    reading.sampleCount = 0;
    reading.statisticsEpoch = 0;
}

}  // namespace

bool PreferTelemetryCandidate(const TelemetryCandidate& offered, const TelemetryCandidate& held) {
    return Prefer(offered.metric, offered.reading.current, offered.fromSnapshotFigures, held.metric,
                  held.reading.current, held.fromSnapshotFigures);
}

bool MetricDefinitionLess(const HardwareTelemetryMetric& a, const HardwareTelemetryMetric& b) {
    // Builds a tuple of views, so no strings are copied, and compares field by field from the
    // source id on. The final flag orders false before true.
    const auto key = [](const HardwareTelemetryMetric& m) {
        return std::tuple(std::string_view(m.sourceId), std::string_view(m.sourceVersion),
                          std::string_view(m.origin), std::string_view(m.displayName),
                          std::string_view(m.scope), static_cast<std::int32_t>(m.group),
                          static_cast<std::int32_t>(m.unit), static_cast<std::int32_t>(m.semantics),
                          static_cast<std::int32_t>(m.source), m.updatePeriodNs,
                          m.statisticsSupported);
    };
    return key(a) < key(b);
}

void MergeTelemetryCandidate(TelemetryCandidateMap& candidates, TelemetryCandidate candidate) {
    const auto held = candidates.find(candidate.metric);
    if (held == candidates.end()) {
        // The key is copied out before the candidate is moved into the map; the candidate's own
        // ids stay in its metric.
        TelemetryMetricKey key{candidate.metric.deviceId, candidate.metric.metricId};
        candidates.emplace(std::move(key), std::move(candidate));
        return;
    }
    if (PreferTelemetryCandidate(candidate, held->second)) {
        held->second = std::move(candidate);
    }
}

void MergeTelemetryCandidate(TelemetryCandidateMap& candidates, const TelemetryCandidate& candidate,
                             TelemetryNodeStock<TelemetryCandidateMap>& stock) {
    const TelemetryMetricKeyView key{candidate.metric.deviceId, candidate.metric.metricId};
    const auto [slot, made] = stock.Slot(candidates, key);
    // A newly made slot has nothing valid to compare with, and its node may carry old contents, so
    // it is overwritten unconditionally.
    if (made || PreferTelemetryCandidate(candidate, slot->second)) {
        slot->second = candidate;
    }
}

void AddTelemetryCandidate(TelemetryMetricMap& metrics, TelemetryReadingMap& readings,
                           std::string_view deviceId, std::string_view metricId,
                           const TelemetryMetricDescription& description,
                           const ObservedValue<double>& value, TelemetryWorkingStock* stock) {
    // Returning before the store keeps a figure no collector attempted from creating an entry or
    // displacing one.
    if (IsUntouched(value)) {
        return;
    }
    StoreCandidate(metrics, readings, deviceId, metricId, description, value, stock);
}

void AddUnsignedTelemetryCandidate(TelemetryMetricMap& metrics, TelemetryReadingMap& readings,
                                   std::string_view deviceId, std::string_view metricId,
                                   const TelemetryMetricDescription& description,
                                   const ObservedValue<std::uint64_t>& value,
                                   TelemetryWorkingStock* stock) {
    if (IsUntouched(value)) {
        return;
    }
    TelemetryWorkingStock unstocked;
    // The converted value has its own field in the stock, apart from the offer, so StoreCandidate
    // can read it while filling the offer's metric.
    ObservedValue<double>& converted = (stock != nullptr ? *stock : unstocked).converted;
    ToDouble(value, converted);
    StoreCandidate(metrics, readings, deviceId, metricId, description, converted, stock);
}

}  // namespace kavo::core
