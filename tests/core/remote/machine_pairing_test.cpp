/*
 * Follows pairing and session handshakes from the first frame to the grant, the refusal or the
 * start of a session. Tests feed frames and clock values to the machine and compare the returned
 * effects, often as a full list, because the order in which window, advertising and connection
 * changes are carried out is part of the contract. Confirming a pairing takes two steps:
 * ConfirmPairing asks for a save, and the result passed to Saved decides between grant and
 * refusal. The later tests cover the delay a failed proof imposes on proofs from other
 * connections, and the limits on what is held meanwhile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/remote/machine_fixture.h"

namespace kavo::core::remote {
namespace {

using namespace testing;

// The key is taken as given, so tests can send one of the wrong length or value. Device 9 is not
// among the stored devices 0 to 5, so a completed pairing adds an entry.
Buffer HelloWithKey(std::vector<std::uint8_t> key, std::int32_t version = 4,
                    std::string name = "Anna") {
    PairingHello hello;
    hello.protocolVersion = version;
    hello.publicKey = std::move(key);
    hello.nonce.assign(32, 3);
    hello.deviceId = DeviceIdFor(9);
    hello.deviceName = std::move(name);
    return PhoneFrame(*EncodePairingHello(hello));
}

// The public key is computed from fixed private bytes, so it is a usable key and repeated calls
// give identical frames.
Buffer ValidHello(std::int32_t version = 4, std::string name = "Anna") {
    Bytes32 key{};
    key.fill(7);
    const Bytes32 pub = *X25519PublicKey(key);
    return HelloWithKey({pub.begin(), pub.end()}, version, std::move(name));
}

using PairingFlow = MachineWithPhones;

TEST_F(PairingFlow, HandshakeRefusalTable) {
    struct Case {
        const char* what;
        bool openWindow;
        Buffer frame;
        const char* reason;
    };
    // The rows fix which check wins. A closed window answers "off" even to a malformed pairing
    // hello, an unsupported version is reported before anything about the device, and only a
    // well-formed hello with an unusable key gets "pair".
    const std::vector<Case> cases = {
        {"closed window, malformed", false, PhoneFrame(R"({"t":"ph"})"), "off"},
        {"closed window, valid", false, ValidHello(), "off"},
        {"open window, malformed", true, PhoneFrame(R"({"t":"ph","v":4})"), "version"},
        {"pairing hello version 3", true, ValidHello(3), "version"},
        {"pairing hello version 5", true, ValidHello(5), "version"},
        {"key of 31 bytes", true, HelloWithKey(std::vector<std::uint8_t>(31, 9)), "pair"},
        {"all-zero key", true, HelloWithKey(std::vector<std::uint8_t>(32, 0)), "pair"},
        {"unreadable type", true, PhoneFrame(R"({"v":4})"), "version"},
        {"server's own pa", true, PhoneFrame(R"({"t":"pa"})"), "version"},
        {"server's own pg", true, PhoneFrame(R"({"t":"pg"})"), "version"},
        {"server's own sa", true, PhoneFrame(R"({"t":"sa"})"), "version"},
        {"session hello, unknown device", true,
         [] {
             // Device 8 was not stored by SetUp, so the hello itself is refused and no proof is
             // requested.
             OpenSslPhone stranger(DeviceIdFor(8));
             return stranger.SessionHello();
         }(),
         "revoked"},
        {"session hello version 5", true,
         [] {
             // Device 1 is stored, so the version is the only reason left to refuse this hello.
             OpenSslPhone phone(DeviceIdFor(1));
             return phone.SessionHello(5);
         }(),
         "version"},
    };
    std::uint64_t id = 100;
    for (const Case& c : cases) {
        // The window is set for each row, so a row does not depend on what the previous one left
        // behind.
        if (c.openWindow) {
            machine.OpenPairingWindow(1.0);
        } else {
            machine.CancelPairing(1.0);
        }
        Accept(++id, 1.0);
        const Effects effects = machine.Received(id, c.frame, MachineAt(1.0));
        EXPECT_EQ(RefusalWord(effects, id), c.reason) << c.what;
        // The refused connection is forgotten at once, without waiting for a report that the
        // socket closed.
        EXPECT_EQ(machine.Connection(id), nullptr) << c.what;
    }
}

TEST_F(PairingFlow, TenthFailedHelloClosesTheWindowBeforeRefusing) {
    machine.OpenPairingWindow(1.0);
    const Buffer zeroKey = HelloWithKey(std::vector<std::uint8_t>(32, 0));
    // Each round uses two connections, for example 3 and 103, because a refusal ends the
    // connection.
    for (std::uint64_t id = 1; id <= 9; ++id) {
        Accept(id, 1.0);
        EXPECT_EQ(RefusalWord(machine.Received(id, zeroKey, MachineAt(1.0)), id), "pair");
        // A malformed hello between them is not an attempt.
        Accept(id + 100, 1.0);
        // If these counted, round five would bring the tenth attempt and close the window, and
        // round six would see "off" where "pair" is expected.
        machine.Received(id + 100, PhoneFrame(R"({"t":"ph"})"), MachineAt(1.0));
    }
    EXPECT_TRUE(machine.IsPairingOpen(1.0));
    Accept(10, 1.0);
    const Effects tenth = machine.Received(10, zeroKey, MachineAt(1.0));
    // The window and the advertisement end before the refusal goes out, yet the phone still hears
    // "pair", the reason for its own failure, and not "off".
    ASSERT_EQ(tenth.size(), 3u);
    EXPECT_EQ(tenth[0], ServerEffect(effect::SetPairingOpen{false}));
    EXPECT_EQ(tenth[1], ServerEffect(effect::Advertise{false}));
    EXPECT_EQ(RefusalWord(tenth, 10), "pair");
    EXPECT_FALSE(machine.IsPairingOpen(1.0));
}

TEST_F(PairingFlow, BlankDeviceNamesBecomeIPhone) {
    // Blank covers more than the empty string: names made of spaces, or of a tab and a newline,
    // take the default as well.
    for (const char* name : {"", "   ", "\t\n", "\xE2\x80\x8B"}) {
        machine.OpenPairingWindow(1.0);
        Accept(1, 1.0);
        const Effects effects = machine.Received(1, ValidHello(4, name), MachineAt(1.0));
        const auto pending = EffectsOf<effect::SetPendingPairing>(effects);
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending[0].pending->deviceName, "iPhone") << name;
        // Cancelling closes the window and ends connection 1, so the next round starts from a
        // closed window and can use the same id.
        machine.CancelPairing(1.0);
    }
}

TEST_F(PairingFlow, SecondHelloWhilePendingIsRefusedAndLeavesThePending) {
    machine.OpenPairingWindow(1.0);
    Accept(1, 1.0);
    machine.Received(1, ValidHello(), MachineAt(1.0));
    Accept(2, 1.0);
    // The window is still open, but one pending pairing occupies it, so the newcomer hears "off"
    // and the first phone keeps its place.
    EXPECT_EQ(RefusalWord(machine.Received(2, ValidHello(), MachineAt(1.0)), 2), "off");
    ASSERT_TRUE(machine.Pending());
    EXPECT_EQ(machine.Pending()->connection, 1u);
}

TEST_F(PairingFlow, ConfirmAfterExpiryDropsWithoutSaving) {
    machine.OpenPairingWindow(0.0);
    Accept(1, 0.0);
    machine.Received(1, ValidHello(), MachineAt(0.0));
    // Everything began at 0, so 180.0 is exactly the limit, and the limit itself already counts as
    // expired. The phone is closed without a message and no SaveState appears.
    EXPECT_EQ(machine.ConfirmPairing(180.0, 2e9),
              (Effects{effect::Close{1}, effect::SetPendingPairing{}}));
    EXPECT_EQ(machine.Connection(1), nullptr);
}

TEST_F(PairingFlow, ConfirmSavesOnceAndCompletesInOrder) {
    OpenSslPhone phone(DeviceIdFor(9));
    machine.OpenPairingWindow(0.0);
    Accept(1, 0.0);
    const Effects hello = machine.Received(1, phone.PairingHello(), MachineAt(0.0));
    // The phone has to read the accept before its code can be compared with the one the server
    // shows.
    ASSERT_TRUE(phone.ReadPairingAccept(PayloadsTo(hello, 1).at(0)));
    EXPECT_EQ(machine.Pending()->code, phone.code());

    const Effects confirm = machine.ConfirmPairing(10.0, 2e9);
    // The save is the sole effect: the phone gets no grant until the new device is known to be
    // stored.
    ASSERT_EQ(confirm.size(), 1u);
    const auto save = std::get<effect::SaveState>(confirm[0]);
    ASSERT_EQ(save.state.devices.size(), kPairedDevices + 1u);
    EXPECT_EQ(save.state.devices.back().pairedAt, 2e9);
    EXPECT_FALSE(save.state.devices.back().lastSeen);
    // While the save is in flight a second confirmation does nothing, so the device cannot be
    // added twice.
    EXPECT_TRUE(machine.ConfirmPairing(11.0, 2e9).empty());

    // On success the device list is updated first, then the grant is sent, and only then are the
    // pending pairing and the window cleared. No Advertise effect is among the four.
    const Effects saved = machine.Saved(save.updateNumber, true, 12.0);
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_TRUE(std::holds_alternative<effect::SetPairedDevices>(saved[0]));
    const auto& grant = std::get<effect::Send>(saved[1]);
    EXPECT_TRUE(grant.closeAfter);
    EXPECT_EQ(saved[2], ServerEffect(effect::SetPendingPairing{}));
    EXPECT_EQ(saved[3], ServerEffect(effect::SetPairingOpen{false}));
    // The grant is sealed under the pairing key at counter 0.
    ASSERT_TRUE(phone.ReadPairingGrant(PayloadsTo(saved, 1).at(0)));
    EXPECT_EQ(phone.token(), save.state.devices.back().token);
    EXPECT_EQ(phone.identity(), identity);

    // The service stays published 5 s more.
    EXPECT_TRUE(machine.Tick(MachineAt(16.9)).empty());
    // The save was reported at 12.0, so advertising ends at 17.0, and the tick at 16.9 still does
    // nothing.
    EXPECT_EQ(machine.Tick(MachineAt(17.0)), Effects{effect::Advertise{false}});
}

TEST_F(PairingFlow, FailedPairingSaveRefusesThePhone) {
    machine.OpenPairingWindow(0.0);
    Accept(1, 0.0);
    machine.Received(1, ValidHello(), MachineAt(0.0));
    const Effects saved = SaveResult(machine.ConfirmPairing(1.0, 2e9), false, 2.0);
    // A failed save stops advertising immediately, unlike a successful one. The refusal is the
    // second effect, right after the store is marked as failed.
    ASSERT_EQ(saved.size(), 5u);
    EXPECT_EQ(saved[0], ServerEffect(effect::MarkStoreFailed{}));
    EXPECT_EQ(RefusalWord(saved, 1), "pair");
    EXPECT_EQ(saved[2], ServerEffect(effect::SetPendingPairing{}));
    EXPECT_EQ(saved[3], ServerEffect(effect::SetPairingOpen{false}));
    EXPECT_EQ(saved[4], ServerEffect(effect::Advertise{false}));
    // The new device is not kept in memory either, so the list still matches what was stored
    // before.
    EXPECT_EQ(machine.PairedDevices().size(), static_cast<std::size_t>(kPairedDevices));
}

TEST_F(PairingFlow, SecondSessionHelloOnOneConnectionIsRevoked) {
    OpenSslPhone phone = PairedPhone(1);
    // Leaves the connection waiting for its proof. A second hello at that point is not taken as a
    // retry; it ends the connection.
    HelloAndProof(phone, 1, 0.0);
    EXPECT_EQ(RefusalWord(machine.Received(1, phone.SessionHello(), MachineAt(0.0)), 1), "revoked");
}

TEST_F(PairingFlow, FailedProofDefersTheNextOneAndTickStoresItsWallTime) {
    OpenSslPhone impostor(DeviceIdFor(1), 0x66);
    // The device id is a stored one, but the token bytes are 0x11 where device 1 has 0xa1. The
    // hello is therefore accepted, and the mismatch shows only when the proof is checked.
    impostor.SetCredentials(Buffer(32, 0x11), identity);
    const Buffer wrong = HelloAndProof(impostor, 1, 0.0);
    EXPECT_EQ(RefusalWord(machine.Received(1, wrong, MachineAt(0.0)), 1), "revoked");

    OpenSslPhone phone = PairedPhone(2);
    const Buffer proof = HelloAndProof(phone, 2, 5.0);
    // The failure came from device 1 on another connection, yet this correct proof from device 2
    // is held too, so the delay is not tied to a device or connection.
    EXPECT_TRUE(machine.Received(2, proof, MachineAt(5.0)).empty());
    EXPECT_EQ(machine.NextDeadline(), 6.0);
    // The wall time is deliberately off the usual 1.7e9 base. A lastSeen of 1.9e9 + 0.25 can come
    // only from the tick that handled the proof, not from its arrival at 1.7e9 + 5.
    const Instant due{6.0, 1.9e9 + 0.25};
    const Effects made = machine.Tick(due);
    EXPECT_EQ(Types(Opened(phone, made, 2)), (std::vector<std::string>{"sr", "i", "h"}));
    const auto saves = EffectsOf<effect::SaveState>(made);
    ASSERT_EQ(saves.size(), 1u);
    const PairedDevice* seen = FindPairedDevice(saves[0].state, DeviceIdFor(2));
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->lastSeen, due.wall);
}

// During a strike only a connection that owes its proof has one held back: one each, and not
// past the cap on all held bytes. Anything else ends the connection instead of pinning memory.
TEST_F(PairingFlow, DeferredProofsAreOnePerAwaitingConnectionWithinACap) {
    OpenSslPhone impostor(DeviceIdFor(1), 0x66);
    impostor.SetCredentials(Buffer(32, 0x11), identity);
    const Buffer wrong = HelloAndProof(impostor, 1, 0.0);
    EXPECT_EQ(RefusalWord(machine.Received(1, wrong, MachineAt(0.0)), 1), "revoked");

    OpenSslPhone phone = PairedPhone(2);
    const Buffer proof = HelloAndProof(phone, 2, 5.0);
    Accept(3, 5.0);  // no session hello yet
    // The bytes are a genuine proof, but connection 3 has sent no hello and owes none, so it is
    // closed and nothing is held.
    EXPECT_EQ(machine.Received(3, proof, MachineAt(5.0)), (Effects{effect::Close{3}}));
    EXPECT_TRUE(machine.Received(2, proof, MachineAt(5.0)).empty());
    // The first copy is held silently; a second one from the same connection ends it.
    EXPECT_EQ(machine.Received(2, proof, MachineAt(5.0)), (Effects{effect::Close{2}}));
    // At 6.0 the held proof would have been due. Silence shows that it was discarded with its
    // connection, so it does not count towards the cap below either.
    EXPECT_TRUE(PayloadsTo(machine.Tick({6.0, 1.9e9}), 2).empty());  // nothing was kept

    // Proof-shaped frames padded toward the handshake limit fill the cap after two.
    std::string padded(proof.begin() + 4, proof.end());  // past the length prefix
    // Inserted just before the closing brace, so the text remains a single JSON object with one
    // more field.
    padded.insert(padded.size() - 1, ",\"pad\":\"" + std::string(7000, 'x') + "\"");
    // The length is above 7000 but fits in two bytes, so the upper two bytes of the big-endian
    // prefix are zero.
    Buffer big{0, 0, static_cast<std::uint8_t>(padded.size() >> 8),
               static_cast<std::uint8_t>(padded.size() & 0xFF)};
    big.insert(big.end(), padded.begin(), padded.end());
    // Connections 4, 5 and 6 belong to devices 3, 4 and 5. Time is given as 5.0 again, which lies
    // within the delay although a tick has already run with 6.0. The same bytes serve all three,
    // because a held proof is not checked on arrival; the third would exceed the cap, so its
    // connection is closed.
    for (std::uint64_t id = 4; id <= 6; ++id) {
        OpenSslPhone other = PairedPhone(static_cast<int>(id) - 1);
        HelloAndProof(other, id, 5.0);
        const Effects made = machine.Received(id, big, MachineAt(5.0));
        if (id < 6) {
            EXPECT_TRUE(made.empty()) << id;
        } else {
            EXPECT_EQ(made, (Effects{effect::Close{6}}));
        }
    }
}

TEST_F(PairingFlow, FifthViewerIsFullWithoutAStrike) {
    for (int n = 0; n < 4; ++n) {
        OpenSslPhone phone = PairedPhone(n);
        Connect(phone, static_cast<std::uint64_t>(n + 1));
    }
    ASSERT_EQ(machine.Viewers().size(), 4u);
    OpenSslPhone fifth = PairedPhone(4);
    // The fifth phone's proof is correct; it is refused only because four viewers are already
    // connected.
    EXPECT_EQ(RefusalWord(Connect(fifth, 5), 5), "full");
    // No strike: the next proof is handled at once, not held back.
    machine.Disconnect(1);
    OpenSslPhone sixth = PairedPhone(5);
    // Runs at the same time 0.0 as the refusal. If that had counted as a failed proof, this one
    // would be held and no messages would come back.
    const Effects made = Connect(sixth, 6);
    EXPECT_EQ(Types(Opened(sixth, made, 6)), (std::vector<std::string>{"sr", "i", "h"}));
}

}  // namespace
}  // namespace kavo::core::remote
