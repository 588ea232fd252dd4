/*
 * Exercises the two ways a window starts a replacement for itself, as an elevated copy or for a
 * new language, without launching or quitting anything real. Window() hands the window a set of
 * seams whose lambdas record calls in the fixture's fields and answer from them. Most answers are
 * read at the moment of the call, so a test can change pid_, poll_ or now_ while the window runs.
 * The fields outlive a single window, so tests that loop over cases reset the ones they check.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/settings/settings_file.h"
#include "host/linux_client/about/version_identity.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/tray/tray_gadgets.h"
#include "tests/host/linux_client/about/about_test_access.h"
#include "tests/host/linux_client/window/window_test_peer.h"

namespace kavo::host::linux_client {
namespace {

struct Launch {
    std::string executable;
    std::vector<std::string> arguments;
};

class RelaunchTest : public testing::QuietWindowTest {
  protected:
    // Builds a window wired to this fixture. trayHost_ is read here and not inside a lambda, so it
    // has to be set before the call. The lambdas hold the fixture's pointer, so the window must
    // not outlive it.
    std::unique_ptr<TaskManagerWindow> Window() {
        WindowSeams seams;
        seams.prompt = [this](PromptKind kind, const QString&, const QString& text) {
            prompts_.push_back({kind, text});
            return true;
        };
        seams.about.runningAsRoot = [this] { return root_; };
        seams.about.monotonicMs = [this] { return now_; };
        seams.about.quitApplication = [this] {
            ++quits_;
            // What the application's quit does first: every open top-level window is asked to
            // close, and one that refuses keeps the program running.
            quitRefused_ = false;
            // Hidden windows are not asked. A window that refuses does not end the loop, so the
            // remaining ones still get their close request.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && !top->close()) quitRefused_ = true;
        };
        if (trayHost_) {
            seams.trayGadgets.notificationAreaAvailable = [] { return true; };
            seams.trayGadgets.rootVolume = [] { return TrayRootVolume{true, 40, 100}; };
        }
        seams.about.packageKind = [] { return kPlainBuild; };
        // The returned pid_ stands for the started child; a test sets it to -1 for the case where
        // none could be started.
        seams.about.launchElevated = [this](const std::string& executable,
                                            const std::vector<std::string>& arguments) {
            launches_.push_back({executable, arguments});
            return pid_;
        };
        seams.about.pollElevated = [this](int pid) {
            polledPid_ = pid;
            ++polls_;
            return poll_;
        };
        // Reads the settings file at the very moment of the start, which is how a test can tell
        // whether the language was saved before or after it.
        seams.about.startDetached = [this](const QString& program, const QStringList& arguments) {
            successors_.push_back({program.toStdString(), {}});
            for (const QString& argument : arguments)
                successors_.back().arguments.push_back(argument.toStdString());
            // What the successor reads as it starts.
            successorLanguage_ =
                core::LoadSettingsFile(SettingsFile()).settings.applicationLanguage;
            return true;
        };
        return MakeWindow({}, std::move(seams));
    }

    // The watch timer's next poll.
    bool WaitForPoll(int count) {
        // The count is a total since polls_ was last reset, not a number of further polls, so a
        // caller wanting one more passes polls_ + 1.
        return testing::WaitFor([&] { return polls_ >= count; });
    }

    struct Prompt {
        PromptKind kind;
        QString text;
    };
    std::vector<Prompt> prompts_;
    std::vector<Launch> launches_;
    std::vector<Launch> successors_;
    // Differs from every language code, the empty one included, so a successor that never started
    // is noticed.
    std::string successorLanguage_ = "unread";
    bool root_ = false;
    int pid_ = 4242;
    // Answer to the next poll: 0 keeps the watch going, while 1, 2 and 3 end it in the ways
    // WatchOutcomesWarnQuitOrStaySilent checks.
    int poll_ = 0;
    int polls_ = 0;
    int polledPid_ = 0;
    std::int64_t now_ = 0;
    int quits_ = 0;
    bool quitRefused_ = false;
    bool trayHost_ = false;
};

TEST_F(RelaunchTest, ElevatedCopyStartsOnTheShownPageWithTheDesktopLook) {
    auto window = Window();
    for (const auto& [page, id] :
         {std::pair{kSettingsPage, "settings"}, std::pair{kDiskSpacePage, "disk-space"}}) {
        launches_.clear();
        // Moves the stack itself, so the start page passed on has to come from the page actually
        // shown.
        AboutTestAccess::PageStack(*window)->setCurrentIndex(page);
        window->RelaunchElevated();
        ASSERT_EQ(launches_.size(), 1u) << id;
        const std::vector<std::string>& arguments = launches_[0].arguments;
        ASSERT_EQ(arguments.size(), 3u);
        EXPECT_EQ(arguments[0], std::string("--start-page=") + id);
        EXPECT_EQ(arguments[1], window->SystemPrefersDark() ? "--system-color-scheme=dark"
                                                            : "--system-color-scheme=light");
        EXPECT_EQ(arguments[2], "--system-contrast=normal");
    }
    EXPECT_TRUE(prompts_.empty());
}

TEST_F(RelaunchTest, NoElevatedChildWarnsThatPkexecIsNeeded) {
    pid_ = -1;
    auto window = Window();
    window->RelaunchElevated();
    // Leaves open how many launches were attempted; what counts is that the user gets exactly one
    // warning.
    EXPECT_FALSE(launches_.empty());
    ASSERT_EQ(prompts_.size(), 1u);
    EXPECT_EQ(prompts_[0].kind, PromptKind::warning);
    EXPECT_TRUE(prompts_[0].text.contains("needs polkit's pkexec"));
}

TEST_F(RelaunchTest, AlreadyRootStartsNothing) {
    root_ = true;
    auto window = Window();
    window->RelaunchElevated();
    EXPECT_TRUE(launches_.empty());
    EXPECT_TRUE(prompts_.empty());
}

TEST_F(RelaunchTest, WatchOutcomesWarnQuitOrStaySilent) {
    struct Case {
        int poll;
        bool warns;
        bool quits;
    };
    // A poll of 3 warns and keeps the window, 1 quits without a prompt, and 2 does neither.
    for (const Case c : {Case{3, true, false}, Case{1, false, true}, Case{2, false, false}}) {
        auto window = Window();
        // Shown first, so that the visibility check at the end can tell a quit from a window that
        // was never open.
        window->show();
        prompts_.clear();
        polls_ = 0;
        poll_ = c.poll;
        window->RelaunchElevated();
        ASSERT_TRUE(WaitForPoll(1)) << c.poll;
        EXPECT_EQ(polledPid_, pid_);
        // The watch ended: no further polls.
        QTest::qWait(400);
        EXPECT_EQ(polls_, 1) << c.poll;
        EXPECT_EQ(prompts_.size(), c.warns ? 1u : 0u) << c.poll;
        if (c.warns) {
            EXPECT_TRUE(prompts_[0].text.contains("polkit did not authorize it"));
        }
        EXPECT_EQ(window->isVisible(), !c.quits) << c.poll;
    }
}

TEST_F(RelaunchTest, WaitingWatchGivesUpSilentlyAfterTwoMinutes) {
    auto window = Window();
    poll_ = 0;
    window->show();
    window->RelaunchElevated();
    // A second poll shows that an answer of 0 does not end the watch.
    ASSERT_TRUE(WaitForPoll(2));
    // One millisecond short of the limit. If the watch gave up here, the wait for a further poll
    // at 120000 would fail.
    now_ = 119999;
    ASSERT_TRUE(WaitForPoll(polls_ + 1));
    now_ = 120000;
    // Kept because polls_ moves on during the wait; exactly one more poll may follow once the
    // limit is reached.
    const int before = polls_;
    ASSERT_TRUE(WaitForPoll(before + 1));
    QTest::qWait(400);
    EXPECT_EQ(polls_, before + 1);
    EXPECT_TRUE(prompts_.empty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(RelaunchTest, LanguageChoiceIsOnDiskBeforeTheSuccessorStarts) {
    struct Case {
        int index;
        const char* code;
    };
    // Index 3 selects "de" and 9 "zh-Hant", while 0 and the out-of-range -1 both leave the
    // language unset.
    for (const Case c : {Case{3, "de"}, Case{-1, ""}, Case{9, "zh-Hant"}, Case{0, ""}}) {
        auto window = Window();
        successors_.clear();
        successorLanguage_ = "unread";
        window->RelaunchForLanguage(c.index);
        EXPECT_EQ(window->LiveSettings().applicationLanguage, c.code);
        ASSERT_EQ(successors_.size(), 1u) << c.index;
        // Index 3 expects --language-relaunch --language de; index 0 expects --language-relaunch
        // alone.
        std::vector<std::string> expected{"--language-relaunch"};
        if (*c.code) expected.insert(expected.end(), {"--language", c.code});
        EXPECT_EQ(successors_[0].arguments, expected) << c.index;
        EXPECT_EQ(successorLanguage_, c.code) << c.index;
        EXPECT_EQ(quits_, 1) << c.index;
        // The counter belongs to the fixture, so without this the next case would see 2.
        quits_ = 0;
    }
}

// With the window closing into the notification area and the popout floating, a successor must
// still replace this copy: the window shuts down for real (settings written, popout gone) and the
// application's quit is not refused by a window that merely hid.
TEST_F(RelaunchTest, WithTrayIconsAndAFloatingPopoutTheOldCopyEndsOnceTheSuccessorRuns) {
    struct Case {
        const char* name;
        std::function<void(TaskManagerWindow&)> relaunch;
    };
    const Case cases[] = {
        {"language", [](TaskManagerWindow& w) { w.RelaunchForLanguage(3); }},
        {"elevated",
         [this](TaskManagerWindow& w) {
             // Set before the launch, so that the first poll already reports the outcome that
             // makes the old copy quit.
             poll_ = 1;
             w.RelaunchElevated();
             ASSERT_TRUE(WaitForPoll(1));
         }},
    };
    for (const Case& c : cases) {
        // A fresh record overwrites the file in each round, so the geometry found at the end
        // cannot stem from the round before. It is saved before the window is built, which needs
        // the tray setting at its start.
        core::SettingsRecord record;
        record.extraStrings["liveTrayIcon"] = "true";
        std::filesystem::create_directories(SettingsFolder());
        ASSERT_TRUE(core::SaveSettingsFile(SettingsFile(), record));
        trayHost_ = true;
        successors_.clear();
        launches_.clear();
        polls_ = 0;
        quits_ = 0;
        // Starts as true, so the check below passes only if the quit ran and no window refused to
        // close.
        quitRefused_ = true;
        auto window = Window();
        ASSERT_TRUE(TaskManagerWindowTestPeer::TrayGadgetsController(*window)->IsEnabled())
            << c.name;
        window->show();
        window->SetPopoutMode(PopoutMode::Floating);
        ASSERT_NE(window->Popout(), nullptr);
        ASSERT_TRUE(window->Popout()->isVisible());

        c.relaunch(*window);
        // The two lists are added because one case starts a detached successor and the other an
        // elevated child; either way there must be exactly one.
        EXPECT_EQ(successors_.size() + launches_.size(), 1u) << c.name;
        EXPECT_EQ(quits_, 1) << c.name;
        EXPECT_FALSE(quitRefused_) << c.name;
        EXPECT_FALSE(window->isVisible()) << c.name;
        EXPECT_EQ(window->Popout(), nullptr) << c.name;
        // Read back from disk, since the successor can see only what was written. The popout mode
        // is expected as normal even though it was floating a moment earlier.
        const core::SettingsRecord saved = core::LoadSettingsFile(SettingsFile()).settings;
        EXPECT_TRUE(saved.extraStrings.contains("mainWindowGeometry")) << c.name;
        EXPECT_EQ(saved.extraStrings.at("popoutMode"), "normal") << c.name;
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
