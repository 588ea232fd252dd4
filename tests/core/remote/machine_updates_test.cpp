/*
 * Checks how changes to the stored device list are saved one at a time. The machine answers a call
 * with effects; the test plays the store by reporting the result of a SaveState effect, and a
 * successful result publishes the new list and can start the next queued save. Each save carries
 * an update number, so a late or repeated result can be told from the awaited one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/remote/machine_fixture.h"

namespace kavo::core::remote {
namespace {

using namespace testing;

using StoredStateUpdates = MachineWithPhones;

// Keeps the list's order, so comparing two results also compares the order of the devices.
std::vector<std::string> DeviceIds(const std::vector<PairedDevice>& devices) {
    std::vector<std::string> ids;
    for (const PairedDevice& device : devices) ids.push_back(device.id);
    return ids;
}

TEST_F(StoredStateUpdates, PairingWaitsForTheLastSeenSaveInFlight) {
    OpenSslPhone viewer = PairedPhone(0);
    const Effects joined = Connect(viewer, 1, 0.0);
    const auto lastSeen = EffectsOf<effect::SaveState>(joined);
    ASSERT_EQ(lastSeen.size(), 1u);

    OpenSslPhone newcomer(DeviceIdFor(9));
    machine.OpenPairingWindow(1.0);
    Accept(2, 1.0);
    machine.Received(2, newcomer.PairingHello(), MachineAt(1.0));
    // The confirmation is held back, not refused: a save is already in flight, so nothing is
    // emitted until its result arrives.
    EXPECT_TRUE(machine.ConfirmPairing(2.0, 2e9).empty());

    // Success first publishes the last-seen change, then starts the waiting pairing save under the
    // next number.
    const Effects saved = machine.Saved(lastSeen[0].updateNumber, true, 3.0);
    ASSERT_EQ(saved.size(), 2u);
    const auto& published = std::get<effect::SetPairedDevices>(saved[0]);
    EXPECT_EQ(published.devices[0].lastSeen, MachineAt(0.0).wall);
    const auto& pairing = std::get<effect::SaveState>(saved[1]);
    EXPECT_EQ(pairing.updateNumber, lastSeen[0].updateNumber + 1);
    EXPECT_EQ(pairing.state.devices.back().id, DeviceIdFor(9));
    // The pairing is built on the committed last-seen change.
    EXPECT_EQ(pairing.state.devices[0].lastSeen, MachineAt(0.0).wall);
}

TEST_F(StoredStateUpdates, ForgetAllSavesOneDeviceAtATime) {
    Effects effects = machine.ForgetAll();
    ASSERT_EQ(EffectsOf<effect::SaveState>(effects).size(), 1u);
    // Each result publishes a list one shorter and starts the next save; the round with left at 0
    // must start none.
    for (int left = kPairedDevices - 1; left >= 0; --left) {
        effects = SaveResult(effects, true);
        const auto published = EffectsOf<effect::SetPairedDevices>(effects);
        ASSERT_EQ(published.size(), 1u);
        EXPECT_EQ(published[0].devices.size(), static_cast<std::size_t>(left));
        EXPECT_EQ(EffectsOf<effect::SaveState>(effects).size(), left > 0 ? 1u : 0u);
    }
    EXPECT_TRUE(machine.PairedDevices().empty());
}

TEST_F(StoredStateUpdates, ForgetRevokesTheDevicesViewersOnlyAfterTheSave) {
    OpenSslPhone phone = PairedPhone(1);
    Effects joined = Connect(phone, 1);
    // Finishes the last-seen save first; while it is in flight, Forget is queued and returns no
    // save to check.
    SaveResult(joined, true);
    // A pairing connection that merely sent the same id is not concerned.
    machine.OpenPairingWindow(1.0);
    Accept(2, 1.0);
    // Another seed gives this phone different keys under the same device id.
    OpenSslPhone sameId(DeviceIdFor(1), 0x55);
    machine.Received(2, sameId.PairingHello(), MachineAt(1.0));

    const Effects forget = machine.Forget(DeviceIdFor(1));
    ASSERT_EQ(EffectsOf<effect::SaveState>(forget).size(), 1u);
    EXPECT_EQ(machine.Viewers().size(), 1u);

    // A failed save leaves the device listed and its viewer connected.
    const Effects failed = SaveResult(forget, false);
    EXPECT_EQ(failed, Effects{effect::MarkStoreFailed{}});
    EXPECT_EQ(machine.Viewers().size(), 1u);
    EXPECT_EQ(machine.PairedDevices().size(), static_cast<std::size_t>(kPairedDevices));
    // A stale number changes nothing.
    EXPECT_TRUE(SaveResult(forget, true).empty());

    // The failed save was not retried by itself, so a second call is needed to start a fresh one.
    const Effects done = SaveResult(machine.Forget(DeviceIdFor(1)), true, 2.0);
    ASSERT_EQ(done.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<effect::SetPairedDevices>(done[0]));
    EXPECT_EQ(RefusalWord(done, 1), "revoked");
    EXPECT_EQ(done[2], ServerEffect(effect::SetViewers{}));
    EXPECT_NE(machine.Connection(2), nullptr);
}

TEST_F(StoredStateUpdates, LastSeenForAForgottenDeviceStillSaves) {
    OpenSslPhone phone = PairedPhone(3);
    const Effects joined = Connect(phone, 1);
    EXPECT_TRUE(machine.Forget(DeviceIdFor(3)).empty());  // queued behind the last-seen save
    // This result also starts the queued forget, so lastSeen holds the forget's own save, which
    // the next line completes.
    const Effects lastSeen = SaveResult(joined, true);
    const Effects forgotten = SaveResult(lastSeen, true);
    EXPECT_EQ(RefusalWord(forgotten, 1), "revoked");
    const auto ids = DeviceIds(machine.PairedDevices());
    EXPECT_EQ(std::count(ids.begin(), ids.end(), DeviceIdFor(3)), 0);

    // Saved even though nothing changes.
    const Effects again = machine.Forget(DeviceIdFor(3));
    ASSERT_EQ(EffectsOf<effect::SaveState>(again).size(), 1u);
    EXPECT_EQ(DeviceIds(EffectsOf<effect::SaveState>(again)[0].state.devices), ids);
}

TEST(StoredStateUpdatesBeforeStart, ForgetNeedsALoadedStateButNotARunningServer) {
    FixedContent content;
    CountingEntropy entropy;
    ServerStateMachine machine{content, entropy, {4}};
    // Without a loaded state there is no device list to save.
    EXPECT_TRUE(machine.Forget("x").empty());
    EXPECT_TRUE(machine.ForgetAll().empty());
    machine.Start(CreatePersistedServerState(entropy), 0.0);
    // Stopping does not drop the loaded state, so Forget still produces a save.
    machine.Stop(1.0);
    EXPECT_EQ(EffectsOf<effect::SaveState>(machine.Forget("x")).size(), 1u);
}

}  // namespace
}  // namespace kavo::core::remote
