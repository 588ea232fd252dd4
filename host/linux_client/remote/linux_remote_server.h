#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model/system_snapshot.h"
#include "core/remote/server_interfaces.h"
#include "core/remote/snapshot_server_content.h"
#include "host/linux_client/remote/linux_remote_store.h"
#include "host/linux_client/remote/qt_remote_transport.h"

// The main window's one handle on the remote viewer server. The server core decides
// everything; this facade builds the host objects it needs on the first switch-on, passes
// each call and each network, timer and bus event to it with the time of that moment, and
// hands out its status. GUI thread only.
namespace kavo::host::linux_client {

class LinuxRemoteServer {
  public:
    // Starts nothing. `where` is the listening address; tests choose loopback and free ports.
    LinuxRemoteServer(std::filesystem::path stateDirectory, RemoteStoreOwner owner,
                      RemoteListenAddress where = {});
    ~LinuxRemoteServer();
    LinuxRemoteServer(const LinuxRemoteServer&) = delete;
    LinuxRemoteServer& operator=(const LinuxRemoteServer&) = delete;

    // Also reaches an engine that already runs. The handler may call any query.
    void SetChangeHandler(std::function<void()> handler);
    bool IsEnabled() const;
    void SetPaused(bool paused);

    void OpenPairingWindow();
    void CancelPairing();
    void ConfirmPairing();
    void DenyPairing();
    void Forget(const std::string& deviceId);
    void ForgetAll();
    void Disconnect(std::uint64_t connectionId);
    void ResetIdentity();

    // Valid until the next call into the server.
    const core::remote::ServerStatus& Status() const;
    std::int64_t PairingSecondsRemaining() const;
    // True when Avahi was found unavailable, so phones cannot discover the computer.
    bool AdvertiserFlag() const;
    bool IsListening() const;

    // Takes the snapshot and the texts only while the server is on; otherwise leaves them be.
    void Publish(std::shared_ptr<const core::SystemSnapshot>&& snapshot,
                 core::remote::RemoteHostInfo&& info,
                 const std::vector<core::DeviceSnapshot>& displayedDevices);
    // Switching off keeps the engine and its loaded state until Shutdown.
    void Synchronize(bool on);
    void Shutdown();

    class Engine;

  private:
    struct Record;
    std::unique_ptr<Record> record_;
};

}  // namespace kavo::host::linux_client
