#pragma once

#include <cstdint>

namespace kavo::core {

// Sampling cadence chosen by the user. Stored as a plain 32-bit number so that a value
// read from an old or hand-edited settings file survives unchanged.
enum class UpdateSpeed : std::int32_t {
    high = 0,
    medium = 1,
    normal = 2,
    slow = 3,
    paused = 4,
};

// Nanoseconds between samples; 0 for paused and 1 s for any value outside the table.
std::int64_t UpdateSpeedInterval(UpdateSpeed speed) noexcept;

// The interval that timing derived from the speed works with: paused counts as normal, since a
// sample taken while paused and the graphs' time scale still need a cadence.
std::int64_t UpdateSpeedCadence(UpdateSpeed speed) noexcept;

}  // namespace kavo::core
