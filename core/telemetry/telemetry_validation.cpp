/*
 * Checks a telemetry frame against a fixed list of rules and returns the key of the first one
 * broken, or an empty view. The order goes from the frame's own numbers to the devices, then to
 * the key order of metrics and readings, then to each metric and each reading. Each stage leans on
 * the earlier ones: ancestry walks rely on a checked root, and readings rely on metrics whose
 * devices were already resolved. A new check belongs after those it depends on, and moving one
 * changes which key a frame with several faults reports.
 */
#include "core/telemetry/telemetry_validation.h"

#include <cmath>
#include <cstddef>

namespace kavo::core {

namespace {

// Ordering of (deviceId, metricId) keys: -1, 0 or 1.
template <typename Record>
int CompareKeys(const Record& a, const Record& b) {
    // Only the sign of compare() is specified, so it is reduced to -1, 0 or 1. The metric id
    // decides only between records of the same device.
    const int byDevice = a.deviceId.compare(b.deviceId);
    if (byDevice != 0) return byDevice < 0 ? -1 : 1;
    const int byMetric = a.metricId.compare(b.metricId);
    return byMetric < 0 ? -1 : (byMetric > 0 ? 1 : 0);
}

// Sorted order is checked over the whole vector before duplicates, so an unsorted vector
// reports "unsorted" even when a duplicate pair comes earlier.
template <typename Record>
std::string_view CheckKeyOrder(const std::vector<Record>& records, std::string_view unsorted,
                               std::string_view duplicate) {
    // Starting at 1 lets empty and single-record vectors pass both loops.
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (CompareKeys(records[i], records[i - 1]) < 0) return unsorted;
    }
    // The vector is known to be sorted here, so equal keys are neighbours and comparing adjacent
    // pairs finds any duplicate.
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (CompareKeys(records[i], records[i - 1]) == 0) return duplicate;
    }
    return {};
}

// A value must be present exactly when the status says it carries one, and it must be finite.
// Status zero also demands 0.0, but the reverse is not required: a 0.0 under another
// value-carrying status passes.
bool CurrentConsistent(const ObservedValue<double>& current) {
    if (current.value.has_value() != CarriesValue(current.status)) return false;
    if (!current.value.has_value()) return true;
    if (!std::isfinite(*current.value)) return false;
    return current.status != ObservedValueStatus::zero || *current.value == 0.0;
}

// The first lookup tells an unknown direct parent from an unknown ancestor further up, which the
// walk reports under its own key.
std::string_view CheckDeviceAncestry(const HardwareTelemetryFrame& frame,
                                     const HardwareTelemetryDevice& device) {
    if (device.id.empty()) return "hardwareTelemetry.devices.emptyId";
    if (device.displayName.empty()) return "hardwareTelemetry.devices.emptyDisplayName";
    // The root ends every valid chain, and the caller has already made sure that it has no parent.
    if (device.id == kTelemetryRootDeviceId) return {};
    if (!device.parentId) return "hardwareTelemetry.devices.parentMissing";
    if (*device.parentId == device.id) return "hardwareTelemetry.devices.parentSelf";
    if (frame.FindDevice(*device.parentId) == nullptr) {
        return "hardwareTelemetry.devices.parentUnresolved";
    }
    // The budget bounds the walk, so a cycle cannot keep it going.
    std::size_t budget = frame.devices.size();
    // A valid chain has fewer links than there are devices, so it never uses up the budget. With
    // three devices where a and b name each other, the walk from a goes b, a, b and then finds the
    // budget at 0.
    const HardwareTelemetryDevice* current = &device;
    while (current->parentId) {
        if (budget == 0) return "hardwareTelemetry.devices.parentCycle";
        current = frame.FindDevice(*current->parentId);
        --budget;
        if (current == nullptr) return "hardwareTelemetry.devices.ancestorUnresolved";
    }
    // A chain that stops at a parentless device other than the root shares the key used for
    // cycles.
    if (current->id != kTelemetryRootDeviceId) return "hardwareTelemetry.devices.parentCycle";
    return {};
}

// Minimum, maximum and average come as a set: all absent while the sample count is 0, all present
// once it is not. A metric without statistics support must have none of them and a count of 0.
std::string_view CheckStatistics(const HardwareTelemetryMetric& metric,
                                 const HardwareTelemetryReading& reading) {
    const bool anyPresent = reading.minimum || reading.maximum || reading.average;
    if (!metric.statisticsSupported) {
        if (anyPresent || reading.sampleCount != 0) {
            return "hardwareTelemetry.readings.statisticsUnsupported";
        }
        return {};
    }
    if (reading.sampleCount == 0) {
        if (anyPresent) return "hardwareTelemetry.readings.statisticsWithoutSamples";
        return {};
    }
    if (!reading.minimum || !reading.maximum || !reading.average) {
        return "hardwareTelemetry.readings.statisticsMissing";
    }
    const double minimum = *reading.minimum;
    const double maximum = *reading.maximum;
    const double average = *reading.average;
    // This has to precede the order test, because comparisons with NaN are false and a NaN would
    // pass it.
    if (!std::isfinite(minimum) || !std::isfinite(maximum) || !std::isfinite(average)) {
        return "hardwareTelemetry.readings.statisticsNonFinite";
    }
    // Equal figures are in order, so a single sample with all three the same passes; minimum 2,
    // average 5, maximum 4 does not.
    if (minimum > maximum || minimum > average || average > maximum) {
        return "hardwareTelemetry.readings.statisticsOutOfOrder";
    }
    return {};
}

}  // namespace

std::string_view ValidateHardwareTelemetry(const HardwareTelemetryFrame& frame) noexcept {
    if (frame.schemaVersion != 1) return "hardwareTelemetry.schemaVersion";
    if (frame.generation == 0) return "hardwareTelemetry.generation";
    if (frame.inventoryGeneration == 0) return "hardwareTelemetry.inventoryGeneration";

    const auto& devices = frame.devices;
    if (devices.empty()) return "hardwareTelemetry.devices.empty";
    // Equal neighbours pass here and are left to the next loop, which gives them their own key.
    for (std::size_t i = 1; i < devices.size(); ++i) {
        if (devices[i].id < devices[i - 1].id) return "hardwareTelemetry.devices.unsorted";
    }
    for (std::size_t i = 1; i < devices.size(); ++i) {
        if (devices[i].id == devices[i - 1].id) return "hardwareTelemetry.devices.duplicateId";
    }
    // The root is settled before the ancestry checks, which skip it and accept a chain only when
    // it ends there.
    const HardwareTelemetryDevice* root = frame.FindDevice(kTelemetryRootDeviceId);
    if (root == nullptr) return "hardwareTelemetry.root.missing";
    if (root->parentId) return "hardwareTelemetry.root.hasParent";
    if (root->kind != TelemetryDeviceKind::system) return "hardwareTelemetry.root.notSystem";
    for (const HardwareTelemetryDevice& device : devices) {
        if (auto key = CheckDeviceAncestry(frame, device); !key.empty()) return key;
    }

    if (auto key = CheckKeyOrder(frame.metrics, "hardwareTelemetry.metrics.unsorted",
                                 "hardwareTelemetry.metrics.duplicateKey");
        !key.empty()) {
        return key;
    }
    if (auto key = CheckKeyOrder(frame.readings, "hardwareTelemetry.readings.unsorted",
                                 "hardwareTelemetry.readings.duplicateKey");
        !key.empty()) {
        return key;
    }

    for (const HardwareTelemetryMetric& metric : frame.metrics) {
        if (metric.deviceId.empty()) return "hardwareTelemetry.metrics.emptyDeviceId";
        if (metric.metricId.empty()) return "hardwareTelemetry.metrics.emptyMetricId";
        if (metric.displayName.empty()) return "hardwareTelemetry.metrics.emptyDisplayName";
        if (frame.FindDevice(metric.deviceId) == nullptr) {
            return "hardwareTelemetry.metrics.deviceUnresolved";
        }
    }

    // Finding the metric also vouches for the device, since the loop above resolved the device of
    // each metric.
    for (const HardwareTelemetryReading& reading : frame.readings) {
        const HardwareTelemetryMetric* metric =
            frame.FindMetric(reading.deviceId, reading.metricId);
        if (metric == nullptr) return "hardwareTelemetry.readings.metricUnresolved";
        if (!CurrentConsistent(reading.current)) {
            return "hardwareTelemetry.readings.currentInconsistent";
        }
        if (reading.statisticsEpoch == 0)
            return "hardwareTelemetry.readings.statisticsEpochMissing";
        // Generation 0 is exempt from the comparison. In frame 7 a reading of generation 5 or 7
        // passes and one of 8 is from the future.
        const std::uint64_t generation = reading.current.provenance.generation;
        if (generation != 0 && generation > frame.generation) {
            return "hardwareTelemetry.readings.currentInFuture";
        }
        if (auto key = CheckStatistics(*metric, reading); !key.empty()) return key;
    }
    return {};
}

}  // namespace kavo::core
