#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_map>

#include "providers/dbus/sd_bus_types.h"

namespace kavo::providers {

// Every asynchronous call of the inventories gets five seconds; sd-bus then answers it with an
// error reply of its own.
inline constexpr std::uint64_t kAsyncBusCallTimeoutUsec = 5'000'000;

// One asynchronous call in flight. Its address is the call's user data, so a record must stay
// where it is while its slot is set: it can be neither copied nor moved, and maps of them are
// node-based.
struct PendingBusCall {
    sd_bus_slot* slot = nullptr;      // null when no call was made or it has been released
    sd_bus_message* reply = nullptr;  // null until the reply arrived; an error reply counts

    PendingBusCall() = default;
    PendingBusCall(const PendingBusCall&) = delete;
    PendingBusCall& operator=(const PendingBusCall&) = delete;
};

// Hash maps by bus name, object path or unit name that a view can search without a copy.
struct StringKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};
template <typename Value>
using StringKeyMap = std::unordered_map<std::string, Value, StringKeyHash, std::equal_to<>>;

// Calls in flight by name (for example a session's object path).
using PendingBusCallMap = StringKeyMap<PendingBusCall>;

// The reply handler of asynchronous calls: `userData` is the PendingBusCall (the address of its
// slot). Keeps a new reference to the reply, error replies included, and leaves the slot alone.
int StoreAsyncReply(sd_bus_message* reply, void* userData, sd_bus_error* error);

// Sends `message` with StoreAsyncReply into `call`, which must hold no slot and no reply.
// Negative errno on failure, and the slot stays null.
int StartAsyncBusCall(sd_bus* bus, sd_bus_message* message, PendingBusCall& call);

// True while a call was made and its reply has not arrived.
bool IsBusCallPending(const PendingBusCall& call) noexcept;
bool IsBusCallPending(const PendingBusCallMap& calls, std::string_view name);

// Drops the slot (a late reply is then never delivered) and the reply.
void ReleasePendingBusCall(PendingBusCall& call);

// Takes the arrived reply out of `call` and releases the call. An error reply is handed to
// `describeError` and dropped, and so is a reply that is not an array of `element` (after
// `unexpectedShape`); otherwise the reply comes back entered into that array, for the caller to
// read and unref.
sd_bus_message* TakeArrayReply(PendingBusCall& call, const char* element,
                               const std::function<void(sd_bus_message*)>& describeError,
                               const std::function<void()>& unexpectedShape);

// The steady clock in nanoseconds, the time base of every bus deadline.
std::int64_t SteadyClockNowNs() noexcept;

enum class BusDriveOutcome {
    done,              // `done` said true
    deadlineOrStop,    // nothing more to do before the deadline, or a stop was requested
    connectionFailed,  // sd_bus_process or sd_bus_wait failed
};

// Processes the connection, waiting between passes, until `done` holds. Only an idle
// connection looks at the deadline and the stop request, so messages already in are handled.
BusDriveOutcome DriveBusUntil(sd_bus* bus, const std::function<bool()>& done,
                              std::int64_t deadlineNs, const std::stop_token& stop);

}  // namespace kavo::providers
