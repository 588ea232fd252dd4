#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/engine/snapshot_source.h"
#include "core/model/observed_value.h"

// Small builders shared by the processor, memory and operating-system collectors.
namespace kavo::providers {

// Source id plus the stamps of the pass: generation, pass start and interval.
inline core::ValueProvenance MakeSampleProvenance(std::string sourceId,
                                                  const core::SampleRequest& request,
                                                  std::uint64_t sampledAt) {
    core::ValueProvenance provenance;
    provenance.sourceId = std::move(sourceId);
    provenance.generation = request.sequence;
    provenance.sampledAtNs = static_cast<std::int64_t>(sampledAt);
    // The first pass and a pass after a reset have no measured interval; the cadence stands in.
    provenance.elapsedNs = request.elapsed > 0 ? request.elapsed : request.cadence;
    provenance.quality = core::ValueQuality::authoritative;
    return provenance;
}

template <typename T>
core::ObservedValue<T> UnavailableOf(core::ObservedValueStatus status,
                                     const core::ValueProvenance& provenance) {
    core::ObservedValue<T> value;
    value.status = status;
    value.provenance = provenance;
    return value;
}

// An unsigned figure: zero for 0, valid otherwise.
template <typename T>
core::ObservedValue<T> CountOf(T count, const core::ValueProvenance& provenance) {
    core::ObservedValue<T> value;
    value.status = count == 0 ? core::ObservedValueStatus::zero : core::ObservedValueStatus::valid;
    value.value = count;
    value.provenance = provenance;
    return value;
}

// A flag: valid for true, zero for false.
inline core::ObservedValue<bool> FlagOf(bool flag, const core::ValueProvenance& provenance) {
    core::ObservedValue<bool> value;
    value.status = flag ? core::ObservedValueStatus::valid : core::ObservedValueStatus::zero;
    value.value = flag;
    value.provenance = provenance;
    return value;
}

// A text: zero when empty, valid otherwise; the text is present in both cases.
inline core::ObservedValue<std::string> TextOf(std::string text,
                                               const core::ValueProvenance& provenance) {
    core::ObservedValue<std::string> value;
    value.status =
        text.empty() ? core::ObservedValueStatus::zero : core::ObservedValueStatus::valid;
    value.value = std::move(text);
    value.provenance = provenance;
    return value;
}

}  // namespace kavo::providers
