// Viewer sessions: making a verified connection a viewer, the selections a viewer sends, and
// the content, performance, detail and heartbeat messages every viewer receives.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "core/remote/control_messages.h"
#include "core/remote/server_state_machine.h"

namespace kavo::core::remote {

namespace {

// Selections longer than this are ignored by HandleViewerFrame. RemoteDeviceId hashes ids whose
// full text would exceed 64 code points, so the two limits have to move together.
constexpr std::size_t kViewerMaxSelectionCodePoints = 64;

// Bytes that are not UTF-8 continuation bytes.
std::size_t ViewerCodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        // An "é" arrives as C3 A9: C3 is above BF and counts, A9 lies in between and does not, so
        // the result is 1.
        if (byte < 0x80 || byte > 0xBF) ++count;
    }
    return count;
}

// One message shared by several viewers is encoded once per protocol version in use; a text
// that failed to encode is remembered as nothing.
template <typename Encode>
class PerVersionTexts {
  public:
    explicit PerVersionTexts(Encode encode) : encode_(std::move(encode)) {}
    // The reference points into texts_, and a call with a new version may move that vector's
    // elements, so use the result before calling again.
    const std::optional<std::string>& For(std::int32_t version) {
        for (const auto& [known, text] : texts_) {
            if (known == version) return text;
        }
        texts_.emplace_back(version, encode_(version));
        return texts_.back().second;
    }

  private:
    Encode encode_;
    std::vector<std::pair<std::int32_t, std::optional<std::string>>> texts_;
};

}  // namespace

// Type, version, revision and series get fixed values whatever the source filled in. Callers put
// in the real revision, the connection's version and, for a new viewer, the history.
ContentPayload ServerStateMachine::PrepareContent() {
    ContentPayload content = content_->CurrentContent();
    content.messageType = MessageType::content;
    content.protocolVersion = 4;
    content.revision = 0;
    content.series.reset();
    return content;
}

void ServerStateMachine::SendContentToViewers(const ContentPayload& content,
                                              const std::vector<std::uint64_t>& viewerIds) {
    PerVersionTexts texts([&content](std::int32_t version) {
        ContentPayload copy = content;
        copy.protocolVersion = version;
        return EncodeContentMessage(copy);
    });
    for (const std::uint64_t id : viewerIds) {
        const auto found = connections_.find(id);
        if (found == connections_.end()) continue;
        SendSealed(id, texts.For(found->second.version));
    }
}

// Returned as a list of its own so callers can send while going through it; a send may remove
// entries from connections_.
std::vector<std::uint64_t> ServerStateMachine::ViewerIds() const {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, connection] : connections_) {
        if (connection.phase == ConnectionPhase::Viewer) ids.push_back(id);
    }
    return ids;
}

// Hands back the current content with the revision it is known by. Equal content keeps the old
// number and sends nothing; a change takes the next one, say 8 after 7, and goes to the existing
// viewers before the caller gets it.
ContentPayload ServerStateMachine::RefreshContent() {
    ContentPayload content = PrepareContent();
    if (lastContent_ && CompareContentPayloads(*lastContent_, content)) {
        content.revision = lastContent_->revision;
        return content;
    }
    ++contentRevision_;
    content.revision = static_cast<std::int64_t>(contentRevision_);
    lastContent_ = content;
    SendContentToViewers(content, ViewerIds());
    return content;
}

void ServerStateMachine::MakeViewer(std::uint64_t id, const PairedDevice& device,
                                    const Instant& instant) {
    RemoteConnection& connection = connections_.at(id);
    ViewerEntry entry{id, device.id, device.name, connection.peerAddress};
    StateUpdate lastSeen;
    lastSeen.kind = UpdateKind::UpdateLastSeen;
    lastSeen.deviceId = device.id;
    lastSeen.lastSeen = instant.wall;

    // Runs while this connection is not yet in the Viewer phase, so ViewerIds leaves it out and it
    // gets the content once, below, with the history added.
    ContentPayload content = RefreshContent();
    content.series = content_->History();
    proofBackoff_.Reset();
    ClearRefusalNotice();
    connection.phase = ConnectionPhase::Viewer;
    connection.deadlineArmed = false;
    StartOrQueueUpdate(std::move(lastSeen));
    viewers_.push_back(std::move(entry));
    effects_.push_back(effect::SetViewers{viewers_});

    // Copied before the first send, because a send can drop the connection and leave the reference
    // dangling.
    const std::int32_t version = connection.version;
    SendSealed(id, EncodeSessionReady(SessionReady{.protocolVersion = version}));
    content.protocolVersion = version;
    SendSealed(id, EncodeContentMessage(content));
    SendSealed(id, EncodeHeartbeat(HeartbeatMessage{.protocolVersion = version,
                                                    .paused = content_->IsPaused()}));
}

// Content goes out only after a change, performance on every call with a viewer present, then the
// details of the selected devices. With no viewers nothing is prepared and the revision stays
// where it is.
std::vector<ServerEffect> ServerStateMachine::Broadcast() {
    const std::vector<std::uint64_t> viewerIds = ViewerIds();
    if (viewerIds.empty()) return TakeEffects();
    ContentPayload content = PrepareContent();
    if (!lastContent_ || !CompareContentPayloads(*lastContent_, content)) {
        ++contentRevision_;
        content.revision = static_cast<std::int64_t>(contentRevision_);
        lastContent_ = content;
        SendContentToViewers(content, viewerIds);
    }
    // The performance figures carry no device ids, so this number names the content whose device
    // order they follow. It is read after the content step to include a change just made.
    const auto revision = static_cast<std::int64_t>(contentRevision_);
    PerformancePayload performance = content_->Performance(revision);
    performance.revision = revision;
    const std::optional<std::string> text = EncodePerformanceMessage(performance);
    for (const std::uint64_t id : viewerIds) SendSealed(id, text);

    // SendDeviceDetail can erase from selections_, which would upset a direct walk over the map.
    std::vector<std::uint64_t> selected;
    selected.reserve(selections_.size());
    for (const auto& [id, selection] : selections_) selected.push_back(id);
    for (const std::uint64_t id : selected) SendDeviceDetail(id);
    return TakeEffects();
}

std::vector<ServerEffect> ServerStateMachine::PausedChanged() {
    SendHeartbeat();
    return TakeEffects();
}

void ServerStateMachine::SendDeviceDetail(std::uint64_t id) {
    const auto connection = connections_.find(id);
    if (connection == connections_.end() || connection->second.phase != ConnectionPhase::Viewer) {
        selections_.erase(id);
        return;
    }
    const auto found = selections_.find(id);
    if (found == selections_.end()) return;
    // Copied because the sends below can remove the entry that found points to; after the detail
    // is sent the entry is looked up afresh.
    const std::string deviceId = found->second.deviceId;
    const std::uint64_t serial = found->second.serial;
    std::optional<std::vector<DetailRow>> rows = content_->DetailLayout(deviceId);
    if (!rows) {
        selections_.erase(id);
        return;
    }
    if (!(found->second.detailSent && found->second.rows == *rows)) {
        found->second.detailSent = false;
        const std::optional<DeviceDetailPayload> detail = content_->DeviceDetail(deviceId, serial);
        if (!detail) {
            selections_.erase(id);
            return;
        }
        // Marked sent only when a message really left: one that cannot be encoded (a number
        // that is not finite) is tried again with the next broadcast.
        const std::size_t before = effects_.size();
        SendSealed(id, EncodeDeviceDetailMessage(*detail));
        const bool sent =
            effects_.size() > before && std::holds_alternative<effect::Send>(effects_.back());
        const auto still = selections_.find(id);
        if (sent && still != selections_.end()) {
            still->second.rows = std::move(*rows);
            still->second.detailSent = true;
        }
    }
    if (!connections_.contains(id)) return;
    const std::optional<DeviceSeriesPayload> series = content_->DeviceSeries(deviceId, serial);
    if (series) SendSealed(id, EncodeDeviceSeriesMessage(*series));
}

// A frame that cannot be opened or decoded costs the viewer its connection, whereas an id that is
// too long is just ignored and leaves the previous selection in place. A message without an id
// clears the selection.
void ServerStateMachine::HandleViewerFrame(std::uint64_t id, const Bytes& frame) {
    RemoteConnection& connection = connections_.at(id);
    const std::optional<Bytes> plain = OpenFrame(connection.cipher, frame);
    if (!plain) {
        Drop(id);
        return;
    }
    const std::optional<DeviceSelectionMessage> message = DecodeDeviceSelection(BytesText(*plain));
    if (!message) {
        Drop(id);
        return;
    }
    if (!message->deviceId) {
        selections_.erase(id);
        return;
    }
    if (ViewerCodePointCount(*message->deviceId) > kViewerMaxSelectionCodePoints) return;
    const auto found = selections_.find(id);
    // Selecting the same device again keeps the serial and the sent mark, so the detail is not
    // repeated.
    if (found != selections_.end() && found->second.deviceId == *message->deviceId) return;
    // The serial is shared by the viewers and grows with each new choice: A, B, then A again gives
    // 1, 2, 3, so the second A differs from the first. The empty rows and the false mark make the
    // next Broadcast send the detail.
    ++selectionSerial_;
    selections_[id] = DeviceSelection{*message->deviceId, selectionSerial_, false, {}};
}

void ServerStateMachine::SendHeartbeat() {
    const bool paused = content_->IsPaused();
    PerVersionTexts texts([paused](std::int32_t version) {
        return EncodeHeartbeat(HeartbeatMessage{.protocolVersion = version, .paused = paused});
    });
    // Collected first: an exhausted counter drops its connection while we walk.
    for (const std::uint64_t id : ViewerIds()) {
        const auto found = connections_.find(id);
        if (found == connections_.end()) continue;
        SendSealed(id, texts.For(found->second.version));
    }
}

}  // namespace kavo::core::remote
