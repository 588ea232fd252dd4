#pragma once

#include <cstdint>
#include <deque>

// Which samples extend the graph histories: at most one per update-speed interval, so a burst
// of early samples (F5 held down, a re-run after a settings change) only refreshes texts.
namespace kavo::host::linux_client {

struct SampleClockStep {
    bool due = false;       // the sample extends the histories
    bool gap = false;       // its points follow a gap in the samples
    bool admitted = false;  // it was added to `times`
};

// `times` holds the sample times of the last admitted samples, oldest first, at most three.
// `speedInterval` is the update-speed interval (paused counts as one second); `requestedInterval`
// the snapshot's own, which decides the gap.
SampleClockStep StepSampleClock(std::deque<std::int64_t>& times, std::int64_t sampledAt,
                                std::int64_t requestedInterval, std::int64_t speedInterval);

}  // namespace kavo::host::linux_client
