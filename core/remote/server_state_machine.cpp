/*
 * Turns host events into a queue of effects: each event method updates the connection map, the
 * pairing state and the timer lists, appends effects in the order they are to be carried out, and
 * hands the queue over through TakeEffects. Bytes enter through Received, which cuts them into
 * frames and routes each by the connection's phase. Time enters through Tick, which runs whatever
 * is due, while NextDeadline tells when to call it again. Drop and Refuse both end in
 * RemoveConnection, which keeps viewers, selections, held-back proofs and the pending pairing in
 * step. Before Start, Accepted only closes what it is given, so no traffic is handled.
 */
#include "core/remote/server_state_machine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/remote/admission.h"
#include "core/remote/control_messages.h"
#include "core/remote/protocol_constants.h"

namespace kavo::core::remote {

ServerStateMachine::ServerStateMachine(ServerContent& content, Entropy& entropy,
                                       ProtocolVersions acceptedVersions)
    : content_(&content), entropy_(&entropy), acceptedVersions_(std::move(acceptedVersions)) {}

std::vector<ServerEffect> ServerStateMachine::TakeEffects() {
    std::vector<ServerEffect> taken = std::move(effects_);
    // A moved-from vector is valid but its content is unspecified; clearing it guarantees that the
    // next step starts with an empty queue.
    effects_.clear();
    return taken;
}

// Stop leaves stateLoaded_ set, so the stored state stays readable while the server is off. The
// pointer refers to the live member, and a later Start replaces what it shows.
const PersistedServerState* ServerStateMachine::StoredState() const noexcept {
    return stateLoaded_ ? &storedState_ : nullptr;
}

std::vector<PairedDevice> ServerStateMachine::PairedDevices() const {
    return stateLoaded_ ? storedState_.devices : std::vector<PairedDevice>{};
}

const RemoteConnection* ServerStateMachine::Connection(std::uint64_t id) const {
    const auto found = connections_.find(id);
    return found == connections_.end() ? nullptr : &found->second;
}

// Looks at the same five time sources as Tick. A source missing here would be handled only when
// some other timer happened to wake the driver. Empty means that nothing is waiting.
std::optional<double> ServerStateMachine::NextDeadline() const {
    std::optional<double> earliest;
    const auto consider = [&](double time) {
        if (!earliest || time < *earliest) earliest = time;
    };
    for (const auto& [id, connection] : connections_) {
        if (connection.deadlineArmed) consider(connection.deadline);
    }
    for (const DeferredProof& proof : deferredProofs_) consider(proof.due);
    for (double time : pairingExpiries_) consider(time);
    for (double time : advertisingRechecks_) consider(time);
    if (heartbeatDue_) consider(*heartbeatDue_);
    return earliest;
}

std::int64_t ServerStateMachine::PairingSecondsRemaining(double now) const {
    // Rounds to the nearest second, so 59.6 remaining gives 60 and 59.4 gives 59.
    return static_cast<std::int64_t>(std::llround(pairingWindow_.SecondsRemaining(now)));
}

// Erases the map entry, so references and iterators to this connection are dead once it returns.
void ServerStateMachine::Drop(std::uint64_t id) {
    effects_.push_back(effect::Close{id});
    RemoveConnection(id);
}

// Queues no Close itself: Drop has queued one already, Refuse closes through its Send, and in
// Closed the link is already gone. Viewer and pairing effects are queued only if this connection
// held such a role.
void ServerStateMachine::RemoveConnection(std::uint64_t id) {
    connections_.erase(id);
    selections_.erase(id);
    // Held-back proofs go with their connection, so Tick cannot later run one for an id that has
    // left the map.
    std::erase_if(deferredProofs_,
                  [&](const DeferredProof& proof) { return proof.connection == id; });
    const std::size_t removed =
        std::erase_if(viewers_, [&](const ViewerEntry& viewer) { return viewer.connection == id; });
    if (removed > 0) effects_.push_back(effect::SetViewers{viewers_});
    if (pendingPairing_ && pendingPairing_->connection == id) {
        pendingPairing_.reset();
        effects_.push_back(effect::SetPendingPairing{});
    }
}

void ServerStateMachine::Refuse(std::uint64_t id, RefusalReason reason) {
    const std::optional<std::string> text = EncodeRefusal(RefusalMessage{.reason = reason});
    if (!text) {
        Drop(id);
        return;
    }
    // Always plain, also to a viewer: the phone must be able to read why it was turned away.
    effects_.push_back(
        effect::Send{id,
                     EncodeLengthPrefixed(ByteView(
                         reinterpret_cast<const std::uint8_t*>(text->data()), text->size())),
                     true});
    // The entry goes now although the transport still has the refusal to write; the true flag on
    // the Send closes the link afterwards. Bytes arriving in between find no entry and are ignored
    // by Received.
    RemoveConnection(id);
}

void ServerStateMachine::SendPlain(std::uint64_t id, const std::string& text) {
    effects_.push_back(
        effect::Send{id,
                     EncodeLengthPrefixed(
                         ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())),
                     false});
}

// May drop the connection, so a caller sending to several viewers must loop over a copy of the
// ids, not over connections_ or viewers_.
void ServerStateMachine::SendSealed(std::uint64_t id, const std::optional<std::string>& text) {
    const auto found = connections_.find(id);
    if (found == connections_.end() || !found->second.cipherReady || !text) return;
    if (found->second.cipher.sendCounter == kExhaustedCounter) {
        Drop(id);
        return;
    }
    std::optional<Bytes> frame =
        SealFrame(found->second.cipher,
                  ByteView(reinterpret_cast<const std::uint8_t*>(text->data()), text->size()));
    if (frame) effects_.push_back(effect::Send{id, std::move(*frame), false});
}

void ServerStateMachine::UpdateAdvertising(double now) {
    if (!enabled_) return;
    const bool open = pairingWindow_.IsOpen(now);
    // Only a change is queued, so calling this repeatedly with an unchanged window costs nothing.
    if (open == advertised_) return;
    advertised_ = open;
    effects_.push_back(effect::Advertise{open});
}

void ServerStateMachine::CloseWindow(double now) {
    pairingWindow_.Close();
    // pairingOpenSince_ remembers that an open window was announced. It outlives the window's own
    // expiry, so the closing is still announced, once, when the expiry check runs.
    if (pairingOpenSince_) {
        pairingOpenSince_.reset();
        effects_.push_back(effect::SetPairingOpen{false});
    }
    // The window is closed by now, so this withdraws the advertisement if one is up.
    UpdateAdvertising(now);
    if (pendingPairing_) Drop(pendingPairing_->connection);
}

void ServerStateMachine::ClearRefusalNotice() {
    if (!refusalNoticeShown_) return;
    refusalNoticeShown_ = false;
    effects_.push_back(effect::SetRefusalNotice{});
}

std::vector<ServerEffect> ServerStateMachine::Start(PersistedServerState state, double now) {
    if (enabled_) {
        // The server is already running and keeps its state; the copy passed in holds the identity
        // key and tokens, so it is wiped before being discarded.
        WipePersistedServerState(state);
        return TakeEffects();
    }
    // Wiped before the move, because assignment alone could release the old secrets' memory
    // without clearing it.
    WipePersistedServerState(storedState_);
    storedState_ = std::move(state);
    heartbeatDue_ = now + kHeartbeatSeconds;
    enabled_ = true;
    stateLoaded_ = true;
    ClearRefusalNotice();
    effects_.push_back(effect::SetPairedDevices{storedState_.devices});
    return TakeEffects();
}

std::vector<ServerEffect> ServerStateMachine::Stop(double now) {
    if (!enabled_) return TakeEffects();
    heartbeatDue_.reset();
    // Has to run while enabled_ is still true: UpdateAdvertising returns early otherwise and the
    // advertisement would not be withdrawn. It also removes a pending connection, so the loop
    // below does not close that one twice.
    CloseWindow(now);
    // Closes are queued directly because Drop would erase entries from the map being walked, and
    // would publish a shrinking viewer list for each viewer instead of one empty list.
    for (const auto& [id, connection] : connections_) effects_.push_back(effect::Close{id});
    connections_.clear();
    deferredProofs_.clear();
    selections_.clear();
    if (!viewers_.empty()) {
        viewers_.clear();
        effects_.push_back(effect::SetViewers{});
    }
    lastContent_.reset();
    pairingExpiries_.clear();
    advertisingRechecks_.clear();
    enabled_ = false;
    advertised_ = false;
    ClearRefusalNotice();
    return TakeEffects();
}

std::vector<ServerEffect> ServerStateMachine::Accepted(std::uint64_t id,
                                                       const AdmissionFacts& facts, double now) {
    if (!enabled_ || connections_.contains(id)) {
        effects_.push_back(effect::Close{id});
        return TakeEffects();
    }
    // Stored addresses are in normalised form, and the count per address below compares strings,
    // so the new peer must be in the same form.
    const AdmissionFacts normalized = NormalizeAdmissionFacts(facts);
    std::optional<RefusalCause> cause;
    if (!EvaluateAdmission(normalized)) {
        cause = RefusalCause::notAdmitted;
    } else if (connections_.size() >= kMaxConnections) {
        cause = RefusalCause::tooManyConnections;
    } else {
        const auto fromAddress = std::count_if(
            connections_.begin(), connections_.end(),
            [&](const auto& entry) { return entry.second.peerAddress == normalized.peerAddress; });
        // The new connection is not in the map yet: with four already held from its address, the
        // count is 4 and this fifth one is refused.
        if (static_cast<std::size_t>(fromAddress) >= kMaxConnectionsPerAddress) {
            cause = RefusalCause::tooManyFromAddress;
        }
    }
    if (cause) {
        effects_.push_back(effect::Close{id});
        // The close above happens for each refusal, but notices are spaced. Refusals at 10.0, 10.4
        // and 11.0 show the first and third, since 0.4 is below the one-second spacing and 1.0 is
        // not.
        if (!lastRefusalNoticeAt_ ||
            !(now - *lastRefusalNoticeAt_ < kRefusalNoticeSpacingSeconds)) {
            lastRefusalNoticeAt_ = now;
            refusalNoticeShown_ = true;
            effects_.push_back(
                effect::SetRefusalNotice{RefusalNotice{*cause, normalized.peerAddress}});
        }
        return TakeEffects();
    }
    RemoteConnection connection;
    connection.peerAddress = normalized.peerAddress;
    // Accepted at 100.0, a connection has until 120.0 to become a viewer or to be the pairing that
    // waits for the user; otherwise HandleConnectionDeadline drops it.
    connection.deadline = now + kHandshakeSeconds;
    connection.deadlineArmed = true;
    connections_.emplace(id, std::move(connection));
    return TakeEffects();
}

std::vector<ServerEffect> ServerStateMachine::Received(std::uint64_t id, ByteView bytes,
                                                       const Instant& instant) {
    const auto found = connections_.find(id);
    if (found == connections_.end()) return TakeEffects();
    RemoteConnection& connection = found->second;
    // Chosen once per call from the phase on arrival. If a frame in this batch completes the
    // handshake, the frames after it were still cut under the handshake limit.
    const std::size_t limit =
        connection.phase == ConnectionPhase::Viewer ? kMaxViewerPayload : kMaxHandshakePayload;
    connection.receiveBuffer.insert(connection.receiveBuffer.end(), bytes.begin(), bytes.end());
    std::optional<std::vector<Bytes>> frames =
        ExtractFrames(connection.receiveBuffer, limit, ~std::size_t{0});
    if (!frames) {
        Drop(id);
        return TakeEffects();
    }
    for (const Bytes& frame : *frames) {
        // A refusal or drop of an earlier frame discards the rest of the batch.
        const auto current = connections_.find(id);
        if (current == connections_.end()) break;
        // The phase is read afresh for each frame, so once a frame makes the connection a viewer,
        // the next one goes to the viewer handler.
        if (current->second.phase == ConnectionPhase::Viewer) {
            HandleViewerFrame(id, frame);
        } else {
            HandleHandshakeFrame(id, frame, instant);
        }
    }
    return TakeEffects();
}

std::vector<ServerEffect> ServerStateMachine::Closed(std::uint64_t id) {
    // An id that was already dropped or refused here is unknown by now, and its late event changes
    // nothing.
    if (connections_.contains(id)) RemoveConnection(id);
    return TakeEffects();
}

std::vector<ServerEffect> ServerStateMachine::Disconnect(std::uint64_t id) {
    selections_.erase(id);
    if (connections_.contains(id)) Refuse(id, RefusalReason::off);
    return TakeEffects();
}

std::vector<ServerEffect> ServerStateMachine::OpenPairingWindow(double now) {
    if (!enabled_) return TakeEffects();
    pairingWindow_.Open(std::string(), now);
    // Opening again at a later time restarts the window and announces it anew; a repeat at the
    // very same time announces nothing.
    if (!pairingOpenSince_ || *pairingOpenSince_ != now) {
        pairingOpenSince_ = now;
        effects_.push_back(effect::SetPairingOpen{true});
    }
    // A pairing begun under the previous window does not carry over into the new one.
    if (pendingPairing_) Drop(pendingPairing_->connection);
    proofBackoff_.Reset();
    UpdateAdvertising(now);
    // Each opening adds its own check. After openings at 0 and 30, the first check comes 30
    // seconds before the second, finds the renewed window open and leaves it alone.
    pairingExpiries_.push_back(now + kPairingExpiryCheckSeconds);
    return TakeEffects();
}

std::vector<ServerEffect> ServerStateMachine::CancelPairing(double now) {
    CloseWindow(now);
    return TakeEffects();
}

std::vector<ServerEffect> ServerStateMachine::DenyPairing(double now) {
    if (!pendingPairing_) return TakeEffects();
    // Refused before the window closes, because CloseWindow drops a pending connection with a bare
    // Close and the phone would get no reason.
    Refuse(pendingPairing_->connection, RefusalReason::off);
    CloseWindow(now);
    return TakeEffects();
}

void ServerStateMachine::HandleConnectionDeadline(std::uint64_t id) {
    RemoteConnection& connection = connections_.at(id);
    // Disarmed before the early returns; a connection that stays would otherwise be due again on
    // the next pass of Tick's loop, which would never end.
    connection.deadlineArmed = false;
    // A pairing waiting for the user is bounded by the window instead.
    if (pendingPairing_ && pendingPairing_->connection == id) return;
    if (connection.phase == ConnectionPhase::Viewer) return;
    Drop(id);
}

std::vector<ServerEffect> ServerStateMachine::Tick(const Instant& instant) {
    const double now = instant.monotonic;
    // A time that never passes would keep the heartbeat due forever.
    if (!std::isfinite(now)) return TakeEffects();
    enum class Kind { deadline, proof, expiry, recheck, heartbeat };
    // Each pass runs only the earliest due item and then scans again, since a handler may remove
    // connections or change the lists. With a recheck due at 3 and a deadline and the heartbeat
    // both at 5, a tick at 6 runs recheck, deadline, heartbeat.
    while (true) {
        std::optional<Kind> kind;
        double best = 0.0;
        std::uint64_t connectionId = 0;
        std::size_t index = 0;
        // Strictly earlier wins, so on equal times the earlier kind and the first met stay.
        const auto offer = [&](Kind candidate, double time, std::uint64_t id, std::size_t at) {
            if (!(time <= now)) return;
            if (kind && !(time < best)) return;
            kind = candidate;
            best = time;
            connectionId = id;
            index = at;
        };
        for (const auto& [id, connection] : connections_) {
            if (connection.deadlineArmed) offer(Kind::deadline, connection.deadline, id, 0);
        }
        for (std::size_t i = 0; i < deferredProofs_.size(); ++i) {
            offer(Kind::proof, deferredProofs_[i].due, 0, i);
        }
        for (std::size_t i = 0; i < pairingExpiries_.size(); ++i) {
            offer(Kind::expiry, pairingExpiries_[i], 0, i);
        }
        for (std::size_t i = 0; i < advertisingRechecks_.size(); ++i) {
            offer(Kind::recheck, advertisingRechecks_[i], 0, i);
        }
        if (heartbeatDue_) offer(Kind::heartbeat, *heartbeatDue_, 0, 0);
        if (!kind) break;

        switch (*kind) {
            case Kind::deadline:
                HandleConnectionDeadline(connectionId);
                break;
            case Kind::proof: {
                // Taken out of the list before it is handled, because the handler can drop the
                // connection, which erases from this same list and would invalidate the index and
                // the frame.
                DeferredProof proof = std::move(deferredProofs_[index]);
                deferredProofs_.erase(deferredProofs_.begin() + static_cast<long>(index));
                HandleSessionProof(proof.connection, proof.frame, instant);
                break;
            }
            case Kind::expiry:
                pairingExpiries_.erase(pairingExpiries_.begin() + static_cast<long>(index));
                // A check left over from an earlier opening finds the window open and does
                // nothing; the check of the latest opening does the closing.
                if (!pairingWindow_.IsOpen(now)) CloseWindow(now);
                break;
            case Kind::recheck:
                advertisingRechecks_.erase(advertisingRechecks_.begin() + static_cast<long>(index));
                UpdateAdvertising(now);
                break;
            case Kind::heartbeat:
                // Re-armed from this tick, so a late timer makes heartbeats drift, not bunch up.
                heartbeatDue_ = now + kHeartbeatSeconds;
                SendHeartbeat();
                break;
        }
    }
    return TakeEffects();
}

}  // namespace kavo::core::remote
