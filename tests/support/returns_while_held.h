#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "tests/support/poll_until.h"

namespace kavo::test_support {

// Runs `act` (a destructor, a stop) while something it must not wait for is still held, and
// tells whether it came back before `release` was called. The verdict is not a time: an `act`
// that waited for the held work could only return after the release, so a busy machine makes
// the test slower, never wrong. When `act` has not come back by `limit`, the held work is let go
// so that the test ends, and the answer is false.
inline bool ReturnsWhileHeld(const std::function<void()>& act, const std::function<void()>& release,
                             std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    std::packaged_task<void()> task(act);
    std::future<void> done = task.get_future();
    std::thread runner(std::move(task));
    const bool returned = PollUntil(
        [&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, limit);
    if (!returned) release();
    runner.join();
    done.get();
    return returned;
}

}  // namespace kavo::test_support
