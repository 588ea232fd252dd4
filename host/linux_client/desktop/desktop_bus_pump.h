#pragma once

#include <functional>

#include "providers/dbus/sd_bus_types.h"

class QObject;
class QSocketNotifier;

namespace kavo::host::linux_client::detail {

// Services one sd-bus connection from the Qt event loop of the GUI thread: a read notifier on
// the connection's descriptor drains it until it is idle. A connection error disables the
// notifier for good. The connection's own time-outs are not scheduled; callers that need a
// limit keep a timer of their own.
class DesktopBusPump {
  public:
    DesktopBusPump() = default;
    DesktopBusPump(const DesktopBusPump&) = delete;
    DesktopBusPump& operator=(const DesktopBusPump&) = delete;

    // Creates the notifier as a child of `owner`; false when the connection has no descriptor.
    // `onConnectionError` runs once, after the notifier was disabled.
    bool Attach(QObject* owner, sd_bus* bus, std::function<void()> onConnectionError = {});

    // Drains the connection now. Called from inside a drain (a handler that sent a request),
    // it drains on the next loop turn instead: sd-bus refuses a nested process call, and that
    // refusal would look like a connection error.
    void Pump();

    bool Attached() const { return notifier_ != nullptr; }

    // Drops the notifier ahead of the connection its owner is about to release.
    void Detach();

  private:
    void Drain();

    QObject* owner_ = nullptr;
    sd_bus* bus_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> onConnectionError_;
    bool draining_ = false;
    bool drainQueued_ = false;
    bool failed_ = false;
};

}  // namespace kavo::host::linux_client::detail
