/*
 * Runs the Drivers page inside a real task manager window and then alone against this machine. The
 * window tests follow a collection from the page being shown, through its worker, to the filled
 * table, and check that leaving the page or shutting the window down ends that path. Results
 * arrive later than the call that asked for them, so checks wait with WaitFor.
 */
#include "host/linux_client/pages/drivers/drivers_page.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <fstream>

#include "host/linux_client/pages/page_index.h"
#include "tests/host/linux_client/pages/drivers/drivers_test_support.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"

// The Drivers page in the window: the window's page switches, filter box and shutdown reach
// it; and one look at this machine's own module lists.
namespace kavo::host::linux_client {
namespace {

using namespace drivers_test;
using testing::WaitFor;
using S = KernelModuleState;

class DriversPageWindowTest : public testing::TemporaryHome {
  protected:
    // Gives the window a null services object, so that the tests run without platform services.
    static WindowSeams WithoutServices() {
        WindowSeams seams;
        seams.createPlatformServices = [] {
            return std::unique_ptr<providers::PlatformServices>();
        };
        return seams;
    }
};

TEST_F(DriversPageWindowTest, TheWindowShowsTheDriversPageAtItsIndex) {
    TaskManagerWindow window(nullptr, StartupOptions{}, WithoutServices());
    auto* stack = window.findChild<QStackedWidget*>(QStringLiteral("PageStack"));
    ASSERT_NE(stack, nullptr);
    // The page is built when it is first shown, inside the holder at its index.
    EXPECT_EQ(stack->widget(kDriversPage)->findChild<QTableWidget*>(QStringLiteral("DriversTable")),
              nullptr);
    EXPECT_EQ(window.RunningWorkerCount(), 0);
    window.ShowPage(kDriversPage);
    DriversWidget* page = nullptr;
    // dynamic_cast finds the widget by its C++ type, without relying on Qt's meta-object data for
    // it.
    for (QWidget* child : stack->widget(kDriversPage)->findChildren<QWidget*>()) {
        if (auto* drivers = dynamic_cast<DriversWidget*>(child)) page = drivers;
    }
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->findChild<QTableWidget*>(QStringLiteral("DriversTable")), nullptr);
    EXPECT_TRUE(page->CollectorRunning());
    // The count goes from 0 to 1, so showing this page is what started the worker.
    EXPECT_EQ(window.RunningWorkerCount(), 1);
    window.ShutDown();
    EXPECT_FALSE(page->CollectorRunning());
}

TEST_F(DriversPageWindowTest, PageSwitchesStartAndDropACollectionAndTheFilterBoxReachesIt) {
    TaskManagerWindow window(nullptr, StartupOptions{}, WithoutServices());
    FakeCollector collector;
    collector.Set(
        Inventory({Module("usb_storage", S::loaded, 4096, 1), Module("ext4", S::builtIn)}));
    // While closed, the fake keeps the first collection from finishing, so the page can be left in
    // the middle of it.
    collector.Close();
    auto page = std::make_unique<DriversPage>(PageContext{}, collector.Seams());
    std::unique_ptr<QWidget> widget(page->Build());
    DriversWidget* drivers = page->Widget();
    QTableWidget* table = DriversWidgetTestPeer::State(*drivers).table;
    // Attached before the page goes into the window, so that no fill is missed.
    FillCounter fills(table);
    TaskManagerWindowTestPeer::ReplacePage(window, std::move(page));

    window.ShowPage(kDriversPage);
    ASSERT_TRUE(WaitFor([&] { return collector.Calls() == 1; }));
    window.ShowPage(kSummaryPage);
    collector.Open();
    // The condition never holds, so this just lets 150 ms pass, time enough for a dropped result
    // to show itself as a fill.
    WaitFor([] { return false; }, std::chrono::milliseconds(150));
    EXPECT_EQ(fills.Fills(), 0);

    window.ShowPage(kDriversPage);
    ASSERT_TRUE(WaitFor([&] { return fills.Fills() == 1; }));
    // Coming back asked for a new collection; the first one's result was not kept for later.
    EXPECT_EQ(collector.Calls(), 2);
    auto* filter = window.findChild<QLineEdit*>(QStringLiteral("CommandBarFilter"));
    ASSERT_NE(filter, nullptr);
    // Upper case on purpose: the match with "usb_storage" ignores case.
    filter->setText(QStringLiteral("USB"));
    EXPECT_EQ(ColumnTexts(table, 0), QStringList{"usb_storage"});
    window.ShutDown();
    EXPECT_FALSE(drivers->CollectorRunning());
}

// Empty when uname fails, in which case the live test treats the installed list as absent.
std::string RunningRelease() {
    utsname name{};
    return ::uname(&name) == 0 ? std::string(name.release) : std::string();
}

// False for a missing file as well as an empty one, since getline fails on both.
bool HasALine(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    return static_cast<bool>(std::getline(file, line));
}

TEST(DriversPageLive, ListsThisMachinesModulesOrSaysItCannot) {
    DriversWidget page;
    page.SetPageActive(true);
    QLabel* status = DriversWidgetTestPeer::State(page).statusLabel;
    // The text set on activation is taken as the waiting state; the first change from it means
    // that a result has arrived.
    const QString reading = status->text();
    ASSERT_TRUE(WaitFor([&] { return status->text() != reading; }));
    const std::string release = RunningRelease();
    const bool loaded = std::ifstream("/proc/modules").is_open();
    const bool installed =
        !release.empty() && std::ifstream("/lib/modules/" + release + "/modules.dep").is_open();
    if (!loaded && !installed) {
        // Expected when neither list can be opened. If a list opens but has no lines, the test
        // asserts nothing, as an empty table may then be right.
        EXPECT_EQ(status->text(), "Kernel modules could not be enumerated on this system.");
    } else if (HasALine("/proc/modules") || HasALine("/lib/modules/" + release + "/modules.dep")) {
        EXPECT_GT(DriversWidgetTestPeer::State(page).table->rowCount(), 0);
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
