#pragma once

#include <functional>

#include "providers/dbus/sd_bus_types.h"

class QObject;
class QSocketNotifier;
class QTimer;

namespace kavo::host::linux_client::detail {

// Services one sd-bus connection from the Qt event loop of the GUI thread: a read notifier on
// the connection's descriptor drains it until it is idle, a write notifier (made on first need)
// is enabled only while sd-bus has output queued, and a single-shot timer wakes the connection at
// its next time-out (a method call without a reply). A connection error disables the notifiers for
// good, until the pump is attached to a new connection.
class DesktopBusPump {
  public:
    DesktopBusPump() = default;
    DesktopBusPump(const DesktopBusPump&) = delete;
    DesktopBusPump& operator=(const DesktopBusPump&) = delete;

    // Creates the notifiers and the timer as children of `owner`; false when the connection
    // has no descriptor. `onConnectionError` runs once, after the notifiers were disabled.
    bool Attach(QObject* owner, sd_bus* bus, std::function<void()> onConnectionError = {});

    // Drains the connection now. Called from inside a drain (a handler that sent a request),
    // it drains on the next loop turn instead: sd-bus refuses a nested process call, and that
    // refusal would look like a connection error.
    void Pump();

    bool Attached() const { return readNotifier_ != nullptr; }

    // Drops the notifiers and the timer ahead of the connection its owner is about to release.
    // Safe from inside the pump's own error callback: they go on a later loop turn.
    void Detach();

  private:
    void Drain();
    // Arms the write notifier and the timer for what the idle connection waits for.
    void Rearm();

    QObject* owner_ = nullptr;
    sd_bus* bus_ = nullptr;
    QSocketNotifier* readNotifier_ = nullptr;
    QSocketNotifier* writeNotifier_ = nullptr;
    QTimer* timer_ = nullptr;
    std::function<void()> onConnectionError_;
    bool draining_ = false;
    bool drainQueued_ = false;
    bool failed_ = false;
};

// Milliseconds from `nowUsec` until the absolute `deadlineUsec` (both CLOCK_MONOTONIC), rounded
// up, 0 once it has passed, at most INT32_MAX.
int BusTimeoutMs(unsigned long long deadlineUsec, unsigned long long nowUsec);

}  // namespace kavo::host::linux_client::detail
