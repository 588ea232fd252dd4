#include "host/linux_client/desktop/desktop_bus_pump.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include "providers/dbus/sd_bus_binding.h"

namespace kavo::host::linux_client::detail {

bool DesktopBusPump::Attach(QObject* owner, sd_bus* bus, std::function<void()> onConnectionError) {
    const int fd = providers::SdBusGetFd(bus);
    if (fd < 0) return false;
    owner_ = owner;
    bus_ = bus;
    onConnectionError_ = std::move(onConnectionError);
    notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, owner);
    QObject::connect(notifier_, &QSocketNotifier::activated, owner, [this] { Pump(); });
    return true;
}

void DesktopBusPump::Detach() {
    delete notifier_;
    notifier_ = nullptr;
    bus_ = nullptr;
}

void DesktopBusPump::Pump() {
    if (!notifier_ || failed_) return;
    if (!draining_) {
        Drain();
        return;
    }
    if (drainQueued_) return;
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
        result = providers::SdBusProcess(bus_, nullptr);
    } while (result > 0 && !failed_);
    draining_ = false;
    if (result >= 0 || failed_) return;
    failed_ = true;
    notifier_->setEnabled(false);
    if (onConnectionError_) onConnectionError_();
}

}  // namespace kavo::host::linux_client::detail
