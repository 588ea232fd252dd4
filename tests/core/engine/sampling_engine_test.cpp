/*
 * Runs the sampling engine on its own thread, with simulated time and a scripted source in place
 * of real data. For each attempt the source records the request and its start time, then returns a
 * snapshot, returns null or throws as the script says. The engine's publish and diagnostics
 * callbacks write to the same recorder, whose condition variable wakes the test. A typical test
 * builds the engine, starts it, waits for a count, stops it and then compares what was recorded.
 * Stopping comes before most checks, because the engine would otherwise go on adding entries.
 */
#include "core/engine/sampling_engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/core/engine/manual_engine_clock.h"

namespace kavo::core {
namespace {

using namespace std::chrono_literals;
using TimePoint = EngineClock::TimePoint;

// Cadences are in nanoseconds: a quarter of a second here and a full second below.
constexpr std::int64_t kHighCadence = 250'000'000;
constexpr std::int64_t kNormalCadence = 1'000'000'000;
constexpr auto kPatience = 10s;   // a guard against a hung engine, not a timing bound
constexpr auto kPassTakes = 1ms;  // simulated time each collection spends

// The failing steps differ in where they fail. With null and throws the collection itself fails;
// incoherent returns a snapshot that the engine must drop, and repairable one that it can mend and
// still publish.
enum class Step { good, null, throws, incoherent, repairable };

// Everything the fake source and the callbacks saw, guarded by one mutex.
class Recorder {
  public:
    // The predicate runs with the mutex held, so it must read the fields directly. Calling
    // Published() or Requests() inside it would lock the same mutex twice. The result is false
    // when the time runs out.
    template <typename Predicate>
    bool WaitFor(Predicate predicate, std::chrono::milliseconds timeout = kPatience) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, timeout, [&] { return predicate(); });
    }
    // The recorded fields are changed under the mutex before this call, so a waiter cannot check
    // its condition and fall asleep between the change and the wake-up.
    void Notify() { changed.notify_all(); }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<SampleRequest> requests;
    // Filled together with requests, so the same index in both lists belongs to the same attempt.
    std::vector<TimePoint> starts;
    int resets = 0;
    std::vector<std::shared_ptr<const SystemSnapshot>> published;
    std::vector<SamplingDiagnostics> reports;
};

// The start identity is derived from the process number, so two calls with 2 give equal keys (2
// and 502), which makes a true duplicate.
ProcessSnapshot Process(std::uint32_t pid) {
    ProcessSnapshot process;
    process.key.pid = pid;
    process.key.startIdentity = 500 + pid;
    return process;
}

// A snapshot source that follows a script, one step per request (good past its end), and runs
// an optional hook inside Collect, where the engine holds no lock. Each collection moves the
// simulated clock on by kPassTakes.
class ScriptedSource : public ISnapshotSource {
  public:
    ScriptedSource(Recorder& recorder, ManualEngineClock& clock)
        : recorder_(recorder), clock_(clock) {}

    std::shared_ptr<SystemSnapshot> Collect(const SampleRequest& request) override {
        // Taken before the hook and the simulated duration, so the recorded start does not include
        // time spent in this attempt.
        const auto now = clock_.Now();
        // The destructor moves the clock on each way out, including the null return and the throw,
        // so failed attempts take simulated time too.
        struct PassTime {
            ManualEngineClock& clock;
            ~PassTime() { clock.Advance(kPassTakes); }
        } passTime{clock_};
        {
            std::lock_guard lock(recorder_.mutex);
            recorder_.requests.push_back(request);
            recorder_.starts.push_back(now);
        }
        recorder_.Notify();
        // Runs after the request is recorded and before the outcome is chosen. The recorder's lock
        // is already released, so the hook may call the engine or block until it is stopped.
        if (during) during(request);
        const Step step = script ? script(request.sequence) : Step::good;
        if (step == Step::null) return nullptr;
        if (step == Step::throws) throw std::runtime_error("no data");

        auto snapshot = std::make_shared<SystemSnapshot>();
        // The generation repeats the attempt number, so a gap in the published generations shows
        // which attempts were dropped.
        snapshot->generation = request.sequence;
        snapshot->sampledAt =
            std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
        snapshot->cadenceNs = request.cadence;
        snapshot->elapsedNs = request.elapsed;
        snapshot->processes = {Process(1), Process(2)};
        // Adds a second row for process 2, making three rows, of which two should remain after the
        // repair.
        if (step == Step::repairable) snapshot->processes.push_back(Process(2));
        if (step == Step::incoherent) {
            // Two apps with the same id make a duplicate that the engine does not repair, so the
            // whole snapshot is dropped.
            InstalledAppSnapshot app;
            app.id = "same";
            snapshot->installedApps = MakeSharedList<InstalledAppSnapshot>({app, app});
        }
        return snapshot;
    }

    void ResetBaselines() override {
        {
            std::lock_guard lock(recorder_.mutex);
            ++recorder_.resets;
        }
        recorder_.Notify();
    }

    // Both hooks run on the sampling thread while it collects, so they must be set before the
    // engine starts.
    std::function<Step(std::uint64_t sequence)> script;
    std::function<void(const SampleRequest&)> during;

  private:
    Recorder& recorder_;
    ManualEngineClock& clock_;
};

class SamplingEngineTest : public ::testing::Test {
  protected:
    // The snapshot is stored and announced before onPublish runs, and outside the lock. A hook
    // that throws or stops the engine therefore still leaves its snapshot counted, and it can call
    // the engine without holding the recorder.
    void Make(UpdateSpeed speed, std::function<void()> onPublish = {}) {
        engine = std::make_unique<SamplingEngine>(
            &source,
            [this, onPublish](std::shared_ptr<const SystemSnapshot> snapshot) {
                {
                    std::lock_guard lock(recorder.mutex);
                    recorder.published.push_back(std::move(snapshot));
                }
                recorder.Notify();
                if (onPublish) onPublish();
            },
            speed,
            [this](SamplingDiagnostics diagnostics) {
                {
                    std::lock_guard lock(recorder.mutex);
                    recorder.reports.push_back(diagnostics);
                }
                recorder.Notify();
            },
            &clock);
    }
    // Compares with >= because the engine keeps sampling and may be past the count when the test
    // wakes.
    bool WaitForPublished(std::size_t count) {
        return recorder.WaitFor([&] { return recorder.published.size() >= count; });
    }
    bool WaitForRequests(std::size_t count) {
        return recorder.WaitFor([&] { return recorder.requests.size() >= count; });
    }
    // Copies under the recorder's lock, for reading after a wait.
    std::vector<std::shared_ptr<const SystemSnapshot>> Published() {
        std::lock_guard lock(recorder.mutex);
        return recorder.published;
    }
    std::vector<SampleRequest> Requests() {
        std::lock_guard lock(recorder.mutex);
        return recorder.requests;
    }
    // Asks for the next attempt at once, so that long scripts run without waiting for cadence.
    void ChainAttempts(std::uint64_t upToSequence = UINT64_MAX) {
        // Asking from inside a collection leaves a request pending when it ends. With a bound of
        // 250, attempt 250 still asks for attempt 251, and from then on the cadence decides.
        source.during = [this, upToSequence](const SampleRequest& request) {
            if (request.sequence <= upToSequence) engine->RequestImmediateSample();
        };
    }

    ManualEngineClock clock;
    Recorder recorder;
    ScriptedSource source{recorder, clock};
    // Declared last so that it is destroyed first, while the source, recorder and clock it points
    // to still exist.
    std::unique_ptr<SamplingEngine> engine;
};

// Returns null when the snapshot has no such record. The pointer leads into the snapshot, which
// must stay alive; the recorder's list keeps published ones for the whole test.
const ProviderHealthRecord* EngineRecord(const SystemSnapshot& snapshot) {
    for (const ProviderHealthRecord& record : snapshot.providerHealth) {
        if (record.id == "sampling-engine") return &record;
    }
    return nullptr;
}

TEST_F(SamplingEngineTest, HighSpeedPublishesRisingGenerations) {
    Make(UpdateSpeed::high);
    engine->Start();
    ASSERT_TRUE(WaitForPublished(3));
    engine->Stop();

    const auto published = Published();
    for (std::size_t i = 1; i < published.size(); ++i) {
        EXPECT_GT(published[i]->generation, published[i - 1]->generation);
    }
    const ProviderHealthRecord* record = EngineRecord(*published.back());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->status, ProviderHealthStatus::healthy);
    EXPECT_EQ(record->summary, "No samples dropped or repaired.");

    const auto requests = Requests();
    EXPECT_EQ(requests[0].sequence, 1u);
    EXPECT_EQ(requests[0].cadence, kHighCadence);
    // The first attempt has no earlier start to measure from, so the cadence itself stands in for
    // the elapsed time.
    EXPECT_EQ(requests[0].elapsed, kHighCadence);
    EXPECT_TRUE(requests[0].resetBaselines);
    EXPECT_FALSE(requests[1].resetBaselines);
    EXPECT_EQ(requests[1].sequence, 2u);
    // Intervals run from start to start: the millisecond spent collecting is part of the 250 and
    // is not added to it.
    EXPECT_EQ(requests[1].elapsed, kHighCadence);
    EXPECT_EQ(recorder.resets, 1);
}

TEST_F(SamplingEngineTest, FailedCollectionsAreCountedLoggedAndShownInHealth) {
    Make(UpdateSpeed::high);
    // Attempt 1 throws, attempts 2 to 250 return null, and attempt 251 is the first good one.
    source.script = [](std::uint64_t sequence) {
        if (sequence == 1) return Step::throws;
        return sequence <= 250 ? Step::null : Step::good;
    };
    ChainAttempts(250);
    ::testing::internal::CaptureStderr();
    engine->Start();
    const bool publishedAgain = WaitForPublished(2);
    // Stopping and ending the capture come before the assertion, so a failed wait does not leave
    // the error stream redirected.
    engine->Stop();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(publishedAgain);

    // The log has a line for the first drop and for each hundredth, so 250 drops give lines at 1,
    // 100 and 200. Each names the cause of that drop, not of the first.
    EXPECT_EQ(errors,
              "kavo: snapshot dropped (provider Collect() threw); 1 so far\n"
              "kavo: snapshot dropped (provider returned no snapshot); 100 so far\n"
              "kavo: snapshot dropped (provider returned no snapshot); 200 so far\n");
    // Each drop sends one report, and the good samples that follow send none.
    ASSERT_EQ(recorder.reports.size(), 250u);
    const SamplingDiagnostics& last = recorder.reports.back();
    EXPECT_EQ(last.collectFailures, 250u);
    EXPECT_EQ(last.consecutiveDrops, 250u);
    EXPECT_EQ(last.lastDropReason, SampleDropReason::collectFailed);

    const auto snapshots = Published();
    EXPECT_EQ(snapshots[0]->generation, 251u);
    const ProviderHealthRecord* first = EngineRecord(*snapshots[0]);
    ASSERT_NE(first, nullptr);
    // The first good sample still shows the failures just before it. The next one is healthy
    // again: the run of failures is back to 0, while the total of 250 stays in the summary.
    EXPECT_EQ(first->status, ProviderHealthStatus::degraded);
    EXPECT_EQ(first->consecutiveFailures, 250u);
    EXPECT_EQ(first->failureCount, 250u);
    EXPECT_EQ(first->failureClass, FailureClass::fault);
    EXPECT_EQ(first->summary,
              "250 samples dropped (250 collect failures), 250 in a row before this sample; no "
              "samples repaired.");
    const ProviderHealthRecord* second = EngineRecord(*snapshots[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->status, ProviderHealthStatus::healthy);
    EXPECT_EQ(second->consecutiveFailures, 0u);
    EXPECT_EQ(second->summary, "250 samples dropped (250 collect failures); no samples repaired.");
}

TEST_F(SamplingEngineTest, IncoherentSnapshotIsDroppedAndRepairedOneIsPublished) {
    Make(UpdateSpeed::high);
    source.script = [](std::uint64_t sequence) {
        return sequence == 1 ? Step::incoherent : Step::repairable;
    };
    ChainAttempts();
    ::testing::internal::CaptureStderr();
    engine->Start();
    const bool published = WaitForPublished(1);
    engine->Stop();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(published);

    // Compares the first line alone, because the chained attempts may log further repairs before
    // the engine stops.
    EXPECT_EQ(errors.substr(0, errors.find('\n') + 1),
              "kavo: snapshot dropped (snapshot failed the coherence check: "
              "installedApps.duplicateKey); 1 so far\n");
    EXPECT_NE(errors.find("kavo: snapshot repaired (coherence repairs applied before "
                          "publication); 1 so far\n"),
              std::string::npos);
    ASSERT_GE(recorder.reports.size(), 2u);
    EXPECT_EQ(recorder.reports[0].incoherentSnapshots, 1u);
    EXPECT_EQ(recorder.reports[0].lastDropReason, SampleDropReason::incoherentSnapshot);
    EXPECT_EQ(recorder.reports[0].lastFailureKey, "installedApps.duplicateKey");
    // The second report belongs to the repaired sample. It ends the run of drops and clears the
    // last drop reason, though the sample before it was dropped.
    EXPECT_EQ(recorder.reports[1].repairedSamples, 1u);
    EXPECT_EQ(recorder.reports[1].repairTotals.droppedDuplicates, 1u);
    EXPECT_EQ(recorder.reports[1].consecutiveDrops, 0u);
    EXPECT_EQ(recorder.reports[1].lastDropReason, SampleDropReason::none);

    const auto snapshots = Published();
    EXPECT_EQ(snapshots[0]->generation, 2u);
    // Three rows were collected, and the duplicate of process 2 is gone.
    EXPECT_EQ(snapshots[0]->processes.size(), 2u);
    const ProviderHealthRecord* record = EngineRecord(*snapshots[0]);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->status, ProviderHealthStatus::degraded);
    EXPECT_EQ(record->summary,
              "1 sample dropped (1 incoherent snapshot, failing installedApps.duplicateKey), 1 in "
              "a row before this sample; 1 sample repaired (1 duplicate row dropped); this sample "
              "needed 1 repair.");
}

TEST_F(SamplingEngineTest, PausedEngineSamplesOnlyOnRequest) {
    Make(UpdateSpeed::paused);
    engine->Start();
    // The engine has reached its wait without a deadline, so the empty request list is a real
    // result and not just a check made too early.
    ASSERT_TRUE(clock.WaitForIdle(1));
    EXPECT_TRUE(Requests().empty());

    engine->RequestImmediateSample();
    ASSERT_TRUE(WaitForPublished(1));
    // Publication happens before the engine returns to its wait. Waiting for the second idle makes
    // sure that the 50 ms below fall between two attempts.
    ASSERT_TRUE(clock.WaitForIdle(2));
    clock.Advance(50ms);
    engine->RequestImmediateSample();
    ASSERT_TRUE(WaitForPublished(2));
    ASSERT_TRUE(clock.WaitForIdle(3));
    engine->Stop();

    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    // A paused engine has no cadence of its own, so requests made on demand carry the normal one.
    EXPECT_EQ(requests[0].cadence, kNormalCadence);
    EXPECT_TRUE(requests[0].resetBaselines);
    EXPECT_EQ(requests[0].elapsed, kNormalCadence);
    EXPECT_EQ(recorder.resets, 1);
    EXPECT_EQ(requests[1].cadence, kNormalCadence);
    EXPECT_FALSE(requests[1].resetBaselines);
    // The real time since the first attempt, not the cadence.
    const auto gap = std::chrono::duration_cast<std::chrono::nanoseconds>(recorder.starts[1] -
                                                                          recorder.starts[0]);
    // The collection takes 1 ms and the test adds 50 ms, so the starts lie 51 ms apart.
    EXPECT_GE(requests[1].elapsed, 50'000'000);
    EXPECT_EQ(requests[1].elapsed, gap.count());
    EXPECT_EQ(Published().size(), 2u);
}

TEST_F(SamplingEngineTest, SpeedChangeDuringCollectionDiscardsItsResult) {
    Make(UpdateSpeed::high);
    source.during = [this](const SampleRequest& request) {
        // Setting the speed already in force must not discard the running collection, so
        // generation 1 is published. The real change in attempt 2 discards that result, and
        // generation 3 comes next.
        if (request.sequence == 1) engine->SetUpdateSpeed(UpdateSpeed::high);  // no change
        if (request.sequence == 2) engine->SetUpdateSpeed(UpdateSpeed::medium);
    };
    engine->Start();
    ASSERT_TRUE(WaitForPublished(2));
    engine->Stop();

    const auto published = Published();
    EXPECT_EQ(published[0]->generation, 1u);
    EXPECT_EQ(published[1]->generation, 3u);
    const auto requests = Requests();
    EXPECT_EQ(requests[1].cadence, kHighCadence);
    EXPECT_EQ(requests[2].cadence, 500'000'000);
    // The new cadence starts at once rather than after a slot of the old one.
    EXPECT_EQ(requests[2].elapsed, std::chrono::nanoseconds(kPassTakes).count());
}

TEST_F(SamplingEngineTest, PausingAndResumingResetsBaselines) {
    Make(UpdateSpeed::high);
    engine->Start();
    ASSERT_TRUE(WaitForPublished(1));
    engine->SetUpdateSpeed(UpdateSpeed::paused);
    ASSERT_TRUE(clock.WaitForIdle(1));  // no collection still under way
    // Counted once the engine is idle, so this number is also the index of the first request after
    // resuming.
    const std::size_t beforeResume = Requests().size();
    engine->SetUpdateSpeed(UpdateSpeed::high);
    ASSERT_TRUE(WaitForRequests(beforeResume + 1));
    engine->Stop();
    EXPECT_TRUE(Requests()[beforeResume].resetBaselines);
}

TEST_F(SamplingEngineTest, ThrowingConsumerDoesNotStopSampling) {
    // The hook throws after the snapshot has been recorded, so the wait below still sees each
    // publication.
    Make(UpdateSpeed::high, [] { throw std::runtime_error("consumer failed"); });
    engine->Start();
    ASSERT_TRUE(WaitForPublished(3));
    engine->Stop();
    const ProviderHealthRecord* record = EngineRecord(*Published().back());
    ASSERT_NE(record, nullptr);
    // An exception from the consumer is not counted as a dropped sample.
    EXPECT_EQ(record->status, ProviderHealthStatus::healthy);
}

TEST_F(SamplingEngineTest, NoCallbackAfterRequestStopReturns) {
    // Both callbacks count only on their way out, so a call that began before RequestStop
    // returned is already counted when the counts are read right after it.
    std::atomic<int> calls{0};
    engine = std::make_unique<SamplingEngine>(
        &source,
        [&](std::shared_ptr<const SystemSnapshot>) {
            std::this_thread::yield();
            ++calls;
        },
        UpdateSpeed::high,
        [&](SamplingDiagnostics) {
            std::this_thread::yield();
            ++calls;
        },
        &clock);
    // Every repaired snapshot is reported and then published: a stop that waits for the
    // report must still keep the publication out.
    source.script = [](std::uint64_t) { return Step::repairable; };
    ChainAttempts();
    // Repeated because the outcome depends on thread timing. Waiting for one, two or three more
    // calls in turn makes the stop land at different places between a report and its publication.
    for (int round = 0; round < 20; ++round) {
        const int before = calls.load();
        engine->Start();
        // These callbacks change the counter without a notification. The condition is looked at
        // again when the source records its next attempt and wakes the waiter.
        ASSERT_TRUE(recorder.WaitFor([&] { return calls.load() >= before + 1 + round % 3; }));
        engine->RequestStop();
        // Read between RequestStop and Join on purpose: the thread may still be running here, yet
        // no callback may start any more.
        const int atStop = calls.load();
        engine->Join();
        EXPECT_EQ(calls.load(), atStop) << "round " << round;
    }
}

TEST_F(SamplingEngineTest, ConsumerMayJoinAndRequestStop) {
    Make(UpdateSpeed::high, [this] {
        engine->Join();  // on the sampling thread: returns at once
        // Without this the engine would go on sampling, and the Join on the test's thread below
        // would not return.
        engine->RequestStop();
    });
    engine->Start();
    ASSERT_TRUE(WaitForPublished(1));
    engine->Join();
    EXPECT_EQ(Published().size(), 1u);
    // A stop asked for inside the callback takes effect before another collection starts.
    EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(SamplingEngineTest, StopDuringCollectionCountsNothing) {
    for (const Step step : {Step::null, Step::throws}) {
        Recorder local;
        ScriptedSource blocking(local, clock);
        blocking.script = [step](std::uint64_t) { return step; };
        // Holds the collection open until the engine is stopped. The condition is always false, so
        // the stop token is what ends the wait; a stop that came first makes it return at once.
        blocking.during = [](const SampleRequest& request) {
            std::mutex mutex;
            std::condition_variable_any never;
            std::unique_lock lock(mutex);
            never.wait(lock, request.stopToken, [] { return false; });
        };
        int calls = 0;
        SamplingEngine stopping(
            &blocking, [&](std::shared_ptr<const SystemSnapshot>) { ++calls; }, UpdateSpeed::high,
            [&](SamplingDiagnostics) { ++calls; }, &clock);
        ::testing::internal::CaptureStderr();
        stopping.Start();
        // The source records the request before it blocks, so the stop that follows comes after
        // the collection has begun.
        const bool collecting = local.WaitFor([&] { return !local.requests.empty(); });
        stopping.Stop();
        // The null or the exception arrives after the stop, so it is neither logged nor reported
        // as a failure.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(collecting);
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(SamplingEngineTest, SlowCollectionCountsAnOverrunAndSkipsMissedSlots) {
    Make(UpdateSpeed::high);
    source.during = [this](const SampleRequest& request) {
        // With the usual 1 ms the attempt lasts 601 ms and misses the slots at 250 and 500 ms.
        // Both are skipped rather than made up later.
        if (request.sequence == 1) clock.Advance(600ms);
    };
    ::testing::internal::CaptureStderr();
    engine->Start();
    const bool published = WaitForPublished(2);
    engine->Stop();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(published);

    EXPECT_NE(errors.find("kavo: sampling cadence overrun (collection exceeded cadence budget); "
                          "1 so far\n"),
              std::string::npos);
    // The next slot after 600 ms is at 750 ms from the slow attempt's start.
    EXPECT_GE(Requests()[1].elapsed, 750'000'000);
    // Exact equality works because the simulated clock jumps straight to the deadline.
    EXPECT_EQ(recorder.starts[1] - recorder.starts[0], 750ms);
    const ProviderHealthRecord* record = EngineRecord(*Published()[1]);
    ASSERT_NE(record, nullptr);
    EXPECT_NE(record->summary.find("; 1 cadence overrun"), std::string::npos);
}

TEST_F(SamplingEngineTest, StartIsIgnoredWhileAThreadExistsAndRestartContinues) {
    Make(UpdateSpeed::high);
    engine->Start();
    ASSERT_TRUE(WaitForPublished(1));
    // A thread is already running, so this call has no effect.
    engine->Start();
    engine->RequestStop();
    engine->Start();  // the old thread is not joined yet
    engine->Join();
    // Taken after the join, so the count can no longer grow. It serves as the index of the first
    // request after the restart.
    const std::size_t attempts = Requests().size();

    engine->Start();
    ASSERT_TRUE(WaitForRequests(attempts + 1));
    engine->Stop();
    const SampleRequest restart = Requests()[attempts];
    // Attempt numbers go on from the first run, while the baselines are reset and the elapsed time
    // is the cadence again, not the gap between the runs.
    EXPECT_EQ(restart.sequence, attempts + 1);
    EXPECT_TRUE(restart.resetBaselines);
    EXPECT_EQ(restart.elapsed, kHighCadence);
}

}  // namespace
}  // namespace kavo::core
