#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "core/model/device_snapshot.h"
#include "core/model/system_snapshot.h"
#include "host/linux_client/page_kit/graph_history.h"
#include "host/linux_client/page_kit/sample_clock.h"
#include "host/linux_client/page_kit/sample_histories.h"

// What every graph takes from a sample, in one place: the sample clock that decides whether the
// sample extends any history, the histories it feeds, and where the graphs' right edge heads and
// stands. The window runs it once per sample before any page takes the sample, so no history
// depends on which pages exist or in what order they take it; pages only read it.
namespace kavo::host::linux_client {

class SurfaceRegistry;

// What one step needs besides the sample and the device list.
struct TimelineInputs {
    // The update-speed interval the clock admits samples by (paused counts as one second).
    std::int64_t speedInterval = 0;
    // Whether the edge glides to a new target rather than jumping there.
    bool animated = false;
    // The samples every series keeps; asked before each feed, as the series kept come and go.
    std::function<std::uint64_t()> capacity;
};

class SampleTimeline {
  public:
    // `scroll` is the window's timeline, whose frame clock moves the edge between samples.
    explicit SampleTimeline(GraphScrollClock& scroll) : scroll_(scroll) {}

    // Steps the clock with `sample`; on an admitted sample the scroll target follows the oldest
    // of the last three admitted, so the graphs scroll one sample behind the newest; then the
    // device and processor histories take the sample under that step.
    const SampleClockStep& Take(const core::SystemSnapshot& sample,
                                const std::vector<core::DeviceSnapshot>& devices,
                                const TimelineInputs& inputs);
    // The device histories follow a device list rebuilt between samples, under the last step.
    void FeedDevices(std::int64_t sampledAt, const core::SystemSnapshot& sample,
                     const std::vector<core::DeviceSnapshot>& devices, std::uint64_t capacity);
    // Marks the edge painted and puts it, with the history compression, on every graph.
    void PushScrollPhase(SurfaceRegistry& surfaces, bool compressed, std::uint32_t multiplier);

    // The last step: whether the sample extends the histories and follows a gap.
    const SampleClockStep& Step() const { return step_; }
    const WindowSampleHistories& Histories() const { return histories_; }
    WindowSampleHistories& Histories() { return histories_; }
    const GraphScrollClock& Scroll() const { return scroll_; }

  private:
    GraphScrollClock& scroll_;
    // Sample times of the last admitted samples, oldest first, at most three.
    std::deque<std::int64_t> admitted_;
    SampleClockStep step_;
    WindowSampleHistories histories_;
};

}  // namespace kavo::host::linux_client
