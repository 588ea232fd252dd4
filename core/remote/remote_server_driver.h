#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/remote/entropy.h"
#include "core/remote/protocol_versions.h"
#include "core/remote/secret_bytes.h"
#include "core/remote/server_interfaces.h"

// The one object the host talks to. It turns each host event into one step of the server
// state machine, carries the step's effects out through the host interfaces, keeps the
// published status, re-arms the timer and tells the observer of changes. Host interfaces may
// call back into it while it works; such calls are queued and run, in arrival order, before
// the outer call returns. Every call comes from the host's user-interface thread.
namespace kavo::core::remote {

class RemoteServerDriver {
  public:
    // Calls no host interface and starts nothing: the server stays off until Synchronize(true)
    // or Start.
    RemoteServerDriver(ServerContent& content, Entropy& entropy, ProtocolVersions versions,
                       ServerHost host);
    // Queued operations are dropped unrun and no host interface is called.
    ~RemoteServerDriver();
    RemoteServerDriver(const RemoteServerDriver&) = delete;
    RemoteServerDriver& operator=(const RemoteServerDriver&) = delete;

    void Synchronize(bool enabled, const Instant& now);
    void Start(const Instant& now);
    void Stop(const Instant& now);
    // Only while the stored identity is unreadable or a reset failed, with the server off.
    void ResetStoredState(const Instant& now);
    void ListenerFailed(ListenResult result, const Instant& now);
    void Accepted(std::uint64_t connection, const AdmissionFacts& facts, const Instant& now);
    void Received(std::uint64_t connection, ByteView bytes, const Instant& now);
    void Closed(std::uint64_t connection, const Instant& now);
    void Tick(const Instant& now);
    void Broadcast(const Instant& now);
    void PausedChanged(const Instant& now);
    void OpenPairingWindow(const Instant& now);
    void CancelPairing(const Instant& now);
    void ConfirmPairing(const Instant& now);
    void DenyPairing(const Instant& now);
    void Forget(std::string_view deviceId, const Instant& now);
    void ForgetAll(const Instant& now);
    void Disconnect(std::uint64_t connection, const Instant& now);

    // Queries: never queued, callable at any time, also from inside a host interface call.
    // During an operation Status shows the working record as far as it has changed.
    const ServerStatus& Status() const noexcept;
    std::int64_t PairingSecondsRemaining(double monotonic) const;
    std::optional<double> NextDeadline() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kavo::core::remote
