// The server core's limits on real sockets: the host's listener, transport, timer and store on
// 127.0.0.1, with each phone's peer address rewritten by its port so that loopback can stand
// for many machines of a local network.
#include <dirent.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/remote/entropy.h"
#include "core/remote/performance_projection.h"
#include "core/remote/protocol_versions.h"
#include "core/remote/remote_server_driver.h"
#include "host/linux_client/remote/linux_remote_store.h"
#include "host/linux_client/remote/linux_remote_text.h"
#include "host/linux_client/remote/remote_transport.h"
#include "tests/core/remote/openssl_phone.h"
#include "tests/host/linux_client/remote/remote_phone_session.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

using core::remote::AdmissionFacts;
using core::remote::Instant;
using core::remote::ListenResult;
using core::remote::RefusalCause;
using testing::Frame;
using testing::OpenSslPhone;
using testing::PhoneLink;
using testing::PumpUntil;
using Clock = std::chrono::steady_clock;

// Counts the entries of /proc/self/fd. "." and ".." and the directory's own descriptor are counted
// too, so the result is three above the true number; that offset is the same on each call, which
// is enough for comparing two counts. It returns 0 when the directory cannot be opened.
int OpenDescriptors() {
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir) != nullptr) ++count;
        ::closedir(dir);
    }
    return count;
}

// Gives each accepted connection the address registered for the phone's port.
class AddressedListener final : public detail::RemoteListener {
  public:
    explicit AddressedListener(QtRemoteListener& inner) : inner_(inner) {}

    ListenResult Listen(detail::RemoteAcceptCallback accept) override {
        // The lambda copies `accept` because connections arrive long after Listen() returned. It
        // also holds `this`, so this object must outlive the inner listener's use of the callback.
        return inner_.Listen(
            [this, accept](std::unique_ptr<detail::RemoteSocket> socket, AdmissionFacts facts) {
                auto* qt = static_cast<QtRemoteSocket*>(socket.get());
                // The server's view of the peer port is the phone's own local port, the one value
                // both ends of a loopback connection share.
                const auto found = addresses_.find(qt->socket()->peerPort());
                // A port nobody registered keeps its real loopback address.
                if (found != addresses_.end()) facts.peerAddress = found->second;
                accept(std::move(socket), std::move(facts));
            });
    }
    void Close() override { inner_.Close(); }

    // Call this after the phone connected, when its port is known, and before the event loop runs
    // again, since the address is looked up at the moment of accepting. Everything runs on one
    // thread, so the map needs no lock.
    void Assign(const PhoneLink& link, std::string address) {
        // Assignment overwrites, so when the kernel hands a port out a second time the newest
        // phone's address counts.
        addresses_[link.LocalPort()] = std::move(address);
    }

  private:
    QtRemoteListener& inner_;
    std::map<std::uint16_t, std::string> addresses_;
};

// Satisfies the driver's need for an advertiser without announcing anything on the network; the
// phones get the port from Port() instead.
class SilentAdvertiser final : public core::remote::ServerAdvertiser {
  public:
    void Advertise(bool) override {}
};

// The host objects of the remote server, as the facade's engine builds them, around a listener
// that rewrites peer addresses.
class LoopbackHost final : public core::remote::ServerObserver,
                           public detail::RemoteConnectionSink {
  public:
    // Members are built in the order of their declaration. The timer's lambda names `driver_`
    // before that exists, which works because it is dereferenced only when the timer fires, and
    // the timer is handed to the driver last.
    explicit LoopbackHost(const std::filesystem::path& folder)
        : projection_(&texts_),
          content_(&projection_, &texts_),
          listener_(testing::FreeLoopbackPorts()),
          addressed_(listener_),
          transport_(&addressed_, {}, {}),
          store_(folder, CurrentProcessStoreOwner()),
          timer_([this] { driver_->Tick(Instant::Now()); }),
          driver_(std::make_unique<core::remote::RemoteServerDriver>(
              content_, core::remote::DefaultEntropy(), core::remote::DefaultProtocolVersions(),
              core::remote::ServerHost{transport_, advertiser_, store_, timer_, *this})) {
        // Set once the driver exists, since each sink call goes straight to it.
        transport_.SetSink(this);
    }
    ~LoopbackHost() override {
        // The driver goes first, while the transport, store and timer it refers to are still
        // alive. After that the sink is cleared, so the transport has no pointer left to an object
        // whose driver is gone.
        driver_.reset();
        transport_.SetSink(nullptr);
    }

    // Nothing is recorded here: the tests poll Status() while they pump the loop.
    void Changed(const core::remote::ServerStatus&) override {}
    void Accepted(std::uint64_t id, const AdmissionFacts& facts) override {
        driver_->Accepted(id, facts, Instant::Now());
    }
    void Received(std::uint64_t id, std::span<const std::uint8_t> bytes) override {
        driver_->Received(id, bytes, Instant::Now());
    }
    void Closed(std::uint64_t id) override { driver_->Closed(id, Instant::Now()); }

    void Start() { driver_->Synchronize(true, Instant::Now()); }
    void Stop() { driver_->Synchronize(false, Instant::Now()); }
    void OpenPairingWindow() { driver_->OpenPairingWindow(Instant::Now()); }
    void ConfirmPairing() { driver_->ConfirmPairing(Instant::Now()); }
    const core::remote::ServerStatus& Status() const { return driver_->Status(); }
    std::uint16_t Port() const { return listener_.MainPort(); }

    // Replaces the content with a nearly empty snapshot and then broadcasts. The update must come
    // first, because the broadcast is what makes the driver send the current content to the
    // viewers.
    void Publish(std::uint64_t generation) {
        auto snapshot = std::make_shared<core::SystemSnapshot>();
        snapshot->generation = generation;
        core::remote::RemoteHostInfo info;
        info.hostName = "desk";
        info.sampleIntervalSeconds = 0.25;
        content_.Update(std::move(snapshot), std::move(info), {});
        driver_->Broadcast(Instant::Now());
    }

    // A connected phone whose server side has the given address.
    std::unique_ptr<PhoneLink> Connect(const std::string& address, int receiveBuffer = 0) {
        auto link = std::make_unique<PhoneLink>(Port(), receiveBuffer);
        // The constructor of PhoneLink connects without running the event loop, so the server has
        // not accepted yet and will find the address in time.
        addressed_.Assign(*link, address);
        return link;
    }
    void Assign(const PhoneLink& link, const std::string& address) {
        addressed_.Assign(link, address);
    }

  private:
    // Declared first because the projection and the content keep pointers to it, so it must be
    // built before them and destroyed after them.
    LinuxRemoteText texts_;
    core::remote::StandardPerformanceProjection projection_;
    core::remote::SnapshotServerContent content_;
    QtRemoteListener listener_;
    AddressedListener addressed_;
    detail::LinuxRemoteTransport transport_;
    SilentAdvertiser advertiser_;
    LinuxRemoteStore store_;
    QtServerTimer timer_;
    // Declared last, as it refers to nearly all members above.
    std::unique_ptr<core::remote::RemoteServerDriver> driver_;
};

// Writes n as two decimal digits over the end of a fixed 32-character id: 7 gives "...cd07" and 12
// gives "...cd12". It holds for n from 0 to 99; beyond that the tens character is no longer a
// digit.
std::string PhoneId(int n) {
    std::string id = "0123456789abcdef0123456789abcd00";
    id[30] = static_cast<char>('0' + n / 10);
    id[31] = static_cast<char>('0' + n % 10);
    return id;
}

// Looks at the one refusal the status currently shows, so a notice left over from an earlier
// refusal with the same cause would satisfy it at once. It gives up after PumpUntil's default of
// five seconds.
bool WaitForRefusal(LoopbackHost& host, RefusalCause cause) {
    return PumpUntil(
        [&] { return host.Status().refusal && host.Status().refusal->cause == cause; });
}

TEST(RemoteLoadE2e, ViewersRefusalsDeadlinesAndSlowReaders) {
    test_support::ScratchDir dir;
    // Idle pooled threads that earlier painting started end on their own within half a minute
    // and take their event descriptors with them; ended now, they are out of the count.
    QThreadPool::globalInstance()->waitForDone();
    // Taken before the host exists; the block below ends the host's life before the count is
    // compared at the end.
    const int baseline = OpenDescriptors();
    {
        LoopbackHost host(dir.path() / "remote");
        host.Start();
        ASSERT_NE(host.Port(), 0);

        // A handshake that never starts.
        const auto idleSince = Clock::now();
        // Opened before the viewers so that its deadline runs in parallel with the ten seconds of
        // publishing, which shortens the test.
        std::unique_ptr<PhoneLink> idle = host.Connect("192.168.60.1");

        std::vector<std::unique_ptr<OpenSslPhone>> phones;
        std::vector<std::unique_ptr<PhoneLink>> viewers;
        for (int v = 0; v < 4; ++v) {
            const std::string address = "192.168.50." + std::to_string(v + 1);
            phones.push_back(std::make_unique<OpenSslPhone>(PhoneId(v), 0x41 + v));
            // Pairing uses a connection of its own. The callback gives that connection the phone's
            // address before the server accepts it, so pairing and viewing come from the same
            // machine.
            ASSERT_TRUE(testing::PairPhone(host, *phones[v], host.Port(),
                                           [&](PhoneLink& link) { host.Assign(link, address); }));
            viewers.push_back(host.Connect(address));
            // Three greetings mean that the server took the proof; a refusal would give an empty
            // list.
            ASSERT_EQ(testing::OpenSession(*phones[v], *viewers[v]).size(), 3u);
        }
        ASSERT_EQ(host.Status().viewers.size(), 4u);

        // Four publications a second for ten seconds, each reaching every viewer.
        std::vector<int> received(4, 0);
        std::uint64_t published = 0;
        QTimer publisher;
        publisher.setTimerType(Qt::PreciseTimer);
        QObject::connect(&publisher, &QTimer::timeout, [&] { host.Publish(++published); });
        publisher.start(250);
        const auto publishUntil = Clock::now() + std::chrono::seconds(10);
        PumpUntil(
            [&] {
                for (int v = 0; v < 4; ++v) {
                    viewers[v]->Read();
                    // With a zero limit Frames() still reads once and returns the complete frames
                    // it has, so no viewer holds up the others. A partial frame stays buffered for
                    // the next round.
                    for (const Frame& frame : viewers[v]->Frames(64, std::chrono::milliseconds(0)))
                        if (phones[v]->OpenSealed(frame)) ++received[v];
                }
                return Clock::now() > publishUntil;
            },
            std::chrono::seconds(15));
        publisher.stop();
        // Ten seconds at 250 ms make 40 ticks; two may be lost to a loaded machine.
        EXPECT_GE(published, 38u);
        for (int v = 0; v < 4; ++v) {
            // Publishing has stopped, so this only collects what was still on its way. Every frame
            // that opens is counted, whatever it carries, hence "at least" and not "equal".
            PumpUntil([&] {
                for (const Frame& frame : viewers[v]->Frames(64, std::chrono::milliseconds(0)))
                    if (phones[v]->OpenSealed(frame)) ++received[v];
                return received[v] >= static_cast<int>(published);
            });
            EXPECT_GE(received[v], static_cast<int>(published)) << "viewer " << v;
        }
        EXPECT_EQ(host.Status().viewers.size(), 4u);

        // A fifth connection from one address is refused; so is the seventeenth in all.
        std::vector<std::unique_ptr<PhoneLink>> extra;
        for (int n = 0; n < 5; ++n) extra.push_back(host.Connect("192.168.70.1"));
        ASSERT_TRUE(WaitForRefusal(host, RefusalCause::tooManyFromAddress));
        EXPECT_EQ(host.Status().refusal->peerAddress, "192.168.70.1");
        // The refused phone must also see its connection end, not just the notice in the status.
        EXPECT_TRUE(extra.back()->WaitClosed());
        extra.pop_back();
        // 4 viewers, the idle handshake and 4 from one address: 7 more make 16. The notice
        // changes at most once a second, so the seventeenth waits for that.
        for (int n = 0; n < 7; ++n)
            extra.push_back(host.Connect("192.168.71." + std::to_string(n + 1)));
        // The condition never holds, so this simply runs the loop for 1.2 seconds.
        PumpUntil([] { return false; }, std::chrono::milliseconds(1200));
        // Each of these addresses holds one connection, so only the total can be the reason for
        // the refusal.
        extra.push_back(host.Connect("192.168.71.8"));
        ASSERT_TRUE(WaitForRefusal(host, RefusalCause::tooManyConnections));
        EXPECT_EQ(host.Status().refusal->peerAddress, "192.168.71.8");
        EXPECT_TRUE(extra.back()->WaitClosed());
        // Drops the phones' ends, which frees these places again before the next steps connect.
        extra.clear();

        // The idle handshake ends at its 20 s deadline.
        ASSERT_TRUE(idle->WaitClosed(std::chrono::seconds(25)));
        const double idleSeconds = std::chrono::duration<double>(Clock::now() - idleSince).count();
        EXPECT_GE(idleSeconds, 19.5);
        EXPECT_LE(idleSeconds, 22.5);

        // A viewer that never reads is closed once too much waits for it.
        viewers[3].reset();
        // The server must notice the closed connection first. Otherwise the count of four below
        // could still include the old viewer.
        ASSERT_TRUE(PumpUntil([&] { return host.Status().viewers.size() == 3; }));
        // The small receive buffer leaves the kernel little room on the phone's side, so unsent
        // data soon piles up at the server.
        std::unique_ptr<PhoneLink> stuck = host.Connect("192.168.50.4", 4096);
        ASSERT_EQ(testing::OpenSession(*phones[3], *stuck).size(), 3u);
        ASSERT_EQ(host.Status().viewers.size(), 4u);
        const auto stuckUntil = Clock::now() + std::chrono::seconds(60);
        // Publishes as fast as the loop turns, without the 250 ms pause, until the server drops
        // the stuck viewer or a minute is over.
        while (host.Status().viewers.size() == 4 && Clock::now() < stuckUntil) {
            host.Publish(++published);
            QCoreApplication::processEvents();
            // The other three must keep reading, or they would fall behind in the same way. Their
            // bytes are thrown away unopened, even in the middle of a frame, because nothing
            // parses these streams any more.
            for (int v = 0; v < 3; ++v) {
                viewers[v]->Read();
                viewers[v]->DiscardBuffered();
            }
        }
        EXPECT_EQ(host.Status().viewers.size(), 3u);
        for (const auto& viewer : host.Status().viewers)
            EXPECT_NE(viewer.deviceId, phones[3]->deviceId());

        // Stops the server, drops the phones' ends and then runs the loop briefly, so that the
        // host handles these closes before it is destroyed.
        host.Stop();
        stuck.reset();
        viewers.clear();
        idle.reset();
        PumpUntil([] { return false; }, std::chrono::milliseconds(200));
    }
    // Sockets given to deleteLater() keep their descriptors until this event is delivered, and
    // plain processEvents() calls outside an event loop do not deliver it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(PumpUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return OpenDescriptors() <= baseline;
    }));
    // The wait above also accepts a count below the baseline; this check does not.
    EXPECT_EQ(OpenDescriptors(), baseline);
}

TEST(RemoteLoadE2e, MalformedInputIsClosedByItsDeadlineWithoutStallingTheLoop) {
    test_support::ScratchDir dir;
    LoopbackHost host(dir.path() / "remote");
    host.Start();

    // The event loop's lateness, measured by a 5 ms timer.
    std::vector<double> gaps;
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        // Stores how late a beat came, in milliseconds: 12 ms between two beats give 7. An early
        // beat gives a negative value.
        gaps.push_back(static_cast<double>(now - last) / 1e6 - 5.0);
        last = now;
    });
    beat.start(5);

    // Big-endian length in four bytes, the form the phone's TakeFrame() reads: 8193 becomes 00 00
    // 20 01.
    const auto prefix = [](std::uint32_t n) {
        return Frame{static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                     static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
    };
    // The fixed seed gives the same bytes in each run.
    std::mt19937 random(77);
    Frame noise(512);
    for (std::uint8_t& byte : noise) byte = static_cast<std::uint8_t>(random());
    // Announces 100 bytes and delivers 50, so the frame never completes and only a deadline can
    // end the connection.
    Frame truncated = prefix(100);
    truncated.resize(4 + 50, 'x');
    // Only 64 bytes of the announced body follow. To meet its two seconds the server has to act on
    // the length alone, without waiting for the rest.
    Frame oversized = prefix(8193);
    oversized.resize(4 + 64, '{');
    Frame huge = prefix(1024 * 1024 + 1);
    huge.resize(4 + 64, '{');
    const std::string slowText = R"({"t":"ph","v":4,"n":"slow"})";
    // The text has 27 bytes, so with its prefix the slow frame has 31 and takes about three
    // seconds at one byte per 100 ms.
    Frame slow = prefix(static_cast<std::uint32_t>(slowText.size()));
    slow.insert(slow.end(), slowText.begin(), slowText.end());

    struct Probe {
        const char* what;
        Frame bytes;
        double deadline;  // seconds by which the server must have closed it
        std::unique_ptr<PhoneLink> link;
        // Seconds since the common start; negative while the connection is open.
        double closedAt = -1.0;
    };
    std::vector<Probe> probes;
    // 21.5 seconds is the 20-second handshake deadline with some room. The two oversized lengths
    // must be turned away much sooner.
    probes.push_back({"random bytes", noise, 21.5, nullptr});
    probes.push_back({"length 8193", oversized, 2.0, nullptr});
    probes.push_back({"length 1 MiB + 1", huge, 2.0, nullptr});
    probes.push_back({"truncated frame", truncated, 21.5, nullptr});
    probes.push_back({"one byte per 100 ms", {}, 21.5, nullptr});
    const auto start = Clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    for (std::size_t p = 0; p < probes.size(); ++p) {
        // One address per probe keeps them clear of the limit on connections from one address.
        probes[p].link = host.Connect("192.168.80." + std::to_string(p + 1));
        ASSERT_TRUE(probes[p].link->Connected()) << probes[p].what;
        // The slow probe has no bytes here; the pumping loop below feeds it.
        if (!probes[p].bytes.empty()) probes[p].link->Send(probes[p].bytes);
    }
    std::size_t slowSent = 0;
    auto nextSlow = Clock::now();
    bool sawViewer = false;
    PumpUntil(
        [&] {
            if (Clock::now() >= nextSlow && !probes[4].link->Closed()) {
                // The index wraps, so after 31 bytes the same frame starts again and the
                // connection never falls silent.
                const std::uint8_t byte = slow[slowSent++ % slow.size()];
                probes[4].link->Send(std::span(&byte, 1));
                // Advances from the planned time and not from now, so a late round is made up for
                // and the average rate holds.
                nextSlow += std::chrono::milliseconds(100);
            }
            bool allClosed = true;
            for (Probe& probe : probes) {
                // Read() returns false once the server closed; the first time it does is kept. All
                // probes are visited in each round, so none of them delays another's timestamp.
                if (probe.closedAt < 0 && !probe.link->Read()) probe.closedAt = seconds();
                allClosed = allClosed && probe.closedAt >= 0;
            }
            // Remembers a viewer seen in any round, even one that is gone again by the end.
            sawViewer = sawViewer || !host.Status().viewers.empty();
            return allClosed;
        },
        std::chrono::seconds(30));
    beat.stop();

    for (const Probe& probe : probes) {
        // Needed beside the upper bound: a probe that was never closed still has -1, which would
        // pass that one.
        EXPECT_GE(probe.closedAt, 0.0) << probe.what;
        EXPECT_LE(probe.closedAt, probe.deadline) << probe.what;
    }
    EXPECT_FALSE(sawViewer);
    ASSERT_FALSE(gaps.empty());
    std::sort(gaps.begin(), gaps.end());
    // With 1000 sorted samples this is index 990. The list must not be empty, which the assertion
    // above makes sure of.
    const double p99 = gaps[gaps.size() * 99 / 100];
    EXPECT_LT(p99, 20.0) << "p99 loop gap";
}

}  // namespace
}  // namespace kavo::host::linux_client
