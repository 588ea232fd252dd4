#include "host/linux_client/app/elevated_relaunch.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

extern char** environ;

namespace kavo::host::linux_client {
namespace {

std::filesystem::path Program(const test_support::ScratchDir& scratch, const std::string& relative,
                              mode_t mode = 0755) {
    const auto path = scratch.Write(relative, "#!/bin/sh\nexit 0\n");
    ::chmod(path.c_str(), mode);
    return path;
}

TEST(ExecutableSearchTest, RelativeElementsAreNeverSearched) {
    test_support::ScratchDir scratch;
    ::chmod(scratch.path().c_str(), 0755);
    Program(scratch, "here/env");
    const auto good = Program(scratch, "good/env");
    const std::string relative =
        std::filesystem::relative(scratch / "here", std::filesystem::current_path()).string();
    ASSERT_NE(relative.front(), '/');
    const std::string goodFolder = (scratch / "good").string();
    EXPECT_EQ(FindExecutableInSearchPath("env", relative + ":" + goodFolder, false), good.string());
    EXPECT_EQ(FindExecutableInSearchPath("env", "::" + goodFolder, false), good.string());
    // The default list is searched after PATH, and alone without one.
    for (const std::optional<std::string>& path :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>(relative)}) {
        const auto found = FindExecutableInSearchPath("env", path, false);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->front(), '/');
        EXPECT_NE(*found, (scratch / "here/env").string());
    }
}

TEST(ExecutableSearchTest, ElevationToolsMustBeRootsOwnAndClosed) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of another owner need root";
    test_support::ScratchDir scratch;
    const auto theirs = Program(scratch, "theirs/pkexec");
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    const auto open = Program(scratch, "open/pkexec", 0775);
    ::chmod(open.c_str(), 0775);
    const auto good = Program(scratch, "good/pkexec");
    const std::string path = (scratch / "theirs").string() + ":" + (scratch / "open").string() +
                             ":" + (scratch / "good").string();
    EXPECT_EQ(FindExecutableInSearchPath("pkexec", path, true), good.string());
    EXPECT_EQ(FindExecutableInSearchPath("pkexec", path, false), theirs.string());
}

pid_t Spawn(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const auto& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

std::string CommandName(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

// Polls until the child leaves the running states, as the menu's timer would.
ElevatedInstanceState PollUntilEnded(pid_t pid) {
    for (int i = 0; i < 500; ++i) {
        const auto state = PollElevatedInstance(pid);
        if (state == ElevatedInstanceState::Cancelled || state == ElevatedInstanceState::Failed)
            return state;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ElevatedInstanceState::Waiting;
}

TEST(PollElevatedInstanceTest, EndedChildren) {
    EXPECT_EQ(PollElevatedInstance(0), ElevatedInstanceState::Failed);
    EXPECT_EQ(PollElevatedInstance(-3), ElevatedInstanceState::Failed);
    struct Case {
        const char* script;
        ElevatedInstanceState expected;
    } cases[] = {
        {"exit 126", ElevatedInstanceState::Cancelled},
        {"exit 127", ElevatedInstanceState::Failed},
        {"exit 1", ElevatedInstanceState::Failed},
        {"exit 0", ElevatedInstanceState::Failed},
        {"kill -TERM $$", ElevatedInstanceState::Failed},
    };
    for (const Case& c : cases) {
        const pid_t pid = Spawn({"/bin/sh", "-c", c.script});
        ASSERT_GT(pid, 0);
        EXPECT_EQ(PollUntilEnded(pid), c.expected) << c.script;
        // Reaped by the poll that saw the end: the next wait fails.
        EXPECT_EQ(PollElevatedInstance(pid), ElevatedInstanceState::Failed) << c.script;
    }
}

TEST(PollElevatedInstanceTest, RunningChildByItsCommandName) {
    test_support::ScratchDir scratch;
    struct Case {
        const char* name;
        ElevatedInstanceState expected;
    } cases[] = {
        {"pkexec", ElevatedInstanceState::Waiting},
        {"env", ElevatedInstanceState::Waiting},
        {"kavo-task-manager", ElevatedInstanceState::Started},
    };
    for (const Case& c : cases) {
        const auto copy = scratch / c.name;
        std::filesystem::copy_file("/bin/sleep", copy,
                                   std::filesystem::copy_options::overwrite_existing);
        ::chmod(copy.c_str(), 0755);
        const pid_t pid = Spawn({copy.string(), "30"});
        ASSERT_GT(pid, 0);
        for (int i = 0; i < 200 && CommandName(pid) != std::string(c.name).substr(0, 15); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(PollElevatedInstance(pid), c.expected) << c.name;
        ::kill(pid, SIGKILL);
        EXPECT_EQ(PollUntilEnded(pid), ElevatedInstanceState::Failed) << c.name;
    }
}

TEST(LaunchElevatedInstanceTest, RootAndEmptyPathStartNothing) {
    if (::geteuid() == 0) {
        EXPECT_EQ(LaunchElevatedInstance("/usr/bin/kavo-task-manager", {}), -1);
    }
    EXPECT_EQ(LaunchElevatedInstance("", {}), -1);
}

// As a desktop user, with a fake pkexec that logs its arguments and refuses like a cancelled
// dialog.
TEST(LaunchElevatedInstanceTest, CommandCarriesTheDisplayThenTheProgram) {
    const std::string why = test_support::WhyPermissionTestCannotRun();
    if (!why.empty()) GTEST_SKIP() << why;
    test_support::ScratchDir scratch;
    ::chmod(scratch.path().c_str(), 0755);
    std::filesystem::create_directories(scratch / "log");
    test_support::HandToUnprivileged(scratch / "log");
    const std::string log = (scratch / "log/args").string();
    ::chmod(
        scratch.Write("bin/pkexec", "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + log + "\nexit 126\n")
            .c_str(),
        0755);
    const std::string path = (scratch / "bin").string();
    const auto state = test_support::RunUnprivileged([&] {
        ::setenv("PATH", path.c_str(), 1);
        ::setenv("DISPLAY", ":5", 1);
        ::setenv("WAYLAND_DISPLAY", "wayland-1", 1);
        ::setenv("XAUTHORITY", "/tmp/xauth-test", 1);
        const int pid =
            LaunchElevatedInstance("/opt/kavo/kavo-task-manager", {"--start-page=processes"});
        if (pid <= 0) return 50;
        return static_cast<int>(PollUntilEnded(pid));
    });
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(*state, static_cast<int>(ElevatedInstanceState::Cancelled));
    const auto env = FindExecutableInSearchPath("env", std::nullopt, true);
    ASSERT_TRUE(env.has_value());
    EXPECT_EQ(test_support::ReadFile(log), *env +
                                               "\nDISPLAY=:5\nXAUTHORITY=/tmp/xauth-test\n"
                                               "/opt/kavo/kavo-task-manager\n"
                                               "--start-page=processes\n");
}

}  // namespace
}  // namespace kavo::host::linux_client
