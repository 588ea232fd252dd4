#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "core/settings/settings_record.h"

namespace kavo::host::linux_client {

// Settings leave the GUI thread here. One pending slot coalesces any burst of changes into one
// write of the newest state, and the file is written outside the lock so the GUI thread never
// waits for the disk.
class SettingsWriter {
  public:
    using Write = std::function<void(const core::SettingsRecord&)>;

    // The worker thread's loop: writes each pending record through `write` until `stop`; a
    // stop with a record still pending writes it first.
    void Run(std::stop_token stop, const Write& write);
    // Hands the worker the newest state; `theme` replaces the record's theme when set.
    void Offer(const core::SettingsRecord& record, const std::optional<core::ThemeMode>& theme);
    // Runs `write` on the calling thread once the worker's write in progress has landed,
    // dropping the pending record it makes stale.
    bool WriteNow(const std::function<bool()>& write);
    bool HasPending();
    // Asks the worker to finish; Join waits until it has.
    void Stop();
    void Join();
    // The record no write has taken yet, for the last write at shutdown.
    std::optional<core::SettingsRecord> TakePending();

    // A settings file that could not be read or moved aside is never overwritten.
    bool writesBlocked = false;
    // Set for a self-test run: nothing is offered or written, quietly.
    bool held = false;
    std::atomic<bool> blockReported{false};
    std::jthread thread;

  private:
    std::mutex mutex;
    std::condition_variable_any wake;
    std::optional<core::SettingsRecord> pending;
    // Set while a settings file write runs, by the worker or by WriteNow, so that the two
    // never write at once.
    bool busy = false;
};

}  // namespace kavo::host::linux_client
