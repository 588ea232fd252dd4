#include <gtest/gtest.h>

#include <QLabel>
#include <QStackedWidget>

#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using Peer = TaskManagerWindowTestPeer;
using Steps = std::vector<int>;
constexpr std::int64_t kSecond = 1'000'000'000;

// The steps that run on every pass, whatever the page and visibility. The first pass also
// leaves the Summary waiting view (step 24).
const Steps kAlways = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 16, 17, 21, 23};

Steps With(Steps steps, std::initializer_list<int> more) {
    steps.insert(steps.end(), more);
    std::sort(steps.begin(), steps.end());
    return steps;
}

class RefreshPassTest : public testing::TemporaryHome {
  protected:
    void Open(StartupOptions options = {}) {
        window_ = testing::MakeWindow(options);
        Peer::SpyOnSteps(*window_, [this](int step) { steps_.push_back(step); });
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
        Peer::RefreshAllPages(*window_, *window_->DisplayedSnapshot());
        return steps_;
    }

    std::unique_ptr<TaskManagerWindow> window_;
    Steps steps_;
    std::vector<std::int64_t> recorded_;
};

TEST_F(RefreshPassTest, HiddenWindowRefreshesOnlyTheAlwaysSteps) {
    Open();
    window_->ShowPage(6);
    EXPECT_EQ(Pass(1), With(kAlways, {11, 24}));
    EXPECT_FALSE(window_->ShouldRefreshLive());
}

TEST_F(RefreshPassTest, ShownWindowRefreshesTheCurrentPage) {
    Open();
    window_->show();
    ASSERT_TRUE(testing::WaitFor([&] { return window_->IsWindowPresent(); }));
    window_->ShowPage(6);
    EXPECT_EQ(Pass(1), With(kAlways, {11, 14, 18, 19, 24}));
    window_->ShowPage(1);
    EXPECT_EQ(Pass(2), With(kAlways, {11, 14, 18, 22}));
    // Installed Apps refreshes only once its page exists.
    window_->ShowPage(10);
    EXPECT_EQ(Pass(3), With(kAlways, {11, 14, 18}));
    int applied = 0;
    Peer::FeedInstalledApps(*window_, [&](const core::SystemSnapshot&) { ++applied; });
    EXPECT_EQ(Pass(4), With(kAlways, {11, 14, 18, 19}));
    EXPECT_EQ(applied, 1);
}

TEST_F(RefreshPassTest, AutomationRefreshesPowerAndSystemInfoOnAnyPage) {
    StartupOptions options;
    options.automation = true;
    Open(options);
    window_->ShowPage(0);
    EXPECT_EQ(Pass(1), With(kAlways, {11, 14, 18, 20, 24}));
    int power = 0;
    Peer::FeedPowerAndFreq(*window_, [&](const core::SystemSnapshot&) { ++power; });
    EXPECT_EQ(Pass(2), With(kAlways, {11, 14, 15, 18, 20}));
    EXPECT_EQ(power, 1);
}

TEST_F(RefreshPassTest, RecordedPageRefreshesWhileAnotherIsShown) {
    Open();
    window_->ShowPage(0);
    Peer::SetRecordedPage(*window_, 1);
    EXPECT_EQ(Pass(1), With(kAlways, {11, 14, 18, 22, 24}));
    int power = 0;
    Peer::FeedPowerAndFreq(*window_, [&](const core::SystemSnapshot&) { ++power; });
    Peer::SetRecordedPage(*window_, 7);
    EXPECT_EQ(Pass(2), With(kAlways, {11, 14, 15, 18}));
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
    EXPECT_EQ(first.back(), 24);
    EXPECT_EQ(stack->currentWidget(), content);
    EXPECT_EQ(Pass(2).back(), 23);  // later passes leave the Summary stack alone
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

}  // namespace
}  // namespace kavo::host::linux_client
