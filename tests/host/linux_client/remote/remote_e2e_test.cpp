// A phone built on OpenSSL talks to the whole host over TCP on 127.0.0.1: listener, socket
// transport, store on disk, timer, advertiser on a private bus with the fake Avahi, and the
// server core, all on this thread's event loop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/remote/control_messages.h"
#include "core/remote/payload_readers.h"
#include "host/linux_client/remote/linux_remote_server.h"
#include "tests/core/remote/openssl_phone.h"
#include "tests/host/linux_client/desktop/desktop_bus_fixture.h"
#include "tests/host/linux_client/remote/remote_phone_session.h"

namespace kavo::host::linux_client {
namespace {

using core::remote::BytesText;
using core::remote::ListenerState;
using core::remote::RefusalReason;
using core::remote::testing::MessageTypeWord;
using testing::Frame;
using testing::OpenSslPhone;
using testing::PhoneLink;
using testing::WaitFor;

// The contents do not matter here, only that a snapshot is published and arrives.
std::shared_ptr<const core::SystemSnapshot> EmptySnapshot() {
    return std::make_shared<const core::SystemSnapshot>();
}

// Only the name varies, as the test looks for it in the advertisement, in the pairing and in the
// greeting.
core::remote::RemoteHostInfo HostInfo(std::string name) {
    core::remote::RemoteHostInfo info;
    info.hostName = std::move(name);
    info.operatingSystem = "Linux Version 6";
    info.appVersion = "1.1.1";
    info.sampleIntervalSeconds = 1.0;
    info.processId = 42;
    return info;
}

// Sets up one server with its own bus, scratch directory and free ports. Members are destroyed in
// reverse order, so the server goes before the directory it stores to and the bus it advertises
// on; keep that order when adding members.
class RemoteE2eSocket : public ::testing::Test {
  protected:
    void SetUp() override {
        // A machine that cannot start a private bus skips the test instead of failing it.
        if (!bus_.Error().empty()) GTEST_SKIP() << bus_.Error();
        // The fake must be running before the server is switched on, or the first advertisement
        // would find nobody to take it.
        ASSERT_GT(bus_.StartPythonService("fake_avahi.py", {}), 0);
        client_ = std::make_unique<testing::BusClient>(bus_.Address());
        where_ = testing::FreeLoopbackPorts();
        ASSERT_NE(where_.mainPort, 0);
        server_ = std::make_unique<LinuxRemoteServer>(dir_.path() / "remote",
                                                      CurrentProcessStoreOwner(), where_);
        server_->SetChangeHandler([this] { ++changes_; });
    }

    void Publish(const std::string& name) { server_->Publish(EmptySnapshot(), HostInfo(name), {}); }

    std::vector<std::string> Connect(OpenSslPhone& phone, PhoneLink& link) {
        return testing::OpenSession(phone, link);
    }

    static std::vector<std::string> Types(const std::vector<std::string>& texts) {
        std::vector<std::string> types;
        for (const std::string& text : texts) types.push_back(MessageTypeWord(text));
        return types;
    }

    // True once a recorded call starts with the prefix; rfind with position 0 tries no later
    // place. Callers can thus leave out trailing arguments they do not care about.
    bool AvahiGot(const std::string& prefix) {
        for (const std::string& call :
             client_->Strings("org.freedesktop.Avahi", "/", "test.FakeAvahi", "Calls"))
            if (call.rfind(prefix, 0) == 0) return true;
        return false;
    }

    testing::PrivateSystemBus bus_;
    std::unique_ptr<testing::BusClient> client_;
    test_support::ScratchDir dir_;
    RemoteListenAddress where_;
    std::unique_ptr<LinuxRemoteServer> server_;
    int changes_ = 0;
};

// Runs one phone through its whole life. The stages build on each other: the pairing made first is
// what the later connections use, so an early failure stops the test through ASSERT.
TEST_F(RemoteE2eSocket, PairsReconnectsWatchesSurvivesARestartAndIsRevoked) {
    // Remembered before the first switch-on: the engine's content starts paused.
    server_->SetPaused(true);
    server_->Synchronize(true);
    ASSERT_TRUE(server_->IsListening());
    ASSERT_EQ(server_->Status().state, ListenerState::Listening);
    EXPECT_GT(changes_, 0);
    Publish("test-desk");

    server_->OpenPairingWindow();
    EXPECT_TRUE(server_->Status().pairingOpen);
    // The countdown is already running, so only a lower bound can be checked.
    EXPECT_GT(server_->PairingSecondsRemaining(), 170);
    // The advertisement carries the computer name last published.
    EXPECT_TRUE(
        WaitFor([&] { return AvahiGot("AddService|/Client1/EntryGroup1|-1|-1|0|test-desk|"); }));

    OpenSslPhone phone("0123456789abcdef0123456789abcdef");
    {
        PhoneLink link(where_.mainPort);
        ASSERT_TRUE(link.Connected());
        ASSERT_TRUE(link.Send(phone.PairingHello()));
        const std::vector<Frame> accept = link.Frames(1);
        ASSERT_EQ(accept.size(), 1u);
        ASSERT_TRUE(phone.ReadPairingAccept(accept[0]));
        ASSERT_TRUE(WaitFor([&] { return server_->Status().pendingPairing.has_value(); }));
        // Both ends arrive at the same code independently; comparing them is the user's part
        // before ConfirmPairing lets the grant go out.
        EXPECT_EQ(server_->Status().pendingPairing->code, phone.code());
        server_->ConfirmPairing();
        const std::vector<Frame> grant = link.Frames(1);
        ASSERT_EQ(grant.size(), 1u);
        ASSERT_TRUE(phone.ReadPairingGrant(grant[0]));
        // The host closes the pairing connection after the grant, so watching needs a new link.
        // The phone object keeps what it was granted and is reused for this.
        EXPECT_TRUE(link.WaitClosed());
    }
    ASSERT_EQ(server_->Status().pairedDevices.size(), 1u);
    EXPECT_FALSE(server_->Status().pairingOpen);
    EXPECT_EQ(phone.hostName(), "test-desk");

    {
        PhoneLink link(where_.mainPort);
        const std::vector<std::string> greeting = Connect(phone, link);
        ASSERT_EQ(Types(greeting), (std::vector<std::string>{"sr", "i", "h"}));
        EXPECT_EQ(core::remote::DecodeContentMessage(greeting[1])->hostName, "test-desk");
        // The pause set before the switch-on arrives in the heartbeat, the third message. It is
        // only reported: the snapshot published below still reaches the viewer.
        EXPECT_TRUE(core::remote::DecodeHeartbeat(greeting[2])->paused);
        ASSERT_TRUE(WaitFor([&] { return server_->Status().viewers.size() == 1; }));

        // A published snapshot reaches the viewer as it arrives.
        Publish("test-desk");
        const std::vector<std::string> update = testing::OpenFrames(phone, link.Frames(1));
        ASSERT_EQ(Types(update), (std::vector<std::string>{"s"}));
        EXPECT_TRUE(core::remote::DecodePerformanceMessage(update[0]).has_value());

        server_->Shutdown();
        EXPECT_TRUE(link.WaitClosed());
    }
    EXPECT_FALSE(server_->IsEnabled());
    EXPECT_FALSE(server_->IsListening());
    // The list is empty because the engine is gone, not because the pairing was erased; the
    // reconnect below depends on the stored copy.
    EXPECT_TRUE(server_->Status().pairedDevices.empty());
    EXPECT_TRUE(WaitFor([&] { return AvahiGot("Free|/Client1/EntryGroup1"); }));

    // A new engine reads the stored pairing: the phone reconnects without pairing again, and
    // connection numbers start over.
    server_->Synchronize(true);
    ASSERT_TRUE(server_->IsListening());
    // Not in a block of its own, since this link has to be open when the phone is forgotten.
    PhoneLink link(where_.mainPort);
    ASSERT_EQ(Types(Connect(phone, link)), (std::vector<std::string>{"sr", "i", "h"}));
    ASSERT_TRUE(WaitFor([&] { return server_->Status().viewers.size() == 1; }));
    EXPECT_EQ(server_->Status().viewers[0].connection, 1u);

    server_->Forget(phone.deviceId());
    const std::vector<Frame> revoked = link.Frames(1);
    ASSERT_EQ(revoked.size(), 1u);
    // The refusal is read straight from the frame, without the phone's session opening it first,
    // unlike the snapshot update above.
    const auto refusal = core::remote::DecodeRefusal(BytesText(revoked[0]));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->reason, RefusalReason::revoked);
    // Forgetting a phone does more than block its next connection: the open one is told why and
    // then closed, and the phone leaves both lists.
    EXPECT_TRUE(link.WaitClosed());
    EXPECT_TRUE(server_->Status().viewers.empty());
    EXPECT_TRUE(server_->Status().pairedDevices.empty());
}

}  // namespace
}  // namespace kavo::host::linux_client
