/*
 * Keeps a capped strike count that decays with time: Strikes computes the decayed count without
 * storing it, and RecordFailure adds one to that result and restarts the decay clock.
 */
#include "core/remote/proof_backoff.h"

#include <algorithm>
#include <cmath>

namespace kavo::core::remote {

void ProofBackoff::Reset() {
    strikes = 0;
    lastFailureAt.reset();
}

std::int32_t ProofBackoff::Strikes(double now) const {
    if (!lastFailureAt || strikes <= 0) return 0;
    const double elapsed = now - *lastFailureAt;
    if (!(elapsed > 0.0)) return strikes;
    // Only full periods count: 3 strikes after 119 seconds become 2.
    const double forgiven = std::trunc(elapsed / kDecaySeconds);
    // Comparing as doubles first keeps a huge elapsed time out of the integer cast.
    if (forgiven >= static_cast<double>(strikes)) return 0;
    return strikes - static_cast<std::int32_t>(forgiven);
}

void ProofBackoff::RecordFailure(double now) {
    const std::int32_t current = Strikes(now);
    lastFailureAt = now;
    strikes = std::min(current + 1, kMaxStrikes);
}

}  // namespace kavo::core::remote
