/*
 * Runs the sampling loop on its own thread: wait for a deadline or a wake-up, collect a snapshot,
 * repair and check it, then report problems and publish what passed. Control calls from other
 * threads only set flags under the state lock and notify; the loop reads them between collections.
 * Collection and callbacks run without the state lock, so every decision made before them is
 * checked again afterwards. Callbacks hold the lifecycle lock instead, which is how a stop request
 * can wait them out. Stopping takes two steps, a request and then a join.
 */
#include "core/engine/sampling_engine.h"

#include <cstdio>
#include <utility>

#include "core/validation/repair_and_validate.h"
#include "core/validation/snapshot_validation.h"

namespace kavo::core {
namespace {

// Keeps a lasting fault from flooding the log: occurrences 1, 100, 200 and so on are written.
bool IsLoggedCount(std::uint64_t count) { return count == 1 || count % 100 == 0; }

void WriteSamplingLine(const char* event, const char* reason, std::string_view key,
                       std::uint64_t count) {
    // The key is a view that need not end in NUL, so its length is passed along with it.
    std::fprintf(stderr, "kavo: %s (%s%s%.*s); %llu so far\n", event, reason,
                 key.empty() ? "" : ": ", static_cast<int>(key.size()),
                 key.empty() ? "" : key.data(), static_cast<unsigned long long>(count));
}

}  // namespace

// Everything one pass of the loop knows. It lives on the sampling thread's stack, so
// CollectAttempt can fill it without a lock.
struct SamplingEngine::Attempt {
    UpdateSpeed speed = UpdateSpeed::normal;
    bool immediate = false;
    std::int64_t cadence = 0;
    std::int64_t elapsed = 0;
    bool reset = false;
    std::uint64_t sequence = 0;
    // The value of speedChangeCount_ when the attempt began; a different count later means the
    // speed was changed meanwhile.
    std::uint64_t changesAtStart = 0;
    TimePoint start;

    std::shared_ptr<SystemSnapshot> snapshot;
    bool threw = false;
    bool passed = false;
    std::string_view issue;
    CoherenceRepairReport repairs{};
    bool reportDue = false;
    SamplingDiagnostics report;
};

SamplingEngine::SamplingEngine(ISnapshotSource* source, Consumer consumer, UpdateSpeed initialSpeed,
                               DiagnosticsReporter diagnosticsReporter, EngineClock* clock)
    : source_(source),
      clock_(clock != nullptr ? *clock : SystemEngineClock()),
      consumer_(std::move(consumer)),
      diagnosticsReporter_(std::move(diagnosticsReporter)),
      updateSpeed_(initialSpeed) {}

// The thread uses the members, so it has to end before they are destroyed.
SamplingEngine::~SamplingEngine() { Stop(); }

void SamplingEngine::Start() {
    std::lock_guard lifecycle(lifecycleMutex_);
    std::lock_guard state(stateMutex_);
    if (running_ || joinInProgress_ || samplingThread_.joinable()) return;
    // A fresh source, so that an earlier stop request does not end the new thread.
    stopSource_ = std::stop_source();
    running_ = true;
    resetBaselinesPending_ = true;
    publishing_ = true;
    immediateRequested_ = false;
    wakeRequested_ = updateSpeed_ != UpdateSpeed::paused;
    try {
        // Run obeys the token from stopSource_, not the jthread's own, so destroying or stopping
        // the jthread alone would not end the loop. The new thread blocks on stateMutex_ until
        // Start returns and so finds samplingThreadId_ already set.
        samplingThread_ = std::jthread([this, stop = stopSource_.get_token()] { Run(stop); });
        samplingThreadId_ = samplingThread_.get_id();
    } catch (...) {
        // No thread came into being, so the flags go back and a later Start can try again.
        publishing_ = false;
        wakeRequested_ = false;
        immediateRequested_ = false;
        running_ = false;
        samplingThreadId_ = {};
        throw;
    }
}

void SamplingEngine::RequestStop() {
    // Taking the lifecycle lock first waits out a consumer or reporter call in progress on the
    // sampling thread; afterwards none can start, because publishing is cleared.
    std::lock_guard lifecycle(lifecycleMutex_);
    std::lock_guard state(stateMutex_);
    publishing_ = false;
    stopSource_.request_stop();
    wakeCondition_.notify_all();
}

void SamplingEngine::Join() {
    std::unique_lock lock(stateMutex_);
    // A thread cannot join itself; this lets a callback call Stop without a deadlock.
    if (std::this_thread::get_id() == samplingThreadId_) return;
    // A second caller waits here until the first has finished joining, then finds nothing left to
    // join.
    wakeCondition_.wait(lock, [this] { return !joinInProgress_; });
    if (!samplingThread_.joinable()) {
        running_ = false;
        wakeRequested_ = false;
        immediateRequested_ = false;
        return;
    }
    joinInProgress_ = true;
    // The thread is moved out and joined without the lock, because Run needs stateMutex_ to reach
    // its end. Meanwhile joinInProgress_ holds off Start and other joiners.
    std::jthread thread = std::move(samplingThread_);
    lock.unlock();
    thread.join();
    lock.lock();
    running_ = false;
    joinInProgress_ = false;
    wakeRequested_ = false;
    immediateRequested_ = false;
    samplingThreadId_ = {};
    lock.unlock();
    wakeCondition_.notify_all();
}

void SamplingEngine::Stop() {
    RequestStop();
    Join();
}

void SamplingEngine::SetUpdateSpeed(UpdateSpeed speed) {
    std::lock_guard state(stateMutex_);
    if (speed == updateSpeed_) return;
    const UpdateSpeed old = updateSpeed_;
    // Counting changes catches what comparing speeds would miss: normal to paused and back during
    // one collection ends at the same speed, yet the count has grown by 2 and the sample is not
    // published.
    ++speedChangeCount_;
    updateSpeed_ = speed;
    if (speed == UpdateSpeed::paused) {
        wakeRequested_ = false;
        // Pausing cancels an immediate request still waiting; one made after the pause is
        // honoured.
        immediateRequested_ = false;
        resetBaselinesPending_ = true;
    } else {
        wakeRequested_ = true;
        // No rate may span the pause.
        if (old == UpdateSpeed::paused) resetBaselinesPending_ = true;
    }
    wakeCondition_.notify_all();
}

void SamplingEngine::RequestImmediateSample() {
    std::lock_guard state(stateMutex_);
    // wakeRequested_ cuts short the wait for the deadline, while immediateRequested_ gets past the
    // pause. Several requests before the next attempt merge into one sample.
    wakeRequested_ = true;
    immediateRequested_ = true;
    wakeCondition_.notify_all();
}

void SamplingEngine::Run(std::stop_token stop) {
    std::unique_lock lock(stateMutex_);
    TimePoint deadline = clock_.Now();
    TimePoint previousStart = deadline;
    for (;;) {
        if (stop.stop_requested()) {
            running_ = false;
            wakeCondition_.notify_all();
            return;
        }
        if (updateSpeed_ == UpdateSpeed::paused && !immediateRequested_) {
            clock_.WaitUntil(wakeCondition_, lock, stop, EngineClock::kNever, [this] {
                return updateSpeed_ != UpdateSpeed::paused || immediateRequested_;
            });
            // Time spent paused must not count as missed slots, so the rhythm starts again from
            // now.
            deadline = clock_.Now();
            continue;
        }
        if (!wakeRequested_ && clock_.Now() < deadline) {
            clock_.WaitUntil(wakeCondition_, lock, stop, deadline, [this] {
                return wakeRequested_ || updateSpeed_ == UpdateSpeed::paused;
            });
            // Back to the top instead of straight to sampling, since the wait may have ended
            // because of a stop or a pause.
            continue;
        }
        if (stop.stop_requested()) continue;

        Attempt attempt;
        attempt.speed = updateSpeed_;
        attempt.immediate = immediateRequested_;
        // Cleared before the lock is released, so a request that arrives during the collection
        // stays pending and gets a sample of its own.
        immediateRequested_ = false;
        if (attempt.speed == UpdateSpeed::paused && !attempt.immediate) continue;
        attempt.cadence = UpdateSpeedCadence(attempt.speed);
        attempt.start = clock_.Now();
        attempt.reset = resetBaselinesPending_;
        resetBaselinesPending_ = false;
        const std::int64_t sincePrevious =
            std::chrono::duration_cast<std::chrono::nanoseconds>(attempt.start - previousStart)
                .count();
        // With no usable earlier start, on the first sample or after a reset, the nominal cadence
        // stands in, which also keeps a clock that did not advance from giving an elapsed time of
        // zero.
        attempt.elapsed = sampleSequence_ != 0 && !attempt.reset && sincePrevious > 0
                              ? sincePrevious
                              : attempt.cadence;
        attempt.sequence = ++sampleSequence_;
        wakeRequested_ = false;
        attempt.changesAtStart = speedChangeCount_;

        // Released for the collection, so that speed changes and stop requests need not wait for a
        // slow source.
        lock.unlock();
        CollectAttempt(attempt, stop);
        lock.lock();

        // Start-to-start rhythm; slots a slow collection missed are skipped, not made up.
        const auto cadence = std::chrono::nanoseconds(attempt.cadence);
        const TimePoint now = clock_.Now();
        deadline = attempt.start + cadence;
        if (attempt.speed != UpdateSpeed::paused && now > deadline) {
            CountCadenceOverrun();
            // With a cadence of 1000 ms and a collection of 2500 ms, 2500 / 1000 + 1 gives 3, so
            // the next start is 3000 ms after this one: the first slot later than now.
            deadline = attempt.start + ((now - attempt.start) / cadence + 1) * cadence;
        }

        if (attempt.passed) {
            // The streak ends only here, after CollectAttempt has written the health record, so
            // the first good snapshot still tells how many drops came before it.
            consecutiveDrops_.store(0);
            lastDropReason_ = SampleDropReason::none;
            if (RepairCountTotal(attempt.repairs) != 0) {
                attempt.reportDue = true;
                attempt.report = CopyDiagnostics();
            }
        } else if (attempt.snapshot) {
            RecordDroppedSample(SampleDropReason::incoherentSnapshot,
                                "snapshot failed the coherence check", attempt.issue, attempt);
        } else if (!attempt.threw && !stop.stop_requested()) {
            RecordDroppedSample(SampleDropReason::collectFailed, "provider returned no snapshot",
                                {}, attempt);
        }
        // Report lets go of the state lock for a time, so speed and stop are read afresh below.
        if (attempt.reportDue) Report(lock, attempt.report, stop);

        // A result taken at the old cadence is not shown; the new cadence starts at once.
        if (speedChangeCount_ != attempt.changesAtStart && updateSpeed_ != UpdateSpeed::paused) {
            wakeRequested_ = true;
        }
        if (attempt.passed && PublicationAllowed(attempt) && !stop.stop_requested()) {
            Publish(lock, attempt, stop);
        }

        // Dropped samples move this on too, so the next elapsed time runs from the latest attempt,
        // not from the latest good one.
        previousStart = attempt.start;
        attempt.snapshot.reset();
    }
}

void SamplingEngine::CollectAttempt(Attempt& attempt, const std::stop_token& stop) {
    try {
        // Inside the try block, so a throw from the reset counts as a failed collection as well.
        if (attempt.reset) source_->ResetBaselines();
        const SampleRequest request{attempt.sequence, attempt.cadence, attempt.elapsed,
                                    attempt.reset, stop};
        attempt.snapshot = source_->Collect(request);
    } catch (...) {
        attempt.snapshot.reset();
        attempt.threw = true;
        // A source cut short by a stop may fail in any way; that is no fault.
        if (!stop.stop_requested()) {
            RecordDroppedSample(SampleDropReason::collectFailed, "provider Collect() threw", {},
                                attempt);
        }
    }
    if (!attempt.snapshot) return;

    // The repair and the validation share one sort of the processes; the engine's own health
    // record goes in between.
    const RepairAndValidation checked = RepairAndValidateSnapshot(
        *attempt.snapshot, [&](SystemSnapshot& snapshot, const CoherenceRepairReport& repairs) {
            // Totals are raised before CopyDiagnostics below, so the health record includes this
            // snapshot's own repairs. Validation is still to come: a snapshot that is repaired and
            // then fails counts as both repaired and dropped.
            if (RepairCountTotal(repairs) != 0) {
                for (std::size_t i = 0; i < kRepairCountMembers.size(); ++i) {
                    repairTotals_[i].fetch_add(repairs.*kRepairCountMembers[i]);
                }
                const std::uint64_t repaired = repairedSamples_.fetch_add(1) + 1;
                if (IsLoggedCount(repaired)) {
                    WriteSamplingLine("snapshot repaired",
                                      "coherence repairs applied before publication", {}, repaired);
                }
            }
            AppendSamplingHealthRecord(snapshot, CopyDiagnostics(), repairs);
        });
    attempt.repairs = checked.repairs;
    attempt.issue = checked.issue;
    attempt.passed = attempt.issue.empty();
    // Dropped snapshots stay out of the tracker; otherwise a process missing from a bad sample
    // would be listed as exited.
    if (attempt.passed) MergeRecentlyExited(exitTracker_, attempt.snapshot);
}

void SamplingEngine::RecordDroppedSample(SampleDropReason reason, std::string_view reasonText,
                                         std::string_view key, Attempt& attempt) {
    lastDropReason_ = reason;
    // A failure without a key leaves the last coherence key standing for the health summary.
    if (!key.empty()) lastFailureKey_ = key;
    consecutiveDrops_.fetch_add(1);
    auto& counter =
        reason == SampleDropReason::incoherentSnapshot ? incoherentSnapshots_ : collectFailures_;
    const std::uint64_t count = counter.fetch_add(1) + 1;
    if (IsLoggedCount(count)) {
        // Reason texts are literals, so their data is NUL-terminated.
        WriteSamplingLine("snapshot dropped", reasonText.data(), key, count);
    }
    attempt.reportDue = true;
    // Copied after the counters have moved, so the report includes this drop.
    attempt.report = CopyDiagnostics();
}

void SamplingEngine::CountCadenceOverrun() {
    const std::uint64_t count = cadenceOverruns_.fetch_add(1) + 1;
    if (IsLoggedCount(count)) {
        WriteSamplingLine("sampling cadence overrun", "collection exceeded cadence budget", {},
                          count);
    }
}

// The last drop reason and failure key are not atomic, so this may run only on the sampling
// thread, which is also their only writer.
SamplingDiagnostics SamplingEngine::CopyDiagnostics() const {
    SamplingDiagnostics copy;
    copy.collectFailures = collectFailures_.load();
    copy.incoherentSnapshots = incoherentSnapshots_.load();
    copy.cadenceOverruns = cadenceOverruns_.load();
    copy.consecutiveDrops = consecutiveDrops_.load();
    copy.lastDropReason = lastDropReason_;
    copy.repairedSamples = repairedSamples_.load();
    for (std::size_t i = 0; i < kRepairCountMembers.size(); ++i) {
        copy.repairTotals.*kRepairCountMembers[i] = repairTotals_[i].load();
    }
    copy.lastFailureKey = lastFailureKey_;
    return copy;
}

void SamplingEngine::Report(std::unique_lock<std::mutex>& stateLock,
                            const SamplingDiagnostics& diagnostics, const std::stop_token& stop) {
    // The lock order is lifecycle before state, so the state lock must be given up before the
    // lifecycle lock can be taken.
    stateLock.unlock();
    std::unique_lock lifecycle(lifecycleMutex_);
    stateLock.lock();
    // A stop may have slipped in between the two locks. The caller expects stateLock held on
    // return, and it is; the lifecycle lock is released by its destructor.
    if (!publishing_ || stop.stop_requested()) return;
    stateLock.unlock();
    if (diagnosticsReporter_) {
        try {
            diagnosticsReporter_(diagnostics);
        } catch (...) {
            // A failing observer must not stop sampling.
        }
    }
    // Released before the state lock is taken again, which keeps to the lock order.
    lifecycle.unlock();
    stateLock.lock();
}

bool SamplingEngine::PublicationAllowed(const Attempt& attempt) const {
    // An attempt that began as an immediate request may be published while paused, provided the
    // speed has not changed since it began.
    if (updateSpeed_ == UpdateSpeed::paused && !attempt.immediate) return false;
    return speedChangeCount_ == attempt.changesAtStart;
}

void SamplingEngine::Publish(std::unique_lock<std::mutex>& stateLock, Attempt& attempt,
                             const std::stop_token& stop) {
    stateLock.unlock();
    std::unique_lock lifecycle(lifecycleMutex_);
    stateLock.lock();
    // Run checked the same conditions, but the lock was open in between, so a pause or stop may
    // have arrived.
    if (!publishing_ || !PublicationAllowed(attempt) || stop.stop_requested()) return;
    stateLock.unlock();
    if (consumer_) {
        try {
            // The consumer receives a const view of the snapshot, which the exit tracker also
            // shares as its previous one.
            consumer_(std::shared_ptr<const SystemSnapshot>(std::move(attempt.snapshot)));
        } catch (...) {
            // A failing consumer must not stop sampling.
        }
    }
    lifecycle.unlock();
    stateLock.lock();
}

}  // namespace kavo::core
