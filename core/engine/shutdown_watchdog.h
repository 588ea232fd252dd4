#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

namespace kavo::core {

// Ends the program when an orderly teardown hangs: once armed, a thread of its own calls the
// hard-exit callback at the deadline unless the owner disarms it first.
class ShutdownWatchdog {
  public:
    using Clock = std::chrono::steady_clock;
    using HardExit = void (*)(int) noexcept;

    struct State {
        std::mutex mutex;
        std::condition_variable_any wakeup;
        Clock::time_point deadline{};
        HardExit hardExit = nullptr;
        std::int32_t exitCode = 0;
        bool armed = false;
        bool disarmed = false;
    };

    // Throws std::invalid_argument when hardExit is null.
    ShutdownWatchdog(HardExit hardExit, std::int32_t exitCode);
    ~ShutdownWatchdog();

    ShutdownWatchdog(const ShutdownWatchdog&) = delete;
    ShutdownWatchdog& operator=(const ShutdownWatchdog&) = delete;

    // Sets the deadline, or moves it earlier; ignored once disarmed.
    void Arm(Clock::time_point deadline);
    // Teardown is complete: the watchdog can never fire afterwards.
    void Disarm();

  private:
    std::shared_ptr<State> state_;
    std::jthread thread_;
};

}  // namespace kavo::core
