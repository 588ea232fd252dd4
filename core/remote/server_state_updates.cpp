// Changes of the paired devices: each is applied to a copy of the stored state, saved by the
// driver, and committed only when the save succeeded, one at a time and in order, so memory,
// the published list and the file never disagree.
#include <utility>

#include "core/remote/server_state_machine.h"

namespace kavo::core::remote {

namespace {

void WipeUpdateSecrets(StateUpdate& update) noexcept {
    SecureWipe(update.device.token.data(), update.device.token.size());
}

}  // namespace

ServerStateMachine::~ServerStateMachine() {
    WipePersistedServerState(storedState_);
    if (updateInFlight_) {
        WipePersistedServerState(updateInFlight_->proposed);
        WipeUpdateSecrets(updateInFlight_->update);
    }
    for (StateUpdate& queued : queuedUpdates_) WipeUpdateSecrets(queued);
}

void ServerStateMachine::StartOrQueueUpdate(StateUpdate update) {
    if (updateInFlight_) {
        queuedUpdates_.push_back(std::move(update));
        return;
    }
    BeginUpdate(std::move(update));
}

void ServerStateMachine::BeginUpdate(StateUpdate update) {
    PersistedServerState proposed = storedState_;
    switch (update.kind) {
        case UpdateKind::UpdateLastSeen:
            SetLastSeen(proposed, update.deviceId, update.lastSeen);
            break;
        case UpdateKind::AddDevice:
            UpsertDevice(proposed, update.device);
            break;
        case UpdateKind::ForgetDevice:
            RemoveDevice(proposed, update.deviceId);
            break;
    }
    const std::uint64_t number = nextUpdateNumber_++;
    // Saved even when nothing changed, so every update is answered by one Saved.
    effects_.push_back(effect::SaveState{number, proposed});
    updateInFlight_ = UpdateInFlight{number, std::move(update), std::move(proposed)};
}

std::vector<ServerEffect> ServerStateMachine::Saved(std::uint64_t updateNumber, bool ok,
                                                    double now) {
    if (!updateInFlight_ || updateInFlight_->number != updateNumber) return TakeEffects();
    UpdateInFlight done = std::move(*updateInFlight_);
    updateInFlight_.reset();
    if (ok) {
        WipePersistedServerState(storedState_);
        storedState_ = std::move(done.proposed);
        effects_.push_back(effect::SetPairedDevices{storedState_.devices});
        switch (done.update.kind) {
            case UpdateKind::AddDevice:
                PairingSaved(done.update, true, now);
                break;
            case UpdateKind::ForgetDevice: {
                // Its viewers and a proof it has pending end; a pairing connection that merely
                // sent the same id is not concerned.
                std::vector<std::uint64_t> revoked;
                for (const auto& [id, connection] : connections_) {
                    if (connection.sessionDeviceId == done.update.deviceId) revoked.push_back(id);
                }
                for (const std::uint64_t id : revoked) {
                    if (connections_.contains(id)) Refuse(id, RefusalReason::revoked);
                }
                break;
            }
            case UpdateKind::UpdateLastSeen:
                break;
        }
    } else {
        WipePersistedServerState(done.proposed);
        effects_.push_back(effect::MarkStoreFailed{});
        if (done.update.kind == UpdateKind::AddDevice) PairingSaved(done.update, false, now);
    }
    WipeUpdateSecrets(done.update);
    if (!updateInFlight_ && !queuedUpdates_.empty()) {
        StateUpdate next = std::move(queuedUpdates_.front());
        queuedUpdates_.pop_front();
        BeginUpdate(std::move(next));
    }
    return TakeEffects();
}

std::vector<ServerEffect> ServerStateMachine::Forget(std::string_view deviceId) {
    if (!stateLoaded_) return TakeEffects();
    StateUpdate update;
    update.kind = UpdateKind::ForgetDevice;
    update.deviceId = std::string(deviceId);
    StartOrQueueUpdate(std::move(update));
    return TakeEffects();
}

std::vector<ServerEffect> ServerStateMachine::ForgetAll() {
    if (!stateLoaded_) return TakeEffects();
    std::vector<std::string> ids;
    ids.reserve(storedState_.devices.size());
    for (const PairedDevice& device : storedState_.devices) ids.push_back(device.id);
    for (std::string& id : ids) {
        StateUpdate update;
        update.kind = UpdateKind::ForgetDevice;
        update.deviceId = std::move(id);
        StartOrQueueUpdate(std::move(update));
    }
    return TakeEffects();
}

}  // namespace kavo::core::remote
