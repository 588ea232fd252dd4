/*
 * Runs the remote server on behalf of the window: creates it, switches it on and off, feeds it
 * snapshots and mirrors its status in the settings card and the viewer indicator. Sync decides
 * whether the server runs, and it needs the saved setting, the start permission from AllowStart
 * and a window that is not shutting down. Changes reported by the server come back through
 * RefreshStatus. The server is first created when the settings card is built, and until then most
 * calls here do nothing.
 */
#include "host/linux_client/window/modes/remote_connections_control.h"

#include <unistd.h>

#include <QDateTime>
#include <QFormLayout>
#include <QPointer>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <exception>

#include "core/engine/update_speed.h"
#include "host/linux_client/app/computer_display_name.h"
#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/user_folders.h"
#include "host/linux_client/remote/linux_remote_server.h"
#include "host/linux_client/remote/linux_remote_text.h"
#include "host/linux_client/remote/remote_viewer_indicator.h"

namespace kavo::host::linux_client {
namespace {

constexpr const char* kProgramVersion = "1.1.1";

std::filesystem::path RemoteStateDirectory() {
    const QString data = UserWritableLocation(QStandardPaths::AppDataLocation);
    return std::filesystem::path(data.toStdString()) / "remote";
}

// When the process runs as root for a known invoking user, the store belongs to that user;
// otherwise it belongs to the account of the process itself.
RemoteStoreOwner StoreOwner() {
    const InvokingUserInfo& user = InvokingUser();
    if (user.hasValue && IsRunningAsRoot()) return RemoteStoreOwner{user.userId, user.groupId};
    return CurrentProcessStoreOwner();
}

}  // namespace

std::vector<RemoteAddressRow> OfferedRemoteAddresses(
    const std::vector<Ipv4InterfaceAddress>& addresses) {
    std::vector<RemoteAddressRow> rows;
    for (const Ipv4InterfaceAddress& entry : addresses) {
        // Skips interfaces that are down, loopback, and the link-local range, which machines
        // assign to themselves when no address was handed out.
        if (!entry.up || entry.loopback || entry.address.starts_with("169.254.")) continue;
        rows.push_back({QString::fromStdString(entry.address), QString::fromStdString(entry.name)});
    }
    return rows;
}

std::vector<core::DeviceSnapshot> PublishedRemoteDevices(
    const std::vector<core::DeviceSnapshot>& devices,
    const std::optional<core::DeviceSnapshot>& combinedNetwork) {
    std::vector<core::DeviceSnapshot> out;
    out.reserve(devices.size() + 1);
    // Starts as true when there is no summary, so the loop then never reads the empty optional.
    // With a summary, thermals, disk, network A, network B becomes disk, summary, network A,
    // network B. A list without network devices gets no summary at all.
    bool combinedPlaced = !combinedNetwork;
    for (const core::DeviceSnapshot& device : devices) {
        const core::DeviceKind kind = device.key.kind;
        if (kind == core::DeviceKind::energy || kind == core::DeviceKind::thermals) continue;
        if (!combinedPlaced && kind == core::DeviceKind::network) {
            out.push_back(*combinedNetwork);
            combinedPlaced = true;
        }
        out.push_back(device);
    }
    return out;
}

std::string RemoteOperatingSystemText(const core::SystemSnapshot& snapshot) {
    const std::string* name = core::UsableValue(snapshot.system.operatingSystemName);
    if (!name) return {};
    // A name such as "Version 12" doesn't say which system it is, so it becomes "Linux Version
    // 12"; other names pass unchanged.
    return name->starts_with("Version ") ? "Linux " + *name : *name;
}

double RemoteSampleIntervalSeconds(core::UpdateSpeed speed) {
    if (speed == core::UpdateSpeed::paused) return 0.0;
    // Nanoseconds to seconds: 500,000,000 gives 0.5. Paused has returned 0 above, before an
    // interval is asked for.
    return double(core::UpdateSpeedInterval(speed)) / 1e9;
}

RemoteConnectionsControl::RemoteConnectionsControl(const WindowModeLinks& links) : links_(links) {}

RemoteConnectionsControl::~RemoteConnectionsControl() {
    // The server may report a last change while it goes; nothing is left to show it.
    if (server_) server_->SetChangeHandler({});
}

void RemoteConnectionsControl::CreateServer() {
    // The assignment below destroys the old server, which must not call back into this object on
    // its way out.
    if (server_) server_->SetChangeHandler({});
    server_ = std::make_unique<LinuxRemoteServer>(RemoteStateDirectory(), StoreOwner());
    // Takes the pause state from the settings before the change handler is attached, so this first
    // setup does not trigger a status refresh.
    SetPaused(links_.settings().updateSpeed == core::UpdateSpeed::paused);
    server_->SetChangeHandler([this] { RefreshStatus(); });
}

void RemoteConnectionsControl::BuildSettings(QFormLayout* form) {
    if (!server_) CreateServer();
    // The card's callbacks hold this raw pointer, so a card is tied to the server it was built
    // with; replacing the server requires building the card again.
    LinuxRemoteServer* server = server_.get();
    RemoteCardCallbacks c;
    c.allowToggled = [this](bool on) { SetAllowed(on); };
    c.pair = [server] { server->OpenPairingWindow(); };
    c.cancelPairing = [server] { server->CancelPairing(); };
    c.confirmPairing = [server] { server->ConfirmPairing(); };
    c.denyPairing = [server] { server->DenyPairing(); };
    c.forget = [server](const std::string& id) { server->Forget(id); };
    c.forgetAll = [server] { server->ForgetAll(); };
    c.disconnect = [server](std::uint64_t id) { server->Disconnect(id); };
    c.resetIdentity = [server] { server->ResetIdentity(); };
    c.refresh = [this] { RefreshStatus(); };
    // Deferred deletion lets an event handler of the old card that is still running finish first.
    if (card_) card_->deleteLater();
    card_ = new RemoteConnectionsCard(std::move(c), form ? form->parentWidget() : nullptr);
    if (form) form->addRow(card_);
    RefreshStatus();
}

// Until this runs, Sync keeps the server off whatever the saved setting says.
void RemoteConnectionsControl::AllowStart() {
    startPermitted_ = true;
    Sync();
}

bool RemoteConnectionsControl::IsAllowed() const {
    const auto& map = links_.settings().extraStrings;
    const auto found = map.find(kAllowRemoteConnectionsKey);
    // A missing key counts as off, and so does any text other than exactly "true".
    return found != map.end() && found->second == "true";
}

void RemoteConnectionsControl::Sync() {
    if (!server_) return;
    // Any one missing condition turns the server off, so this can be called after every change
    // without checking what changed.
    if (!startPermitted_ || !IsAllowed() || links_.shuttingDown()) {
        server_->Synchronize(false);
    } else if (server_->IsEnabled()) {
        server_->Synchronize(true);
    } else {
        server_->Synchronize(true);
        // The first viewers need not wait for the next sample.
        Publish();
    }
    RefreshStatus();
}

void RemoteConnectionsControl::SetAllowed(bool allowed) {
    // Must be stored before Sync, which reads the setting back through IsAllowed.
    links_.settings().extraStrings[kAllowRemoteConnectionsKey] = allowed ? "true" : "false";
    links_.requestSettingsSave();
    Sync();
}

void RemoteConnectionsControl::RefreshStatus() {
    if (!server_) return;
    const core::remote::ServerStatus& status = server_->Status();
    // The indicator is updated before the card is checked, because it can be shown without one.
    if (RemoteViewerIndicator* indicator = links_.remoteIndicator())
        indicator->UpdateFromStatus(status.viewers);
    if (!card_) return;
    RemoteCardState state;
    state.remoteOn = IsAllowed();
    state.status = server_->Status();
    state.pairingSecondsRemaining = server_->PairingSecondsRemaining();
    state.avahiUnavailable = server_->AdvertiserFlag();
    state.now = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    // The interfaces are read only when the addresses will be shown.
    if (state.IsRemoteOn()) state.addresses = OfferedRemoteAddresses(LocalIpv4AddressesText());
    card_->ApplyState(state);
}

core::remote::RemoteHostInfo RemoteConnectionsControl::HostInfo(
    const core::SystemSnapshot& snapshot) {
    // Read once and kept, since this runs for every publication.
    if (!hardwareModel_) hardwareModel_ = ReadHardwareModelName();
    const core::SettingsRecord& settings = links_.settings();
    core::remote::RemoteHostInfo info;
    info.hostName = ComputerDisplayName();
    info.hardwareModel = *hardwareModel_;
    info.operatingSystem = RemoteOperatingSystemText(snapshot);
    if (const std::string* kernel = core::UsableValue(snapshot.system.linuxKernelRelease))
        info.edition = *kernel;
    info.appVersion = kProgramVersion;
    info.providerHealth = RemoteProviderHealthText(snapshot);
    info.sampleIntervalSeconds = RemoteSampleIntervalSeconds(settings.updateSpeed);
    info.processId = std::int32_t(::getpid());
    info.showOwnProcess = settings.showSelfInReports;
    return info;
}

void RemoteConnectionsControl::Publish() {
    if (!server_ || !server_->IsEnabled()) return;
    std::shared_ptr<const core::SystemSnapshot> snapshot = links_.currentSnapshot();
    if (!snapshot) return;
    // Built while the snapshot is still held here; the call below moves it away.
    core::remote::RemoteHostInfo info = HostInfo(*snapshot);
    ++publicationsHanded_;
    server_->Publish(std::move(snapshot), std::move(info),
                     PublishedRemoteDevices(links_.devices(), links_.combinedNetwork()));
}

void RemoteConnectionsControl::ShowSettings() {
    links_.showSettings();
    if (!card_) return;
    // Read after the Settings page was asked for, so a card built by that call is the one used.
    // The guarded pointer turns null if the card is deleted before the timer fires.
    QPointer<RemoteConnectionsCard> card = card_;
    // After the Settings page has laid itself out.
    QTimer::singleShot(0, card_, [card] {
        if (!card) return;
        for (QWidget* up = card->parentWidget(); up; up = up->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(up)) {
                // Scrolls only the nearest enclosing scroll area, leaving a 64 pixel vertical
                // margin.
                area->ensureWidgetVisible(card, 0, 64);
                return;
            }
        }
    });
}

void RemoteConnectionsControl::StopForShutdown() {
    if (!server_) return;
    // A failure is logged and swallowed so that the rest of the window's shutdown can go on.
    try {
        server_->Shutdown();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Remote server shutdown failed: %s\n", e.what());
    }
}

// Needs an existing server; ProbeIdle checks for that first.
bool RemoteConnectionsControl::ServerIdle() const {
    const core::remote::ServerStatus& status = server_->Status();
    return !server_->IsListening() && !server_->IsEnabled() &&
           status.state == core::remote::ListenerState::Stopped && status.viewers.empty();
}

// Checks that turning the setting on does not start the server before AllowStart has been called.
// Idleness is tested before, during and after the change, and all three must hold; once start is
// permitted the answer is false.
bool RemoteConnectionsControl::ProbeIdle() {
    if (!server_ || !card_) return false;
    const bool idleBefore = !startPermitted_ && ServerIdle();
    auto& map = links_.settings().extraStrings;
    std::optional<std::string> remembered;
    if (const auto found = map.find(kAllowRemoteConnectionsKey); found != map.end())
        remembered = found->second;
    SetAllowed(true);
    const bool idleAllowed = ServerIdle();
    // Puts back exactly what was there: a key that was absent is erased again, not left as
    // "false".
    if (remembered)
        map[kAllowRemoteConnectionsKey] = *remembered;
    else
        map.erase(kAllowRemoteConnectionsKey);
    links_.requestSettingsSave();
    Sync();
    return idleBefore && idleAllowed && ServerIdle();
}

void RemoteConnectionsControl::SetPaused(bool paused) {
    // Remembered even without a server, though CreateServer sets it afresh from the settings.
    paused_ = paused;
    if (server_) server_->SetPaused(paused);
}

}  // namespace kavo::host::linux_client
