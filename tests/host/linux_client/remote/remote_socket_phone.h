#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/linux_client/remote/qt_remote_transport.h"

// A phone's end of a TCP connection to the server running on this thread's event loop: every
// wait pumps that loop, so the server keeps answering while the test waits.
namespace kavo::host::linux_client::testing {

using Frame = std::vector<std::uint8_t>;

// Runs the event loop until `done` holds or the time is up; returns whether it held.
inline bool PumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Two ports free on 127.0.0.1 at the moment of asking.
inline RemoteListenAddress FreeLoopbackPorts() {
    QTcpServer main;
    QTcpServer legacy;
    main.listen(QHostAddress::LocalHost, 0);
    legacy.listen(QHostAddress::LocalHost, 0);
    return RemoteListenAddress{QHostAddress(QHostAddress::LocalHost), main.serverPort(),
                               legacy.serverPort()};
}

class PhoneLink {
  public:
    // Connected from 127.0.0.1.
    // A small `receiveBuffer` (bytes) makes a phone that stops reading fill up quickly.
    explicit PhoneLink(std::uint16_t port, int receiveBuffer = 0) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0) return;
        if (receiveBuffer > 0) {
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    }
    ~PhoneLink() { Drop(); }
    PhoneLink(const PhoneLink&) = delete;
    PhoneLink& operator=(const PhoneLink&) = delete;

    bool Connected() const { return fd_ >= 0; }
    bool Closed() const { return closed_; }
    // The phone's own port, by which the server side tells connections apart.
    std::uint16_t LocalPort() const {
        sockaddr_in local{};
        socklen_t size = sizeof local;
        if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &size) != 0)
            return 0;
        return ntohs(local.sin_port);
    }
    void Drop() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    // False when the server closed the connection before everything went out.
    bool Send(std::span<const std::uint8_t> bytes) {
        std::size_t at = 0;
        return PumpUntil([&] {
                   while (at < bytes.size()) {
                       const ssize_t n = ::send(fd_, bytes.data() + at, bytes.size() - at,
                                                MSG_NOSIGNAL | MSG_DONTWAIT);
                       if (n > 0) {
                           at += static_cast<std::size_t>(n);
                           continue;
                       }
                       if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
                       return true;  // failed: the wait ends and the check below tells
                   }
                   return true;
               }) &&
               at == bytes.size();
    }

    // The next `count` frames, or fewer when the time ran out or the server closed.
    std::vector<Frame> Frames(std::size_t count,
                              std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        std::vector<Frame> frames;
        PumpUntil(
            [&] {
                Read();
                while (frames.size() < count) {
                    std::optional<Frame> next = TakeFrame();
                    if (!next) break;
                    frames.push_back(std::move(*next));
                }
                return frames.size() >= count || closed_;
            },
            limit);
        return frames;
    }

    // Whether the server ended the connection within the limit.
    bool WaitClosed(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        return PumpUntil(
            [&] {
                Read();
                return closed_;
            },
            limit);
    }

    // Reads what arrived, without waiting; false once the server closed.
    bool Read() {
        if (fd_ < 0 || closed_) return false;
        for (;;) {
            std::uint8_t chunk[65536];
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n > 0) {
                received_.insert(received_.end(), chunk, chunk + n);
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
            closed_ = true;
            return false;
        }
    }

    std::size_t Buffered() const { return received_.size(); }
    void DiscardBuffered() { received_.clear(); }

  private:
    std::optional<Frame> TakeFrame() {
        if (received_.size() < 4) return std::nullopt;
        const std::size_t n = std::size_t{received_[0]} << 24 | std::size_t{received_[1]} << 16 |
                              std::size_t{received_[2]} << 8 | std::size_t{received_[3]};
        if (received_.size() - 4 < n) return std::nullopt;
        Frame frame(received_.begin() + 4, received_.begin() + 4 + static_cast<long>(n));
        received_.erase(received_.begin(), received_.begin() + 4 + static_cast<long>(n));
        return frame;
    }

    int fd_ = -1;
    bool closed_ = false;
    std::vector<std::uint8_t> received_;
};

}  // namespace kavo::host::linux_client::testing
