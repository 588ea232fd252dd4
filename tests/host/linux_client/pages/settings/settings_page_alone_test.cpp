/*
 * Checks how the settings page reacts to its controls and to being shown, using fakes that record
 * what it asks for. Build yields only the outer widget in SetUp; the cards come later through
 * EnsureBuilt, SetCurrent(true) or Show. The tests then change a control or tell the page that it
 * is current, and compare the recorded calls, the save count, the content's parent and its armed
 * state. Calls such as SetCurrent, which a window would make, are made by the tests themselves.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QWidget>
#include <memory>
#include <vector>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/settings/settings_interlude.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/widgets/switch_widget.h"
#include "tests/host/linux_client/pages/settings/settings_page_test_peer.h"
#include "tests/host/linux_client/support/fake_page_context.h"

// The Settings page built and driven without a window: a change goes through the context's
// settings and the links these tests hand it.
namespace kavo::host::linux_client {
namespace {

using Peer = SettingsPageTestPeer;

// settings_ and saves_ come from FakePageContext: the first holds the values the page works on,
// the second counts the saves.
class SettingsPageAloneTest : public ::testing::Test, protected test::FakePageContext {
  protected:
    // The page stack as these tests hold it: Users was the page before Settings.
    struct FakeDocking final : SettingsDocking {
        // The page owns this object, which refers back to the fixture. TearDown destroys the page
        // first, so the reference stays valid.
        explicit FakeDocking(SettingsPageAloneTest& test) : test(test) {}
        int CurrentPage() const override { return test.current_; }
        int PageBeforeSettings() const override { return kUsersPage; }
        void ShowPage(int page) override {
            test.shown_pages_.push_back(page);
            // Later CurrentPage() calls see the move, but the page itself is not told; a test that
            // needs that calls SetCurrent.
            test.current_ = page;
        }
        void SetSettingsButtonChecked(bool) override {}
        SettingsPageAloneTest& test;
    };

    void SetUp() override {
        parent_ = std::make_unique<QWidget>();
        PageContext context = MakeContext();
        // Gives the dialog a parent widget, the part a window would otherwise play.
        context.dialogParent = parent_.get();
        SettingsPageLinks links;
        links.appliers.applyVisualFrameRate = [this] { calls_.push_back("frameRate"); };
        links.appliers.applyUpdateSpeed = [this](core::UpdateSpeed speed) {
            speeds_.push_back(speed);
        };
        links.appliers.refreshProcessLists = [this] { calls_.push_back("processLists"); };
        links.docking = std::make_unique<FakeDocking>(*this);
        // The links are moved in, so the page takes over the docking object with them.
        page_ = std::make_unique<SettingsPage>(context, std::move(links));
        widget_.reset(page_->Build());
    }
    void TearDown() override {
        // The page goes while its widgets still exist. Left to the members' own destruction, which
        // runs in reverse order of declaration, widget_ would go before page_.
        page_.reset();
        widget_.reset();
        parent_.reset();
    }

    std::unique_ptr<QWidget> parent_;
    std::unique_ptr<SettingsPage> page_;
    std::unique_ptr<QWidget> widget_;
    std::vector<std::string> calls_;
    std::vector<core::UpdateSpeed> speeds_;
    std::vector<int> shown_pages_;
    int current_ = kSettingsPage;
};

TEST_F(SettingsPageAloneTest, BuildsRefreshesAndStoresEachChangeOnce) {
    page_->EnsureBuilt();
    EXPECT_EQ(page_->Index(), kSettingsPage);
    // Checked before any control is touched, so a save here could only come from filling the
    // controls.
    EXPECT_EQ(saves_, 0) << "building the page changed a setting";
    page_->Refresh(core::SystemSnapshot{});

    Peer::FrameRate(*page_)->setCurrentIndex(1);
    EXPECT_EQ(settings_.visualFrameRate, 30u);
    Peer::UpdateSpeed(*page_)->setCurrentIndex(4);
    EXPECT_EQ(settings_.updateSpeed, core::UpdateSpeed::paused);
    Peer::HideKernelThreads(*page_)->setChecked(true);
    EXPECT_TRUE(settings_.hideKernelThreads);
    // Three changes give three saves. The frame rate and the kernel thread switch each add one
    // entry to calls_, while the update speed goes to speeds_ with its value.
    EXPECT_EQ(saves_, 3);
    EXPECT_EQ(calls_, (std::vector<std::string>{"frameRate", "processLists"}));
    EXPECT_EQ(speeds_, (std::vector{core::UpdateSpeed::paused}));
}

TEST_F(SettingsPageAloneTest, InterludeListensWhileCurrentOrInTheDialog) {
    page_->EnsureBuilt();
    SettingsInterlude* content = page_->Content();
    ASSERT_NE(content, nullptr);
    page_->SetCurrent(true);
    EXPECT_TRUE(content->IsArmed());
    page_->SetCurrent(false);
    EXPECT_FALSE(content->IsArmed());

    // Choosing the dialog while Settings is current leaves for the page shown before it.
    Peer::DialogSwitch(*page_)->setChecked(true);
    // Settings counts as current here because the fake docking reports kSettingsPage; the last
    // SetCurrent call was false. PageBeforeSettings names Users, so that is the one page shown.
    EXPECT_TRUE(settings_.showSettingsAsDialog);
    EXPECT_EQ(shown_pages_, (std::vector<int>{kUsersPage}));
    ASSERT_TRUE(page_->DialogVisible());
    EXPECT_EQ(content->parentWidget(), Peer::Dialog(*page_));
    // The same call disarmed the content while it was docked; in the visible dialog it must have
    // no such effect.
    page_->SetCurrent(false);
    EXPECT_TRUE(content->IsArmed());

    static_cast<QDialog*>(Peer::Dialog(*page_))->reject();
    EXPECT_EQ(content->parentWidget(), Peer::Page(*page_));
    // The content is back in a page that is not current, so closing the dialog disarms it.
    EXPECT_FALSE(content->IsArmed());
}

// The cards are built the first time Settings is shown, on its page or in the dialog, once, and
// show the settings of that moment; until then the window's mirrors find nothing to follow.
TEST_F(SettingsPageAloneTest, CardsAreBuiltOnceWhenFirstShown) {
    // Runs one set of checks for both ways of showing Settings for the first time.
    for (const bool asDialog : {false, true}) {
        SCOPED_TRACE(asDialog ? "dialog" : "page");
        if (asDialog) {
            // The page from the first pass already has its cards, so the dialog pass needs a new
            // one to start unbuilt.
            TearDown();
            SetUp();
        }
        EXPECT_FALSE(page_->ContentBuilt());
        EXPECT_TRUE(widget_->findChildren<QWidget*>().isEmpty());
        // These calls can come before Settings was ever shown. They must do nothing, and above all
        // not build the cards.
        page_->SyncTextSize(150);
        page_->Popout().SyncControls();
        page_->SetCurrent(false);
        page_->Switching(kUsersPage, kSummaryPage);
        EXPECT_FALSE(page_->ContentBuilt());

        // Set after Build has run, so controls that show 150 and 15 must have read the settings
        // when the cards were built.
        settings_.textSizePercent = 150;
        settings_.visualFrameRate = 15;
        settings_.showSettingsAsDialog = asDialog;
        if (asDialog) {
            // Show is called as if from the Users page, so the docking must not report Settings as
            // current.
            current_ = kUsersPage;
            page_->Show();
        } else {
            page_->SetCurrent(true);
        }
        ASSERT_TRUE(page_->ContentBuilt());
        SettingsInterlude* content = page_->Content();
        EXPECT_EQ(content->parentWidget(),
                  asDialog ? Peer::Dialog(*page_) : static_cast<QWidget*>(widget_.get()));
        EXPECT_TRUE(content->IsArmed());
        EXPECT_EQ(Peer::TextSize(*page_)->currentData().toUInt(), 150u);
        EXPECT_EQ(Peer::FrameRate(*page_)->currentData().toUInt(), 15u);

        // Goes through the showing and building calls again. The same pointer and a single
        // interlude under the holder prove that nothing was rebuilt.
        page_->SetCurrent(false);
        page_->SetCurrent(true);
        page_->EnsureBuilt();
        EXPECT_EQ(page_->Content(), content);
        const QWidget* holder = asDialog ? Peer::Dialog(*page_) : Peer::Page(*page_);
        EXPECT_EQ(holder->findChildren<SettingsInterlude*>().size(), 1);
        EXPECT_EQ(saves_, 0) << "building the cards changed a setting";
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
