/*
 * Stamps a source id with a snapshot's generation, sample time and interval, using the cadence as
 * the interval when the elapsed time is not above zero.
 */
#include "providers/provenance/sample_provenance.h"

#include "core/model/system_snapshot.h"

namespace kavo::providers {

core::ValueProvenance MakeSampleProvenance(std::string sourceId,
                                           const core::SystemSnapshot& snapshot) {
    return core::ValueProvenance{std::move(sourceId), snapshot.generation, snapshot.sampledAt,
                                 snapshot.elapsedNs > 0 ? snapshot.elapsedNs : snapshot.cadenceNs,
                                 core::ValueQuality::authoritative};
}

}  // namespace kavo::providers
