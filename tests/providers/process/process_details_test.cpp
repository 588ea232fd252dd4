/*
 * Checks that the arguments, environment and descriptors of a process are read as three parts with
 * a status each, and that a key whose start time does not match gives none of them. Fixture files
 * pin down the exact parsing, a scratch tree provides the size limits and a pid that changes hands
 * during a read, and live children show the same on the real /proc. The live tests first wait
 * until the child has become its shell, because until then its arguments and environment are not
 * the ones expected.
 */
#include "providers/process/process_details.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/providers/process/spawned_child.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;
using testing::SpawnedChild;
using Strings = std::vector<std::string>;

const fs::path kFixtureProc = KAVO_FIXTURES_DIR "/actions/proc";
// What follows the pid and the name in a stat line. The start time, field 22, is 777 here, so a
// key has to carry 777 to match.
constexpr char kStatTail[] = " S 1 100 100 0 -1 4194560 10 0 2 0 250 30 0 0 20 0 3 0 777 8192 4\n";

core::ProcessKey Key(std::uint32_t pid, std::uint64_t start) {
    core::ProcessKey key;
    key.pid = pid;
    key.startIdentity = start;
    return key;
}

// All three parts must be unavailable and empty. A record with one part filled, or with a part
// marked as denied, does not count as empty.
bool IsEmptyRecord(const ProcessDetails& d) {
    return d.argumentsStatus == DetailReadStatus::unavailable && d.arguments.empty() &&
           d.environmentStatus == DetailReadStatus::unavailable && d.environment.empty() &&
           d.descriptorsStatus == DetailReadStatus::unavailable && d.descriptors.empty();
}

class ProcessDetailsFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = scratch_.path();
        ASSERT_FALSE(root_.empty());
    }
    test_support::ScratchDir scratch_;

    // Truncates, so writing the same name again replaces the content, as the test of the reused
    // pid needs. Binary mode and the string's own length let NUL bytes through unchanged.
    fs::path Write(const std::string& name, const std::string& bytes) {
        const fs::path path = root_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }

    fs::path root_;
};

TEST(ProcessDetailsFixture, ReadsArgumentsEnvironmentAndDescriptorsInOrder) {
    const ProcessDetails d = ReadProcessDetails(Key(4321, 777), kFixtureProc);
    EXPECT_EQ(d.argumentsStatus, DetailReadStatus::available);
    // The empty third argument has to survive; without it "notes.txt" would move up and the
    // command line would read differently.
    EXPECT_EQ(d.arguments, (Strings{"editor", "--line", "", "notes.txt"}));
    EXPECT_EQ(d.environmentStatus, DetailReadStatus::available);
    EXPECT_EQ(d.environment, (Strings{"LANG=C.UTF-8", "EMPTY=", "HOME=/home/ana"}));
    EXPECT_EQ(d.descriptorsStatus, DetailReadStatus::available);
    Strings texts;
    std::vector<int> kinds;
    for (const ProcessDescriptorEntry& e : d.descriptors) {
        texts.push_back(e.text);
        kinds.push_back(e.kind);
    }
    // Numbers 0, 1, 2, 7, 10: numeric order, not the listing's.
    EXPECT_EQ(texts, (Strings{"/dev/pts/3", "pipe (inode 4242)", "socket (inode 99)",
                              "anon_inode:[eventfd]", "/home/ana/notes (draft).txt"}));
    EXPECT_EQ(kinds, (std::vector<int>{0, 2, 1, 3, 0}));
}

TEST(ProcessDetailsFixture, OtherOrMissingProcessGivesTheEmptyRecord) {
    // The first key names the pid that the test above reads, with a start off by one. The last pid
    // is the largest 32-bit value, which would turn into -1 as a signed number.
    for (const core::ProcessKey& key :
         {Key(4321, 778), Key(4322, 777), Key(5000, 777), Key(0, 777), Key(4294967295u, 777)}) {
        EXPECT_TRUE(IsEmptyRecord(ReadProcessDetails(key, kFixtureProc))) << key.pid;
    }
}

TEST_F(ProcessDetailsFiles, NulSeparatedListsSplitAtEveryNul) {
    struct Case {
        std::string bytes;
        Strings elements;
    };
    // The lengths are given because a plain literal would end at its first NUL. A NUL closes an
    // element, so "a", NUL, "b", NUL is two elements and not three, and a last element without its
    // NUL is kept. A single NUL is one empty element; an empty file is available with none.
    const std::vector<Case> cases = {
        {std::string("a\0b\0", 4), {"a", "b"}},
        {std::string("a\0\0b", 4), {"a", "", "b"}},
        {std::string("PATH=/bin\0X=1", 13), {"PATH=/bin", "X=1"}},
        {std::string("\0", 1), {""}},
        {"", {}},
    };
    for (const Case& c : cases) {
        // Both outputs start with the wrong content, so the test fails if the reader appends to
        // the list or leaves the status untouched.
        Strings list = {"left over"};
        DetailReadStatus status = DetailReadStatus::unavailable;
        ReadNulSeparatedList(Write("list", c.bytes), list, status);
        EXPECT_EQ(status, DetailReadStatus::available);
        EXPECT_EQ(list, c.elements);
    }

    // A file over the cap is unavailable as a whole, never cut short.
    for (const fs::path& unreadable :
         {root_ / "missing", Write("big", std::string(kProcessDetailsListCap + 1, 'x'))}) {
        Strings list = {"left over"};
        DetailReadStatus status = DetailReadStatus::available;
        ReadNulSeparatedList(unreadable, list, status);
        EXPECT_EQ(status, DetailReadStatus::unavailable) << unreadable;
        EXPECT_TRUE(list.empty()) << unreadable;
    }
    // The cap itself is still allowed: exactly that many bytes without a NUL come back as one
    // element.
    Strings list;
    DetailReadStatus status = DetailReadStatus::unavailable;
    ReadNulSeparatedList(Write("exact", std::string(kProcessDetailsListCap, 'x')), list, status);
    EXPECT_EQ(status, DetailReadStatus::available);
    ASSERT_EQ(list.size(), 1u);
}

TEST_F(ProcessDetailsFiles, DescriptorListStopsAt4096WithASummary) {
    for (const int count : {4096, 5000}) {
        const fs::path process = root_ / std::to_string(count);
        fs::create_directories(process / "fd");
        Write(std::to_string(count) + "/stat", std::to_string(count) + " (many)" + kStatTail);
        // Creating the links from the highest number down keeps the order of creation from passing
        // for the numeric order. Their targets do not exist, as the text is taken from the link
        // and not from the file behind it.
        for (int n = count - 1; n >= 0; --n) {
            fs::create_symlink("/data/" + std::to_string(n), process / "fd" / std::to_string(n));
        }
        // Were this entry counted, the directory with 4096 links would get a summary line and the
        // one with 5000 would report 905 more instead of 904.
        Write(std::to_string(count) + "/fd/not-a-number", "");

        const ProcessDetails d = ReadProcessDetails(Key(count, 777), root_);
        EXPECT_EQ(d.descriptorsStatus, DetailReadStatus::available);
        // 4096 links fit exactly and need no summary. Of 5000, the lowest 4096 numbers are kept
        // and one summary entry stands for the other 904, which makes 4097.
        ASSERT_EQ(d.descriptors.size(), count == 4096 ? 4096u : 4097u);
        EXPECT_EQ(d.descriptors.front().text, "/data/0");
        EXPECT_EQ(d.descriptors[4095].text, "/data/4095");
        if (count == 5000) {
            EXPECT_EQ(d.descriptors.back().text, "(904 more open descriptors not shown)");
            EXPECT_EQ(d.descriptors.back().kind, ProcessDescriptorEntry::other);
        }
        // No argument or environment file: those parts are unavailable, not denied.
        EXPECT_EQ(d.argumentsStatus, DetailReadStatus::unavailable);
        EXPECT_EQ(d.environmentStatus, DetailReadStatus::unavailable);
    }
}

TEST_F(ProcessDetailsFiles, PidTakenOverDuringTheReadGivesTheEmptyRecord) {
    fs::create_directories(root_ / "31");
    Write("31/stat", std::string("31 (first)") + kStatTail);
    Write("31/cmdline", std::string("first\0", 6));
    // The environment is a pipe, so the read is still going on when the pid changes hands.
    ASSERT_EQ(::mkfifo((root_ / "31" / "environ").c_str(), 0600), 0);
    std::thread newcomer([this] {
        int fd = -1;
        for (int i = 0; i < 2000 && fd < 0; ++i) {
            // Opening a pipe for writing without blocking fails as long as nobody has it open for
            // reading, so success means that the read has reached the environment. The tries end
            // after about ten seconds, so a reader that never comes cannot hang the test.
            fd = ::open((root_ / "31" / "environ").c_str(), O_WRONLY | O_NONBLOCK);
            if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::string stat = std::string("31 (second)") + kStatTail;
        // The spaces make the search match the whole field, and both strings are 5 characters
        // long, so the rest of the line stays as it was.
        stat.replace(stat.find(" 777 "), 5, " 912 ");
        // The new start time is in place before any byte goes into the pipe, so whoever receives
        // the environment does so after the pid has changed hands.
        Write("31/stat", stat);
        if (fd >= 0) {
            (void)!::write(fd, "SECRET=1", 8);
            ::close(fd);
        }
    });
    // The read comes before the join because the thread waits for a reader; joining first would
    // only use up its tries.
    const ProcessDetails d = ReadProcessDetails(Key(31, 777), root_);
    newcomer.join();
    // The arguments go too, although their file never changed: a record must not mix what belongs
    // to two processes.
    EXPECT_TRUE(IsEmptyRecord(d));
}

// A shell that keeps running with known arguments, a marker in its environment and
// /dev/null as descriptor 0.
void RunMarkedShell(int readyFd) {
    const int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, 0);
    // This signal is sent before the shell is executed, so a parent that has seen it must still
    // wait for the new arguments to appear.
    SpawnedChild::Ready(readyFd);
    // With -c, the words after the script only become $0 and the positional parameters, so they
    // show up as arguments without changing what the shell does. One holds a space and the last is
    // empty, to show that both stay whole.
    const char* argv[] = {
        "/bin/sh", "-c", "while :; do sleep 1; done", "kavo-details", "two words", "", nullptr};
    const char* envp[] = {"KAVO_MARKER=details-42", "EMPTY=", nullptr};
    ::execve(argv[0], const_cast<char* const*>(argv), const_cast<char* const*>(envp));
    ::_exit(127);
}

// Waits until the child has replaced itself with the shell.
bool WaitForExec(const SpawnedChild& child) {
    for (int i = 0; i < 2000; ++i) {
        // Executing another program keeps the pid and the start time, so the same key is valid
        // before and after the change.
        const ProcessDetails d = ReadProcessDetails(Key(child.upid(), child.StartTime()));
        if (!d.arguments.empty() && d.arguments.front() == "/bin/sh") {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(ProcessDetailsLive, ShowsAChildsArgumentsAndEnvironmentWithoutLoggingThem) {
    SpawnedChild child(RunMarkedShell);
    ASSERT_GT(child.pid(), 0);
    ASSERT_TRUE(WaitForExec(child));

    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    // Only this read runs while the output is captured, so a marker found in it could have come
    // from nowhere else.
    const ProcessDetails d = ReadProcessDetails(Key(child.upid(), child.StartTime()));
    const std::string written =
        ::testing::internal::GetCapturedStderr() + ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(written.find("details-42"), std::string::npos);

    EXPECT_EQ(d.argumentsStatus, DetailReadStatus::available);
    EXPECT_EQ(d.arguments, (Strings{"/bin/sh", "-c", "while :; do sleep 1; done", "kavo-details",
                                    "two words", ""}));
    EXPECT_EQ(d.environmentStatus, DetailReadStatus::available);
    EXPECT_EQ(d.environment, (Strings{"KAVO_MARKER=details-42", "EMPTY="}));
    EXPECT_EQ(d.descriptorsStatus, DetailReadStatus::available);
    ASSERT_FALSE(d.descriptors.empty());
    // Descriptor 0 was pointed at /dev/null before the shell started, and the list is in numeric
    // order, so it comes first.
    EXPECT_EQ(d.descriptors.front().text, "/dev/null");
    EXPECT_EQ(d.descriptors.front().kind, ProcessDescriptorEntry::path);

    // A start time that no longer matches gives nothing of this process.
    EXPECT_TRUE(IsEmptyRecord(ReadProcessDetails(Key(child.upid(), child.StartTime() - 1))));
}

TEST(ProcessDetailsLive, AnotherUsersProcessShowsOnlyItsArguments) {
    if (const std::string why = test_support::WhyPermissionTestCannotRun(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    SpawnedChild child(RunMarkedShell);
    ASSERT_GT(child.pid(), 0);
    ASSERT_TRUE(WaitForExec(child));
    const core::ProcessKey key = Key(child.upid(), child.StartTime());

    // Linux lets other users read a process's command line but not its environment or its
    // descriptors. The numbers 1, 2 and 3 tell which part went wrong, and -1 that the run gave no
    // result. The six arguments are those passed to the shell, the empty one included.
    const int status =
        test_support::RunUnprivileged([key] {
            const ProcessDetails d = ReadProcessDetails(key);
            if (d.argumentsStatus != DetailReadStatus::available || d.arguments.size() != 6)
                return 1;
            if (d.environmentStatus != DetailReadStatus::accessDenied || !d.environment.empty())
                return 2;
            if (d.descriptorsStatus != DetailReadStatus::accessDenied || !d.descriptors.empty())
                return 3;
            return 0;
        }).value_or(-1);
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace kavo::providers
