// A phone built on OpenSSL pairs, reconnects and watches through the driver and the fake
// host, so a mistake shared by both halves of the server's own crypto cannot pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/remote/control_messages.h"
#include "core/remote/payload_readers.h"
#include "core/remote/persisted_state.h"
#include "core/remote/remote_server_driver.h"
#include "tests/core/remote/openssl_phone.h"
#include "tests/core/remote/remote_fakes.h"

namespace kavo::core::remote {
namespace {

using testing::Buffer;
using testing::MessageTypeWord;
using testing::OpenSslPhone;

// Both ends run for real here: the phone does its own cryptography and the driver draws from the
// kernel's entropy, while transport, store and observer are fakes. Time stands still unless a test
// moves clock, so wall times can be compared exactly.
class RemoteJourney : public ::testing::Test {
  protected:
    void SetUp() override {
        // The journey later selects disk0, and these rows are what its detail message is made
        // from.
        content.rows["disk0"] = {DetailRow{"Capacity", DetailUnit::bytes, std::string("1 TB")}};
        driver.Synchronize(true, Now());
        ASSERT_EQ(driver.Status().state, ListenerState::Listening);
    }

    // With clock at 1000 the wall time is 1800001000.
    Instant Now() const { return Instant{clock, 1.8e9 + clock}; }

    std::vector<Buffer> Frames(std::uint64_t id) {
        return testing::PhoneSplitFrames(host.transport.Take(id));
    }

    void Send(std::uint64_t id, const Buffer& bytes) { driver.Received(id, bytes, Now()); }

    void Accept(std::uint64_t id) {
        AdmissionFacts facts;
        facts.peerAddress = "192.168.1." + std::to_string(20 + id);
        driver.Accepted(id, facts, Now());
    }

    // Searches the whole log from the start, so a connection id must not be reused within a test.
    bool Closed(std::uint64_t id) const {
        const std::string close = "close " + std::to_string(id);
        for (const std::string& entry : host.log) {
            if (entry == close) return true;
        }
        return false;
    }

    // Open window, "ph", matching codes, confirm, "pg": the phone ends up paired.
    void Pair(OpenSslPhone& phone, std::uint64_t id) {
        driver.OpenPairingWindow(Now());
        Accept(id);
        Send(id, phone.PairingHello());
        const std::vector<Buffer> accept = Frames(id);
        ASSERT_EQ(accept.size(), 1u);
        ASSERT_TRUE(phone.ReadPairingAccept(accept[0]));
        ASSERT_TRUE(driver.Status().pendingPairing);
        // Both sides work out the code on their own; equal codes are what the user compares before
        // confirming.
        ASSERT_EQ(driver.Status().pendingPairing->code, phone.code());
        driver.ConfirmPairing(Now());
        const std::vector<Buffer> grant = Frames(id);
        ASSERT_EQ(grant.size(), 1u);
        // The pairing connection ends with the grant, so a paired phone has to come back on a new
        // connection.
        EXPECT_TRUE(host.transport.sent.back().closeAfter);
        ASSERT_TRUE(phone.ReadPairingGrant(grant[0]));
    }

    // "sh", "sa", "sp": the three sealed messages a new viewer receives, opened.
    std::vector<std::string> Connect(OpenSslPhone& phone, std::uint64_t id) {
        Accept(id);
        Send(id, phone.SessionHello());
        const std::vector<Buffer> accept = Frames(id);
        // An empty result stands for a failed handshake. The callers check the number or the types
        // of the messages and so notice it.
        if (accept.size() != 1) return {};
        const std::optional<Buffer> proof = phone.SessionProofFor(accept[0]);
        if (!proof) return {};
        Send(id, *proof);
        return OpenAll(phone, id);
    }

    std::vector<std::string> OpenAll(OpenSslPhone& phone, std::uint64_t id) {
        std::vector<std::string> texts;
        for (const Buffer& frame : Frames(id)) {
            const std::optional<std::string> text = phone.OpenSealed(frame);
            // A frame that does not open keeps its place in the list as this text, so the
            // comparison of types fails instead of missing a message.
            texts.push_back(text ? *text : std::string("<sealed frame did not open>"));
        }
        return texts;
    }

    static std::vector<std::string> Types(const std::vector<std::string>& texts) {
        std::vector<std::string> types;
        for (const std::string& text : texts) types.push_back(MessageTypeWord(text));
        return types;
    }

    testing::FakeHost host;
    testing::FixedContent content;
    RemoteServerDriver driver{content, DefaultEntropy(), {4}, host.Host()};
    double clock = 1000.0;
};

TEST_F(RemoteJourney, PairsReconnectsWatchesAndIsRevoked) {
    OpenSslPhone phone("0123456789abcdef0123456789abcdef");
    // An ASSERT inside Pair leaves only Pair; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(Pair(phone, 1));

    // The store holds the device with the token the phone received.
    ASSERT_TRUE(host.store.stored);
    const auto stored = DecodePersistedServerState(*host.store.stored);
    ASSERT_TRUE(stored);
    const PairedDevice* device = FindPairedDevice(*stored, phone.deviceId());
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->token, phone.token());
    EXPECT_EQ(device->name, "Anna's phone");
    // The clock has not moved since the confirmation, so the times are equal to the last digit.
    EXPECT_EQ(device->pairedAt, Now().wall);
    EXPECT_EQ(IdentityPublicKey(*stored), phone.identity());
    EXPECT_EQ(phone.macID(), stored->macID);
    EXPECT_EQ(phone.hostName(), "desk");
    ASSERT_EQ(driver.Status().pairedDevices.size(), 1u);
    EXPECT_FALSE(driver.Status().pendingPairing);
    EXPECT_FALSE(driver.Status().pairingOpen);

    // Moves time on so that lastSeen (1800001030) can be told from pairedAt (1800001000).
    clock += 30.0;
    const std::vector<std::string> first = Connect(phone, 2);
    // The session is confirmed first, then comes the full content, then a heartbeat.
    ASSERT_EQ(Types(first), (std::vector<std::string>{"sr", "i", "h"}));
    const auto ready = DecodeSessionReady(first[0]);
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->protocolVersion, 4);
    const auto shown = DecodeContentMessage(first[1]);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->series);
    EXPECT_EQ(shown->revision, 1);
    EXPECT_EQ(shown->hostName, "desk");
    ASSERT_EQ(driver.Status().viewers.size(), 1u);
    EXPECT_EQ(driver.Status().viewers[0].deviceId, phone.deviceId());
    ASSERT_TRUE(driver.Status().pairedDevices[0].lastSeen);
    EXPECT_EQ(*driver.Status().pairedDevices[0].lastSeen, Now().wall);

    driver.Broadcast(Now());
    const std::vector<std::string> broadcast = OpenAll(phone, 2);
    // The content has not changed since the welcome, so it is not sent again. The performance
    // message carries the same revision, 1, which ties it to the content the phone already holds.
    ASSERT_EQ(Types(broadcast), (std::vector<std::string>{"s"}));
    EXPECT_EQ(DecodePerformanceMessage(broadcast[0])->revision, 1);

    Send(2, phone.Sealed(*EncodeDeviceSelection(DeviceSelectionMessage{.deviceId = "disk0"})));
    // A selection gets no answer of its own. It is remembered, and the next broadcast adds the
    // detail messages "pd" and "ps" for the chosen device.
    EXPECT_TRUE(host.transport.Take(2).empty());
    driver.Broadcast(Now());
    const std::vector<std::string> selected = OpenAll(phone, 2);
    ASSERT_EQ(Types(selected), (std::vector<std::string>{"s", "pd", "ps"}));
    EXPECT_EQ(DecodeDeviceDetailMessage(selected[1])->deviceId, "disk0");

    // Forgetting a device also ends its live session: the viewer gets one last message and the
    // connection closes after it.
    driver.Forget(phone.deviceId(), Now());
    const std::vector<Buffer> revoked = Frames(2);
    ASSERT_EQ(revoked.size(), 1u);
    // The refusal is read straight from the frame, without OpenSealed, because it is sent as plain
    // text.
    const auto refusal = DecodeRefusal(BytesText(revoked[0]));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->reason, RefusalReason::revoked);
    EXPECT_TRUE(host.transport.sent.back().closeAfter);
    EXPECT_TRUE(driver.Status().viewers.empty());
    EXPECT_TRUE(driver.Status().pairedDevices.empty());
}

TEST_F(RemoteJourney, RefusesReplayReflectionAndWrongProof) {
    OpenSslPhone phone("fedcba9876543210fedcba9876543210");
    ASSERT_NO_FATAL_FAILURE(Pair(phone, 1));

    // The same sealed frame twice: the second is a replay and ends the viewer.
    ASSERT_EQ(Connect(phone, 2).size(), 3u);
    const Buffer selection =
        phone.Sealed(*EncodeDeviceSelection(DeviceSelectionMessage{.deviceId = "disk0"}));
    // The first copy is accepted silently. It uses up its counter, so the identical second copy no
    // longer has the number the server expects.
    Send(2, selection);
    EXPECT_FALSE(Closed(2));
    Send(2, selection);
    EXPECT_TRUE(Closed(2));
    // The viewer is closed without any refusal or other message.
    EXPECT_TRUE(host.transport.Take(2).empty());

    // A frame the server sealed, sent back: the server receives under another key.
    host.transport.Take(3);
    Accept(3);
    Send(3, phone.SessionHello());
    const std::vector<Buffer> accept = Frames(3);
    ASSERT_EQ(accept.size(), 1u);
    Send(3, *phone.SessionProofFor(accept[0]));
    const std::vector<Buffer> welcome = Frames(3);
    ASSERT_EQ(welcome.size(), 3u);
    // PhoneFrame wraps the split payload again, so the server gets a well-formed frame and has to
    // reject it when opening it.
    Send(3, testing::PhoneFrame(welcome[0]));
    EXPECT_TRUE(Closed(3));
    EXPECT_TRUE(driver.Status().viewers.empty());

    // A proof made with another token is refused with "revoked".
    OpenSslPhone impostor(phone.deviceId(), 0x77);
    // The device id and the server identity are right and only the token is wrong, so the refusal
    // can come from nothing but the proof.
    impostor.SetCredentials(Buffer(32, 0x5a), phone.identity());
    Accept(4);
    Send(4, impostor.SessionHello());
    const std::vector<Buffer> impostorAccept = Frames(4);
    // The hello is still answered normally; the wrong token comes to light when the proof is
    // checked.
    ASSERT_EQ(impostorAccept.size(), 1u);
    Send(4, *impostor.SessionProofFor(impostorAccept[0]));
    const std::vector<Buffer> refused = Frames(4);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(DecodeRefusal(BytesText(refused[0]))->reason, RefusalReason::revoked);
    EXPECT_TRUE(driver.Status().viewers.empty());
}

}  // namespace
}  // namespace kavo::core::remote
