/*
 * Runs LinuxRemoteServer through the edge cases of its life: before the first switch-on, while on,
 * after switch-off and after Shutdown. Each case is a named function in a table and gets a new
 * FacadeRig with its own folder, ports and server. Synchronize switches listening on and off, and
 * the other calls are checked against the stage the server is in. The rig changes an environment
 * variable of the whole process and restores it when destroyed, so two rigs must not overlap.
 */
#include "host/linux_client/remote/linux_remote_server.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "tests/host/linux_client/remote/remote_socket_phone.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

using core::remote::ListenerState;
using core::remote::ServerStatus;

// A fresh facade on loopback ports, with a system bus address that leads nowhere so no
// advertisement can leave the machine.
struct FacadeRig {
    FacadeRig() {
        const char* saved = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
        if (saved) savedBus = saved;
        // An empty savedBus could mean unset or set to nothing. This flag tells the destructor
        // which of the two to restore.
        hadBus = saved != nullptr;
        const std::string nowhere = "unix:path=" + (dir.path() / "no_bus").string();
        ::setenv("DBUS_SYSTEM_BUS_ADDRESS", nowhere.c_str(), 1);
        // Created only after the variable is changed, so the server cannot pick up the real bus
        // address.
        server = std::make_unique<LinuxRemoteServer>(
            dir.path() / "remote", CurrentProcessStoreOwner(), testing::FreeLoopbackPorts());
    }
    ~FacadeRig() {
        // The server goes first, while the variable still leads nowhere, and before the scratch
        // folder that holds its data is removed.
        server.reset();
        if (hadBus)
            ::setenv("DBUS_SYSTEM_BUS_ADDRESS", savedBus.c_str(), 1);
        else
            ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    }

    bool IsDefault(const ServerStatus& status) const {
        // The port is checked separately to pin what a default status contains: the fixed server
        // port, although the rig hands the server other ports.
        return status == ServerStatus{} && status.port == core::remote::kRemoteServerPort;
    }

    test_support::ScratchDir dir;
    std::string savedBus;
    bool hadBus = false;
    std::unique_ptr<LinuxRemoteServer> server;
};

TEST(RemoteFacade, EdgeCases) {
    struct Case {
        const char* name;
        // Returns void, as gtest's ASSERT macros require. A fatal failure leaves only this
        // function, and the loop goes on with the next case.
        std::function<void(FacadeRig&)> run;
    };
    const Case cases[] = {
        {"default status before the first switch-on and after Shutdown",
         [](FacadeRig& rig) {
             EXPECT_TRUE(rig.IsDefault(rig.server->Status()));
             rig.server->Synchronize(true);
             // No event loop runs in between: the listener is already up when Synchronize returns.
             EXPECT_EQ(rig.server->Status().state, ListenerState::Listening);
             rig.server->Shutdown();
             EXPECT_TRUE(rig.IsDefault(rig.server->Status()));
             EXPECT_FALSE(rig.server->IsEnabled());
         }},
        {"Publish while idle or off leaves the caller's arguments untouched",
         [](FacadeRig& rig) {
             // Two ways of not being on: in the first round the server was never switched on, in
             // the second it was switched on and off again.
             for (const bool engineBuilt : {false, true}) {
                 if (engineBuilt) {
                     rig.server->Synchronize(true);
                     rig.server->Synchronize(false);
                 }
                 auto snapshot = std::make_shared<const core::SystemSnapshot>();
                 const auto* kept = snapshot.get();
                 core::remote::RemoteHostInfo info;
                 info.hostName = "desk";
                 info.providerHealth = "fine";
                 // std::move only casts, so the arguments stay whole as long as Publish does not
                 // move from them. This depends on Publish taking references: with by-value
                 // parameters the caller's snapshot would be empty in any case.
                 rig.server->Publish(std::move(snapshot), std::move(info), {});
                 EXPECT_EQ(snapshot.get(), kept);
                 EXPECT_EQ(info.hostName, "desk");
                 EXPECT_EQ(info.providerHealth, "fine");
             }
         }},
        {"Publish while on takes the snapshot and the texts",
         [](FacadeRig& rig) {
             rig.server->Synchronize(true);
             auto snapshot = std::make_shared<const core::SystemSnapshot>();
             // A weak pointer does not add to the use count, so it can watch the snapshot without
             // becoming an owner.
             std::weak_ptr<const core::SystemSnapshot> watch = snapshot;
             core::remote::RemoteHostInfo info;
             info.hostName = "desk";
             rig.server->Publish(std::move(snapshot), std::move(info), {});
             // Null here shows that ownership was moved and not copied. A copy left anywhere else
             // would make the count below 2.
             EXPECT_EQ(snapshot, nullptr);
             EXPECT_TRUE(info.hostName.empty());
             EXPECT_EQ(watch.use_count(), 1);  // only the content keeps it
         }},
        {"Synchronize(false) without an engine stays idle",
         [](FacadeRig& rig) {
             int changes = 0;
             rig.server->SetChangeHandler([&] { ++changes; });
             rig.server->Synchronize(false);
             EXPECT_FALSE(rig.server->IsEnabled());
             EXPECT_FALSE(rig.server->IsListening());
             EXPECT_EQ(changes, 0);
         }},
        {"Synchronize(true) twice keeps one engine and its listener",
         [](FacadeRig& rig) {
             rig.server->Synchronize(true);
             // The open window serves as a mark on this engine, to be looked for after the second
             // Synchronize.
             rig.server->OpenPairingWindow();
             ASSERT_TRUE(rig.server->Status().pairingOpen);
             rig.server->Synchronize(true);
             EXPECT_TRUE(rig.server->IsListening());
             EXPECT_TRUE(rig.server->IsEnabled());
             // A second engine would have started with the pairing window closed.
             EXPECT_TRUE(rig.server->Status().pairingOpen);
         }},
        {"commands and queries without an engine do nothing",
         [](FacadeRig& rig) {
             int changes = 0;
             // The handler is set first, so a change reported by any of the commands below would
             // be counted.
             rig.server->SetChangeHandler([&] { ++changes; });
             rig.server->OpenPairingWindow();
             rig.server->CancelPairing();
             rig.server->ConfirmPairing();
             rig.server->DenyPairing();
             rig.server->Forget("0123");
             rig.server->ForgetAll();
             rig.server->Disconnect(1);
             rig.server->ResetIdentity();
             rig.server->SetPaused(true);
             EXPECT_EQ(rig.server->PairingSecondsRemaining(), 0);
             EXPECT_FALSE(rig.server->AdvertiserFlag());
             EXPECT_FALSE(rig.server->IsListening());
             EXPECT_TRUE(rig.IsDefault(rig.server->Status()));
             EXPECT_EQ(changes, 0);
         }},
        {"switched off keeps the engine; commands still reach it",
         [](FacadeRig& rig) {
             rig.server->Synchronize(true);
             rig.server->Synchronize(false);
             EXPECT_FALSE(rig.server->IsEnabled());
             EXPECT_FALSE(rig.server->IsListening());
             EXPECT_EQ(rig.server->Status().state, ListenerState::Stopped);
             // Switching off must not be final: the listener has to come up again on the same
             // server object.
             rig.server->Synchronize(true);
             EXPECT_TRUE(rig.server->IsListening());
         }},
        {"a change handler set after the engine exists is the one that runs",
         [](FacadeRig& rig) {
             int first = 0;
             int second = 0;
             rig.server->SetChangeHandler([&] { ++first; });
             rig.server->Synchronize(true);
             // How many reports a switch-on makes is left open, only that there is at least one.
             // This value is the baseline for showing that the replaced handler stays quiet.
             const int before = first;
             EXPECT_GT(before, 0);
             rig.server->SetChangeHandler([&] { ++second; });
             rig.server->OpenPairingWindow();
             EXPECT_EQ(first, before);
             EXPECT_GT(second, 0);
         }},
        {"Avahi that cannot be reached raises the advertiser flag",
         [](FacadeRig& rig) {
             rig.server->Synchronize(true);
             // Listening alone does not raise the flag. It goes up when the pairing window is
             // opened.
             EXPECT_FALSE(rig.server->AdvertiserFlag());
             int changes = 0;
             rig.server->SetChangeHandler([&] { ++changes; });
             rig.server->OpenPairingWindow();
             EXPECT_TRUE(rig.server->AdvertiserFlag());
             // The advertiser's own report comes later, from the event loop.
             const int atOnce = changes;
             EXPECT_TRUE(testing::PumpUntil([&] { return changes > atOnce; }));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built and destroyed within one round, so each case starts from an unused server and the
        // variable is restored before the next rig saves it.
        FacadeRig rig;
        c.run(rig);
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
