/*
 * Drives a whole window to check what the performance page shows for the selected device. Each
 * window test calls Open, which builds the window with replaced save and menu functions; most then
 * call Deliver to push a snapshot through the window's own queue, and Select to choose a row by
 * device kind. The checks read the graphs, panels, meter and title through
 * PerformanceDetailTestAccess, and the stored settings, menu texts and clipboard directly.
 * Selection depends on devices already delivered, because Select looks up the row in the window's
 * current device list. The last test needs no window and checks accessible names and spoken values
 * alone.
 */
#include "host/linux_client/pages/performance/performance_detail_selection.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <atomic>
#include <cmath>

#include "core/model/enumeration_words.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/metrics_panel.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {

// The detail area's widgets and state as the selection refresh leaves them.
struct PerformanceDetailTestAccess {
    static QListWidget* List(TaskManagerWindow& w) {
        return w.Performance()->performance_device_list_;
    }
    static GraphWidget* MainGraph(TaskManagerWindow& w) {
        return w.Performance()->performance_graph_;
    }
    static GraphWidget* DiskGraph(TaskManagerWindow& w) {
        return w.Performance()->Panels().DiskGraph();
    }
    static GraphWidget* GpuMemoryGraph(TaskManagerWindow& w) {
        return w.Performance()->Panels().GpuMemoryGraph();
    }
    static QWidget* DiskPanel(TaskManagerWindow& w) {
        return w.Performance()->Panels().DiskPanel();
    }
    static QWidget* GpuMemoryPanel(TaskManagerWindow& w) {
        return w.Performance()->Panels().GpuMemoryPanel();
    }
    static VfdMeterWidget* Meter(TaskManagerWindow& w) {
        return w.Performance()->performance_meter_;
    }
    static QLabel* Title(TaskManagerWindow& w) { return w.Performance()->performance_title_label_; }
    static MetricsPanelWidget* Metrics(TaskManagerWindow& w) {
        return w.Performance()->performance_metrics_panel_;
    }
    // Returns the vector by mutable reference, so a test can shrink it behind the list's back and
    // put the two out of step.
    static std::vector<core::DeviceSnapshot>& Devices(TaskManagerWindow& w) { return w.devices_; }
    static int CpuMode(TaskManagerWindow& w) { return w.Performance()->Graphs().CpuGraphMode(); }
    static int GpuMode(TaskManagerWindow& w) { return w.Performance()->Graphs().GpuGraphMode(); }
    // True while a settings change still waits to be written. Together with the save counter it
    // tells a finished save from one that is only queued.
    static bool SavePending(TaskManagerWindow& w) { return w.settingsWriter_.HasPending(); }
};

namespace {

using Access = PerformanceDetailTestAccess;
using core::DeviceKind;
constexpr std::int64_t kSecond = 1'000'000'000;

// Owns the window and what its replaced functions record. The functions capture this fixture, so
// the window must not outlive the recorded members.
class PerformanceDetailSelectionTest : public testing::TemporaryHome {
  protected:
    void Open() {
        WindowSeams seams;
        // Counts the save instead of writing a file, and reports success so that the window treats
        // the settings as stored.
        seams.saveSettings = [this](const std::filesystem::path&, const core::SettingsRecord&,
                                    std::string*) {
            ++saves_;
            return true;
        };
        // Stands in for showing the menu, which would otherwise wait for a user. It records the
        // entries and returns null, the same result as closing the menu without a choice, so no
        // action runs.
        seams.execMenu = [this](QMenu& menu, const QPoint&) -> QAction* {
            menuTexts_.clear();
            for (QAction* action : menu.actions()) {
                if (action->isSeparator()) continue;
                menuTexts_ << action->text();
                // Submenu entries are indented by two spaces, and disabled ones end in " (off)",
                // so one flat list of strings captures nesting and state.
                if (QMenu* sub = action->menu()) {
                    for (QAction* entry : sub->actions())
                        menuTexts_ << "  " + entry->text() + (entry->isEnabled() ? "" : " (off)");
                }
            }
            return nullptr;
        };
        window_ = testing::MakeWindow(StartupOptions{}, seams);
        window_->show();
        // The window must be present before a test delivers anything. A failed ASSERT here ends
        // only Open, not the test that called it.
        ASSERT_TRUE(testing::WaitFor([&] { return window_->IsWindowPresent(); }));
        window_->ShowPage(1);
    }
    // Members are destroyed in reverse order of declaration, so menuTexts_ and saves_ would go
    // before window_. Dropping the window here keeps them alive for any save it makes while
    // closing.
    void TearDown() override { window_.reset(); }

    // Queues the snapshot and then runs pending events, so the checks after it see the pages
    // already refreshed.
    void Deliver(std::shared_ptr<const core::SystemSnapshot> snapshot) {
        window_->EnqueueSnapshot(std::move(snapshot));
        QCoreApplication::processEvents();
    }
    // A CPU, a GPU with two engines, a disk and a quiet network interface.
    static test::SnapshotBuilder Machine(std::int64_t second) {
        test::SnapshotBuilder builder;
        // Time and generation both grow with the argument, so each later second is a newer
        // snapshot, one cadence step after the one before.
        builder.SampledAt(second * kSecond).Generation(std::uint64_t(second)).Cadence(kSecond);
        // The load moves between 20 and 26, as in second 8 giving 20 + 8 % 7 = 21, so the history
        // is not a flat line.
        builder.LogicalProcessors(4).CpuDevice(20.0 + double(second % 7), "cpu0");
        builder.Disk("sda", 1000.0 * double(second), 500.0);
        builder.Gpu("card0", 30.0).Engine("render", 0, 30.0).Engine("video", 0, 1.0);
        // The GPU is the last device at this point. It gets used memory but no capacity, which
        // forces its memory graph to derive a maximum from use.
        builder.LastDevice().usedBytes = test::SnapshotBuilder::Valid<std::uint64_t>(1000);
        builder.Device(DeviceKind::network, "eth0", "Ethernet");
        // Names are replaced by ids, so a test can expect "sda" as the title without knowing the
        // builder's default names.
        for (auto& device : builder.Mutable().devices) device.name = device.key.id;
        return builder;
    }
    // Returns the first device of the kind, or -1 when there is none. It relies on list rows and
    // device vector having the same order. Passing -1 on to setCurrentRow clears the selection
    // instead of failing.
    int Row(DeviceKind kind) const {
        const auto& devices = window_->Devices();
        for (std::size_t i = 0; i < devices.size(); ++i)
            if (devices[i].key.kind == kind) return int(i);
        return -1;
    }
    void Select(DeviceKind kind) { Access::List(*window_)->setCurrentRow(Row(kind)); }

    std::unique_ptr<TaskManagerWindow> window_;
    std::atomic<int> saves_{0};
    QStringList menuTexts_;
};

// Covers three ways to have no usable selection: no devices yet, devices but no current row, and a
// current row past the end of the device vector.
TEST_F(PerformanceDetailSelectionTest, WithoutAValidSelectionNothingChanges) {
    Open();
    // Nothing has been delivered yet, so these calls run without any device. They must return
    // without changing the title or opening a menu.
    window_->Performance()->SetShowKernelTimes(true);
    window_->Performance()->CopySummary();
    window_->Performance()->ShowGraphMenu({});
    EXPECT_EQ(Access::Title(*window_)->text(), "Performance");
    EXPECT_TRUE(menuTexts_.isEmpty());
    window_->Performance()->MoveDevices(0, 0, 2);
    EXPECT_TRUE(window_->LiveSettings().performanceDeviceOrder.empty());
    // The mode setters still keep modes 0 and 1 for the CPU and 0 for the GPU.
    window_->Performance()->Graphs().SetCpuGraphMode(0);
    EXPECT_EQ(window_->LiveSettings().extraStrings["cpuGraphMode"], "overall");
    window_->Performance()->SetGpuGraphMode(0);
    EXPECT_EQ(window_->LiveSettings().extraStrings["gpuGraphMode"], "overall");

    Deliver(Machine(1).Share());
    Access::List(*window_)->setCurrentRow(-1);
    // A marker text: a refresh of the detail area would overwrite it with the device's name, so
    // finding it unchanged proves that none ran.
    Access::Title(*window_)->setText("untouched");
    window_->Performance()->SetShowKernelTimes(false);
    EXPECT_EQ(Access::Title(*window_)->text(), "untouched");
    // A list being refilled: its row is beyond the device vector.
    Select(DeviceKind::disk);
    Access::Title(*window_)->setText("untouched");
    // Leaves one device while the list still has the disk's row as current. Using that row as an
    // index would read outside the vector.
    Access::Devices(*window_).resize(1);
    window_->Performance()->SetShowKernelTimes(false);
    window_->Performance()->CopySummary();
    EXPECT_EQ(Access::Title(*window_)->text(), "untouched");
}

TEST_F(PerformanceDetailSelectionTest, SelectedDiskShowsItsWholeKeptHistoryThenGrowsBySamples) {
    Open();
    constexpr int kTenMinutes = 600;
    // Ten minutes of one-second snapshots arrive while the CPU is selected, so the disk's graph
    // can only be complete later if its history was kept elsewhere.
    for (int second = 1; second <= kTenMinutes; ++second) Deliver(Machine(second).Share());
    ASSERT_EQ(Access::List(*window_)->currentRow(), 0) << "the CPU stays selected";
    Select(DeviceKind::disk);
    GraphWidget* transfer = Access::DiskGraph(*window_);
    EXPECT_TRUE(Access::DiskPanel(*window_)->isVisibleTo(window_.get()));
    EXPECT_EQ(transfer->SeriesSampleCount(0), std::size_t(kTenMinutes));
    EXPECT_EQ(transfer->SeriesSampleCount(1), std::size_t(kTenMinutes));
    EXPECT_EQ(Access::MainGraph(*window_)->SampleCount(), std::size_t(kTenMinutes));
    // One more snapshot must add exactly one sample to each series, 600 to 601. Filling again from
    // history on top of the old samples would count far more.
    Deliver(Machine(kTenMinutes + 1).Share());
    EXPECT_EQ(transfer->SeriesSampleCount(0), std::size_t(kTenMinutes + 1));
    EXPECT_EQ(transfer->SeriesSampleCount(1), std::size_t(kTenMinutes + 1));
    EXPECT_EQ(Access::Title(*window_)->text(), "sda");
}

TEST_F(PerformanceDetailSelectionTest, KernelSeriesFollowsTheOption) {
    Open();
    for (int second = 1; second <= 3; ++second) Deliver(Machine(second).Share());
    Select(DeviceKind::cpu);
    // Series 2 carries the kernel times. Turning the option on has to fill in the three seconds
    // already passed, not just start from the next snapshot.
    window_->Performance()->SetShowKernelTimes(true);
    EXPECT_EQ(Access::MainGraph(*window_)->SeriesSampleCount(2), 3u);
    Deliver(Machine(4).Share());
    EXPECT_EQ(Access::MainGraph(*window_)->SeriesSampleCount(2), 4u);
    // Turning it off empties the kernel series by the next snapshot, while the main series keeps
    // all 5 samples.
    window_->Performance()->SetShowKernelTimes(false);
    Deliver(Machine(5).Share());
    EXPECT_EQ(Access::MainGraph(*window_)->SeriesSampleCount(2), 0u);
    EXPECT_EQ(Access::MainGraph(*window_)->SeriesSampleCount(0), 5u);
}

TEST_F(PerformanceDetailSelectionTest, MeterAndPanelsFollowTheDevice) {
    Open();
    Deliver(Machine(1).Share());
    Select(DeviceKind::network);
    VfdMeterWidget* meter = Access::Meter(*window_);
    // Machine gives the network device no rates. The meter shows a dash and holds no value, which
    // is not the same as showing 0.
    EXPECT_EQ(meter->ValueText(), QString::fromUtf8("—")) << "a quiet adapter";
    EXPECT_FALSE(meter->Value().has_value());
    EXPECT_EQ(meter->accessibleName(), "Instantaneous network activity relative to recent peak");
    // The key joins a number that differs by device kind with the device id, so two devices do not
    // share a key merely because their ids match.
    EXPECT_EQ(meter->ContentKey(), "3:eth0");

    Select(DeviceKind::gpu);
    EXPECT_TRUE(Access::GpuMemoryPanel(*window_)->isVisibleTo(window_.get()));
    EXPECT_DOUBLE_EQ(Access::GpuMemoryGraph(*window_)->Maximum(), 1.15 * 1000.0)
        << "no capacity: 1.15 x the peak used memory";
    EXPECT_EQ(meter->ValueText(), "30.0%");
    EXPECT_EQ(meter->ContentKey(), "4:card0") << "a new key drops the meter's animation";
    EXPECT_FALSE(Access::DiskPanel(*window_)->isVisibleTo(window_.get()));

    // Machine adds no thermals device itself; the row comes from the window's own list, where Row
    // searches.
    Select(DeviceKind::thermals);
    EXPECT_DOUBLE_EQ(Access::MainGraph(*window_)->Maximum(), 110.0);
    EXPECT_FALSE(Access::GpuMemoryPanel(*window_)->isVisibleTo(window_.get()));
}

// One finite rate is enough for the panel, so a missing read beside a write of 10.0 still shows
// it. A NaN write with a valid status counts as no rate.
TEST_F(PerformanceDetailSelectionTest, DiskTransferPanelNeedsAFiniteRate) {
    Open();
    struct Case {
        core::ObservedValue<double> read, write;
        bool shown;
    } const cases[] = {
        {core::ObservedValue<double>{}, test::SnapshotBuilder::Valid(10.0), true},
        {core::ObservedValue<double>{}, test::SnapshotBuilder::Valid(std::nan("")), false},
        {core::ObservedValue<double>{}, core::ObservedValue<double>{}, false},
    };
    std::int64_t second = 1;
    for (const Case& c : cases) {
        // The counter moves on with every case, so each snapshot is newer than the last.
        test::SnapshotBuilder builder = Machine(second++);
        for (auto& device : builder.Mutable().devices) {
            if (device.key.kind != DeviceKind::disk) continue;
            device.readBytesPerSecond = c.read;
            device.writeBytesPerSecond = c.write;
        }
        // Straight to the pass: the mailbox would drop a snapshot carrying a NaN rate.
        const auto snapshot = builder.Share();
        TaskManagerWindowTestPeer::SetCurrentSnapshot(*window_, snapshot);
        TaskManagerWindowTestPeer::RefreshAllPages(*window_, *snapshot);
        Select(DeviceKind::disk);
        EXPECT_EQ(Access::DiskPanel(*window_)->isVisibleTo(window_.get()), c.shown);
    }
}

TEST_F(PerformanceDetailSelectionTest, ReorderIsStoredOnceAndOnlyWhenItMoves) {
    Open();
    Deliver(Machine(1).Share());
    // Built in the same form as the stored order, kind name, colon and id, so it can be compared
    // with the settings directly.
    const std::string first =
        core::DeviceKindName(window_->Devices()[0].key.kind) + ":" + window_->Devices()[0].key.id;
    // A drag: the view moves the row, the window follows once the drop is done.
    const int before = saves_;
    QAbstractItemModel* model = Access::List(*window_)->model();
    // Qt counts the destination before the row is taken out: moving row 0 to 3 puts it in front of
    // the old row 3, so it ends at index 2. That is why index 2 is checked below.
    ASSERT_TRUE(model->moveRows({}, 0, 1, {}, 3));
    ASSERT_TRUE(
        testing::WaitFor([&] { return saves_ > before && !Access::SavePending(*window_); }));
    const std::vector<std::string> stored = window_->LiveSettings().performanceDeviceOrder;
    // The whole order is stored, not just the moved device. The ASSERT also guards the index on
    // the next line.
    ASSERT_EQ(stored.size(), window_->Devices().size());
    EXPECT_EQ(stored[2], first);
    EXPECT_EQ(
        core::DeviceKindName(window_->Devices()[2].key.kind) + ":" + window_->Devices()[2].key.id,
        first)
        << "the device list was rebuilt in the new order";

    // Moving row 1 to position 1 or 2 puts it right before or right after itself, so the order
    // stays the same and no save may be queued.
    window_->Performance()->MoveDevices(1, 1, 1);
    window_->Performance()->MoveDevices(1, 1, 2);
    EXPECT_FALSE(Access::SavePending(*window_));
    EXPECT_EQ(window_->LiveSettings().performanceDeviceOrder, stored);
}

TEST_F(PerformanceDetailSelectionTest, ModeSettersRefuseWhatTheMachineCannotShow) {
    Open();
    Deliver(Machine(1).Share());
    Select(DeviceKind::cpu);
    // Mode 0 is set first so that the refusal of mode 2 can be seen: both the live mode and the
    // stored word must stay at the earlier choice.
    window_->Performance()->Graphs().SetCpuGraphMode(0);
    window_->Performance()->Graphs().SetCpuGraphMode(2);
    EXPECT_EQ(Access::CpuMode(*window_), 0) << "not a hybrid CPU";
    EXPECT_EQ(window_->LiveSettings().extraStrings["cpuGraphMode"], "overall");

    Select(DeviceKind::disk);
    window_->Performance()->SetGpuGraphMode(1);
    EXPECT_EQ(Access::GpuMode(*window_), 0) << "the selected device has no engines";
    // Asks with count, since operator[] would create the missing key. A refused mode must not
    // leave even an empty entry.
    EXPECT_EQ(window_->LiveSettings().extraStrings.count("gpuGraphMode"), 0u);
    Select(DeviceKind::gpu);
    window_->Performance()->SetGpuGraphMode(1);
    EXPECT_EQ(window_->LiveSettings().extraStrings["gpuGraphMode"], "engines");
    window_->Performance()->SetGpuGraphMode(0);
    EXPECT_EQ(Access::GpuMode(*window_), 0);
}

TEST_F(PerformanceDetailSelectionTest, GraphMenuOffersWhatTheDeviceSupportsAndCopies) {
    Open();
    test::SnapshotBuilder builder = Machine(1);
    // Without per-processor figures the menu keeps its "Logical processors" entry but disables it.
    // The GPU differs: without engines its whole mode submenu goes away.
    builder.Mutable().system.logicalProcessors.clear();
    // Index 2 follows the order in which Machine adds devices: CPU, disk, GPU, network.
    builder.Mutable().devices[2].engines.clear();  // the GPU
    Deliver(builder.Share());

    Select(DeviceKind::cpu);
    window_->Performance()->ShowGraphMenu({});
    EXPECT_EQ(menuTexts_, (QStringList{"Change graph to", "  Overall utilization",
                                       "  Logical processors (off)", "Show kernel times", "Copy"}));
    for (DeviceKind kind : {DeviceKind::gpu, DeviceKind::disk, DeviceKind::memory}) {
        // Machine adds no memory device, so that kind is skipped if the window lists none; Select
        // would otherwise clear the selection.
        if (Row(kind) < 0) continue;
        Select(kind);
        window_->Performance()->ShowGraphMenu({});
        EXPECT_EQ(menuTexts_, QStringList{"Copy"}) << int(kind);
    }

    Select(DeviceKind::disk);
    window_->Performance()->CopySummary();
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "sda");
    EXPECT_EQ(lines[1], "% Active time");
}

TEST(PerformanceGraphAccessibility, NamesAndValueTextsByKind) {
    struct Case {
        DeviceKind kind;
        double value;
        const char* graphName;
        const char* spoken;
        const char* meterName;
    } const cases[] = {
        {DeviceKind::thermals, 71.6, "CPU and SoC hotspot temperature history", "72 °C",
         "CPU and SoC hotspot temperature"},
        {DeviceKind::energy, 12.34, "Power consumption", "12.3 W",
         "Instantaneous system power relative to recent peak"},
        {DeviceKind::npu, 2048.0, "Utilization history", "2.00 KB/sec", "Neural engine"},
        {DeviceKind::cpu, 2048.0, "Overall CPU utilization history", "2.00 KB/sec",
         "Instantaneous CPU utilization"},
    };
    for (const Case& c : cases) {
        core::DeviceSnapshot device;
        device.key = {c.kind, "x", 0};
        device.name = "Neural engine";
        GraphWidget graph;
        ConfigurePerformanceGraphAccessibility(graph, device);
        graph.AppendSample(1, true, false, c.value);
        EXPECT_EQ(graph.accessibleName(), c.graphName);
        EXPECT_EQ(graph.AccessibleSummary(), QString::fromUtf8(c.spoken)) << c.graphName;
        EXPECT_EQ(PerformanceMeterAccessibleName(device), c.meterName);
        // A CPU without utilization still names its kernel series with percent texts.
        graph.AppendSeriesSample(2, 1, true, false, 5.0);
        if (c.kind == DeviceKind::cpu)
            EXPECT_TRUE(graph.AccessibleSummary().contains("Kernel: 5.0%"));
        else
            EXPECT_FALSE(graph.AccessibleSummary().contains("Kernel"));
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
