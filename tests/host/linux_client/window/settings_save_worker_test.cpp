/*
 * Checks that settings saves run on a worker thread, merge while a write is in progress, and
 * report failures. Windows get a save seam that notes the text size and thread of each write
 * before passing it to the real settings file, so tests can check both the calls and what lands on
 * disk. The text size is the marker that tells one record from the next. The last test drives
 * SettingsWriter without a window, on a worker thread it supplies itself.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "core/settings/settings_file.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using testing::WaitFor;

// Writes through the real settings file, noting each record and its thread; the first write
// after `Hold` waits until `Release`, like a slow disk.
class RecordingDisk {
  public:
    WindowSeams Seams() {
        WindowSeams seams;
        seams.createPlatformServices = [] {
            return std::unique_ptr<providers::PlatformServices>();
        };
        // No disks: a first start's disk light, saved when the lights' list comes back, would
        // be a write of its own among the ones counted here.
        seams.diskLights.roots.sys = "/nonexistent/sys";
        // The lambda keeps `this`, so the RecordingDisk must outlive each window built with these
        // seams.
        seams.saveSettings = [this](const std::filesystem::path& path,
                                    const core::SettingsRecord& record, std::string* error) {
            std::unique_lock lock(mutex_);
            if (holding_) {
                // held_ is set under the lock before the notify, so WaitUntilHeld cannot miss it.
                // The wait below gives the mutex back, which lets Release and Writes in while the
                // write is stuck.
                held_ = true;
                changed_.notify_all();
                changed_.wait(lock, [this] { return !holding_; });
            }
            // Recorded once the hold is over and before the outcome is known: a blocked write is
            // not counted yet, a failing one is.
            writes_.push_back({record.textSizePercent, std::this_thread::get_id()});
            // The file is written without the lock, so Writes() can be called meanwhile and its
            // count may run slightly ahead of the file.
            lock.unlock();
            if (failWith_) {
                if (error) *error = *failWith_;
                return false;
            }
            return core::SaveSettingsFile(path, record, error);
        };
        return seams;
    }
    void Hold() {
        std::lock_guard lock(mutex_);
        holding_ = true;
        // Cleared so that WaitUntilHeld waits for a new write and does not return on account of an
        // earlier hold.
        held_ = false;
    }
    void WaitUntilHeld() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return held_; });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        holding_ = false;
        changed_.notify_all();
    }
    struct Write {
        std::uint32_t textSize;
        std::thread::id thread;
    };
    std::vector<Write> Writes() {
        std::lock_guard lock(mutex_);
        return writes_;
    }
    // Unset means write through. Any set value, even an empty string, makes each write fail with
    // that text. It is read without the mutex, so set it before a window exists.
    std::optional<std::string> failWith_;

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool holding_ = false;
    bool held_ = false;
    std::vector<Write> writes_;
};

class SettingsSaveWorkerTest : public testing::TemporaryHome {
  protected:
    // A fixture member, so it outlives the window that each test body creates as a local.
    RecordingDisk disk_;
};

TEST_F(SettingsSaveWorkerTest, TenRequestsDuringSlowWriteGiveOneWriteOfTheLast) {
    TaskManagerWindow window(nullptr, StartupOptions{}, disk_.Seams());
    // Starting the window may already have saved something, so later counts are relative to this
    // one.
    const std::size_t before = disk_.Writes().size();
    disk_.Hold();
    window.LiveSettings().textSizePercent = 100;
    window.RequestSettingsSave();
    // The worker must have taken record 100 before more requests come. Otherwise 101 could replace
    // it while still pending, and one write would be seen instead of two.
    disk_.WaitUntilHeld();
    // These ten pile up behind the blocked write, each replacing the one pending before it, so
    // only 110 is left when the disk is released.
    for (std::uint32_t size = 101; size <= 110; ++size) {
        window.LiveSettings().textSizePercent = size;
        window.RequestSettingsSave();
    }
    disk_.Release();
    ASSERT_TRUE(WaitFor([&] { return disk_.Writes().size() == before + 2; }));
    // The condition is never true, so this just waits out the time, giving a surplus third write
    // the chance to show up.
    WaitFor([] { return false; }, std::chrono::milliseconds(200));
    const auto writes = disk_.Writes();
    ASSERT_EQ(writes.size(), before + 2);
    EXPECT_EQ(writes[before].textSize, 100u);
    EXPECT_EQ(writes[before + 1].textSize, 110u);
    EXPECT_EQ(core::LoadSettingsFile(SettingsFile()).settings.textSizePercent, 110u);
}

TEST_F(SettingsSaveWorkerTest, StopWithPendingRecordIsWrittenByTheWorker) {
    {
        TaskManagerWindow window(nullptr, StartupOptions{}, disk_.Seams());
        window.LiveSettings().textSizePercent = 125;
        window.close();  // requests a last save, then stops the worker
    }
    const auto writes = disk_.Writes();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.back().textSize, 125u);
    // A different thread id shows that close() left the last write to the worker and did not do it
    // on the calling thread.
    EXPECT_NE(writes.back().thread, std::this_thread::get_id());
    EXPECT_EQ(core::LoadSettingsFile(SettingsFile()).settings.textSizePercent, 125u);
}

TEST_F(SettingsSaveWorkerTest, EmptyErrorIsReportedAsUnknown) {
    disk_.failWith_ = std::string();
    TaskManagerWindow window(nullptr, StartupOptions{}, disk_.Seams());
    ::testing::internal::CaptureStderr();
    window.RequestSettingsSave();
    // The failure comes back from the worker, so the status text is polled and not read straight
    // after the request.
    const bool shown =
        WaitFor([&] { return window.StatusMessage().startsWith(u"Settings could not be saved"); });
    // Capturing ends before the first assertion, which could leave the test early with stderr
    // still redirected.
    const std::string printed = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(shown);
    EXPECT_EQ(window.StatusMessage(),
              QStringLiteral("Settings could not be saved: unknown settings error"));
    EXPECT_NE(printed.find("KAVO: settings save failed: unknown settings error\n"),
              std::string::npos)
        << printed;
}

TEST_F(SettingsSaveWorkerTest, NoStatusTextOnceShuttingDown) {
    TaskManagerWindow window(nullptr, StartupOptions{}, disk_.Seams());
    const QString before = window.StatusMessage();
    ::testing::internal::CaptureStderr();
    window.ReportSettingsSaveFailure("disk full");  // posted before the shutdown begins
    window.ShutDown();
    window.ReportSettingsSaveFailure("rename failed: Read-only file system");
    // Gives the report queued before the shutdown its chance to run. Without this the unchanged
    // status text would prove nothing about it.
    QCoreApplication::processEvents();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(window.StatusMessage(), before);
    EXPECT_NE(printed.find("settings save failed: disk full"), std::string::npos);
    EXPECT_NE(printed.find("settings save failed: rename failed: Read-only file system"),
              std::string::npos);
}

// The writer on its own: a write asked for on the spot waits for the worker's write in
// progress, and no older record pending behind it is written after it.
TEST(SettingsWriterTest, WriteNowWaitsForTheWorkerAndLandsLast) {
    SettingsWriter writer;
    std::mutex mutex;
    std::condition_variable changed;
    bool workerWriting = false;
    bool releaseWorker = false;
    std::vector<std::uint32_t> written;
    writer.thread = std::jthread([&](std::stop_token stop) {
        writer.Run(stop, [&](const core::SettingsRecord& record) {
            std::unique_lock lock(mutex);
            workerWriting = true;
            changed.notify_all();
            // Keeps the worker inside its write until the test sets releaseWorker; the mutex is
            // free during the wait.
            changed.wait(lock, [&] { return releaseWorker; });
            written.push_back(record.textSizePercent);
        });
    });
    core::SettingsRecord record;
    record.textSizePercent = 110;
    writer.Offer(record, std::nullopt);
    {
        std::unique_lock lock(mutex);
        // Once the worker is inside its write with 110, the next Offer has to stay pending.
        ASSERT_TRUE(
            changed.wait_for(lock, std::chrono::seconds(10), [&] { return workerWriting; }));
    }
    record.textSizePercent = 120;
    writer.Offer(record, core::ThemeMode::dark);
    EXPECT_TRUE(writer.HasPending());

    // WriteNow blocks until the worker is done, and the worker is released by the test thread, so
    // calling it there would deadlock.
    std::thread now([&] {
        writer.WriteNow([&] {
            std::lock_guard lock(mutex);
            written.push_back(130);
            return true;
        });
    });
    // Time for a WriteNow that does not wait to put 130 in the list, which the check below would
    // catch.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    {
        std::lock_guard lock(mutex);
        EXPECT_TRUE(written.empty()) << "wrote beside the worker";
        releaseWorker = true;
    }
    changed.notify_all();
    now.join();
    writer.Stop();
    writer.Join();
    EXPECT_FALSE(writer.HasPending());
    ASSERT_FALSE(written.empty());
    // The order is 110 from the worker, then 130 from WriteNow at the end. Only the first and last
    // entries are pinned down; 120 must not come after 130.
    EXPECT_EQ(written.front(), 110u);
    EXPECT_EQ(written.back(), 130u);
}

}  // namespace
}  // namespace kavo::host::linux_client
