/*
 * Tests process samples from request to finished report, with real child processes and the real
 * /proc. A request goes to a worker thread, which collects the report, writes it under TMPDIR and
 * ends in a result box that the tests wait for and read. TMPDIR points into the scratch folder, so
 * a test can list what was written. A gate in the file-reading seam can hold the worker while
 * requests pile up; it has to be installed before the window opens.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <condition_variable>
#include <mutex>
#include <system_error>

#include "host/linux_client/process_details/process_details_controller.h"
#include "host/linux_client/process_details/process_sample_report.h"
#include "tests/host/linux_client/pages/processes/processes_test_support.h"

namespace kavo::host::linux_client::testing {
namespace {

// Samples land in a temporary folder of the test's own.
class ProcessSampleLiveTest : public ProcessesWindowTest {
  protected:
    void SetUp() override {
        ProcessesWindowTest::SetUp();
        oldTemp_ = qgetenv("TMPDIR");
        // An unset variable and an empty one both read as empty bytes, so this flag is what tells
        // TearDown whether to restore or to unset.
        hadTemp_ = qEnvironmentVariableIsSet("TMPDIR");
        tempDir_ = scratch_.path() / "tmp";
        std::filesystem::create_directories(tempDir_);
        qputenv("TMPDIR", QByteArray::fromStdString(tempDir_.string()));
    }
    void TearDown() override {
        // The order matters: a worker still held at the gate has to be let go before the base
        // class ends the window, and TMPDIR goes back last, when no sample should still need it.
        ReleaseReader();
        ProcessesWindowTest::TearDown();
        if (hadTemp_)
            qputenv("TMPDIR", oldTemp_);
        else
            qunsetenv("TMPDIR");
    }

    // Reports are named "TaskManager-<pid>-<start>-" + six random characters + "-sample.txt".
    static std::string ReportPrefix(const core::ProcessKey& key) {
        return "TaskManager-" + std::to_string(key.pid) + "-" + std::to_string(key.startIdentity) +
               "-";
    }
    static bool IsReportName(const std::string& name, const core::ProcessKey& key) {
        const std::string prefix = ReportPrefix(key);
        // The length check leaves exactly six characters between the prefix and the 11 characters
        // of "-sample.txt", so a name without the random part fails.
        return name.size() == prefix.size() + 6 + 11 && name.rfind(prefix, 0) == 0 &&
               name.ends_with("-sample.txt");
    }
    // The path the result box names.
    std::filesystem::path ShownPath(std::size_t box) const {
        // The box must already have been asked. A text with another lead, such as a warning, gives
        // an empty path.
        const QString text = prompts_.asked[box].text;
        const QString lead = QStringLiteral("The file was written to:\n");
        return text.startsWith(lead) ? text.mid(lead.size()).toStdString() : std::string();
    }
    // Waits for the n-th result box.
    bool WaitForBoxes(std::size_t count) {
        return WaitFor([&] { return prompts_.asked.size() >= count; }, std::chrono::seconds(20));
    }
    std::vector<std::string> TempEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(tempDir_))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // Makes the worker's file reads wait until ReleaseReader; `fail` names a file it refuses.
    void GateReader(std::string fail = {}) {
        // Takes effect only for windows opened afterwards.
        seams_.readSampleFile = [this, fail](const std::string& path) {
            {
                // The lock ends with this block, so the file itself is read without holding it.
                std::unique_lock lock(gateMutex_);
                ++gateWaiters_;
                gateWake_.wait(lock, [this] { return gateOpen_; });
            }
            // Compares the end of the path, so "/status" matches /proc/123/status but not
            // /proc/123/stat. The empty text with false stands for an unreadable file.
            if (!fail.empty() && path.size() >= fail.size() &&
                path.compare(path.size() - fail.size(), fail.size(), fail) == 0)
                return std::pair<std::string, bool>();
            return ReadProcessSampleFile(path);
        };
    }
    void ReleaseReader() {
        std::lock_guard lock(gateMutex_);
        gateOpen_ = true;
        gateWake_.notify_all();
    }
    // True once any read has reached the gate. The count is not lowered again, so it does not show
    // whether the reader is still held.
    bool ReaderWaiting() {
        std::lock_guard lock(gateMutex_);
        return gateWaiters_ > 0;
    }

    std::filesystem::path tempDir_;
    QByteArray oldTemp_;
    bool hadTemp_ = false;
    std::mutex gateMutex_;
    std::condition_variable gateWake_;
    bool gateOpen_ = false;
    int gateWaiters_ = 0;
};

TEST_F(ProcessSampleLiveTest, WritesAnOwnerOnlyReportWithEverySection) {
    ChildProcess child({"/bin/sleep", "60"});
    ASSERT_GT(child.pid(), 0);
    TaskManagerWindow& window = Open();
    const auto key = WaitForRow(child.pid());
    ASSERT_TRUE(key);
    RunEntry({*key}, "Create process sample");
    // The progress text is there as soon as the request returns, before the worker has finished.
    EXPECT_EQ(window.StatusMessage(), "Create process sample…");
    ASSERT_TRUE(WaitForBoxes(1));

    EXPECT_EQ(prompts_.asked[0].kind, PromptKind::information);
    EXPECT_EQ(prompts_.asked[0].title, "Create process sample");
    const auto path = ShownPath(0);
    EXPECT_EQ(path.parent_path(), tempDir_);
    EXPECT_TRUE(IsReportName(path.filename().string(), *key)) << path;
    struct stat info {};
    // lstat does not follow links, so a link in place of the report would fail the regular-file
    // check.
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    // The mask also covers the setuid, setgid and sticky bits, so exactly owner read and write
    // must be set.
    EXPECT_EQ(info.st_mode & 07777, 0600u);

    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::string proc = "/proc/" + std::to_string(child.pid());
    // Each search starts where the last match ended, so the parts must appear in this order and
    // not just somewhere in the text.
    std::size_t at = 0;
    for (const std::string& part :
         {std::string("KAVO process sample\n"),
          "Process: sleep (" + std::to_string(child.pid()) + ")\n", std::string("Collected: "),
          std::string("Command line: /bin/sleep 60\n"), "\n=== " + proc + "/status ===\nName:",
          "\n=== " + proc + "/smaps_rollup ===\n", "\n=== " + proc + "/task/*/stack ===\n"}) {
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\n" << text;
        at = found + part.size();
    }
}

TEST_F(ProcessSampleLiveTest, AProcessGoneBeforeOrDuringCollectionWritesNothing) {
    ChildProcess gone({"/bin/sleep", "60"});
    ChildProcess live({"/bin/sleep", "60"});
    GateReader("/status");  // the status file vanishes mid-collection
    TaskManagerWindow& window = Open();
    const auto goneKey = WaitForRow(gone.pid());
    const auto liveKey = WaitForRow(live.pid());
    ASSERT_TRUE(goneKey && liveKey);
    ::kill(gone.pid(), SIGKILL);
    // A killed child stays in /proc as a zombie until it is reaped, so without this the sample
    // could still find it.
    ASSERT_TRUE(gone.Reap());
    // The gate is not needed here; only the refusal of the status file matters, so it opens before
    // the requests.
    ReleaseReader();

    window.Inspector()->RequestSample(*goneKey);
    window.Inspector()->RequestSample(*liveKey);
    ASSERT_TRUE(WaitForBoxes(2));
    for (const auto& box : prompts_.asked) {
        // Both ways of losing the process give the same warning: one is gone before collection
        // starts, the other loses its status file partway.
        EXPECT_EQ(box.kind, PromptKind::warning);
        EXPECT_EQ(box.title, "Create process sample");
        EXPECT_EQ(box.text, "That process has exited or its process ID was reused.");
    }
    // A failed collection must leave no partial or empty file behind.
    EXPECT_TRUE(TempEntries().empty());
}

TEST_F(ProcessSampleLiveTest, AFourthWaitingRequestIsRefused) {
    ChildProcess child({"/bin/sleep", "60"});
    GateReader();
    TaskManagerWindow& window = Open();
    const auto key = WaitForRow(child.pid());
    ASSERT_TRUE(key);
    window.Inspector()->RequestSample(*key);
    // The worker must have taken the first request before more are added. Otherwise that one would
    // still fill a waiting place, and the third request of the loop would be refused.
    ASSERT_TRUE(WaitFor([&] { return ReaderWaiting(); }));  // the worker holds the first
    for (int i = 0; i < 3; ++i) {
        window.Inspector()->RequestSample(*key);
        EXPECT_EQ(window.StatusMessage(), "Create process sample…");
    }
    window.Inspector()->RequestSample(*key);
    EXPECT_EQ(window.StatusMessage(), "Process action queue is busy");
    ReleaseReader();
    // One running and three waiting requests give four boxes. The short pause after them would
    // reveal a fifth if the refused request had been queued after all.
    ASSERT_TRUE(WaitForBoxes(4));
    WaitFor([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(prompts_.asked.size(), 4u);
    // Every sample is a file of its own.
    const std::vector<std::string> entries = TempEntries();
    EXPECT_EQ(entries.size(), 4u);
    for (const std::string& name : entries) EXPECT_TRUE(IsReportName(name, *key)) << name;
}

// Another user who creates the report's name first, as a link or a file, used to make every
// report of that process fail; the name is no longer known in advance.
TEST_F(ProcessSampleLiveTest, FilesPlantedUnderPredictableNamesBlockNothing) {
    ChildProcess child({"/bin/sleep", "60"});
    TaskManagerWindow& window = Open();
    const auto key = WaitForRow(child.pid());
    ASSERT_TRUE(key);
    const auto victim = scratch_.path() / "victim";
    // Known content, so a write that followed either link would show.
    scratch_.Write("victim", "keep");
    // One link takes the name without a random part, the other the name with the six X characters
    // that mkstemp templates use. Neither may stop the report or be written through.
    std::filesystem::create_symlink(victim, tempDir_ / (ReportPrefix(*key) + "sample.txt"));
    std::filesystem::create_symlink(victim, tempDir_ / (ReportPrefix(*key) + "XXXXXX-sample.txt"));

    window.Inspector()->RequestSample(*key);
    ASSERT_TRUE(WaitForBoxes(1));
    EXPECT_EQ(prompts_.asked[0].kind, PromptKind::information)
        << prompts_.asked[0].text.toStdString();
    const auto path = ShownPath(0);
    EXPECT_TRUE(IsReportName(path.filename().string(), *key)) << path;
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.rfind("KAVO process sample\n", 0), 0u);
    std::ifstream victimIn(victim);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(victimIn)), {}), "keep");
}

TEST_F(ProcessSampleLiveTest, WithoutAWorkerNothingIsQueued) {
    // The settings, process-action and service-action threads start; the sample worker,
    // started last, cannot.
    auto started = std::make_shared<int>(0);
    seams_.startThread = [started](std::function<void(std::stop_token)> body) {
        // Counting starts at 0, so the fourth start fails, with the error a system gives when it
        // cannot create another thread.
        if ((*started)++ == 3) throw std::system_error(EAGAIN, std::generic_category());
        return std::jthread(std::move(body));
    };
    TaskManagerWindow& window = Open();
    window.Inspector()->RequestSample({std::uint32_t(::getpid()), 1, std::nullopt});
    // The refusal is reported within the call, with no box to wait for.
    EXPECT_EQ(window.StatusMessage(), "Process actions unavailable");
}

}  // namespace
}  // namespace kavo::host::linux_client::testing
