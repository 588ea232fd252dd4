/*
 * Exercises the listener, the transport and the server timer on real loopback sockets, with the
 * server and most clients sharing one thread. Clients connect in the kernel first; the server side
 * accepts and reads only while a wait runs the event loop, and then reports to a sink that records
 * what happened for the checks. Connections are known by number, starting at 1 in each transport.
 * A sink must be set before listening starts and must outlive the transport's use of it. Sockets
 * are deleted late by Qt, so tests flush those deletions before they end.
 */
#include "host/linux_client/remote/remote_transport.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/remote/admission.h"
#include "core/remote/secret_bytes.h"
#include "host/linux_client/remote/qt_remote_transport.h"
#include "tests/support/sanitizer_slowdown.h"

namespace kavo::host::linux_client {
namespace {

using core::remote::AdmissionFacts;
using core::remote::ListenResult;
using core::remote::OnLinkPrefix;
using detail::LinuxRemoteTransport;
using detail::RemoteSocket;

// The first part needs its explicit length, because a constructor that looks for the terminating
// zero would stop at the first byte. 0x17 is 23, the length of the JSON text that follows.
const QByteArray kVersionRefusal =
    QByteArray("\x00\x00\x00\x17", 4) + QByteArray(R"({"t":"r","r":"version"})");

// Port 0 lets the system pick a free one; the listener's MainPort() and LegacyPort() then tell
// which.
RemoteListenAddress Loopback(std::uint16_t mainPort = 0, std::uint16_t legacyPort = 0) {
    return {QHostAddress(QHostAddress::LocalHost), mainPort, legacyPort};
}

struct Event {
    char kind;  // 'A'ccepted, 'R'eceived, 'C'losed
    std::uint64_t connection;
    std::string bytes;

    // Lets tests compare a whole event, number and bytes included, in one expectation.
    friend bool operator==(const Event&, const Event&) = default;
};

// GoogleTest prints events through this when a check fails, as in "R2:hello".
std::ostream& operator<<(std::ostream& out, const Event& event) {
    return out << event.kind << event.connection << ":" << event.bytes;
}

// Keeps all events in one list in the order of arrival, so a test can check the order as well as
// the counts. The facts are kept apart, one entry per accepted connection.
class RecordingSink final : public detail::RemoteConnectionSink {
  public:
    void Accepted(std::uint64_t connection, const AdmissionFacts& facts) override {
        events.push_back({'A', connection, {}});
        this->facts.push_back(facts);
    }
    void Received(std::uint64_t connection, std::span<const std::uint8_t> bytes) override {
        // Copies the bytes, since the span is only a view of memory that belongs to the caller.
        events.push_back({'R', connection, std::string(bytes.begin(), bytes.end())});
        // Runs after the event is recorded and still inside the transport's call, which lets a
        // test call back into the transport from there.
        if (onReceived) onReceived(connection);
    }
    void Closed(std::uint64_t connection) override { events.push_back({'C', connection, {}}); }

    std::size_t Count(char kind) const {
        return std::count_if(events.begin(), events.end(),
                             [kind](const Event& event) { return event.kind == kind; });
    }
    // Joins the pieces, because TCP may deliver one write in several parts. Tests compare this
    // text and not single events.
    std::string ReceivedFrom(std::uint64_t connection) const {
        std::string all;
        for (const Event& event : events) {
            if (event.kind == 'R' && event.connection == connection) all += event.bytes;
        }
        return all;
    }

    std::vector<Event> events;
    std::vector<AdmissionFacts> facts;
    std::function<void(std::uint64_t)> onReceived;
};

// Runs the event loop for a moment, so that anything still to come would arrive.
void Settle(int milliseconds = 100) { QTest::qWait(milliseconds); }

// Delivers pending deleteLater() requests at once. Without a running event loop they would
// otherwise stay queued beyond the end of the test.
void DeleteDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A client on this thread's event loop.
std::unique_ptr<QTcpSocket> Connect(std::uint16_t port) {
    auto client = std::make_unique<QTcpSocket>();
    client->connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    // Waits for this socket alone, without running the event loop, so on return the server has not
    // yet accepted the connection.
    EXPECT_TRUE(client->waitForConnected(5000)) << port;
    return client;
}

// Everything the server sends until it closes the connection.
QByteArray ReadUntilClosed(QTcpSocket& client) {
    QByteArray all;
    // The result is not used: after a timeout the caller's comparison of the bytes, or a later
    // wait, has to show the problem.
    [[maybe_unused]] const bool closed = QTest::qWaitFor(
        [&] {
            all += client.readAll();
            return client.state() == QAbstractSocket::UnconnectedState;
        },
        5000);
    // Picks up bytes still in the socket's buffer when the wait ended.
    return all + client.readAll();
}

// A port nothing listens on right now.
std::uint16_t FreePort() {
    // The probe stops listening when it goes out of scope, so the port is free on return, but
    // nothing reserves it.
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    return probe.serverPort();
}

bool CanListenOn(std::uint16_t port) {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, port);
}

// A transport on the loopback listener, with its sink, torn down with Qt's late deletions.
struct TransportRig {
    explicit TransportRig(detail::TailnetAddressProvider tailnet = {},
                          detail::OnLinkPrefixProvider prefixes = {},
                          RemoteListenAddress where = Loopback())
        : listener(std::move(where)),
          transport(&listener, std::move(tailnet), std::move(prefixes)) {
        // Set before listening so that no connection can arrive without a sink. The check below is
        // an EXPECT because a constructor cannot use ASSERT, which returns a value-less `return`.
        transport.SetSink(&sink);
        EXPECT_EQ(transport.StartListening(), ListenResult{});
    }
    // Runs before the members are destroyed, so it handles the deletions requested during the
    // test.
    ~TransportRig() { DeleteDeferred(); }

    // The order matters: members are destroyed from the last to the first, so the transport goes
    // while its listener and sink still exist.
    QtRemoteListener listener;
    RecordingSink sink;
    LinuxRemoteTransport transport;
};

TEST(RemoteTransport, LegacyPortSendsTheVersionRefusalAndCloses) {
    TransportRig rig;
    // 0 means that the legacy port is not being listened on, which would make the rest pointless.
    ASSERT_NE(rig.listener.LegacyPort(), 0);
    auto client = Connect(rig.listener.LegacyPort());
    client->write("hello, this is an old viewer");
    EXPECT_EQ(ReadUntilClosed(*client), kVersionRefusal);
    Settle();
    // The legacy port is answered without the sink hearing of it: neither an accept nor the old
    // viewer's bytes may appear.
    EXPECT_TRUE(rig.sink.events.empty());
}

TEST(RemoteTransport, TakenViewerPortListensNowhere) {
    QTcpServer blocker;
    ASSERT_TRUE(blocker.listen(QHostAddress::LocalHost, 0));
    // Found while the blocker holds its own port, so the two differ.
    const std::uint16_t legacy = FreePort();
    QtRemoteListener listener(Loopback(blocker.serverPort(), legacy));
    int accepted = 0;
    EXPECT_EQ(listener.Listen([&](std::unique_ptr<RemoteSocket>, AdmissionFacts) { ++accepted; }),
              (ListenResult{1, ""}));
    EXPECT_FALSE(listener.IsListening());
    EXPECT_EQ(accepted, 0);
    // Failing on the viewer port must not leave the legacy port occupied.
    EXPECT_TRUE(CanListenOn(legacy));
}

TEST(RemoteTransport, TakenLegacyPortLeavesTheViewerPortListening) {
    QTcpServer blocker;
    ASSERT_TRUE(blocker.listen(QHostAddress::LocalHost, 0));
    // The reverse of the test above: here only the legacy port is taken, and that is not reported
    // as an error.
    QtRemoteListener listener(Loopback(0, blocker.serverPort()));
    LinuxRemoteTransport transport(&listener, {}, {});
    RecordingSink sink;
    transport.SetSink(&sink);
    EXPECT_EQ(transport.StartListening(), ListenResult{});
    EXPECT_TRUE(listener.IsListening());
    // The one sign that the legacy port could not be had.
    EXPECT_EQ(listener.LegacyPort(), 0);
    auto client = Connect(listener.MainPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink.Count('A') == 1; }, 5000));
    transport.StopListening();
    EXPECT_FALSE(listener.IsListening());
    // Stopping leaves open connections alone.
    client->write("still here");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink.ReceivedFrom(1) == "still here"; }, 5000));
    DeleteDeferred();
}

TEST(RemoteTransport, ConnectionsAreNumberedAndEachPeerCloseIsReportedOnce) {
    TransportRig rig;
    const std::uint16_t port = rig.listener.MainPort();
    auto first = Connect(port);
    // Waiting for each accept before the next connect ties the numbers to the clients: `first` is
    // 1 and `second` is 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.sink.Count('A') == 1; }, 5000));
    auto second = Connect(port);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.sink.Count('A') == 2; }, 5000));
    second->write("hello");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.sink.ReceivedFrom(2) == "hello"; }, 5000));

    first->disconnectFromHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.sink.Count('C') == 1; }, 5000));
    // Gives a wrong second report time to arrive before the count is checked again.
    Settle();
    EXPECT_EQ(rig.sink.Count('C'), 1u);
    EXPECT_EQ(rig.sink.events.back(), (Event{'C', 1, {}}));
    EXPECT_EQ(rig.transport.PendingBytes(1), 0u);

    // Number 1 is free by now, yet the next connection gets 3: numbers are not used again, so a
    // late call for an old number cannot reach a new client.
    auto third = Connect(port);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.sink.Count('A') == 3; }, 5000));
    EXPECT_EQ(rig.sink.events.back(), (Event{'A', 3, {}}));

    // Closing from our side reports nothing, and a second close is a no-op.
    rig.transport.Close(2);
    rig.transport.Close(2);
    EXPECT_EQ(ReadUntilClosed(*second), QByteArray());
    // Sending to a closed connection has to be ignored, without an error or a new event.
    rig.transport.Send(2, core::remote::TextBytes("late"), false);
    Settle();
    EXPECT_EQ(rig.sink.Count('C'), 1u);
    EXPECT_EQ(rig.transport.PendingBytes(2), 0u);
    // A number that was never given out is treated like a closed one.
    EXPECT_EQ(rig.transport.PendingBytes(99), 0u);
}

TEST(RemoteTransport, SendWithCloseAfterIsTheLastSend) {
    TransportRig rig;
    auto client = Connect(rig.listener.MainPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.sink.Count('A') == 1; }, 5000));
    // The flag asks for a close after these bytes, so "first" must still arrive in full while
    // "second", sent right after it, is dropped.
    rig.transport.Send(1, core::remote::TextBytes("first"), true);
    rig.transport.Send(1, core::remote::TextBytes("second"), false);
    EXPECT_EQ(ReadUntilClosed(*client), QByteArray("first"));
    // This way of ending is reported to the sink, unlike a direct Close() call.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.sink.Count('C') == 1; }, 5000));
}

TEST(RemoteTransport, ReplyAndCloseFromInsideReceived) {
    TransportRig rig;
    rig.sink.onReceived = [&](std::uint64_t connection) {
        // Sends and asks for the close while the transport is still delivering the received bytes,
        // so its reading code must cope with the connection ending under it.
        rig.transport.Send(connection, core::remote::TextBytes("refused"), true);
    };
    auto client = Connect(rig.listener.MainPort());
    client->write("hello");
    EXPECT_EQ(ReadUntilClosed(*client), QByteArray("refused"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.sink.Count('C') == 1; }, 5000));
    Settle();
    EXPECT_EQ(rig.sink.Count('R'), 1u);
    EXPECT_EQ(rig.sink.Count('C'), 1u);
}

TEST(RemoteTransport, StopListeningInsideTheAcceptCallbackEndsTheLoop) {
    QtRemoteListener listener(Loopback());
    int accepted = 0;
    std::unique_ptr<RemoteSocket> kept;
    ASSERT_EQ(listener.Listen([&](std::unique_ptr<RemoteSocket> socket, AdmissionFacts) {
        ++accepted;
        // The socket is taken over before the listener closes, because the callback owns it and it
        // would be destroyed on return.
        kept = std::move(socket);
        listener.Close();
    }),
              ListenResult{});
    const std::uint16_t port = listener.MainPort();
    // Both handshakes complete in the kernel before the event loop sees either.
    auto first = Connect(port);
    auto second = Connect(port);
    ASSERT_TRUE(QTest::qWaitFor([&] { return accepted == 1; }, 5000));
    EXPECT_FALSE(listener.IsListening());
    // The second client was waiting in the queue when the listener closed. It has to be
    // disconnected and not passed to the callback, even though both were ready in the same turn of
    // the loop.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return second->state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_EQ(accepted, 1);
    // The connection taken before the stop lives on.
    EXPECT_EQ(first->state(), QAbstractSocket::ConnectedState);
    // Released before the flush below, so that a late deletion it asks for is still handled.
    kept.reset();
    DeleteDeferred();
}

TEST(RemoteTransport, AcceptedSocketsProbeKeepAliveAndSendWithoutDelay) {
    QtRemoteListener listener(Loopback());
    std::unique_ptr<RemoteSocket> kept;
    ASSERT_EQ(listener.Listen([&](std::unique_ptr<RemoteSocket> socket, AdmissionFacts) {
        kept = std::move(socket);
    }),
              ListenResult{});
    auto client = Connect(listener.MainPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return kept != nullptr; }, 5000));
    QTcpSocket* socket = static_cast<QtRemoteSocket&>(*kept).socket();
    ASSERT_NE(socket, nullptr);
    // Qt makes an accepted socket a child of its server by default, and it would then die with the
    // listener. Without a parent it belongs to the RemoteSocket alone.
    EXPECT_EQ(socket->parent(), nullptr);
    // Limits what Qt reads ahead; beyond it data stays in the kernel, and TCP slows the sender
    // down.
    EXPECT_EQ(socket->readBufferSize(), 65536);
    // The options are read back from the kernel through the descriptor. A silent peer is probed
    // after 10 seconds and then every 5, and three missed probes end the connection, after about
    // 25 seconds in all.
    const int fd = static_cast<int>(socket->socketDescriptor());
    const struct {
        int level;
        int name;
        int value;
    } options[] = {
        {SOL_SOCKET, SO_KEEPALIVE, 1},   {IPPROTO_TCP, TCP_KEEPIDLE, 10},
        {IPPROTO_TCP, TCP_KEEPINTVL, 5}, {IPPROTO_TCP, TCP_KEEPCNT, 3},
        {IPPROTO_TCP, TCP_NODELAY, 1},
    };
    for (const auto& option : options) {
        int value = -1;
        socklen_t size = sizeof value;
        ASSERT_EQ(::getsockopt(fd, option.level, option.name, &value, &size), 0);
        EXPECT_EQ(value, option.value) << option.name;
    }
    kept.reset();
    DeleteDeferred();
}

TEST(RemoteTransport, IPv4PeerFactsInEitherAddressForm) {
    // A socket bound to Any serves both IP versions, and there an IPv4 peer can appear as
    // ::ffff:127.0.0.1. Both forms are accepted below.
    for (const QHostAddress& bind :
         {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::Any)}) {
        // Declared before the rig, whose callback writes to it.
        std::vector<std::string> askedFor;
        TransportRig rig([] { return std::vector<std::string>{"100.101.102.103"}; },
                         [&](const std::string& local) {
                             askedFor.push_back(local);
                             return std::vector<OnLinkPrefix>{{"fe80::1", 64}};
                         },
                         {bind, 0, 0});
        auto client = Connect(rig.listener.MainPort());
        ASSERT_TRUE(QTest::qWaitFor([&] { return rig.sink.Count('A') == 1; }, 5000));
        const AdmissionFacts& facts = rig.sink.facts.at(0);
        const std::vector<std::string> forms = {"127.0.0.1", "::ffff:127.0.0.1"};
        EXPECT_NE(std::find(forms.begin(), forms.end(), facts.peerAddress), forms.end())
            << facts.peerAddress;
        ASSERT_TRUE(facts.localAddress);
        EXPECT_NE(std::find(forms.begin(), forms.end(), *facts.localAddress), forms.end())
            << *facts.localAddress;
        // Normalizing removes the difference, so rules that compare addresses see the same text
        // for both binds.
        EXPECT_EQ(core::remote::NormalizeAddressText(facts.peerAddress), "127.0.0.1");
        // The prefixes are looked up once per connection, with exactly the local address that the
        // facts carry.
        EXPECT_EQ(askedFor, std::vector<std::string>{*facts.localAddress});
        EXPECT_EQ(facts.tailnetAddresses, std::vector<std::string>{"100.101.102.103"});
        EXPECT_EQ(facts.onLinkPrefixes, (std::vector<OnLinkPrefix>{{"fe80::1", 64}}));
        EXPECT_TRUE(core::remote::IsAdmitted(facts));
    }
}

TEST(RemoteTransport, TimerIntervalsRoundUpAndSaturate) {
    constexpr int kLongest = 2147483647;
    // 0.4 ms becomes 1 and 1.5 ms becomes 2. Rounding down would fire the timer before the time
    // asked for.
    EXPECT_EQ(TimerIntervalMs(1000.0004, 1000.0), 1);
    EXPECT_EQ(TimerIntervalMs(1000.0015, 1000.0), 2);
    EXPECT_EQ(TimerIntervalMs(1000.0, 1000.0), 0);
    EXPECT_EQ(TimerIntervalMs(990.0, 1000.0), 0);
    // 30 days are 2,592,000,000 ms, more than an int can hold, so the interval stops at the
    // largest int.
    EXPECT_EQ(TimerIntervalMs(1000.0 + 30 * 86400.0, 1000.0), kLongest);

    double now = 5000.0;
    int fired = 0;
    // The second function replaces the clock, so the intervals are exact; the firing itself still
    // runs on real time.
    QtServerTimer timer([&] { ++fired; }, [&] { return now; });
    EXPECT_TRUE(timer.timer().isSingleShot());
    EXPECT_EQ(timer.timer().timerType(), Qt::PreciseTimer);
    timer.Schedule(now + 0.0004);
    EXPECT_TRUE(timer.timer().isActive());
    EXPECT_EQ(timer.timer().interval(), 1);
    // A new time replaces the pending one, and no time at all stops the timer.
    timer.Schedule(now + 30 * 86400.0);
    EXPECT_EQ(timer.timer().interval(), kLongest);
    timer.Schedule(std::nullopt);
    EXPECT_FALSE(timer.timer().isActive());
    // A moment already past means an interval of 0, which fires on the next turn of the loop and
    // not inside Schedule().
    timer.Schedule(now - 1.0);
    EXPECT_EQ(timer.timer().interval(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 1000));
    Settle(20);
    EXPECT_EQ(fired, 1);
}

// The first two numbers in statm are the total and the resident size in pages; the second one
// times the page size gives bytes. If the file cannot be read the result is 0.
long ResidentBytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

TEST(RemoteTransport, JunkFloodIsReadInBoundedChunks) {
    static constexpr std::size_t kFlood = 16u << 20;
    // Counts the bytes without keeping them, so growth in resident memory comes from the transport
    // and the sockets and not from the test.
    struct CountingSink final : detail::RemoteConnectionSink {
        void Accepted(std::uint64_t, const AdmissionFacts&) override {}
        void Received(std::uint64_t, std::span<const std::uint8_t> bytes) override {
            total += bytes.size();
            largest = std::max(largest, bytes.size());
            // Ends the loop as soon as all 16 MiB (16,777,216 bytes) have arrived.
            if (total >= kFlood) loop.quit();
        }
        void Closed(std::uint64_t) override { closed = true; }
        std::size_t total = 0;
        std::size_t largest = 0;
        bool closed = false;
        QEventLoop loop;
    };
    QtRemoteListener listener(Loopback());
    LinuxRemoteTransport transport(&listener, {}, {});
    CountingSink sink;
    transport.SetSink(&sink);
    ASSERT_EQ(transport.StartListening(), ListenResult{});
    const std::uint16_t port = listener.MainPort();
    const long before = ResidentBytes();

    // A plain blocking client on its own thread, writing as fast as the server reads.
    std::atomic<bool> sent{false};
    // Blocking sends need their own thread; on the server's thread the first full buffer would
    // stop both sides for good.
    std::thread flooder([port, &sent] {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            std::vector<char> junk(64 * 1024, '\x5A');
            std::size_t left = kFlood;
            while (left > 0) {
                // A send may take only part of the block, so the remainder is counted down.
                // MSG_NOSIGNAL turns a closed connection into an error result where SIGPIPE would
                // end the process.
                const ssize_t written =
                    ::send(fd, junk.data(), std::min(left, junk.size()), MSG_NOSIGNAL);
                if (written <= 0) break;
                left -= static_cast<std::size_t>(written);
            }
        }
        sent = true;
        ::close(fd);
    });
    // An event loop of its own: polling with pauses would make this slow, not the transport.
    QTimer::singleShot(60000, &sink.loop, &QEventLoop::quit);
    sink.loop.exec();
    // Ends a client still blocked in send when the flood did not get through.
    transport.Close(1);
    // Must come after the close above, or joining could wait forever for a blocked send.
    flooder.join();
    EXPECT_EQ(sink.total, kFlood);
    EXPECT_TRUE(sent);
    // No single delivery exceeds the socket's read buffer of 65536 bytes.
    EXPECT_LE(sink.largest, 65536u);
    // AddressSanitizer keeps freed blocks aside for a while, so resident memory there says
    // nothing of what the transport holds.
    if (!test_support::kAddressSanitizerBuild) EXPECT_LT(ResidentBytes() - before, 8L << 20);
    DeleteDeferred();
}

// These use the real ports; CTest runs them one at a time under a resource lock.
TEST(RemoteTransportFixedPorts, DefaultPortsServeViewersAndRefuseOldOnes) {
    // Built without an address, so it uses its default ports, which the checks below pin down.
    QtRemoteListener listener;
    LinuxRemoteTransport transport(&listener, {}, {});
    RecordingSink sink;
    transport.SetSink(&sink);
    const ListenResult result = transport.StartListening();
    // A port held by another program says nothing about this code, so the test is skipped and not
    // failed.
    if (result.code == 1) GTEST_SKIP() << "port 51843 is taken by another program";
    ASSERT_EQ(result, ListenResult{});
    EXPECT_EQ(listener.MainPort(), 51843);
    if (listener.LegacyPort() == 0) GTEST_SKIP() << "port 51842 is taken by another program";
    EXPECT_EQ(listener.LegacyPort(), 51842);
    auto old = Connect(51842);
    EXPECT_EQ(ReadUntilClosed(*old), kVersionRefusal);
    auto viewer = Connect(51843);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink.Count('A') == 1; }, 5000));
    transport.StopListening();
    // Both ports must be free for a new listener at once, although the viewer's connection is
    // still open.
    EXPECT_TRUE(CanListenOn(51843));
    EXPECT_TRUE(CanListenOn(51842));
    DeleteDeferred();
}

}  // namespace
}  // namespace kavo::host::linux_client
