#include <gtest/gtest.h>

#include <QLabel>
#include <QStackedWidget>
#include <algorithm>
#include <iterator>
#include <map>
#include <string>

#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {

// Failure messages name the step by its number in the pass.
void PrintTo(Refreshed step, std::ostream* out) { *out << "step " << static_cast<int>(step); }

namespace {

using Peer = TaskManagerWindowTestPeer;
using Steps = std::vector<Refreshed>;
using enum Refreshed;
constexpr std::int64_t kSecond = 1'000'000'000;

// What every pass brings up to date, whatever the page and visibility: the histories and the
// graphs that keep scrolling, the Processes rows, the status line, in the order the pass runs
// them. The first pass also swaps the Summary waiting view for its content.
const Steps kAlways = {PassStarted,
                       ProcessHistory,
                       DeviceList,
                       ExitTimes,
                       SummarySampleClock,
                       SummaryPanels,
                       SummaryMeters,
                       PerformanceDeviceRows,
                       ProcessorGraphs,
                       ProcessesRows,
                       ProcessInspector,
                       GraphTimeline,
                       Popout,
                       StatusLine,
                       GraphScrollPhase};

// Summary's own steps, in its order; the last runs on the first pass only.
const Steps kSummarySteps = {ExitTimes,     SummarySampleClock, SummaryPanels,
                             SummaryMeters, SummaryTiles,       SummaryContentShown};

// The steps of `pass` that are among `owned`, in the order the pass ran them.
Steps Only(const Steps& pass, const Steps& owned) {
    Steps kept;
    std::copy_if(pass.begin(), pass.end(), std::back_inserter(kept), [&](Refreshed step) {
        return std::find(owned.begin(), owned.end(), step) != owned.end();
    });
    return kept;
}

Steps With(Steps steps, std::initializer_list<Refreshed> more) {
    steps.insert(steps.end(), more);
    std::sort(steps.begin(), steps.end());
    return steps;
}

class RefreshPassTest : public testing::TemporaryHome {
  protected:
    void Open(StartupOptions options = {}) {
        window_ = testing::MakeWindow(options);
        Peer::SpyOnSteps(*window_, [this](Refreshed step) { steps_.push_back(step); });
        Peer::FeedFlightRecorder(
            *window_, [this](const core::SystemSnapshot& s) { recorded_.push_back(s.sampledAt); });
    }
    void TearDown() override { window_.reset(); }

    // Delivers a sample through the mailbox and returns the steps of its pass.
    Steps Pass(std::int64_t seconds) {
        steps_.clear();
        window_->EnqueueSnapshot(
            test::SnapshotBuilder().SampledAt(seconds * kSecond).Process(1, "init").Cpu(3).Share());
        QCoreApplication::processEvents();
        return steps_;
    }
    Steps Rerun() {
        steps_.clear();
        Peer::RefreshAllPages(*window_, *TaskManagerWindowTestPeer::DisplayedSnapshot(*window_));
        return steps_;
    }

    std::unique_ptr<TaskManagerWindow> window_;
    Steps steps_;
    std::vector<std::int64_t> recorded_;
};

TEST_F(RefreshPassTest, HiddenWindowRefreshesOnlyTheAlwaysSteps) {
    Open();
    window_->ShowPage(kServicesPage);
    EXPECT_EQ(Pass(1), With(kAlways, {FlightRecorder, SummaryContentShown}));
    EXPECT_FALSE(window_->ShouldRefreshLive());
}

TEST_F(RefreshPassTest, ShownWindowRefreshesTheCurrentPage) {
    Open();
    window_->show();
    ASSERT_TRUE(testing::WaitFor([&] { return window_->IsWindowPresent(); }));
    window_->ShowPage(kServicesPage);
    EXPECT_EQ(Pass(1), With(kAlways, {FlightRecorder, SummaryTiles, ProcessDetailsPane, CurrentPage,
                                      SummaryContentShown}));
    window_->ShowPage(kPerformancePage);
    EXPECT_EQ(Pass(2), With(kAlways, {FlightRecorder, SummaryTiles, ProcessDetailsPane,
                                      PerformanceSelection}));
    window_->ShowPage(kInstalledAppsPage);
    EXPECT_EQ(Pass(3),
              With(kAlways, {FlightRecorder, SummaryTiles, ProcessDetailsPane, CurrentPage}));
    int applied = 0;
    Peer::FeedInstalledApps(*window_, [&](const core::SystemSnapshot&) { ++applied; });
    EXPECT_EQ(Pass(4),
              With(kAlways, {FlightRecorder, SummaryTiles, ProcessDetailsPane, CurrentPage}));
    EXPECT_EQ(applied, 1);
}

TEST_F(RefreshPassTest, AutomationRefreshesPowerAndSystemInfoOnAnyPage) {
    StartupOptions options;
    options.automation = true;
    Open(options);
    window_->ShowPage(kSummaryPage);
    EXPECT_EQ(Pass(1), With(kAlways, {FlightRecorder, SummaryTiles, PowerPage, ProcessDetailsPane,
                                      SystemInfoForAutomation, SummaryContentShown}));
    int power = 0;
    Peer::FeedPowerAndFreq(*window_, [&](const core::SystemSnapshot&) { ++power; });
    EXPECT_EQ(Pass(2), With(kAlways, {FlightRecorder, SummaryTiles, PowerPage, ProcessDetailsPane,
                                      SystemInfoForAutomation}));
    EXPECT_EQ(power, 1);
}

TEST_F(RefreshPassTest, RecordedPageRefreshesWhileAnotherIsShown) {
    Open();
    window_->ShowPage(kSummaryPage);
    Peer::SetRecordedPage(*window_, kPerformancePage);
    EXPECT_EQ(Pass(1), With(kAlways, {FlightRecorder, SummaryTiles, ProcessDetailsPane,
                                      PerformanceSelection, SummaryContentShown}));
    int power = 0;
    Peer::FeedPowerAndFreq(*window_, [&](const core::SystemSnapshot&) { ++power; });
    Peer::SetRecordedPage(*window_, kPowerPage);
    EXPECT_EQ(Pass(2),
              With(kAlways, {FlightRecorder, SummaryTiles, PowerPage, ProcessDetailsPane}));
    EXPECT_EQ(power, 1);
}

TEST_F(RefreshPassTest, StepsRunInOrder) {
    Open();
    auto* stack = new QStackedWidget(window_.get());
    auto* waiting = new QLabel(QStringLiteral("Waiting for all sensors to report..."), stack);
    auto* content = new QWidget(stack);
    stack->addWidget(waiting);
    stack->addWidget(content);
    Peer::SetSummaryStack(*window_, stack, content);
    const Steps first = Pass(1);
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
    // The first pass ends Summary's steps by swapping the waiting view for the content.
    const Steps summary = Only(first, kSummarySteps);
    ASSERT_FALSE(summary.empty());
    EXPECT_EQ(summary.back(), SummaryContentShown);
    EXPECT_EQ(stack->currentWidget(), content);
    EXPECT_EQ(first.back(), GraphScrollPhase);
    const Steps second = Pass(2);
    EXPECT_EQ(second.back(), GraphScrollPhase);
    // Later passes leave the Summary stack alone.
    EXPECT_EQ(std::count(second.begin(), second.end(), SummaryContentShown), 0);
}

// The window's steps frame the pass, and each page runs its own steps in its own order.
TEST_F(RefreshPassTest, EachPageKeepsTheOrderOfItsSteps) {
    Open();
    window_->ShowPage(kSummaryPage);
    // A recording keeps the window live and makes Performance follow while Summary is current.
    Peer::SetRecordedPage(*window_, kPerformancePage);
    const Steps pass = Pass(1);
    const struct {
        const char* owner;
        Steps steps;
    } owners[] = {
        {"window",
         {PassStarted, ProcessHistory, DeviceList, GraphTimeline, Popout, StatusLine,
          GraphScrollPhase}},
        {"summary", kSummarySteps},
        {"performance", {PerformanceDeviceRows, ProcessorGraphs, PerformanceSelection}},
        {"processes", {ProcessesRows, ProcessInspector, ProcessDetailsPane}},
        {"flight recorder", {FlightRecorder}},
    };
    for (const auto& owner : owners) EXPECT_EQ(Only(pass, owner.steps), owner.steps) << owner.owner;
}

// What one page's steps need of another's and of the window's.
TEST_F(RefreshPassTest, CrossPageRulesHold) {
    Open();
    Peer::SetRecordedPage(*window_, kPerformancePage);
    const Steps pass = Pass(1);
    const auto at = [&](Refreshed step) {
        const auto found = std::find(pass.begin(), pass.end(), step);
        EXPECT_NE(found, pass.end()) << "missing step " << static_cast<int>(step);
        return found - pass.begin();
    };
    // The device list comes before its readers.
    for (Refreshed reader : {SummaryTiles, PerformanceDeviceRows, PerformanceSelection})
        EXPECT_LT(at(DeviceList), at(reader)) << static_cast<int>(reader);
    // The sample clock decides whether this sample extends the histories before any is fed.
    for (Refreshed feed : {SummaryPanels, PerformanceDeviceRows, ProcessorGraphs})
        EXPECT_LT(at(SummarySampleClock), at(feed)) << static_cast<int>(feed);
    // The histories are fed before the detail area copies them into its graphs.
    EXPECT_LT(at(PerformanceDeviceRows), at(PerformanceSelection));
    EXPECT_LT(at(ProcessorGraphs), at(PerformanceSelection));
    // The scroll phase goes last, onto every graph the pass fed.
    EXPECT_EQ(pass.back(), GraphScrollPhase);
}

// A unit or per-core switch re-runs the pass over the sample already shown: no history and
// no recorder gains it twice.
TEST_F(RefreshPassTest, RerunAddsNoHistoryPointAndNoRecorderSample) {
    Open();
    Pass(1);
    ASSERT_EQ(recorded_, std::vector<std::int64_t>{kSecond});
    const auto sequence = window_->History().Entries().back().sequence;
    EXPECT_EQ(Rerun(), kAlways);
    window_->LiveSettings().perCoreCpuStatistics = true;
    window_->PrepareDisplayedSnapshot();
    EXPECT_EQ(Rerun(), kAlways);
    EXPECT_EQ(recorded_, std::vector<std::int64_t>{kSecond});
    ASSERT_EQ(window_->History().Entries().size(), 1u);
    EXPECT_GT(window_->History().Entries().back().sequence, sequence);
    Pass(2);
    EXPECT_EQ(recorded_, (std::vector<std::int64_t>{kSecond, 2 * kSecond}));
    EXPECT_EQ(window_->History().Entries().size(), 2u);
}

// Every history and the graphs' scroll edge come out the same whether or not the device pages
// take the samples: nothing the graphs read waits on a page's turn in the pass.
TEST_F(RefreshPassTest, HistoriesAndScrollDoNotDependOnThePageList) {
    struct Run {
        std::unique_ptr<TaskManagerWindow> window;
        std::vector<std::unique_ptr<Page>> takenOut;
    };
    const auto open = [](std::initializer_list<int> without) {
        Run run{testing::MakeWindow(), {}};
        for (int index : without)
            run.takenOut.push_back(Peer::TakeOutOfPageList(*run.window, index));
        return run;
    };
    const auto sample = [](std::int64_t second) {
        test::SnapshotBuilder builder;
        builder.SampledAt(second * kSecond)
            .Cadence(kSecond)
            .LogicalProcessors(2)
            .CpuDevice(double(2 * second))
            .Disk("sda", double(100 * second), 50);
        return builder.Share();
    };
    // Six passes one second apart, then a gap, then two samples queued at once.
    const auto feed = [&](TaskManagerWindow& window) {
        for (std::int64_t second = 1; second <= 6; ++second) {
            window.EnqueueSnapshot(sample(second));
            QCoreApplication::processEvents();
        }
        window.EnqueueSnapshot(sample(20));
        window.EnqueueSnapshot(sample(21));
        ASSERT_TRUE(testing::WaitFor([&] {
            const auto shown = Peer::DisplayedSnapshot(window);
            return shown && shown->sampledAt == 21 * kSecond;
        }));
    };
    using Points = std::vector<std::pair<std::uint64_t, bool>>;
    struct Outcome {
        std::map<std::string, Points> devices;
        std::map<std::uint16_t, Points> processors;
        std::uint64_t scrollTarget = 0;
        std::uint64_t scrollPosition = 0;
        bool operator==(const Outcome&) const = default;
    };
    const auto points = [](const SampleHistory& history) {
        Points kept;
        for (const HistorySample& point : history.primary)
            kept.emplace_back(point.sequence, point.marker);
        return kept;
    };
    const auto outcome = [&](const TaskManagerWindow& window) {
        Outcome result;
        for (const auto& [key, history] : window.Histories().devices)
            result.devices[key.id] = points(history);
        for (const auto& [number, history] : window.Histories().processors)
            result.processors[number] = points(history);
        result.scrollTarget = Peer::ScrollTarget(window);
        result.scrollPosition = Peer::ScrollPosition(window);
        return result;
    };

    Run all = open({});
    feed(*all.window);
    const Outcome expected = outcome(*all.window);
    const Points cpu = expected.devices.at("cpu0");
    ASSERT_EQ(cpu.size(), 8u);
    EXPECT_EQ(cpu[6], std::make_pair(std::uint64_t(20 * kSecond), true)) << "marked after the gap";
    EXPECT_EQ(cpu[7], std::make_pair(std::uint64_t(21 * kSecond), false));
    ASSERT_EQ(expected.processors.size(), 2u);
    EXPECT_EQ(expected.processors.at(0).size(), 8u);
    EXPECT_EQ(expected.scrollTarget, std::uint64_t(6 * kSecond));

    for (const std::initializer_list<int> without : {std::initializer_list<int>{kSummaryPage},
                                                     {kPerformancePage},
                                                     {kSummaryPage, kPerformancePage}}) {
        Run fewer = open(without);
        feed(*fewer.window);
        EXPECT_EQ(outcome(*fewer.window), expected)
            << "without " << *without.begin() << " of " << without.size();
        fewer.takenOut.clear();
    }
    all.takenOut.clear();
}

}  // namespace
}  // namespace kavo::host::linux_client
