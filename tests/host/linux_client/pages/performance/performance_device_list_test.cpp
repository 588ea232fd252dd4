/*
 * Runs the Performance page inside a real window and checks how its device rows, selection, stored
 * settings and graph widgets follow the fed snapshots. A window test calls Open first, usually
 * shows the page, then feeds snapshots that rebuild the window's device list. Results are read
 * from that list, from the live settings and through PerformancePageTestAccess. One test at the
 * words for the graph modes needs no window.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QTimer>

#include "host/linux_client/pages/performance/performance_graph_modes.h"
#include "tests/host/linux_client/pages/performance/performance_test_access.h"

namespace kavo::host::linux_client {
namespace {

using Access = PerformancePageTestAccess;
using core::DeviceKind;
// One second in the unit SampledAt takes, so multiples of it give sample times one second apart.
constexpr std::int64_t kSecond = 1'000'000'000;

// Finds rows by device rather than by fixed number, because the window adds devices of its own
// beside those a snapshot names.
class PerformanceDeviceListTest : public testing::PerformancePageTest {
  protected:
    // The index is into the window's devices and serves as a list row too, which holds once the
    // page has refreshed its rows. With no id the first device of the kind is taken. A result of
    // -1, cast to size_t for at(), throws instead of reading a wrong device.
    int RowOf(DeviceKind kind, const std::string& id = {}) const {
        const auto& devices = window_->Devices();
        for (std::size_t i = 0; i < devices.size(); ++i) {
            if (devices[i].key.kind == kind && (id.empty() || devices[i].key.id == id))
                return int(i);
        }
        return -1;
    }
    // With no row selected, currentRow is -1 and at() throws, so the test fails rather than
    // comparing some other device.
    const core::DeviceSnapshot& Selected() const {
        return window_->Devices().at(std::size_t(Access::List(*window_)->currentRow()));
    }
    // Opens a picker's menu and reads which entries are checked and enabled.
    std::vector<std::pair<bool, bool>> MenuState(QPushButton* button) {
        QMenu* menu = button->menu();
        // Runs the slots connected to the signal without popping the menu up, so the entries are
        // read in the state a user opening the menu would see.
        emit menu->aboutToShow();
        std::vector<std::pair<bool, bool>> state;
        for (QAction* action : menu->actions())
            state.emplace_back(action->isChecked(), action->isEnabled());
        return state;
    }
};

TEST_F(PerformanceDeviceListTest, RowsFollowTheDevicesAndKeepTheSelectedKind) {
    Open();
    window_->ShowPage(kPerformancePage);
    // Keeps sda and sdb as two devices, so that each has a row of its own to select.
    window_->SetCombinedDevices(DeviceKind::disk, false);
    Feed(test::SnapshotBuilder()
             .SampledAt(kSecond)
             .CpuDevice(10)
             .Disk("sda", 1, 1)
             .Disk("sdb", 2, 2)
             .Share());
    QListWidget* list = Access::List(*window_);
    ASSERT_EQ(std::size_t(list->count()), window_->Devices().size());
    // The row carries the word for its kind, not the id sdb.
    EXPECT_EQ(list->item(RowOf(DeviceKind::disk, "sdb"))->data(Qt::UserRole + 10).toString(),
              "Disk");

    // The selected disk disappears: the first remaining disk takes over.
    list->setCurrentRow(RowOf(DeviceKind::disk, "sdb"));
    // Records sdb as the device shown, so the next feed, which has only sdc, finds its key gone.
    Access::MainGraphDevice(*window_) = Selected().key;
    Feed(test::SnapshotBuilder().SampledAt(2 * kSecond).CpuDevice(10).Disk("sdc", 1, 1).Share());
    EXPECT_EQ(Selected().key.id, "sdc");

    // No disk at all: row 0.
    Access::MainGraphDevice(*window_) = Selected().key;
    Feed(test::SnapshotBuilder().SampledAt(3 * kSecond).CpuDevice(10).Share());
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(std::size_t(list->count()), window_->Devices().size());
}

TEST_F(PerformanceDeviceListTest, CombiningDisksSelectsTheCombinedDisk) {
    Open();
    window_->ShowPage(kPerformancePage);
    window_->SetCombinedDevices(DeviceKind::disk, false);
    // Both feeds hold the same two disks and differ only in time, so a changed selection comes
    // from combining them.
    const auto two = [](std::int64_t at) {
        return test::SnapshotBuilder().SampledAt(at).Disk("sda", 1, 1).Disk("sdb", 2, 2).Share();
    };
    Feed(two(kSecond));
    Access::List(*window_)->setCurrentRow(RowOf(DeviceKind::disk, "sdb"));
    Access::MainGraphDevice(*window_) = Selected().key;
    window_->SetCombinedDevices(DeviceKind::disk, true);
    // The selection is checked after a feed, when the rows have been rebuilt from a device list
    // that holds the combined disk.
    Feed(two(2 * kSecond));
    EXPECT_EQ(Selected().key.kind, DeviceKind::disk);
    EXPECT_TRUE(Selected().key.id.starts_with("kavo.combined.")) << Selected().key.id;
}

TEST_F(PerformanceDeviceListTest, AnotherPageLeavesTheRowsButFeedsHistories) {
    Open();
    window_->ShowPage(kPerformancePage);
    Feed(test::SnapshotBuilder().SampledAt(kSecond).CpuDevice(10).Share());
    // Counted while the page is showing. The next feed adds a disk to the window's devices, but
    // with the summary in front the list widget must keep this count.
    const int rows = Access::List(*window_)->count();
    window_->ShowPage(kSummaryPage);
    Feed(test::SnapshotBuilder().SampledAt(2 * kSecond).CpuDevice(10).Disk("sda", 1, 1).Share());
    EXPECT_EQ(Access::List(*window_)->count(), rows);
    const core::DeviceKey disk = window_->Devices().at(std::size_t(RowOf(DeviceKind::disk))).key;
    ASSERT_TRUE(Access::Histories(*window_).devices.count(disk));
    // The disk is only in the second sample, so its single point was stored while the other page
    // was showing.
    EXPECT_EQ(Access::Histories(*window_).devices.at(disk).primary.size(), 1u);
}

TEST_F(PerformanceDeviceListTest, NoDevicesEmptiesTheDetailArea) {
    Open();
    window_->ShowPage(kPerformancePage);
    Feed(test::SnapshotBuilder().SampledAt(kSecond).CpuDevice(10).Share());
    // Gives the page a shown device, so that finding none below is a real change.
    Access::MainGraphDevice(*window_) = window_->Devices().front().key;
    // The window always adds whole-machine devices, so the list is emptied by hand.
    TaskManagerWindowTestAccess::Devices(*window_).clear();
    // Refreshes this page alone. A feed would rebuild the window's devices and undo the clearing
    // above.
    window_->RefreshPageNow(kPerformancePage);
    EXPECT_EQ(Access::List(*window_)->count(), 0);
    EXPECT_EQ(Access::List(*window_)->currentRow(), -1);
    EXPECT_FALSE(Access::MainGraphDevice(*window_).has_value());
    EXPECT_EQ(Access::Title(*window_)->text(), "Performance");
    EXPECT_EQ(Access::Subtitle(*window_)->FullText(), "No Linux devices available");
    // With no device the meter shows a dash and holds no value, which keeps it apart from a
    // reading of zero.
    EXPECT_EQ(Access::Meter(*window_)->ValueText(), "\u2014");
    EXPECT_FALSE(Access::Meter(*window_)->Value().has_value());
    EXPECT_FALSE(Access::CpuButton(*window_)->isVisible());
    EXPECT_FALSE(Access::DiskPanel(*window_)->isVisible());
}

TEST_F(PerformanceDeviceListTest, AutomationNeverStoresTheSelection) {
    StartupOptions options;
    // Set before Open, because the window takes its options when it is made.
    options.automation = true;
    Open(options);
    window_->ShowPage(kPerformancePage);
    Feed(test::SnapshotBuilder().SampledAt(kSecond).CpuDevice(10).Disk("sda", 1, 1).Share());
    // A marker that no device has as its id. The same row change without automation stores "sda",
    // as UserSelectionIsRemembered shows.
    window_->LiveSettings().performanceSelectedDeviceId = "before";
    Access::List(*window_)->setCurrentRow(RowOf(DeviceKind::disk));
    EXPECT_EQ(window_->LiveSettings().performanceSelectedDeviceId, "before");
}

TEST_F(PerformanceDeviceListTest, UserSelectionIsRemembered) {
    Open();
    window_->ShowPage(kPerformancePage);
    Feed(test::SnapshotBuilder().SampledAt(kSecond).CpuDevice(10).Disk("sda", 1, 1).Share());
    // Nothing is fed between the row change and the checks, so the settings must be written by the
    // selection itself.
    Access::List(*window_)->setCurrentRow(RowOf(DeviceKind::disk));
    EXPECT_EQ(window_->LiveSettings().performanceSelectedDeviceKind, DeviceKind::disk);
    EXPECT_EQ(window_->LiveSettings().performanceSelectedDeviceId, "sda");
}

TEST_F(PerformanceDeviceListTest, SummaryTileOfASplitCombinedDiskSelectsTheFirstDisk) {
    Open();
    window_->SetCombinedDevices(DeviceKind::disk, false);
    window_->ShowPage(kPerformancePage);
    Feed(test::SnapshotBuilder()
             .SampledAt(kSecond)
             .CpuDevice(10)
             .Disk("sda", 1, 1)
             .Disk("sdb", 1, 1)
             .Share());
    window_->ShowPage(kSummaryPage);
    // While the disks are split no row has this key, so the request falls back to the first row of
    // the same kind. It also has to bring the Performance page back in front of the summary.
    window_->SelectPerformanceDevice(core::DeviceKey{DeviceKind::disk, "kavo.combined.disks", 0});
    EXPECT_EQ(TaskManagerWindowTestAccess::PageStack(*window_)->currentIndex(), kPerformancePage);
    EXPECT_EQ(Access::List(*window_)->currentRow(), RowOf(DeviceKind::disk));
}

TEST_F(PerformanceDeviceListTest, DraggedRowsRewriteTheStoredOrder) {
    Open();
    window_->ShowPage(kPerformancePage);
    Feed(test::SnapshotBuilder()
             .SampledAt(kSecond)
             .CpuDevice(10)
             .NetworkInterface("eth0", 1, 1)
             .Share());
    const int network = RowOf(DeviceKind::network);
    // The row must not be at the top already, or the move to row 0 would change nothing and prove
    // nothing.
    ASSERT_GT(network, 0);
    // The arguments are the first and last row of the moved block and the row it goes to.
    window_->Performance()->MoveDevices(network, network, 0);
    ASSERT_FALSE(window_->LiveSettings().performanceDeviceOrder.empty());
    // A stored entry is the word for the kind, a colon and the device id.
    EXPECT_EQ(window_->LiveSettings().performanceDeviceOrder.front(), "network:eth0");
    EXPECT_EQ(window_->Devices().front().key.kind, DeviceKind::network);
    EXPECT_EQ(Access::List(*window_)->count(), int(window_->Devices().size()));

    // A drag in the view reaches the stored order only once the drop has been processed.
    const int cpu = RowOf(DeviceKind::cpu);
    // The network row now leads, so taking the CPU to row 0 is a real move. It changes the view's
    // model at once, while the stored order still has the network first.
    ASSERT_TRUE(Access::List(*window_)->model()->moveRow(QModelIndex(), cpu, QModelIndex(), 0));
    EXPECT_EQ(window_->LiveSettings().performanceDeviceOrder.front(), "network:eth0");
    // Runs the queued work that carries the new row order into the settings.
    QCoreApplication::processEvents();
    EXPECT_EQ(window_->LiveSettings().performanceDeviceOrder.front(), "cpu:cpu0");

    // Out-of-range moves change nothing.
    const auto order = window_->LiveSettings().performanceDeviceOrder;
    // The first call has its last row before its first, and the second ends far past the list.
    window_->Performance()->MoveDevices(3, 2, 0);
    window_->Performance()->MoveDevices(0, 99, 0);
    EXPECT_EQ(window_->LiveSettings().performanceDeviceOrder, order);
}

// Each word goes through both parsers, as each has its own fallback. "engines" is no CPU mode and
// gives 1 there, while "logical" and "efficiency" give 0 for the GPU. Matching is case-sensitive:
// "Overall" gives 1 in both, not 0.
TEST(GraphModeWordsTest, ParseAndNameTheStoredWords) {
    const struct {
        const char* word;
        int cpu, gpu;
    } cases[] = {{"overall", 0, 0}, {"logical", 1, 0}, {"efficiency", 2, 0},
                 {"engines", 1, 1}, {"Overall", 1, 0}, {"", 1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParseCpuGraphMode(c.word), c.cpu) << c.word;
        EXPECT_EQ(ParseGpuGraphMode(c.word), c.gpu) << c.word;
    }
    // Every valid mode must survive being named and parsed again, or a stored choice would come
    // back as another one.
    for (int mode : {0, 1, 2}) EXPECT_EQ(ParseCpuGraphMode(CpuGraphModeName(mode)), mode);
    for (int mode : {0, 1}) EXPECT_EQ(ParseGpuGraphMode(GpuGraphModeName(mode)), mode);
    // A mode outside 0 to 2 is named as mode 1, the mode the CPU parser gives for words it doesn't
    // know.
    EXPECT_STREQ(CpuGraphModeName(7), "logical");
}

TEST_F(PerformanceDeviceListTest, EfficiencyModeOnPlainCpuShowsProcessorTiles) {
    Open();
    window_->LiveSettings().extraStrings["cpuGraphMode"] = "efficiency";
    window_->ShowPage(kPerformancePage);
    Feed(test::SnapshotBuilder().SampledAt(kSecond).LogicalProcessors(4).CpuDevice(10).Share());
    core::DeviceSnapshot cpu = window_->Devices().at(std::size_t(RowOf(DeviceKind::cpu)));
    // Forces the efficiency mode on a CPU whose four processors have no classes. ShowGraphArea
    // then falls back to mode 1 with one tile per processor, but leaves the stored word at
    // "efficiency".
    Access::CpuGraphMode(*window_) = 2;
    Access::ShowGraphArea(*window_, cpu);
    EXPECT_EQ(Access::Stack(*window_)->currentWidget(), Access::CpuGrid(*window_));
    EXPECT_EQ(Access::CpuGrid(*window_)->count(), 4);
    EXPECT_EQ(Access::CpuGraphMode(*window_), 1);
    EXPECT_EQ(window_->LiveSettings().extraStrings["cpuGraphMode"], "efficiency");

    window_->Performance()->Graphs().UpdateGraphModeButtons(cpu);
    const auto menu = MenuState(Access::CpuButton(*window_));
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_FALSE(menu[2].second);  // efficiency disabled
    // The bools add up as integers, so a sum of 1 means exactly one entry is checked.
    EXPECT_EQ(menu[0].first + menu[1].first + menu[2].first, 1);
    EXPECT_TRUE(menu[1].first);

    // Choosing efficiency anyway is refused.
    window_->Performance()->Graphs().SetCpuGraphMode(2);
    EXPECT_EQ(Access::CpuGraphMode(*window_), 1);
}

TEST_F(PerformanceDeviceListTest, HybridCpuOffersClassTiles) {
    Open();
    window_->ShowPage(kPerformancePage);
    Feed(test::SnapshotBuilder()
             .SampledAt(kSecond)
             .LogicalProcessors(4, true)
             .CpuDevice(10)
             .Share());
    EXPECT_TRUE(window_->Performance()->Graphs().HasHybridCpu());
    core::DeviceSnapshot cpu = window_->Devices().at(std::size_t(RowOf(DeviceKind::cpu)));
    Access::CpuGraphMode(*window_) = 2;
    Access::ShowGraphArea(*window_, cpu);
    // One tile per processor class, so the four processors give two tiles here and not four.
    EXPECT_EQ(Access::CpuGrid(*window_)->count(), 2);
    Access::CpuGraphMode(*window_) = 0;
    Access::ShowGraphArea(*window_, cpu);
    EXPECT_EQ(Access::Stack(*window_)->currentWidget(), Access::Graph(*window_));
    // The title follows the modes passed in, not the page's own mode, which is 0 by now.
    EXPECT_EQ(PerformanceGraphTitle(2, 0, cpu), "% Utilization by processor class");
}

TEST_F(PerformanceDeviceListTest, GpuWithoutEnginesKeepsTheOverallGraph) {
    Open();
    window_->ShowPage(kPerformancePage);
    // The engine belongs to the GPU added just before it, so "plain" has none.
    Feed(test::SnapshotBuilder()
             .SampledAt(kSecond)
             .Gpu("plain", 5)
             .Gpu("engined", 5)
             .Engine("Render", 0, 3)
             .Share());
    // The auto return type drops the reference, so callers get a copy of the device.
    const auto gpuAt = [&](const char* id) {
        return window_->Devices().at(std::size_t(RowOf(DeviceKind::gpu, id)));
    };
    Access::List(*window_)->setCurrentRow(RowOf(DeviceKind::gpu, "plain"));
    // Choosing the engine tiles is refused for a selected GPU without engines, and the mode stays
    // 0.
    window_->Performance()->SetGpuGraphMode(1);
    EXPECT_EQ(Access::GpuGraphMode(*window_), 0);

    // Sets the mode past that refusal. The plain GPU still gets the overall graph and no picker
    // button.
    Access::GpuGraphMode(*window_) = 1;
    Access::ShowGraphArea(*window_, gpuAt("plain"));
    window_->Performance()->Graphs().UpdateGraphModeButtons(gpuAt("plain"));
    EXPECT_EQ(Access::Stack(*window_)->currentWidget(), Access::Graph(*window_));
    EXPECT_FALSE(Access::GpuButton(*window_)->isVisible());

    // Nothing sets the mode again, so mode 1 must have outlasted showing the plain GPU. The CPU
    // fallback differs: it overwrites the page's mode.
    Access::ShowGraphArea(*window_, gpuAt("engined"));
    window_->Performance()->Graphs().UpdateGraphModeButtons(gpuAt("engined"));
    EXPECT_EQ(Access::Stack(*window_)->currentWidget(), Access::EngineGrid(*window_));
    EXPECT_TRUE(Access::GpuButton(*window_)->isVisible());
    EXPECT_EQ(Access::GpuButton(*window_)->text(), "Engines");
    const auto menu = MenuState(Access::GpuButton(*window_));
    ASSERT_EQ(menu.size(), 2u);
    // The entries stand in mode order, so entry 1 is the checked one.
    EXPECT_FALSE(menu[0].first);
    EXPECT_TRUE(menu[1].first);
}

}  // namespace
}  // namespace kavo::host::linux_client
