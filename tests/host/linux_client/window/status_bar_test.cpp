/*
 * Covers the status bar: the provider health text and dot, the address link, passing messages, and
 * the stored choice to hide the bar. RefreshStatusLine builds the line from a snapshot, while
 * ShowStatusMessage puts up a message that the line may not replace for five seconds. Following a
 * link switches the page and, for the address link, selects a row in the device list. Tests that
 * use the address link lend the window a device list of their own and take it back before that
 * list is destroyed.
 */
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>
#include <algorithm>

#include "host/linux_client/pages/system_info/system_info_page.h"
#include "host/linux_client/window/status_line_address.h"
#include "tests/host/linux_client/pages/system_info/system_info_page_test_peer.h"
#include "tests/host/linux_client/window/window_test_access.h"
#include "tests/host/linux_client/window/window_test_peer.h"

namespace kavo::host::linux_client {
namespace {

using Access = TaskManagerWindowTestAccess;
using core::DeviceKind;
using core::ObservedValueStatus;
using core::ProviderHealthStatus;

core::ProviderHealthRecord Provider(const char* id, ProviderHealthStatus status) {
    core::ProviderHealthRecord record;
    record.id = id;
    record.status = status;
    return record;
}

template <typename T>
core::ObservedValue<T> Valid(T value) {
    return {ObservedValueStatus::valid, std::move(value), {}};
}

// An empty route leaves the default route unknown, which is not the same as a known false. Pass an
// empty string, never null, for a missing address, because the first character is read. The key's
// id is the IPv4 text, so devices without one need an id set by the caller if ids matter.
core::DeviceSnapshot NetworkDevice(std::optional<bool> route, const char* v4, const char* v6) {
    core::DeviceSnapshot device;
    device.key = {DeviceKind::network, v4, 0};
    if (route) device.networkDetails.defaultRoute = Valid(*route);
    if (*v4) device.networkDetails.ipv4Address = Valid(std::string(v4));
    if (*v6) device.networkDetails.ipv6Address = Valid(std::string(v6));
    return device;
}

// Turns label HTML into the text a user sees: escaped markup comes back literally, while real tags
// disappear.
QString Plain(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

class StatusBarTest : public testing::QuietWindowTest {};

TEST_F(StatusBarTest, HealthTextAndDotFollowTheWorstProviders) {
    struct Case {
        std::vector<core::ProviderHealthRecord> records;
        QString health;
        QString color;
    };
    // The worst status decides the text and only providers in that group are counted: one degraded
    // and one unavailable give "1 provider(s) unavailable". Restarting counts as degraded, so two
    // restarting and one healthy give 2.
    const Case cases[] = {
        {{}, QStringLiteral("Native providers healthy"), QStringLiteral("#34c759")},
        {{Provider("a", ProviderHealthStatus::degraded),
          Provider("b", ProviderHealthStatus::unavailable)},
         QStringLiteral("1 provider(s) unavailable"),
         QStringLiteral("#ff453a")},
        {{Provider("a", ProviderHealthStatus::restarting),
          Provider("b", ProviderHealthStatus::restarting),
          Provider("c", ProviderHealthStatus::healthy)},
         QStringLiteral("2 provider(s) degraded"),
         QStringLiteral("#ff9f0a")},
    };
    auto window = MakeWindow();
    for (const Case& c : cases) {
        core::SystemSnapshot snapshot;
        snapshot.providerHealth = c.records;
        snapshot.processes.resize(3);
        snapshot.generation = 42;
        window->RefreshStatusLine(snapshot);
        EXPECT_EQ(window->StatusMessage(),
                  c.health + QStringLiteral(" • 3 processes • Generation 42"));
        QLabel* dot = Access::ProviderDot(*window);
        EXPECT_TRUE(dot->text().contains(QStringLiteral("color:") + c.color))
            << dot->text().toStdString();
        // The dot is a link in each state, also when all is healthy.
        EXPECT_TRUE(dot->text().contains(u"href=\"provider-diagnostics\""));
        EXPECT_EQ(dot->toolTip(), QStringLiteral("Open Provider Diagnostics: ") + c.health);
    }
}

TEST_F(StatusBarTest, MessagesShowMarkupLiterally) {
    auto window = MakeWindow();
    window->ShowStatusMessage(QStringLiteral("End task failed: <b>x</b> & y"));
    // Had the message gone into the label as raw HTML, the b tags would be missing from this text.
    EXPECT_EQ(Plain(Access::StatusLabel(*window)->text()),
              QStringLiteral("End task failed: <b>x</b> & y"));
}

TEST_F(StatusBarTest, PicksTheFirstUsableAddressOnADefaultRoute) {
    struct Case {
        const char* name;
        std::vector<core::DeviceSnapshot> devices;
        std::optional<std::string> address;
    };
    core::DeviceSnapshot disk;
    disk.key.kind = DeviceKind::disk;
    const Case cases[] = {
        {"link-local skipped",
         {NetworkDevice(true, "169.254.3.4", "FE80::1"), NetworkDevice(true, "10.0.0.7", "")},
         "10.0.0.7"},
        {"unspecified v4 falls to v6", {NetworkDevice(true, "0.0.0.0", "FD12::AB")}, "FD12::AB"},
        {"loopback skipped", {NetworkDevice(true, "127.0.0.1", "::1")}, std::nullopt},
        {"no default route", {NetworkDevice(false, "192.168.1.2", "")}, std::nullopt},
        {"route unknown", {NetworkDevice(std::nullopt, "192.168.1.2", "")}, std::nullopt},
        {"no network device", {disk}, std::nullopt},
    };
    for (const Case& c : cases) {
        core::SystemSnapshot snapshot;
        snapshot.devices = c.devices;
        EXPECT_EQ(PickStatusLineAddress(snapshot), c.address) << c.name;
    }

    auto window = MakeWindow();
    core::SystemSnapshot snapshot;
    // The same device through the whole window: the address picked above must end up as the text
    // of the link.
    snapshot.devices = {NetworkDevice(true, "0.0.0.0", "FD12::AB")};
    window->RefreshStatusLine(snapshot);
    const QString html = Access::StatusLabel(*window)->text();
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"performance-network\">IP FD12::AB</a>")))
        << html.toStdString();
}

TEST_F(StatusBarTest, LinksOpenDiagnosticsAndTheNetworkDevice) {
    auto window = MakeWindow();
    // Keyboard focus needs a window that is shown and active; without that the hasFocus check
    // below would fail.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // The category list shows another category before the dot is followed.
    SystemInfoPageTestPeer::PendingCategory(*TaskManagerWindowTestPeer::SystemInfo(*window)) =
        QStringLiteral("hardware-overview");
    core::SystemSnapshot first;
    first.generation = 1;
    // A hardware fact and a collector, so both categories are in the catalogue.
    first.system.logicalProcessorCount = 4;
    core::ProviderHealthRecord health;
    health.id = "linux.process";
    first.providerHealth.push_back(health);
    // Builds the category list and selects the pending category, so the later change to
    // "providers" can only come from following the dot.
    TaskManagerWindowTestPeer::SystemInfo(*window)->Refresh(first);
    QListWidget* categories = TaskManagerWindowTestPeer::SystemInfo(*window)->CategoryList();
    ASSERT_TRUE(categories && categories->currentItem());
    ASSERT_EQ(categories->currentItem()->data(Qt::UserRole).toString(),
              QStringLiteral("hardware-overview"));

    // The dot is reached by Tab and followed with Enter, as a keyboard user would.
    QLabel* dot = Access::ProviderDot(*window);
    dot->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(dot->hasFocus());
    // Tab puts the focus on the link inside the label, and Return then follows it.
    QTest::keyClick(dot, Qt::Key_Tab);
    QTest::keyClick(dot, Qt::Key_Return);
    EXPECT_EQ(Access::PageStack(*window)->currentIndex(), 3);
    EXPECT_EQ(
        SystemInfoPageTestPeer::PendingCategory(*TaskManagerWindowTestPeer::SystemInfo(*window)),
        QStringLiteral("providers"));
    // Both are checked: the category that was asked for and the one the visible list really moved
    // to.
    ASSERT_TRUE(categories->currentItem());
    EXPECT_EQ(categories->currentItem()->data(Qt::UserRole).toString(),
              QStringLiteral("providers"));

    QListWidget list;
    list.addItems({QStringLiteral("CPU"), QStringLiteral("Ethernet")});
    // Lends the window a local list. Its rows must match the order of Devices, so row 1 is the
    // network device.
    Access::DeviceList(*window) = &list;
    core::DeviceSnapshot cpu, net;
    cpu.key.kind = DeviceKind::cpu;
    net.key.kind = DeviceKind::network;
    Access::Devices(*window) = {cpu, net};
    QLabel* line = Access::StatusLabel(*window);
    // An unknown link target is ignored, so the page opened by the dot stays in front.
    emit line->linkActivated(QStringLiteral("elsewhere"));
    EXPECT_EQ(Access::PageStack(*window)->currentIndex(), 3);
    emit line->linkActivated(QStringLiteral("performance-network"));
    EXPECT_EQ(Access::PageStack(*window)->currentIndex(), 1);
    EXPECT_EQ(list.currentRow(), 1);
    // The list was declared after the window and is destroyed first, so the window must not keep
    // the pointer.
    Access::DeviceList(*window) = nullptr;
}

// The address link opens the device whose address it shows, even when an earlier network
// device has no address, and the combined device when the interfaces are shown as one.
TEST_F(StatusBarTest, AddressLinkOpensTheDeviceWhoseAddressItShows) {
    auto window = MakeWindow();
    QListWidget list;
    list.addItems({QStringLiteral("CPU"), QStringLiteral("ifb0"), QStringLiteral("eth0")});
    Access::DeviceList(*window) = &list;
    core::DeviceSnapshot cpu;
    cpu.key.kind = DeviceKind::cpu;
    // Has neither a default route nor an address, but comes first among the network devices.
    // Picking simply the first of them would select row 1.
    core::DeviceSnapshot idle = NetworkDevice(false, "", "");
    idle.key.id = "ifb0";
    core::DeviceSnapshot wired = NetworkDevice(true, "192.0.2.2", "");
    wired.key.id = "eth0";
    auto snapshot = std::make_shared<core::SystemSnapshot>();
    snapshot->devices = {cpu, idle, wired};
    // The address comes from the current snapshot, while Devices holds what the list shows. The
    // two differ once interfaces are combined.
    Access::Current(*window) = snapshot;
    QLabel* line = Access::StatusLabel(*window);

    Access::Devices(*window) = {cpu, idle, wired};
    emit line->linkActivated(QStringLiteral("performance-network"));
    EXPECT_EQ(Access::PageStack(*window)->currentIndex(), 1);
    // eth0 supplies the address, and it is the third row.
    EXPECT_EQ(list.currentRow(), 2);

    // Stands in the device list for both interfaces, while the snapshot still has them apart. No
    // row has the id eth0 any more, so the link must settle on the combined one.
    core::DeviceSnapshot both = idle;
    both.key.id = "kavo.combined.network";
    Access::Devices(*window) = {cpu, both};
    // Moved away first, so that the check for row 1 shows that the link selected it.
    list.setCurrentRow(0);
    emit line->linkActivated(QStringLiteral("performance-network"));
    EXPECT_EQ(list.currentRow(), 1);
    Access::DeviceList(*window) = nullptr;
}

TEST_F(StatusBarTest, MessageHoldsFiveSecondsAgainstTheStatusLine) {
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    WindowSeams seams;
    // Holds a reference, so adding to `now` moves the window's clock without any real waiting.
    seams.statusClock = [&now] { return now; };
    auto window = MakeWindow({}, seams);
    core::SystemSnapshot snapshot;
    // Tries to put the normal line back, as a new sample does, and returns the text that is
    // showing afterwards.
    const auto sampleLine = [&] {
        window->RefreshStatusLine(snapshot);
        return window->StatusMessage();
    };

    window->ShowStatusMessage(QStringLiteral("Settings could not be saved"));
    now += std::chrono::milliseconds(4999);
    EXPECT_EQ(sampleLine(), QStringLiteral("Settings could not be saved"));
    // A newer message shows at once and starts its own hold.
    window->ShowStatusMessage(QStringLiteral("End task failed"));
    EXPECT_EQ(window->StatusMessage(), QStringLiteral("End task failed"));
    // 9998 ms after the first message but only 4999 ms after the second, so the second is still
    // held.
    now += std::chrono::milliseconds(4999);
    EXPECT_EQ(sampleLine(), QStringLiteral("End task failed"));
    // Exactly 5000 ms after the second message the hold is over and the normal line returns.
    now += std::chrono::milliseconds(1);
    EXPECT_TRUE(sampleLine().startsWith(u"Native providers healthy"));
}

TEST_F(StatusBarTest, StoredChoiceHidesTheBarAndItsDividerUntilShownAgain) {
    // Written before the window is made, because the choice has to be there when the settings are
    // loaded. It is stored as the string "false", not as a JSON boolean.
    WriteSettings("{\"schemaVersion\": 12, \"statusBarVisible\": \"false\"}");
    auto window = MakeWindow();
    // Until the window is shown each child counts as invisible, and the checks for a hidden bar
    // would pass without proving anything.
    window->show();
    auto* bar = window->findChild<QWidget*>(QStringLiteral("StatusBar"));
    ASSERT_NE(bar, nullptr);
    const auto dividers = window->findChildren<QFrame*>(QStringLiteral("Divider"));
    // The status bar's divider is the last horizontal one above it; the command bar has its own.
    const auto horizontal = std::find_if(dividers.rbegin(), dividers.rend(), [bar](QFrame* frame) {
        // The search runs from the last divider backwards and takes the first horizontal one that
        // shares the bar's parent.
        return frame->frameShape() == QFrame::HLine && frame->parentWidget() == bar->parentWidget();
    });
    ASSERT_NE(horizontal, dividers.rend());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE((*horizontal)->isVisible());

    window->SetStatusBarVisible(true);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE((*horizontal)->isVisible());
    // Showing the bar again also updates the stored choice, again as a string.
    EXPECT_EQ(window->LiveSettings().extraStrings["statusBarVisible"], "true");
}

}  // namespace
}  // namespace kavo::host::linux_client
