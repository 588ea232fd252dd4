/*
 * Checks when the window's remote server runs and what it would hand to viewers. The window tests
 * write a settings file first and then build the window, which takes the remote setting from it.
 * The server needs both the setting at exactly "true" and a call to AllowRemoteServerStart(), and
 * it stays off after ShutDown(). Snapshots are queued, so the event loop must run before their
 * effect can be read. The last two tests call the address filter and the text helpers directly,
 * without a window.
 */
#include "host/linux_client/window/modes/remote_connections_control.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "core/settings/settings_file.h"
#include "host/linux_client/remote/linux_remote_server.h"
#include "host/linux_client/remote/remote_viewer_indicator.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using core::DeviceKind;

// Keeps the order of the devices, since the network test compares positions as well as presence.
std::vector<std::string> Ids(const std::vector<core::DeviceSnapshot>& devices) {
    std::vector<std::string> ids;
    for (const core::DeviceSnapshot& device : devices) ids.push_back(device.key.id);
    return ids;
}

class RemoteWindowTest : public testing::TemporaryHome {
  protected:
    // Destroys the window while the temporary home still exists, because a closing window saves
    // its settings once more.
    void TearDown() override { window_.reset(); }
    // Can be called again within a test to start over with other keys. The file must be complete
    // before MakeWindow(), as the new window reads it. The returned reference, and whatever
    // Remote() and Map() gave, ends with the next call.
    TaskManagerWindow& Open(std::map<std::string, std::string> keys) {
        window_.reset();  // its last save must not land after the file below
        core::SettingsRecord record;
        record.extraStrings = std::move(keys);
        std::filesystem::create_directories(SettingsFolder());
        EXPECT_TRUE(core::SaveSettingsFile(SettingsFile(), record));
        window_ = testing::MakeWindow();
        return *window_;
    }
    // Needs an open window, so Open() comes first; the same goes for Map(), which reads the live
    // settings and not the file.
    RemoteConnectionsControl& Remote() { return window_->Modes().Remote(); }
    std::map<std::string, std::string>& Map() { return window_->LiveSettings().extraStrings; }

    std::unique_ptr<TaskManagerWindow> window_;
};

TEST_F(RemoteWindowTest, OnlyTheExactWordTrueAllows) {
    const struct {
        std::optional<std::string> value;
        bool allowed;
    } cases[] = {{std::nullopt, false}, {"true", true},   {"True", false},
                 {"1", false},          {"false", false}, {"", false}};
    for (const auto& c : cases) {
        std::map<std::string, std::string> keys;
        // Without a value the key is left out altogether, which is a different case from the empty
        // string further down the table.
        if (c.value) keys["allowRemoteConnections"] = *c.value;
        Open(keys);
        EXPECT_EQ(window_->Modes().Remote().IsAllowed(), c.allowed) << c.value.value_or("(none)");
    }
}

// A launch that never permits the server (an automation run) keeps it off whatever the
// setting says, and the probe leaves the setting exactly as it found it.
TEST_F(RemoteWindowTest, AnUnpermittedLaunchKeepsTheServerOffAndTheProbeRestoresTheKey) {
    for (const std::optional<std::string>& value :
         {std::optional<std::string>("true"), std::optional<std::string>()}) {
        std::map<std::string, std::string> keys;
        if (value) keys["allowRemoteConnections"] = *value;
        Open(keys);
        // The server is there from the start; its card comes with the Settings page.
        ASSERT_NE(Remote().Server(), nullptr);
        EXPECT_EQ(Remote().Card(), nullptr);
        window_->Settings()->EnsureBuilt();
        ASSERT_NE(Remote().Card(), nullptr);
        // AllowRemoteServerStart() is not called in this test, so even the round with "true" must
        // leave the server off.
        EXPECT_FALSE(Remote().Server()->IsEnabled());
        EXPECT_TRUE(window_->Modes().Remote().ProbeIdle());
        EXPECT_FALSE(Remote().Server()->IsListening());
        // Tests for the key before reading it, because operator[] on a map would insert a missing
        // key and hide the difference.
        EXPECT_EQ(Map().contains("allowRemoteConnections"), value.has_value());
        if (value) {
            EXPECT_EQ(Map()["allowRemoteConnections"], *value);
        }
        EXPECT_EQ(Remote().PublicationsHanded(), 0u);
    }
}

// Real listening ports: the suite takes turns with the other tests on them.
using RemoteWindowFixedPorts = RemoteWindowTest;

TEST_F(RemoteWindowFixedPorts, SwitchingOnPublishesAtOnceAndClosingStopsTheServerForGood) {
    Open({});
    window_->EnqueueSnapshot(test::SnapshotBuilder().SampledAt(1'000'000'000).Share());
    // Switching on publishes the snapshot the window holds at that moment, so one has to be in
    // place before the click for the count of 1 below.
    ASSERT_TRUE(testing::WaitFor(
        [&] { return TaskManagerWindowTestPeer::CurrentSnapshot(*window_) != nullptr; }));
    window_->AllowRemoteServerStart();
    // Permission alone is not enough: the settings file had no key, so the server is still off.
    EXPECT_FALSE(Remote().Server()->IsEnabled());
    // The switch on the card drives the setting and the server.
    window_->Settings()->EnsureBuilt();
    Remote().Card()->AllowSwitch()->click();
    EXPECT_EQ(Map()["allowRemoteConnections"], "true");
    EXPECT_TRUE(Remote().Server()->IsEnabled());
    EXPECT_EQ(Remote().PublicationsHanded(), 1u);

    Remote().Card()->AllowSwitch()->click();
    // Switching off stores the word "false"; it does not remove the key.
    EXPECT_EQ(Map()["allowRemoteConnections"], "false");
    EXPECT_FALSE(Remote().Server()->IsEnabled());
    EXPECT_FALSE(Remote().Server()->IsListening());

    // Goes through the control this time, so the shutdown is tested on a server that was switched
    // on without the card.
    window_->Modes().Remote().SetAllowed(true);
    ASSERT_TRUE(Remote().Server()->IsEnabled());
    window_->ShutDown();
    EXPECT_FALSE(Remote().Server()->IsEnabled());
    EXPECT_FALSE(Remote().Server()->IsListening());
    // The setting was last switched on and the launch was permitted, so Sync() would have grounds
    // to start the server. After the shutdown it must not.
    window_->Modes().Remote().Sync();
    EXPECT_FALSE(Remote().Server()->IsEnabled());
    EXPECT_FALSE(Remote().Server()->IsListening());
}

TEST_F(RemoteWindowFixedPorts, AnAllowedServerStartsWithoutTheSettingsPage) {
    Open({{"allowRemoteConnections", "true"}});
    window_->AllowRemoteServerStart();
    EXPECT_TRUE(Remote().Server()->IsEnabled());
    // A null card shows that the Settings page was not built on the way, so the server started
    // from the setting alone.
    EXPECT_EQ(Remote().Card(), nullptr);
    // Stops the server explicitly, so its listening port is free for the tests that follow.
    window_->ShutDown();
}

TEST_F(RemoteWindowTest, ViewersGetTheCombinedNetworkBeforeTheAdaptersAndNoEnergyOrThermals) {
    Open({});
    // Shows the adapters one by one in the window. The combined network is then missing from the
    // window's own list, and viewers can get it only from the separate summary.
    window_->SetCombinedDevices(DeviceKind::network, false);
    window_->EnqueueSnapshot(test::SnapshotBuilder()
                                 .SampledAt(1'000'000'000)
                                 .CpuDevice(10)
                                 .Disk("sda", 1, 2)
                                 .NetworkInterface("eth0", 1, 1)
                                 .NetworkInterface("eth1", 1, 1)
                                 .NetworkInterface("wlan0", 1, 1)
                                 .Share());
    QCoreApplication::processEvents();
    ASSERT_TRUE(TaskManagerWindowTestPeer::CombinedNetworkSummary(*window_));
    // Builds the viewers' list from the window's devices and the summary, the two inputs that the
    // following checks tell apart.
    const std::vector<std::string> ids = Ids(PublishedRemoteDevices(
        window_->Devices(), TaskManagerWindowTestPeer::CombinedNetworkSummary(*window_)));
    // The window's own list keeps its energy and thermal devices and has no combined network.
    const std::vector<std::string> shown = Ids(window_->Devices());
    // Proves that the energy device was there to be dropped; otherwise its absence from the
    // viewers' list would show nothing.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "system.energy"), shown.end());
    const auto network = std::find(ids.begin(), ids.end(), "kavo.combined.Network");
    ASSERT_NE(network, ids.end());
    // Compares everything from the combined entry to the end, so the adapters must follow it
    // directly, in order, with nothing after them.
    EXPECT_EQ(std::vector<std::string>(network, ids.end()),
              (std::vector<std::string>{"kavo.combined.Network", "eth0", "eth1", "wlan0"}));
    EXPECT_EQ(ids.front(), "cpu0");
    for (const char* dropped : {"system.energy", "system.thermals"})
        EXPECT_EQ(std::find(ids.begin(), ids.end(), dropped), ids.end()) << dropped;
}

TEST_F(RemoteWindowTest, TheViewerIndicatorOpensSettingsScrolledToTheCard) {
    Open({});
    window_->resize(1000, 600);
    window_->show();
    auto* indicator = dynamic_cast<RemoteViewerIndicator*>(
        window_->findChild<QWidget*>(QStringLiteral("RemoteViewerIndicator")));
    ASSERT_NE(indicator, nullptr);
    // Settings has not been shown: the click builds it.
    EXPECT_EQ(window_->findChild<QScrollArea*>(QStringLiteral("SettingsScrollArea")), nullptr);
    // Looks up the area and the card on each call, since both can be missing before the click. The
    // card's corner is mapped into the viewport, where a negative top means its start is scrolled
    // out of sight: a top of 20 passes, while -20 fails even if the rest of the card shows.
    const auto cardShown = [&] {
        auto* area = window_->findChild<QScrollArea*>(QStringLiteral("SettingsScrollArea"));
        RemoteConnectionsCard* card = Remote().Card();
        if (!area || !card || !card->isVisible()) return false;
        const QRect inViewport(card->mapTo(area->viewport(), QPoint()), card->size());
        return area->viewport()->rect().intersects(inViewport) && inViewport.top() >= 0;
    };
    ASSERT_FALSE(cardShown());
    // Shown only while phones watch; its click is what a user with a watching phone makes.
    emit indicator->clicked();
    // Waits because the page may need several passes of the event loop before it is laid out and
    // scrolled.
    EXPECT_TRUE(testing::WaitFor(cardShown));
}

TEST(RemoteConnectionsControlTest, OffersOnlyAddressesAPhoneCanReach) {
    // Loopback and the link-local 169.254 address are dropped, and so is eth2, which differs from
    // eth0 in its first flag. The tunnel stays although its last flag is set. The rows kept follow
    // the input order.
    const std::vector<Ipv4InterfaceAddress> addresses = {
        {"lo", "127.0.0.1", true, true, false},       {"eth0", "192.168.1.20", true, false, false},
        {"eth1", "169.254.12.7", true, false, false}, {"eth2", "10.0.0.5", false, false, false},
        {"tun0", "100.64.1.2", true, false, true},
    };
    const std::vector<RemoteAddressRow> rows = OfferedRemoteAddresses(addresses);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (RemoteAddressRow{QStringLiteral("192.168.1.20"), QStringLiteral("eth0")}));
    EXPECT_EQ(rows[1], (RemoteAddressRow{QStringLiteral("100.64.1.2"), QStringLiteral("tun0")}));
}

TEST(RemoteConnectionsControlTest, PublicationTexts) {
    // The result is in seconds, and paused gives 0 because no sample is due.
    EXPECT_EQ(RemoteSampleIntervalSeconds(core::UpdateSpeed::paused), 0.0);
    EXPECT_EQ(RemoteSampleIntervalSeconds(core::UpdateSpeed::normal), 1.0);
    EXPECT_EQ(RemoteSampleIntervalSeconds(core::UpdateSpeed::high), 0.25);

    // The first name already contains "Linux" and comes back unchanged; "Version 12" does not and
    // gets the word in front. A stale value is still shown, while an unsupported one gives empty
    // text even though a name is filled in.
    const struct {
        core::ObservedValueStatus status;
        std::string name;
        std::string shown;
    } cases[] = {
        {core::ObservedValueStatus::valid, "Debian GNU/Linux 12", "Debian GNU/Linux 12"},
        {core::ObservedValueStatus::stale, "Version 12", "Linux Version 12"},
        {core::ObservedValueStatus::unsupported, "Debian", ""},
    };
    for (const auto& c : cases) {
        core::SystemSnapshot snapshot;
        snapshot.system.operatingSystemName.status = c.status;
        snapshot.system.operatingSystemName.value = c.name;
        EXPECT_EQ(RemoteOperatingSystemText(snapshot), c.shown) << c.name;
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
