#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string_view>
#include <thread>

#include "core/engine/engine_clock.h"
#include "core/engine/exited_process_tracker.h"
#include "core/engine/sampling_health.h"
#include "core/engine/snapshot_source.h"
#include "core/engine/update_speed.h"

namespace kavo::core {

// Runs one sampling thread that collects snapshots from a source at the chosen cadence,
// repairs and checks them, drops and counts the bad ones and hands the rest to a consumer.
//
// The consumer and the diagnostics reporter run on the sampling thread while the engine holds
// only its lifecycle lock: they may call SetUpdateSpeed, RequestImmediateSample, RequestStop
// and Join (which then returns at once), but must not destroy the engine. Once RequestStop has
// returned neither is called again.
class SamplingEngine {
  public:
    using Consumer = std::function<void(std::shared_ptr<const SystemSnapshot>)>;
    using DiagnosticsReporter = std::function<void(SamplingDiagnostics)>;

    // The source and the clock are not owned and must outlive the engine; the reporter may be
    // empty, and no clock means the real steady clock.
    SamplingEngine(ISnapshotSource* source, Consumer consumer, UpdateSpeed initialSpeed,
                   DiagnosticsReporter diagnosticsReporter = {}, EngineClock* clock = nullptr);
    ~SamplingEngine();

    SamplingEngine(const SamplingEngine&) = delete;
    SamplingEngine& operator=(const SamplingEngine&) = delete;

    // Does nothing while a thread exists (running, stopping or ended but not joined); throws
    // when the thread cannot be created.
    void Start();
    // Stops publication and asks the thread to end; does not wait.
    void RequestStop();
    // Waits for the thread to end after a stop request; returns at once on the sampling thread.
    void Join();
    void Stop();

    void SetUpdateSpeed(UpdateSpeed speed);
    // One sample now, taken and published even while paused.
    void RequestImmediateSample();

  private:
    using TimePoint = EngineClock::TimePoint;
    struct Attempt;

    void Run(std::stop_token stop);
    void CollectAttempt(Attempt& attempt, const std::stop_token& stop);
    void RecordDroppedSample(SampleDropReason reason, std::string_view reasonText,
                             std::string_view key, Attempt& attempt);
    void CountCadenceOverrun();
    SamplingDiagnostics CopyDiagnostics() const;
    void Report(std::unique_lock<std::mutex>& stateLock, const SamplingDiagnostics& diagnostics,
                const std::stop_token& stop);
    bool PublicationAllowed(const Attempt& attempt) const;
    void Publish(std::unique_lock<std::mutex>& stateLock, Attempt& attempt,
                 const std::stop_token& stop);

    ISnapshotSource* source_;
    EngineClock& clock_;
    Consumer consumer_;
    DiagnosticsReporter diagnosticsReporter_;
    ExitedProcessTracker exitTracker_;

    std::recursive_mutex lifecycleMutex_;  // always taken before stateMutex_
    std::mutex stateMutex_;
    std::condition_variable_any wakeCondition_;

    // Guarded by stateMutex_.
    std::jthread samplingThread_;
    std::stop_source stopSource_;
    std::thread::id samplingThreadId_;
    UpdateSpeed updateSpeed_;
    bool running_ = false;
    bool joinInProgress_ = false;
    bool wakeRequested_ = false;
    bool immediateRequested_ = false;
    bool resetBaselinesPending_ = true;
    bool publishing_ = false;
    std::uint64_t speedChangeCount_ = 0;
    std::uint64_t sampleSequence_ = 0;

    // Written only by the sampling thread; the atomics may be read from anywhere.
    std::atomic<std::uint64_t> collectFailures_{0};
    std::atomic<std::uint64_t> incoherentSnapshots_{0};
    std::atomic<std::uint64_t> cadenceOverruns_{0};
    std::atomic<std::uint64_t> consecutiveDrops_{0};
    SampleDropReason lastDropReason_ = SampleDropReason::none;
    std::string_view lastFailureKey_;  // issue keys are static texts
    std::atomic<std::uint64_t> repairedSamples_{0};
    std::array<std::atomic<std::uint64_t>, kRepairCountMembers.size()> repairTotals_{};
};

}  // namespace kavo::core
