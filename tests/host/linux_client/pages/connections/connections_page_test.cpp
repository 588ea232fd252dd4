/*
 * Tests how the Connections page follows its surroundings: the stored update speed, the filter
 * text, and whether it is the current page. The first fixture builds the page alone with a fake
 * context and a pass under the test's control, so passes can be counted. The second puts the real
 * page in a window and drives it through page switches, the settings box and the filter box. Both
 * look into the widget's internal state to see the timer and the collector.
 */
#include "host/linux_client/pages/connections/connections_page.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "host/linux_client/pages/connections/connections_widget_impl.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/pages/connections/connections_widget_fixture.h"
#include "tests/host/linux_client/pages/settings/settings_page_test_peer.h"
#include "tests/host/linux_client/support/fake_page_context.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using namespace connections_testing;

// Being the page context itself, the fixture lets a test write settings_ and filter_ directly. The
// values a page should start with must be set before Build.
struct ConnectionsPageAlone : ::testing::Test, test::FakePageContext {
    // Declared first and therefore destroyed last: the page's collector calls into this object
    // through a captured pointer, so it has to outlive both page and widget.
    HeldPass pass;
    std::unique_ptr<ConnectionsPage> page;
    std::unique_ptr<QWidget> widget;

    void Build() {
        ConnectionsWidgetSeams seams;
        seams.pass = pass.AsPass();
        page = std::make_unique<ConnectionsPage>(MakeContext(), std::move(seams));
        widget.reset(page->Build());
    }
    ConnectionsWidget::Impl& d() { return page->Widget()->State(); }
    // Lets a waiting pass go first, because a collector thread stuck in it could not be joined.
    // The widget then goes while page and pass still exist.
    ~ConnectionsPageAlone() override {
        pass.Hold(false);
        widget.reset();
    }
};

TEST_F(ConnectionsPageAlone, TheStoredSpeedAndFilterReachTheWidgetWhenBuilt) {
    settings_.updateSpeed = core::UpdateSpeed::slow;
    filter_ = QStringLiteral(" ssh ");
    Build();
    EXPECT_EQ(page->Index(), kConnectionsPage);
    // The slow speed is 2000 ms, and the filter's outer spaces are trimmed on the way to the
    // widget.
    EXPECT_EQ(d().refreshTimer->interval(), 2000);
    EXPECT_EQ(d().filterText, QStringLiteral("ssh"));
    EXPECT_EQ(page->RunningWorkerCount(), 0);

    page->SetCurrent(true);
    EXPECT_TRUE(d().refreshTimer->isActive());
    EXPECT_EQ(page->RunningWorkerCount(), 1);
    ASSERT_TRUE(pass.WaitStarted(1));

    // A settings change other than the speed asks for nothing.
    SpinFor(50ms);
    // The 150 ms spent around this call are far below the 2000 ms interval, so a second pass could
    // not come from the timer, only from ApplySettings itself.
    page->ApplySettings();
    SpinFor(100ms);
    EXPECT_EQ(pass.Started(), 1);
    settings_.updateSpeed = core::UpdateSpeed::paused;
    page->ApplySettings();
    EXPECT_TRUE(d().paused);
    EXPECT_FALSE(d().refreshTimer->isActive());
    // Paused stops the timer but not a refresh asked for by hand, so the count still goes to 2.
    page->RefreshNow();
    ASSERT_TRUE(pass.WaitStarted(2));

    // Stopping asks the collector to end and joining waits for it, so the stop has to come first.
    page->StopWorkers();
    page->JoinWorkers();
    EXPECT_EQ(page->RunningWorkerCount(), 0);
}

class ConnectionsPageInWindow : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        // The base comes first, so that its temporary home is in place when the window is created.
        TemporaryHome::SetUp();
        window_ = testing::MakeWindow();
    }
    void TearDown() override { window_.reset(); }
    // The window builds the page when it is first shown. The page declares no meta-object, so
    // it is told apart by its type.
    ConnectionsWidget* FindPage() {
        for (QWidget* child : window_->findChildren<QWidget*>()) {
            if (auto* page = dynamic_cast<ConnectionsWidget*>(child)) return page;
        }
        return nullptr;
    }
    // Valid only after ShowPage has built the page and connections_ has been set from FindPage;
    // until then the pointer is null.
    ConnectionsWidget::Impl& d() { return connections_->State(); }

    std::unique_ptr<TaskManagerWindow> window_;
    ConnectionsWidget* connections_ = nullptr;
};

TEST_F(ConnectionsPageInWindow, SwitchingPagesStartsAndStopsTheCollector) {
    window_->ShowPage(kSummaryPage);
    EXPECT_EQ(FindPage(), nullptr) << "a page never shown is not built";
    EXPECT_EQ(window_->RunningWorkerCount(), 0);
    window_->ShowPage(kConnectionsPage);
    connections_ = FindPage();
    ASSERT_NE(connections_, nullptr);
    EXPECT_TRUE(d().pageActive);
    EXPECT_TRUE(d().refreshTimer->isActive());
    EXPECT_TRUE(connections_->CollectorRunning());
    // Remembered before the switch, so the comparison at the end shows that leaving the page
    // itself raised the generation.
    const std::uint64_t generation = d().collector.requestGeneration;
    window_->ShowPage(kProcessesPage);
    EXPECT_FALSE(d().pageActive);
    EXPECT_FALSE(d().refreshTimer->isActive());
    // Results of passes begun before the switch are now stale.
    EXPECT_GT(d().collector.requestGeneration, generation);
}

TEST_F(ConnectionsPageInWindow, TheSettingsSpeedAndTheFilterBoxReachThePage) {
    window_->ShowPage(kConnectionsPage);
    connections_ = FindPage();
    ASSERT_NE(connections_, nullptr);
    QComboBox* speed = SettingsPageTestPeer::UpdateSpeed(*window_);
    ASSERT_NE(speed, nullptr);
    // Positions in the speed box: 3 gives 2000 ms, 0 gives 250 ms and 4 pauses.
    speed->setCurrentIndex(3);
    EXPECT_EQ(d().refreshTimer->interval(), 2000);
    speed->setCurrentIndex(0);
    EXPECT_EQ(d().refreshTimer->interval(), 250);
    speed->setCurrentIndex(4);
    EXPECT_TRUE(d().paused);

    auto* filter = window_->findChild<QLineEdit*>(QStringLiteral("CommandBarFilter"));
    ASSERT_NE(filter, nullptr);
    // Leaves the page before typing, so the test also shows that the filter reaches a page that is
    // built but not on screen.
    window_->ShowPage(kSummaryPage);
    filter->setText(QStringLiteral(" firefox "));
    EXPECT_EQ(d().filterText, QStringLiteral("firefox"));
}

}  // namespace
}  // namespace kavo::host::linux_client
