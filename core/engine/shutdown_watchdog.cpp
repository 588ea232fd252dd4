/*
 * Runs a deadline thread over state shared with the owner. Arm stores a deadline and wakes the
 * thread, which sleeps until that time and then ends the program through the callback. Disarm
 * clears the armed flag and stops the thread for good. The flags and the deadline are read and
 * written under the state's mutex, and destruction while still armed fires at once instead of
 * waiting for the deadline.
 */
#include "core/engine/shutdown_watchdog.h"

#include <cstdlib>
#include <stdexcept>

namespace kavo::core {
namespace {

// The abort backs up a callback that returns, so control never comes back to the caller.
[[noreturn]] void FireAndAbort(ShutdownWatchdog::HardExit hardExit, std::int32_t exitCode) {
    hardExit(exitCode);
    std::abort();
}

void RunWatchdog(const std::shared_ptr<ShutdownWatchdog::State>& state, std::stop_token stop) {
    std::unique_lock lock(state->mutex);
    for (;;) {
        if (stop.stop_requested()) return;
        state->wakeup.wait(lock, stop, [&] { return state->armed; });
        if (stop.stop_requested()) return;
        // The copy lets the wait notice a moved deadline: armed for 10 s and then for 5 s, the
        // predicate turns true and the loop waits again with the earlier time.
        const auto deadline = state->deadline;
        const bool changed = state->wakeup.wait_until(
            lock, stop, deadline, [&] { return !state->armed || state->deadline != deadline; });
        if (stop.stop_requested()) return;
        if (changed) continue;
        // Still armed with the same deadline, re-checked under the mutex, so a Disarm that
        // got the mutex first always wins.
        const auto hardExit = state->hardExit;
        const auto exitCode = state->exitCode;
        // Released first, so the callback does not run with the mutex held.
        lock.unlock();
        FireAndAbort(hardExit, exitCode);
    }
}

}  // namespace

ShutdownWatchdog::ShutdownWatchdog(HardExit hardExit, std::int32_t exitCode)
    : state_(std::make_shared<State>()) {
    if (hardExit == nullptr) {
        throw std::invalid_argument("ShutdownWatchdog requires a hard-exit callback");
    }
    state_->hardExit = hardExit;
    state_->exitCode = exitCode;
    thread_ = std::jthread([state = state_](std::stop_token stop) { RunWatchdog(state, stop); });
}

ShutdownWatchdog::~ShutdownWatchdog() {
    std::unique_lock lock(state_->mutex);
    if (state_->armed) {
        // Armed and never disarmed: teardown did not finish, so destruction must not either.
        const auto hardExit = state_->hardExit;
        const auto exitCode = state_->exitCode;
        lock.unlock();
        FireAndAbort(hardExit, exitCode);
    }
    lock.unlock();
    thread_.request_stop();
    state_->wakeup.notify_all();
    if (thread_.joinable()) thread_.join();
}

void ShutdownWatchdog::Arm(Clock::time_point deadline) {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->disarmed) return;
        if (!state_->armed || deadline < state_->deadline) state_->deadline = deadline;
        state_->armed = true;
    }
    state_->wakeup.notify_all();
}

void ShutdownWatchdog::Disarm() {
    {
        std::lock_guard lock(state_->mutex);
        state_->armed = false;
        state_->disarmed = true;
    }
    thread_.request_stop();
    state_->wakeup.notify_all();
}

}  // namespace kavo::core
