#pragma once

#include <cstdint>
#include <string>

#include "core/engine/snapshot_source.h"
#include "core/model/observed_value.h"

namespace kavo::providers {

// The provenance every sensor figure of one pass carries: its source, the sample's
// generation, the pass's steady-clock stamp and the sample interval.
inline core::ValueProvenance MakeTelemetryProvenance(std::string sourceId,
                                                     const core::SampleRequest& request,
                                                     std::uint64_t sampleStamp) {
    core::ValueProvenance provenance;
    provenance.sourceId = std::move(sourceId);
    provenance.generation = request.sequence;
    provenance.sampledAtNs = static_cast<std::int64_t>(sampleStamp);
    provenance.elapsedNs = request.elapsed > 0 ? request.elapsed : request.cadence;
    provenance.quality = core::ValueQuality::authoritative;
    return provenance;
}

// How often a source reads the hardware when it follows the update speed.
inline std::uint64_t CadencePeriod(const core::SampleRequest& request) {
    return request.cadence > 0 ? static_cast<std::uint64_t>(request.cadence) : 0;
}

}  // namespace kavo::providers
