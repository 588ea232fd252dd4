/*
 * Switches pages on a real window and checks what follows: title, command bar, rail, remembered
 * page, sample inspection and the refresh steps that run. SetUp builds the window and then hooks a
 * spy into its page refreshes, which appends step names to a list the tests clear before the
 * switch they measure. The window starts without a snapshot, and a switch then refreshes nothing,
 * so tests of refreshing must set a snapshot first. Tests that send keys or mouse events first
 * show and activate the window, and summary cards are registered by hand through the peer.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QVariant>
#include <map>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/settings/settings_interlude.h"
#include "host/linux_client/pages/summary/summary_tiles.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_access.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using Peer = TaskManagerWindowTestPeer;
using Target = TaskManagerWindow::SummaryCardTarget;

class PageSwitchingTest : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        // The base part runs first, so that whatever it prepares is in place when the window is
        // constructed.
        TemporaryHome::SetUp();
        window_ = testing::MakeWindow();
        // Hooked in after construction, so steps run while the window was being built are not in
        // the list.
        Peer::SpyOnPageRefreshes(*window_,
                                 [this](const char* step) { refreshes_.push_back(step); });
    }
    // The window must go before the other members: its spy appends to refreshes_, which is
    // declared later than window_ and would otherwise be destroyed while the window still exists.
    void TearDown() override { window_.reset(); }

    template <typename T>
    T* Find(const char* name) {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }
    int Current() { return Find<QStackedWidget>("PageStack")->currentIndex(); }
    // Keyboard focus is given only inside an active window, so hasFocus would stay false without
    // this wait. A failed assertion here leaves just this helper, not the test that called it.
    void ShowActive() {
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    std::unique_ptr<TaskManagerWindow> window_;
    std::vector<std::string> refreshes_;
};

TEST_F(PageSwitchingTest, EveryPageSetsTitleCommandBarAndHooks) {
    struct Row {
        const char* title;
        const char* placeholder;  // null: filter box hidden
    };
    // Indexed by page, 0 to 14, so the order must match the page constants.
    const Row rows[] = {
        {"Summary", nullptr},
        {"Performance", nullptr},
        {"Processes", "Filter by name, user, or PID"},
        {"System Info", nullptr},
        {"Startup apps", "Filter startup apps"},
        {"Users", "Filter users"},
        {"Services", "Filter services"},
        {"Power & Freq", nullptr},
        {"Flight Recorder", nullptr},
        {"Connections", "Filter by process name"},
        {"Installed Apps", "Filter applications"},
        {"Drivers", "Filter drivers"},
        {"Disk Space", nullptr},
        {"Benchmarks", nullptr},
        {"Settings", nullptr},
    };
    // Holds the last state each page was told; a name is missing until its page has been told
    // something.
    std::map<std::string, bool> active;
    // Pages not built yet learn whether they are current through the page interface, and give
    // their filter placeholder before they are built.
    class ActivePage final : public Page {
      public:
        ActivePage(int index, std::function<void(bool)> told, const char* placeholder)
            : index_(index), told_(told), placeholder_(placeholder) {}
        int Index() const override { return index_; }
        const char* Name() const override { return "active"; }
        QWidget* Build() override { return nullptr; }
        void Refresh(const core::SystemSnapshot&) override {}
        void SetCurrent(bool current) override { told_(current); }
        const char* FilterPlaceholder() const override { return placeholder_; }

      private:
        int index_;
        std::function<void(bool)> told_;
        const char* placeholder_;
    };
    const std::pair<int, const char*> collecting[] = {{kConnectionsPage, "connections"},
                                                      {kInstalledAppsPage, "installed"},
                                                      {kDriversPage, "drivers"}};
    for (const auto& [index, name] : collecting) {
        ASSERT_NE(window_->PageAt(index), nullptr);
        Peer::ReplacePage(*window_,
                          std::make_unique<ActivePage>(
                              index, [&active, name = name](bool on) { active[name] = on; },
                              window_->PageAt(index)->FilterPlaceholder()));
    }
    auto* filter = Find<QLineEdit>("CommandBarFilter");
    auto* rail = Find<QListWidget>("NavigationList");
    filter->setText(QStringLiteral("kept"));
    QString placeholder = filter->placeholderText();
    // Going down checks the placeholder that hidden pages leave behind: page 3 must still hold
    // "Filter startup apps" from page 4, and page 8 "Filter by process name" from page 9. Pages 14
    // to 12 must hold the text read before the loop.
    for (int page = 14; page >= 0; --page) {
        const Row& row = rows[page];
        window_->ShowPage(page);
        SCOPED_TRACE(row.title);
        EXPECT_EQ(Current(), page);
        EXPECT_TRUE(TaskManagerWindowTestPeer::WasPageVisited(*window_, page));
        EXPECT_EQ(Find<QLabel>("CommandBarTitle")->text(), QString::fromUtf8(row.title));
        // isVisibleTo tells whether the box would be seen if the window were shown, so the check
        // works on a window that is still hidden.
        EXPECT_EQ(filter->isVisibleTo(window_.get()), row.placeholder != nullptr);
        EXPECT_TRUE(filter->isEnabled());
        // Hidden pages leave the placeholder as it was; the text is never cleared.
        if (row.placeholder) placeholder = QString::fromUtf8(row.placeholder);
        EXPECT_EQ(filter->placeholderText(), placeholder);
        EXPECT_EQ(filter->text(), QStringLiteral("kept"));
        EXPECT_EQ(Find<QPushButton>("ProcessViewButton")->isVisibleTo(window_.get()), page == 2);
        // Startup apps, Users and Services, pages 4 to 6, are the ones with a page action, and Run
        // New Task appears along with it.
        const bool actions = page >= 4 && page <= 6;
        EXPECT_EQ(Find<QPushButton>("PageActionButton")->isVisibleTo(window_.get()), actions);
        EXPECT_EQ(Find<QPushButton>("RunNewTaskButton")->isVisibleTo(window_.get()), actions);
        EXPECT_EQ(Find<QPushButton>("SettingsButton")->isChecked(), page == 14);
        // Settings has no row to select. The rail may keep its current row from before, so the
        // selection is what gets checked.
        if (page == 14)
            EXPECT_TRUE(rail->selectedItems().isEmpty());
        else
            EXPECT_EQ(rail->currentRow(), page);
        // The Settings content is asked for its state, while the three replaced pages were told
        // theirs. Both end up in one map for a single comparison.
        active["interlude"] = window_->Settings()->Content()->IsArmed();
        // In the first round, page 14, the map must already hold false for the three collecting
        // pages. A page therefore has to be told when it is not current as well as when it is.
        EXPECT_EQ(active, (std::map<std::string, bool>{{"connections", page == 9},
                                                       {"installed", page == 10},
                                                       {"drivers", page == 11},
                                                       {"interlude", page == 14}}));
    }
    EXPECT_TRUE(refreshes_.empty()) << "no snapshot, no refresh";
}

TEST_F(PageSwitchingTest, PageActionButtonFollowsTheServiceRow) {
    window_->ShowPage(kStartupPage);
    auto* action = Find<QPushButton>("PageActionButton");
    EXPECT_EQ(action->text(), QStringLiteral("Enable / Disable"));
    // Nothing has been selected, so the button has its label but no row to act on.
    EXPECT_FALSE(action->isEnabled());
    window_->ShowPage(kUsersPage);
    EXPECT_EQ(action->text(), QStringLiteral("Disconnect"));
    EXPECT_FALSE(action->isEnabled());

    QTableWidget* table = Peer::ServicesTable(*window_);
    ASSERT_NE(table, nullptr);
    // The three records differ in what decides the button: the first has a display name but no
    // unit name, the second has a unit name, and the third is the same unit in the failed state.
    core::ServiceSnapshot sysv;
    sysv.displayName = "cron";
    core::ServiceSnapshot unit;
    unit.unitName = "ssh.service";
    core::ServiceSnapshot failed = unit;
    failed.state = core::ServiceState::failed;
    Peer::SetServiceRows(*window_, {sysv, unit, failed});
    // The table is filled by hand so that rows 0 to 2 line up with the three records. Without a
    // snapshot, the switch to Services below does not refresh it.
    table->setRowCount(3);
    table->setColumnCount(1);
    for (int row = 0; row < 3; ++row) table->setItem(row, 0, new QTableWidgetItem);
    window_->ShowPage(kServicesPage);

    // Row 0 is refused with a reason, row 2 without one. Going from row 0 to row 1 also checks
    // that the old tooltip is cleared.
    const std::tuple<int, bool, const char*> cases[] = {
        {0, false, "Starting and stopping services needs systemd."},
        {1, true, ""},
        {2, false, ""},
    };
    for (const auto& [row, enabled, tooltip] : cases) {
        table->setCurrentCell(row, 0);
        // Called directly, so the result does not depend on whether the selection change has
        // already updated the button.
        window_->UpdatePageActionButton();
        EXPECT_EQ(action->text(), QStringLiteral("Start / Stop"));
        EXPECT_EQ(action->isEnabled(), enabled) << row;
        EXPECT_EQ(action->toolTip(), QString::fromUtf8(tooltip)) << row;
    }
    // A page without an action must empty the label and disable the button, or the last Services
    // state would linger in it.
    window_->ShowPage(kDiskSpacePage);
    EXPECT_TRUE(action->text().isEmpty());
    EXPECT_FALSE(action->isEnabled());
}

TEST_F(PageSwitchingTest, SettingsRemembersTheMainPageBeforeIt) {
    window_->ShowPage(kUsersPage);
    window_->ShowPage(kSettingsPage);
    EXPECT_EQ(window_->Settings()->PageBefore(), kUsersPage);
    window_->ShowPage(kSettingsPage);  // from Settings itself: not overwritten
    EXPECT_EQ(window_->Settings()->PageBefore(), kUsersPage);

    // With the Settings content in its own open dialog, the button stays checked everywhere;
    // switching to Settings hides the dialog and docks the content.
    QWidget dialog;
    Peer::SetSettingsDialog(*window_, &dialog);
    dialog.show();
    window_->ShowPage(kSystemInfoPage);
    EXPECT_TRUE(Find<QPushButton>("SettingsButton")->isChecked());
    window_->ShowPage(kSettingsPage);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(Find<QPushButton>("SettingsButton")->isChecked());
    EXPECT_EQ(window_->Settings()->PageBefore(), kSystemInfoPage);
    // The dialog is a local and is gone when the test returns, while the window lives until
    // TearDown, so the window must give up the pointer first.
    Peer::SetSettingsDialog(*window_, nullptr);
}

TEST_F(PageSwitchingTest, OnlyASwitchToSummaryKeepsTheInspection) {
    // There has to be a kept sample before the inspector has anything to inspect.
    Peer::KeepSummarySample(*window_, 41);
    window_->ShowPage(kSummaryPage);
    window_->Summary()->Inspector().InspectNewestSample(0);
    ASSERT_TRUE(window_->Summary()->Inspection().Active());
    // Summary is already showing, and choosing it again must not count as leaving it.
    window_->ShowPage(kSummaryPage);
    EXPECT_TRUE(window_->Summary()->Inspection().Active());
    window_->ShowPage(kPerformancePage);
    EXPECT_FALSE(window_->Summary()->Inspection().Active());
    // Started again while Performance is on screen. The switch to Settings must end it too, so
    // what counts is where the switch goes, not that it leaves Summary.
    window_->Summary()->Inspector().InspectNewestSample(1);
    window_->ShowPage(kSettingsPage);
    EXPECT_FALSE(window_->Summary()->Inspection().Active());
}

TEST_F(PageSwitchingTest, MouseBackLandsOnSummaryAndForwardWraps) {
    ShowActive();
    // The press lands on a child widget, so the window has to notice the navigation buttons over
    // its children and not just over itself.
    QWidget* target = Find<QListWidget>("NavigationList")->viewport();
    // Back goes to page 0 from anywhere: 5 gives 0, not 4. Forward adds one, as in 3 to 4, and
    // wraps from 13, the last page with a row, to 0. Settings, 14, is left out of that round, and
    // Forward from it also gives 0.
    const std::tuple<int, Qt::MouseButton, int> cases[] = {
        {5, Qt::BackButton, 0},     {3, Qt::ForwardButton, 4}, {13, Qt::ForwardButton, 0},
        {14, Qt::ForwardButton, 0}, {14, Qt::BackButton, 0},   {0, Qt::ForwardButton, 1},
    };
    for (const auto& [from, button, to] : cases) {
        window_->ShowPage(from);
        QTest::mousePress(target, button, Qt::NoModifier, QPoint(5, 5));
        // Checked before the release, because the press alone has to navigate.
        EXPECT_EQ(Current(), to) << from << " " << int(button);
        QTest::mouseRelease(target, button, Qt::NoModifier, QPoint(5, 5));
    }
    // A widget outside the window is not the window's to navigate.
    QWidget other;
    other.show();
    window_->ShowPage(kUsersPage);
    QTest::mousePress(&other, Qt::BackButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(Current(), kUsersPage);
}

TEST_F(PageSwitchingTest, CardOpensOnlyOnAReleaseInsideIt) {
    ShowActive();
    // A child of stack page 0, so the card is hidden whenever another page is showing.
    auto* card = new QWidget(Find<QStackedWidget>("PageStack")->widget(0));
    card->setGeometry(10, 10, 100, 60);
    card->show();
    Peer::AddSummaryCardTarget(*window_, card, Target{std::nullopt, kPowerPage});
    window_->ShowPage(kSummaryPage);

    QTest::mousePress(card, Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    // The card is 100 wide, so x = 150 is outside it although the press was inside. Dragging off
    // the card cancels the opening.
    QTest::mouseRelease(card, Qt::LeftButton, Qt::NoModifier, QPoint(150, 30));
    EXPECT_EQ(Current(), kSummaryPage);
    QTest::mousePress(card, Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    // (99, 59) is the last point inside a 100 by 60 card, so this checks the edge as well as the
    // ordinary release.
    QTest::mouseRelease(card, Qt::LeftButton, Qt::NoModifier, QPoint(99, 59));
    EXPECT_EQ(Current(), kPowerPage);

    // A card with neither kind nor page still counts as a card.
    auto* empty = new QWidget(window_.get());
    Peer::AddSummaryCardTarget(*window_, empty, Target{});
    // The result says whether the widget is a registered card, not whether a page was opened: the
    // empty card gives true, the window itself gives false, and the page stays the same for both.
    EXPECT_TRUE(window_->Summary()->Cards().ActivateSummaryCard(empty));
    EXPECT_FALSE(window_->Summary()->Cards().ActivateSummaryCard(window_.get()));
    EXPECT_EQ(Current(), kPowerPage);
}

TEST_F(PageSwitchingTest, GraphCardKeysOpenInspectAndEnd) {
    ShowActive();
    auto* card = new QWidget(Find<QStackedWidget>("PageStack")->widget(0));
    card->setFocusPolicy(Qt::StrongFocus);
    card->show();
    Peer::AddSummaryGraphCard(*window_, 0, card, Target{std::nullopt, kPerformancePage});
    Peer::KeepSummarySample(*window_, 7);
    window_->ShowPage(kSummaryPage);
    card->setFocus();
    ASSERT_TRUE(card->hasFocus());

    // No inspection is running yet, so Space opens the card's page. Once one is active, the same
    // key ends it instead.
    QTest::keyClick(card, Qt::Key_Space);
    EXPECT_EQ(Current(), kPerformancePage);

    window_->ShowPage(kSummaryPage);
    // Leaving Summary hid the card and took its focus away, so it needs the focus again before the
    // next key.
    card->setFocus();
    QTest::keyClick(card, Qt::Key_Return);
    EXPECT_EQ(Current(), kSummaryPage);
    EXPECT_TRUE(window_->Summary()->Inspection().Active());
    // Inspecting also pins the sample, and Return must do both without leaving Summary.
    EXPECT_TRUE(Peer::SamplePinned(*window_));

    QTest::keyClick(card, Qt::Key_Space);
    EXPECT_FALSE(window_->Summary()->Inspection().Active());
    EXPECT_EQ(Current(), kSummaryPage) << "ending the inspection opens nothing";

    // A modifier, or a widget that is no Summary target, leaves the key alone.
    QTest::keyClick(card, Qt::Key_Space, Qt::ControlModifier);
    // The inspection has ended by now, so a plain Space would open Performance. Staying on Summary
    // shows that the modifier made the difference.
    EXPECT_EQ(Current(), kSummaryPage);
}

TEST_F(PageSwitchingTest, PressureCardOpensItsExplanationNotThePerformancePage) {
    auto* pressure = new QWidget(window_.get());
    auto* disk = new QWidget(window_.get());
    // The pressure card is told apart by its key: kind `other` together with the system pressure
    // id.
    Peer::AddSummaryDeviceCard(*window_, {core::DeviceKind::other, kSystemPressureDeviceId, 0},
                               pressure);
    Peer::AddSummaryDeviceCard(*window_, {core::DeviceKind::disk, "sda", 0}, disk);
    core::DeviceSnapshot sda;
    sda.key = {core::DeviceKind::disk, "sda", 0};
    // The disk gets an entry in the window's device list under the same key as its card. The
    // pressure card has none and must still be handled.
    TaskManagerWindowTestAccess::Devices(*window_).push_back(sda);
    window_->ShowPage(kSummaryPage);
    // True with the page unchanged means that the card took the activation without going to
    // Performance, as the disk card does next.
    EXPECT_TRUE(window_->Summary()->Cards().ActivateSummaryCard(pressure));
    EXPECT_EQ(Current(), kSummaryPage);
    EXPECT_TRUE(window_->Summary()->Cards().ActivateSummaryCard(disk));
    EXPECT_EQ(Current(), kPerformancePage);
}

TEST_F(PageSwitchingTest, ShownPageRefreshesFromTheCurrentSnapshot) {
    window_->ShowPage(kSummaryPage);
    EXPECT_TRUE(refreshes_.empty());
    // The same switch to Summary ran no step before this. From here on a snapshot sampled at 5 is
    // present, and switches can refresh.
    Peer::SetCurrentSnapshot(*window_, test::SnapshotBuilder().SampledAt(5).Share());
    // The step names show that a refresh ran; these callbacks show that the snapshot arrived. The
    // recorder's also keeps the sample time, to tell which snapshot it was.
    int power = 0, installed = 0;
    std::vector<std::int64_t> recorded;
    Peer::FeedPowerAndFreq(*window_, [&](const core::SystemSnapshot&) { ++power; });
    Peer::FeedInstalledApps(*window_, [&](const core::SystemSnapshot&) { ++installed; });
    Peer::FeedFlightRecorder(
        *window_, [&](const core::SystemSnapshot& s) { recorded.push_back(s.sampledAt); });

    using Steps = std::vector<std::string>;
    // Summary runs two steps, since it also refreshes the processes; Settings runs none. Order
    // within a list matters, and so does the order of the cases: page 8 must come once before its
    // repeat at the end.
    const std::pair<int, Steps> cases[] = {
        {0, {"summaryTiles", "processes"}},
        {1, {"performance"}},
        {2, {"processes"}},
        {3, {"systemInfo"}},
        {4, {"startup"}},
        {5, {"users"}},
        {6, {"services"}},
        {7, {"powerAndFreq"}},
        {8, {"flightRecorder"}},
        {9, {"connections"}},
        {10, {"installedApps"}},
        {11, {"drivers"}},
        {12, {"disk-space"}},
        {13, {"benchmarks"}},
        {14, {}},
        {8, {}},  // the recorder already holds this sample
    };
    for (const auto& [page, steps] : cases) {
        refreshes_.clear();
        window_->ShowPage(page);
        EXPECT_EQ(refreshes_, steps) << page;
    }
    EXPECT_EQ(power, 1);
    EXPECT_EQ(installed, 1);
    // Page 8 was shown twice with the same snapshot, yet time 5 may be recorded only once.
    EXPECT_EQ(recorded, std::vector<std::int64_t>{5});
}

TEST_F(PageSwitchingTest, PresenceBackOnScreenRerunsThePageOnlyWithASnapshot) {
    ShowActive();
    // If live refreshing were off, the empty lists below would prove nothing about the missing
    // snapshot.
    ASSERT_TRUE(window_->ShouldRefreshLive());
    window_->ShowPage(kProcessesPage);
    // Drops whatever the page switch did, so that what follows comes from the presence changes
    // alone.
    refreshes_.clear();
    window_->SurfacePresenceChanged(true);
    EXPECT_TRUE(refreshes_.empty());

    Peer::SetCurrentSnapshot(*window_, test::SnapshotBuilder().SampledAt(5).Share());
    // Going off screen refreshes nothing even with a snapshot at hand; the work waits for the
    // return.
    window_->SurfacePresenceChanged(false);
    EXPECT_TRUE(refreshes_.empty());
    window_->SurfacePresenceChanged(true);
    // One step for the page on screen, run without a page switch.
    EXPECT_EQ(refreshes_, std::vector<std::string>{"processes"});
    EXPECT_EQ(Current(), kProcessesPage);
}

}  // namespace
}  // namespace kavo::host::linux_client
