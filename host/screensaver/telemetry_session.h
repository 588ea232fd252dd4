#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "core/engine/sampling_engine.h"
#include "core/model/system_snapshot.h"
#include "providers/linux_platform_services.h"

// The screensaver's four load figures (CPU, memory, GPU, disk percentages), reduced from every
// snapshot on the sampling thread and read by the render loop without ever waiting for it.
namespace kavo::host::screensaver {

using ChannelValues = std::array<double, 4>;

// -1 for a channel the snapshot could not give.
ChannelValues ReduceSnapshotToChannels(const core::SystemSnapshot& snapshot);

class TelemetrySession {
  public:
    // Steady-clock nanoseconds; the default is the real steady clock.
    using SteadyClock = std::function<std::int64_t()>;

    // Takes the services and starts sampling them once a second; throws when that fails.
    explicit TelemetrySession(std::unique_ptr<providers::PlatformServices> services,
                              SteadyClock clock = {});
    // Stops and joins the sampling thread before the services go.
    ~TelemetrySession();
    TelemetrySession(const TelemetrySession&) = delete;
    TelemetrySession& operator=(const TelemetrySession&) = delete;

    // For the render loop (GUI thread): the newest figures, all -1 before the first sample and
    // once the newest is five seconds old. Never blocks: while the sampling thread stores, the
    // previous frame's copy is used.
    ChannelValues ReadChannels(std::int64_t now);

    // The engine's consumer; runs on the sampling thread.
    void ConsumeSnapshot(std::shared_ptr<const core::SystemSnapshot> snapshot);

    static std::int64_t SteadyNow();

  private:
    friend struct TelemetrySessionTestAccess;

    std::mutex mutex_;
    ChannelValues latestValues_{-1, -1, -1, -1};
    ChannelValues renderValues_{-1, -1, -1, -1};  // GUI thread only
    std::int64_t latestTime_ = 0;
    std::int64_t renderTime_ = 0;  // GUI thread only
    SteadyClock clock_;
    std::unique_ptr<providers::PlatformServices> services_;
    std::unique_ptr<core::SamplingEngine> engine_;
};

}  // namespace kavo::host::screensaver
