#pragma once

#include <cstdint>
#include <optional>

namespace kavo::core::remote {

// Strikes against failed session proofs; each full minute since the last failure forgives
// one. Times are monotonic seconds.
struct ProofBackoff {
    static constexpr std::int32_t kMaxStrikes = 10;
    static constexpr double kDecaySeconds = 60.0;

    std::int32_t strikes = 0;
    std::optional<double> lastFailureAt;

    void Reset();
    std::int32_t Strikes(double now) const;
    void RecordFailure(double now);
};

}  // namespace kavo::core::remote
