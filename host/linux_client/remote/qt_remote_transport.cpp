#include "host/linux_client/remote/qt_remote_transport.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "core/remote/control_messages.h"
#include "core/remote/frames.h"

namespace kavo::host::linux_client {
namespace {

using core::remote::AdmissionFacts;
using core::remote::ListenResult;

constexpr qint64 kRemoteReadBufferSize = 65536;

// Keep-alive probing drops a phone that vanished without a word in about 25 s.
struct KeepAliveOption {
    int name;
    int value;
};
constexpr KeepAliveOption kKeepAliveOptions[] = {
    {TCP_KEEPIDLE, 10},
    {TCP_KEEPINTVL, 5},
    {TCP_KEEPCNT, 3},
};

// The protocol's refusal with reason "version", length-prefixed; built once per process.
const QByteArray& VersionRefusalFrame() {
    static const QByteArray frame = [] {
        core::remote::RefusalMessage refusal;
        refusal.reason = core::remote::RefusalReason::version;
        const std::string text = core::remote::EncodeRefusal(refusal).value_or(std::string());
        const core::remote::Bytes framed =
            core::remote::EncodeLengthPrefixed(core::remote::TextBytes(text));
        return QByteArray(reinterpret_cast<const char*>(framed.data()),
                          static_cast<qsizetype>(framed.size()));
    }();
    return frame;
}

// Clients on the legacy port get the version refusal and are let go; nothing is read.
void RefuseLegacyClients(QTcpServer& server) {
    while (QTcpSocket* client = server.nextPendingConnection()) {
        client->setParent(nullptr);
        QObject::connect(client, &QAbstractSocket::disconnected, client, &QObject::deleteLater);
        client->write(VersionRefusalFrame());
        client->disconnectFromHost();
        // A client already gone emits no disconnected signal of its own.
        if (client->state() == QAbstractSocket::UnconnectedState) client->deleteLater();
    }
}

ListenResult ListenFailure(const QTcpServer& server) {
    switch (server.serverError()) {
        case QAbstractSocket::AddressInUseError:
            return {1, {}};
        case QAbstractSocket::SocketAccessError:
            return {2, {}};
        default:
            return {3, server.errorString().toStdString()};
    }
}

std::string AddressText(const QHostAddress& address) { return address.toString().toStdString(); }

}  // namespace

QtRemoteListener::QtRemoteListener(RemoteListenAddress where) : where_(std::move(where)) {}

QtRemoteListener::~QtRemoteListener() { DropServers(); }

void QtRemoteListener::DropServers() {
    ++generation_;
    main_.reset();
    legacy_.reset();
}

ListenResult QtRemoteListener::Listen(detail::RemoteAcceptCallback accept) {
    DropServers();
    accept_ = std::move(accept);
    auto main = std::make_unique<QTcpServer>();
    if (!main->listen(where_.address, where_.mainPort)) return ListenFailure(*main);
    main_ = std::move(main);
    QObject::connect(main_.get(), &QTcpServer::newConnection, main_.get(),
                     [this] { AcceptPending(); });
    auto legacy = std::make_unique<QTcpServer>();
    if (legacy->listen(where_.address, where_.legacyPort)) {
        QTcpServer* server = legacy.get();
        QObject::connect(server, &QTcpServer::newConnection, server,
                         [server] { RefuseLegacyClients(*server); });
        legacy_ = std::move(legacy);
    }
    return {};
}

void QtRemoteListener::Close() { DropServers(); }

std::uint16_t QtRemoteListener::MainPort() const { return main_ ? main_->serverPort() : 0; }

std::uint16_t QtRemoteListener::LegacyPort() const { return legacy_ ? legacy_->serverPort() : 0; }

void QtRemoteListener::AcceptPending() {
    const std::uint64_t generation = generation_;
    while (main_ && generation_ == generation) {
        QTcpSocket* accepted = main_->nextPendingConnection();
        if (accepted == nullptr) return;
        // A dual-stack listener may show an IPv4 peer in IPv4-mapped form; the admission
        // rules read both forms, so the texts pass unchanged.
        AdmissionFacts facts;
        facts.peerAddress = AddressText(accepted->peerAddress());
        const QHostAddress local = accepted->localAddress();
        if (!local.isNull()) facts.localAddress = AddressText(local);
        auto socket = std::make_unique<QtRemoteSocket>(accepted);
        const detail::RemoteAcceptCallback accept = accept_;
        // A socket the callback does not keep is dropped with its parameter.
        if (accept) accept(std::move(socket), std::move(facts));
    }
}

QtRemoteSocket::QtRemoteSocket(QTcpSocket* socket) : socket_(socket), context_(new QObject) {
    // A server going away must never take a live connection with it.
    socket->setParent(nullptr);
    socket->setReadBufferSize(kRemoteReadBufferSize);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    const auto descriptor = static_cast<int>(socket->socketDescriptor());
    if (descriptor >= 0) {
        for (const KeepAliveOption& option : kKeepAliveOptions) {
            // Without these the connection still works, only a lost phone is noticed later.
            ::setsockopt(descriptor, IPPROTO_TCP, option.name, &option.value, sizeof option.value);
        }
    }
}

QtRemoteSocket::~QtRemoteSocket() {
    Detach();
    if (socket_) socket_->deleteLater();
}

void QtRemoteSocket::Start(std::function<void(std::span<const std::uint8_t>)> onData,
                           std::function<void()> onClosed) {
    if (!socket_) return;
    onData_ = std::move(onData);
    onClosed_ = std::move(onClosed);
    QObject::connect(socket_, &QIODevice::readyRead, context_.get(), [this] { DeliverData(); });
    QObject::connect(socket_, &QAbstractSocket::disconnected, context_.get(),
                     [this] { DeliverClosure(); });
    QObject::connect(socket_, &QAbstractSocket::errorOccurred, context_.get(),
                     [this] { DeliverClosure(); });
}

void QtRemoteSocket::Detach() {
    if (socket_) QObject::disconnect(socket_, nullptr, context_.get(), nullptr);
    onData_ = nullptr;
    onClosed_ = nullptr;
}

void QtRemoteSocket::Write(std::span<const std::uint8_t> bytes) {
    if (!socket_) return;
    socket_->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// The socket may report its closure before these return, and the owner may then destroy
// this wrapper: nothing here touches a member after the call.
void QtRemoteSocket::Close() {
    if (socket_) socket_->disconnectFromHost();
}

void QtRemoteSocket::Abort() {
    if (socket_) socket_->abort();
}

std::int64_t QtRemoteSocket::BytesToWrite() { return socket_ ? socket_->bytesToWrite() : 0; }

void QtRemoteSocket::DeliverData() {
    if (!socket_) return;
    const QByteArray bytes = socket_->readAll();
    // The copy keeps the callback alive even when it destroys this wrapper.
    const auto onData = onData_;
    if (bytes.isEmpty() || !onData) return;
    onData(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                     static_cast<std::size_t>(bytes.size())));
}

void QtRemoteSocket::DeliverClosure() {
    const auto onClosed = std::move(onClosed_);
    onClosed_ = nullptr;
    onData_ = nullptr;
    if (onClosed) onClosed();
}

int TimerIntervalMs(double deadline, double now) {
    constexpr int kLongest = std::numeric_limits<std::int32_t>::max();
    const double milliseconds = std::ceil((deadline - now) * 1000.0);
    if (!(milliseconds > 0.0)) return 0;
    if (milliseconds >= static_cast<double>(kLongest)) return kLongest;
    return static_cast<int>(milliseconds);
}

QtServerTimer::QtServerTimer(std::function<void()> callback, std::function<double()> monotonicNow)
    : callback_(std::move(callback)), monotonicNow_(std::move(monotonicNow)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        const auto callback = callback_;
        if (callback) callback();
    });
}

void QtServerTimer::Schedule(std::optional<double> deadline) {
    if (!deadline) {
        timer_.stop();
        return;
    }
    const double now = monotonicNow_ ? monotonicNow_() : core::remote::Instant::Now().monotonic;
    timer_.start(TimerIntervalMs(*deadline, now));
}

}  // namespace kavo::host::linux_client
