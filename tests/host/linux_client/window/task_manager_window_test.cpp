/*
 * Runs TaskManagerWindow against settings files in a temporary home and checks its sampling,
 * settings persistence and shutdown. Except in the first test, the window gets a WindowSeams whose
 * functions replace the platform services and, where needed, loading, saving, moving aside or
 * thread start. Those functions can run on the window's worker threads, so they count in atomics
 * declared before the window, which therefore outlive it. A file the window is to load must be
 * written before the window is constructed, and saved results are read back only after it has
 * closed or been destroyed.
 */
#include "host/linux_client/window/task_manager_window.h"

#include <unistd.h>

#include <QKeyEvent>

#include "core/settings/settings_file.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"
#include "tests/support/sanitizer_slowdown.h"

namespace kavo::host::linux_client {
namespace {

using test_support::ReadFile;
using testing::CountingServices;
using testing::WaitFor;

class TaskManagerWindowTest : public testing::TemporaryHome {
  protected:
    // Every services object made by this factory shares the one counter, so `collects` must
    // outlive the window that uses the seams.
    static WindowSeams Counting(std::atomic<int>* collects, std::chrono::milliseconds hang = {}) {
        WindowSeams seams;
        // Captured by value, since the function is called after this helper has returned and its
        // parameters are gone.
        seams.createPlatformServices = [collects, hang] {
            return std::make_unique<CountingServices>(collects, hang);
        };
        return seams;
    }

    // Call this before constructing the window. A failed assertion here leaves only the helper,
    // not the calling test.
    void SavePaused() {
        core::SettingsRecord record;
        record.updateSpeed = core::UpdateSpeed::paused;
        std::filesystem::create_directories(SettingsFolder());
        ASSERT_TRUE(core::SaveSettingsFile(SettingsFile(), record));
    }

    // sendEvent delivers the event before it returns, so the event can live on the stack and a run
    // of calls keeps its order. `autoRepeat` marks the events a held key produces.
    static void Key(TaskManagerWindow& window, QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, Qt::Key_F5, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(&window, &event);
    }
};

TEST_F(TaskManagerWindowTest, LiveServicesFeedTheCurrentSnapshot) {
    TaskManagerWindow window(nullptr, StartupOptions{});
    window.show();
    // Zero means no usable snapshot has been seen yet. If the first one with processes has
    // generation 7, the wait ends once 8 or later is current, which proves that sampling goes on.
    std::uint64_t firstGeneration = 0;
    const bool rising = WaitFor([&] {
        const auto& current = TaskManagerWindowTestPeer::CurrentSnapshot(window);
        if (!current || current->processes.empty()) return false;
        if (firstGeneration == 0) firstGeneration = current->generation;
        return current->generation > firstGeneration;
    });
    EXPECT_TRUE(rising);
    EXPECT_FALSE(window.History().Entries().empty());
    // The title depends on the effective user, so the test holds both for root and for an ordinary
    // account.
    if (::geteuid() == 0)
        EXPECT_TRUE(window.windowTitle().endsWith(u" [Administrator]"));
    else
        EXPECT_FALSE(window.windowTitle().contains(u"[Administrator]"));
    window.close();
}

TEST_F(TaskManagerWindowTest, MissingProviderLeavesWindowWithoutWorkers) {
    WindowSeams seams;
    // A null result is a different path from a throwing factory: it has a message of its own, and
    // no worker may be started.
    seams.createPlatformServices = [] { return std::unique_ptr<providers::PlatformServices>(); };
    TaskManagerWindow window(nullptr, StartupOptions{}, seams);
    EXPECT_EQ(window.StatusMessage(), QStringLiteral("Linux provider unavailable"));
    EXPECT_EQ(window.RunningWorkerCount(), 0);
    EXPECT_FALSE(TaskManagerWindowTestPeer::HasSamplingEngine(window));
}

TEST_F(TaskManagerWindowTest, ThrowingProviderIsReportedWithItsMessage) {
    WindowSeams seams;
    // The return type is spelled out because a body that only throws would deduce void, which the
    // seam's function type does not accept.
    seams.createPlatformServices = []() -> std::unique_ptr<providers::PlatformServices> {
        throw std::runtime_error("boom");
    };
    TaskManagerWindow window(nullptr, StartupOptions{}, seams);
    EXPECT_EQ(window.StatusMessage(), QStringLiteral("Linux provider failed: boom"));
}

TEST_F(TaskManagerWindowTest, PausedTakesOneSampleAndHeldF5OneMore) {
    SavePaused();
    std::atomic<int> collects{0};
    TaskManagerWindow window(nullptr, StartupOptions{}, Counting(&collects));
    EXPECT_EQ(window.RunningWorkerCount(), 3);
    ASSERT_TRUE(WaitFor([&] { return collects.load() == 1; }));
    // The condition never holds, so this spends the whole 300 ms and gives an unwanted second
    // sample time to show up.
    WaitFor([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(collects.load(), 1);

    Key(window, QEvent::KeyPress, false);
    // A held key arrives as release and press pairs flagged as auto-repeat. With the real press
    // that makes six presses, yet the count may rise only from 1 to 2, not to 7.
    for (int i = 0; i < 5; ++i) {
        Key(window, QEvent::KeyRelease, true);
        Key(window, QEvent::KeyPress, true);
    }
    ASSERT_TRUE(WaitFor([&] { return collects.load() == 2; }));
    WaitFor([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(collects.load(), 2);

    // Only a real release ends the hold, so the press after it must bring the third sample.
    Key(window, QEvent::KeyRelease, false);
    Key(window, QEvent::KeyPress, false);
    EXPECT_TRUE(WaitFor([&] { return collects.load() == 3; }));
}

TEST_F(TaskManagerWindowTest, ShutdownStuckInSourceExitsWith124) {
    // The statement runs in a child process, as the expected exit would end the test program. It
    // waits for a collect to be counted before closing, so that shutdown meets a busy source. Were
    // close() to return normally, exit(0) would give the wrong code and fail the test.
    EXPECT_EXIT(
        {
            std::atomic<int> collects{0};
            // Stuck well past the shutdown's budget, which a sanitizer build widens.
            TaskManagerWindow window(
                nullptr, StartupOptions{},
                Counting(&collects,
                         std::chrono::seconds(5) * kavo::test_support::kSanitizerSlowdown));
            WaitFor([&] { return collects.load() > 0; });
            window.close();
            std::exit(0);
        },
        ::testing::ExitedWithCode(kShutdownTimeoutExitCode), "");
}

TEST_F(TaskManagerWindowTest, CorruptSettingsAreReportedAndKeptAside) {
    WriteSettings("this is not json");
    std::atomic<int> collects{0};
    TaskManagerWindow window(nullptr, StartupOptions{}, Counting(&collects));
    EXPECT_TRUE(window.StatusMessage().startsWith(u"Settings could not be loaded: "))
        << window.StatusMessage().toStdString();
    EXPECT_EQ(window.LiveSettings().applicationFont, "Selawik");
    // The rest of the file name after the prefix is not fixed here, so the folder is searched. The
    // copy must hold the original bytes unchanged.
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(SettingsFolder())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("settings.json.corrupt."))
            kept = ReadFile(entry.path()) == "this is not json";
    }
    EXPECT_TRUE(kept);
}

TEST_F(TaskManagerWindowTest, FirstStartChoosesSelawikAndWritesIt) {
    std::atomic<int> collects{0};
    {
        TaskManagerWindow window(nullptr, StartupOptions{}, Counting(&collects));
        // Messages on other subjects are allowed; only one that starts with "Settings" would mean
        // that a missing file was treated as a failure.
        EXPECT_TRUE(window.StatusMessage().isEmpty() ||
                    !window.StatusMessage().startsWith(u"Settings"));
        EXPECT_EQ(window.LiveSettings().applicationFont, "Selawik");
    }
    // Nothing requested a save or called close(), so the chosen font must have reached the file by
    // the time the window was destroyed.
    EXPECT_EQ(core::LoadSettingsFile(SettingsFile()).settings.applicationFont, "Selawik");
}

TEST_F(TaskManagerWindowTest, ThemeOptionIsNeverSaved) {
    core::SettingsRecord record;
    record.theme = core::ThemeMode::light;
    std::filesystem::create_directories(SettingsFolder());
    ASSERT_TRUE(core::SaveSettingsFile(SettingsFile(), record));
    StartupOptions options;
    options.automation = true;
    // Value 2 shows as dark in the live settings, which differs from the light theme on disk, so a
    // leak into the file would be visible.
    options.theme = 2;
    std::atomic<int> collects{0};
    {
        TaskManagerWindow window(nullptr, options, Counting(&collects));
        EXPECT_EQ(window.LiveSettings().theme, core::ThemeMode::dark);
        // Changing another setting proves that a save took place. Without it, the light theme
        // would also survive if nothing had been written.
        window.LiveSettings().textSizePercent = 150;
        window.RequestSettingsSave();
        window.close();
    }
    const auto loaded = core::LoadSettingsFile(SettingsFile()).settings;
    EXPECT_EQ(loaded.theme, core::ThemeMode::light);
    EXPECT_EQ(loaded.textSizePercent, 150u);
}

TEST_F(TaskManagerWindowTest, BurstOfSavesEndsWithTheLastState) {
    std::atomic<int> writes{0};
    std::atomic<int> collects{0};
    WindowSeams seams = Counting(&collects);
    seams.saveSettings = [&writes](const std::filesystem::path& path,
                                   const core::SettingsRecord& record, std::string* error) {
        // A slow disk, so the later requests arrive while the worker is still writing.
        if (writes.fetch_add(1) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return core::SaveSettingsFile(path, record, error);
    };
    {
        TaskManagerWindow window(nullptr, StartupOptions{}, seams);
        // The requests follow each other without a pause while the first write sleeps for 200 ms.
        // Sizes in between may be skipped, but 175 must be what the file ends with.
        for (std::uint32_t size : {110u, 125u, 150u, 175u}) {
            window.LiveSettings().textSizePercent = size;
            window.RequestSettingsSave();
        }
        window.close();
    }
    EXPECT_EQ(core::LoadSettingsFile(SettingsFile()).settings.textSizePercent, 175u);
    // The first request, the coalesced burst and the close: never one write per request.
    EXPECT_LE(writes.load(), 3);
}

TEST_F(TaskManagerWindowTest, WithoutSettingsWorkerOneWriteAtShutdown) {
    std::atomic<int> writes{0};
    std::atomic<int> collects{0};
    std::atomic<int> threads{0};
    WindowSeams seams = Counting(&collects);
    seams.saveSettings = [&writes](const std::filesystem::path& path,
                                   const core::SettingsRecord& record, std::string* error) {
        writes.fetch_add(1);
        return core::SaveSettingsFile(path, record, error);
    };
    // The settings worker is the first thread the window starts.
    seams.startThread = [&threads](std::function<void(std::stop_token)> body) {
        // This is the error std::jthread raises when the system cannot start a thread. Only the
        // first call throws, so the later workers run as usual.
        if (threads.fetch_add(1) == 0) throw std::system_error(EAGAIN, std::generic_category());
        return std::jthread(std::move(body));
    };
    {
        TaskManagerWindow window(nullptr, StartupOptions{}, seams);
        EXPECT_EQ(window.StatusMessage(), QStringLiteral("Settings persistence unavailable"));
        for (std::uint32_t size : {110u, 125u, 150u}) {
            window.LiveSettings().textSizePercent = size;
            window.RequestSettingsSave();
        }
        // With no worker to write them, the three requests only stay pending; close() then writes
        // once, with the last size, 150.
        EXPECT_EQ(writes.load(), 0);
        window.close();
    }
    EXPECT_EQ(writes.load(), 1);
    EXPECT_EQ(core::LoadSettingsFile(SettingsFile()).settings.textSizePercent, 150u);
}

// A load that throws never took the file in; the user's bytes must outlive the run.
TEST_F(TaskManagerWindowTest, ThrowingLoadMovesTheFileAsideBeforeAnyWrite) {
    WriteSettings("{\"precious\": true}");
    std::atomic<int> collects{0};
    WindowSeams seams = Counting(&collects);
    seams.loadSettings = [](const std::filesystem::path&) -> core::SettingsLoadResult {
        throw std::runtime_error("parse exploded");
    };
    {
        TaskManagerWindow window(nullptr, StartupOptions{}, seams);
        EXPECT_EQ(window.StatusMessage(),
                  QStringLiteral("Settings could not be loaded: parse exploded"));
        window.close();
    }
    // Adds one for each set-aside file with the original bytes, so a damaged copy adds nothing and
    // a second copy fails the test.
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SettingsFolder())) {
        if (entry.path().filename().string().starts_with("settings.json.corrupt."))
            kept += ReadFile(entry.path()) == "{\"precious\": true}";
    }
    EXPECT_EQ(kept, 1);
    // Once the old file is out of the way, the window may write a fresh one under the usual name.
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
}

// When the unread file cannot be moved away, it is the only copy of the user's data, so every save
// must be refused, including the one at close.
TEST_F(TaskManagerWindowTest, ThrowingLoadThatCannotMoveAsideNeverWrites) {
    WriteSettings("{\"precious\": true}");
    std::atomic<int> collects{0};
    std::atomic<int> writes{0};
    WindowSeams seams = Counting(&collects);
    seams.loadSettings = [](const std::filesystem::path&) -> core::SettingsLoadResult {
        throw std::runtime_error("parse exploded");
    };
    // The returned text reports the failure; the file stays where it was.
    seams.moveSettingsAside = [](const std::filesystem::path&) {
        return std::string("rename failed: Permission denied");
    };
    seams.saveSettings = [&writes](const std::filesystem::path&, const core::SettingsRecord&,
                                   std::string*) {
        writes.fetch_add(1);
        return true;
    };
    {
        TaskManagerWindow window(nullptr, StartupOptions{}, seams);
        window.RequestSettingsSave();
        // The result is ignored because the check below repeats the condition and prints the
        // message actually shown.
        WaitFor([&] { return window.StatusMessage().startsWith(u"Settings could not be saved"); },
                std::chrono::seconds(2));
        EXPECT_TRUE(window.StatusMessage().startsWith(u"Settings could not be saved: "))
            << window.StatusMessage().toStdString();
        window.close();
    }
    // Counted after close(), since shutdown can write settings as well.
    EXPECT_EQ(writes.load(), 0);
    EXPECT_EQ(ReadFile(SettingsFile()), "{\"precious\": true}");
}

}  // namespace
}  // namespace kavo::host::linux_client
