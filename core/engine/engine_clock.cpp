#include "core/engine/engine_clock.h"

namespace kavo::core {
namespace {

class SteadyEngineClock final : public EngineClock {
  public:
    TimePoint Now() override { return std::chrono::steady_clock::now(); }

    bool WaitUntil(std::condition_variable_any& condition, std::unique_lock<std::mutex>& lock,
                   const std::stop_token& stop, TimePoint deadline,
                   const std::function<bool()>& ready) override {
        // The far deadline is not handed to the timed wait, whose conversion could overflow.
        if (deadline == kNever) return condition.wait(lock, stop, ready);
        return condition.wait_until(lock, stop, deadline, ready);
    }
};

}  // namespace

EngineClock& SystemEngineClock() {
    static SteadyEngineClock clock;
    return clock;
}

}  // namespace kavo::core
