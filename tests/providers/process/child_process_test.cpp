// Children of this process hold only what they are handed: the descriptors named, /dev/null on
// the other standard ones, the environment given, and, dropped to a user, no way back to root.
#include "providers/process/child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/io/write_all.h"
#include "tests/support/held_descriptors.h"
#include "tests/support/poll_until.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;

// A close-on-exec pipe that closes its own ends, so a started program gets an end only when it is
// handed over in the launch.
struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() {
        int ends[2];
        // When the pipe cannot be made, both ends stay -1 and the destructor closes nothing.
        if (::pipe2(ends, O_CLOEXEC) == 0) {
            read = ends[0];
            write = ends[1];
        }
    }
    ~Pipe() {
        CloseWrite();
        if (read >= 0) ::close(read);
    }
    void CloseWrite() {
        if (write >= 0) ::close(write);
        // Makes a second call harmless: the number may by then belong to another descriptor, which
        // the destructor would close.
        write = -1;
    }
    // Returns when the last write end in any process is closed, so the caller must close its own
    // first or wait forever. A read error ends the text the same way.
    std::string ReadAll() const {
        std::string text;
        char buffer[512];
        for (;;) {
            const ssize_t n = ::read(read, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return text;
            text.append(buffer, static_cast<std::size_t>(n));
        }
    }
};

// Waits for the child to end. A child killed by a signal gives -1, which no exit code can be.
int Reap(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The child sits in read(0, ...): /proc/<pid>/syscall begins with the call's number and its
// first argument.
bool WaitsInRead(pid_t pid) {
    std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
    std::string number;
    std::string fd;
    syscall >> number >> fd;
    // The number is printed in decimal and the argument in hex, hence 0x0. An unreadable file
    // leaves both strings empty and counts as not waiting.
    return number == std::to_string(SYS_read) && fd == "0x0";
}

TEST(ChildProcessTest, AProgramHoldsOnlyTheDescriptorsItIsHanded) {
    // Descriptors this process holds without close-on-exec, as a library might leave them.
    const int stray = ::open("/proc/self/status", O_RDONLY);
    // A copy at 200 or above catches a start that closes just the low numbers.
    const int strayHigh = ::fcntl(stray, F_DUPFD, 200);
    ASSERT_GE(stray, 0);
    Pipe input;
    ChildLaunch launch;
    launch.program = "/bin/sh";
    launch.arguments = {"sh", "-c", "read line"};
    // The pair reads as descriptor here, then number in the child: the pipe becomes standard input
    // and nothing else is named.
    launch.descriptors = {{input.read, 0}};
    const ChildStart started = StartChildProcess(launch);
    ASSERT_GT(started.pid, 0) << started.error;
    // Looked at once the shell waits in its read, past what the loader opens on the way.
    EXPECT_TRUE(test_support::PollUntil([&] { return WaitsInRead(started.pid); }));
    // Taken while the shell is blocked; after the line is written it exits and its table is gone.
    const std::map<int, std::string> held = test_support::DescriptorsOf(started.pid);
    core::WriteAll(input.write, std::string_view("go\n"));
    EXPECT_EQ(Reap(started.pid), 0);
    ::close(stray);
    ::close(strayHigh);

    // Just 0, 1 and 2: neither stray descriptor came through.
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held.at(0).rfind("pipe:", 0), 0u) << held.at(0);
    EXPECT_EQ(held.at(1), "/dev/null");
    EXPECT_EQ(held.at(2), "/dev/null");
}

TEST(ChildProcessTest, HandedDescriptorsLandAtTheirNumbersEvenWhenTheyCross) {
    Pipe first;
    Pipe second;
    // The first pipe's write end goes where the second's is now, and the other way round.
    const int a = ::fcntl(first.write, F_DUPFD_CLOEXEC, 40);
    const int b = ::fcntl(second.write, F_DUPFD_CLOEXEC, 41);
    // The kernel gives the lowest free number from the one asked for, so these fail if the process
    // already holds 40 or 41.
    ASSERT_EQ(a, 40);
    ASSERT_EQ(b, 41);
    ChildLaunch launch;
    // bash, as dash cannot name descriptors above 9.
    launch.program = "/bin/bash";
    launch.arguments = {"bash", "-c", "echo one >&41; echo two >&40"};
    // Each target is the other's source. Copying 40 onto 41 directly would destroy the second
    // pipe's end, and copying 41 back onto 40 would then give the first pipe again, so both words
    // would land there.
    launch.descriptors = {{a, 41}, {b, 40}};
    const ChildStart started = StartChildProcess(launch);
    ::close(a);
    ::close(b);
    // With the copies a and b closed as well, the child holds the last write ends, and its exit
    // ends the reads below.
    first.CloseWrite();
    second.CloseWrite();
    ASSERT_GT(started.pid, 0) << started.error;
    // Reaping before reading works because four bytes per pipe fit in its buffer; a long output
    // would block the child.
    EXPECT_EQ(Reap(started.pid), 0);
    EXPECT_EQ(first.ReadAll(), "one\n");
    EXPECT_EQ(second.ReadAll(), "two\n");
}

TEST(ChildProcessTest, AProgramSeesOnlyTheEnvironmentItIsGiven) {
    ::setenv("KAVO_CHILD_TEST_PARENT_ONLY", "secret", 1);
    Pipe output;
    ChildLaunch launch;
    launch.program = "/usr/bin/env";
    launch.arguments = {"env"};
    // The child's whole environment: this process's variables are not added to it.
    launch.environment = {"GIVEN=yes"};
    launch.descriptors = {{output.write, 1}};
    const ChildStart started = StartChildProcess(launch);
    output.CloseWrite();
    ::unsetenv("KAVO_CHILD_TEST_PARENT_ONLY");
    ASSERT_GT(started.pid, 0) << started.error;
    // Run without arguments, env prints its environment, so one inherited variable would show up
    // as an extra line.
    EXPECT_EQ(output.ReadAll(), "GIVEN=yes\n");
    EXPECT_EQ(Reap(started.pid), 0);
}

TEST(ChildProcessTest, RefusedStartsSayWhyAndLeaveNoChild) {
    struct Case {
        const char* program;
        int error;
    };
    // A missing file, a bare name without search folders, an empty name and a folder. The first
    // and the last get the error that execve gives for them.
    for (const Case& c : {Case{"/nonexistent/program", ENOENT}, Case{"sh", EINVAL},
                          Case{"", EINVAL}, Case{"/proc", EACCES}}) {
        ChildLaunch launch;
        launch.program = c.program;
        const ChildStart started = StartChildProcess(launch);
        // The failure is reported by the start itself, not by a child that exits later.
        EXPECT_EQ(started.pid, -1) << c.program;
        EXPECT_EQ(started.error, c.error) << c.program;
    }

    ChildLaunch badDescriptor;
    badDescriptor.program = "/bin/true";
    // The program is fine here, so the error can come only from the descriptor.
    badDescriptor.descriptors = {{-1, 3}};
    EXPECT_EQ(StartChildProcess(badDescriptor).error, EBADF);
}

TEST(ChildProcessTest, ADetachedProgramIsOrphanedAndNothingIsLeftToReap) {
    Pipe output;
    ChildLaunch launch;
    launch.program = "/bin/sh";
    launch.arguments = {"sh", "-c", "echo started"};
    launch.descriptors = {{output.write, 1}};
    // The caller still learns the program's id, but the program is not its child.
    launch.detach = true;
    launch.newSession = true;
    const ChildStart started = StartChildProcess(launch);
    output.CloseWrite();
    ASSERT_GT(started.pid, 0) << started.error;
    EXPECT_EQ(output.ReadAll(), "started\n");
    // A child of this process that was still running would give 0; -1 with ECHILD says that it is
    // no child of ours.
    EXPECT_EQ(::waitpid(started.pid, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// Crosses the pipe as raw bytes, which works because both sides are the same program. The starting
// values would fail the checks, so a field left unfilled is noticed.
struct DropReport {
    uid_t uid = 0;
    uid_t euid = 0;
    int dumpable = -1;
    int regained = -1;
    char folder[64] = {};
};

struct DropContext {
    // The number in the child, matching the target in the launch below, not the pipe's number in
    // the test.
    int report = 3;
};

void ReportIdentity(void* context) {
    DropReport report;
    report.uid = ::getuid();
    report.euid = ::geteuid();
    report.dumpable = ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0);
    // Tried after the ids and the dumpable flag are read, since a success would change what they
    // say.
    report.regained = ::setuid(0) == 0 ? 1 : 0;
    // A folder that cannot be read becomes a question mark, which fails the comparison with the
    // root folder.
    if (!::getcwd(report.folder, sizeof report.folder)) report.folder[0] = '?';
    core::WriteAll(static_cast<DropContext*>(context)->report, &report, sizeof report);
    ::_exit(0);
}

TEST(ChildProcessTest, ADroppedChildIsTheUserWithNoWayBackAndIsNotDumpable) {
    if (const std::string why = test_support::WhyPermissionTestCannotRun(); !why.empty())
        GTEST_SKIP() << why;
    Pipe output;
    DropContext context;
    ChildLaunch launch;
    launch.user = ChildUser{test_support::kNobody, test_support::kNobody};
    launch.groups = {static_cast<gid_t>(test_support::kNobody)};
    launch.descriptors = {{output.write, 3}};
    launch.run = &ReportIdentity;
    launch.context = &context;
    const ChildStart started = StartChildProcess(launch);
    output.CloseWrite();
    ASSERT_GT(started.pid, 0) << started.error;
    const std::string bytes = output.ReadAll();
    EXPECT_EQ(Reap(started.pid), 0);
    // A child that died before its report leaves fewer bytes, which must not be copied into the
    // struct.
    ASSERT_EQ(bytes.size(), sizeof(DropReport));
    DropReport report;
    std::memcpy(&report, bytes.data(), sizeof report);
    EXPECT_EQ(report.uid, test_support::kNobody);
    EXPECT_EQ(report.euid, test_support::kNobody);
    // Zero means that the kernel writes no core dump of the process.
    EXPECT_EQ(report.dumpable, 0);
    EXPECT_EQ(report.regained, 0);
    EXPECT_STREQ(report.folder, "/");
}

// A program run as the user is found on the user's search path, and the entries kept only
// where a path exists are looked at, as the user: a folder only root may enter hides both.
TEST(ChildProcessTest, ADroppedProgramSearchesAndLooksAsTheUser) {
    if (const std::string why = test_support::WhyPermissionTestCannotRun(); !why.empty())
        GTEST_SKIP() << why;
    test_support::ScratchDir scratch;
    ::chmod(scratch.path().c_str(), 0755);
    // The environment the program was given, as execve handed it over.
    const std::string program = "#!/bin/sh\n/usr/bin/tr '\\0' '\\n' < /proc/$$/environ\n";
    // The same script goes into both folders; only the modes set below make the difference.
    for (const char* name : {"hidden/bin/show-env", "open/bin/show-env"})
        ::chmod(scratch.Write(name, program).c_str(), 0755);
    ::chmod((scratch / "open").c_str(), 0755);
    ::chmod((scratch / "open/bin").c_str(), 0755);
    ::chmod((scratch / "hidden").c_str(), 0700);
    Pipe output;
    ChildLaunch launch;
    launch.user = ChildUser{test_support::kNobody, test_support::kNobody};
    launch.groups = {static_cast<gid_t>(test_support::kNobody)};
    launch.program = "show-env";
    // The folder the user may not enter comes first, so the search has to go on past it.
    launch.searchFolders = {(scratch / "hidden/bin").string(), (scratch / "open/bin").string()};
    launch.environment = {"GIVEN=1"};
    // Each entry is paired with the path it depends on. HIDDEN is dropped although root could see
    // its path, and an empty path sets no condition.
    launch.conditionalEnvironment = {{"HIDDEN=1", (scratch / "hidden/bin").string()},
                                     {"SEEN=1", (scratch / "open/bin").string()},
                                     {"ALWAYS=1", ""}};
    launch.descriptors = {{output.write, 1}};
    const ChildStart started = StartChildProcess(launch);
    output.CloseWrite();
    ASSERT_GT(started.pid, 0) << started.error;
    // The given entries come first, then the kept conditional ones in their listed order.
    EXPECT_EQ(output.ReadAll(), "GIVEN=1\nSEEN=1\nALWAYS=1\n");
    EXPECT_EQ(Reap(started.pid), 0);

    // The pipe end named there has been closed, and handing it over again would fail for a reason
    // that has nothing to do with the search.
    launch.descriptors.clear();
    launch.searchFolders = {(scratch / "hidden/bin").string()};
    // A match behind a closed folder is told apart from no match at all, which gives ENOENT below.
    EXPECT_EQ(StartChildProcess(launch).error, EACCES);
    launch.searchFolders = {(scratch / "missing").string()};
    EXPECT_EQ(StartChildProcess(launch).error, ENOENT);
    launch.program = "open/bin/show-env";
    // A name with a slash that does not start at the root is refused, not looked up in the search
    // folders.
    EXPECT_EQ(StartChildProcess(launch).error, EINVAL);
}

// A child dropped to the user still ends with this process: the drop clears the kernel's
// parent-death signal, so it is set after it.
TEST(ChildProcessTest, ADroppedChildEndsWithItsParent) {
    if (const std::string why = test_support::WhyPermissionTestCannotRun(); !why.empty())
        GTEST_SKIP() << why;
    Pipe report;
    // The process in the middle is the parent that ends, so the test itself survives to watch the
    // grandchild.
    const pid_t middle = ::fork();
    ASSERT_GE(middle, 0);
    if (middle == 0) {
        ChildLaunch launch;
        launch.user = ChildUser{test_support::kNobody, test_support::kNobody};
        launch.groups = {static_cast<gid_t>(test_support::kNobody)};
        launch.endWithParent = true;
        launch.program = "/bin/sleep";
        launch.arguments = {"sleep", "600"};
        const pid_t child = StartChildProcess(launch).pid;
        // The id is written even when the start failed; it is then -1 and caught by the check on
        // the other side.
        core::WriteAll(report.write, &child, sizeof child);
        ::_exit(0);
    }
    // The middle process then holds the last write end. The sleeper was not handed it, or this
    // read would last until the sleeper ended.
    report.CloseWrite();
    const std::string bytes = report.ReadAll();
    EXPECT_EQ(Reap(middle), 0);
    ASSERT_EQ(bytes.size(), sizeof(pid_t));
    pid_t child = -1;
    std::memcpy(&child, bytes.data(), sizeof child);
    ASSERT_GT(child, 0);
    const bool ended = test_support::PollUntil([&] {
        std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
        std::string pid, name, state;
        // A missing record means that the process was reaped; Z means that it has ended and waits
        // for that. Reading by words works because the name sleep has no spaces.
        return !(stat >> pid >> name >> state) || state == "Z";
    });
    // Otherwise a failed test would leave the sleeper behind for ten minutes.
    if (!ended) ::kill(child, SIGKILL);
    EXPECT_TRUE(ended);
}

TEST(ChildProcessTest, AFunctionChildRunsOnlyOnceItCannotBecomeRootAgain) {
    ChildLaunch launch;
    // Dropping to root leaves root within reach: refused, and the function never runs.
    launch.user = ChildUser{0, 0};
    // Had it run, the start would have returned a live id.
    launch.run = [](void*) { ::_exit(0); };
    const ChildStart started = StartChildProcess(launch);
    EXPECT_EQ(started.pid, -1);
    EXPECT_NE(started.error, 0);
    // No child of any kind is left, so the refused one was already reaped by the start. This also
    // relies on the earlier tests having reaped theirs.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

}  // namespace
}  // namespace kavo::providers
