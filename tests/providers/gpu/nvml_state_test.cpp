/*
 * These tests cover `NvidiaGpuState`, whose `Collect` returns the result it holds and starts reads
 * on a background thread, which delivers through a mailbox shared under a mutex. A test usually
 * calls `Collect`, waits until the reader is idle and calls `Collect` again, since only that
 * second call takes over the delivered result. Closing the gate keeps a read in flight, so that
 * its start can be observed. Sampling times are passed in by the test and read durations come from
 * the stub clock. The library must not be called on the sampling thread, which `TearDown` checks
 * after every fixture test.
 */
#include "providers/gpu/nvml_state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>

#include "tests/providers/gpu/nvml_stub_fixture.h"
#include "tests/support/returns_while_held.h"

namespace kavo::providers {
namespace {

using namespace nvml_test;

constexpr std::uint64_t kMs = 1'000'000;
constexpr std::uint64_t kSecond = 1'000 * kMs;
constexpr char kUuid[] = "GPU-5e1b7c3a-91d2-4f0e-8a6b-2c9d0e1f3a4b";
// This is appended to the held message when the read took longer than 100 ms.
constexpr char kWakeSentence[] =
    "; a read that slow had to wake the device, so it is not repeated every sample";

class NvidiaGpuStateTest : public NvmlStubTest {
  protected:
    void SetUp() override {
        NvmlStubTest::SetUp();
        state_ = std::make_unique<NvidiaGpuState>(StubBinding());
        // Paths and clock must be in place before the first `Collect`, because that call starts a
        // read which uses them.
        state_->paths = FixturePaths();
        state_->readClock = StubClock;
        // Every entry-point call made on this, the sampling thread, is counted.
        control->watchedThread = ThisThreadId();
    }
    void TearDown() override {
        // The gate has to open first, or a read still held by the test could not finish and the
        // wait below would fail.
        control->gateClosed = 0;
        // The state is already gone when a test has destroyed it itself.
        if (state_) {
            EXPECT_TRUE(WaitForIdle());
        }
        EXPECT_EQ(control->callsOnWatchedThread, 0);
        // Releasing the library on this thread is fine: that is the owner going away.
        control->watchedThread = 0;
        state_.reset();
        NvmlStubTest::TearDown();
    }

    NvidiaGpuResult Collect(std::uint64_t now) { return state_->Collect(request_, now); }

    // A read was started by the last Collect: it is still running or has delivered.
    bool ReadStarted() {
        // The reader changes the mailbox from its own thread, so both flags are read under its
        // mutex. A quick read may already have finished, which is why a pending result counts as
        // started too.
        std::lock_guard lock(state_->mailbox->mutex);
        return state_->mailbox->inFlight || state_->mailbox->hasPending;
    }

    bool WaitForIdle() {
        // Idle means only that the reader has finished. Its result stays in the mailbox until the
        // next `Collect`.
        return WaitUntil([this] {
            std::lock_guard lock(state_->mailbox->mutex);
            return !state_->mailbox->inFlight;
        });
    }

    void ScriptReadDelays(std::initializer_list<std::uint64_t> delaysMs) {
        for (const std::uint64_t ms : delaysMs) {
            // Delays are appended to those already scripted, and a read that is confirmed by a
            // second one uses up two of them.
            control->script.readDelaysNs[control->script.readDelayCount++] = ms * kMs;
        }
    }

    void AddCard() {
        KavoNvmlStubDevice& device = AddDevice(kUuid, "NVIDIA GeForce RTX 4070");
        device.powerMilliwatts = 250'000;
        device.limitMilliwatts = 300'000;
        device.clockMhz[0] = 1755;
    }

    core::SampleRequest request_{};
    // Held by pointer so that a test can replace or destroy the state before `TearDown`.
    std::unique_ptr<NvidiaGpuState> state_;
};

TEST_F(NvidiaGpuStateTest, FirstSampleStartsAReadAndLaterSamplesShowItsResult) {
    AddCard();
    ScriptReadDelays({20});
    // The first call does not wait for the read it starts, so it can only return the placeholder
    // with status 1.
    NvidiaGpuResult result = Collect(1 * kSecond);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.message, "NVML device telemetry has not been read");
    EXPECT_TRUE(ReadStarted());
    ASSERT_TRUE(WaitForIdle());

    // The next read starts at once, since the first was quick; it is held up here.
    control->gateClosed = 1;
    result = Collect(1 * kSecond + 250 * kMs);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.message, "NVML device telemetry collected");
    EXPECT_EQ(result.readDurationNs, 20 * kMs);
    ASSERT_EQ(result.devices.size(), 1u);
    EXPECT_EQ(result.devices[0].key.id, kUuid);
    EXPECT_EQ(result.devices[0].gpuDetails.powerDrawWatts.value, 250.0);
    EXPECT_EQ(result.devices[0].gpuDetails.currentClockHz.value, 1'755'000'000u);
    EXPECT_EQ(result.devices[0].detail, "0000:01:00.0 \u2022 nvidia");
    EXPECT_TRUE(ReadStarted());

    // The age counts from the start of the held read at 1 s, not from its pickup at 1.25 s: 1.5 s
    // - 1 s = 500 ms. The read in flight is still held by the gate and changes nothing.
    result = Collect(1 * kSecond + 500 * kMs);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.message, "NVML device telemetry held from a read 500 ms ago that took 20 ms");
    EXPECT_EQ(result.devices.size(), 1u);
}

// A slow success makes the following read wait until five seconds after the start of the held one,
// while a quick success lets it start with the next sample.
TEST_F(NvidiaGpuStateTest, ReadDurationDecidesWhetherTheNextReadWaits) {
    const struct {
        const char* name;
        std::initializer_list<std::uint64_t> delaysMs;
        int reads;                 // a slow success is confirmed by a second read
        // The pause is 50 ms: 400 + 50 + 30 = 480. A read of exactly 100 ms is not slow yet, so it
        // is neither confirmed nor spaced.
        std::uint64_t durationMs;  // the two reads and the pause between them
        bool spaced;
    } cases[] = {
        {"400 ms, then 30 ms", {400, 30}, 2, 480, true},
        {"exactly 100 ms", {100}, 1, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        control->Reset();
        state_ = std::make_unique<NvidiaGpuState>(StubBinding());
        state_->paths = FixturePaths();
        state_->readClock = StubClock;
        control->watchedThread = ThisThreadId();
        AddCard();
        ScriptReadDelays(c.delaysMs);
        const std::uint64_t start = 10 * kSecond;
        Collect(start);
        ASSERT_TRUE(WaitForIdle());
        EXPECT_EQ(control->readsStarted, c.reads);

        control->gateClosed = 1;  // a read started from here on stays in flight
        // This call takes over the delivered result and, unless the reads are spaced, starts the
        // next one straight away.
        NvidiaGpuResult result = Collect(start + 100 * kMs);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.readDurationNs, c.durationMs * kMs);
        EXPECT_EQ(ReadStarted(), !c.spaced);
        result = Collect(start + 200 * kMs);
        EXPECT_EQ(result.message, "NVML device telemetry held from a read 200 ms ago that took " +
                                      std::to_string(c.durationMs) + " ms" +
                                      (c.spaced ? kWakeSentence : ""));
        if (!c.spaced) continue;

        // The limit is inclusive: one nanosecond before start + 5 s nothing happens, and at
        // exactly start + 5 s the read begins.
        Collect(start + 5 * kSecond - 1);
        EXPECT_FALSE(ReadStarted());
        Collect(start + 5 * kSecond);
        EXPECT_TRUE(ReadStarted());
        // The read has to end before the next case resets the control block it is using.
        control->gateClosed = 0;
        ASSERT_TRUE(WaitForIdle());
    }
}

// A sampling time earlier than the held read makes the planned due time meaningless.
TEST_F(NvidiaGpuStateTest, ClockBeforeTheHeldReadStartsANewRead) {
    AddCard();
    ScriptReadDelays({400, 30});
    Collect(10 * kSecond);
    ASSERT_TRUE(WaitForIdle());
    // The slow read has been taken over here and the next one is due at 15 s, so no read starts.
    Collect(10 * kSecond + 1);
    EXPECT_FALSE(ReadStarted());
    control->gateClosed = 1;
    // With the clock back at 3 s, waiting for 15 s would block reads for 12 s. A new read starts
    // at once, and the age is shown as 0 instead of wrapping around.
    const NvidiaGpuResult result = Collect(3 * kSecond);
    EXPECT_TRUE(ReadStarted());
    EXPECT_EQ(result.message, std::string("NVML device telemetry held from a read 0 ms ago that "
                                          "took 480 ms") +
                                  kWakeSentence);
}

// A failure is spaced however quick it was, unlike a quick success. Its message is returned
// unchanged, without a note on its age.
TEST_F(NvidiaGpuStateTest, FailedReadsAreSpacedFiveSecondsAndKeepTheirMessage) {
    stubForVersioned = nullptr;
    const std::string absent =
        "libnvidia-ml.so(.1) not found on this system's library path -- no NVIDIA driver "
        "installed";
    Collect(10 * kSecond);
    ASSERT_TRUE(WaitForIdle());
    NvidiaGpuResult result = Collect(10 * kSecond + 1);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.message, absent);
    EXPECT_FALSE(ReadStarted());
    result = Collect(14 * kSecond);
    EXPECT_EQ(result.message, absent);
    EXPECT_FALSE(ReadStarted());
    // Five seconds after the failed read began at 10 s, the next attempt is due.
    Collect(15 * kSecond);
    EXPECT_TRUE(ReadStarted());
}

TEST_F(NvidiaGpuStateTest, DueTimeSaturates) {
    // The missing library makes the read fail, which is what brings in the five-second spacing.
    stubForVersioned = nullptr;
    // This lies about 3.7 s below the largest 64-bit value, so adding 5 s would wrap around to
    // about 1.29 s. Such a due time would already have passed and every sample would start a read.
    const std::uint64_t late = 18'446'744'070'000'000'000ull;
    Collect(late);
    ASSERT_TRUE(WaitForIdle());
    Collect(late + 1);
    EXPECT_EQ(state_->heldReadStartedNs, late);
    EXPECT_EQ(state_->nextReadDueNs, std::numeric_limits<std::uint64_t>::max());
    EXPECT_FALSE(ReadStarted());
}

TEST_F(NvidiaGpuStateTest, DestroyedDuringAReadReturnsAtOnceAndTheReaderCleansUp) {
    AddCard();
    ScriptReadDelays({400});
    control->gateClosed = 1;
    Collect(1 * kSecond);
    // The reader must be waiting at the gate before the state is destroyed, or the test might not
    // hit a read in progress.
    ASSERT_TRUE(WaitUntil([this] { return control->waiting.load() == 1; }));

    // This copy keeps the mailbox within reach after the state has gone.
    const std::shared_ptr<BackgroundReadMailbox<NvidiaGpuResult>> mailbox = state_->mailbox;
    ASSERT_TRUE(test_support::ReturnsWhileHeld([this] { state_.reset(); },
                                               [this] { control->gateClosed = 0; }))
        << "destroying the state waited for the read";
    EXPECT_EQ(control->shutdownCalls, 0);  // the reader still holds the library

    control->gateClosed = 0;
    // The reader clears `inFlight` only after it has released the library. The counts below rely
    // on that order, as they are checked without another wait.
    ASSERT_TRUE(WaitUntil([&] {
        std::lock_guard lock(mailbox->mutex);
        return !mailbox->inFlight;
    }));
    std::lock_guard lock(mailbox->mutex);
    EXPECT_FALSE(mailbox->hasPending);  // the late result was dropped
    EXPECT_TRUE(mailbox->cancelled);
    EXPECT_EQ(control->shutdownCalls, 1);
    // The library is shut down on the reader's thread, so its owner does not pay for it.
    EXPECT_NE(control->shutdownThread, ThisThreadId());
    EXPECT_EQ(closeCalls, 1);
}

TEST(HeldNvmlResult, AnnotatesOnlySuccessfulResults) {
    NvidiaGpuResult collected;
    collected.status = 0;
    collected.message = "NVML device telemetry collected";
    NvidiaGpuResult failed;
    failed.status = 2;
    failed.message = "nvmlDeviceGetCount_v2 failed: Unknown Error";
    const struct {
        const NvidiaGpuResult* held;
        std::uint64_t started;
        // The note depends on the exact nanoseconds, not on the milliseconds shown: 100'000'001 ns
        // reads as 100 ms and still counts as slow.
        std::uint64_t duration;
        // The age is cut to whole milliseconds, so 250'999'999 ns gives 250 ms, and a time before
        // the start gives 0.
        std::uint64_t now;
        std::string message;
    } cases[] = {
        {&collected, 1 * kSecond, 20 * kMs, 1 * kSecond + 250 * kMs + 999'999,
         "NVML device telemetry held from a read 250 ms ago that took 20 ms"},
        {&collected, 1 * kSecond, 100 * kMs + 1, 2 * kSecond,
         std::string("NVML device telemetry held from a read 1000 ms ago that took 100 ms") +
             kWakeSentence},
        {&collected, 5 * kSecond, 0, 1 * kSecond,
         "NVML device telemetry held from a read 0 ms ago that took 0 ms"},
        {&failed, 1 * kSecond, 0, 9 * kSecond, "nvmlDeviceGetCount_v2 failed: Unknown Error"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HeldNvmlResult(*c.held, c.started, c.duration, c.now).message, c.message);
    }
}

}  // namespace
}  // namespace kavo::providers
