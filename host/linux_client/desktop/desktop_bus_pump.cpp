/*
 * Lets the Qt event loop run an sd-bus connection. After Attach, socket activity and time-outs all
 * lead to Pump, which runs Drain; Drain processes messages until none are left and then either has
 * Rearm set the next wake-up or stops the pump on an error. Handlers run inside Drain and may call
 * Pump or Detach themselves, so the flags and the bus pointer are checked again after each step.
 */
#include "host/linux_client/desktop/desktop_bus_pump.h"

#include <poll.h>

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdint>
#include <ctime>
#include <limits>

#include "providers/dbus/sd_bus_binding.h"

namespace kavo::host::linux_client::detail {
namespace {

std::uint64_t MonotonicUsec() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000u +
           static_cast<std::uint64_t>(now.tv_nsec) / 1000u;
}

}  // namespace

int BusTimeoutMs(unsigned long long deadlineUsec, unsigned long long nowUsec) {
    // Tested before the subtraction, which is unsigned and would wrap for a deadline already past.
    // With 2500 and 1000 the rest is 1500 µs, which gives 2 ms.
    if (deadlineUsec <= nowUsec) return 0;
    const unsigned long long left = deadlineUsec - nowUsec;
    // Rounded up without adding first, so a deadline near the end of the range cannot wrap.
    const unsigned long long ms = left / 1000 + (left % 1000 != 0 ? 1 : 0);
    constexpr auto kLongest = static_cast<unsigned long long>(std::numeric_limits<int>::max());
    return ms > kLongest ? std::numeric_limits<int>::max() : static_cast<int>(ms);
}

bool DesktopBusPump::Attach(QObject* owner, sd_bus* bus, std::function<void()> onConnectionError) {
    // The descriptor is checked before any member changes, so a failed Attach leaves the pump as
    // it was.
    const int fd = providers::SdBusGetFd(bus);
    if (fd < 0) return false;
    owner_ = owner;
    bus_ = bus;
    onConnectionError_ = std::move(onConnectionError);
    failed_ = false;
    readNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, owner);
    timer_ = new QTimer(owner);
    timer_->setSingleShot(true);
    QObject::connect(readNotifier_, &QSocketNotifier::activated, owner, [this] { Pump(); });
    QObject::connect(timer_, &QTimer::timeout, owner, [this] { Pump(); });
    return true;
}

void DesktopBusPump::Detach() {
    // Deleted later: Detach may run inside a notifier's own activation.
    for (QSocketNotifier* notifier : {readNotifier_, writeNotifier_}) {
        if (notifier == nullptr) continue;
        notifier->setEnabled(false);
        QObject::disconnect(notifier, nullptr, owner_, nullptr);
        notifier->deleteLater();
    }
    if (timer_ != nullptr) {
        timer_->stop();
        QObject::disconnect(timer_, nullptr, owner_, nullptr);
        timer_->deleteLater();
    }
    readNotifier_ = nullptr;
    writeNotifier_ = nullptr;
    timer_ = nullptr;
    // Tells a Drain further up the stack to stop: its loop and the check after it both look at
    // this pointer.
    bus_ = nullptr;
}

void DesktopBusPump::Pump() {
    // Also catches a queued drain that arrives after Detach or after a connection error.
    if (!readNotifier_ || failed_) return;
    if (!draining_) {
        Drain();
        return;
    }
    if (drainQueued_) return;
    // One queued drain serves any number of nested calls. The flag is cleared before Pump runs, so
    // handlers in that drain can queue another.
    drainQueued_ = true;
    QTimer::singleShot(0, owner_, [this] {
        drainQueued_ = false;
        Pump();
    });
}

void DesktopBusPump::Drain() {
    draining_ = true;
    int result = 0;
    do {
        // A positive result means that something was processed and more may wait, 0 that the
        // connection is idle, and a negative one that it failed.
        result = providers::SdBusProcess(bus_, nullptr);
    } while (result > 0 && !failed_ && bus_ != nullptr);
    draining_ = false;
    // A handler may have detached the pump (its owner tore the connection down).
    if (bus_ == nullptr || failed_) return;
    if (result >= 0) {
        Rearm();
        return;
    }
    failed_ = true;
    readNotifier_->setEnabled(false);
    if (writeNotifier_ != nullptr) writeNotifier_->setEnabled(false);
    timer_->stop();
    // Called through a copy, because the callback may attach the pump anew and so replace the
    // stored function while it runs.
    const auto onConnectionError = onConnectionError_;
    if (onConnectionError) onConnectionError();
}

void DesktopBusPump::Rearm() {
    const int events = providers::SdBusGetEvents(bus_);
    // A negative result is an error code whose bits mean nothing as poll flags, hence the sign
    // test before the mask.
    const bool wantsWrite = events > 0 && (events & POLLOUT) != 0;
    // Made on first need: most connections never fill the socket.
    if (wantsWrite && writeNotifier_ == nullptr) {
        writeNotifier_ = new QSocketNotifier(static_cast<qintptr>(readNotifier_->socket()),
                                             QSocketNotifier::Write, owner_);
        QObject::connect(writeNotifier_, &QSocketNotifier::activated, owner_, [this] { Pump(); });
    }
    // A socket is writable nearly all the time, so a notifier left enabled without output would
    // wake the loop over and over.
    if (writeNotifier_ != nullptr) writeNotifier_->setEnabled(wantsWrite);
    std::uint64_t deadline = 0;
    // sd-bus reports the largest 64-bit value when nothing is due; the timer then stays off until
    // a later drain.
    if (providers::SdBusGetTimeout(bus_, &deadline) < 0 ||
        deadline == std::numeric_limits<std::uint64_t>::max()) {
        timer_->stop();
        return;
    }
    timer_->start(BusTimeoutMs(deadline, MonotonicUsec()));
}

}  // namespace kavo::host::linux_client::detail
