/*
 * Reads the two clocks one right after the other and turns each whole nanosecond count into
 * seconds as a double, so 1,500,000,000 ns becomes 1.5.
 */
#include "core/remote/server_interfaces.h"

#include <chrono>

namespace kavo::core::remote {

Instant Instant::Now() {
    const auto steady = std::chrono::steady_clock::now().time_since_epoch();
    const auto system = std::chrono::system_clock::now().time_since_epoch();
    Instant now;
    now.monotonic =
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(steady).count()) /
        1e9;
    now.wall =
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(system).count()) /
        1e9;
    return now;
}

}  // namespace kavo::core::remote
