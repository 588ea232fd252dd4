#include "host/linux_client/benchmarks/disk_benchmark.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "host/linux_client/benchmarks/adaptive_gauge.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "tests/host/linux_client/benchmarks/benchmark_test_support.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

using core::kBenchmarkDisk;

constexpr std::uint64_t kMiB = 1ULL << 20;

TEST(DiskTestBudgetTest, KeepsTwoGigabytesFreeAndWholeBlocks) {
    const BenchmarkParameters defaults;
    struct Case {
        std::uint64_t available;
        std::optional<std::uint64_t> budget;
    };
    for (const Case& c : {
             Case{2'214'592'512ULL, 64 * kMiB},     // exactly the least test
             Case{2'214'592'511ULL, std::nullopt},  // a byte short
             Case{2ULL << 30, std::nullopt},        // only the space kept free
             Case{0, std::nullopt},
             Case{(2ULL << 30) + 70 * kMiB, 64 * kMiB},  // rounded down to 8 MiB
             Case{40ULL << 30, 32ULL << 30},             // the largest file
         }) {
        EXPECT_EQ(DiskTestBudget(c.available, defaults), c.budget) << c.available;
    }
}

int OpenTestFileDescriptors() {
    int open = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (!error && target.find(".kavo-disk-benchmark-") != std::string::npos) ++open;
    }
    return open;
}

class DiskBenchmarkTest : public test_support::BenchmarkPageTest {
  protected:
    void SetUp() override {
        BenchmarkPageTest::SetUp();
        folder_ = scratch_.path() / "bench";
        std::filesystem::create_directory(folder_);
        ShortRun();
    }

    // Small files and short passes: a 16 MiB file, a quarter of a second each way.
    void ShortRun() {
        folder_ = scratch_.path() / "bench";
        parameters_.diskPassSeconds = 0.25;
        parameters_.diskKeptFree = 0;
        parameters_.diskLeastTestSize = 8 * kMiB;
        parameters_.diskLargestFile = 16 * kMiB;
    }

    std::unique_ptr<DiskBenchmarkWidget> MakePage() {
        auto page = std::make_unique<DiskBenchmarkWidget>(*store_, nullptr, parameters_);
        page->SetFolder(QString::fromStdString(folder_.string()));
        Watch(*page);
        return page;
    }

    std::vector<std::string> TestFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(".kavo-disk-benchmark-", 0) == 0) names.push_back(name);
        }
        return names;
    }

    void RunToTheEnd(DiskBenchmarkWidget& page) {
        page.Start();
        EXPECT_TRUE(page.IsRunning());
        EXPECT_FALSE(page.ChooseButton()->isEnabled());
        ASSERT_TRUE(WaitFor([&] { return !page.IsRunning(); }));
        EXPECT_TRUE(page.ChooseButton()->isEnabled());
        EXPECT_EQ(page.StartButton()->text(), "Start");
    }

    std::filesystem::path folder_;
    BenchmarkParameters parameters_;
};

TEST_F(DiskBenchmarkTest, ARunRecordsReadAndWriteAndRemovesItsFile) {
    auto page = MakePage();
    RunToTheEnd(*page);
    EXPECT_EQ(page->StatusLabel()->text(), "Test complete");
    ASSERT_EQ(Runs(kBenchmarkDisk), 1u);
    const auto& run = store_->History().Runs(kBenchmarkDisk).front();
    EXPECT_GT(run.left, 0);
    EXPECT_GT(run.right, 0);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_TRUE(outcomes_[0].completed);
    EXPECT_DOUBLE_EQ(outcomes_[0].left, run.left);  // read on the left
    EXPECT_DOUBLE_EQ(outcomes_[0].right, run.right);
    EXPECT_DOUBLE_EQ(page->LeftGauge()->Value(), run.left);
    EXPECT_DOUBLE_EQ(page->RightGauge()->Value(), run.right);
    EXPECT_TRUE(TestFiles().empty());
}

TEST_F(DiskBenchmarkTest, FailuresEndTheRunWithTheirMessageAndNoFileLeft) {
    struct Case {
        const char* what;
        std::function<void(std::filesystem::path&, BenchmarkParameters&)> arrange;
        const char* status;
    };
    const std::vector<Case> cases = {
        {"missing folder", [](auto& folder, auto&) { folder /= "gone"; },
         "Disk test failed: could not determine free space"},
        {"below the budget", [](auto&, auto& parameters) { parameters.diskKeptFree = 1ULL << 62; },
         "Disk test failed: not enough free space in the selected folder"},
        // A budget under one block: the file is made, nothing is written.
        {"nothing written", [](auto&, auto& parameters) { parameters.diskLargestFile = 4 * kMiB; },
         "Disk test failed: writing the benchmark file failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShortRun();
        c.arrange(folder_, parameters_);
        outcomes_.clear();
        auto page = MakePage();
        RunToTheEnd(*page);
        EXPECT_EQ(page->StatusLabel()->text(), c.status);
        ASSERT_EQ(outcomes_.size(), 1u);
        EXPECT_FALSE(outcomes_[0].completed);
        EXPECT_EQ(outcomes_[0].message, c.status);
        EXPECT_EQ(Runs(kBenchmarkDisk), 0u);
        ShortRun();
        EXPECT_TRUE(TestFiles().empty());
    }
}

TEST_F(DiskBenchmarkTest, AFolderWithoutWriteAccessNamesTheSystemError) {
    // Root writes anywhere, so under root the run happens in a child that dropped to nobody;
    // the child reports through its exit code only.
    std::filesystem::permissions(scratch_.path(), std::filesystem::perms::all);
    std::filesystem::permissions(
        folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                     std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    const std::optional<int> status = kavo::test_support::RunUnprivileged([&] {
        outcomes_.clear();
        auto page = MakePage();
        page->Start();
        if (!WaitFor([&] { return !page->IsRunning(); })) return 3;
        if (page->StatusLabel()->text() !=
            "Disk test failed: the benchmark file could not be created (Permission denied)")
            return 4;
        if (outcomes_.size() != 1 || outcomes_[0].completed) return 5;
        return TestFiles().empty() ? 0 : 6;
    });
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    ASSERT_TRUE(status.has_value()) << "the unprivileged child could not be set up";
    EXPECT_EQ(*status, 0) << "3 no end, 4 wrong status, 5 wrong outcome, 6 file left";
    EXPECT_EQ(Runs(kBenchmarkDisk), 0u);
}

TEST_F(DiskBenchmarkTest, AFileAlreadyUnderTheNameIsNeitherTruncatedNorDeleted) {
    const std::filesystem::path taken = folder_ / ".kavo-disk-benchmark-taken";
    std::ofstream(taken) << "keep me";
    auto page = MakePage();
    page->SetNameSource([] { return QStringLiteral("taken"); });
    RunToTheEnd(*page);
    EXPECT_TRUE(page->StatusLabel()->text().startsWith(
        "Disk test failed: the benchmark file could not be created ("));
    std::ifstream in(taken);
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "keep me");

    // A link under the name is not followed either.
    std::filesystem::remove(taken);
    const std::filesystem::path target = scratch_.path() / "elsewhere";
    std::ofstream(target) << "keep me too";
    std::filesystem::create_symlink(target, taken);
    RunToTheEnd(*page);
    EXPECT_TRUE(std::filesystem::is_symlink(taken));
    EXPECT_EQ(std::filesystem::file_size(target), 11u);
}

TEST_F(DiskBenchmarkTest, CancelInEachPhaseLeavesNoFileAndNoRow) {
    parameters_.diskPassSeconds = 0.6;
    parameters_.diskLargestFile = 64 * kMiB;
    auto page = MakePage();
    page->Cancel();  // idle: nothing to report
    EXPECT_TRUE(outcomes_.empty());
    for (const char* phase : {"", "Writing test file…", "Reading test file…"}) {
        SCOPED_TRACE(phase);
        outcomes_.clear();
        page->Start();
        if (*phase != '\0') {
            ASSERT_TRUE(WaitFor([&] { return page->StatusLabel()->text() == phase; }));
        }
        page->StartButton()->click();
        EXPECT_FALSE(page->IsRunning());
        Pump(100);
        EXPECT_EQ(page->StatusLabel()->text(), "Ready");
        EXPECT_TRUE(page->ChooseButton()->isEnabled());
        EXPECT_EQ(page->LeftGauge()->Value(), 0);
        EXPECT_EQ(*page->ProgressMeter()->Value(), 0);
        ASSERT_EQ(outcomes_.size(), 1u);
        EXPECT_FALSE(outcomes_[0].completed);
        EXPECT_TRUE(outcomes_[0].message.isEmpty());
        EXPECT_TRUE(TestFiles().empty());
    }
    EXPECT_EQ(Runs(kBenchmarkDisk), 0u);
    // The name goes at once; the file's last close happens apart from the worker, and does
    // happen: no descriptor to a test file stays open.
    EXPECT_TRUE(WaitFor([] { return OpenTestFileDescriptors() == 0; }, 5000))
        << OpenTestFileDescriptors() << " still open";
}

// A forked child standing for another copy of the program: it makes a test file under `name`
// the way a run does, holding its lock when `locked`, tells the parent, and waits to be killed.
class TestFileHolder {
  public:
    TestFileHolder(const std::filesystem::path& path, bool locked) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ready[0]);
            const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0 || ::ftruncate(fd, 1 << 20) != 0) ::_exit(1);
            if (locked && ::flock(fd, LOCK_EX) != 0) ::_exit(1);
            const char done = 'x';
            if (::write(ready[1], &done, 1) != 1) ::_exit(1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char done = 0;
        ok_ = child_ > 0 && ::read(ready[0], &done, 1) == 1;
        ::close(ready[0]);
    }
    ~TestFileHolder() { Kill(); }
    bool ok() const { return ok_; }
    // Ends the child as a crash or a power loss would: nothing of it cleans up.
    void Kill() {
        if (child_ <= 0) return;
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
        child_ = -1;
    }

  private:
    pid_t child_ = -1;
    bool ok_ = false;
};

TEST_F(DiskBenchmarkTest, TheTestFileHasNoNameWhileTheRunIsOn) {
    // Killed mid-run, the program leaves nothing behind only if the file has no name by then.
    parameters_.diskPassSeconds = 0.6;
    parameters_.diskLargestFile = 64 * kMiB;
    auto page = MakePage();
    page->Start();
    // The name goes a few calls after the open; what counts is that it is gone while the file
    // is still held open by the run.
    ASSERT_TRUE(WaitFor([&] { return OpenTestFileDescriptors() == 1 && TestFiles().empty(); }));
    EXPECT_TRUE(page->IsRunning());
    ASSERT_TRUE(WaitFor([&] { return page->StatusLabel()->text() == "Reading test file…"; }));
    EXPECT_TRUE(TestFiles().empty());
    ASSERT_TRUE(WaitFor([&] { return !page->IsRunning(); }));
    EXPECT_EQ(page->StatusLabel()->text(), "Test complete");
}

TEST_F(DiskBenchmarkTest, TheNextRunRemovesTheFilesOfKilledRunsOnly) {
    const std::string stale = ".kavo-disk-benchmark-0f5e3a52-6c1d-4b8e-9a47-2d3c1b0e9f61";
    const std::string held = ".kavo-disk-benchmark-7a9c4e10-3b2f-4d6a-8e15-c0b1a2d3e4f5";
    TestFileHolder killed(folder_ / stale, false);
    TestFileHolder running(folder_ / held, true);
    ASSERT_TRUE(killed.ok());
    ASSERT_TRUE(running.ok());
    killed.Kill();

    // What the sweep must leave: a name of another pattern, a link under the pattern (and
    // what it leads to), a folder under the pattern and, where the test can make one, a file
    // of another user.
    const std::string otherName = ".kavo-disk-benchmark-notes";
    std::ofstream(folder_ / otherName) << "mine";
    const std::filesystem::path target = scratch_.path() / "target";
    std::ofstream(target) << "mine too";
    const std::string link = ".kavo-disk-benchmark-11111111-2222-3333-4444-555555555555";
    std::filesystem::create_symlink(target, folder_ / link);
    const std::string folderName = ".kavo-disk-benchmark-aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee";
    std::filesystem::create_directory(folder_ / folderName);
    std::vector<std::string> kept = {held, otherName, link, folderName};
    if (::geteuid() == 0) {
        const std::string foreign = ".kavo-disk-benchmark-99999999-8888-7777-6666-555555555555";
        std::ofstream(folder_ / foreign) << "theirs";
        kavo::test_support::HandToUnprivileged(folder_ / foreign);
        kept.push_back(foreign);
    }
    std::sort(kept.begin(), kept.end());

    auto page = MakePage();
    RunToTheEnd(*page);
    EXPECT_EQ(page->StatusLabel()->text(), "Test complete");
    std::vector<std::string> left = TestFiles();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, kept);
    EXPECT_EQ(std::filesystem::file_size(target), 8u);

    // Once its copy has ended, the file it held goes with the next run too.
    running.Kill();
    RunToTheEnd(*page);
    EXPECT_FALSE(std::filesystem::exists(folder_ / held));
}

TEST_F(DiskBenchmarkTest, AFailureHeldPastCancelStillEndsTheRunAsFailed) {
    folder_ /= "gone";
    // Before the page, so they outlive its worker.
    std::mutex mutex;
    std::vector<std::function<void()>> held;
    auto page = MakePage();
    page->SetFailurePoster([&](std::function<void()> post) {
        const std::lock_guard lock(mutex);
        held.push_back(std::move(post));
    });
    const auto heldCount = [&] {
        const std::lock_guard lock(mutex);
        return held.size();
    };
    // The worker of a later run may be adding to the list meanwhile.
    const auto takeHeld = [&](std::size_t index) {
        const std::lock_guard lock(mutex);
        return held.at(index);
    };
    page->Start();
    ASSERT_TRUE(WaitFor([&] { return heldCount() == 1; }));
    page->Cancel();
    takeHeld(0)();
    ASSERT_TRUE(WaitFor([&] { return outcomes_.size() == 2; }));
    EXPECT_TRUE(outcomes_[0].message.isEmpty());  // the cancel first
    EXPECT_FALSE(outcomes_[0].completed);
    EXPECT_EQ(outcomes_[1].message, "Disk test failed: could not determine free space");
    EXPECT_EQ(page->StatusLabel()->text(), outcomes_[1].message);

    // A failure of a run that a newer Start replaced is dropped.
    page->Start();
    ASSERT_TRUE(WaitFor([&] { return heldCount() == 2; }));
    page->Start();
    takeHeld(1)();
    Pump(100);
    EXPECT_TRUE(page->IsRunning());
    EXPECT_EQ(outcomes_.size(), 2u);
    page->Cancel();
}

}  // namespace
}  // namespace kavo::host::linux_client
