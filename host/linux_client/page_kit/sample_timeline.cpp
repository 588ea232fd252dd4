/*
 * Carries one sample through the clock, the scroll target and the histories. Take has to step the
 * clock first, because its result in `step_` decides whether the feeds may append. FeedDevices can
 * be called again between samples and then reuses that stored step, while PushScrollPhase hands
 * the scroll position to the graphs.
 */
#include "host/linux_client/page_kit/sample_timeline.h"

#include <algorithm>

#include "host/linux_client/page_kit/surface_registry.h"
#include "host/linux_client/readings/telemetry_overlay.h"
#include "host/linux_client/widgets/history_graph.h"

namespace kavo::host::linux_client {
namespace {

HistoryFeed MakeHistoryFeed(std::int64_t sampledAt, std::int64_t requestedInterval,
                            std::uint64_t capacity, bool due) {
    HistoryFeed feed;
    // Times of zero or below become 0, which the histories refuse. Cast directly, a negative time
    // would turn into a huge sequence that blocks every later sample.
    feed.sampledAt = sampledAt > 0 ? std::uint64_t(sampledAt) : 0;
    feed.requestedInterval = requestedInterval;
    feed.capacity = capacity;
    feed.due = due;
    return feed;
}

}  // namespace

const SampleClockStep& SampleTimeline::Take(const core::SystemSnapshot& sample,
                                            const std::vector<core::DeviceSnapshot>& devices,
                                            const TimelineInputs& inputs) {
    step_ = StepSampleClock(admitted_, sample.sampledAt, sample.cadenceNs, inputs.speedInterval);
    // The size stays 3 after the third admission, so `admitted` is what keeps a rejected sample
    // from setting the target again. With 10, 11 and 12 admitted the target is 10; admitting 13
    // makes it 11.
    if (step_.admitted && admitted_.size() == 3)
        scroll_.FollowSample(std::uint64_t(admitted_.front()), inputs.animated);
    FeedDevices(sample.sampledAt, sample, devices, inputs.capacity());
    const HistoryFeed feed =
        MakeHistoryFeed(sample.sampledAt, sample.cadenceNs, inputs.capacity(), step_.due);
    const core::SystemRecord system = OverlaySystemTelemetry(sample);
    AppendProcessorHistories(histories_, system.logicalProcessors, feed);
    return step_;
}

void SampleTimeline::FeedDevices(std::int64_t sampledAt, const core::SystemSnapshot& sample,
                                 const std::vector<core::DeviceSnapshot>& devices,
                                 std::uint64_t capacity) {
    const HistoryFeed feed = MakeHistoryFeed(sampledAt, sample.cadenceNs, capacity, step_.due);
    const core::ObservedValue<double> kernel =
        FindTelemetryValue(sample, "cpu:package:0", "cpu.package.utilization.kernel_pct",
                           sample.system.cpuKernelPercent);
    AppendDeviceHistories(histories_, devices, kernel, feed);
}

void SampleTimeline::PushScrollPhase(SurfaceRegistry& surfaces, bool compressed,
                                     std::uint32_t multiplier) {
    scroll_.MarkPainted();
    // Held within 4 to 63: a multiplier of 2 becomes 4, and 100 becomes 63.
    const unsigned kept = std::clamp<std::uint32_t>(multiplier, 4, 63);
    surfaces.ForEachGraph([&](GraphWidget& graph) {
        graph.SetNewestSequence(scroll_.scrollPosition);
        graph.SetHistoryCompression(compressed, kept);
    });
    surfaces.RepaintTimelineViews();
}

}  // namespace kavo::host::linux_client
