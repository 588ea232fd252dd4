/*
 * Checks how the app finds, starts and watches an elevated copy of itself. The search tests feed
 * FindExecutableInSearchPath crafted PATH strings over scratch folders. The polling tests spawn
 * short-lived real children and compare what PollElevatedInstance makes of their exit code or
 * command name. The launch test puts a fake pkexec on PATH and reads back the command line it was
 * given. The last test runs a real chain of relaunched copies against a private X server and
 * follows it through a log file, because only the first copy is a child of the test. Several tests
 * need root and skip without it.
 */
#include "host/linux_client/app/elevated_relaunch.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "tests/host/linux_client/app/app_probe.h"
#include "tests/support/poll_until.h"
#include "tests/support/sanitizer_slowdown.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

// POSIX leaves it to the program to declare this variable; Spawn hands it on so that children
// inherit the test's environment.
extern char** environ;

namespace kavo::host::linux_client {
namespace {

// Writes a tiny shell script that succeeds, creating a candidate for the search. The mode is set
// by chmod afterwards because chmod, unlike file creation, is not narrowed by the umask.
std::filesystem::path Program(const test_support::ScratchDir& scratch, const std::string& relative,
                              mode_t mode = 0755) {
    const auto path = scratch.Write(relative, "#!/bin/sh\nexit 0\n");
    ::chmod(path.c_str(), mode);
    return path;
}

// Puts a perfectly runnable "env" where only a relative PATH element leads to it, so finding it
// would mean that the element was resolved against the current directory.
TEST(ExecutableSearchTest, RelativeElementsAreNeverSearched) {
    test_support::ScratchDir scratch;
    ::chmod(scratch.path().c_str(), 0755);
    Program(scratch, "here/env");
    const auto good = Program(scratch, "good/env");
    const std::string relative =
        std::filesystem::relative(scratch / "here", std::filesystem::current_path()).string();
    // Guards the test's own premise: with an absolute path here the checks below would say nothing
    // about relative elements.
    ASSERT_NE(relative.front(), '/');
    const std::string goodFolder = (scratch / "good").string();
    EXPECT_EQ(FindExecutableInSearchPath("env", relative + ":" + goodFolder, false), good.string());
    // The leading "::" makes two empty elements, which a shell's lookup takes as the current
    // directory. The search has to pass over them and still reach the absolute folder behind.
    EXPECT_EQ(FindExecutableInSearchPath("env", "::" + goodFolder, false), good.string());
    // The default list is searched after PATH, and alone without one.
    for (const std::optional<std::string>& path :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>(relative)}) {
        // With no PATH, an empty one or only a relative one, the answer has to come from the
        // default list. The host therefore needs an env in one of those folders.
        const auto found = FindExecutableInSearchPath("env", path, false);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->front(), '/');
        EXPECT_NE(*found, (scratch / "here/env").string());
    }
}

// The two unacceptable candidates stand before the good one in the path, so the strict search
// succeeds only by rejecting both: the first for its owner, the second for its group write bit
// (0775).
TEST(ExecutableSearchTest, ElevationToolsMustBeRootsOwnAndClosed) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of another owner need root";
    test_support::ScratchDir scratch;
    const auto theirs = Program(scratch, "theirs/pkexec");
    // Giving a file to another user is allowed to root only, hence the skip above.
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    const auto open = Program(scratch, "open/pkexec", 0775);
    ::chmod(open.c_str(), 0775);
    const auto good = Program(scratch, "good/pkexec");
    const std::string path = (scratch / "theirs").string() + ":" + (scratch / "open").string() +
                             ":" + (scratch / "good").string();
    EXPECT_EQ(FindExecutableInSearchPath("pkexec", path, true), good.string());
    // Without the strict flag the first executable in path order wins, whoever owns it.
    EXPECT_EQ(FindExecutableInSearchPath("pkexec", path, false), theirs.string());
}

// Starts a child without waiting for it and returns its pid, or -1. The first element must be a
// full path, since posix_spawn does no PATH lookup. Whoever calls this has to reap the child,
// which the tests do through PollElevatedInstance.
pid_t Spawn(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    // The pointers borrow from `command`, which outlives the call. The cast is needed only because
    // argv is declared as non-const char pointers; the spawn does not write through them.
    for (const auto& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn returns the error number itself, so anything but 0 is a failure.
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// Reads the name the kernel keeps for the process, which Linux cuts to 15 characters. The result
// is empty once the process is gone, because the file cannot be opened.
std::string CommandName(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

// Polls until the child leaves the running states, as the menu's timer would.
ElevatedInstanceState PollUntilEnded(pid_t pid) {
    // At most 500 rounds of 10 ms, about five seconds plus the polls. Started does not end the
    // loop either. Running out gives Waiting, which no caller expects, so a child that hangs fails
    // its test.
    for (int i = 0; i < 500; ++i) {
        const auto state = PollElevatedInstance(pid);
        if (state == ElevatedInstanceState::Cancelled || state == ElevatedInstanceState::Failed)
            return state;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ElevatedInstanceState::Waiting;
}

TEST(PollElevatedInstanceTest, EndedChildren) {
    // To waitpid, 0 and negative numbers mean groups of children, not one process, so these must
    // be turned down as Failed and not waited on.
    EXPECT_EQ(PollElevatedInstance(0), ElevatedInstanceState::Failed);
    EXPECT_EQ(PollElevatedInstance(-3), ElevatedInstanceState::Failed);
    // Exit code 126 is how pkexec reports a dismissed dialog, and it alone maps to Cancelled.
    // Every other end is Failed, including a clean exit 0 and death by a signal.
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

// Runs copies of sleep under different file names, since the kernel takes the command name from
// the file that was executed. While pkexec or env is still the running image the state is Waiting;
// it turns to Started when the program itself has replaced them under the same pid.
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
        // Gives the new name up to two seconds to appear. The comparison uses 15 characters
        // because of the kernel's limit: "kavo-task-manager" shows up as "kavo-task-manag".
        for (int i = 0; i < 200 && CommandName(pid) != std::string(c.name).substr(0, 15); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(PollElevatedInstance(pid), c.expected) << c.name;
        ::kill(pid, SIGKILL);
        // Also reaps the killed child, so that none is left when the next case starts.
        EXPECT_EQ(PollUntilEnded(pid), ElevatedInstanceState::Failed) << c.name;
    }
}

TEST(LaunchElevatedInstanceTest, RootAndEmptyPathStartNothing) {
    // Checked as root only: for another user this path is not empty, and the call could bring up a
    // real password dialog.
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
    // The fake pkexec runs as the unprivileged user and can write its arguments only into a folder
    // that user owns.
    std::filesystem::create_directories(scratch / "log");
    test_support::HandToUnprivileged(scratch / "log");
    const std::string log = (scratch / "log/args").string();
    ::chmod(
        scratch.Write("bin/pkexec", "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + log + "\nexit 126\n")
            .c_str(),
        0755);
    const std::string path = (scratch / "bin").string();
    // Launching and polling share one callback because a child can be waited for only by the
    // process that started it. The state travels back as an int.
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
    // PATH held nothing but the fake pkexec, so the env in the command came from the default list.
    // The same strict search without a PATH gives the expected first line.
    const auto env = FindExecutableInSearchPath("env", std::nullopt, true);
    ASSERT_TRUE(env.has_value());
    // The order matters: env takes the assignments before the program name, and what follows the
    // name goes to the program. WAYLAND_DISPLAY was set too, yet does not appear.
    EXPECT_EQ(test_support::ReadFile(log), *env +
                                               "\nDISPLAY=:5\nXAUTHORITY=/tmp/xauth-test\n"
                                               "/opt/kavo/kavo-task-manager\n"
                                               "--start-page=processes\n");
}

// An X server of the test's own on a free display of 120 to 129, which lets in only clients
// that hold its key from `authority`.
class PrivateXServer {
  public:
    // Tries the displays in turn and returns with display_ still empty when a tool is missing,
    // xauth fails or no number works. The key is written to `authority` before the server starts,
    // because the server is told to read its keys from that file.
    explicit PrivateXServer(const std::filesystem::path& authority) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString xauth = QStandardPaths::findExecutable(QStringLiteral("xauth"));
        if (xvfb.isEmpty() || xauth.isEmpty()) return;
        std::ifstream random("/dev/urandom", std::ios::binary);
        std::string cookie;
        // Sixteen random bytes become 32 hex digits, the form xauth takes; "." below is its short
        // name for the MIT-MAGIC-COOKIE-1 protocol.
        for (int i = 0; i < 16; ++i) {
            char digits[3];
            std::snprintf(digits, sizeof digits, "%02x", random.get() & 0xff);
            cookie += digits;
        }
        for (int number = 120; number <= 129; ++number) {
            const std::string name = ":" + std::to_string(number);
            if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) continue;
            if (QProcess::execute(xauth,
                                  {QStringLiteral("-f"), QString::fromStdString(authority.string()),
                                   QStringLiteral("add"), QString::fromStdString(name),
                                   QStringLiteral("."), QString::fromStdString(cookie)}) != 0)
                return;
            server_.start(xvfb,
                          {QString::fromStdString(name), QStringLiteral("-auth"),
                           QString::fromStdString(authority.string()), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp"), QStringLiteral("-noreset")});
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            // A display another server took ends this one at once.
            bool ended = !server_.waitForStarted(10000);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            // waitForFinished doubles as the 20 ms pause between looks at the socket and as the
            // check for an early end.
            while (!ended && !std::filesystem::exists(socket) &&
                   std::chrono::steady_clock::now() < deadline)
                ended = server_.waitForFinished(20);
            // The socket alone is not enough, since it may belong to another server; ours must
            // also still be running.
            if (!ended && std::filesystem::exists(socket)) {
                display_ = name;
                return;
            }
            Stop();
        }
    }
    ~PrivateXServer() { Stop(); }
    // Empty when no server could be started.
    const std::string& Display() const { return display_; }

  private:
    // Asked to end first, so that the server removes its lock and socket.
    void Stop() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }

    QProcess server_;
    std::string display_;
};

// Two language changes of an elevated copy in a row: each copy shows its window on the display,
// with a copy of the user's X authority file that is its own, and none of them is left behind.
TEST(ElevatedLanguageRelaunchTest, EachCopyBringsAWindowBackWithItsOwnKey) {
    if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
    if (test_support::kAddressSanitizerBuild || test_support::kThreadSanitizerBuild)
        GTEST_SKIP() << "nss_wrapper, preloaded for the copies, loads the C library with "
                        "RTLD_DEEPBIND, which the sanitizer runtimes refuse, so no copy reaches "
                        "its window";
    test_support::ScratchDir scratch;
    ::chmod(scratch.path().c_str(), 0755);
    const std::filesystem::path home = scratch / "home";
    const std::filesystem::path rootHome = scratch / "roothome";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(rootHome);
    ::chmod(rootHome.c_str(), 0700);
    const std::filesystem::path authority = home / ".Xauthority";
    PrivateXServer server(authority);
    if (server.Display().empty()) GTEST_SKIP() << "no X server on displays :120 to :129";
    ::chmod(authority.c_str(), 0600);
    test_support::HandToUnprivileged(authority);
    test_support::HandToUnprivileged(home);

    const std::filesystem::path log = scratch / "copies.log";
    std::map<std::string, std::string> set =
        testing_probe::NssHomesEnvironment(scratch, rootHome, home);
    set["SUDO_UID"] = "65534";
    set["DISPLAY"] = server.Display();
    QProcessEnvironment environment = testing_probe::ProbeEnvironment(set);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("XAUTHORITY"));
    QProcess first;
    first.setProcessEnvironment(environment);
    // A file, not a pipe: the copies it starts write there after it has ended.
    const QString output = QString::fromStdString((scratch / "copies.out").string());
    // Standard output opens the file afresh; the error stream is appended to the same file, so
    // that opening it a second time does not empty it.
    first.setStandardOutputFile(output);
    first.setStandardErrorFile(output, QIODevice::Append);
    // The "2" is the number of relaunches still to come, so the log should read "shown 2", "shown
    // 1" and "shown 0".
    first.start(QStringLiteral(KAVO_ELEVATED_COPY_PROBE),
                {QStringLiteral("relaunch"), QString::fromStdString(log.string()),
                 QStringLiteral("2"), QStringLiteral("0")});
    // Covers the first copy only. The later ones are not children of the test, so their progress
    // is read from the log.
    ASSERT_TRUE(first.waitForFinished(60000 * test_support::kSanitizerSlowdown));

    std::vector<std::string> shown;
    const auto read = [&] {
        shown.clear();
        std::ifstream lines(log);
        for (std::string line; std::getline(lines, line);) shown.push_back(line);
        return shown.size() >= 3;
    };
    EXPECT_TRUE(test_support::PollUntil(read, std::chrono::seconds(90)))
        << test_support::ReadFile(log) << test_support::ReadFile(output.toStdString());
    std::set<std::string> keys;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::string expected = "shown " + std::to_string(2 - i) + " exposed=1 ";
        EXPECT_TRUE(shown[i].starts_with(expected)) << shown[i];
        // 11 is the length of "XAUTHORITY=", so the key is the rest of the line.
        const std::string key = shown[i].substr(shown[i].find("XAUTHORITY=") + 11);
        EXPECT_TRUE(key.starts_with("/tmp/kavo-root-home-") && key.ends_with("/Xauthority"))
            << shown[i];
        // Equal paths collapse in the set, so a key file used twice makes it smaller than `shown`.
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), shown.size()) << "a copy was handed another's key";
    // Each key went with its copy.
    EXPECT_TRUE(test_support::PollUntil([&] {
        // Looks for the folder around the key, so removing just the key file would not pass.
        for (const std::string& key : keys)
            if (std::filesystem::exists(std::filesystem::path(key).parent_path())) return false;
        return true;
    }));
}

}  // namespace
}  // namespace kavo::host::linux_client
