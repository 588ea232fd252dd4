#pragma once

#include <cstdint>

namespace kavo::providers {

// The two steady-clock stamps of one collection pass, named so that no stage can take them in
// the wrong order.
struct PassTimes {
    std::int64_t passStart = 0;  // the clock as read at entry, maybe negative under a fake clock
    std::int64_t sampledAt = 0;  // passStart clamped at 0: the stamp figures carry
};

}  // namespace kavo::providers
