/*
 * Checks where the settings content lives, docked in the Settings page or moved into a dialog of
 * its own, and when it is armed in either place. The fixture writes a settings file with the
 * wanted dialog choice and then makes a window, so the choice arrives as a loaded setting. The
 * tests show pages, flip the dialog switch or close the dialog, then compare the content's parent
 * widget, the current page, the Settings button and the armed state.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QScreen>

#include "core/settings/settings_file.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/settings/settings_interlude.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/switch_widget.h"
#include "tests/host/linux_client/pages/settings/settings_page_test_peer.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using Peer = SettingsPageTestPeer;

// Owns the one window under test. Open must run before the other helpers, because they use window_
// without a null check.
class SettingsDockingTest : public testing::TemporaryHome {
  protected:
    // Text size and font are process-wide: later tests expect the defaults back.
    void TearDown() override {
        // The defaults are put back through the live window; a test that opened none has nothing
        // to undo here.
        if (window_) {
            window_->LiveSettings().applicationFont = "Michroma";
            window_->SetTextSizePercent(100);
            window_->ApplyAppearance();
        }
        window_.reset();
        CurrentDesignMetrics().uiScale = 1.0;
    }
    TaskManagerWindow& Open(bool asDialog) {
        window_.reset();  // its last save must not land after the file below
        core::SettingsRecord record;
        record.showSettingsAsDialog = asDialog;
        std::filesystem::create_directories(SettingsFolder());
        EXPECT_TRUE(core::SaveSettingsFile(SettingsFile(), record));
        window_ = testing::MakeWindow();
        window_->show();
        return *window_;
    }
    int CurrentPage() const {
        // The stack's position is compared directly with the page constants, so the page order in
        // the stack must match them.
        return window_->findChild<QStackedWidget*>(QStringLiteral("PageStack"))->currentIndex();
    }
    QPushButton* SettingsButton() const {
        return window_->findChild<QPushButton*>(QStringLiteral("SettingsButton"));
    }
    // A null pointer stays null through the cast, so the tests can still assert that a dialog
    // exists.
    QDialog* Dialog() const { return static_cast<QDialog*>(Peer::Dialog(*window_)); }

    std::unique_ptr<TaskManagerWindow> window_;
};

TEST_F(SettingsDockingTest, OpeningTwiceRaisesTheOneDialogAndKeepsItsState) {
    auto& window = Open(true);
    window.ShowPage(kProcessesPage);
    window.ShowSettings();
    QDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(window.Settings()->Content()->parentWidget(), dialog);
    EXPECT_TRUE(window.Settings()->Content()->IsArmed());
    EXPECT_TRUE(SettingsButton()->isChecked());
    EXPECT_EQ(CurrentPage(), kProcessesPage);
    // Moves one control away from its first entry, so that the second ShowSettings can be seen to
    // leave it alone.
    Peer::Temperature(window)->setCurrentIndex(1);

    window.ShowSettings();
    EXPECT_EQ(Dialog(), dialog);
    // The equal pointer shows that the same dialog came back; the count shows that no second one
    // was left under the window.
    EXPECT_EQ(window.findChildren<QDialog*>(QStringLiteral("SettingsDialog")).size(), 1);
    EXPECT_EQ(Peer::Temperature(window)->currentIndex(), 1);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SettingsDockingTest, SwitchingTheSettingMovesTheContentWhileSettingsShows) {
    // Coming from Services, the switch must lead back to Services. In the second case no page is
    // shown before Settings, so Summary is expected.
    for (int before : {kServicesPage, kSettingsPage}) {
        auto& window = Open(false);
        if (before != kSettingsPage) window.ShowPage(before);
        window.ShowSettings();
        ASSERT_EQ(CurrentPage(), kSettingsPage);

        Peer::DialogSwitch(window)->setChecked(true);
        EXPECT_EQ(CurrentPage(), before == kSettingsPage ? kSummaryPage : before);
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_TRUE(Dialog()->isVisible());
        EXPECT_EQ(window.Settings()->Content()->parentWidget(), Dialog());
        EXPECT_TRUE(window.LiveSettings().showSettingsAsDialog);

        Peer::DialogSwitch(window)->setChecked(false);
        // The dialog is hidden, not destroyed, so the pointer can still be asked for its
        // visibility.
        EXPECT_FALSE(Dialog()->isVisible());
        EXPECT_EQ(CurrentPage(), kSettingsPage);
        EXPECT_EQ(window.Settings()->Content()->parentWidget(), Peer::Page(window));
        EXPECT_TRUE(window.Settings()->Content()->IsArmed());
    }
}

TEST_F(SettingsDockingTest, ClosingTheDialogDocksTheContentWithoutSwitchingPages) {
    auto& window = Open(true);
    window.ShowPage(kUsersPage);
    window.ShowSettings();
    ASSERT_TRUE(SettingsButton()->isChecked());
    // In a QDialog, Escape also ends in reject(), so this takes the path of a user dismissing the
    // dialog.
    Dialog()->reject();
    EXPECT_EQ(window.Settings()->Content()->parentWidget(), Peer::Page(window));
    EXPECT_EQ(CurrentPage(), kUsersPage);
    EXPECT_FALSE(SettingsButton()->isChecked());
    EXPECT_FALSE(window.Settings()->Content()->IsArmed());
}

TEST_F(SettingsDockingTest, ASmallScreenShrinksAndCentresTheDialog) {
    auto& window = Open(true);
    const QRect area = window.screen()->availableGeometry();
    // At 125 % the dialog's design size (975 x 900) outgrows the test screen, while its
    // minimum (775 x 600) still fits.
    window.SetTextSizePercent(125);
    // The test needs an area that holds the minimum but not the whole design size. 800 x 600 runs,
    // as 600 is below 900; 1920 x 1080 and 640 x 480 are skipped.
    if ((area.height() >= 900 && area.width() >= 975) || area.height() < 600 || area.width() < 775)
        GTEST_SKIP() << "the screen " << area.width() << "x" << area.height()
                     << " does not lie between the dialog's minimum and design sizes";
    window.ShowSettings();
    QDialog* dialog = Dialog();
    EXPECT_LE(dialog->width(), area.width());
    EXPECT_LE(dialog->height(), area.height());
    // QRect::center() is based on the last pixel, so the sizes use width - 1. For an 800 wide area
    // at 0 the centre is 399, and a 775 wide dialog starts at 399 - 387 = 12.
    EXPECT_EQ(dialog->x(), area.center().x() - (dialog->width() - 1) / 2);
    EXPECT_EQ(dialog->y(), area.center().y() - (dialog->height() - 1) / 2);
}

TEST_F(SettingsDockingTest, TheInterludeListensOnlyWhileSettingsIsOnScreen) {
    auto& window = Open(false);
    EXPECT_FALSE(window.Settings()->ContentBuilt());
    window.ShowSettings();
    EXPECT_TRUE(window.Settings()->Content()->IsArmed());
    window.ShowPage(kSummaryPage);
    EXPECT_FALSE(window.Settings()->Content()->IsArmed());
    // In the dialog it stays on screen whatever page the window shows.
    Peer::DialogSwitch(window)->setChecked(true);
    // The switch was flipped with Summary current, so the test asks for Settings explicitly before
    // it changes the page underneath.
    window.ShowSettings();
    window.ShowPage(kProcessesPage);
    EXPECT_TRUE(window.Settings()->Content()->IsArmed());
}

}  // namespace
}  // namespace kavo::host::linux_client
