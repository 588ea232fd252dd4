// The user-side helper of an elevated run, seen from outside: a run as root for the user
// "nobody", whose home and configuration the test writes. What the user's configuration names
// is reached with the user's rights only; a helper that has gone, stops answering or hands back
// the wrong kind of descriptor is replaced, and no request waits for it past the deadline.
#include "host/linux_client/app/user_file_helper.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "host/linux_client/app/user_files.h"
#include "tests/host/linux_client/app/app_probe.h"
#include "tests/host/linux_client/app/nobody_helper.h"
#include "tests/support/held_descriptors.h"
#include "tests/support/poll_until.h"
#include "tests/support/sanitizer_slowdown.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;
using testing_probe::RunProbe;
using testing_probe::StateOf;

constexpr uid_t kUser = test_support::kNobody;

class UserFileHelperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
        ::chmod(scratch_.path().c_str(), 0755);
        fs::create_directories(roothome_);
        ::chmod(roothome_.c_str(), 0700);
        // A folder of root's that the user may read but not write, as /etc/systemd/system is.
        scratch_.Write("rootowned/keep", "root's");
        ::chmod(rootowned_.c_str(), 0755);
        fs::create_directories(home_);
        test_support::HandToUnprivileged(home_);
    }

    // Writes a file of the user's in the home, with the folders on the way the user's too.
    void WriteUserFile(const fs::path& relative, const std::string& bytes) {
        ASSERT_EQ(test_support::RunUnprivileged([&] {
                      std::error_code error;
                      fs::create_directories((home_ / relative).parent_path(), error);
                      if (error) return 1;
                      scratch_.Write(home_ / relative, bytes);
                      return fs::exists(home_ / relative) ? 0 : 1;
                  }),
                  0)
            << relative;
    }

    testing_probe::ProbeRun RunElevated(const QStringList& arguments,
                                        int timeoutMs = 20000 *
                                                        test_support::kSanitizerSlowdown) const {
        std::map<std::string, std::string> set =
            testing_probe::SudoForNobodyEnvironment(scratch_, roothome_, home_);
        // Kept by the elevation tool: the user's own.
        set["XDG_CONFIG_HOME"] = (home_ / ".config").string();
        return RunProbe(arguments, set,
                        {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_CONFIG_DIRS",
                         "XDG_DATA_DIRS"},
                        timeoutMs);
    }

    // Everything under the home is the user's: nothing there was made or changed by root.
    void ExpectHomeIsTheUsers(const std::string& what) const {
        testing_probe::ExpectTreeOwnedBy(home_, kUser, what);
    }

    test_support::ScratchDir scratch_;
    const fs::path home_ = scratch_ / "home";
    const fs::path roothome_ = scratch_ / "roothome";
    const fs::path rootowned_ = scratch_ / "rootowned";
};

// The user's user-dirs.dirs names a Documents folder that does not exist, inside a folder of
// root's: the recording and the trace save refuse with its path, and nothing is made there.
TEST_F(UserFileHelperTest, ADocumentsFolderInsideARootFolderIsRefusedWithItsPath) {
    const fs::path documents = rootowned_ / "evil.service.d";
    WriteUserFile(".config/user-dirs.dirs",
                  "# the user's own\nXDG_DOCUMENTS_DIR=\"" + documents.string() + "\"\n");
    const testing_probe::TreeState before = StateOf(rootowned_);
    const std::string refusal = "The recording folder could not be created. " +
                                (documents / "KAVO").string() + ": " + std::strerror(EACCES);

    const auto recording = RunElevated({QStringLiteral("record-abort")});
    EXPECT_EQ(recording.status, 3) << recording.out << recording.err;
    EXPECT_NE(recording.err.find("kavo: recording failed: " + refusal), std::string::npos)
        << recording.err;

    const auto trace = RunElevated({QStringLiteral("flight-save")});
    ASSERT_EQ(trace.status, 0) << trace.err;
    EXPECT_EQ(trace.out, "saved=0 " + refusal + "\n");

    EXPECT_EQ(StateOf(rootowned_), before);
    ExpectHomeIsTheUsers("user-dirs.dirs");
}

// The user's fonts.conf names a cache folder inside a folder of root's and a font folder of
// its own: an elevated run reads none of it, so nothing is made there and nothing root-owned
// appears in the home.
TEST_F(UserFileHelperTest, TheUsersFontconfigIsNotReadByRoot) {
    const fs::path cache = rootowned_ / "fc/a/b";
    WriteUserFile("fonts/readme", "no font");
    const std::string conf =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
        "<fontconfig>\n  <cachedir>" +
        cache.string() +
        "</cachedir>\n"
        "  <dir>" +
        (home_ / "fonts").string() + "</dir>\n</fontconfig>\n";
    WriteUserFile(".config/fontconfig/fonts.conf", conf);
    WriteUserFile(".fonts.conf", conf);
    const testing_probe::TreeState before = StateOf(rootowned_);
    const auto run = RunElevated({QStringLiteral("fonts")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "families=1\n") << run.err;
    EXPECT_EQ(StateOf(rootowned_), before);
    EXPECT_FALSE(fs::exists(rootowned_ / "fc"));
    ExpectHomeIsTheUsers("fonts.conf");
}

// The Startup and Installed Apps pages read the user's autostart and applications folders with
// the user's rights: an entry the user links to a file only root may read is not listed, and
// the user's own entries are.
TEST_F(UserFileHelperTest, TheUsersEntriesAreReadWithTheUsersRights) {
    const std::string entry = "[Desktop Entry]\nType=Application\nName=N\nExec=true\n";
    WriteUserFile(".config/autostart/own.desktop", entry);
    WriteUserFile(".local/share/applications/own.desktop", entry);
    const fs::path secret = scratch_.Write("rootowned/secret.desktop", entry);
    ::chmod(secret.c_str(), 0600);
    ASSERT_EQ(test_support::RunUnprivileged([&] {
                  std::error_code error;
                  fs::create_symlink(secret, home_ / ".config/autostart/secret.desktop", error);
                  if (!error)
                      fs::create_symlink(secret, home_ / ".local/share/applications/secret.desktop",
                                         error);
                  return error ? 1 : 0;
              }),
              0);
    const auto run = RunElevated({QStringLiteral("user-entries")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "autostart own.desktop\napplication own.desktop\n") << run.err;
}

// The helper killed while the program runs: the next request goes to a fresh helper, so the
// saves after it succeed, and nothing half-written takes the file's name.
TEST_F(UserFileHelperTest, AKilledHelperIsReplacedForTheNextRequest) {
    const fs::path folder = home_ / ".config/KAVO/Task Manager KAVO";
    const fs::path file = folder / "settings.json";
    const auto run = RunElevated({QStringLiteral("helper-killed"), QString::fromStdString(file)});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "first=1\nsaved=1 \nsaved=1 \nmade=1 \nfresh=1\n");
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"settings.json"});
    EXPECT_TRUE(fs::is_directory(home_ / "Documents/KAVO"));
    ExpectHomeIsTheUsers("helper killed");
}

// The user's user-dirs.dirs with a NUL in one line: that line is dropped, the others hold.
TEST_F(UserFileHelperTest, ANulInUserDirsDropsOnlyItsLine) {
    WriteUserFile(".config/user-dirs.dirs",
                  std::string("XDG_DOCUMENTS_DIR=\"$HOME/Do\0cs\"\n", 32) +
                      "XDG_PICTURES_DIR=\"$HOME/Pics\"\nXDG_MUSIC_DIR=\"$HOME/Tunes\"\n");
    ASSERT_TRUE(testing_probe::StartNobodyHelper(home_));
    const std::optional<UserFolders> folders = HelperUserFolders();
    StopUserFileHelper();
    ASSERT_TRUE(folders.has_value());
    EXPECT_EQ(folders->documents, (home_ / "Documents").string());
    EXPECT_EQ(folders->pictures, (home_ / "Pics").string());
    EXPECT_EQ(folders->music, (home_ / "Tunes").string());
}

// The helper, and the launcher that starts it, hold their socket and /dev/null on the standard
// descriptors: nothing of this process's own, its terminal among them.
TEST_F(UserFileHelperTest, TheHelperAndItsLauncherHoldOnlyTheirSocket) {
    ASSERT_TRUE(testing_probe::StartNobodyHelper(home_));
    const pid_t helper = UserFileHelperProcessId();
    ASSERT_GT(helper, 0);
    std::string status;
    {
        std::ifstream file("/proc/" + std::to_string(helper) + "/status");
        status.assign(std::istreambuf_iterator<char>(file), {});
    }
    const std::size_t parentAt = status.find("PPid:\t");
    ASSERT_NE(parentAt, std::string::npos);
    const pid_t launcher = std::stoi(status.substr(parentAt + 6));
    for (const pid_t pid : {helper, launcher}) {
        const std::map<int, std::string> held = test_support::DescriptorsOf(pid);
        ASSERT_EQ(held.size(), 4u) << pid;
        for (int standard = 0; standard <= 2; ++standard)
            EXPECT_EQ(held.at(standard), "/dev/null") << pid << " " << standard;
        EXPECT_EQ(held.at(3).rfind("socket:", 0), 0u) << pid << " " << held.at(3);
    }
    StopUserFileHelper();
}

// The helper's socket as the kernel holds it: how many bytes of requests wait unread there.
int QueuedForHelper(pid_t helper) {
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, helper, 0));
    if (pidfd < 0) return -1;
    const int socket = static_cast<int>(::syscall(SYS_pidfd_getfd, pidfd, 3, 0));
    ::close(pidfd);
    if (socket < 0) return -1;
    int queued = 0;
    const int got = ::ioctl(socket, FIONREAD, &queued);
    ::close(socket);
    return got == 0 ? queued : -1;
}

using Clock = std::chrono::steady_clock;

long long MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A worker's request to a stopped helper fails once the deadline has passed, not later; a
// request made meanwhile waits no longer than that and is served by the fresh helper that
// replaces the stopped one, which the helper never read. The stopped one is gone.
TEST_F(UserFileHelperTest, AStoppedHelperIsReplacedAtTheDeadline) {
    ASSERT_TRUE(testing_probe::StartNobodyHelper(home_));
    const std::unique_ptr<UserFiles> files = MakeHelperUserFiles();
    const pid_t stopped = UserFileHelperProcessId();
    ASSERT_EQ(::kill(stopped, SIGSTOP), 0);

    std::atomic<long long> workerMs{-1};
    UserFileOutcome workerOutcome;
    std::thread worker([&] {
        const Clock::time_point start = Clock::now();
        workerOutcome = files->WriteFile(home_ / "worker.json", "{}");
        workerMs = MillisecondsSince(start);
    });
    // Sent, and waiting unread at the stopped helper.
    ASSERT_TRUE(test_support::PollUntil([&] { return QueuedForHelper(stopped) > 0; }));
    const Clock::time_point start = Clock::now();
    const std::optional<UserFileStatus> home = files->Status(home_, true);
    const long long laterMs = MillisecondsSince(start);
    worker.join();

    const long long deadline = kUserFileReplyDeadline.count();
    const long long slack = 1500 * test_support::kSanitizerSlowdown;
    EXPECT_FALSE(workerOutcome.ok);
    EXPECT_EQ(workerOutcome.message,
              (home_ / "worker.json").string() + ": the user-side helper did not answer in time");
    EXPECT_GE(workerMs, deadline);
    EXPECT_LT(workerMs, deadline + slack);
    ASSERT_TRUE(home.has_value());
    EXPECT_TRUE(S_ISDIR(home->mode));
    EXPECT_LT(laterMs, deadline + slack);
    EXPECT_FALSE(fs::exists(home_ / "worker.json"));

    const pid_t fresh = UserFileHelperProcessId();
    EXPECT_GT(fresh, 0);
    EXPECT_NE(fresh, stopped);
    EXPECT_TRUE(test_support::PollUntil([&] { return ::kill(stopped, 0) != 0; }));
    EXPECT_TRUE(files->WriteFile(home_ / "later.json", "{}").ok);
    StopUserFileHelper();
}

// A helper that is not the program's: for each request it hands back a descriptor of the kind
// the request's last path component names.
[[noreturn]] void HandWrongKinds(int socket, const UserHelperEnvironment& environment) {
    std::vector<char> buffer(kUserFileRequestLimit);
    for (int n = 0;; ++n) {
        std::vector<int> fds;
        bool truncated = false;
        const ssize_t got =
            ReceiveUserFileMessage(socket, buffer.data(), buffer.size(), fds, truncated);
        if (got <= 0) ::_exit(0);
        UserFileRequestHeader header;
        std::memcpy(&header, buffer.data(), sizeof header);
        const std::string first(buffer.data() + sizeof header, header.firstLength);
        const std::string kind = first.substr(first.find_last_of('/') + 1);
        int handed = -1;
        int ends[2] = {-1, -1};
        if (kind == "fifo") {
            const std::string fifo = environment.home + "/fifo" + std::to_string(n);
            ::mkfifo(fifo.c_str(), 0600);
            handed = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
        } else if (kind == "socket" && ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0) {
            handed = ends[0];
        } else if (kind == "pipe" && ::pipe(ends) == 0) {
            handed = ends[1];
        } else if (kind == "folder") {
            handed = ::open(environment.home.c_str(), O_RDONLY | O_DIRECTORY);
        } else if (kind == "file") {
            handed = ::open((environment.home + "/file").c_str(), O_RDWR | O_CREAT, 0600);
        }
        UserFileReplyHeader reply;
        const iovec part{&reply, sizeof reply};
        SendUserFileMessage(socket, &part, 1, handed);
        for (int fd : {handed, ends[0], ends[1]})
            if (fd >= 0) ::close(fd);
    }
}

// Each descriptor of another kind than the one asked for is refused at once, not used, and the
// helper that handed it is replaced.
TEST_F(UserFileHelperTest, ADescriptorOfAnotherKindIsRefusedAtOnce) {
    InvokingUserInfo nobody;
    nobody.userId = kUser;
    nobody.groupId = kUser;
    nobody.userName = "nobody";
    nobody.homeDirectory = home_.string();
    nobody.hasValue = true;
    ASSERT_TRUE(StartUserFileHelper(nobody, {home_.string(), {}, {}, {}, {}}, &HandWrongKinds));
    const std::unique_ptr<UserFiles> files = MakeHelperUserFiles();
    const std::string notAFile = ": the user-side helper handed over something other than a file";
    const std::string notAFolder =
        ": the user-side helper handed over something other than a folder";
    const struct {
        const char* what;
        std::function<UserFileOutcome()> ask;
        std::string refusal;
    } cases[] = {
        {"a FIFO to read", [&] { return files->OpenForReading(home_ / "fifo", 0).outcome; },
         (home_ / "fifo").string() + notAFile},
        {"a socket to read", [&] { return files->OpenForReading(home_ / "socket", 0).outcome; },
         (home_ / "socket").string() + notAFile},
        {"a folder to read", [&] { return files->OpenForReading(home_ / "folder", 0).outcome; },
         (home_ / "folder").string() + notAFile},
        {"a pipe to record into",
         [&] { return files->OpenForWriting(home_ / "pipe", 0666, kOpenExclusive).outcome; },
         (home_ / "pipe").string() + notAFile},
        {"a file to list", [&] { return files->OpenFolder(home_ / "file").outcome; },
         (home_ / "file").string() + notAFolder},
    };
    for (const auto& c : cases) {
        // A request it answers plainly, so that a helper runs when the case begins.
        ASSERT_TRUE(files->Status(home_ / "anything").has_value()) << c.what;
        const pid_t handing = UserFileHelperProcessId();
        const Clock::time_point start = Clock::now();
        const UserFileOutcome outcome = c.ask();
        EXPECT_LT(MillisecondsSince(start), kUserFileReplyDeadline.count() / 2) << c.what;
        EXPECT_FALSE(outcome.ok) << c.what;
        EXPECT_EQ(outcome.message, c.refusal) << c.what;
        EXPECT_TRUE(test_support::PollUntil([&] { return ::kill(handing, 0) != 0; })) << c.what;
    }
    StopUserFileHelper();
}

// The deadline seen from the window of an elevated run, in French, whose user stops each helper
// in turn: a request of the GUI thread fails once the deadline has passed, and so does the next
// settings save on its worker while the window goes on painting, with the reason in French; a
// fresh helper serves the request after that; and with that one stopped too, Ctrl+Q ends the
// program normally, in the time the end has.
class UserFileHelperWindowTest : public UserFileHelperTest {};

TEST_F(UserFileHelperWindowTest, AStoppedHelperNeitherFreezesTheWindowNorHoldsItsEnd) {
    if (test_support::kAddressSanitizerBuild || test_support::kThreadSanitizerBuild)
        GTEST_SKIP() << "nss_wrapper, preloaded for the window, loads the C library with "
                        "RTLD_DEEPBIND, which the sanitizer runtimes refuse";
    const auto run = RunElevated({QStringLiteral("window-stopped-helper")},
                                 60000 * test_support::kSanitizerSlowdown);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const long long deadline = kUserFileReplyDeadline.count();
    const long long slack = 2000 * test_support::kSanitizerSlowdown;
    const auto millisecondsOf = [&](const std::string& line) -> long long {
        const std::size_t at = run.out.find(line);
        if (at == std::string::npos) return -1;
        const std::size_t ms = run.out.find("ms=", at);
        return ms == std::string::npos ? -1 : std::stoll(run.out.substr(ms + 3));
    };
    EXPECT_NE(run.out.find("gui served=0 ms="), std::string::npos) << run.out;
    EXPECT_GE(millisecondsOf("gui served="), deadline) << run.out;
    EXPECT_LT(millisecondsOf("gui served="), deadline + slack) << run.out;
    EXPECT_NE(run.out.find("worker failed=1 ms="), std::string::npos) << run.out;
    EXPECT_GE(millisecondsOf("worker failed="), deadline) << run.out;
    EXPECT_LT(millisecondsOf("worker failed="), deadline + slack) << run.out;
    EXPECT_NE(run.out.find(" painted=1 english=0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("next served=1 fresh=1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("quit code=0 ms="), std::string::npos) << run.out << run.err;
    EXPECT_LT(millisecondsOf("quit code="), 2000 + slack) << run.out;
    // The end's own save, refused in time, in the user's language.
    EXPECT_NE(run.err.find("n'a pas répondu à temps"), std::string::npos) << run.err;
    ExpectHomeIsTheUsers("window");
}

}  // namespace
}  // namespace kavo::host::linux_client
