/*
 * Exercises the state machine's bookkeeping with invented times: admission, framing, the pairing
 * window, deadlines and shutdown. Each call is given the current time and returns the effects to
 * carry out, so no test waits, and whole lists are compared to fix their order. NextDeadline says
 * when Tick has work to do, and Tick handles what is due at the time it is given. Connections have
 * to be accepted before bytes are received for them, and the machine acts only between Start and
 * Stop, though the stored state can still be read after Stop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/remote/control_messages.h"
#include "core/remote/frames.h"
#include "core/remote/server_state_machine.h"
#include "core/remote/x25519.h"
#include "tests/core/remote/remote_fakes.h"

namespace kavo::core::remote {
namespace {

using Effects = std::vector<ServerEffect>;

Bytes Framed(std::string_view text) {
    return EncodeLengthPrefixed(
        ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Spells out the JSON and sets the flag that closes the connection after sending, so a comparison
// covers the exact text as well as the reason.
effect::Send RefusalSend(std::uint64_t id, std::string_view reason) {
    return effect::Send{id, Framed(R"({"t":"r","r":")" + std::string(reason) + R"("})"), true};
}

AdmissionFacts From(std::string address) {
    AdmissionFacts facts;
    facts.peerAddress = std::move(address);
    return facts;
}

// Gives each connection its own local address, so tests reach the limit they mean to and not the
// one per address.
std::string LanAddress(int n) { return "192.168.0." + std::to_string(n); }

// The key and nonce are fixed, so repeated calls return the same bytes and can be compared or cut
// at known offsets.
Bytes PairingHelloFrame() {
    Bytes32 phoneKey{};
    phoneKey.fill(7);
    PairingHello hello;
    hello.protocolVersion = 4;
    const Bytes32 publicKey = *X25519PublicKey(phoneKey);
    hello.publicKey.assign(publicKey.begin(), publicKey.end());
    hello.nonce.assign(32, 3);
    hello.deviceId = "phone-1";
    hello.deviceName = "Anna";
    return Framed(*EncodePairingHello(hello));
}

Instant At(double monotonic) { return Instant{monotonic, 1.7e9 + monotonic}; }

class Machine : public ::testing::Test {
  protected:
    void SetUp() override {
        PersistedServerState state = CreatePersistedServerState(entropy);
        // Starting yields one effect. If this fails, the framework skips the test body, so tests
        // can rely on a running machine.
        ASSERT_TRUE(machine.Start(std::move(state), 0.0).size() == 1);
    }

    Effects Accept(std::uint64_t id, std::string address, double now) {
        return machine.Accepted(id, From(std::move(address)), now);
    }

    // Opens the window and leaves connection `id` waiting for the user to compare codes.
    void PendPairing(std::uint64_t id, double now) {
        machine.OpenPairingWindow(now);
        ASSERT_TRUE(Accept(id, LanAddress(static_cast<int>(id)), now).empty());
        const Effects effects = machine.Received(id, PairingHelloFrame(), At(now));
        // The two effects are the reply to the phone and the notice of a pending pairing. A failed
        // assertion here leaves only this helper; the calling test goes on.
        ASSERT_EQ(effects.size(), 2u);
        ASSERT_TRUE(std::holds_alternative<effect::SetPendingPairing>(effects[1]));
        ASSERT_TRUE(machine.Pending());
    }

    testing::FixedContent content;
    testing::CountingEntropy entropy;
    ServerStateMachine machine{content, entropy, {4}};
};

TEST_F(Machine, SeventeenthConnectionIsRefused) {
    for (int id = 1; id <= 16; ++id) EXPECT_TRUE(Accept(id, LanAddress(id), 1.0).empty());
    // Sixteen connections fill the table. The next one is closed and its address is reported to
    // the user.
    EXPECT_EQ(Accept(17, LanAddress(17), 1.0),
              (Effects{effect::Close{17}, effect::SetRefusalNotice{RefusalNotice{
                                              RefusalCause::tooManyConnections, LanAddress(17)}}}));
    // Refused by address even with a full table, and only once a second noticed.
    EXPECT_EQ(Accept(18, "8.8.8.8", 1.5), (Effects{effect::Close{18}}));
    // The last notice was at 1.0, so 1.5 is suppressed and 2.0 is shown: exactly one second is
    // enough, and a suppressed notice does not restart the interval. The interval is shared
    // between different causes.
    EXPECT_EQ(Accept(19, "8.8.8.8", 2.0),
              (Effects{effect::Close{19}, effect::SetRefusalNotice{RefusalNotice{
                                              RefusalCause::notAdmitted, "8.8.8.8"}}}));
    EXPECT_EQ(machine.Connection(17), nullptr);
}

TEST_F(Machine, FifthConnectionFromOneAddressIsRefused) {
    for (int id = 1; id <= 4; ++id) EXPECT_TRUE(Accept(id, "10.0.0.1", 1.0).empty());
    // The IPv6-mapped form counts as the same address as its IPv4 form, and the notice shows the
    // plain one. Comparing the raw text would have let this fifth connection in.
    EXPECT_EQ(Accept(5, "::ffff:10.0.0.1", 1.0),
              (Effects{effect::Close{5}, effect::SetRefusalNotice{RefusalNotice{
                                             RefusalCause::tooManyFromAddress, "10.0.0.1"}}}));
    EXPECT_TRUE(Accept(6, "10.0.0.2", 1.0).empty());
    EXPECT_EQ(machine.Connection(6)->peerAddress, "10.0.0.2");
}

TEST_F(Machine, RefusalNoticesAtMostOncePerSecond) {
    const Effects first = Accept(1, "8.8.8.8", 10.0);
    const Effects half = Accept(2, "8.8.8.8", 10.5);
    const Effects full = Accept(3, "8.8.8.8", 11.0);
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(half, (Effects{effect::Close{2}}));
    EXPECT_EQ(full.size(), 2u);
    // Stop takes the shown notice down; the next Start has none left to clear.
    EXPECT_EQ(machine.Stop(12.0), (Effects{effect::SetRefusalNotice{}}));
    EXPECT_EQ(machine.Start(PersistedServerState{}, 13.0), (Effects{effect::SetPairedDevices{}}));
}

TEST_F(Machine, DisabledOrDuplicateAcceptIsClosedWithoutNotice) {
    EXPECT_TRUE(Accept(1, LanAddress(1), 1.0).empty());
    // The newcomer is closed while the existing entry keeps its address, so reusing an id cannot
    // replace a live connection.
    EXPECT_EQ(Accept(1, LanAddress(2), 1.0), (Effects{effect::Close{1}}));
    EXPECT_EQ(machine.Connection(1)->peerAddress, LanAddress(1));

    testing::FixedContent otherContent;
    ServerStateMachine disabled{otherContent, entropy, {4}};
    // On a running machine this address would also raise a notice. One that has not been started
    // just closes the connection.
    EXPECT_EQ(disabled.Accepted(1, From("8.8.8.8"), 1.0), (Effects{effect::Close{1}}));
    EXPECT_FALSE(disabled.NextDeadline());
}

TEST_F(Machine, SecondStartChangesNothing) {
    const PersistedServerState before = *machine.StoredState();
    EXPECT_TRUE(machine.Start(PersistedServerState{}, 5.0).empty());
    EXPECT_EQ(*machine.StoredState(), before);
    // The heartbeat still counts from the first start at 0. Had the second start at 5.0 taken
    // effect, this would be 15.0.
    EXPECT_EQ(machine.NextDeadline(), 10.0);
}

TEST_F(Machine, StopWithPendingPairingKeepsItsOrder) {
    EXPECT_TRUE(Accept(1, LanAddress(1), 0.0).empty());
    PendPairing(2, 0.0);
    EXPECT_TRUE(Accept(3, LanAddress(3), 0.0).empty());
    // Puts up a refusal notice, so that Stop has one to take down.
    EXPECT_EQ(Accept(4, "8.8.8.8", 0.0).size(), 2u);
    // The pending connection is the middle one of three, which makes the order visible: the window
    // closes first, then connection 2 and its pairing go, and then 1 and 3 follow in id order.
    EXPECT_EQ(machine.Stop(1.0),
              (Effects{effect::SetPairingOpen{false}, effect::Advertise{false}, effect::Close{2},
                       effect::SetPendingPairing{}, effect::Close{1}, effect::Close{3},
                       effect::SetRefusalNotice{}}));
    EXPECT_FALSE(machine.NextDeadline());
    EXPECT_FALSE(machine.IsEnabled());
    EXPECT_TRUE(machine.Stop(2.0).empty());
    EXPECT_NE(machine.StoredState(), nullptr);
}

TEST_F(Machine, FrameLengthLimits) {
    for (int id = 1; id <= 3; ++id) ASSERT_TRUE(Accept(id, LanAddress(id), 0.0).empty());

    // A frame of length zero ends the connection without a refusal message.
    EXPECT_EQ(machine.Received(1, Bytes{0, 0, 0, 0}, At(1.0)), (Effects{effect::Close{1}}));

    Bytes exact = Framed(std::string(8192, 'x'));
    // 8192 bytes is the largest handshake frame accepted. The "version" refusal shows that it was
    // read as a message and failed there, not on its length.
    EXPECT_EQ(machine.Received(2, exact, At(1.0)), (Effects{RefusalSend(2, "version")}));

    Bytes over = Framed(std::string(8193, 'x'));
    // Keeps the four-byte prefix and four bytes of content. The connection is closed without
    // waiting for the remaining 8189, so an oversized frame is not collected first.
    over.resize(8);  // the declared length alone condemns it
    EXPECT_EQ(machine.Received(3, over, At(1.0)), (Effects{effect::Close{3}}));
    EXPECT_EQ(machine.Connection(3), nullptr);
    // The connection is already forgotten, so late bytes for it are ignored.
    EXPECT_TRUE(machine.Received(3, exact, At(1.0)).empty());
}

TEST_F(Machine, BytesSplitAcrossStepsAreReassembled) {
    machine.OpenPairingWindow(0.0);
    ASSERT_TRUE(Accept(1, LanAddress(1), 0.0).empty());
    const Bytes frame = PairingHelloFrame();
    const auto part = [&](std::size_t from, std::size_t to) {
        return ByteView(frame.data() + from, to - from);
    };
    // The first cut falls inside the four-byte length prefix and the second inside the content, so
    // both have to be buffered across calls.
    EXPECT_TRUE(machine.Received(1, part(0, 3), At(1.0)).empty());
    EXPECT_TRUE(machine.Received(1, part(3, 40), At(1.0)).empty());
    const Effects done = machine.Received(1, part(40, frame.size()), At(1.0));
    ASSERT_EQ(done.size(), 2u);
    const auto& sent = std::get<effect::Send>(done[0]);
    EXPECT_EQ(sent.connection, 1u);
    EXPECT_FALSE(sent.closeAfter);
    // Skips the length prefix. The view points into the bytes held by `done`, which has to outlive
    // it.
    const std::string_view text(reinterpret_cast<const char*>(sent.bytes.data()) + 4,
                                sent.bytes.size() - 4);
    const auto accept = DecodePairingAccept(text);
    ASSERT_TRUE(accept);
    EXPECT_EQ(accept->protocolVersion, 4);
    const auto& pending = std::get<effect::SetPendingPairing>(done[1]).pending;
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->deviceName, "Anna");
    EXPECT_EQ(pending->code.size(), 6u);
    EXPECT_EQ(machine.Connection(1)->phase, ConnectionPhase::AwaitingConfirmation);
}

TEST_F(Machine, FramesAfterARefusalInOneBatchAreDiscarded) {
    ASSERT_TRUE(Accept(1, LanAddress(1), 0.0).empty());
    // An object without a type is refused, and the refusal ends the connection. If the hello
    // behind it were still handled, a second effect would appear, since the window is closed.
    Bytes batch = Framed("{}");
    const Bytes second = PairingHelloFrame();
    batch.insert(batch.end(), second.begin(), second.end());
    EXPECT_EQ(machine.Received(1, batch, At(1.0)), (Effects{RefusalSend(1, "version")}));
}

TEST_F(Machine, PairingHelloOutsideTheWindowIsRefused) {
    ASSERT_TRUE(Accept(1, LanAddress(1), 0.0).empty());
    EXPECT_EQ(machine.Received(1, PairingHelloFrame(), At(1.0)), (Effects{RefusalSend(1, "off")}));
}

TEST_F(Machine, HandshakeDeadlineSparesThePendingPairing) {
    ASSERT_TRUE(Accept(1, LanAddress(1), 0.0).empty());
    PendPairing(2, 0.0);
    EXPECT_EQ(machine.NextDeadline(), 10.0);  // the heartbeat comes first
    // Handles the heartbeat and sets the next one to 20.0, the same moment as the handshake
    // deadline of connection 1, accepted at 0.
    machine.Tick(At(10.0));
    EXPECT_EQ(machine.NextDeadline(), 20.0);
    EXPECT_TRUE(machine.Tick(At(19.9)).empty());
    EXPECT_EQ(machine.Tick(At(20.0)), (Effects{effect::Close{1}}));
    ASSERT_NE(machine.Connection(2), nullptr);
    // The pending connection now waits for a person to compare codes, so its handshake deadline is
    // switched off; otherwise it would have been closed at 20.0 as well.
    EXPECT_FALSE(machine.Connection(2)->deadlineArmed);
    EXPECT_TRUE(machine.Pending());
    EXPECT_EQ(machine.NextDeadline(), 30.0);
}

TEST_F(Machine, DeadlineAndHeartbeatDueInOneTick) {
    // Accepting at -10 puts the 20-second handshake deadline at 10.0, exactly when the first
    // heartbeat after the start at 0 is due.
    ASSERT_TRUE(Accept(1, LanAddress(1), -10.0).empty());
    EXPECT_EQ(machine.NextDeadline(), 10.0);
    EXPECT_EQ(machine.Tick(At(12.5)), (Effects{effect::Close{1}}));
    // Re-armed from the tick that handled it.
    EXPECT_EQ(machine.NextDeadline(), 22.5);
}

TEST_F(Machine, PairingWindowExpiryAndReopening) {
    EXPECT_EQ(machine.OpenPairingWindow(0.0),
              (Effects{effect::SetPairingOpen{true}, effect::Advertise{true}}));
    // Opening again at the same moment changes nothing visible, so no effects are repeated.
    EXPECT_TRUE(machine.OpenPairingWindow(0.0).empty());
    // Without a pending pairing there is nothing to deny, and the window stays open.
    EXPECT_TRUE(machine.DenyPairing(1.0).empty());
    EXPECT_TRUE(machine.IsPairingOpen(1.0));
    // The remaining time is rounded to the nearest second, with halves going up: 179.6 and 179.5
    // give 180, and 179.4 gives 179.
    EXPECT_EQ(machine.PairingSecondsRemaining(0.4), 180);
    EXPECT_EQ(machine.PairingSecondsRemaining(0.5), 180);
    EXPECT_EQ(machine.PairingSecondsRemaining(0.6), 179);

    // Both expiry checks run at 181; the first closes, the second finds it closed.
    machine.Tick(At(180.0));
    EXPECT_EQ(machine.Tick(At(181.0)),
              (Effects{effect::SetPairingOpen{false}, effect::Advertise{false}}));
    // This is the heartbeat re-armed by the tick at 180.0. The closed window leaves no deadline of
    // its own behind.
    EXPECT_EQ(machine.NextDeadline(), 190.0);
}

TEST_F(Machine, ReopenedWindowSurvivesTheFirstExpiryCheck) {
    machine.OpenPairingWindow(0.0);
    // The service is already advertised, so reopening reports only the window. It also restarts
    // the time, which moves the closing check from 181 to 281.
    EXPECT_EQ(machine.OpenPairingWindow(100.0), Effects{effect::SetPairingOpen{true}});
    machine.Tick(At(180.0));
    EXPECT_TRUE(machine.Tick(At(181.0)).empty());
    EXPECT_TRUE(machine.IsPairingOpen(181.0));
    EXPECT_EQ(machine.Tick(At(281.0)),
              (Effects{effect::SetPairingOpen{false}, effect::Advertise{false}}));
}

TEST_F(Machine, DenyAndCancelEndThePendingPairing) {
    PendPairing(1, 0.0);
    // Denying tells the phone "off" before the window closes. Cancelling, below, closes the window
    // first and then drops the phone without a message.
    EXPECT_EQ(machine.DenyPairing(1.0),
              (Effects{RefusalSend(1, "off"), effect::SetPendingPairing{},
                       effect::SetPairingOpen{false}, effect::Advertise{false}}));

    // Denying closed the window, so the helper's own call to OpenPairingWindow is needed here.
    PendPairing(2, 2.0);
    EXPECT_EQ(machine.CancelPairing(3.0),
              (Effects{effect::SetPairingOpen{false}, effect::Advertise{false}, effect::Close{2},
                       effect::SetPendingPairing{}}));
}

TEST_F(Machine, ReopeningDropsThePendingPairing) {
    PendPairing(1, 0.0);
    // The window never closes in between, so advertising does not change; only the phone that was
    // waiting is dropped.
    EXPECT_EQ(
        machine.OpenPairingWindow(5.0),
        (Effects{effect::SetPairingOpen{true}, effect::Close{1}, effect::SetPendingPairing{}}));
}

TEST_F(Machine, ClosedAndDisconnect) {
    PendPairing(1, 0.0);
    // Closed reports a connection that has already gone, so no Close effect comes back, just the
    // removal of its pairing. Disconnect ends a live connection and therefore sends a refusal
    // first.
    EXPECT_EQ(machine.Closed(1), (Effects{effect::SetPendingPairing{}}));
    EXPECT_TRUE(machine.Closed(1).empty());
    ASSERT_TRUE(Accept(2, LanAddress(2), 0.0).empty());
    EXPECT_EQ(machine.Disconnect(2), (Effects{RefusalSend(2, "off")}));
    EXPECT_TRUE(machine.Disconnect(2).empty());
}

TEST_F(Machine, SealedFrameBeforeViewerIsDropped) {
    ASSERT_TRUE(Accept(1, LanAddress(1), 0.0).empty());
    // The escape ends after 02 because x is not a hex digit, so the content is one marker byte and
    // eight letters. A sealed frame before a session exists closes the connection without the
    // refusal that unreadable text receives.
    EXPECT_EQ(machine.Received(1, Framed("\x02xxxxxxxx"), At(1.0)), (Effects{effect::Close{1}}));
}

TEST(MachineDeadline, EmptyWhenStopped) {
    testing::FixedContent content;
    testing::CountingEntropy entropy;
    ServerStateMachine machine{content, entropy, {4}};
    EXPECT_FALSE(machine.NextDeadline());
    // There is no stored state until the first Start; after a Stop it remains available.
    EXPECT_EQ(machine.StoredState(), nullptr);
    EXPECT_TRUE(machine.PairedDevices().empty());
    machine.Start(PersistedServerState{}, 3.0);
    EXPECT_EQ(machine.NextDeadline(), 13.0);
    machine.Stop(4.0);
    EXPECT_FALSE(machine.NextDeadline());
    // The heartbeat would have been due at 13.0. Stop removed it, so even a much later tick does
    // nothing.
    EXPECT_TRUE(machine.Tick(At(100.0)).empty());
}

}  // namespace
}  // namespace kavo::core::remote
