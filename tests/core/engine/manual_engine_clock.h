#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "core/engine/engine_clock.h"

namespace kavo::core {

// Simulated time for the sampling engine. Time moves only when the test advances it or when
// the engine sleeps towards a deadline: such a sleep jumps the clock straight to the deadline,
// so cadence runs as fast as the machine allows and every interval is exact. A sleep without a
// deadline (paused) blocks until the engine is woken, and counts as the engine being idle.
class ManualEngineClock final : public EngineClock {
  public:
    TimePoint Now() override {
        std::lock_guard guard(mutex_);
        return now_;
    }

    bool WaitUntil(std::condition_variable_any& condition, std::unique_lock<std::mutex>& lock,
                   const std::stop_token& stop, TimePoint deadline,
                   const std::function<bool()>& ready) override {
        if (ready() || stop.stop_requested()) return ready();
        if (deadline != kNever) {
            std::lock_guard guard(mutex_);
            if (now_ < deadline) now_ = deadline;
            return ready();
        }
        {
            std::lock_guard guard(mutex_);
            ++idleWaits_;
        }
        idle_.notify_all();
        return condition.wait(lock, stop, ready);
    }

    void Advance(std::chrono::nanoseconds step) {
        std::lock_guard guard(mutex_);
        now_ += step;
    }

    // Waits (bounded, as a guard against a hung engine) until the engine has gone idle
    // `count` times in all.
    bool WaitForIdle(std::uint64_t count) {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, std::chrono::seconds(10), [&] { return idleWaits_ >= count; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable idle_;
    TimePoint now_{std::chrono::hours(1)};
    std::uint64_t idleWaits_ = 0;
};

}  // namespace kavo::core
