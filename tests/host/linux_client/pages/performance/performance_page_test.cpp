/*
 * Drives a PerformancePage through callbacks bound to the fixture's own members. Sample changes
 * the device list and histories, and the page picks the changes up when one of its refresh methods
 * is called. What the page asks of its host is counted, and what it stores is read from the
 * settings and save count of the fake context.
 */
#include "host/linux_client/pages/performance/performance_page.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <memory>

#include "host/linux_client/page_kit/surface_registry.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/device_list.h"
#include "tests/host/linux_client/support/fake_page_context.h"
#include "tests/host/linux_client/support/snapshot_builder.h"

// The Performance page built and fed without a window: the device list, the kept histories
// and the graph timeline come from the context these tests hand it.
namespace kavo::host::linux_client {
namespace {

constexpr std::int64_t kSecond = 1'000'000'000;

class PerformancePageAloneTest : public ::testing::Test, protected test::FakePageContext {
  protected:
    void SetUp() override {
        PageContext context = MakeContext();
        DeviceViews views;
        // The spelled-out return type makes this hand out the fixture's own vector. Without it the
        // lambda would return a copy.
        views.devices = [this]() -> const std::vector<core::DeviceSnapshot>& { return devices_; };
        views.histories = [this]() -> const WindowSampleHistories& { return histories_; };
        views.cpuPercentScale = [] { return 1.0; };
        // The timeline stands at the newest sample's time, or at 0 before the first Sample call.
        views.graphScrollPosition = [this] {
            return std::uint64_t(shown_ ? shown_->sampledAt : 0);
        };
        views.reapplyGraphLook = [this] { ++looks_; };
        views.rebuildDevices = [this] { ++rebuilds_; };
        // Disks are never combined here, so the one disk keeps its own row and the id "sda".
        views.devicesCombined = [](core::DeviceKind) { return false; };
        views.combineDevices = [](core::DeviceKind, bool) {};
        page_ = std::make_unique<PerformancePage>(context, views, PerformancePageStart{});
        widget_.reset(page_->Build());
        // Found by object name, so the tests depend on the page naming its list "DeviceList".
        list_ = widget_->findChild<QListWidget*>(QStringLiteral("DeviceList"));
        ASSERT_NE(list_, nullptr);
    }

    // Takes the samples of seconds `first` to `last` of a four-processor machine with one disk,
    // as the window would: its device list rebuilt and its histories fed from each.
    void Sample(int first, int last) {
        for (int second = first; second <= last; ++second) {
            // The CPU figure rises with the time, so samples differ: second 3 gives 23.
            shown_ = std::make_shared<core::SystemSnapshot>(*test::SnapshotBuilder()
                                                                 .SampledAt(second * kSecond)
                                                                 .Cadence(kSecond)
                                                                 .LogicalProcessors(4)
                                                                 .CpuDevice(20.0 + second)
                                                                 .Disk("sda", 1000, 2000)
                                                                 .Share());
            // The device list comes first, because the histories are fed from it.
            BuildWindowDeviceList(*shown_, {}, devices_, networkSummary_);
            HistoryFeed feed;
            feed.sampledAt = std::uint64_t(shown_->sampledAt);
            feed.requestedInterval = kSecond;
            // Far more room than the tests use, so no point is dropped: Sample(1, 5) leaves five
            // points for a device.
            feed.capacity = 100;
            feed.due = true;
            AppendDeviceHistories(histories_, devices_, {}, feed);
        }
    }
    // Also the list row once RefreshDeviceRows has run. It gives -1 if the kind is absent.
    int RowOf(core::DeviceKind kind) const {
        for (std::size_t i = 0; i < devices_.size(); ++i)
            if (devices_[i].key.kind == kind) return int(i);
        return -1;
    }
    // Goes through the application's clipboard and replaces what was there. The first line names
    // the device and the second the graph.
    QStringList CopiedSummary() {
        page_->CopySummary();
        return QGuiApplication::clipboard()->text().split('\n');
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // widgets go before the page, and the page before the lists its callbacks read.
    std::vector<core::DeviceSnapshot> devices_;
    std::optional<core::DeviceSnapshot> networkSummary_;
    WindowSampleHistories histories_;
    int looks_ = 0;
    int rebuilds_ = 0;
    std::unique_ptr<PerformancePage> page_;
    std::unique_ptr<QWidget> widget_;
    QListWidget* list_ = nullptr;
};

TEST_F(PerformancePageAloneTest, RefreshListsTheDevicesAndShowsTheSelectedOnesKeptHistory) {
    Sample(1, 5);
    // Fills the rows before anything is selected. Row 0, the CPU, becomes the current one.
    page_->RefreshDeviceRows();
    ASSERT_EQ(std::size_t(list_->count()), devices_.size());
    EXPECT_EQ(list_->currentRow(), 0);
    EXPECT_EQ(list_->item(RowOf(core::DeviceKind::disk))->data(Qt::UserRole + 10).toString(),
              "Disk");
    EXPECT_EQ(list_->item(0)->data(Qt::UserRole + 11).toStringList().value(1),
              "4 logical processors");

    page_->Refresh(*shown_);
    EXPECT_GE(looks_, 1);
    const QStringList cpu = CopiedSummary();
    // Stops here on a short summary, since indexing past its end is not allowed. The later
    // value(1) gives an empty string in that case.
    ASSERT_GE(cpu.size(), 2);
    EXPECT_EQ(cpu[0], "Processor");
    EXPECT_EQ(cpu[1], "% Utilization by logical processor");

    // Picking the disk remembers it in the settings and shows its whole kept history.
    list_->setCurrentRow(RowOf(core::DeviceKind::disk));
    EXPECT_EQ(settings_.performanceSelectedDeviceKind, core::DeviceKind::disk);
    EXPECT_EQ(settings_.performanceSelectedDeviceId, "sda");
    // Exactly one save: filling the rows and refreshing the page before this must not have written
    // the settings.
    EXPECT_EQ(saves_, 1);
    EXPECT_EQ(CopiedSummary().value(1), "% Active time");
    GraphWidget* transfer = nullptr;
    // Graphs are told apart by their accessible names, so that text is part of what the test
    // relies on.
    for (GraphWidget* graph : widget_->findChildren<GraphWidget*>())
        if (graph->accessibleName() == "Disk read and write throughput history") transfer = graph;
    ASSERT_NE(transfer, nullptr);
    // The disk wasn't selected while its five samples were taken, so the points come from the kept
    // histories.
    EXPECT_EQ(transfer->SeriesSampleCount(0), 5u);

    // Later samples only append; a mode change is saved; a drag saves the order and asks for
    // the device list again.
    Sample(6, 6);
    page_->RefreshSelection();
    // The same graph widget grows from five points to six.
    EXPECT_EQ(transfer->SeriesSampleCount(0), 6u);
    page_->Graphs().SetCpuGraphMode(0);
    EXPECT_EQ(settings_.extraStrings["cpuGraphMode"], "overall");
    // The page gets the device list as const and can't reorder it. It saves the order and asks its
    // host, once, to rebuild.
    page_->MoveDevices(0, 0, 3);
    EXPECT_FALSE(settings_.performanceDeviceOrder.empty());
    EXPECT_EQ(rebuilds_, 1);
}

TEST_F(PerformancePageAloneTest, RegistersItsGraphsMeterAndTimelineViews) {
    SurfaceRegistry surfaces;
    // No sample has been taken, so these surfaces exist as soon as the page is built.
    page_->RegisterSurfaces(surfaces);
    int graphs = 0;
    int meters = 0;
    surfaces.ForEachGraph([&](GraphWidget&) { ++graphs; });
    surfaces.ForEachMeter([&](VfdMeterWidget&) { ++meters; });
    EXPECT_EQ(graphs, 3);
    EXPECT_EQ(meters, 1);
}

}  // namespace
}  // namespace kavo::host::linux_client
