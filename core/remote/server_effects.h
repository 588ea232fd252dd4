/*
 * Plain values in which the state machine describes its output instead of calling the host itself.
 * Its steps collect them in a vector of ServerEffect, and the driver visits them one at a time.
 * The defaulted comparisons let whole effect lists be compared by value.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "core/remote/persisted_state.h"
#include "core/remote/server_interfaces.h"

// What one step of the server state machine asks of the world, carried out by the driver in
// the order the step produced them.
namespace kavo::core::remote {

namespace effect {

struct Send {
    std::uint64_t connection = 0;
    std::vector<std::uint8_t> bytes;
    // Ends the connection after these bytes; the driver then skips its limit on unwritten bytes.
    bool closeAfter = false;
    friend bool operator==(const Send&, const Send&) = default;
};

struct Close {
    std::uint64_t connection = 0;
    friend bool operator==(const Close&, const Close&) = default;
};

struct Advertise {
    bool advertised = false;
    friend bool operator==(const Advertise&, const Advertise&) = default;
};

// Carries the private key and device tokens, so the driver wipes the state after saving. The
// update number returns to the machine with the result.
struct SaveState {
    std::uint64_t updateNumber = 0;
    PersistedServerState state;
    friend bool operator==(const SaveState&, const SaveState&) = default;
};

struct SetPendingPairing {
    // Empty when no pairing is waiting.
    std::optional<PendingPairing> pending;
    friend bool operator==(const SetPendingPairing&, const SetPendingPairing&) = default;
};

struct SetPairingOpen {
    bool open = false;
    friend bool operator==(const SetPairingOpen&, const SetPairingOpen&) = default;
};

struct SetViewers {
    std::vector<ViewerEntry> viewers;
    friend bool operator==(const SetViewers&, const SetViewers&) = default;
};

// The devices include their tokens, which the driver wipes and keeps out of the status.
struct SetPairedDevices {
    std::vector<PairedDevice> devices;
    friend bool operator==(const SetPairedDevices&, const SetPairedDevices&) = default;
};

struct SetRefusalNotice {
    std::optional<RefusalNotice> notice;
    friend bool operator==(const SetRefusalNotice&, const SetRefusalNotice&) = default;
};

struct MarkStoreFailed {
    friend bool operator==(const MarkStoreFailed&, const MarkStoreFailed&) = default;
};

}  // namespace effect

// The alternatives stand in the order of their kind index, 0 to 9.
using ServerEffect =
    std::variant<effect::Send, effect::Close, effect::Advertise, effect::SaveState,
                 effect::SetPendingPairing, effect::SetPairingOpen, effect::SetViewers,
                 effect::SetPairedDevices, effect::SetRefusalNotice, effect::MarkStoreFailed>;

}  // namespace kavo::core::remote
