/*
 * Keeps the table of numbered sockets between a listener and one sink. An accepted socket enters
 * through Adopt, which gives it an id, completes its facts and starts it with callbacks that carry
 * only that id. Data and closures come back through the table, so a report for an id no longer
 * there is dropped. A socket is detached before it is aborted or destroyed by an explicit close,
 * which is why the sink hears Closed only for closures the socket itself reported.
 */
#include "host/linux_client/remote/remote_transport.h"

#include <utility>

namespace kavo::host::linux_client::detail {

using core::remote::AdmissionFacts;
using core::remote::ListenResult;

namespace {

// Takes a connection out of the table and detaches its socket, so that nothing the socket
// reports from here on reaches the table; null for a connection already gone.
template <typename Connections>
std::unique_ptr<RemoteSocket> TakeOut(Connections& connections, std::uint64_t connection) {
    const auto found = connections.find(connection);
    if (found == connections.end()) return nullptr;
    // The socket moves out before the erase, which would otherwise destroy it along with its
    // entry.
    std::unique_ptr<RemoteSocket> socket = std::move(found->second.socket);
    connections.erase(found);
    socket->Detach();
    return socket;
}

}  // namespace

LinuxRemoteTransport::LinuxRemoteTransport(RemoteListener* listener,
                                           TailnetAddressProvider tailnetAddresses,
                                           OnLinkPrefixProvider onLinkPrefixes)
    : listener_(listener),
      tailnetAddresses_(std::move(tailnetAddresses)),
      onLinkPrefixes_(std::move(onLinkPrefixes)) {}

LinuxRemoteTransport::~LinuxRemoteTransport() {
    // Taken out first, so nothing a socket does while it goes can reach the table.
    std::map<std::uint64_t, Connection> open = std::move(connections_);
    // A moved-from map has no promised content, so it is emptied explicitly; a lookup made while
    // the sockets are destroyed then finds nothing.
    connections_.clear();
    open.clear();
}

ListenResult LinuxRemoteTransport::StartListening() {
    return listener_->Listen([this](std::unique_ptr<RemoteSocket> socket, AdmissionFacts facts) {
        Adopt(std::move(socket), std::move(facts));
    });
}

void LinuxRemoteTransport::StopListening() { listener_->Close(); }

void LinuxRemoteTransport::Adopt(std::unique_ptr<RemoteSocket> socket, AdmissionFacts facts) {
    // Ids count up from 1 and are not handed out again, so a late call with an old id cannot hit a
    // newer connection.
    const std::uint64_t id = nextConnection_++;
    if (tailnetAddresses_) facts.tailnetAddresses = tailnetAddresses_();
    if (onLinkPrefixes_ && facts.localAddress) {
        facts.onLinkPrefixes = onLinkPrefixes_(*facts.localAddress);
    }
    // The reference stays good after the move below, since only the pointer changes owner.
    RemoteSocket& adopted = *socket;
    // The entry must exist before Start, or data or a closure reported from inside Start would
    // find no connection and be lost.
    connections_.emplace(id, Connection{std::move(socket), false});
    adopted.Start([this, id](std::span<const std::uint8_t> bytes) { DeliverData(id, bytes); },
                  [this, id] { DeliverClosure(id); });
    if (sink_ != nullptr) sink_->Accepted(id, facts);
}

void LinuxRemoteTransport::DeliverData(std::uint64_t connection,
                                       std::span<const std::uint8_t> bytes) {
    if (sink_ != nullptr && connections_.contains(connection)) sink_->Received(connection, bytes);
}

void LinuxRemoteTransport::DeliverClosure(std::uint64_t connection) {
    // The entry is gone before the sink is told, so a Send or Close for this id from within Closed
    // does nothing. The local pointer keeps the socket alive until that call returns.
    const std::unique_ptr<RemoteSocket> socket = TakeOut(connections_, connection);
    if (!socket) return;
    if (sink_ != nullptr) sink_->Closed(connection);
}

void LinuxRemoteTransport::Send(std::uint64_t connection, std::span<const std::uint8_t> bytes,
                                bool closeAfter) {
    const auto found = connections_.find(connection);
    // After a send with closeAfter, further sends for the same id are dropped while the queued
    // bytes drain.
    if (found == connections_.end() || found->second.closing) return;
    found->second.closing = closeAfter;
    RemoteSocket& socket = *found->second.socket;
    socket.Write(bytes);
    // Last: a socket with nothing left to write reports its closure at once, which removes
    // the entry.
    if (closeAfter) socket.Close();
}

void LinuxRemoteTransport::Close(std::uint64_t connection) {
    if (std::unique_ptr<RemoteSocket> socket = TakeOut(connections_, connection)) socket->Abort();
}

std::size_t LinuxRemoteTransport::PendingBytes(std::uint64_t connection) {
    const auto found = connections_.find(connection);
    if (found == connections_.end() || !found->second.socket) return 0;
    const std::int64_t pending = found->second.socket->BytesToWrite();
    // A negative count becomes 0 here, because the cast to an unsigned type would turn -1 into a
    // huge backlog.
    return pending > 0 ? static_cast<std::size_t>(pending) : 0;
}

}  // namespace kavo::host::linux_client::detail
