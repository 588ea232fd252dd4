#include "host/linux_client/volumes/volume_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "tests/support/returns_while_held.h"
#include "tests/support/sanitizer_slowdown.h"

namespace kavo::host::linux_client {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const VolumeFigures kFigures{1000, 400, 300, "Data", "/data", "/dev/sdb1"};

std::vector<std::string> Paths(const char* prefix, int count) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) paths.push_back(prefix + std::to_string(i));
    return paths;
}

// A measurement that never returns until the test ends: a dead network share.
class Gate {
  public:
    Gate() : state_(std::make_shared<State>()) {}
    ~Gate() { Open(); }
    void Open() const {
        const std::lock_guard lock(state_->mutex);
        state_->open = true;
        state_->opened.notify_all();
    }
    VolumeProbe::ProbeFunction Blocked() const {
        return [state = state_](const std::string&) -> std::optional<VolumeFigures> {
            std::unique_lock lock(state->mutex);
            state->opened.wait(lock, [&] { return state->open; });
            return kFigures;
        };
    }

  private:
    struct State {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    std::shared_ptr<State> state_;
};

TEST(VolumeProbe, AHungMeasurementCostsOneThreadAndNeverTheCallersTime) {
    const Gate gate;
    std::atomic<int> threads{0};
    VolumeProbe probe(std::make_shared<VolumeProbe::Shared>(
        gate.Blocked(), VolumeProbe::Limits{64, 2000ms, 5000ms},
        [&threads](std::function<void()> body) {
            ++threads;
            std::thread(std::move(body)).detach();
        }));
    // Each call comes back while the measurement is still held: it waited for its own budget at
    // most, never for the measurement.
    const Clock::time_point start = Clock::now();
    VolumeProbeStatus first{};
    EXPECT_TRUE(test_support::ReturnsWhileHeld(
        [&] { first = probe.ProbeAll({"/dead"}, 150ms)[0].status; }, [&] { gate.Open(); }));
    EXPECT_EQ(first, VolumeProbeStatus::pending);
    EXPECT_GE(Clock::now() - start, 150ms);

    std::vector<VolumeProbeResult> again;
    EXPECT_TRUE(test_support::ReturnsWhileHeld(
        [&] {
            again = probe.ProbeAll({"/dead", "/dead"}, 60s);
        },
        [&] { gate.Open(); }))
        << "nothing new started, so nothing to wait for, whatever the budget";
    EXPECT_EQ(again, std::vector<VolumeProbeResult>(2, VolumeProbeResult{}));
    EXPECT_EQ(threads, 1) << "no second thread for a path in flight";

    // 63 more dead paths fill the slots; the 65th path is never measured.
    probe.ProbeAll(Paths("/dead", 63), 0ms);
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(probe.ProbeAll({"/sixty-fifth"}, 50ms)[0].status, VolumeProbeStatus::pending);
    }
    EXPECT_EQ(threads, 64) << "no 65th thread";
}

TEST(VolumeProbe, ReportsThePreviousResultUntilTheRefreshCountsAsHung) {
    const Gate gate;
    // The probe threads outlive the test's locals until the gate opens: they own what they use.
    const auto calls = std::make_shared<std::atomic<int>>(0);
    VolumeProbe probe(
        [calls, blocked = gate.Blocked()](const std::string& path) -> std::optional<VolumeFigures> {
            if ((*calls)++ == 0) return kFigures;
            return blocked(path);
        },
        {64, 50ms, 600ms});
    EXPECT_EQ(probe.ProbeAll({"/share"}, 2000ms)[0],
              (VolumeProbeResult{VolumeProbeStatus::ready, kFigures}));
    std::this_thread::sleep_for(60ms);
    // The refresh starts inside the next call, so between these two instants; a busy machine
    // may delay any call, so each answer is judged by when it certainly came.
    const Clock::time_point refreshStart = Clock::now();
    const VolumeProbeStatus first = probe.ProbeAll({"/share"}, 20ms)[0].status;
    const Clock::time_point refreshStarted = Clock::now();
    if (refreshStarted - refreshStart < 600ms) {
        EXPECT_EQ(first, VolumeProbeStatus::ready) << "the refresh hangs, the last figures stand";
    }
    while (Clock::now() - refreshStart < 450ms) {
        const VolumeProbeStatus status = probe.ProbeAll({"/share"}, 0ms)[0].status;
        if (Clock::now() - refreshStart < 600ms) EXPECT_EQ(status, VolumeProbeStatus::ready);
        std::this_thread::sleep_for(50ms);
    }
    std::this_thread::sleep_until(refreshStarted + 650ms);
    EXPECT_EQ(probe.ProbeAll({"/share"}, 0ms)[0], VolumeProbeResult{});
    EXPECT_EQ(*calls, 2);
}

TEST(VolumeProbe, ReusesFreshResultsAndReportsFailedMeasurements) {
    std::atomic<int> calls{0};
    VolumeProbe probe(
        [&](const std::string& path) -> std::optional<VolumeFigures> {
            ++calls;
            if (path == "/gone") return std::nullopt;
            if (path == "/throws") throw std::runtime_error("broken");
            return kFigures;
        },
        // Fresh for the whole test, however slowly a busy machine runs it.
        {64, std::chrono::minutes(10), std::chrono::minutes(10)});
    const std::vector<VolumeProbeResult> first =
        probe.ProbeAll({"/data", "/gone", "/throws", "/data"}, 2000ms);
    const VolumeProbeResult ready{VolumeProbeStatus::ready, kFigures};
    const VolumeProbeResult unavailable{VolumeProbeStatus::unavailable, {}};
    EXPECT_EQ(first, (std::vector<VolumeProbeResult>{ready, unavailable, unavailable, ready}));
    EXPECT_EQ(calls, 3);

    EXPECT_EQ(probe.ProbeAll({"/data", "/gone"}, 2000ms),
              (std::vector<VolumeProbeResult>{ready, unavailable}));
    EXPECT_EQ(calls, 3) << "fresh results are reused, nothing is measured again";
    EXPECT_TRUE(probe.ProbeAll({}, 2000ms).empty());
}

TEST(VolumeProbe, PrunesPathsNoLongerAskedAbout) {
    auto shared = std::make_shared<VolumeProbe::Shared>(
        [](const std::string&) { return std::optional<VolumeFigures>(kFigures); },
        VolumeProbe::Limits{});
    VolumeProbe probe(shared);
    // Every first probe must have come back: one still running is kept until it does.
    probe.ProbeAll(Paths("/m", 300), 2000ms * test_support::kSanitizerSlowdown);
    const std::vector<std::string> kept = Paths("/m", 10);
    probe.ProbeAll(kept, 2000ms);
    const std::lock_guard lock(shared->mutex);
    std::vector<std::string> remaining;
    for (const auto& [path, entry] : shared->entries) remaining.push_back(path);
    std::sort(remaining.begin(), remaining.end());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(remaining, expected);
}

// A failed start of any kind leaves the path as if no start had been tried: a throw that
// left it in flight would keep it pending for ever and lose one of the 64 slots.
TEST(VolumeProbe, AFailedStartUndoesItsBookkeeping) {
    std::atomic<int> failures{2};
    const auto starter = [&](std::function<void()> body) {
        const int left = failures--;
        if (left == 2) throw std::bad_alloc();
        if (left == 1)
            throw std::system_error(
                std::make_error_code(std::errc::resource_unavailable_try_again));
        std::thread(std::move(body)).detach();
    };
    auto shared = std::make_shared<VolumeProbe::Shared>(
        [](const std::string&) { return std::optional<VolumeFigures>(kFigures); },
        VolumeProbe::Limits{}, starter);
    VolumeProbe probe(shared);
    const auto neverStarted = [&] {
        const std::lock_guard lock(shared->mutex);
        const VolumeProbe::Entry& entry = shared->entries.at("/data");
        return shared->outstanding == 0 && !entry.inFlight && entry.startedSerial == 0 &&
               !entry.completed;
    };

    EXPECT_THROW(probe.ProbeAll({"/data"}, 100ms), std::bad_alloc);
    EXPECT_TRUE(neverStarted());
    EXPECT_EQ(probe.ProbeAll({"/data"}, 100ms)[0], VolumeProbeResult{})
        << "no thread to be had: absorbed, pending";
    EXPECT_TRUE(neverStarted());
    EXPECT_EQ(probe.ProbeAll({"/data"}, 2000ms)[0].status, VolumeProbeStatus::ready);
}

TEST(VolumeProbeLive, MeasuresTheRootAndNotAMissingPath) {
    const std::vector<VolumeProbeResult> results =
        VolumeProbe::Instance().ProbeAll({"/", "/nonexistent-kavo-volume"}, 5000ms);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].status, VolumeProbeStatus::ready);
    EXPECT_GT(results[0].figures.totalBytes, 0);
    EXPECT_EQ(results[0].figures.rootPath, "/");
    EXPECT_EQ(results[1], (VolumeProbeResult{VolumeProbeStatus::unavailable, {}}));
}

}  // namespace
}  // namespace kavo::host::linux_client
