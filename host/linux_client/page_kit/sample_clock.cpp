#include "host/linux_client/page_kit/sample_clock.h"

#include "host/linux_client/page_kit/sample_histories.h"

namespace kavo::host::linux_client {

SampleClockStep StepSampleClock(std::deque<std::int64_t>& times, std::int64_t sampledAt,
                                std::int64_t requestedInterval, std::int64_t speedInterval) {
    SampleClockStep step;
    const auto t = std::uint64_t(sampledAt);
    if (!times.empty()) {
        const auto last = std::uint64_t(times.back());
        // A sample that is not newer extends nothing; every history ignores it on its own.
        if (last >= t) return {true, false, false};
        if (t - last < std::uint64_t(speedInterval)) return {false, false, false};
        step.gap = IsSampleGap(last, t, requestedInterval);
    }
    step.due = true;
    step.admitted = true;
    times.push_back(sampledAt);
    while (times.size() > 3) times.pop_front();
    return step;
}

}  // namespace kavo::host::linux_client
