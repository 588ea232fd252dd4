#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_value.h"
#include "core/remote/entropy.h"
#include "core/remote/secret_bytes.h"

// What the server remembers across runs, and its text form "remote-state.json". Where and how
// the text is stored is the host's business; the core only hands bytes to ServerStateStore.
namespace kavo::core::remote {

struct PairedDevice {
    std::string id;
    std::string name;
    std::vector<std::uint8_t> token;
    double pairedAt = 0.0;           // wall-clock seconds
    std::optional<double> lastSeen;  // wall-clock seconds

    friend bool operator==(const PairedDevice&, const PairedDevice&) = default;
};

struct PersistedServerState {
    std::vector<std::uint8_t> identityPrivateKey;
    std::string macID;
    std::vector<PairedDevice> devices;  // in the order they were added

    friend bool operator==(const PersistedServerState&, const PersistedServerState&) = default;
};

// What a viewer keeps about a computer it paired with; the server never uses it.
struct HostPairingRecord {
    std::string id;
    std::string hostName;
    std::vector<std::uint8_t> identityPublicKey;
    std::string deviceID;
    std::vector<std::uint8_t> deviceToken;
    double pairedAt = 0.0;
    std::optional<std::string> lastAddress;

    friend bool operator==(const HostPairingRecord&, const HostPairingRecord&) = default;
};

PersistedServerState CreatePersistedServerState(Entropy& entropy);

// Empty when a number is not finite. The caller wipes the text once it is saved.
std::optional<std::string> EncodePersistedServerState(const PersistedServerState& state);
// The identity key is not checked for length here: see IdentityPublicKey.
std::optional<PersistedServerState> DecodePersistedServerState(std::string_view bytes);
std::optional<PairedDevice> DecodePairedDevice(const JsonValue& value);

const PairedDevice* FindPairedDevice(const PersistedServerState& state, std::string_view id);
void RemoveDevice(PersistedServerState& state, std::string_view id);
void UpsertDevice(PersistedServerState& state, PairedDevice device);
void SetLastSeen(PersistedServerState& state, std::string_view id, double wall);

// Empty unless the private key has exactly 32 bytes: a state without one is unusable.
std::optional<Bytes32> IdentityPublicKey(const PersistedServerState& state);

// 32 characters of 0-9 and a-f.
bool IsIdentifierText(std::string_view text) noexcept;

// Overwrites the key and every token; for states that are about to be discarded.
void WipePersistedServerState(PersistedServerState& state) noexcept;

std::optional<std::string> EncodeHostPairingRecord(const HostPairingRecord& record);
std::optional<HostPairingRecord> DecodeHostPairingRecord(std::string_view bytes);
bool IsValidHostPairingRecord(const HostPairingRecord& record);

}  // namespace kavo::core::remote
