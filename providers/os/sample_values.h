#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/engine/snapshot_source.h"
#include "core/model/observed_value.h"

// Builders shared by the processor, memory and operating-system collectors.
namespace kavo::providers {

// Source id plus the stamps of the pass: generation, pass start and interval.
inline core::ValueProvenance MakeSampleProvenance(std::string sourceId,
                                                  const core::SampleRequest& request,
                                                  std::uint64_t sampledAt) {
    return core::ValueProvenance{std::move(sourceId), request.sequence,
                                 static_cast<std::int64_t>(sampledAt), request.elapsed,
                                 core::ValueQuality::authoritative};
}

// A flag: valid for true, zero for false.
inline core::ObservedValue<bool> MakeObservedFlag(bool flag,
                                                  const core::ValueProvenance& provenance) {
    core::ObservedValue<bool> value;
    value.status = flag ? core::ObservedValueStatus::valid : core::ObservedValueStatus::zero;
    value.value = flag;
    value.provenance = provenance;
    return value;
}

}  // namespace kavo::providers
