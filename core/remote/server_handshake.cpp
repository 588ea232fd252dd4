// The handshake of a connection before it becomes a viewer: pairing a new phone, and the
// session hello and token proof of a paired one.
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

// Stands in when the name sent by the phone cannot be normalised to a displayable text.
constexpr std::string_view kHandshakeDefaultDeviceName = "iPhone";
// After a completed pairing the phone may still need a moment to find the computer again.
constexpr double kHandshakeAdvertiseAfterPairingSeconds = 5.0;

}  // namespace

// Handles one frame from a connection that is not yet a viewer. A pairing hello leads to a wait
// for the user's confirmation, a session hello to a wait for the proof, and a valid proof to a
// viewer. Failures either refuse with a reason or drop the connection without one.
void ServerStateMachine::HandleHandshakeFrame(std::uint64_t id, const Bytes& frame,
                                              const Instant& instant) {
    const double now = instant.monotonic;
    // Handshake messages travel unsealed, so a sealed frame at this point has no meaning and gets
    // no answer.
    if (IsSealedFrame(frame)) {
        Drop(id);
        return;
    }
    const std::optional<HandshakeType> type = PeekHandshakeType(BytesText(frame));
    if (!type) {
        Refuse(id, RefusalReason::version);
        return;
    }
    switch (*type) {
        case HandshakeType::pairingHello: {
            // Checked before decoding. A phone that comes while the window is closed or another
            // pairing is pending uses up no attempt.
            if (!pairingWindow_.IsOpen(now) || pendingPairing_) {
                Refuse(id, RefusalReason::off);
                return;
            }
            const std::optional<PairingHello> hello = DecodePairingHello(BytesText(frame));
            // An unreadable hello and an unsupported version get the same answer, and neither
            // costs an attempt.
            if (!hello || !SupportsProtocolVersion(acceptedVersions_, hello->protocolVersion)) {
                Refuse(id, RefusalReason::version);
                return;
            }
            if (HandlePairingHello(id, *hello, now)) return;
            // Only a hello that passed the checks above and then failed is charged. When
            // ConsumeAttempt reports false, the window closes before the refusal goes out.
            if (!pairingWindow_.ConsumeAttempt(now)) CloseWindow(now);
            Refuse(id, RefusalReason::pair);
            return;
        }
        case HandshakeType::sessionHello: {
            const std::optional<SessionHello> hello = DecodeSessionHello(BytesText(frame));
            if (!hello || !SupportsProtocolVersion(acceptedVersions_, hello->protocolVersion)) {
                Refuse(id, RefusalReason::version);
                return;
            }
            const PairedDevice* device = FindPairedDevice(storedState_, hello->deviceId);
            const std::optional<Bytes32> identity = IdentityPublicKey(storedState_);
            // An unknown device, a missing identity and a failed key agreement all give the same
            // reason, so the answer does not tell which it was.
            if (device == nullptr || !identity ||
                !HandleSessionHello(id, *hello, *identity, device->token)) {
                Refuse(id, RefusalReason::revoked);
            }
            return;
        }
        case HandshakeType::sessionProof: {
            // Earlier failed proofs delay later ones by one second per strike. With 3 strikes at
            // time 100.0, the proof is queued with the time 103.0 instead of being checked now.
            const std::int32_t strikes = proofBackoff_.Strikes(now);
            if (strikes > 0) {
                // Only a connection that owes its proof has one held, one at most, and all held
                // proofs together stay small: anything else ends the connection now.
                const auto found = connections_.find(id);
                const bool awaiting = found != connections_.end() &&
                                      found->second.phase == ConnectionPhase::AwaitingProof;
                std::size_t held = 0;
                bool second = false;
                for (const DeferredProof& proof : deferredProofs_) {
                    held += proof.frame.size();
                    second = second || proof.connection == id;
                }
                // The new frame counts towards the total, so a proof that would push it over the
                // limit is not stored.
                if (!awaiting || second || held + frame.size() > kMaxDeferredProofBytes) {
                    Drop(id);
                    return;
                }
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

// Agrees on a pairing key using a fresh ephemeral key, answers with the accept message and
// publishes the pending pairing with its comparison code. Returning false makes the caller charge
// an attempt and refuse.
bool ServerStateMachine::HandlePairingHello(std::uint64_t id, const PairingHello& hello, double) {
    RemoteConnection& connection = connections_.at(id);
    // A hello is accepted once per connection; later phases must not have their keys replaced.
    if (connection.phase != ConnectionPhase::AwaitingHello) return false;
    Bytes32 ephemeral = entropy_->EphemeralPrivateKey();
    const std::optional<Bytes32> publicKey = X25519PublicKey(ephemeral);
    std::optional<Bytes32> shared = X25519SharedSecret(ephemeral, hello.publicKey);
    // Wiped before the results are checked, so the failure path clears it too.
    SecureWipe(ephemeral);
    if (!publicKey || !shared) return false;
    const Bytes32 nonce = entropy_->HandshakeNonce();
    // Binds both public keys and both nonces into the keys, so the two sides get the same
    // comparison code only if they saw the same exchange.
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
        NormalizeDisplayText(hello.deviceName).value_or(std::string(kHandshakeDefaultDeviceName));
    // Set last, so a failure further up leaves no pending pairing behind.
    pendingPairing_ = PendingPairing{id, name, connection.peerAddress, keys.comparisonCode};
    effects_.push_back(effect::SetPendingPairing{pendingPairing_});
    return true;
}

// Derives the session key from the stored identity key, the phone's public key, the device token
// and the transcript, then sends the nonce. The phone is not yet trusted at this point: it still
// has to prove the token in a session proof. Returning false makes the caller refuse.
bool ServerStateMachine::HandleSessionHello(std::uint64_t id, const SessionHello& hello,
                                            const Bytes32& identityPublicKey,
                                            const Bytes& deviceToken) {
    RemoteConnection& connection = connections_.at(id);
    if (connection.phase != ConnectionPhase::AwaitingHello) return false;
    std::optional<Bytes32> shared =
        X25519SharedSecret(storedState_.identityPrivateKey, hello.publicKey);
    if (!shared) return false;
    const Bytes32 nonce = entropy_->HandshakeNonce();
    const Bytes transcript =
        SessionTranscript(hello.publicKey, identityPublicKey, nonce, hello.deviceId);
    Bytes32 sessionKey = DeriveSessionKey(*shared, deviceToken, transcript);
    SecureWipe(*shared);

    // The old bytes are cleared first, because assign may release the buffer without erasing it.
    SecureWipe(connection.sessionKey.data(), connection.sessionKey.size());
    connection.sessionKey.assign(sessionKey.begin(), sessionKey.end());
    connection.sessionDeviceId = hello.deviceId;
    connection.phase = ConnectionPhase::AwaitingProof;
    connection.version = hello.protocolVersion;
    // Built before the local key is wiped. The copy in the connection stays, since
    // HandleSessionProof needs it to check the proof.
    connection.cipher = MakeServerFrameCipher(sessionKey);
    connection.cipherReady = true;
    SecureWipe(sessionKey);

    SessionAccept accept;
    accept.nonce.assign(nonce.begin(), nonce.end());
    accept.macID = storedState_.macID;
    const std::optional<std::string> text = EncodeSessionAccept(accept);
    if (!text) return false;
    SendPlain(id, *text);
    return true;
}

// Checks the proof against the device token and session key and turns the connection into a viewer
// if it holds. A connection that no longer exists is ignored, while one that owes no proof is
// dropped.
void ServerStateMachine::HandleSessionProof(std::uint64_t id, const Bytes& frame,
                                            const Instant& instant) {
    const auto found = connections_.find(id);
    if (found == connections_.end()) return;
    RemoteConnection& connection = found->second;
    if (connection.phase != ConnectionPhase::AwaitingProof) {
        Drop(id);
        return;
    }
    // Checked before any work on the proof, so a full house costs no strike.
    if (viewers_.size() >= kMaxViewers) {
        Refuse(id, RefusalReason::full);
        return;
    }
    const std::optional<SessionProof> proof = DecodeSessionProof(BytesText(frame));
    // Looked up again instead of being remembered from the hello, so a device forgotten in between
    // no longer gets in.
    const PairedDevice* device = connection.sessionDeviceId
                                     ? FindPairedDevice(storedState_, *connection.sessionDeviceId)
                                     : nullptr;
    // The length check guards the copy into the 32-byte array below.
    if (proof && device != nullptr && connection.sessionKey.size() == 32) {
        Bytes32 sessionKey;
        std::copy(connection.sessionKey.begin(), connection.sessionKey.end(), sessionKey.begin());
        const bool verified = VerifyTokenProof(proof->proof, device->token, sessionKey);
        SecureWipe(sessionKey);
        if (verified) {
            // A copy: the device list may change before the viewer is set up.
            const PairedDevice paired = *device;
            MakeViewer(id, paired, instant);
            return;
        }
    }
    // An unreadable proof, a forgotten device and a wrong token all end here and add a strike,
    // which delays the next proof from whichever connection sends it.
    proofBackoff_.RecordFailure(instant.monotonic);
    Refuse(id, RefusalReason::revoked);
}

// Issues a device token and starts saving the new device. The phone gets nothing yet: PairingSaved
// sends the grant after the save, so a phone does not receive credentials the server failed to
// store.
std::vector<ServerEffect> ServerStateMachine::ConfirmPairing(double now, double wall) {
    if (!pendingPairing_) return TakeEffects();
    // Only one pairing is saved at a time.
    if (updateInFlight_ && updateInFlight_->update.kind == UpdateKind::AddDevice) {
        return TakeEffects();
    }
    if (std::any_of(queuedUpdates_.begin(), queuedUpdates_.end(), [](const StateUpdate& queued) {
            return queued.kind == UpdateKind::AddDevice;
        })) {
        return TakeEffects();
    }
    const std::uint64_t id = pendingPairing_->connection;
    const auto found = connections_.find(id);
    if (found == connections_.end()) return TakeEffects();
    // The window may have run out while the user was deciding; the phone is then dropped and
    // nothing is saved.
    if (!pairingWindow_.Take(now)) {
        Drop(id);
        return TakeEffects();
    }
    StateUpdate update;
    update.kind = UpdateKind::AddDevice;
    update.device.id = found->second.pairingDeviceId.value_or(std::string());
    update.device.name = pendingPairing_->deviceName;
    const Bytes32 token = entropy_->DeviceToken();
    update.device.token.assign(token.begin(), token.end());
    update.device.pairedAt = wall;
    // Lets PairingSaved find the phone that is waiting for this update.
    update.connectionId = id;
    StartOrQueueUpdate(std::move(update));
    return TakeEffects();
}

// Finishes a pairing once its save has ended. A failed save refuses the phone and closes the
// window. After a successful one the device stays paired even if the phone has left in the
// meantime; it just gets no grant.
void ServerStateMachine::PairingSaved(const StateUpdate& update, bool ok, double now) {
    const std::uint64_t id = update.connectionId;
    // The phone may have disconnected, or another pairing may have taken its place, while the save
    // was under way.
    const bool stillPending =
        pendingPairing_ && pendingPairing_->connection == id && connections_.contains(id);
    if (!ok) {
        if (stillPending) Refuse(id, RefusalReason::pair);
        CloseWindow(now);
        return;
    }
    if (stillPending) SendGrant(id, update.device);
    // Reported only if the window was still marked open, which avoids a needless effect.
    if (pairingOpenSince_) {
        pairingOpenSince_.reset();
        effects_.push_back(effect::SetPairingOpen{false});
    }
    pairingWindow_.Close();
    // A pairing saved at 100.0 puts a recheck of the advertising at 105.0.
    advertisingRechecks_.push_back(now + kHandshakeAdvertiseAfterPairingSeconds);
}

// Seals the credentials under the pairing key, sends them as the last message of the connection
// and forgets the connection. The phone has to connect again with a session hello.
void ServerStateMachine::SendGrant(std::uint64_t id, const PairedDevice& device) {
    const std::optional<Bytes32> identity = IdentityPublicKey(storedState_);
    const RemoteConnection& connection = connections_.at(id);
    std::optional<std::string> credentials;
    if (identity) {
        PairingCredentials record;
        record.deviceToken = device.token;
        record.identityPublicKey.assign(identity->begin(), identity->end());
        record.macID = storedState_.macID;
        record.hostName = content_->CurrentContent().hostName;
        credentials = EncodePairingCredentials(record);
        // The token now also sits in the encoded text, which is wiped in turn after sealing.
        SecureWipe(record.deviceToken.data(), record.deviceToken.size());
    }
    // Counter 0 under the pairing key, which seals nothing else.
    std::optional<Bytes> sealed;
    if (credentials) {
        sealed = SealWithCounter(TextBytes(*credentials), connection.pairingKey, 0);
        SecureWipe(credentials->data(), credentials->size());
    }
    std::optional<std::string> grant;
    if (sealed) grant = EncodePairingGrant(PairingGrant{.sealedCredentials = std::move(*sealed)});
    // Empty if any stage failed: no identity, or an encoding or sealing that gave nothing. The
    // phone is then dropped without a grant.
    if (!grant) {
        Drop(id);
        return;
    }
    // Removing the connection here queues no close of its own in this function; the closeAfter
    // flag makes the transport end it once the grant is written.
    effects_.push_back(effect::Send{id, EncodeLengthPrefixed(TextBytes(*grant)), true});
    RemoveConnection(id);
}

}  // namespace kavo::core::remote
