/*
 * Drives a window's global shortcut and about cards with the shortcut registrar replaced by
 * callbacks into the fixture. The callbacks note what the window asks for and answer with values
 * the test has set beforehand. A test builds a window, pushes a shortcut state into it or clicks
 * the switch, then compares the switch, the status line, the stored setting and the callback
 * counters.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "host/linux_client/about/version_identity.h"
#include "host/linux_client/desktop/summon_shortcut.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/widgets/switch_widget.h"
#include "tests/host/linux_client/about/about_test_access.h"

namespace kavo::host::linux_client {
namespace {

class SummonSectionTest : public testing::QuietWindowTest {
  protected:
    // Builds a window on the recording callbacks and fills the shortcut card, which the tests need
    // for its switch and status label. The callbacks capture the fixture, so the window must not
    // outlive it; each test keeps its window in a local variable.
    std::unique_ptr<TaskManagerWindow> Window() {
        WindowSeams seams;
        seams.about.installSummon = [this](QObject*, std::function<void()>, bool enabled) {
            installedEnabled_ = enabled;
        };
        seams.about.observeSummon = [this](QObject*,
                                           std::function<void(const SummonShortcutStatus&)> f) {
            observer_ = std::move(f);
        };
        seams.about.currentSummon = [this](const QObject*) { return current_; };
        seams.about.releaseSummon = [this](QObject*) { ++releases_; };
        seams.about.rebindSummon = [this](QObject*) {
            ++rebinds_;
            return rebindAccepted_;
        };
        auto window = MakeWindow({}, std::move(seams));
        card_ = std::make_unique<QWidget>();
        window->Settings()->ShortcutAndAbout().FillGlobalShortcutCard(card_.get());
        return window;
    }

    std::unique_ptr<QWidget> card_;
    // Empty until the window installs the shortcut, which keeps "never installed" apart from
    // "installed but disabled".
    std::optional<bool> installedEnabled_;
    std::function<void(const SummonShortcutStatus&)> observer_;
    // State 2 shows as a switch that is off but can be used, as the table of states below spells
    // out.
    SummonShortcutStatus current_{2, {}};
    int releases_ = 0;
    int rebinds_ = 0;
    bool rebindAccepted_ = true;
};

TEST_F(SummonSectionTest, OnlyTheWordFalseTurnsTheShortcutOff) {
    struct Case {
        const char* stored;  // null: absent
        bool enabled;
    };
    // Words that look like a refusal, "no" and "0", still leave the shortcut on, and so does an
    // absent value.
    for (const Case c : {Case{nullptr, true}, Case{"no", true}, Case{"0", true}, Case{"true", true},
                         Case{"false", false}}) {
        auto window = Window();
        if (c.stored) window->LiveSettings().extraStrings["globalHotkeyEnabled"] = c.stored;
        EXPECT_EQ(window->IsGlobalHotkeyEnabled(), c.enabled) << (c.stored ? c.stored : "absent");
        window->AttachSummonShortcut();
        EXPECT_EQ(installedEnabled_, c.enabled);
        EXPECT_TRUE(observer_);
    }
}

TEST_F(SummonSectionTest, EachStateSetsTheSwitchAndTheStatusLine) {
    auto window = Window();
    LinuxSwitch* toggle = AboutTestAccess::SummonSwitch(*window);
    QLabel* label = AboutTestAccess::SummonStatusLabel(*window);
    ASSERT_TRUE(toggle && label);
    struct Case {
        int state;
        bool checked;
        bool enabled;
        const char* textStart;
    };
    // The switch is on in states 3 and 4 alone, and locked in 0, 1 and 3, where the desktop offers
    // no session or an answer is pending. State 8 lies past the states that have a text and leaves
    // the line empty.
    const Case cases[] = {
        {0, false, false, "This desktop offers no GlobalShortcuts portal session"},
        {1, false, false, "Asking the desktop whether"},
        {2, false, true, "Ctrl+Shift+Esc does not summon the window."},
        {3, true, false, "Waiting for the desktop to answer."},
        {4, true, true, "Ctrl+Alt+K summons the window from anywhere"},
        {5, false, true, "The desktop's approval was cancelled"},
        {6, false, true, "The desktop did not bind the shortcut."},
        {7, false, true, "The desktop has not answered."},
        {8, false, true, ""},
    };
    for (const Case& c : cases) {
        window->ShowSummonShortcutStatus({c.state, c.state == 4 ? "Ctrl+Alt+K" : ""});
        EXPECT_EQ(toggle->isChecked(), c.checked) << c.state;
        EXPECT_EQ(toggle->isEnabled(), c.enabled) << c.state;
        // Every string starts with the empty one, so the prefix check would prove nothing for
        // state 8; the emptiness check below covers it.
        if (*c.textStart) {
            EXPECT_TRUE(label->text().startsWith(QString::fromUtf8(c.textStart))) << c.state;
        }
        EXPECT_EQ(label->text().isEmpty(), c.state == 8) << c.state;
    }
    // State 4 without a key name needs a sentence of its own, since there is no combination to
    // quote.
    window->ShowSummonShortcutStatus({4, ""});
    EXPECT_TRUE(label->text().startsWith("The desktop's shortcut summons the window"));
    // Mirroring the registrar never asks it for anything.
    EXPECT_EQ(releases_ + rebinds_, 0);
    // Uses count because operator[] would insert the key it is looking for. Showing a state must
    // not store a choice the user never made.
    EXPECT_EQ(window->LiveSettings().extraStrings.count("globalHotkeyEnabled"), 0u);
}

TEST_F(SummonSectionTest, TurningOffStoresFalseAndReleases) {
    auto window = Window();
    LinuxSwitch* toggle = AboutTestAccess::SummonSwitch(*window);
    // State 4 puts the switch on, so the click that follows turns it off.
    window->ShowSummonShortcutStatus({4, "Ctrl+Shift+Esc"});
    toggle->click();
    EXPECT_EQ(window->LiveSettings().extraStrings["globalHotkeyEnabled"], "false");
    EXPECT_EQ(releases_, 1);
    EXPECT_EQ(rebinds_, 0);
}

TEST_F(SummonSectionTest, RefusedRebindShowsWhatTheRegistrarHolds) {
    auto window = Window();
    LinuxSwitch* toggle = AboutTestAccess::SummonSwitch(*window);
    window->ShowSummonShortcutStatus({6, ""});
    // The answers are set before the click because the rebind happens during it. State 6 leaves
    // the switch off but usable, so the click turns it on, the registrar refuses, and the switch
    // falls back to off.
    rebindAccepted_ = false;
    current_ = {6, ""};
    toggle->click();
    EXPECT_EQ(rebinds_, 1);
    // The user's wish is stored even though the rebind was refused.
    EXPECT_EQ(window->LiveSettings().extraStrings["globalHotkeyEnabled"], "true");
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_TRUE(toggle->isEnabled());
    EXPECT_TRUE(AboutTestAccess::SummonStatusLabel(*window)->text().startsWith(
        "The desktop did not bind the shortcut."));
}

TEST_F(SummonSectionTest, AboutCardNamesTheProductAndItsVersion) {
    auto window = Window();
    QWidget card;
    window->Settings()->ShortcutAndAbout().FillAboutCard(&card);
    QLabel* title = AboutTestAccess::AboutTitle(*window);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Task Manager KAVO");
    // 0.5 has an exact binary form, so comparing doubles for equality is sound here.
    EXPECT_EQ(title->property("kavoBodyRelativePoints").toDouble(), 0.5);
    QStringList texts;
    // Searches every label in the card, so the version may stand anywhere in it but must be the
    // whole text of one label.
    for (QLabel* label : card.findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(ReleaseVersionText()));
}

}  // namespace
}  // namespace kavo::host::linux_client
