/*
 * Samples the system's load and keeps the newest figures ready for the renderer. The engine's
 * callback reduces each snapshot to four percentages, for processor, memory, GPU and disk, and
 * stores them with their time under a mutex. The renderer takes a copy without waiting for that
 * mutex, and gets -1 in place of figures that are missing or too old.
 */
#include "host/screensaver/telemetry_session.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace kavo::host::screensaver {
namespace {

// Compared with "greater than", so a reading exactly 5 seconds old is already stale.
constexpr std::int64_t kStaleAfterNs = 4'999'999'999;

// Only a fresh reading counts: a stale figure would keep a stalled channel lit.
template <typename T>
const T* FreshValue(const core::ObservedValue<T>& figure) {
    const bool fresh = figure.status == core::ObservedValueStatus::valid ||
                       figure.status == core::ObservedValueStatus::zero;
    // The pointer leads into the figure and is valid only as long as the snapshot is.
    return fresh && figure.value.has_value() ? &*figure.value : nullptr;
}

double Percentage(const core::ObservedValue<double>& figure) {
    const double* value = FreshValue(figure);
    // The finite check also catches NaN, which would pass the comparison with 0.
    if (value == nullptr || !std::isfinite(*value) || *value < 0) return -1;
    return std::min(*value, 100.0);
}

}  // namespace

ChannelValues ReduceSnapshotToChannels(const core::SystemSnapshot& snapshot) {
    ChannelValues channels{-1, -1, -1, -1};
    channels[0] = Percentage(snapshot.system.cpuPercent);
    const std::uint64_t* inUse = FreshValue(snapshot.system.physicalMemoryInUseBytes);
    const std::uint64_t* total = FreshValue(snapshot.system.physicalMemoryTotalBytes);
    // Converting to double before multiplying avoids integer overflow, and a total of 0 leaves -1.
    // 8 GB of 32 GB gives 25.
    if (inUse != nullptr && total != nullptr && *total != 0)
        channels[1] = std::min(double(*inUse) * 100.0 / double(*total), 100.0);
    for (const core::DeviceSnapshot& device : snapshot.devices) {
        int channel = -1;
        if (device.key.kind == core::DeviceKind::gpu) channel = 2;
        if (device.key.kind == core::DeviceKind::disk) channel = 3;
        if (channel < 0) continue;
        const double value = Percentage(device.utilizationPercent);
        // The busiest device sets the channel: disks at 20 and 70 give 70. A device without a
        // figure leaves the value alone.
        if (value >= 0) channels[channel] = std::max(channels[channel], value);
    }
    return channels;
}

std::int64_t TelemetrySession::SteadyNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// An empty clock selects SteadyNow. The callback holds this, so the engine starts only once the
// other members are ready.
TelemetrySession::TelemetrySession(std::unique_ptr<providers::PlatformServices> services,
                                   SteadyClock clock)
    : clock_(clock ? std::move(clock) : SteadyClock(&TelemetrySession::SteadyNow)),
      services_(std::move(services)) {
    // Members built so far are destroyed in reverse order if anything here throws.
    engine_ = std::make_unique<core::SamplingEngine>(
        &services_->SnapshotSource(),
        [this](std::shared_ptr<const core::SystemSnapshot> snapshot) {
            ConsumeSnapshot(std::move(snapshot));
        },
        core::UpdateSpeed::normal, core::SamplingEngine::DiagnosticsReporter{});
    engine_->Start();
}

TelemetrySession::~TelemetrySession() {
    // Stopped first, because the callback writes to members; the services go last, because the
    // engine holds a pointer to their snapshot source.
    engine_->Stop();
    engine_.reset();
    services_.reset();
}

void TelemetrySession::ConsumeSnapshot(std::shared_ptr<const core::SystemSnapshot> snapshot) {
    if (!snapshot) return;
    // Reduced before locking, to keep the lock short.
    const ChannelValues channels = ReduceSnapshotToChannels(*snapshot);
    {
        std::lock_guard lock(mutex_);
        latestValues_ = channels;
        latestTime_ = clock_();
    }
    snapshot.reset();
}

// Call from one thread only: renderValues_ and renderTime_ are read outside the lock. When the
// lock is taken, the previous copy serves for this frame. now must come from the same time base as
// clock_.
ChannelValues TelemetrySession::ReadChannels(std::int64_t now) {
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (lock.owns_lock()) {
        renderValues_ = latestValues_;
        renderTime_ = latestTime_;
    }
    // A time of 0 means no snapshot has arrived yet.
    if (renderTime_ == 0 || now - renderTime_ > kStaleAfterNs) return {-1, -1, -1, -1};
    return renderValues_;
}

}  // namespace kavo::host::screensaver
