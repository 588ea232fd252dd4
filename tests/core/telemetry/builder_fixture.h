/*
 * Small builders for the snapshots that telemetry tests feed in. Their default stamps agree with
 * one another (generation 7, sampled at 1,000, one second elapsed), so a value from Observed
 * belongs to the sample that EmptySnapshot describes unless a test passes another generation.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/model/device_snapshot.h"
#include "core/model/system_snapshot.h"
#include "core/telemetry/telemetry_candidates.h"

namespace kavo::core::testing {

inline ValueProvenance SourceProvenance(std::string sourceId, std::uint64_t generation = 7) {
    ValueProvenance provenance;
    provenance.sourceId = std::move(sourceId);
    provenance.generation = generation;
    provenance.sampledAtNs = 1'000;
    provenance.elapsedNs = 1'000'000'000;
    provenance.quality = ValueQuality::authoritative;
    return provenance;
}

// The status follows from the value: Observed(25.0) is valid, while Observed(0.0) or an empty
// string equals T{} and is marked zero. T therefore has to be default-constructible and
// comparable.
template <typename T>
ObservedValue<T> Observed(T value, std::string sourceId = "linux.test",
                          std::uint64_t generation = 7) {
    ObservedValue<T> observed;
    observed.status = value == T{} ? ObservedValueStatus::zero : ObservedValueStatus::valid;
    // Moves the value only after the comparison above has read it.
    observed.value = std::move(value);
    observed.provenance = SourceProvenance(std::move(sourceId), generation);
    return observed;
}

// Sets no value, so status and provenance are all that differs from a default ObservedValue.
template <typename T>
ObservedValue<T> WithStatus(ObservedValueStatus status, std::string sourceId = "linux.test") {
    ObservedValue<T> observed;
    observed.status = status;
    observed.provenance = SourceProvenance(std::move(sourceId));
    return observed;
}

inline SystemSnapshot EmptySnapshot(std::uint64_t generation = 7) {
    SystemSnapshot snapshot;
    snapshot.generation = generation;
    snapshot.sampledAt = 1'000;
    snapshot.cadenceNs = 1'000'000'000;
    snapshot.elapsedNs = 1'000'000'000;
    return snapshot;
}

inline DeviceSnapshot Device(DeviceKind kind, std::string id, std::uint64_t discriminator = 1,
                             std::string name = "") {
    DeviceSnapshot device;
    device.key = DeviceKey{kind, std::move(id), discriminator};
    device.name = std::move(name);
    return device;
}

// The record takes over the owner's key, so that key has to be set before the call, as Device
// does.
inline DeviceEngineRecord Engine(const DeviceSnapshot& owner, std::string engineId,
                                 std::uint32_t index, double percent, std::string displayName = "",
                                 std::uint64_t generation = 7) {
    DeviceEngineRecord engine;
    engine.device = owner.key;
    engine.engineId = std::move(engineId);
    engine.engineIndex = index;
    engine.displayName = std::move(displayName);
    engine.utilizationPercent = Observed(percent, "linux.gpu.drm", generation);
    return engine;
}

}  // namespace kavo::core::testing
