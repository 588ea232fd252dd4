// The window hidden into a real notification area (the host's StatusNotifierWatcher) stays
// hidden when the screensaver it started ends normally.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QProcess>
#include <chrono>
#include <thread>

#include "core/settings/settings_file.h"
#include "host/linux_client/app/watched_child.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/support/sanitizer_slowdown.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

using namespace std::chrono_literals;

// The limits hold a whole program's start and run, which a sanitizer build slows.
bool WaitUntilTrue(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    const auto deadline =
        std::chrono::steady_clock::now() + limit * test_support::kSanitizerSlowdown;
    // The condition is asked before the clock, so one that already holds returns true at once,
    // without handling any event.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // The test never enters an event loop of its own, so queued events are handled only
        // through this call; sleeping alone would leave them waiting.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

TEST(TrayHostScreensaverTest, ANormalEndLeavesAWindowHiddenInTheTrayHidden) {
    test_support::ScratchDir home;
    const auto config = home.path() / "config";
    std::filesystem::create_directories(config / "KAVO/Task Manager KAVO");
    core::SettingsRecord record;
    record.extraStrings["liveTrayIcon"] = "true";
    ASSERT_TRUE(core::SaveSettingsFile(config / "KAVO/Task Manager KAVO/settings.json", record));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.string()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((home.path() / "data").string()));
    qputenv("KAVO_FAKE_SCREENSAVER_EXIT", "0");
    // QStandardPaths appends these two names to XDG_CONFIG_HOME for an application's own
    // configuration, which gives the folder saved to above. Names and variables are set before the
    // window is built.
    QCoreApplication::setOrganizationName(QStringLiteral("KAVO"));
    QCoreApplication::setApplicationName(QStringLiteral("Task Manager KAVO"));

    std::unique_ptr<TaskManagerWindow> window = testing::MakeWindow();
    window->show();
    ASSERT_TRUE(WaitUntilTrue([&] { return window->isVisible(); }));
    // The close below is expected to hide the window, so the saved tray setting must have taken
    // effect first.
    ASSERT_TRUE(WaitUntilTrue(
        [&] { return TaskManagerWindowTestPeer::TrayGadgetsController(*window)->IsEnabled(); }));
    QCloseEvent close;
    QCoreApplication::sendEvent(window.get(), &close);
    // A QCloseEvent starts out accepted, so this shows that the window itself refused the close.
    ASSERT_FALSE(close.isAccepted());
    ASSERT_FALSE(window->isVisible());

    QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &f12);
    // Asked afresh on each use, because there may be no process yet right after the key press. An
    // exit code below zero counts as not finished.
    const auto child = [&] { return window->Modes().Screensaver().Process(); };
    ASSERT_TRUE(WaitUntilTrue([&] { return child() && child()->ExitCode() >= 0; }));
    // The result is bound to be false and is dropped. The call only keeps handling events after
    // the exit, so that a late reaction that shows the window would be caught below.
    WaitUntilTrue([] { return false; }, 300ms);
    EXPECT_EQ(child()->ExitCode(), 0);
    EXPECT_FALSE(window->isVisible());
    // The window goes while the variable and the scratch directory are still in place.
    window.reset();
    qunsetenv("KAVO_FAKE_SCREENSAVER_EXIT");
}

}  // namespace
}  // namespace kavo::host::linux_client
