// A watched child reports its end from the event loop, with what it wrote on either stream,
// and gets nothing else of this process's.
#include "host/linux_client/app/watched_child.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "tests/host/linux_client/window/window_test_support.h"
#include "tests/support/held_descriptors.h"
#include "tests/support/poll_until.h"

namespace kavo::host::linux_client {
namespace {

struct Ended {
    int code = 0;
    bool crashed = false;
    QByteArray output;
};

// The argument list is the child's whole argv: without "sh" in front, "-c" would be taken for the
// program's name and the script for a file to run.
ChildLaunch Shell(const char* script) {
    ChildLaunch launch;
    launch.program = "/bin/sh";
    launch.arguments = {"sh", "-c", script};
    return launch;
}

TEST(WatchedChildTest, EachEndArrivesWithWhatTheChildWrote) {
    // With crashed false the code is the exit status, with crashed true the signal number. In the
    // last case $$ is the shell's own process id, so the shell itself dies of SIGSEGV.
    const struct {
        const char* script;
        int code;
        bool crashed;
        QByteArray output;
    } cases[] = {
        {"echo out; echo err >&2; exit 3", 3, false, "out\nerr\n"},
        {"exit 0", 0, false, ""},
        {"echo before; kill -SEGV $$", SIGSEGV, true, "before\n"},
    };
    WatchedChild child;
    std::optional<Ended> ended;
    child.SetFinishedHandler([&](int code, bool crashed) {
        ended = Ended{code, crashed, child.TakeOutput()};
    });
    for (const auto& c : cases) {
        // One child and one handler serve all cases, so a result left from the previous round
        // would end the wait below at once.
        ended.reset();
        ASSERT_TRUE(child.Start(Shell(c.script), true)) << c.script << " " << child.Error();
        ASSERT_TRUE(testing::WaitFor([&] { return ended.has_value(); })) << c.script;
        EXPECT_EQ(ended->code, c.code) << c.script;
        EXPECT_EQ(ended->crashed, c.crashed) << c.script;
        EXPECT_EQ(ended->output, c.output) << c.script;
        EXPECT_FALSE(child.IsRunning());
        EXPECT_EQ(child.ExitCode(), c.code);
    }
}

TEST(WatchedChildTest, ItsDescriptorsAreItsOutputAndTheNullDevice) {
    // One left open across exec, as a library might leave it.
    const int stray = ::fcntl(::open("/proc/self/status", O_RDONLY), F_DUPFD, 200);
    // F_DUPFD returns the lowest free number from 200 up with close-on-exec cleared, so this copy
    // reaches the child unless Start keeps it out.
    ASSERT_GE(stray, 200);
    WatchedChild child;
    // exec puts sleep in the shell's place, so ProcessId names the sleeper itself.
    ASSERT_TRUE(child.Start(Shell("exec sleep 60"), true));
    // Looked at once sleep sleeps, past what the loader opens on the way.
    const std::string proc = "/proc/" + std::to_string(child.ProcessId());
    EXPECT_TRUE(test_support::PollUntil([&] {
        // The text starts with the number of the call the process is blocked in; while it runs, a
        // word stands there, the read fails and the poll goes round again.
        std::ifstream syscall(proc + "/syscall");
        long number = -1;
        syscall >> number;
        return number == SYS_clock_nanosleep || number == SYS_nanosleep;
    }));
    std::map<int, std::string> held = test_support::DescriptorsOf(child.ProcessId());
    // Pipe targets carry an inode number that differs between runs; five characters turn
    // "pipe:[123]" into "pipe:" and "/dev/null" into "/dev/".
    for (auto& [fd, target] : held) target = target.substr(0, 5);
    ::close(stray);
    child.Kill();
    EXPECT_EQ(held, (std::map<int, std::string>{{0, "/dev/"}, {1, "pipe:"}, {2, "pipe:"}}));
}

TEST(WatchedChildTest, AProgramThatCannotStartSaysWhyAndAKilledOneEnds) {
    WatchedChild child;
    bool finished = false;
    child.SetFinishedHandler([&](int, bool) { finished = true; });
    ChildLaunch missing;
    missing.program = "/nonexistent/program";
    EXPECT_FALSE(child.Start(missing));
    EXPECT_EQ(child.Error(), ENOENT);
    EXPECT_FALSE(child.ErrorString().isEmpty());

    ASSERT_TRUE(child.Start(Shell("exec sleep 60")));
    EXPECT_TRUE(child.IsRunning());
    EXPECT_FALSE(child.Start(Shell("exit 0"))) << "a second child while one runs";
    child.Kill();
    ASSERT_TRUE(testing::WaitFor([&] { return finished; }));
    // A child ended by a signal gives the signal number here, as in the SIGSEGV case.
    EXPECT_EQ(child.ExitCode(), SIGKILL);
}

}  // namespace
}  // namespace kavo::host::linux_client
