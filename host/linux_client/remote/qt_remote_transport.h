#pragma once

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/remote/server_interfaces.h"
#include "host/linux_client/remote/remote_transport.h"

class QTcpServer;

// The remote server's network on Qt, on the GUI thread: the listener for the viewer port and
// the legacy port, one accepted socket, and the server's one timer.
namespace kavo::host::linux_client {

inline constexpr std::uint16_t kRemoteLegacyPort = 51842;

// Deletes a Qt object on a later pass of the event loop, so it may be dropped from inside
// one of its own signals.
struct DeleteQObjectLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// Where the listener binds; tests pick 127.0.0.1 and free ports (0 asks the system for one).
struct RemoteListenAddress {
    QHostAddress address{QHostAddress::Any};
    std::uint16_t mainPort = core::remote::kRemoteServerPort;
    std::uint16_t legacyPort = kRemoteLegacyPort;
};

// The viewer port hands every accepted socket to the accept callback. The legacy port, on a
// best-effort basis, tells each client of an older protocol that its version is refused and
// closes the connection.
class QtRemoteListener final : public detail::RemoteListener {
  public:
    explicit QtRemoteListener(RemoteListenAddress where = {});
    ~QtRemoteListener() override;
    QtRemoteListener(const QtRemoteListener&) = delete;
    QtRemoteListener& operator=(const QtRemoteListener&) = delete;

    // Code 1 when the viewer port is taken, 2 when listening there is refused, 3 with the
    // system's text otherwise; then nothing listens, not even the legacy port.
    core::remote::ListenResult Listen(detail::RemoteAcceptCallback accept) override;
    // Stops both ports; connections not yet taken are dropped. The callback stays.
    void Close() override;

    bool IsListening() const { return main_ != nullptr; }
    // The bound ports, 0 for one that does not listen.
    std::uint16_t MainPort() const;
    std::uint16_t LegacyPort() const;

  private:
    void AcceptPending();
    void DropServers();

    RemoteListenAddress where_;
    detail::RemoteAcceptCallback accept_;
    std::unique_ptr<QTcpServer> main_;
    std::unique_ptr<QTcpServer> legacy_;
    // Changes whenever the servers are replaced, so an accept loop notices a Close or Listen
    // from inside its callback.
    std::uint64_t generation_ = 0;
};

// One accepted connection. Qt objects are only ever deleted later, so the wrapper may be
// destroyed from inside its own callbacks; an operation on a socket Qt already deleted does
// nothing.
class QtRemoteSocket final : public detail::RemoteSocket {
  public:
    // Takes the socket out of its server's ownership and sets its buffer and TCP options.
    explicit QtRemoteSocket(QTcpSocket* socket);
    ~QtRemoteSocket() override;
    QtRemoteSocket(const QtRemoteSocket&) = delete;
    QtRemoteSocket& operator=(const QtRemoteSocket&) = delete;

    void Start(std::function<void(std::span<const std::uint8_t>)> onData,
               std::function<void()> onClosed) override;
    void Detach() override;
    void Write(std::span<const std::uint8_t> bytes) override;
    void Close() override;
    void Abort() override;
    std::int64_t BytesToWrite() override;

    QTcpSocket* socket() const { return socket_.data(); }

  private:
    void DeliverData();
    void DeliverClosure();

    QPointer<QTcpSocket> socket_;
    std::unique_ptr<QObject, DeleteQObjectLater> context_;
    std::function<void(std::span<const std::uint8_t>)> onData_;
    std::function<void()> onClosed_;
};

// The whole milliseconds from `now` until `deadline`, rounded up and held to 0 ... INT32_MAX.
int TimerIntervalMs(double deadline, double now);

// One precise single-shot wake-up at a monotonic deadline.
class QtServerTimer final : public core::remote::ServerTimer {
  public:
    // `monotonicNow` gives seconds on the clock of Instant::Now; empty means that clock.
    explicit QtServerTimer(std::function<void()> callback,
                           std::function<double()> monotonicNow = {});

    void Schedule(std::optional<double> deadline) override;

    const QTimer& timer() const { return timer_; }

  private:
    std::function<void()> callback_;
    std::function<double()> monotonicNow_;
    QTimer timer_;
};

}  // namespace kavo::host::linux_client
