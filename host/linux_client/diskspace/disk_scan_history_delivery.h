#pragma once

#include <QMetaObject>
#include <QObject>
#include <memory>
#include <utility>

namespace kavo::host::linux_client {

// Hands `payload` to `deliver` on `context`'s thread in a later turn of its event loop, never
// inside this call. The payload is moved all the way, never copied: listings and snapshots can
// be large. When `context` is destroyed first, Qt drops the call and the payload with it.
template <typename Payload, typename Deliver>
void PostToContext(QObject* context, Payload payload, Deliver deliver) {
    struct Call {
        Payload payload;
        Deliver deliver;
    };
    auto call = std::make_shared<Call>(Call{std::move(payload), std::move(deliver)});
    QMetaObject::invokeMethod(
        context, [call]() { call->deliver(std::move(call->payload)); }, Qt::QueuedConnection);
}

}  // namespace kavo::host::linux_client
