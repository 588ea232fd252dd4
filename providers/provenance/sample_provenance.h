#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/engine/snapshot_source.h"
#include "core/model/observed_value.h"

// The one place where a collector's figures get their provenance, so every source stamps its
// figures with the same generation, pass start and interval.
namespace kavo::core {
struct SystemSnapshot;
}

namespace kavo::providers {

// The interval a figure of this pass covers: the time since the previous pass, or the cadence
// when none elapsed (the first pass, after a reset).
inline std::int64_t SampleElapsedNs(const core::SampleRequest& request) noexcept {
    return request.elapsed > 0 ? request.elapsed : request.cadence;
}

// Source id plus the stamps of the pass: generation, pass start and interval.
inline core::ValueProvenance MakeSampleProvenance(std::string sourceId,
                                                  const core::SampleRequest& request,
                                                  std::uint64_t sampledAt) {
    return core::ValueProvenance{std::move(sourceId), request.sequence,
                                 static_cast<std::int64_t>(sampledAt), SampleElapsedNs(request),
                                 core::ValueQuality::authoritative};
}

// The same, written into a provenance kept from pass to pass: its source id keeps its room,
// so a long one is not allocated again.
inline void StampSampleProvenance(core::ValueProvenance& provenance, std::string_view sourceId,
                                  const core::SampleRequest& request, std::uint64_t sampledAt) {
    provenance.sourceId.assign(sourceId);
    provenance.generation = request.sequence;
    provenance.sampledAtNs = static_cast<std::int64_t>(sampledAt);
    provenance.elapsedNs = SampleElapsedNs(request);
    provenance.quality = core::ValueQuality::authoritative;
}

// The same stamps taken from a snapshot whose header the pass has already filled.
core::ValueProvenance MakeSampleProvenance(std::string sourceId,
                                           const core::SystemSnapshot& snapshot);

// How often a source reads the hardware when it follows the update speed.
inline std::uint64_t CadencePeriod(const core::SampleRequest& request) noexcept {
    return request.cadence > 0 ? static_cast<std::uint64_t>(request.cadence) : 0;
}

}  // namespace kavo::providers
