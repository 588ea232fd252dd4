#include "host/linux_client/pages/summary/summary_page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <memory>

#include "host/linux_client/page_kit/surface_registry.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/summary/summary_tiles.h"
#include "host/linux_client/processes/process_history.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/device_list.h"
#include "tests/host/linux_client/support/fake_page_context.h"
#include "tests/host/linux_client/support/snapshot_builder.h"

// The Summary page built and fed without a window: the device list, the histories and the
// process history come from what these tests hand it.
namespace kavo::host::linux_client {
namespace {

constexpr std::int64_t kSecond = 1'000'000'000;
constexpr std::uint64_t kGiB = 1ull << 30;

class SummaryPageAloneTest : public ::testing::Test, protected test::FakePageContext {
  protected:
    void SetUp() override {
        PageContext context = MakeContext();
        context.menuLinks.goToProcess = [this](const core::ProcessKey& key) {
            opened_.push_back(key);
        };
        DeviceViews views;
        views.devices = [this]() -> const std::vector<core::DeviceSnapshot>& { return devices_; };
        views.histories = [this]() -> const WindowSampleHistories& { return histories_; };
        views.cpuPercentScale = [] { return 1.0; };
        SummaryPageLinks links;
        links.processHistory = [this]() -> const ProcessHistory& { return processHistory_; };
        links.processHidden = [](const core::ProcessSnapshot&) { return false; };
        links.showExitedProcesses = [] { return false; };
        links.combinedNetwork = [this]() -> const std::optional<core::DeviceSnapshot>& {
            return networkSummary_;
        };
        links.currentPage = [] { return kSummaryPage; };
        links.showPage = [this](int page) { shownPages_.push_back(page); };
        links.windowPresent = [] { return false; };
        page_ = std::make_unique<SummaryPage>(context, views, links);
        widget_.reset(page_->Build());
        page_->RegisterSurfaces(surfaces_);
    }

    // A four-processor machine with one disk and two processes, `busy` percent in use, taken as
    // the window would take it: its device list rebuilt and its process history fed.
    void Sample(std::int64_t second, double busy) {
        test::SnapshotBuilder builder;
        builder.SampledAt(second * kSecond)
            .Cadence(kSecond)
            .LogicalProcessors(4)
            .CpuDevice(busy)
            .MemoryFigures(16 * kGiB, 4 * kGiB)
            .Disk("sda", 1000, 2000);
        builder.Process(41, "editor").Cpu(busy * 0.75).Memory(64 << 20);
        builder.Process(42, "shell").Cpu(busy * 0.25).Memory(8 << 20);
        shown_ = std::make_shared<core::SystemSnapshot>(*builder.Share());
        BuildWindowDeviceList(*shown_, {}, devices_, networkSummary_);
        processHistory_.Record(*shown_, {}, false);
        page_->Panels().AdvanceSampleClock(shown_->sampledAt, kSecond);
        page_->Refresh(*shown_);
    }
    QTableWidget* TopTable() const { return widget_->findChild<QTableWidget*>(); }

    std::vector<core::DeviceSnapshot> devices_;
    std::optional<core::DeviceSnapshot> networkSummary_;
    WindowSampleHistories histories_;
    ProcessHistory processHistory_;
    SurfaceRegistry surfaces_;
    std::vector<core::ProcessKey> opened_;
    std::vector<int> shownPages_;
    std::unique_ptr<SummaryPage> page_;
    std::unique_ptr<QWidget> widget_;
};

TEST_F(SummaryPageAloneTest, WaitsForTheFirstSampleThenShowsMetersTilesAndTopProcesses) {
    EXPECT_EQ(page_->Index(), kSummaryPage);
    EXPECT_TRUE(page_->Waiting());
    EXPECT_TRUE(page_->Tiles().SummaryTiles().empty());

    Sample(1, 40);
    EXPECT_FALSE(page_->Waiting());
    ASSERT_NE(page_->CpuMeter(), nullptr);
    ASSERT_TRUE(page_->CpuMeter()->Value());
    EXPECT_DOUBLE_EQ(*page_->CpuMeter()->Value(), 40);
    EXPECT_EQ(page_->CpuMeter()->ValueText(), QStringLiteral("40%"));

    // System Pressure leads the tile row, the disk follows.
    std::vector<std::string> tiles;
    for (const auto& [key, tile] : page_->Tiles().SummaryTiles()) tiles.push_back(key.id);
    EXPECT_EQ(tiles.size(), 2u);
    EXPECT_NE(std::find(tiles.begin(), tiles.end(), kSystemPressureDeviceId), tiles.end());
    EXPECT_NE(std::find(tiles.begin(), tiles.end(), "sda"), tiles.end());

    QTableWidget* table = TopTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("editor"));
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("shell"));

    // A later sample updates the same tiles and rows in place.
    const QWidget* diskFrame = page_->Tiles().SummaryTiles().rbegin()->second.frame;
    Sample(2, 80);
    EXPECT_DOUBLE_EQ(*page_->CpuMeter()->Value(), 80);
    EXPECT_EQ(page_->Tiles().SummaryTiles().rbegin()->second.frame, diskFrame);
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("60.0%"));
}

TEST_F(SummaryPageAloneTest, CardsLeadThroughTheLinks) {
    Sample(1, 10);
    QTableWidget* table = TopTable();
    ASSERT_NE(table, nullptr);
    emit table->cellClicked(0, 1);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_.front().pid, 41);

    // The top panel leads to the Processes page.
    QWidget* panel = table->parentWidget();
    while (panel && !page_->Cards().ActivateSummaryCard(panel)) panel = panel->parentWidget();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(shownPages_, (std::vector<int>{kProcessesPage}));
}

}  // namespace
}  // namespace kavo::host::linux_client
