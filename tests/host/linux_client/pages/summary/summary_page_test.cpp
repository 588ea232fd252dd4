/*
 * Builds the Summary page without a window and checks what it shows as samples arrive and what it
 * holds back while unseen. The base fixture owns the devices, histories and process history and
 * gives the page callbacks that read them, so a sample has to fill this state before the page
 * refreshes. A derived fixture adds a twin page that is shown throughout and runs both through the
 * same passes. Comparing the two shows that an unseen page still feeds its graphs and catches up
 * once it is shown.
 */
#include "host/linux_client/pages/summary/summary_page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <memory>

#include "host/linux_client/page_kit/sample_timeline.h"
#include "host/linux_client/page_kit/surface_registry.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/summary/summary_cpu_vfd_label.h"
#include "host/linux_client/pages/summary/summary_tiles.h"
#include "host/linux_client/processes/process_history.h"
#include "host/linux_client/widgets/history_graph.h"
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

// Owns what the page's callbacks read. They capture this object and return references into it, so
// the data members are declared before page_ and widget_ and are destroyed after them.
class SummaryPageAloneTest : public ::testing::Test, protected test::FakePageContext {
  protected:
    void SetUp() override {
        PageContext context = MakeContext();
        // Records the process instead of opening it, so a test can check which row led where.
        context.menuLinks.goToProcess = [this](const core::ProcessKey& key) {
            opened_.push_back(key);
        };
        DeviceViews views;
        // The reference return type has to be spelled out here and in the callbacks like it: a
        // lambda without it would return a copy of the list.
        views.devices = [this]() -> const std::vector<core::DeviceSnapshot>& { return devices_; };
        views.histories = [this]() -> const WindowSampleHistories& {
            return timeline_.Histories();
        };
        views.sampleClockStep = [this]() -> const SampleClockStep& { return timeline_.Step(); };
        // A scale of 1 leaves percentages relative to the whole machine, so 40 percent busy reads
        // as "40%".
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
        // The built widget belongs to widget_, the last member, so it is deleted before the page
        // that made it.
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
        // The editor takes three quarters of the load and the shell one quarter, which fixes their
        // order in the top table: at 40 percent busy they get 30 and 10.
        builder.Process(41, "editor").Cpu(busy * 0.75).Memory(64 << 20);
        builder.Process(42, "shell").Cpu(busy * 0.25).Memory(8 << 20);
        // The copy gives shown_ a snapshot of its own, independent of the builder that ends with
        // this call.
        shown_ = std::make_shared<core::SystemSnapshot>(*builder.Share());
        // The order matters from here on: the timeline reads devices_, so the list is rebuilt
        // first, and the page refreshes last because its callbacks read the list, the timeline and
        // the process history.
        BuildWindowDeviceList(*shown_, {}, devices_, networkSummary_);
        processHistory_.Record(*shown_, {}, false);
        TakeIntoTimeline();
        page_->Refresh(*shown_);
    }
    // The clock and histories take the sample before any page, as the window runs them.
    void TakeIntoTimeline() {
        TimelineInputs inputs;
        // Matches the one-second cadence the samples declare and the one-second spacing of the
        // tests' sample times.
        inputs.speedInterval = kSecond;
        // Well above the three samples that the longest test takes, so no sample count is cut
        // short by the limit.
        inputs.capacity = [] { return std::uint64_t(64); };
        timeline_.Take(*shown_, devices_, inputs);
    }
    // Searches the whole widget tree by type, so it relies on the page holding a single table. It
    // gives null if there is none, which callers assert against.
    QTableWidget* TopTable() const { return widget_->findChild<QTableWidget*>(); }

    std::vector<core::DeviceSnapshot> devices_;
    std::optional<core::DeviceSnapshot> networkSummary_;
    GraphScrollClock scroll_;
    // Constructed from scroll_, which therefore has to be declared before it.
    SampleTimeline timeline_{scroll_};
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
    // The sample also carries processor and memory figures, but a count of two means neither gets
    // a tile.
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
    // The frame pointer taken above and the table pointer are both used again after this sample. A
    // tile rebuilt from scratch would have a different frame.
    Sample(2, 80);
    EXPECT_DOUBLE_EQ(*page_->CpuMeter()->Value(), 80);
    EXPECT_EQ(page_->Tiles().SummaryTiles().rbegin()->second.frame, diskFrame);
    // Three quarters of 80 percent is 60, the editor's share.
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("60.0%"));
}

TEST_F(SummaryPageAloneTest, CardsLeadThroughTheLinks) {
    Sample(1, 10);
    QTableWidget* table = TopTable();
    ASSERT_NE(table, nullptr);
    // The table's signal is emitted directly, so no mouse event or visible window is needed. Row 0
    // is the editor, with 7.5 of the 10 percent in use.
    emit table->cellClicked(0, 1);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_.front().pid, 41);

    // The top panel leads to the Processes page.
    QWidget* panel = table->parentWidget();
    while (panel && !page_->Cards().ActivateSummaryCard(panel)) panel = panel->parentWidget();
    // The loop climbs from the table until an ancestor accepts the activation; null means it
    // passed the root without finding a card.
    ASSERT_NE(panel, nullptr);
    // The exact match also shows that the earlier cell click asked for no page.
    EXPECT_EQ(shownPages_, (std::vector<int>{kProcessesPage}));
}

// What the panels show: every label's text and every meter's fill and readout, in child order.
struct PanelDisplay {
    QStringList texts;
    // A meter without a value is kept as nullopt, which differs from a meter standing at 0.
    std::vector<std::optional<double>> fills;
    QStringList readouts;
    // Compares the lists element by element, so a widget missing or in another place counts as a
    // difference just as a changed text does.
    bool operator==(const PanelDisplay&) const = default;
};

// Walks the three panels in a fixed order and searches each one at every depth. Two pages built
// alike thus give lists that can be compared position by position.
PanelDisplay ShownOnPanels(SummaryPanels& panels) {
    PanelDisplay shown;
    for (QWidget* panel :
         {static_cast<QWidget*>(panels.MetersPanel()), static_cast<QWidget*>(panels.CpuPanel()),
          static_cast<QWidget*>(panels.MemoryPanel())}) {
        for (const QLabel* label : panel->findChildren<QLabel*>()) {
            shown.texts << label->text();
            // This readout holds its title in a property rather than in its label text, so the
            // title is added separately.
            if (const auto* readout = dynamic_cast<const SummaryCpuVfdLabel*>(label))
                shown.texts << readout->property("vfdTitle").toString();
        }
        // The meter class has no meta-object of its own, so the search takes every widget.
        for (const QWidget* child : panel->findChildren<QWidget*>()) {
            if (const auto* meter = dynamic_cast<const VfdMeterWidget*>(child)) {
                shown.fills.push_back(meter->Value());
                shown.readouts << meter->ValueText();
            }
        }
    }
    return shown;
}

// The first three counts are the CPU graph's series and the last is the memory graph's. Both
// graphs must already be built, as their pointers are used without a check.
std::vector<std::size_t> GraphSampleCounts(SummaryPanels& panels) {
    const auto [cpu, memory] = panels.Graphs();
    return {cpu->SeriesSampleCount(0), cpu->SeriesSampleCount(1), cpu->SeriesSampleCount(2),
            memory->SeriesSampleCount(0)};
}

// One way for the page to be unseen. It is enough that either currentPage names another page or
// live is false.
struct HiddenCase {
    const char* what;
    int currentPage;
    bool live;
};

// The page unseen (another page current, or the window off screen) beside a twin shown all
// along: both take the same samples through the window's pass.
class SummaryPageHiddenTest : public SummaryPageAloneTest,
                              public ::testing::WithParamInterface<HiddenCase> {
  protected:
    void SetUp() override {
        // The base has to run first: the twin then reads the same devices, timeline and process
        // history, so a difference between the pages comes from how their passes are marked, not
        // from the data.
        SummaryPageAloneTest::SetUp();
        shownTwin_ = std::make_unique<SummaryPage>(MakeContext(), TwinViews(), TwinLinks());
        twinWidget_.reset(shownTwin_->Build());
    }

    DeviceViews TwinViews() {
        DeviceViews views;
        views.devices = [this]() -> const std::vector<core::DeviceSnapshot>& { return devices_; };
        views.histories = [this]() -> const WindowSampleHistories& {
            return timeline_.Histories();
        };
        views.sampleClockStep = [this]() -> const SampleClockStep& { return timeline_.Step(); };
        views.cpuPercentScale = [] { return 1.0; };
        return views;
    }
    // Sets no currentPage, showPage or windowPresent link. The twin's passes state what is current
    // and live, and no test clicks its cards.
    SummaryPageLinks TwinLinks() {
        SummaryPageLinks links;
        links.processHistory = [this]() -> const ProcessHistory& { return processHistory_; };
        links.processHidden = [](const core::ProcessSnapshot&) { return false; };
        links.showExitedProcesses = [] { return false; };
        links.combinedNetwork = [this]() -> const std::optional<core::DeviceSnapshot>& {
            return networkSummary_;
        };
        return links;
    }

    // One pass at `second`: `busy` percent CPU, `inUse` GiB of 16 in use, the clock at `ghz`.
    void Pass(std::int64_t second, double busy, std::uint64_t inUse, double ghz, int current,
              bool live) {
        test::SnapshotBuilder builder;
        builder.SampledAt(second * kSecond)
            .Cadence(kSecond)
            .LogicalProcessors(4)
            .CpuDevice(busy)
            .MemoryFigures(16 * kGiB, inUse * kGiB);
        // The clock frequency is set after the build, so the snapshot is copied into one that can
        // still be changed before shown_ takes it as const.
        auto snapshot = std::make_shared<core::SystemSnapshot>(*builder.Share());
        snapshot->system.cpuDetails.currentFrequencyHz =
            test::SnapshotBuilder::Valid(std::uint64_t(ghz * 1e9));
        shown_ = snapshot;
        BuildWindowDeviceList(*shown_, {}, devices_, networkSummary_);
        // The timeline takes the sample once for both pages. Taking it once per page would record
        // each sample twice.
        TakeIntoTimeline();
        PageSample pass{*shown_, *shown_};
        pass.currentPage = current;
        pass.live = live;
        page_->TakeSample(pass);
        // The same pass is re-marked and reused: the page under test has already received the
        // caller's visibility, and the twin always gets a live pass with Summary current.
        pass.currentPage = kSummaryPage;
        pass.live = true;
        shownTwin_->TakeSample(pass);
    }
    // Brings the page into view with the last sample taken. The device list, the timeline and the
    // twin are left untouched.
    void ShowSummary() {
        PageSample shown{*shown_, *shown_};
        shown.currentPage = kSummaryPage;
        shown.live = true;
        page_->RefreshShown(shown);
    }

    std::unique_ptr<SummaryPage> shownTwin_;
    std::unique_ptr<QWidget> twinWidget_;
};

TEST_P(SummaryPageHiddenTest, UnseenSamplesSetNothingShownButFeedGraphsAndClockRange) {
    // The first pass is visible to both pages, which gives a shared starting display. The unseen
    // passes are then measured against it.
    Pass(1, 20, 4, 2.0, kSummaryPage, true);
    const PanelDisplay before = ShownOnPanels(page_->Panels());
    ASSERT_EQ(before, ShownOnPanels(shownTwin_->Panels()));
    ASSERT_TRUE(before.texts.contains(QStringLiteral("2.0GHZ")));

    // The 3.6 GHz sample widens the clock range although no one sees it.
    Pass(2, 70, 9, 3.6, GetParam().currentPage, GetParam().live);
    Pass(3, 45, 6, 1.2, GetParam().currentPage, GetParam().live);
    EXPECT_EQ(ShownOnPanels(page_->Panels()), before);
    EXPECT_TRUE(page_->Panels().DisplayBehind());
    EXPECT_EQ(GraphSampleCounts(page_->Panels()), GraphSampleCounts(shownTwin_->Panels()));
    // Three passes give three samples in every series, including the two passes taken while the
    // page was unseen.
    EXPECT_EQ(GraphSampleCounts(page_->Panels()), (std::vector<std::size_t>{3, 3, 3, 3}));

    ShowSummary();
    const PanelDisplay shown = ShownOnPanels(page_->Panels());
    EXPECT_EQ(shown, ShownOnPanels(shownTwin_->Panels()));
    EXPECT_TRUE(shown.texts.contains(QStringLiteral("1.2GHZ")));
    EXPECT_FALSE(page_->Panels().DisplayBehind());
    const auto [cpu, memory] = page_->Panels().Graphs();
    const auto [twinCpu, twinMemory] = shownTwin_->Panels().Graphs();
    // The graph's bounds are not part of PanelDisplay, so they are compared on their own.
    EXPECT_EQ(memory->Minimum(), twinMemory->Minimum());
    EXPECT_EQ(memory->Maximum(), twinMemory->Maximum());

    // Shown again with nothing new, the panels are not set a second time.
    ShowSummary();
    EXPECT_EQ(ShownOnPanels(page_->Panels()), shown);
}

INSTANTIATE_TEST_SUITE_P(Unseen, SummaryPageHiddenTest,
                         ::testing::Values(HiddenCase{"another page current", kServicesPage, true},
                                           HiddenCase{"window off screen", kSummaryPage, false}),
                         [](const ::testing::TestParamInfo<HiddenCase>& info) {
                             // The name depends on live alone, so the two values must keep
                             // different live settings: GoogleTest requires unique names within a
                             // suite.
                             return info.param.live ? std::string("AnotherPageCurrent")
                                                    : std::string("OffScreen");
                         });

}  // namespace
}  // namespace kavo::host::linux_client
