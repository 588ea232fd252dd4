/*
 * Drives the Settings page inside a full main window and checks that its controls show the stored
 * values and that a change reaches what depends on it: live settings, the saved file, process
 * lists, popout, tray and sampling engine. Open writes a settings file, sets up the seams and
 * makes the window, and the tests then move controls through the peer. Effects within the window
 * are largely expected at once, without a wait, whereas file saves and incoming samples are polled
 * for.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "core/settings/settings_file.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/switch_widget.h"
#include "tests/host/linux_client/pages/settings/settings_page_test_peer.h"
#include "tests/host/linux_client/pages/summary/summary_page_test_peer.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using Peer = SettingsPageTestPeer;

// loaded_ and withEngine_ are read inside Open, so a test sets them first. collects_ is declared
// before window_ and so outlives the engine that counts in it.
class SettingsPageTest : public testing::TemporaryHome {
  protected:
    // Text size and font are process-wide: later tests expect the defaults back.
    void TearDown() override {
        if (window_) {
            window_->LiveSettings().applicationFont = "Michroma";
            window_->SetTextSizePercent(100);
            window_->ApplyAppearance();
        }
        window_.reset();
        // Set after the window has gone, and also when a test opened none, so the scale ends at
        // 1.0 either way.
        CurrentDesignMetrics().uiScale = 1.0;
    }
    TaskManagerWindow& Open(const core::SettingsRecord& record = {}) {
        // The window before saves its settings as it closes (its first start stores the disk
        // lights' choice): it goes first, so the file holds what this window is to load.
        window_.reset();
        // SaveSettingsFile needs a place to write to, and a temporary home need not have the
        // settings folder yet.
        std::filesystem::create_directories(SettingsFolder());
        EXPECT_TRUE(core::SaveSettingsFile(SettingsFile(), record));
        WindowSeams seams;
        // Values the file reader would normalise reach the window as a loaded record.
        if (loaded_) {
            // The lambda keeps its own copy of the record and ignores the path, so the file
            // written above plays no part in what the window loads.
            seams.loadSettings = [record = *loaded_](const std::filesystem::path&) {
                core::SettingsLoadResult result;
                result.settings = record;
                return result;
            };
        }
        seams.createPlatformServices = [this]() -> std::unique_ptr<providers::PlatformServices> {
            // Without platform services no sample arrives by itself, and a test that needs one
            // supplies it. With them, collects_ counts the collections.
            if (!withEngine_) return nullptr;
            return std::make_unique<testing::CountingServices>(&collects_);
        };
        window_ = testing::MakeWindow(StartupOptions{}, seams);
        return *window_;
    }
    LinuxSwitch* FindSwitch(const QString& text) {
        // The cards are built on first use, so before this call there would be no switch to find.
        window_->Settings()->EnsureBuilt();
        for (auto* toggle : window_->findChildren<LinuxSwitch*>()) {
            if (toggle->text() == text) return toggle;
        }
        // Records the failure with the missing text but still returns null, so callers must check
        // before they use the result.
        ADD_FAILURE() << "no switch " << text.toStdString();
        return nullptr;
    }
    QAction* FindAction(const QString& text) {
        for (QAction* action : window_->findChildren<QAction*>()) {
            // Unlike FindSwitch this reports nothing when there is no match; the caller has to
            // assert on the pointer.
            if (action->text() == text) return action;
        }
        return nullptr;
    }
    // Whether the settings file comes to hold what `check` looks for.
    bool SavedSoon(const std::function<bool(const core::SettingsRecord&)>& check) {
        // The file is read again on each poll, because the save may come later than the change.
        // The result is false if the wait runs out first.
        return testing::WaitFor(
            [&] { return check(core::LoadSettingsFile(SettingsFile()).settings); });
    }

    std::optional<core::SettingsRecord> loaded_;
    bool withEngine_ = false;
    std::atomic<int> collects_{0};
    std::unique_ptr<TaskManagerWindow> window_;
};

// Settings read at start take effect before the cards exist; the cards, built when Settings is
// first shown, show them.
TEST_F(SettingsPageTest, StoredSettingsApplyAtStartAndTheCardsComeWithTheFirstShow) {
    core::SettingsRecord record;
    record.textSizePercent = 150;
    record.visualFrameRate = 15;
    auto& window = Open(record);
    window.show();
    // 150 % becomes a scale of 1.5 although no card exists yet, so the size does not depend on the
    // selector being built.
    EXPECT_EQ(CurrentDesignMetrics().uiScale, 1.5);
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("SettingsContent")), nullptr);
    EXPECT_FALSE(window.Settings()->ContentBuilt());

    window.ShowPage(kSettingsPage);
    auto* content = window.findChild<QWidget*>(QStringLiteral("SettingsContent"));
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->isVisible());
    EXPECT_EQ(Peer::TextSize(window)->currentData().toUInt(), 150u);
    EXPECT_EQ(Peer::FrameRate(window)->currentData().toUInt(), 15u);
    // A card title is scaled as at any other time.
    const auto* title = window.findChild<QLabel*>(QStringLiteral("SettingsCardTitle"));
    ASSERT_NE(title, nullptr);
    // A title is half a point larger than body text at 100 %, so at 150 % the difference is 0.5 x
    // 1.5 = 0.75 points.
    EXPECT_NEAR(title->font().pointSizeF() - content->font().pointSizeF(), 0.75, 0.01);

    // Leaving and coming back must find the same content; a second build would show up as a second
    // widget of that name.
    window.ShowPage(kSummaryPage);
    window.ShowPage(kSettingsPage);
    EXPECT_EQ(window.findChildren<QWidget*>(QStringLiteral("SettingsContent")).size(), 1);
}

TEST_F(SettingsPageTest, ColumnKeepsItsDesignWidthOnAWideWindow) {
    auto& window = Open();
    window.resize(1800, 900);
    window.show();
    window.ShowPage(kSettingsPage);
    auto* content = window.findChild<QWidget*>(QStringLiteral("SettingsContent"));
    ASSERT_NE(content, nullptr);
    // The column's 760 units grow with the text: 760 pixels at 100 % and 1140 at 150 %. Both fit
    // into the 1800 wide window, so its width does not limit them.
    for (std::uint32_t percent : {100u, 150u}) {
        window.SetTextSizePercent(percent);
        // Lets the layout settle after the new scale; read straight away, the width could still be
        // the old one.
        QApplication::processEvents();
        EXPECT_EQ(content->width(), int(std::lround(760 * percent / 100.0))) << percent;
    }
}

TEST_F(SettingsPageTest, WheelOverTheUnfocusedTextSizeBoxChangesNothing) {
    auto& window = Open();
    window.show();
    window.ShowPage(kSettingsPage);
    QComboBox* textSize = Peer::TextSize(window);
    // The rule under test holds for a box without focus, so a focused one would make the rest
    // meaningless.
    ASSERT_FALSE(textSize->hasFocus());
    const QPointF at(textSize->width() / 2.0, textSize->height() / 2.0);
    // A delta of -120 is one notch downwards, which would move a combo box from entry 0 to entry
    // 1. Upwards there is no entry to move to, and the test could not fail.
    QWheelEvent wheel(at, textSize->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(textSize, &wheel);
    EXPECT_EQ(textSize->currentIndex(), 0);
    EXPECT_EQ(window.LiveSettings().textSizePercent, 100u);
}

TEST_F(SettingsPageTest, CardTitleIsHalfAPointAboveBodyTextAtEveryTextSize) {
    auto& window = Open();
    window.Settings()->EnsureBuilt();
    auto* content = window.findChild<QWidget*>(QStringLiteral("SettingsContent"));
    const auto titles = window.findChildren<QLabel*>(QStringLiteral("SettingsCardTitle"));
    ASSERT_EQ(titles.size(), 7);
    // The expected difference grows with the scale: 0.5 points at 100 % and 0.875 at 175 %.
    for (std::uint32_t percent : {100u, 175u}) {
        window.SetTextSizePercent(percent);
        const double scale = percent / 100.0;
        for (QLabel* title : titles) {
            EXPECT_NEAR(title->font().pointSizeF() - content->font().pointSizeF(), 0.5 * scale,
                        0.01)
                << title->text().toStdString() << " at " << percent;
        }
    }
}

TEST_F(SettingsPageTest, BuildingThePageChangesNoSetting) {
    core::SettingsRecord record;
    record.applicationLanguage = "xx";
    record.applicationFont = "Comic Sans";
    record.visualFrameRate = 45;
    record.defaultPage = core::DefaultPage::appHistory;
    record.updateSpeed = core::UpdateSpeed(9);
    // The cast makes a value outside the list of speeds, as an unchecked record might hold.
    loaded_ = record;
    auto& window = Open();
    // A reference to the settings in use, so the checks see what the window holds and not a copy
    // of the record.
    const core::SettingsRecord& live = window.LiveSettings();
    EXPECT_EQ(live.applicationLanguage, "xx");
    EXPECT_EQ(live.applicationFont, "Comic Sans");
    EXPECT_EQ(live.visualFrameRate, 45u);
    EXPECT_EQ(live.defaultPage, core::DefaultPage::appHistory);
    // What the controls show for values they do not offer.
    EXPECT_EQ(Peer::Language(window)->currentText(), QStringLiteral("System default"));
    EXPECT_EQ(Peer::DisplayFont(window)->currentText(), QStringLiteral("Selawik"));
    // The frame rate box has no entry for 45 and shows no selection, while the other boxes here
    // fall back to an entry.
    EXPECT_EQ(Peer::FrameRate(window)->currentIndex(), -1);
    EXPECT_EQ(Peer::DefaultPage(window)->currentText(), QStringLiteral("Summary"));
    // Entry 2 is the normal speed, shown in place of the unknown value 9.
    EXPECT_EQ(Peer::UpdateSpeed(window)->currentIndex(), 2);
}

TEST_F(SettingsPageTest, StoredChoicesSelectTheirEntries) {
    struct Case {
        std::string language;
        std::string font;
        std::uint32_t fps;
        core::DefaultPage page;
        int languageIndex, fontIndex, fpsIndex, pageIndex;
    };
    // The four numbers at the end of a row are the expected entries for language, font, frame rate
    // and page. In the first row 30 frames select entry 1; 15 selects entry 2 and 0 selects entry
    // 3.
    const Case cases[] = {
        {"de", "Michroma", 30, core::DefaultPage::performance, 3, 1, 1, 1},
        {"zh-Hant", "System", 0, core::DefaultPage::details, 8, 2, 3, 3},
        {"", "Selawik", 15, core::DefaultPage::services, 0, 0, 2, 6},
    };
    for (const Case& c : cases) {
        core::SettingsRecord record;
        record.applicationLanguage = c.language;
        record.applicationFont = c.font;
        record.visualFrameRate = c.fps;
        record.defaultPage = c.page;
        // Each case gets its own window, because the stored record is loaded when a window starts.
        auto& window = Open(record);
        EXPECT_EQ(Peer::Language(window)->currentIndex(), c.languageIndex) << c.language;
        EXPECT_EQ(Peer::DisplayFont(window)->currentIndex(), c.fontIndex) << c.font;
        EXPECT_EQ(Peer::FrameRate(window)->currentIndex(), c.fpsIndex) << c.fps;
        EXPECT_EQ(Peer::DefaultPage(window)->currentIndex(), c.pageIndex) << int(c.page);
    }
}

TEST_F(SettingsPageTest, CompressOffGreysTheMultiplierAndKeepsItsValue) {
    core::SettingsRecord record;
    record.graphHistoryMultiplier = 20;
    auto& window = Open(record);
    QSpinBox* multiplier = Peer::HistoryMultiplier(window);
    // Switch 3 is the one for compressed graph time, as the live setting below shows.
    Peer::GraphSwitch(window, 3)->setChecked(false);
    EXPECT_FALSE(multiplier->isEnabled());
    EXPECT_EQ(multiplier->value(), 20);
    EXPECT_FALSE(window.LiveSettings().compressedGraphTime);
    Peer::GraphSwitch(window, 3)->setChecked(true);
    EXPECT_TRUE(multiplier->isEnabled());
    // The value survives the round trip because switching off only disables the box; 20 is still
    // there and still stored.
    EXPECT_EQ(multiplier->value(), 20);
    EXPECT_EQ(window.LiveSettings().graphHistoryMultiplier, 20u);
    EXPECT_TRUE(SavedSoon([](const auto& saved) { return saved.compressedGraphTime; }));
}

TEST_F(SettingsPageTest, PausedReachesTheEngineConnectionsAndTheRemoteServer) {
    core::SettingsRecord record;
    // Starts at the high speed so the two collections awaited below come soon, and so both later
    // choices are real changes.
    record.updateSpeed = core::UpdateSpeed::high;
    withEngine_ = true;
    auto& window = Open(record);
    std::vector<core::UpdateSpeed> connections;
    std::vector<bool> remotePaused;
    // The Connections page reads the speed when the settings change.
    class ConnectionsPage final : public Page {
      public:
        explicit ConnectionsPage(std::function<void()> applied) : applied_(std::move(applied)) {}
        int Index() const override { return kConnectionsPage; }
        const char* Name() const override { return "connections"; }
        QWidget* Build() override { return nullptr; }
        void Refresh(const core::SystemSnapshot&) override {}
        void ApplySettings() override { applied_(); }

      private:
        std::function<void()> applied_;
    };
    TaskManagerWindowTestPeer::ReplacePage(
        window, std::make_unique<ConnectionsPage>(
                    [&] { connections.push_back(window.LiveSettings().updateSpeed); }));
    const auto notePaused = [&] {
        // Without a value nothing is noted. The two entries expected at the end therefore also
        // prove that there was a server to ask both times.
        if (auto paused = TaskManagerWindowTestPeer::RemoteServerPaused(window))
            remotePaused.push_back(*paused);
    };
    // Shows that the engine is sampling; otherwise a count that stands still below would prove
    // nothing.
    ASSERT_TRUE(testing::WaitFor([&] { return collects_ >= 2; }));

    Peer::UpdateSpeed(window)->setCurrentIndex(4);
    notePaused();
    EXPECT_EQ(window.LiveSettings().updateSpeed, core::UpdateSpeed::paused);
    EXPECT_TRUE(SavedSoon(
        [](const auto& saved) { return saved.updateSpeed == core::UpdateSpeed::paused; }));
    // A collection under way when the speed changed may still finish.
    testing::WaitFor([] { return false; }, std::chrono::milliseconds(300));
    // The baseline is taken after the grace period, so a late collection does not count as
    // sampling while paused.
    const int pausedAt = collects_;
    // A condition that is never true turns the wait into a plain delay: 800 ms in which the count
    // must not move.
    testing::WaitFor([] { return false; }, std::chrono::milliseconds(800));
    EXPECT_EQ(collects_, pausedAt) << "the engine kept sampling while paused";

    Peer::UpdateSpeed(window)->setCurrentIndex(2);
    notePaused();
    // Exactly one entry per change, and each holds the new speed, so the setting was already
    // stored when the page was told.
    EXPECT_EQ(connections, (std::vector{core::UpdateSpeed::paused, core::UpdateSpeed::normal}));
    EXPECT_EQ(remotePaused, (std::vector{true, false}));
}

TEST_F(SettingsPageTest, ShowSelfAndHideKernelThreadsChangeTheProcessListAtOnce) {
    auto& window = Open();
    window.show();
    window.ShowPage(kProcessesPage);
    ASSERT_TRUE(testing::WaitFor(
        [&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    // The test's own process id makes one row count as the program itself, the row that ShowSelf
    // controls.
    const auto own = std::uint32_t(QCoreApplication::applicationPid());
    test::SnapshotBuilder builder;
    // KernelThread() applies to the process added just before it, here number 2; 30 is an ordinary
    // process that must stay listed throughout.
    builder.Process(own, "self").Process(2, "kworker/0:1").KernelThread().Process(30, "editor");
    auto snapshot = std::make_shared<core::SystemSnapshot>(builder.Get());
    snapshot->generation = 2;
    snapshot->sampledAt = 1'000'000'000;
    window.EnqueueSnapshot(snapshot);
    const auto listed = [&](std::uint32_t pid) {
        // An invalid index means that the proxy does not show the process, whether it was filtered
        // out or not delivered yet.
        return window.Processes()->Proxy()->IndexOfProcess({pid, 1, std::nullopt}).isValid();
    };
    // Waits for the ordinary process. Once it is listed the sample has arrived, and a missing own
    // process means filtered, not late.
    ASSERT_TRUE(testing::WaitFor([&] { return listed(30); }));
    EXPECT_FALSE(listed(own));
    EXPECT_TRUE(listed(2));

    Peer::ShowSelf(window)->setChecked(true);
    // There is no wait here or below: the list must be filtered again before setChecked returns.
    EXPECT_TRUE(listed(own));
    Peer::HideKernelThreads(window)->setChecked(true);
    EXPECT_FALSE(listed(2));
    EXPECT_TRUE(listed(30));
    EXPECT_TRUE(SavedSoon(
        [](const auto& saved) { return saved.showSelfInReports && saved.hideKernelThreads; }));
}

// A page that lists processes and records each time it is asked to refresh its lists.
class ProcessListsPage final : public Page {
  public:
    explicit ProcessListsPage(std::vector<int>& asked) : asked_(asked) {}
    // Takes the place of a page that is not on screen in the test, so a call shows that pages in
    // the background are asked too.
    int Index() const override { return kInstalledAppsPage; }
    const char* Name() const override { return "installedApps"; }
    QWidget* Build() override { return new QWidget; }
    void Refresh(const core::SystemSnapshot&) override {}
    void RefreshProcessLists(const PageSample& shown) override {
        // Notes the page the window passes as current, so the test can check the argument as well
        // as the number of calls.
        asked_.push_back(shown.currentPage);
    }

  private:
    std::vector<int>& asked_;
};

// On Summary the top lists drop a hidden kernel thread at once, as the Processes rows do; the
// change reaches every page's lists, the window naming none of them.
TEST_F(SettingsPageTest, HidingKernelThreadsRefreshesEveryPagesListsAtOnce) {
    auto& window = Open();
    std::vector<int> asked;
    TaskManagerWindowTestPeer::ReplacePage(window, std::make_unique<ProcessListsPage>(asked));
    window.show();
    window.ShowPage(kSummaryPage);
    ASSERT_TRUE(testing::WaitFor(
        [&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    test::SnapshotBuilder builder;
    // The kernel thread gets the larger CPU figure, 60 against 20, so it has a clear place in the
    // top list until it is hidden.
    builder.LogicalProcessors(1)
        .Process(2, "kworker/0:1")
        .Cpu(60)
        .KernelThread()
        .Process(30, "editor")
        .Cpu(20);
    auto snapshot = std::make_shared<core::SystemSnapshot>(builder.Get());
    snapshot->generation = 2;
    snapshot->sampledAt = 1'000'000'000;
    window.EnqueueSnapshot(snapshot);
    QTableWidget* top = SummaryPageTestPeer::TopTable(window);
    ASSERT_NE(top, nullptr);
    const auto topListed = [&](const QString& name) {
        // The name is in column 1. A cell without an item is skipped, as a table row need not be
        // filled.
        for (int row = 0; row < top->rowCount(); ++row)
            if (top->item(row, 1) && top->item(row, 1)->text() == name) return true;
        return false;
    };
    ASSERT_TRUE(testing::WaitFor([&] { return topListed("editor"); }));
    // Needs no wait of its own: both processes come from the same snapshot, and the editor is
    // already listed.
    EXPECT_TRUE(topListed("kworker/0:1"));

    Peer::HideKernelThreads(window)->setChecked(true);
    EXPECT_FALSE(topListed("kworker/0:1"));
    EXPECT_TRUE(topListed("editor"));
    // One entry means one request for one change, made while Summary was the current page.
    EXPECT_EQ(asked, std::vector<int>{kSummaryPage});
}

TEST_F(SettingsPageTest, UpdateChecksOffClearsAutomaticUpdatesAndOnLeavesThemOff) {
    core::SettingsRecord record;
    record.checkForUpdatesOnStart = true;
    record.autoUpdateOnStart = true;
    auto& window = Open(record);
    auto* timer = window.findChild<QTimer*>(QStringLiteral("StartupUpdateTimer"));
    auto* updates = FindSwitch(QStringLiteral("Check for Updates on App Start"));
    ASSERT_NE(updates, nullptr);
    // Automatic updates depend on the check, so switching the check off has to clear both
    // settings.
    updates->setChecked(false);
    EXPECT_FALSE(window.LiveSettings().checkForUpdatesOnStart);
    EXPECT_FALSE(window.LiveSettings().autoUpdateOnStart);
    // The timer need not exist; where it does, the check it was waiting to start must be
    // cancelled.
    if (timer) {
        EXPECT_FALSE(timer->isActive());
    }
    // Only the check comes back. The earlier choice for automatic updates is not remembered, so it
    // needs a new decision by the user.
    updates->setChecked(true);
    EXPECT_TRUE(window.LiveSettings().checkForUpdatesOnStart);
    EXPECT_FALSE(window.LiveSettings().autoUpdateOnStart);
}

TEST_F(SettingsPageTest, TrayRowsShowTheControllerWithTheSwitchOff) {
    auto& window = Open();
    QPushButton* items = Peer::TrayItems(window);
    // The button names the selected items even while the tray is off; only its enabled state
    // follows the switch.
    EXPECT_EQ(items->text(), QStringLiteral("CPU Meter, Memory Used"));
    EXPECT_EQ(items->accessibleName(), QStringLiteral("Notification area items"));
    EXPECT_FALSE(items->isEnabled());
    EXPECT_FALSE(Peer::TrayIcons(window)->isChecked());
    Peer::TrayIcons(window)->setChecked(true);
    EXPECT_TRUE(items->isEnabled());
    items->click();
    // The page opens the controller's own menu, so the test looks for the visible menu there and
    // not among the page's children.
    QMenu* choices = TaskManagerWindowTestPeer::TrayGadgetsController(window)->SelectionMenu();
    EXPECT_TRUE(choices->isVisible());
    // An open popup menu would go on taking input, so it is closed before the test ends.
    choices->hide();
}

TEST_F(SettingsPageTest, TwoHundredPercentDisablesMakeTextBigger) {
    auto& window = Open();
    QAction* bigger = FindAction(QStringLiteral("Make Text Bigger"));
    QAction* smaller = FindAction(QStringLiteral("Make Text Smaller"));
    // FindAction returns null for an unknown text, and both pointers are used below.
    ASSERT_TRUE(bigger && smaller);
    // Entry 5 is 200 %, the upper limit, so there is no larger step left for the menu to offer.
    Peer::TextSize(window)->setCurrentIndex(5);
    EXPECT_EQ(window.LiveSettings().textSizePercent, 200u);
    EXPECT_FALSE(bigger->isEnabled());
    EXPECT_TRUE(smaller->isEnabled());
    // The menu's step back shows in the selector without a second change.
    smaller->trigger();
    // One step below 200 % is 175 %, and the selector has to follow a change that was made
    // elsewhere.
    EXPECT_EQ(Peer::TextSize(window)->currentText(), QStringLiteral("175%"));
    // Entry 0 is 100 %, the lower limit, where the smaller step is disabled in turn.
    Peer::TextSize(window)->setCurrentIndex(0);
    EXPECT_EQ(window.LiveSettings().textSizePercent, 100u);
    EXPECT_FALSE(smaller->isEnabled());
}

TEST_F(SettingsPageTest, BitsPerSecondRefreshesEveryPageAtOnce) {
    auto& window = Open();
    // This window has no engine to deliver a sample, so one is put in place before the unit
    // changes.
    Peer::SetCurrentSnapshot(window, std::make_shared<core::SystemSnapshot>(
                                         test::SnapshotBuilder().Process(30, "editor").Get()));
    int steps = 0;
    // Installed after the snapshot is set, so the steps counted are those that follow the change
    // of unit.
    TaskManagerWindowTestPeer::SpyOnSteps(window, [&](Refreshed) { ++steps; });
    Peer::Throughput(window)->setCurrentIndex(1);
    // The unit is also kept as a property of the application object, which is shared by the whole
    // process. Going back to entry 0 below clears it for later tests too.
    EXPECT_TRUE(qApp->property("kavoNetworkThroughputBits").toBool());
    EXPECT_EQ(window.LiveSettings().networkThroughputUnit, core::ThroughputUnit::bitsPerSecond);
    EXPECT_GT(steps, 0);
    Peer::Throughput(window)->setCurrentIndex(0);
    EXPECT_FALSE(qApp->property("kavoNetworkThroughputBits").toBool());
}

TEST_F(SettingsPageTest, TemperatureUnitRelabelsTheSummaryAxis) {
    auto& window = Open();
    QWidget axis;
    auto* layout = new QVBoxLayout(&axis);
    QLabel* labels[] = {new QLabel(&axis), new QLabel(&axis), new QLabel(&axis)};
    for (QLabel* label : labels) layout->addWidget(label);
    // Stands in for the Summary axis, with its three labels in the layout from top to bottom.
    Peer::SetTemperatureAxis(window, &axis);
    const auto texts = [&] {
        return QStringList{labels[0]->text(), labels[1]->text(), labels[2]->text()};
    };
    Peer::Temperature(window)->setCurrentIndex(1);
    // The axis marks stay at 110, 55 and 0 °C and only their text is converted: 110 x 9 / 5 + 32 =
    // 230, 55 gives 131 and 0 gives 32.
    EXPECT_EQ(texts(), (QStringList{"230°", "131°", "32°"}));
    EXPECT_TRUE(qApp->property("kavoTemperatureUnit").toBool());
    Peer::Temperature(window)->setCurrentIndex(0);
    EXPECT_EQ(texts(), (QStringList{"110°", "55°", "0°"}));
    // The axis is local to this test while the window lives until TearDown, so the window must let
    // go of it first.
    Peer::SetTemperatureAxis(window, nullptr);
}

TEST_F(SettingsPageTest, DisplayFontStoresTheChoiceWord) {
    auto& window = Open();
    // A combo box sends no change signal for the entry it already shows. The order 2, 1, 0 makes
    // each step after the first a real change.
    const std::pair<int, std::string> cases[] = {{2, "System"}, {1, "Michroma"}, {0, "Selawik"}};
    for (const auto& [index, word] : cases) {
        Peer::DisplayFont(window)->setCurrentIndex(index);
        EXPECT_EQ(window.LiveSettings().applicationFont, word);
    }
}

// Fills in only the id and the name, which is what the selector test compares; the other fields
// keep their defaults.
LinuxPopoutSkin NamedSkin(const char* id, const char* name) {
    LinuxPopoutSkin entry;
    entry.skin.id = id;
    entry.skin.name = name;
    return entry;
}

TEST_F(SettingsPageTest, AVanishedSkinSelectsTheCatalogueFallback) {
    core::SettingsRecord record;
    // An id that no skin in the catalogue has, as if the chosen skin had been removed since.
    record.extraStrings["popoutSkin"] = "com.example.gone";
    auto& window = Open(record);
    QComboBox* selector = Peer::PopoutSkin(window);
    const auto names = [selector] {
        QStringList texts;
        for (int i = 0; i < selector->count(); ++i) texts << selector->itemText(i);
        return texts;
    };
    EXPECT_EQ(names(), (QStringList{"Classic", "Default", "Heritage", "Media", "Retro", "Traces"}));
    EXPECT_EQ(selector->currentData().toString(), QStringLiteral("com.kavo.console"));

    // This catalogue lacks the stored id and the fallback id as well, so the selector can only
    // take its first entry.
    Peer::SkinCatalog(window).skins = {NamedSkin("a", "A"), NamedSkin("b", "B")};
    window.Settings()->Popout().PopulateSkinSelector();
    EXPECT_EQ(selector->currentIndex(), 0);
    // The fallback changes what the selector shows, not what is stored; the user's choice is kept.
    EXPECT_EQ(window.LiveSettings().extraStrings.at("popoutSkin"), "com.example.gone");

    // Reload reads the folder again: the broken skin is named, as plain text, in the tooltip.
    scratch_.Write("data/KAVO/Task Manager KAVO/Skins/<b>broken.kavoskin", "{");
    QPushButton* reload = nullptr;
    // The button is found by its text, and only below the Settings page, so another button with
    // that text elsewhere does not count.
    for (QPushButton* button : Peer::Page(window)->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Reload")) reload = button;
    }
    ASSERT_NE(reload, nullptr);
    reload->click();
    // The tooltip is empty until the reload reports the broken file, so its text also serves as
    // the sign that the reload is done.
    ASSERT_TRUE(testing::WaitFor([&] { return !selector->toolTip().isEmpty(); }));
    // Six again: the two skins set by hand are gone, and the broken file adds no entry.
    EXPECT_EQ(names().size(), 6);
    // Qt shows a tooltip that looks like markup as rich text. The file name contains a tag on
    // purpose, to prove that it is shown as written.
    EXPECT_EQ(selector->toolTip(),
              PlainToolTip(QStringLiteral("Some skins could not be loaded:\n"
                                          "<b>broken.kavoskin — is not a valid skin")));
}

// The popout takes (opaque on hover, opacity); swapped, the opacity would read 1.0 or its floor.
TEST_F(SettingsPageTest, OpacityRowsHandThePopoutTheHoverChoiceThenTheOpacity) {
    core::SettingsRecord record;
    record.popoutOpaqueOnHover = false;
    auto& window = Open(record);
    // The popout exists only once a mode that shows it is chosen, so this comes before the pointer
    // is used.
    window.SetPopoutMode(PopoutMode::Floating);
    ASSERT_NE(window.Popout(), nullptr);
    PopoutWindow& popout = *window.Popout();
    QSlider* slider = Peer::PopoutOpacity(window);
    LinuxSwitch* hover = Peer::OpaqueOnHover(window);
    EXPECT_FALSE(hover->isEnabled());  // fully opaque: nothing to restore on hover

    // The slider counts in percent and the popout takes a fraction, so 60 becomes 0.6. With hover
    // still false the two values differ, and a mix-up would show.
    slider->setValue(60);
    EXPECT_DOUBLE_EQ(popout.Opacity(), 0.6);
    EXPECT_FALSE(popout.OpaqueOnHover());
    EXPECT_EQ(Peer::PopoutOpacityLabel(window)->text(), QStringLiteral("60%"));
    EXPECT_TRUE(hover->isEnabled());

    hover->setChecked(true);
    EXPECT_DOUBLE_EQ(popout.Opacity(), 0.6);
    EXPECT_TRUE(popout.OpaqueOnHover());
    EXPECT_DOUBLE_EQ(popout.windowOpacity(), 0.6);  // the pointer is not over it

    // 5 % is below the floor, so both the stored setting and the popout end at 0.15.
    slider->setValue(5);
    EXPECT_DOUBLE_EQ(window.LiveSettings().popoutOpacity, 0.15);
    EXPECT_DOUBLE_EQ(popout.Opacity(), 0.15);
    slider->setValue(100);
    // Back at full opacity the hover choice has no effect again, so its switch is disabled as at
    // the start.
    EXPECT_FALSE(hover->isEnabled());
    EXPECT_TRUE(SavedSoon([](const auto& saved) { return saved.popoutOpacity == 1.0; }));
}

}  // namespace
}  // namespace kavo::host::linux_client
