#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/remote/snapshot_server_content.h"
#include "host/linux_client/remote/host_facts.h"
#include "host/linux_client/remote/remote_connections_card.h"
#include "host/linux_client/window/modes/window_mode_links.h"

class QFormLayout;

namespace kavo::host::linux_client {

class LinuxRemoteServer;

// The window's side of the remote viewer server: when the server exists and runs, which setting
// switches it, what it is handed every sample, how the Settings card and the command-bar
// indicator follow it, and its end at shutdown.
class RemoteConnectionsControl {
  public:
    explicit RemoteConnectionsControl(const WindowModeLinks& links);
    ~RemoteConnectionsControl();
    RemoteConnectionsControl(const RemoteConnectionsControl&) = delete;
    RemoteConnectionsControl& operator=(const RemoteConnectionsControl&) = delete;

    // The server exists from start-up, whether or not Settings is ever shown; its card is
    // built with the Settings page.
    void CreateServer();
    void BuildSettings(QFormLayout* form);
    void AllowStart();
    void Sync();
    void SetAllowed(bool allowed);
    bool IsAllowed() const;
    void RefreshStatus();
    void Publish();
    // The remote indicator's click: Settings, scrolled to the remote connections card.
    void ShowSettings();
    void StopForShutdown();
    // The server stays off in a launch that has not permitted it, even once allowed.
    bool ProbeIdle();
    void SetPaused(bool paused);

    LinuxRemoteServer* Server() const { return server_.get(); }
    RemoteConnectionsCard* Card() const { return card_; }
    // The pause state last handed to the server.
    std::optional<bool> Paused() const { return paused_; }
    std::uint64_t PublicationsHanded() const { return publicationsHanded_; }

  private:
    bool ServerIdle() const;
    core::remote::RemoteHostInfo HostInfo(const core::SystemSnapshot& snapshot);

    const WindowModeLinks& links_;
    std::unique_ptr<LinuxRemoteServer> server_;
    RemoteConnectionsCard* card_ = nullptr;
    bool startPermitted_ = false;
    std::optional<bool> paused_;
    std::optional<std::string> hardwareModel_;
    std::uint64_t publicationsHanded_ = 0;
};

// The addresses a phone can type: up, not loopback, not link-local, in the system's order.
std::vector<RemoteAddressRow> OfferedRemoteAddresses(
    const std::vector<Ipv4InterfaceAddress>& addresses);

// The devices the viewers receive: the window's list without energy and thermal devices, with
// the combined network device, when there is one, just before the first network adapter.
std::vector<core::DeviceSnapshot> PublishedRemoteDevices(
    const std::vector<core::DeviceSnapshot>& devices,
    const std::optional<core::DeviceSnapshot>& combinedNetwork);

// The operating system text the viewers show.
std::string RemoteOperatingSystemText(const core::SystemSnapshot& snapshot);

// The sample interval the viewers are told, in seconds; 0 while paused.
double RemoteSampleIntervalSeconds(core::UpdateSpeed speed);

inline constexpr const char* kAllowRemoteConnectionsKey = "allowRemoteConnections";

}  // namespace kavo::host::linux_client
