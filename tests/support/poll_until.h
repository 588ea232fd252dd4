#pragma once

#include <chrono>
#include <thread>

namespace kavo::test_support {

// Asks `done` every few milliseconds until it holds or `limit` has passed, and gives its last
// answer. The limit only ends a test that would otherwise hang, so it is generous: a verdict
// waits for a condition, never for a time a busy machine can exceed.
template <typename Done>
bool PollUntil(Done done, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace kavo::test_support
