/*
 * Meets the Summary cards the way a screen reader does, through Qt's accessibility interfaces, and
 * checks role, name, description and press on each. The fixture builds a window in a temporary
 * home and swaps the System Pressure dialog for a counter. The test fills the device list,
 * refreshes the tiles and only then collects the card widgets, since the tile frames are looked up
 * among the built tiles. Each press is judged twice, before and after the event loop runs, so a
 * card that opens too early is told apart from one that does not open.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QStackedWidget>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/summary/summary_device_tile.h"
#include "host/linux_client/pages/summary/summary_tiles.h"
#include "host/linux_client/widgets/accessibility_factory.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/pages/summary/summary_page_test_peer.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_support.h"

// A screen reader meets each clickable Summary card as a button named by its heading,
// described by its tool tip in plain words, that it can press to go where a click goes, and
// whose press is answered at once.
namespace kavo::host::linux_client {
namespace {

using Peer = SummaryPageTestPeer;

// The last member of the key stays 0, so devices made here differ by kind and id alone.
core::DeviceSnapshot MakeDevice(core::DeviceKind kind, std::string id, std::string name) {
    core::DeviceSnapshot device;
    device.key = {kind, std::move(id), 0};
    device.name = std::move(name);
    return device;
}

class SummaryAccessibilityTest : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        // Installed before any interface is queried, because Qt keeps the interface it first made
        // for a widget.
        InstallAccessibilityFactory();
        WindowSeams seams;
        // Counting stands in for the modal box, which would otherwise block the test until someone
        // closed it.
        seams.showPressureExplanation = [this](QMessageBox&) { ++explanations_; };
        window_ = testing::MakeWindow(StartupOptions{}, seams);
    }
    // The seam's lambda holds a pointer to this fixture, so the window goes while the fixture is
    // still whole.
    void TearDown() override { window_.reset(); }
    int Current() { return Peer::PageStack(*window_)->currentIndex(); }
    // Gives the first tile of the kind, or null when the row has none; the test asserts on null
    // before it uses the card.
    QWidget* TileFrame(core::DeviceKind kind) {
        for (const auto& [key, tile] : window_->Summary()->Tiles().SummaryTiles())
            if (key.kind == kind) return tile.frame;
        return nullptr;
    }

    std::unique_ptr<TaskManagerWindow> window_;
    int explanations_ = 0;
};

TEST_F(SummaryAccessibilityTest, CardsAreNamedDescribedAndPressable) {
    // The angle brackets in the disk's name show that name and description carry it literally, not
    // as markup or escaped text.
    Peer::Devices(*window_) = {MakeDevice(core::DeviceKind::cpu, "cpu", "Processor"),
                               MakeDevice(core::DeviceKind::memory, "memory", "Memory"),
                               MakeDevice(core::DeviceKind::disk, "sda", "Samsung <SSD> 980"),
                               MakeDevice(core::DeviceKind::network, "eth0", "Ethernet")};
    // The snapshot is given no processes, which is why the top list is expected to be headed "Top
    // 0 CPU Processes".
    const auto snapshot = test::SnapshotBuilder().Share();
    Peer::SetDisplayed(*window_, snapshot);
    Peer::Tiles(*window_, *snapshot);

    const struct {
        const char* what;
        QWidget* card;
        QString name;
        QString description;
        int page;  // where a press leads; -1: the System Pressure explanation
    } cases[] = {
        {"CPU overview", Peer::CpuPanel(*window_), QStringLiteral("CPU utilization"),
         QStringLiteral("Show CPU on the Performance page"), kPerformancePage},
        {"memory", Peer::MemoryPanel(*window_), QStringLiteral("Memory Utilization"),
         QStringLiteral("Show Memory on the Performance page"), kPerformancePage},
        {"top processes", Peer::TopPanel(*window_), QStringLiteral("Top 0 CPU Processes"),
         QStringLiteral("Show the Processes page"), kProcessesPage},
        {"disk tile", TileFrame(core::DeviceKind::disk), QStringLiteral("Samsung <SSD> 980"),
         QStringLiteral("Show Samsung <SSD> 980 on the Performance page"), kPerformancePage},
        {"network tile", TileFrame(core::DeviceKind::network), QStringLiteral("Ethernet"),
         QStringLiteral("Show Ethernet on the Performance page"), kPerformancePage},
        {"pressure tile", TileFrame(core::DeviceKind::other), QStringLiteral("System Pressure"),
         QStringLiteral("Explain System Pressure"), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.card, nullptr);
        QAccessibleInterface* card = QAccessible::queryAccessibleInterface(c.card);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->role(), QAccessible::Button);
        EXPECT_EQ(card->text(QAccessible::Name).toStdString(), c.name.toStdString());
        EXPECT_EQ(card->text(QAccessible::Description).toStdString(), c.description.toStdString());
        QAccessibleActionInterface* actions = card->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

        // An earlier press may have left another page showing; starting from Summary makes the
        // page reached the work of this press.
        window_->ShowPage(kSummaryPage);
        const int explained = explanations_;
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The press is answered before the card opens: the System Pressure alert is modal and
        // would keep the screen reader's call waiting until it closed.
        EXPECT_EQ(explanations_, explained) << "the card opened inside the press";
        // Runs the event that the press queued, so the page change or the explanation happens
        // here.
        QApplication::processEvents();
        if (c.page < 0)
            EXPECT_EQ(explanations_, explained + 1);
        else
            EXPECT_EQ(Current(), c.page);
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
