#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "host/linux_client/page_kit/result_mailbox.h"

namespace kavo::host::linux_client {

// Calls made on worker threads and run on the thread that made the mailbox.
using HandBackMailbox = ResultMailbox<std::function<void()>>;

// Hands `payload` to `deliver` on `mailbox`'s thread in a later turn of its event loop, never
// inside this call. The payload is moved all the way, never copied: listings and snapshots can
// be large. When the mailbox goes first, the call and the payload go with it.
template <typename Payload, typename Deliver>
void PostThroughMailbox(HandBackMailbox& mailbox, Payload payload, Deliver deliver) {
    struct Call {
        Payload payload;
        Deliver deliver;
    };
    auto call = std::make_shared<Call>(Call{std::move(payload), std::move(deliver)});
    mailbox.Post([call]() { call->deliver(std::move(call->payload)); });
}

}  // namespace kavo::host::linux_client
