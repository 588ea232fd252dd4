#include "host/linux_client/window/modes/screensaver_launch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>

#include "core/settings/settings_file.h"
#include "host/linux_client/app/watched_child.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/window/modes/message_box_catcher.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using testing::MessageBoxCatcher;
using testing::WaitFor;

const QString kOpenGlText = QStringLiteral(
    "The screensaver needs OpenGL 3.3, which the graphics driver could not provide for this "
    "display.");

// The real window with the stand-in screensaver beside the test program.
class ScreensaverLaunchTest : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        log_ = QString::fromStdString((root_ / "screensaver.log").string());
        // Set before any window exists, so every child started later inherits the log path.
        qputenv("KAVO_FAKE_SCREENSAVER_LOG", log_.toUtf8());
    }
    void TearDown() override {
        // The window goes first, while the variables its child was started with are still set.
        window_.reset();
        qunsetenv("KAVO_FAKE_SCREENSAVER_LOG");
        qunsetenv("KAVO_FAKE_SCREENSAVER_EXIT");
        qunsetenv("KAVO_FAKE_SCREENSAVER_REAL");
    }
    // Writes `keys` into the settings file before building the window, so the new window starts
    // from them. Calling it again replaces the previous window, which invalidates earlier
    // references.
    TaskManagerWindow& Open(std::map<std::string, std::string> keys = {}) {
        window_.reset();  // its last save must not land after the file below
        core::SettingsRecord record;
        record.extraStrings = std::move(keys);
        std::filesystem::create_directories(SettingsFolder());
        EXPECT_TRUE(core::SaveSettingsFile(SettingsFile(), record));
        window_ = testing::MakeWindow();
        window_->show();
        return *window_;
    }
    // Delivers the key synchronously to `target`, so the event can live on the stack and no real
    // keyboard focus is needed.
    static void PressF12(QObject* target, bool autoRepeat = false) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(target, &press);
    }
    // One entry per line of the log. A log not yet created counts as no launches, and the trailing
    // newline adds no empty entry.
    QStringList Launches() const {
        QFile file(log_);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    WatchedChild* Child() const { return window_->Modes().Screensaver().Process(); }
    // False before the first launch as well, when there is no child to ask.
    bool Ended() const { return Child() && !Child()->IsRunning(); }
    // Starts one screensaver that ends as `how` says; the boxes shown for its end.
    std::vector<MessageBoxCatcher::Seen> RunOnce(const char* how) {
        qputenv("KAVO_FAKE_SCREENSAVER_EXIT", how);
        MessageBoxCatcher catcher;
        // The child object is reused, so after an earlier run Ended() is already true. Requiring
        // the log to grow, say from 2 lines to 3, proves that this press started a new run.
        const int before = int(Launches().size());
        PressF12(window_.get());
        EXPECT_TRUE(WaitFor([&] { return int(Launches().size()) > before && Ended(); })) << how;
        // The finished signal and a box it opens come after the process is seen to end.
        WaitFor([] { return false; }, std::chrono::milliseconds(150));
        return catcher.SeenBoxes();
    }

    QString log_;
    std::unique_ptr<TaskManagerWindow> window_;
};

TEST_F(ScreensaverLaunchTest, EachEndIsExplainedOnlyWhenTheUserCanActOnIt) {
    Open();
    // An empty text means the end must stay silent: of the exit codes 0 to 5 only 4 is explained,
    // and a crash has its own message.
    const struct {
        const char* how;
        QString text;
    } cases[] = {
        {"0", {}},
        {"1", {}},
        {"2", {}},
        {"3", {}},
        {"4", kOpenGlText},
        {"5", {}},
        {"crash", QStringLiteral("The screensaver stopped unexpectedly.")},
    };
    for (const auto& c : cases) {
        const auto boxes = RunOnce(c.how);
        if (c.text.isEmpty()) {
            // The streamed message is evaluated only when the check fails, so front() is never
            // called on an empty list.
            EXPECT_TRUE(boxes.empty()) << c.how << ": " << boxes.front().text.toStdString();
            continue;
        }
        // Asserts rather than expects, because the lines below index the first box.
        ASSERT_EQ(boxes.size(), 1u) << c.how;
        EXPECT_EQ(boxes[0].title, QStringLiteral("KAVO Screensaver"));
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
        EXPECT_EQ(boxes[0].parent, window_.get());
    }
    // Every launch reused the one process object, with the one argument.
    EXPECT_EQ(window_->findChildren<QObject*>(QStringLiteral("kavoScreensaver")).size(), 1);
    // Seven cases give seven identical lines; an extra argument or launch would change the list.
    EXPECT_EQ(Launches(), QStringList(std::size(cases), QStringLiteral("--manual")));
}

TEST_F(ScreensaverLaunchTest, ARealRunWithoutOpenGlIsExplained) {
    Open();
    qputenv("KAVO_FAKE_SCREENSAVER_REAL", KAVO_SCREENSAVER_BINARY);
    qputenv("KAVO_FAKE_SCREENSAVER_EXIT", "real");
    MessageBoxCatcher catcher;
    PressF12(window_.get());
    // Starting the real program can be slow, hence the long limit. The wait ends as soon as a box
    // appears.
    ASSERT_TRUE(WaitFor([&] { return !catcher.SeenBoxes().empty(); }, std::chrono::seconds(30)));
    EXPECT_EQ(catcher.SeenBoxes()[0].text, kOpenGlText);
}

TEST_F(ScreensaverLaunchTest, AMissingProgramIsExplainedAndOtherErrorsAreNot) {
    Open();
    EXPECT_EQ(ScreensaverProgramPath(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/kavo-screensaver"));
    MessageBoxCatcher catcher;
    // Both errors are fed in directly, without a process. One box in total, carrying the
    // start-failure text, shows that the crash error raised none here.
    window_->Modes().Screensaver().OnError(QProcess::Crashed);
    window_->Modes().Screensaver().OnError(QProcess::FailedToStart);
    ASSERT_EQ(catcher.SeenBoxes().size(), 1u);
    EXPECT_EQ(catcher.SeenBoxes()[0].text,
              QStringLiteral("The screensaver could not be started. Rebuild or reinstall KAVO."));
}

TEST_F(ScreensaverLaunchTest, AHeldKeyStartsOneAndClosingTheWindowWhileItRunsReportsNothing) {
    Open();
    qputenv("KAVO_FAKE_SCREENSAVER_EXIT", "hold");
    MessageBoxCatcher catcher;
    PressF12(window_.get());
    // Auto-repeat presses, as a held key produces them, sent before the child is known to be
    // running.
    for (int i = 0; i < 5; ++i) PressF12(window_.get(), true);
    ASSERT_TRUE(WaitFor([&] { return Child() && Child()->IsRunning(); }));
    // A fresh press while one runs starts no second.
    PressF12(window_.get());
    ASSERT_TRUE(WaitFor([&] { return Launches().size() == 1; }));
    // The condition never holds, so this waits the full time and gives an unwanted second launch
    // the chance to reach the log.
    WaitFor([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(Launches().size(), 1);

    // A key other than F12 goes on to the window untouched.
    QKeyEvent other(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
    EXPECT_FALSE(window_->Modes().Screensaver().HandleKey(window_.get(), &other));

    // Destroys the window while its child is still held open; the wait after it lets a late box
    // show up before the check.
    window_.reset();
    WaitFor([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_TRUE(catcher.SeenBoxes().empty());
}

TEST_F(ScreensaverLaunchTest, F12InAnotherTopLevelWindowAndThePopoutStartsIt) {
    // The seeded mode makes the window create its popout, which the first half needs as a key
    // target.
    Open({{"popoutMode", "normal"}});
    ASSERT_NE(window_->Popout(), nullptr);
    qputenv("KAVO_FAKE_SCREENSAVER_EXIT", "0");
    PressF12(window_->Popout());
    // The first run must be over before the next press, since F12 is ignored while one is running.
    ASSERT_TRUE(WaitFor([&] { return Launches().size() == 1 && Ended(); }));
    QDialog dialog;
    dialog.show();
    PressF12(&dialog);
    EXPECT_TRUE(WaitFor([&] { return Launches().size() == 2 && Ended(); }));
}

TEST_F(ScreensaverLaunchTest, ANormalEndBringsAShownWindowForward) {
    Open();
    QDialog other;
    other.show();
    other.activateWindow();
    // Without this wait the main window might still be active from Open(), and the final check
    // would pass without anything being brought forward.
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &other; }));
    RunOnce("0");
    EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == window_.get(); }));
}

}  // namespace
}  // namespace kavo::host::linux_client
