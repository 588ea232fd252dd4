/*
 * Runs the main window against a faked tray environment and checks how closing, hiding, the tray
 * menu, the settings rows and the sample pass affect one another. A test first calls Open, which
 * writes a settings file, builds the window from it and leaves it in window_; the other helpers
 * then act on that window. Tray presence and session saving are answered by lambdas that read
 * fixture flags at each call, so a test can flip them while the window lives.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTimer>
#include <map>
#include <string>

#include "core/settings/settings_file.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/popout/popout_skin_meter.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/widgets/switch_widget.h"
#include "tests/host/linux_client/pages/settings/settings_page_test_peer.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

// The window with a notification area the test switches on and off, and a session manager
// that saves the session when the test says so.
class TrayWindowTest : public testing::TemporaryHome {
  protected:
    void TearDown() override { window_.reset(); }
    // The keys travel through the settings file on disk, so the window picks them up as it would
    // at startup. A test that opens twice resets window_ first; otherwise the old window would
    // still be alive while the file is rewritten and would die only at the assignment below. The
    // returned reference ends with that window.
    TaskManagerWindow& Open(std::map<std::string, std::string> keys = {}) {
        core::SettingsRecord record;
        record.extraStrings = std::move(keys);
        std::filesystem::create_directories(SettingsFolder());
        EXPECT_TRUE(core::SaveSettingsFile(SettingsFile(), record));
        WindowSeams seams;
        seams.trayGadgets.notificationAreaAvailable = [this] { return available_; };
        seams.trayGadgets.savingSession = [this] { return savingSession_; };
        // 40 free out of 100 gives the rootFreePercent of 40.0 that the sampling test expects.
        seams.trayGadgets.rootVolume = [] { return TrayRootVolume{true, 40, 100}; };
        window_ = testing::MakeWindow(StartupOptions{}, seams);
        window_->show();
        // The window may become present only after events have run. This is EXPECT because ASSERT
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(testing::WaitFor([&] { return window_->IsWindowPresent(); }));
        return *window_;
    }
    // Looks the controller up on each call, so it also finds one that InitializeTrayGadgets has
    // just replaced. Do not keep the reference across such a call.
    TrayGadgets& Tray() { return *TaskManagerWindowTestPeer::TrayGadgetsController(*window_); }
    // Compares the whole text, ellipsis included. A miss is recorded with the text sought before
    // null is returned.
    QAction* MenuItem(const QString& text) {
        for (QAction* action : Tray().ContextMenu()->actions())
            if (action->text() == text) return action;
        ADD_FAILURE() << "no menu item " << text.toStdString();
        return nullptr;
    }
    // Sends a close as the window manager does; true when the window accepted it.
    bool CloseAccepted() {
        // A QCloseEvent starts out accepted, so false means that the window refused it. sendEvent
        // delivers at once, so the answer is ready on the next line.
        QCloseEvent close;
        QCoreApplication::sendEvent(window_.get(), &close);
        return close.isAccepted();
    }
    // Reads the file anew each time, so it shows what has reached the disk, while LiveSettings
    // shows what the window holds in memory.
    core::SettingsRecord SavedFile() const {
        return core::LoadSettingsFile(SettingsFile()).settings;
    }

    // Both flags are declared before window_ and so outlive it; the seams read them through this.
    bool available_ = true;
    bool savingSession_ = false;
    std::unique_ptr<TaskManagerWindow> window_;
};

TEST_F(TrayWindowTest, SwitchedOnTheCloseHidesIntoTheTrayAndCloseFromTheMenuQuits) {
    Open();
    EXPECT_TRUE(CloseAccepted());  // switch off: the close goes ahead
    window_.reset();

    Open({{"liveTrayIcon", "true"}});
    EXPECT_TRUE(Tray().IsEnabled());
    EXPECT_FALSE(CloseAccepted());
    EXPECT_FALSE(window_->isVisible());
    // The geometry is already recorded when the window hides, not just when it shuts down.
    EXPECT_TRUE(window_->LiveSettings().extraStrings.contains("mainWindowGeometry"));

    // Shown again by a meter, it still hides on the next close.
    emit Tray().MeterIcon(TrayGadget::CpuMeter)->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(window_->isVisible());

    // With the switch still on, a close event would hide the window again; the menu item has to
    // shut it down instead.
    MenuItem(QStringLiteral("Close"))->trigger();
    EXPECT_FALSE(window_->isVisible());
    // The shutdown wrote the settings before returning.
    EXPECT_EQ(SavedFile().extraStrings["liveTrayIcon"], "true");
    EXPECT_TRUE(SavedFile().extraStrings.contains("mainWindowGeometry"));
}

TEST_F(TrayWindowTest, WithoutATrayOrWhileTheSessionIsSavedTheCloseGoesAhead) {
    available_ = false;
    Open({{"liveTrayIcon", "true"}});
    EXPECT_TRUE(CloseAccepted());
    window_.reset();
    // The tray is back, so the second close can only be let through because the session is being
    // saved.
    available_ = true;
    savingSession_ = true;
    Open({{"liveTrayIcon", "true"}});
    EXPECT_TRUE(CloseAccepted());
}

TEST_F(TrayWindowTest, AWindowHiddenIntoAVanishedTrayComesBack) {
    TaskManagerWindow& window = Open({{"liveTrayIcon", "true"}});
    // The rest proves nothing unless the window is really hidden, hence ASSERT.
    ASSERT_FALSE(CloseAccepted());
    ASSERT_FALSE(window.isVisible());
    available_ = false;
    // Polled by hand, so the test does not depend on when the window would next look.
    Tray().PollAvailability();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(SettingsPageTestPeer::TrayHelp(window)->text().endsWith(
        QStringLiteral("No notification area is currently available.")));
    // Saving the session, the window stays where the user put it.
    available_ = true;
    // This poll sees the tray present again, so the last one meets a fresh loss and only
    // savingSession_ differs from the first round.
    Tray().PollAvailability();
    window.hide();
    savingSession_ = true;
    available_ = false;
    Tray().PollAvailability();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TrayWindowTest, SettingsFromTheMenuScrollsToTheItemsButton) {
    TaskManagerWindow& window = Open({{"liveTrayIcon", "true"}});
    // The low height makes the settings page overflow. Without it there would be nothing to scroll
    // and the final scroll bar check would fail.
    window.resize(900, 420);
    // Starting from another page makes the menu item switch pages as well as show the window.
    window.ShowPage(kSummaryPage);
    window.hide();
    MenuItem(QStringLiteral("Settings…"))->trigger();
    EXPECT_TRUE(window.isVisible());
    QPushButton* button = SettingsPageTestPeer::TrayItems(window);
    ASSERT_TRUE(button->isVisible());
    QScrollArea* area = nullptr;
    // Climbs from the button to its nearest enclosing scroll area; the loop stops as soon as area
    // is set.
    for (QWidget* w = button; w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea*>(w);
    ASSERT_TRUE(area);
    // The button's rectangle in viewport coordinates. It must lie wholly inside, so a half visible
    // button fails, and the printed y tells whether it sits above or below.
    const QRect inViewport(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
    EXPECT_TRUE(area->viewport()->rect().contains(inViewport)) << inViewport.y();
    EXPECT_GT(area->verticalScrollBar()->value(), 0);
}

TEST_F(TrayWindowTest, TheSettingsRowsFollowTheMenuAndTheMenuFollowsTheRows) {
    TaskManagerWindow& window = Open();
    LinuxSwitch* icons = SettingsPageTestPeer::TrayIcons(window);
    QPushButton* items = SettingsPageTestPeer::TrayItems(window);
    // With no item keys saved these two are the default choice. The text shows even while the
    // switch is off, but the button cannot be used.
    EXPECT_EQ(items->text(), QStringLiteral("CPU Meter, Memory Used"));
    EXPECT_FALSE(items->isEnabled());

    icons->setChecked(true);
    EXPECT_TRUE(Tray().IsEnabled());
    EXPECT_TRUE(items->isEnabled());
    EXPECT_EQ(window.LiveSettings().extraStrings["liveTrayIcon"], "true");

    // The new item lands between the two others, so the list follows a fixed order and not the
    // order of choosing.
    Tray().MeterAction(TrayGadget::GpuHistory)->trigger();
    EXPECT_EQ(items->text(), QStringLiteral("CPU Meter, GPU History, Memory Used"));
    EXPECT_EQ(items->toolTip(), items->text());
    EXPECT_EQ(window.LiveSettings().extraStrings["trayGadgetGpuHistory"], "true");

    // Now the other direction: a change made on the controller has to reach the rows.
    Tray().SetEnabled(false);
    EXPECT_FALSE(icons->isChecked());
    EXPECT_FALSE(items->isEnabled());
}

// The rows hold the controller itself, so one made again must reach them in place of the old.
TEST_F(TrayWindowTest, TheSettingsRowsDriveAControllerMadeAgain) {
    TaskManagerWindow& window = Open({{"liveTrayIcon", "true"}});
    window.InitializeTrayGadgets();
    LinuxSwitch* icons = SettingsPageTestPeer::TrayIcons(window);
    EXPECT_TRUE(icons->isChecked());

    // First the row drives the new controller, then the controller drives the row, so both
    // connections are proved after the replacement.
    icons->setChecked(false);
    EXPECT_FALSE(Tray().IsEnabled());
    Tray().SetEnabled(true);
    EXPECT_TRUE(icons->isChecked());
    EXPECT_TRUE(SettingsPageTestPeer::TrayItems(window)->isEnabled());
}

TEST_F(TrayWindowTest, EverySampleReachesTheTrayOnlyWhileTheSwitchIsOn) {
    TaskManagerWindow& window = Open();
    int trayPasses = 0;
    TaskManagerWindowTestPeer::SpyOnSteps(window, [&](Refreshed step) {
        if (step == Refreshed::TrayGadgets) ++trayPasses;
    });
    window.EnqueueSnapshot(test::SnapshotBuilder().SampledAt(1'000'000'000).CpuDevice(20).Share());
    // The snapshot is only queued until events run; without this the counters would be read before
    // the refresh pass.
    QCoreApplication::processEvents();
    EXPECT_EQ(trayPasses, 0);
    EXPECT_FALSE(Tray().Readings().cpuPercent);

    Tray().SetEnabled(true);
    window.EnqueueSnapshot(test::SnapshotBuilder().SampledAt(2'000'000'000).CpuDevice(20).Share());
    QCoreApplication::processEvents();
    EXPECT_EQ(trayPasses, 1);
    EXPECT_EQ(Tray().Readings().cpuPercent, 20.0);
    EXPECT_EQ(Tray().Readings().rootFreePercent, 40.0);
}

// The tray's GPU history and the popout's meters take one point per sample the window admits:
// a unit change or the popout shown again redraws them with the same reading.
TEST_F(TrayWindowTest, TheTrayAndPopoutHistoriesTakeAPointOnlyForANewSample) {
    TaskManagerWindow& window = Open();
    Tray().SetEnabled(true);
    window.SetPopoutMode(PopoutMode::Floating);
    ASSERT_NE(window.Popout(), nullptr);
    // feed(2) makes a sample at 2'000'000'000 with CPU 12 and GPU 32. Calls use rising numbers, so
    // each sample is newer than the last.
    const auto feed = [&](int second) {
        window.EnqueueSnapshot(test::SnapshotBuilder()
                                   .SampledAt(std::int64_t(second) * 1'000'000'000)
                                   .Cadence(1'000'000'000)
                                   .CpuDevice(10.0 + second)
                                   .Gpu("card0", 30.0 + second)
                                   .Share());
        QCoreApplication::processEvents();
    };
    // The tray history's size comes first, then one size per popout meter. Comparing whole vectors
    // checks every history at once and also fails if the number of meters changes.
    const auto points = [&] {
        std::vector<std::size_t> sizes{Tray().Readings().gpuHistory.size()};
        // The meter carries no meta-object of its own, so the children are sorted by type here.
        for (const QWidget* widget : window.Popout()->findChildren<QWidget*>())
            if (const auto* meter = dynamic_cast<const PopoutSkinMeterWidget*>(widget))
                sizes.push_back(meter->History().size());
        return sizes;
    };
    feed(2);
    feed(4);
    const std::vector<std::size_t> before = points();
    // Without a meter the later comparisons would cover the tray alone and still pass.
    ASSERT_GT(before.size(), 1u) << "the popout has meters";
    ASSERT_EQ(before.front(), 2u) << "two samples, two points";

    SettingsPageTestPeer::Throughput(window)->setCurrentIndex(1);
    EXPECT_EQ(points(), before) << "a unit change";
    SettingsPageTestPeer::Throughput(window)->setCurrentIndex(0);
    window.SetPopoutMode(PopoutMode::Off);
    window.SetPopoutMode(PopoutMode::Floating);
    EXPECT_EQ(points(), before) << "the popout shown again";

    feed(6);
    std::vector<std::size_t> after = before;
    // Each history must grow by exactly one, so a single missed or doubled point fails the
    // comparison.
    for (std::size_t& size : after) ++size;
    EXPECT_EQ(points(), after) << "a new sample";
}

// The tray's "Close" while the disk lights' modal dialog runs its own event loop: the dialog
// ends, the window shuts down and the settings are written.
TEST_F(TrayWindowTest, CloseFromTheMenuEndsAnOpenModalDialogToo) {
    TaskManagerWindow& window = Open({{"liveTrayIcon", "true"}});
    bool dialogSeen = false;
    bool dialogStuck = false;
    QTimer::singleShot(0, &window, [&] {
        // The next timer must be armed before the dialog's loop starts, so this call has to queue
        // the dialog and return.
        window.PostDiskLightsSettingsDialog();
        // Runs inside the dialog's loop, once it shows.
        QTimer::singleShot(300, &window, [&] {
            // Looked at before Close is triggered, because afterwards the dialog should be gone.
            for (QDialog* dialog : window.findChildren<QDialog*>())
                dialogSeen = dialogSeen || dialog->isVisible();
            MenuItem(QStringLiteral("Close"))->trigger();
            // A dialog the close left running would hold the loop; end it and say so.
            QTimer::singleShot(5000, &window, [&] {
                for (QDialog* dialog : window.findChildren<QDialog*>()) {
                    if (!dialog->isVisible()) continue;
                    dialogStuck = true;
                    dialog->reject();
                }
            });
        });
    });
    // The flag is set before Close is triggered, but this loop can test it only after the dialog's
    // loop has ended. By then the close has run, or the five second fallback has set dialogStuck.
    ASSERT_TRUE(testing::WaitFor([&] { return dialogSeen; }));
    EXPECT_FALSE(dialogStuck);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(SavedFile().extraStrings["liveTrayIcon"], "true");
}

}  // namespace
}  // namespace kavo::host::linux_client
