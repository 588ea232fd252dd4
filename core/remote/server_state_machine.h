#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote/control_messages.h"
#include "core/remote/entropy.h"
#include "core/remote/frames.h"
#include "core/remote/pairing_window.h"
#include "core/remote/payloads.h"
#include "core/remote/persisted_state.h"
#include "core/remote/proof_backoff.h"
#include "core/remote/protocol_versions.h"
#include "core/remote/server_effects.h"
#include "core/remote/server_interfaces.h"

// Every piece of protocol state of the remote server and every decision it takes. It reads no
// clock and does no I/O: each step takes the time of its event and returns the effects for the
// driver to carry out. Not thread-safe and not re-entrant.
namespace kavo::core::remote {

enum class ConnectionPhase : std::int32_t {
    AwaitingHello = 0,
    AwaitingConfirmation = 1,
    AwaitingProof = 2,
    Viewer = 3,
};

struct RemoteConnection {
    std::string peerAddress;  // as normalised by admission
    Bytes receiveBuffer;
    ConnectionPhase phase = ConnectionPhase::AwaitingHello;
    std::int32_t version = 4;
    double deadline = 0.0;
    bool deadlineArmed = false;
    Bytes32 pairingKey{};
    std::optional<std::string> pairingDeviceId;
    std::optional<std::string> sessionDeviceId;
    Bytes sessionKey;
    FrameCipher cipher;
    bool cipherReady = false;

    RemoteConnection() = default;
    RemoteConnection(RemoteConnection&&) = default;
    RemoteConnection& operator=(RemoteConnection&&) = default;
    ~RemoteConnection() {
        SecureWipe(pairingKey);
        SecureWipe(sessionKey.data(), sessionKey.size());
    }
};

struct DeviceSelection {
    std::string deviceId;
    std::uint64_t serial = 0;
    bool detailSent = false;
    std::vector<DetailRow> rows;
};

// One change of the paired devices: applied to a copy of the stored state, saved, and
// committed only once the save succeeded.
enum class UpdateKind : std::int32_t {
    UpdateLastSeen = 0,
    AddDevice = 1,
    ForgetDevice = 2,
};

struct StateUpdate {
    UpdateKind kind = UpdateKind::UpdateLastSeen;
    std::string deviceId;            // UpdateLastSeen, ForgetDevice
    double lastSeen = 0.0;           // UpdateLastSeen, wall-clock seconds
    PairedDevice device;             // AddDevice
    std::uint64_t connectionId = 0;  // AddDevice: the connection whose pairing is saved
};

struct DeferredProof {
    std::uint64_t connection = 0;
    Bytes frame;
    double due = 0.0;
};

class ServerStateMachine {
  public:
    static constexpr std::size_t kMaxConnections = 16;
    static constexpr std::size_t kMaxConnectionsPerAddress = 4;
    static constexpr std::size_t kMaxViewers = 4;
    static constexpr double kHandshakeSeconds = 20.0;
    static constexpr double kHeartbeatSeconds = 10.0;
    // One second past the window, so the check never runs while it is still open.
    static constexpr double kPairingExpiryCheckSeconds = PairingWindow::kDurationSeconds + 1.0;
    static constexpr double kRefusalNoticeSpacingSeconds = 1.0;
    // All session proofs held back during a strike together, in bytes.
    static constexpr std::size_t kMaxDeferredProofBytes = 16384;

    ServerStateMachine(ServerContent& content, Entropy& entropy, ProtocolVersions acceptedVersions);
    // The identity key and the tokens held in memory are wiped.
    ~ServerStateMachine();
    ServerStateMachine(const ServerStateMachine&) = delete;
    ServerStateMachine& operator=(const ServerStateMachine&) = delete;

    std::vector<ServerEffect> Start(PersistedServerState state, double now);
    std::vector<ServerEffect> Stop(double now);
    std::vector<ServerEffect> Accepted(std::uint64_t id, const AdmissionFacts& facts, double now);
    std::vector<ServerEffect> Received(std::uint64_t id, ByteView bytes, const Instant& instant);
    std::vector<ServerEffect> Closed(std::uint64_t id);
    std::vector<ServerEffect> Disconnect(std::uint64_t id);
    // Takes the whole instant: a deferred session proof it runs may store a wall-clock time.
    std::vector<ServerEffect> Tick(const Instant& instant);
    std::vector<ServerEffect> OpenPairingWindow(double now);
    std::vector<ServerEffect> CancelPairing(double now);
    std::vector<ServerEffect> DenyPairing(double now);
    std::vector<ServerEffect> ConfirmPairing(double now, double wall);
    std::vector<ServerEffect> Broadcast();
    std::vector<ServerEffect> PausedChanged();
    std::vector<ServerEffect> Forget(std::string_view deviceId);
    std::vector<ServerEffect> ForgetAll();
    std::vector<ServerEffect> Saved(std::uint64_t updateNumber, bool ok, double now);

    bool IsEnabled() const noexcept { return enabled_; }
    const PersistedServerState* StoredState() const noexcept;
    std::optional<double> NextDeadline() const;
    std::int64_t PairingSecondsRemaining(double now) const;

    // Inspection only; no step depends on these.
    bool IsPairingOpen(double now) const { return pairingWindow_.IsOpen(now); }
    std::optional<PendingPairing> Pending() const { return pendingPairing_; }
    std::vector<ViewerEntry> Viewers() const { return viewers_; }
    std::vector<PairedDevice> PairedDevices() const;
    std::size_t SelectionCount() const noexcept { return selections_.size(); }
    const RemoteConnection* Connection(std::uint64_t id) const;
    std::uint64_t ContentRevision() const noexcept { return contentRevision_; }

  private:
    std::vector<ServerEffect> TakeEffects();

    void Drop(std::uint64_t id);
    void RemoveConnection(std::uint64_t id);
    void Refuse(std::uint64_t id, RefusalReason reason);
    void SendPlain(std::uint64_t id, const std::string& text);
    void SendSealed(std::uint64_t id, const std::optional<std::string>& text);
    void UpdateAdvertising(double now);
    void CloseWindow(double now);
    void ClearRefusalNotice();
    void HandleConnectionDeadline(std::uint64_t id);

    // Handshake and viewer traffic, in server_handshake.cpp.
    void HandleHandshakeFrame(std::uint64_t id, const Bytes& frame, const Instant& instant);
    bool HandlePairingHello(std::uint64_t id, const PairingHello& hello, double now);
    bool HandleSessionHello(std::uint64_t id, const SessionHello& hello,
                            const Bytes32& identityPublicKey, const Bytes& deviceToken);
    void HandleSessionProof(std::uint64_t id, const Bytes& frame, const Instant& instant);
    void PairingSaved(const StateUpdate& update, bool ok, double now);
    void SendGrant(std::uint64_t id, const PairedDevice& device);

    // Viewer sessions and broadcasting, in server_viewers.cpp.
    void MakeViewer(std::uint64_t id, const PairedDevice& device, const Instant& instant);
    void HandleViewerFrame(std::uint64_t id, const Bytes& frame);
    std::vector<std::uint64_t> ViewerIds() const;
    ContentPayload PrepareContent();
    ContentPayload RefreshContent();
    void SendContentToViewers(const ContentPayload& content,
                              const std::vector<std::uint64_t>& viewerIds);
    void SendDeviceDetail(std::uint64_t id);
    void SendHeartbeat();

    // Stored-state updates, in server_state_updates.cpp.
    void StartOrQueueUpdate(StateUpdate update);
    void BeginUpdate(StateUpdate update);

    ServerContent* content_;
    Entropy* entropy_;
    ProtocolVersions acceptedVersions_;
    bool enabled_ = false;
    bool stateLoaded_ = false;
    PersistedServerState storedState_;
    PairingWindow pairingWindow_;
    ProofBackoff proofBackoff_;
    std::optional<double> pairingOpenSince_;
    bool advertised_ = false;
    std::map<std::uint64_t, RemoteConnection> connections_;
    std::vector<ViewerEntry> viewers_;
    std::map<std::uint64_t, DeviceSelection> selections_;
    std::uint64_t selectionSerial_ = 0;
    std::optional<PendingPairing> pendingPairing_;
    std::optional<ContentPayload> lastContent_;
    std::uint64_t contentRevision_ = 0;
    std::optional<double> lastRefusalNoticeAt_;
    bool refusalNoticeShown_ = false;
    std::optional<double> heartbeatDue_;
    std::vector<double> pairingExpiries_;
    std::vector<double> advertisingRechecks_;
    std::vector<DeferredProof> deferredProofs_;
    std::uint64_t nextUpdateNumber_ = 1;
    struct UpdateInFlight {
        std::uint64_t number = 0;
        StateUpdate update;
        PersistedServerState proposed;
    };
    std::optional<UpdateInFlight> updateInFlight_;
    std::deque<StateUpdate> queuedUpdates_;
    std::vector<ServerEffect> effects_;
};

}  // namespace kavo::core::remote
