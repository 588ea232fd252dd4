#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "core/engine/snapshot_source.h"

// A single-flight read on a detached thread of its own. The owner and the running reader
// share the mailbox; the reader touches nothing else but what its read function holds, so
// the owner can go away while a read is still running.
namespace kavo::providers {

// A read slower than this had to wake the device: it is confirmed by one more read, and the
// owner then waits before reading again.
inline constexpr std::uint64_t kSlowBackgroundReadNs = 100'000'000;
inline constexpr std::chrono::nanoseconds kBackgroundRereadPause{50'000'000};

template <typename T>
struct BackgroundReadMailbox {
    std::mutex mutex;  // guards every field below except `cancelled`
    T pending{};
    std::uint64_t pendingReadStartedNs = 0;
    bool hasPending = false;
    std::atomic<bool> cancelled{false};  // set once, by the owner's destructor
    bool inFlight = false;
    bool accepting = true;  // a result delivered after the owner is gone is dropped
};

// What a read function receives to see whether its owner has gone.
using BackgroundReadCancelled = std::shared_ptr<const std::atomic<bool>>;

namespace detail {

inline std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) noexcept {
    return a > UINT64_MAX - b ? UINT64_MAX : a + b;
}

template <typename T, typename Read>
void RunBackgroundRead(std::shared_ptr<BackgroundReadMailbox<T>> mailbox,
                       core::SampleRequest request, std::uint64_t now, std::optional<Read> read) {
    const BackgroundReadCancelled cancelled(mailbox, &mailbox->cancelled);
    std::optional<T> result;
    try {
        T first = (*read)(request, now, cancelled);
        if (first.status == 0 && first.readDurationNs > kSlowBackgroundReadNs) {
            std::this_thread::sleep_for(kBackgroundRereadPause);
            T second = (*read)(request, now, cancelled);
            const std::uint64_t total = SaturatingAdd(
                SaturatingAdd(first.readDurationNs,
                              static_cast<std::uint64_t>(kBackgroundRereadPause.count())),
                second.readDurationNs);
            result.emplace(second.status == 0 ? std::move(second) : std::move(first));
            result->readDurationNs = total;
        } else {
            result.emplace(std::move(first));
        }
    } catch (...) {
        result.reset();
    }
    // Whatever the read holds goes first, so that once the flight is over nothing of it is
    // held here any more; when the owner has gone, its last release happens on this thread.
    read.reset();
    std::lock_guard lock(mailbox->mutex);
    mailbox->inFlight = false;
    if (result && mailbox->accepting) {
        mailbox->pending = std::move(*result);
        mailbox->pendingReadStartedNs = now;
        mailbox->hasPending = true;
    }
}

}  // namespace detail

// Starts `read` on a detached thread unless one is in flight or the owner has gone; true when
// a reader was started. `read(request, now, cancelled)` returns the T to deliver; a read that
// succeeds slowly is repeated once after a pause, and the pair counts as one slow read.
template <typename T, typename Read>
bool StartBackgroundRead(const std::shared_ptr<BackgroundReadMailbox<T>>& mailbox,
                         const core::SampleRequest& request, std::uint64_t now, Read read) {
    {
        std::lock_guard lock(mailbox->mutex);
        if (!mailbox->accepting || mailbox->inFlight) return false;
        mailbox->inFlight = true;
    }
    try {
        std::thread(detail::RunBackgroundRead<T, Read>, mailbox, request, now,
                    std::optional<Read>(std::move(read)))
            .detach();
    } catch (...) {
        // No thread this time; a later sample tries again.
        std::lock_guard lock(mailbox->mutex);
        mailbox->inFlight = false;
        return false;
    }
    return true;
}

}  // namespace kavo::providers
