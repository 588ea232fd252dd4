#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

namespace kavo::host::linux_client {

// One queue that the GUI thread fills and one worker thread drains.
template <typename Request>
struct RequestWorker {
    std::jthread thread;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Request> queue;
    bool accepting = true;

    // Starts the thread through the owner's factory `start`, when it has one, to run `body`; a
    // thread that cannot be started leaves the worker refusing every request.
    template <typename Start, typename Body>
    void StartWith(const Start& start, Body body) {
        if (!start) return;
        try {
            thread = start(std::move(body));
        } catch (const std::exception&) {
            accepting = false;
        }
    }

    // The worker thread's wait: the oldest request, or nothing once `stop` is requested.
    std::optional<Request> WaitAndPop(std::stop_token stop) {
        std::unique_lock lock(mutex);
        wake.wait(lock, stop, [this] { return !queue.empty(); });
        if (stop.stop_requested() || queue.empty()) return std::nullopt;
        std::optional<Request> request(std::move(queue.front()));
        queue.pop_front();
        return request;
    }

    // Queues `request` unless the worker stopped accepting or `limit` requests already wait;
    // the one being executed does not count.
    bool TryPush(Request request, std::size_t limit) {
        {
            std::lock_guard lock(mutex);
            if (!accepting || queue.size() >= limit) return false;
            queue.push_back(std::move(request));
        }
        wake.notify_one();
        return true;
    }

    // Shutdown's first step: refuse new requests, drop the waiting ones, ask the thread to stop.
    void Stop() {
        {
            std::lock_guard lock(mutex);
            queue.clear();
            accepting = false;
        }
        if (thread.joinable()) thread.request_stop();
        wake.notify_all();
    }

    // Shutdown's last step, after Stop.
    void Join() {
        if (thread.joinable()) thread.join();
    }

    std::size_t Waiting() {
        std::lock_guard lock(mutex);
        return queue.size();
    }
};

}  // namespace kavo::host::linux_client
