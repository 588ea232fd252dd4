/*
 * Runs D-Bus method calls without blocking on each reply. StartAsyncBusCall sends a message and
 * registers StoreAsyncReply; DriveBusUntil then processes the connection, and it is during that
 * processing that replies reach their PendingBusCall. The caller finally collects a reply with
 * TakeArrayReply or drops the call with ReleasePendingBusCall. The bus holds the address of the
 * PendingBusCall, so the object must not move or be destroyed while its slot is held.
 */
#include "providers/dbus/async_bus_call.h"

#include <chrono>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "providers/dbus/sd_bus_binding.h"

namespace kavo::providers {

static_assert(std::is_standard_layout_v<PendingBusCall> && offsetof(PendingBusCall, slot) == 0,
              "the user data of a call is the address of its slot");

// The bus owns the message only for the length of the callback, so a reference of its own keeps
// the reply alive. A reply stored earlier is released first.
int StoreAsyncReply(sd_bus_message* reply, void* userData, sd_bus_error* /*error*/) {
    auto* call = static_cast<PendingBusCall*>(userData);
    if (call->reply != nullptr) {
        SdBusMessageUnref(call->reply);
    }
    call->reply = SdBusMessageRef(reply);
    return 0;
}

int StartAsyncBusCall(sd_bus* bus, sd_bus_message* message, PendingBusCall& call) {
    const int result =
        SdBusCallAsync(bus, &call.slot, message, StoreAsyncReply, &call, kAsyncBusCallTimeoutUsec);
    if (result < 0) {
        // Keeps a call that was never sent from being seen as pending.
        call.slot = nullptr;
    }
    return result;
}

// The slot stays set after the reply has arrived, so both pointers are needed to tell a waiting
// call from an answered one.
bool IsBusCallPending(const PendingBusCall& call) noexcept {
    return call.slot != nullptr && call.reply == nullptr;
}

bool IsBusCallPending(const PendingBusCallMap& calls, std::string_view name) {
    const auto found = calls.find(name);
    return found != calls.end() && IsBusCallPending(found->second);
}

// Dropping the slot of an unanswered call cancels it, so the callback no longer runs. Clearing
// both pointers makes a second release harmless.
void ReleasePendingBusCall(PendingBusCall& call) {
    if (call.slot != nullptr) {
        SdBusSlotUnref(call.slot);
        call.slot = nullptr;
    }
    if (call.reply != nullptr) {
        SdBusMessageUnref(call.reply);
        call.reply = nullptr;
    }
}

// Call this only once a reply is stored. The exchange takes the reference out of the call, so the
// release below frees the slot but not the reply. On success the caller owns the returned message,
// already positioned inside the array, and must unref it.
sd_bus_message* TakeArrayReply(PendingBusCall& call, const char* element,
                               const std::function<void(sd_bus_message*)>& describeError,
                               const std::function<void()>& unexpectedShape) {
    sd_bus_message* reply = std::exchange(call.reply, nullptr);
    ReleasePendingBusCall(call);
    if (SdBusMessageIsMethodError(reply, nullptr) > 0) {
        describeError(reply);
        SdBusMessageUnref(reply);
        return nullptr;
    }
    if (SdBusMessageEnterContainer(reply, 'a', element) <= 0) {
        unexpectedShape();
        SdBusMessageUnref(reply);
        return nullptr;
    }
    return reply;
}

std::int64_t SteadyClockNowNs() noexcept {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    return ns < 0 ? 0 : static_cast<std::int64_t>(ns);
}

BusDriveOutcome DriveBusUntil(sd_bus* bus, const std::function<bool()>& done,
                              std::int64_t deadlineNs, const std::stop_token& stop) {
    constexpr int kInterrupted = -4;  // -EINTR: a signal woke the wait early
    for (;;) {
        // Checked ahead of the deadline, so a reply that the last processing step delivered still
        // counts when time has run out.
        if (done()) {
            return BusDriveOutcome::done;
        }
        const int processed = SdBusProcess(bus, nullptr);
        if (processed < 0) {
            return BusDriveOutcome::connectionFailed;
        }
        // Processing goes on until the queue is drained; only then are the stop request and the
        // deadline looked at.
        if (processed > 0) {
            continue;
        }
        const std::int64_t now = SteadyClockNowNs();
        if (stop.stop_requested() || now >= deadlineNs) {
            return BusDriveOutcome::deadlineOrStop;
        }
        const std::int64_t leftNs = deadlineNs - now;
        // 2,500,000 ns left become a wait of 2500 microseconds. Less than one microsecond is
        // raised to 1, since a wait of 0 would return at once and make the loop spin.
        const std::uint64_t waitUsec =
            leftNs <= 999 ? 1 : static_cast<std::uint64_t>(leftNs / 1000);
        const int waited = SdBusWait(bus, waitUsec);
        if (waited < 0 && waited != kInterrupted) {
            return BusDriveOutcome::connectionFailed;
        }
    }
}

}  // namespace kavo::providers
