// The traffic of a connection once it is accepted: handshake frames before it becomes a
// viewer, and the selections and heartbeats of viewers.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "core/remote/control_messages.h"
#include "core/remote/display_text.h"
#include "core/remote/key_schedule.h"
#include "core/remote/remote_json.h"
#include "core/remote/server_state_machine.h"
#include "core/remote/x25519.h"

namespace kavo::core::remote {

namespace {

constexpr std::string_view kDefaultDeviceName = "iPhone";
constexpr std::size_t kMaxSelectionCodePoints = 64;

std::string_view AsText(const Bytes& frame) {
    return std::string_view(reinterpret_cast<const char*>(frame.data()), frame.size());
}

// Bytes that are not UTF-8 continuation bytes.
std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte < 0x80 || byte > 0xBF) ++count;
    }
    return count;
}

}  // namespace

void ServerStateMachine::HandleHandshakeFrame(std::uint64_t id, const Bytes& frame,
                                              const Instant& instant) {
    const double now = instant.monotonic;
    if (IsSealedFrame(frame)) {
        Drop(id);
        return;
    }
    const std::optional<HandshakeType> type = PeekHandshakeType(AsText(frame));
    if (!type) {
        Refuse(id, RefusalReason::version);
        return;
    }
    switch (*type) {
        case HandshakeType::pairingHello: {
            if (!pairingWindow_.IsOpen(now) || pendingPairing_) {
                Refuse(id, RefusalReason::off);
                return;
            }
            const std::optional<PairingHello> hello = DecodePairingHello(AsText(frame));
            if (!hello || !SupportsProtocolVersion(acceptedVersions_, hello->protocolVersion)) {
                Refuse(id, RefusalReason::version);
                return;
            }
            if (HandlePairingHello(id, *hello, now)) return;
            if (!pairingWindow_.ConsumeAttempt(now)) CloseWindow(now);
            Refuse(id, RefusalReason::pair);
            return;
        }
        case HandshakeType::sessionHello: {
            const std::optional<SessionHello> hello = DecodeSessionHello(AsText(frame));
            if (!hello || !SupportsProtocolVersion(acceptedVersions_, hello->protocolVersion)) {
                Refuse(id, RefusalReason::version);
                return;
            }
            const PairedDevice* device = FindPairedDevice(storedState_, hello->deviceId);
            const std::optional<Bytes32> identity = IdentityPublicKey(storedState_);
            if (device == nullptr || !identity ||
                !HandleSessionHello(id, *hello, *identity, device->token)) {
                Refuse(id, RefusalReason::revoked);
            }
            return;
        }
        case HandshakeType::sessionProof: {
            const std::int32_t strikes = proofBackoff_.Strikes(now);
            if (strikes > 0) {
                deferredProofs_.push_back(DeferredProof{id, frame, now + strikes});
                return;
            }
            HandleSessionProof(id, frame, instant);
            return;
        }
        default:
            Refuse(id, RefusalReason::version);
            return;
    }
}

bool ServerStateMachine::HandlePairingHello(std::uint64_t id, const PairingHello& hello,
                                            double now) {
    (void)now;
    RemoteConnection& connection = connections_.at(id);
    if (connection.phase != ConnectionPhase::AwaitingHello) return false;
    Bytes32 ephemeral = entropy_->EphemeralPrivateKey();
    const std::optional<Bytes32> publicKey = X25519PublicKey(ephemeral);
    std::optional<Bytes32> shared = X25519SharedSecret(ephemeral, hello.publicKey);
    SecureWipe(ephemeral);
    if (!publicKey || !shared) return false;
    const Bytes32 nonce = entropy_->HandshakeNonce();
    const Bytes transcript = PairTranscript(hello.publicKey, *publicKey, hello.nonce, nonce);
    const PairingKeys keys = DerivePairingKeys(*shared, transcript);
    SecureWipe(*shared);

    connection.pairingKey = keys.pairKey;
    connection.pairingDeviceId = hello.deviceId;
    connection.phase = ConnectionPhase::AwaitingConfirmation;
    connection.version = hello.protocolVersion;

    PairingAccept accept;
    accept.protocolVersion = hello.protocolVersion;
    accept.publicKey.assign(publicKey->begin(), publicKey->end());
    accept.nonce.assign(nonce.begin(), nonce.end());
    const std::optional<std::string> text = EncodePairingAccept(accept);
    if (!text) return false;
    SendPlain(id, *text);

    const std::string name =
        NormalizeDisplayText(hello.deviceName).value_or(std::string(kDefaultDeviceName));
    pendingPairing_ = PendingPairing{id, name, connection.peerAddress, keys.comparisonCode};
    effects_.push_back(effect::SetPendingPairing{pendingPairing_});
    return true;
}

// Minimal until sessions are built: no session can be established yet.
bool ServerStateMachine::HandleSessionHello(std::uint64_t, const SessionHello&, const Bytes32&,
                                            const Bytes&) {
    return false;
}

// Minimal until sessions are built: a proof is never accepted.
void ServerStateMachine::HandleSessionProof(std::uint64_t id, const Bytes&, const Instant&) {
    if (connections_.contains(id)) Refuse(id, RefusalReason::revoked);
}

// Minimal until sessions are built: the connection joins the viewers and gets a heartbeat.
void ServerStateMachine::MakeViewer(std::uint64_t id, const PairedDevice& device, const Instant&) {
    RemoteConnection& connection = connections_.at(id);
    proofBackoff_.Reset();
    ClearRefusalNotice();
    connection.phase = ConnectionPhase::Viewer;
    connection.deadlineArmed = false;
    viewers_.push_back(ViewerEntry{id, device.id, device.name, connection.peerAddress});
    effects_.push_back(effect::SetViewers{viewers_});
}

void ServerStateMachine::HandleViewerFrame(std::uint64_t id, const Bytes& frame) {
    RemoteConnection& connection = connections_.at(id);
    const std::optional<Bytes> plain = OpenFrame(connection.cipher, frame);
    if (!plain) {
        Drop(id);
        return;
    }
    const std::optional<DeviceSelectionMessage> message = DecodeDeviceSelection(AsText(*plain));
    if (!message) {
        Drop(id);
        return;
    }
    if (!message->deviceId) {
        selections_.erase(id);
        return;
    }
    if (CodePointCount(*message->deviceId) > kMaxSelectionCodePoints) return;
    const auto found = selections_.find(id);
    if (found != selections_.end() && found->second.deviceId == *message->deviceId) return;
    ++selectionSerial_;
    selections_[id] = DeviceSelection{*message->deviceId, selectionSerial_, false, {}};
}

void ServerStateMachine::SendHeartbeat() {
    const bool paused = content_->IsPaused();
    // Encoded once per protocol version in use.
    std::vector<std::pair<std::int32_t, std::optional<std::string>>> encoded;
    // Collected first: an exhausted counter drops its connection while we walk.
    std::vector<std::uint64_t> viewerIds;
    for (const auto& [id, connection] : connections_) {
        if (connection.phase == ConnectionPhase::Viewer) viewerIds.push_back(id);
    }
    for (const std::uint64_t id : viewerIds) {
        const auto found = connections_.find(id);
        if (found == connections_.end()) continue;
        const std::int32_t version = found->second.version;
        auto cached = std::find_if(encoded.begin(), encoded.end(),
                                   [&](const auto& entry) { return entry.first == version; });
        if (cached == encoded.end()) {
            encoded.emplace_back(version, EncodeHeartbeat(HeartbeatMessage{
                                              .protocolVersion = version, .paused = paused}));
            cached = encoded.end() - 1;
        }
        SendSealed(id, cached->second);
    }
}

}  // namespace kavo::core::remote
