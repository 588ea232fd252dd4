#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/remote/server_interfaces.h"

// The remote server's connections as the core sees them: numbered, with their admission facts
// completed, each reported to one sink. The network itself sits behind RemoteListener and
// RemoteSocket, so this layer runs on any event source. Everything here runs on the GUI
// thread; callbacks may close their own connection or stop listening.
namespace kavo::host::linux_client::detail {

class RemoteSocket {
  public:
    virtual ~RemoteSocket() = default;
    // Neither callback runs after the socket reported its closure once.
    virtual void Start(std::function<void(std::span<const std::uint8_t>)> onData,
                       std::function<void()> onClosed) = 0;
    // No callback runs after this.
    virtual void Detach() = 0;
    virtual void Write(std::span<const std::uint8_t> bytes) = 0;
    // Graceful: queued bytes go out first.
    virtual void Close() = 0;
    virtual void Abort() = 0;
    virtual std::int64_t BytesToWrite() = 0;
};

using RemoteAcceptCallback =
    std::function<void(std::unique_ptr<RemoteSocket>, core::remote::AdmissionFacts)>;

class RemoteListener {
  public:
    virtual ~RemoteListener() = default;
    virtual core::remote::ListenResult Listen(RemoteAcceptCallback accept) = 0;
    virtual void Close() = 0;
};

class RemoteConnectionSink {
  public:
    virtual ~RemoteConnectionSink() = default;
    virtual void Accepted(std::uint64_t connection, const core::remote::AdmissionFacts& facts) = 0;
    virtual void Received(std::uint64_t connection, std::span<const std::uint8_t> bytes) = 0;
    virtual void Closed(std::uint64_t connection) = 0;
};

using TailnetAddressProvider = std::function<std::vector<std::string>()>;
using OnLinkPrefixProvider =
    std::function<std::vector<core::remote::OnLinkPrefix>(const std::string& localAddress)>;

class LinuxRemoteTransport final : public core::remote::ServerTransport {
  public:
    // The listener is not owned and must outlive the transport; either provider may be empty.
    LinuxRemoteTransport(RemoteListener* listener, TailnetAddressProvider tailnetAddresses,
                         OnLinkPrefixProvider onLinkPrefixes);
    // Open connections end without a Closed report.
    ~LinuxRemoteTransport() override;
    LinuxRemoteTransport(const LinuxRemoteTransport&) = delete;
    LinuxRemoteTransport& operator=(const LinuxRemoteTransport&) = delete;

    // Null stops every report; bytes that arrive meanwhile are dropped.
    void SetSink(RemoteConnectionSink* sink) { sink_ = sink; }

    core::remote::ListenResult StartListening() override;
    // Open connections stay.
    void StopListening() override;
    void Send(std::uint64_t connection, std::span<const std::uint8_t> bytes,
              bool closeAfter) override;
    void Close(std::uint64_t connection) override;
    std::size_t PendingBytes(std::uint64_t connection) override;

    // Takes over an accepted socket under the next id and reports it to the sink.
    void Adopt(std::unique_ptr<RemoteSocket> socket, core::remote::AdmissionFacts facts);

  private:
    struct Connection {
        std::unique_ptr<RemoteSocket> socket;
        bool closing = false;
    };

    void DeliverData(std::uint64_t connection, std::span<const std::uint8_t> bytes);
    void DeliverClosure(std::uint64_t connection);

    RemoteListener* listener_;
    TailnetAddressProvider tailnetAddresses_;
    OnLinkPrefixProvider onLinkPrefixes_;
    RemoteConnectionSink* sink_ = nullptr;
    std::map<std::uint64_t, Connection> connections_;
    std::uint64_t nextConnection_ = 1;
};

}  // namespace kavo::host::linux_client::detail
