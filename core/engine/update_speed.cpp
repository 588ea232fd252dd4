/*
 * Looks up a speed's interval in a table indexed by the enum's number, with one second for numbers
 * outside it.
 */
#include "core/engine/update_speed.h"

#include <array>

namespace kavo::core {

std::int64_t UpdateSpeedInterval(UpdateSpeed speed) noexcept {
    static constexpr std::array<std::int64_t, 5> kIntervals = {
        250'000'000, 500'000'000, 1'000'000'000, 2'000'000'000, 0};
    // As unsigned, -1 becomes 4'294'967'295, so one comparison rejects negative and too large
    // values.
    const auto index = static_cast<std::uint32_t>(static_cast<std::int32_t>(speed));
    return index < kIntervals.size() ? kIntervals[index] : 1'000'000'000;
}

std::int64_t UpdateSpeedCadence(UpdateSpeed speed) noexcept {
    return UpdateSpeedInterval(speed == UpdateSpeed::paused ? UpdateSpeed::normal : speed);
}

}  // namespace kavo::core
