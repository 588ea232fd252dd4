/*
 * Declares the messages as plain value structs, each with one function to encode it as JSON text
 * and one to decode it. Type words are preset by the member initialisers, so a sender fills in
 * only the remaining fields. The functions keep no state between calls and report failure through
 * an empty optional, which the caller has to test before use.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote/remote_json.h"

// The handshake, refusal and session messages of the remote viewer protocol. Both halves of
// each are here; the server encodes what it sends and decodes what it receives, the other half
// serves a viewer. Decoders check no lengths: the consumer of each field does.
namespace kavo::core::remote {

struct PairingHello {
    HandshakeType handshakeType = HandshakeType::pairingHello;
    // Starts at 0 and is not filled in by the encoder, so the sender must set it.
    std::int32_t protocolVersion = 0;
    // Byte vectors such as this one travel as base64 text, while the string fields travel as JSON
    // strings.
    std::vector<std::uint8_t> publicKey;
    std::vector<std::uint8_t> nonce;
    std::string deviceId;
    std::string deviceName;

    // The defaulted comparison covers all fields, the type word included, and takes in later
    // additions by itself.
    friend bool operator==(const PairingHello&, const PairingHello&) = default;
};

struct PairingAccept {
    HandshakeType handshakeType = HandshakeType::pairingAccept;
    std::int32_t protocolVersion = 0;
    std::vector<std::uint8_t> publicKey;
    std::vector<std::uint8_t> nonce;

    friend bool operator==(const PairingAccept&, const PairingAccept&) = default;
};

// Travels sealed inside a pairing grant, so it carries no type word.
struct PairingCredentials {
    std::vector<std::uint8_t> deviceToken;
    std::vector<std::uint8_t> identityPublicKey;
    std::string macID;
    std::string hostName;

    friend bool operator==(const PairingCredentials&, const PairingCredentials&) = default;
};

struct PairingGrant {
    HandshakeType handshakeType = HandshakeType::pairingGrant;
    // Decoding a grant yields these bytes still sealed. They have to be opened first, and the
    // resulting text then goes to DecodePairingCredentials.
    std::vector<std::uint8_t> sealedCredentials;

    friend bool operator==(const PairingGrant&, const PairingGrant&) = default;
};

struct SessionHello {
    HandshakeType handshakeType = HandshakeType::sessionHello;
    std::int32_t protocolVersion = 0;
    std::vector<std::uint8_t> publicKey;
    std::string deviceId;

    friend bool operator==(const SessionHello&, const SessionHello&) = default;
};

// Carries no protocol version, unlike PairingAccept, so a receiver cannot check one at this point.
struct SessionAccept {
    HandshakeType handshakeType = HandshakeType::sessionAccept;
    std::vector<std::uint8_t> nonce;
    std::string macID;

    friend bool operator==(const SessionAccept&, const SessionAccept&) = default;
};

struct SessionProof {
    HandshakeType handshakeType = HandshakeType::sessionProof;
    std::vector<std::uint8_t> proof;

    friend bool operator==(const SessionProof&, const SessionProof&) = default;
};

struct RefusalMessage {
    MessageType messageType = MessageType::refusal;
    // The initial value is a real reason, so a sender that forgets to set it still produces a
    // valid message that says pair.
    RefusalReason reason = RefusalReason::pair;

    friend bool operator==(const RefusalMessage&, const RefusalMessage&) = default;
};

struct SessionReady {
    MessageType messageType = MessageType::sessionReady;
    std::int32_t protocolVersion = 0;

    friend bool operator==(const SessionReady&, const SessionReady&) = default;
};

struct HeartbeatMessage {
    MessageType messageType = MessageType::heartbeat;
    std::int32_t protocolVersion = 0;
    // The decoder requires this member, so false is written out too and not left implied.
    bool paused = false;

    friend bool operator==(const HeartbeatMessage&, const HeartbeatMessage&) = default;
};

// The server takes any type word here; only the device matters.
struct DeviceSelectionMessage {
    MessageType messageType = MessageType::c;
    // An empty optional leaves the member out of the JSON, whereas a present but empty string is
    // still written, so the two stay distinct on the wire.
    std::optional<std::string> deviceId;

    friend bool operator==(const DeviceSelectionMessage&, const DeviceSelectionMessage&) = default;
};

std::optional<std::string> EncodePairingHello(const PairingHello& message);
std::optional<std::string> EncodePairingAccept(const PairingAccept& message);
std::optional<std::string> EncodePairingCredentials(const PairingCredentials& message);
std::optional<std::string> EncodePairingGrant(const PairingGrant& message);
std::optional<std::string> EncodeSessionHello(const SessionHello& message);
std::optional<std::string> EncodeSessionAccept(const SessionAccept& message);
std::optional<std::string> EncodeSessionProof(const SessionProof& message);
std::optional<std::string> EncodeRefusal(const RefusalMessage& message);
std::optional<std::string> EncodeSessionReady(const SessionReady& message);
std::optional<std::string> EncodeHeartbeat(const HeartbeatMessage& message);
std::optional<std::string> EncodeDeviceSelection(const DeviceSelectionMessage& message);

std::optional<PairingHello> DecodePairingHello(std::string_view text);
std::optional<PairingAccept> DecodePairingAccept(std::string_view text);
// Expects the text after unsealing, not the sealed bytes of the grant.
std::optional<PairingCredentials> DecodePairingCredentials(std::string_view text);
std::optional<PairingGrant> DecodePairingGrant(std::string_view text);
std::optional<SessionHello> DecodeSessionHello(std::string_view text);
std::optional<SessionAccept> DecodeSessionAccept(std::string_view text);
std::optional<SessionProof> DecodeSessionProof(std::string_view text);
std::optional<RefusalMessage> DecodeRefusal(std::string_view text);
std::optional<SessionReady> DecodeSessionReady(std::string_view text);
std::optional<HeartbeatMessage> DecodeHeartbeat(std::string_view text);
std::optional<DeviceSelectionMessage> DecodeDeviceSelection(std::string_view text);

}  // namespace kavo::core::remote
