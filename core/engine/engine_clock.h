#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>

namespace kavo::core {

// The steady clock the sampling engine reads and sleeps on, injectable so that tests drive the
// cadence in simulated time instead of sleeping.
class EngineClock {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;
    // A deadline that never comes: the wait ends only when `ready` holds or a stop is asked.
    static constexpr TimePoint kNever = TimePoint::max();

    virtual ~EngineClock() = default;
    virtual TimePoint Now() = 0;
    // Blocks on `condition` (whose waker holds `lock`'s mutex when it notifies) until `ready`
    // holds, `stop` is requested or the clock reaches `deadline`; returns `ready()`.
    virtual bool WaitUntil(std::condition_variable_any& condition,
                           std::unique_lock<std::mutex>& lock, const std::stop_token& stop,
                           TimePoint deadline, const std::function<bool()>& ready) = 0;
};

// The process's real steady clock.
EngineClock& SystemEngineClock();

}  // namespace kavo::core
