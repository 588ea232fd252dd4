/*
 * Drives the remote server driver against a fake host and checks what it saves, sends, closes,
 * schedules and publishes, and in which order. The fixture puts a saved state with one paired
 * phone into the fake store, and the driver reads it at the first Synchronize(true). The tests
 * then pass in connections, bytes and times by hand and compare the host log, the sent frames and
 * the published status. Several call the driver again from inside a host callback, which shows
 * that such a call waits until the current operation has been applied.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/remote/remote_server_driver.h"
#include "tests/core/remote/machine_fixture.h"

namespace kavo::core::remote {
namespace {

using namespace testing;

// The offset keeps the two clocks of an Instant far apart, so mixing them up shows: At(2.0) is
// monotonic 2 and wall 1800000002.
constexpr double kWall = 1.8e9;

Instant At(double monotonic) { return Instant{monotonic, kWall + monotonic}; }

// The host, the content and the entropy are declared before the driver, so they exist when it is
// built and outlive it. The driver sees later changes to content, which tests use to force a new
// content frame.
class Driver : public ::testing::Test {
  protected:
    void SetUp() override {
        PersistedServerState state = CreatePersistedServerState(entropy);
        PairedDevice device;
        device.id = DeviceIdFor(1);
        device.name = "Phone";
        // Phone() presents the same device id and token; change both places together or the
        // session proof no longer matches.
        device.token.assign(32, 0xa1);
        device.pairedAt = 1.6e9;
        state.devices.push_back(device);
        identity = *IdentityPublicKey(state);
        // The driver is already constructed here, but it loads the store in Synchronize, so this
        // state is still in time.
        host.store.stored = *EncodePersistedServerState(state);
    }

    void Accept(std::uint64_t id, double now = 0.0) {
        AdmissionFacts facts;
        facts.peerAddress = "192.168.0." + std::to_string(id);
        driver.Accepted(id, facts, At(now));
    }

    // A viewer on `id` whose welcome the phone has read.
    void Join(OpenSslPhone& phone, std::uint64_t id) {
        Accept(id);
        driver.Received(id, phone.SessionHello(), At(0.0));
        const auto accept = PhoneSplitFrames(host.transport.Take(id));
        ASSERT_EQ(accept.size(), 1u);
        driver.Received(id, *phone.SessionProofFor(accept[0]), At(0.0));
        // Take removes what it returns, so this second call yields the frames sent after the proof
        // and not the accept again.
        const auto welcome = PhoneSplitFrames(host.transport.Take(id));
        ASSERT_EQ(welcome.size(), 3u);
        for (const Buffer& frame : welcome) ASSERT_TRUE(phone.OpenSealed(frame));
    }

    OpenSslPhone Phone() {
        OpenSslPhone phone(DeviceIdFor(1));
        phone.SetCredentials(Buffer(32, 0xa1), identity);
        return phone;
    }

    std::vector<std::string> LogSince(std::size_t from) const {
        return std::vector<std::string>(host.log.begin() + static_cast<long>(from), host.log.end());
    }

    FakeHost host;
    FixedContent content;
    CountingEntropy entropy;
    RemoteServerDriver driver{content, entropy, {4}, host.Host()};
    Bytes32 identity{};
};

TEST_F(Driver, BackPressureClosesOnlyAboveTwoMebibytes) {
    driver.Synchronize(true, At(0.0));
    OpenSslPhone phone = Phone();
    Join(phone, 1);

    // Learn how many bytes a content frame adds around the host name.
    content.content.hostName = "x";
    driver.Broadcast(At(1.0));
    // The changed host name makes the broadcast send a content frame before the performance
    // message, so the content frame is second from the end. Its size less the one byte of "x" is
    // the overhead.
    const std::size_t overhead =
        host.transport.sent.at(host.transport.sent.size() - 2).bytes.size() - 1;

    struct Case {
        std::size_t frameSize;
        std::size_t pending;
        bool sent;
    };
    // The limit covers the new frame plus the bytes still pending, and 2097152 itself is allowed:
    // 1000 + 2096152 is sent, while 1000 + 2096153 = 2097153 closes the viewer.
    const Case cases[] = {
        {2097152, 0, true},
        {2097153, 0, false},
        {1000, 2097152 - 1000, true},
        {1000, 2097152 - 999, false},
    };
    std::uint64_t id = 1;
    for (const Case& c : cases) {
        // Viewer 1 joined above for the measurement. Later cases need a new connection, because
        // each round ends by disconnecting its viewer.
        if (id > 1) {
            phone = Phone();
            Join(phone, id);
        }
        // Set after the join, so the backlog does not count against the welcome frames.
        host.transport.pending[id] = c.pending;
        content.content.hostName = std::string(c.frameSize - overhead, static_cast<char>('a' + id));
        const std::size_t from = host.log.size();
        driver.Broadcast(At(1.0));
        const auto log = LogSince(from);
        const std::string close = "close " + std::to_string(id);
        const bool closed = std::find(log.begin(), log.end(), close) != log.end();
        EXPECT_EQ(!closed, c.sent) << c.frameSize << " + " << c.pending;
        if (closed) {
            // The performance message after the close is dropped, and the viewer is gone.
            EXPECT_EQ(std::count(log.begin(), log.end(), "send " + std::to_string(id)), 0);
            EXPECT_TRUE(driver.Status().viewers.empty());
        } else {
            EXPECT_EQ(host.transport.sent.at(host.transport.sent.size() - 2).bytes.size(),
                      c.frameSize);
        }
        driver.Disconnect(id, At(1.0));
        content.content.hostName = "x";  // so the next welcome stays small
        ++id;
    }
}

TEST_F(Driver, OversizedSendWithCloseAfterIsStillSent) {
    // The host name travels in the pairing grant, so this length alone pushes that frame past the
    // limit.
    content.content.hostName = std::string(2200000, 'h');
    driver.Synchronize(true, At(0.0));
    driver.OpenPairingWindow(At(0.0));
    OpenSslPhone newcomer(DeviceIdFor(9));
    Accept(1);
    driver.Received(1, newcomer.PairingHello(), At(0.0));
    driver.ConfirmPairing(At(1.0));
    ASSERT_FALSE(host.transport.sent.empty());
    const auto& grant = host.transport.sent.back();
    // The connection ends with this frame, so the limit is not applied to it. Dropping it would
    // leave the server with a paired device that never received its token.
    EXPECT_TRUE(grant.closeAfter);
    EXPECT_GT(grant.bytes.size(), 2097152u);
    // One is the phone from SetUp, the other the newcomer.
    EXPECT_EQ(driver.Status().pairedDevices.size(), 2u);
}

TEST_F(Driver, ClosedInsideSendRunsAfterTheCurrentApply) {
    driver.Synchronize(true, At(0.0));
    OpenSslPhone phone = Phone();
    Accept(1);
    driver.Received(1, phone.SessionHello(), At(0.0));
    const auto accept = PhoneSplitFrames(host.transport.Take(1));
    // The proof leads to three sends and onSend runs for each, so the flag makes sure the close is
    // reported once.
    bool closedOnce = false;
    host.transport.onSend = [&](std::uint64_t id) {
        if (closedOnce) return;
        closedOnce = true;
        driver.Closed(id, At(0.0));
        // Still the working status: the close has not run yet.
        EXPECT_EQ(driver.Status().viewers.size(), 1u);
    };
    const std::size_t from = host.log.size();
    driver.Received(1, *phone.SessionProofFor(accept[0]), At(0.0));
    // "sr", content and heartbeat all leave; the close runs next, then the status is settled
    // once, already without the viewer.
    EXPECT_EQ(LogSince(from),
              (std::vector<std::string>{"save", "send 1", "send 1", "send 1", "changed"}));
    EXPECT_TRUE(driver.Status().viewers.empty());
    EXPECT_TRUE(host.observer.changes.back().viewers.empty());
}

TEST_F(Driver, OperationInsideChangedRunsBeforeTheOuterReturns) {
    int calls = 0;
    host.observer.onChanged = [&](const ServerStatus&) {
        // The opened window causes a second notification; without the count, that one would ask
        // for a window again.
        if (++calls == 1) driver.OpenPairingWindow(At(0.0));
    };
    driver.Synchronize(true, At(0.0));
    // The nested call gets a notification of its own, and both have arrived by the time
    // Synchronize returns.
    ASSERT_EQ(host.observer.changes.size(), 2u);
    EXPECT_EQ(host.observer.changes[0].state, ListenerState::Listening);
    EXPECT_FALSE(host.observer.changes[0].pairingOpen);
    EXPECT_TRUE(host.observer.changes[1].pairingOpen);
    EXPECT_EQ(host.log.back(), "changed");
}

TEST_F(Driver, ReentrantReceivedKeepsTheBytesOfTheCall) {
    driver.Synchronize(true, At(0.0));
    Accept(1);
    OpenSslPhone newcomer(DeviceIdFor(9));
    Buffer reused = newcomer.PairingHello();
    host.observer.onChanged = [&](const ServerStatus& status) {
        // Waits until the window is open and stops once a request is pending, so the hello goes in
        // a single time.
        if (!status.pairingOpen || status.pendingPairing) return;
        driver.Received(1, reused, At(0.0));
        // The nested Received is still queued here, so the buffer is zeroed before the hello is
        // handled. The pairing below succeeds because the driver keeps its own copy of the bytes.
        std::fill(reused.begin(), reused.end(), 0);
    };
    driver.OpenPairingWindow(At(0.0));
    ASSERT_TRUE(driver.Status().pendingPairing);
    const auto accept = PhoneSplitFrames(host.transport.Take(1));
    ASSERT_EQ(accept.size(), 1u);
    ASSERT_TRUE(newcomer.ReadPairingAccept(accept[0]));
    EXPECT_EQ(driver.Status().pendingPairing->code, newcomer.code());
}

TEST_F(Driver, TimerIsRearmedOnlyOnChangeOrAfterTick) {
    driver.Synchronize(true, At(0.0));
    EXPECT_EQ(host.timer.schedules, (std::vector<std::optional<double>>{10.0}));
    driver.Broadcast(At(1.0));
    driver.OpenPairingWindow(At(1.0));
    driver.CancelPairing(At(2.0));  // the expiry check stays, but the heartbeat comes first
    EXPECT_EQ(host.timer.schedules.size(), 1u);
    driver.Tick(At(2.0));  // nothing due, the same deadline: armed again all the same
    EXPECT_EQ(host.timer.schedules.size(), 2u);
    driver.Synchronize(false, At(3.0));
    // Stopping leaves no deadline, which is passed to the timer as nullopt. A late tick then has
    // nothing to arm.
    EXPECT_EQ(host.timer.schedules.back(), std::nullopt);
    const std::size_t count = host.timer.schedules.size();
    driver.Tick(At(4.0));
    EXPECT_EQ(host.timer.schedules.size(), count);
}

TEST_F(Driver, FailedListeningStopsTheMachineBeforeTheListener) {
    struct Case {
        ListenResult result;
        ServerProblem problem;
        std::string detail;
    };
    // Codes 1 and 2 have problems of their own, while 3 and 7 both end as ListenFailed. The host's
    // text is kept as detail for 7 and dropped for 1.
    const Case cases[] = {
        {{1, "ignored"}, ServerProblem::PortInUse, ""},
        {{2, ""}, ServerProblem::ListenDenied, ""},
        {{3, ""}, ServerProblem::ListenFailed, ""},
        {{7, "Network is down"}, ServerProblem::ListenFailed, "Network is down"},
    };
    for (const Case& c : cases) {
        FakeHost fresh;
        fresh.transport.listenResult = c.result;
        fresh.store.stored = host.store.stored;
        RemoteServerDriver failing{content, entropy, {4}, fresh.Host()};
        failing.Synchronize(true, At(0.0));
        // The failed attempt is taken down before the observer hears of it, so a single
        // notification carries the final Failed status.
        EXPECT_EQ(fresh.log,
                  (std::vector<std::string>{"load", "listen", "stop-listening", "changed"}))
            << c.result.code;
        EXPECT_EQ(failing.Status().state, ListenerState::Failed);
        EXPECT_EQ(failing.Status().problem, c.problem);
        EXPECT_EQ(failing.Status().detail, c.detail);
        // The paired devices published by the start stay; the store is not read again.
        EXPECT_EQ(failing.Status().pairedDevices.size(), 1u);
        fresh.transport.listenResult = {};
        failing.Synchronize(true, At(1.0));
        EXPECT_EQ(failing.Status().state, ListenerState::Listening);
        EXPECT_EQ(std::count(fresh.log.begin(), fresh.log.end(), "load"), 1);
    }
}

TEST_F(Driver, StoreProblemsAtStartAndTheReset) {
    struct Case {
        const char* what;
        std::int32_t loadCode;
        std::optional<std::string> stored;
        bool failSaves;
        ServerProblem problem;
    };
    // Text that loads but does not decode counts as an unreadable identity, just like load code 2.
    // In the last case nothing is stored, so a fresh state is created, and failing to save it
    // prevents listening.
    const Case cases[] = {
        {"unusable", 2, std::string("{}"), false, ServerProblem::IdentityUnreadable},
        {"unreadable", 3, std::nullopt, false, ServerProblem::StoreUnreadable},
        {"not JSON", 0, std::string("not json"), false, ServerProblem::IdentityUnreadable},
        {"31-byte key", 0,
         std::string(R"({"identityPrivateKey":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==",)"
                     R"("macID":"0123456789abcdef0123456789abcdef","devices":{"devices":[]}})"),
         false, ServerProblem::IdentityUnreadable},
        {"fresh state not saved", 0, std::nullopt, true, ServerProblem::StateNotSaved},
    };
    for (const Case& c : cases) {
        FakeHost fresh;
        fresh.store.loadCode = c.loadCode;
        fresh.store.stored = c.stored;
        fresh.store.failSaves = c.failSaves;
        RemoteServerDriver failing{content, entropy, {4}, fresh.Host()};
        failing.Synchronize(true, At(0.0));
        EXPECT_EQ(failing.Status().state, ListenerState::Failed) << c.what;
        EXPECT_EQ(failing.Status().problem, c.problem) << c.what;
        EXPECT_EQ(std::count(fresh.log.begin(), fresh.log.end(), "listen"), 0) << c.what;
        // A failed server ignores the request, so no window is left waiting for a later successful
        // start.
        failing.OpenPairingWindow(At(0.5));
        EXPECT_FALSE(failing.Status().pairingOpen) << c.what;

        // Only an unreadable identity may be reset; the reset creates and saves a fresh one.
        failing.ResetStoredState(At(1.0));
        const bool resettable = c.problem == ServerProblem::IdentityUnreadable;
        EXPECT_EQ(std::count(fresh.log.begin(), fresh.log.end(), "erase"), resettable ? 1 : 0)
            << c.what;
        if (resettable) {
            EXPECT_EQ(failing.Status().state, ListenerState::Listening) << c.what;
            ASSERT_TRUE(fresh.store.stored) << c.what;
            EXPECT_TRUE(DecodePersistedServerState(*fresh.store.stored)) << c.what;
        }
    }
}

TEST_F(Driver, FailedEraseReportsResetFailedAndStopClearsIt) {
    host.store.loadCode = 2;
    host.store.failErase = true;
    driver.Synchronize(true, At(0.0));
    // Load code 2 gives a problem that may be reset, so the erase is really tried, and its failure
    // replaces the earlier problem.
    driver.ResetStoredState(At(1.0));
    EXPECT_EQ(driver.Status().problem, ServerProblem::ResetFailed);
    driver.Synchronize(false, At(2.0));
    EXPECT_EQ(driver.Status().state, ListenerState::Stopped);
    EXPECT_EQ(driver.Status().problem, ServerProblem::None);
}

TEST_F(Driver, FailedSaveIsShownUntilTheNextSuccess) {
    driver.Synchronize(true, At(0.0));
    host.store.failSaves = true;
    // Forgetting an unknown id removes no device but still attempts a save, which is all this test
    // needs.
    driver.Forget("nobody", At(1.0));
    EXPECT_TRUE(driver.Status().saveFailed);
    host.store.failSaves = false;
    driver.Forget("nobody", At(2.0));
    EXPECT_FALSE(driver.Status().saveFailed);
}

TEST_F(Driver, SynchronizeWhileListeningCallsNoHostInterface) {
    driver.Synchronize(true, At(0.0));
    const std::size_t from = host.log.size();
    // A repeated start must not load, listen or notify again.
    driver.Synchronize(true, At(1.0));
    EXPECT_TRUE(LogSince(from).empty());
}

TEST_F(Driver, DestructionRunsNoQueuedOperation) {
    auto doomed =
        std::make_unique<RemoteServerDriver>(content, entropy, ProtocolVersions{4}, host.Host());
    host.observer.onChanged = [&](const ServerStatus&) {
        // This stop is queued behind the running start. The exception then leaves Synchronize
        // before the stop can run, so the driver is destroyed with an operation still waiting.
        doomed->Synchronize(false, At(1.0));
        throw std::runtime_error("observer gave up");
    };
    EXPECT_THROW(doomed->Synchronize(true, At(0.0)), std::runtime_error);
    EXPECT_EQ(doomed->Status().state, ListenerState::Listening);
    const std::size_t from = host.log.size();
    doomed.reset();
    // A destructor that worked off the queue would stop the listener and leave entries here.
    EXPECT_TRUE(LogSince(from).empty());
}

}  // namespace
}  // namespace kavo::core::remote
