#pragma once

#include <csignal>
#include <functional>
#include <memory>

namespace kavo::host::linux_client {

// While it lives, SIGTERM and SIGINT no longer end the process on the spot: each arrives as a
// call of `onSignal` (with the signal's number) on the thread that made the relay, so that work
// in progress, such as a recording's file, can be finished before the program ends. At the
// first signal, and when the relay goes, the dispositions in force before are back, so a second
// signal acts as it always did. A signal the process ignored stays ignored. One relay at a time.
class TerminationSignalRelay {
  public:
    // Null when another relay lives or the pipe cannot be made.
    static std::unique_ptr<TerminationSignalRelay> Install(std::function<void(int)> onSignal);
    ~TerminationSignalRelay();
    TerminationSignalRelay(const TerminationSignalRelay&) = delete;
    TerminationSignalRelay& operator=(const TerminationSignalRelay&) = delete;

  private:
    struct Impl;
    explicit TerminationSignalRelay(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace kavo::host::linux_client
