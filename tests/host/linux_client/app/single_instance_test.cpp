/*
 * Checks that one copy per user and release holds the instance, and that a later start raises it
 * and ends. Most tests keep a SingleInstanceCoordinator in this process and talk to it from a
 * child process or a raw socket. The coordinator answers only while this thread handles events, so
 * the helpers that wait also pump the event loop; a plain blocking wait would starve it. The lock
 * file and socket lie in XDG_RUNTIME_DIR, which the fixture points at a scratch folder before a
 * coordinator is made. The last test leaves the fixture out, because it is about a start without
 * such a folder.
 */
#include "host/linux_client/app/single_instance.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "tests/host/linux_client/app/app_probe.h"
#include "tests/support/sanitizer_slowdown.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

// Gives each test a runtime folder of its own and puts the environment variable back afterwards.
// In-process coordinators and child programs see the same folder, which is how they meet.
class SingleInstanceTest : public ::testing::Test {
  protected:
    // Has to run before a test makes its coordinator, since the socket path is expected inside
    // this folder.
    void SetUp() override {
        ASSERT_FALSE(scratch_.path().empty());
        std::filesystem::create_directories(Runtime());
        ::chmod(Runtime().c_str(), 0700);
        previous_ = qgetenv("XDG_RUNTIME_DIR");
        // Kept apart from the value because qgetenv gives an empty array both for an unset and for
        // an empty variable; TearDown must restore the right one of the two.
        hadPrevious_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(Runtime().string()));
    }
    void TearDown() override {
        if (hadPrevious_)
            qputenv("XDG_RUNTIME_DIR", previous_);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

    std::filesystem::path Runtime() const { return scratch_ / "runtime"; }

    // Configuration and data folders are redirected as well, so a full run of the program works in
    // the scratch folder and not in the home of whoever runs the tests.
    QProcessEnvironment ChildEnvironment() const {
        QProcessEnvironment environment = testing_probe::ProbeEnvironment({});
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           QString::fromStdString(Runtime().string()));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           QString::fromStdString((scratch_ / "config").string()));
        environment.insert(QStringLiteral("XDG_DATA_HOME"),
                           QString::fromStdString((scratch_ / "data").string()));
        return environment;
    }

    // Runs a program while this thread serves the instance; gives its exit status.
    int RunServing(const QString& program, const QStringList& arguments,
                   qint64* elapsed = nullptr) {
        QProcess process;
        process.setProcessEnvironment(ChildEnvironment());
        QElapsedTimer timer;
        timer.start();
        process.start(program, arguments);
        // A whole smoke run of the program is among the runs, slower still in a sanitizer build.
        const qint64 limitMs = 20000 * test_support::kSanitizerSlowdown;
        // Alternates between serving the coordinator and looking after the child. With
        // waitForFinished alone the child would wait for an answer that this blocked thread could
        // not give.
        while (process.state() != QProcess::NotRunning && timer.elapsed() < limitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            process.waitForFinished(5);
        }
        if (elapsed) *elapsed = timer.elapsed();
        // Still running here means the time limit was reached. The child is killed and reaped
        // before `process` is destroyed, and -1 tells this from a normal exit.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(1000);
            return -1;
        }
        // A crash also gives -1, because exitCode() means something only after a normal exit.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // `mode` selects how the probe approaches the instance, and `release` is the release it claims
    // to be. The tests expect 0 when it was answered and 1 when it was not.
    int RunProbeServing(const char* mode, const char* release, qint64* elapsed = nullptr) {
        return RunServing(
            QStringLiteral(KAVO_INVOKING_USER_PROBE),
            {QStringLiteral("instance"), QString::fromLatin1(mode), QString::fromLatin1(release)},
            elapsed);
    }

    // Sends raw bytes to the instance; gives what came back before the server hung up.
    QByteArray Exchange(const QString& path, const QByteArray& bytes, qint64* cutAfter = nullptr) {
        QLocalSocket socket;
        socket.connectToServer(path);
        // Returns a text that no test expects, so a failed connection cannot pass for an empty
        // reply.
        if (!socket.waitForConnected(1000)) return "not connected";
        socket.write(bytes);
        QByteArray received;
        QElapsedTimer timer;
        timer.start();
        // Ends when the server hangs up, or after 3 s if it never does. Server and client share
        // this thread, so each round first lets the server work and then reads for up to 5 ms.
        while (socket.state() != QLocalSocket::UnconnectedState && timer.elapsed() < 3000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            socket.waitForReadyRead(5);
            received += socket.readAll();
        }
        // Bytes that arrived together with the hang-up may still be buffered once the loop has
        // ended.
        received += socket.readAll();
        if (cutAfter) *cutAfter = timer.elapsed();
        return received;
    }

    // Serves events until `done` holds or the program under test has plainly failed.
    static bool ServeUntil(const std::function<bool()>& done) {
        // The limit is 60 s times the sanitizer factor, and reaching it gives false. `done` is
        // tried before the first wait, so a condition that already holds costs nothing.
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > 60000 * test_support::kSanitizerSlowdown) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(10);
        }
        return true;
    }

    // Whether another open file holds the lock at `path`.
    static bool LockHeld(const QString& path) {
        // Opened without O_CREAT, so asking never makes the lock file; a file that is not there
        // yet counts as not held.
        const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        if (descriptor < 0) return false;
        // flock locks belong to the open file, so this fresh descriptor collides even with a lock
        // held in the same process. If the lock was free, it is taken for a moment and let go by
        // the close below.
        const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0;
        ::close(descriptor);
        return held;
    }

    test_support::ScratchDir scratch_;
    QByteArray previous_;
    bool hadPrevious_ = false;
    // Counts the activations of the coordinator a test treats as the first one. The callbacks run
    // in this thread, so a plain int is enough.
    int raised_ = 0;
};

TEST_F(SingleInstanceTest, SecondStartEndsAtOnceAndRaisesTheFirst) {
    SingleInstanceCoordinator first(QStringLiteral("1.1.1"), ::getuid());
    // False means that no running copy took the activation and this start goes on. It does not say
    // that the lock was won, so that is checked separately.
    ASSERT_FALSE(first.ClaimInstance());
    EXPECT_TRUE(first.HoldsLock());
    EXPECT_TRUE(first.IsListening());
    EXPECT_EQ(first.SocketPath(),
              QString::fromStdString(Runtime().string()) + u'/' + first.ServerName());
    first.SetActivationCallback([this] { ++raised_; });

    // "At once" is measured past what merely starting a program costs on this machine right
    // now: a busy machine can take longer than a second for that alone.
    qint64 startCost = 0;
    // Without arguments the probe ends with status 2 and does no instance work, so its run time is
    // the bare cost of a start. If that is 300 ms, the activation below has to end within 1300 ms
    // in a build without a sanitizer.
    EXPECT_EQ(RunServing(QStringLiteral(KAVO_INVOKING_USER_PROBE), {}, &startCost), 2);
    qint64 elapsed = 0;
    EXPECT_EQ(RunProbeServing("activate", "1.1.1", &elapsed), 0);
    EXPECT_LT(elapsed, startCost + 1000 * test_support::kSanitizerSlowdown);
    EXPECT_EQ(raised_, 1);

    // The whole program, started a second time, ends with status 0.
    EXPECT_EQ(RunServing(QStringLiteral(KAVO_TASK_MANAGER_BINARY), {}), 0);
    // The count rises from 1 to 2, so the full program reached the running copy and did not merely
    // exit.
    EXPECT_EQ(raised_, 2);
}

// A request may come before there is a window to raise. It is answered at once, remembered, and
// delivered when the callback is set.
TEST_F(SingleInstanceTest, EarlyRequestIsAnsweredAndRaisesOnceTheWindowExists) {
    SingleInstanceCoordinator first(QStringLiteral("1.1.1"), ::getuid());
    ASSERT_FALSE(first.ClaimInstance());
    EXPECT_EQ(RunProbeServing("send", "1.1.1"), 0);
    EXPECT_EQ(raised_, 0);
    first.SetActivationCallback([this] { ++raised_; });
    EXPECT_EQ(raised_, 1);
    // The remembered request was used up by the first callback, so setting another must not raise
    // again.
    first.SetActivationCallback([this] { ++raised_; });
    EXPECT_EQ(raised_, 1);
}

// The release is part of the socket and lock names, so two releases can run side by side and a
// start of a third finds neither.
TEST_F(SingleInstanceTest, DifferentReleasesNeverMeet) {
    SingleInstanceCoordinator first(QStringLiteral("1.1.1"), ::getuid());
    SingleInstanceCoordinator other(QStringLiteral("2.0 \u03b2"), ::getuid());
    EXPECT_EQ(other.ServerName(),
              QStringLiteral("kavo-task-manager-%1-2-0-\u03b2").arg(::getuid()));
    ASSERT_FALSE(first.ClaimInstance());
    ASSERT_FALSE(other.ClaimInstance());
    EXPECT_TRUE(first.HoldsLock());
    EXPECT_TRUE(other.HoldsLock());
    first.SetActivationCallback([this] { ++raised_; });
    // Release 1.2.0 has no running copy, so the probe gets no answer and the callback of 1.1.1
    // stays untouched.
    EXPECT_EQ(RunProbeServing("send", "1.2.0"), 1);
    EXPECT_EQ(raised_, 0);
}

TEST_F(SingleInstanceTest, MalformedRequestsGetNoReply) {
    SingleInstanceCoordinator first(QStringLiteral("1.1.1"), ::getuid());
    ASSERT_FALSE(first.ClaimInstance());
    first.SetActivationCallback([this] { ++raised_; });
    // The last field of a request is the sender's process id. A request that carries the server's
    // own id is refused, so the server never answers itself.
    const QByteArray own = QByteArray::number(QCoreApplication::applicationPid());
    // Each line breaks one rule: a separator inside the token, id 0, a negative id, trailing text
    // after the id, the server's own id, another release, another protocol version, and an empty
    // token.
    const QByteArray rejected[] = {
        "kavo-instance-v1|1.1.1|to|ken|1\n",          "kavo-instance-v1|1.1.1|token|0\n",
        "kavo-instance-v1|1.1.1|token|-4\n",          "kavo-instance-v1|1.1.1|token|12x\n",
        "kavo-instance-v1|1.1.1|token|" + own + "\n", "kavo-instance-v1|1.1.2|token|1\n",
        "kavo-instance-v2|1.1.1|token|1\n",           "kavo-instance-v1|1.1.1||1\n",
    };
    for (const QByteArray& line : rejected) {
        EXPECT_EQ(Exchange(first.SocketPath(), line), QByteArray()) << line.constData();
    }
    EXPECT_EQ(raised_, 0);

    // The well-formed request shows that the silence above came from the faults in the lines. The
    // reply repeats the token and carries the server's process id.
    const QByteArray reply = Exchange(first.SocketPath(), "kavo-instance-v1|1.1.1|token|1\n");
    EXPECT_EQ(reply, "kavo-instance-ack-v1|1.1.1|token|" + own + "\n");
    EXPECT_EQ(raised_, 1);
}

// A client that connects and says nothing must not hold its connection for good.
TEST_F(SingleInstanceTest, SilentClientIsCutAfterOneSecond) {
    SingleInstanceCoordinator first(QStringLiteral("1.1.1"), ::getuid());
    ASSERT_FALSE(first.ClaimInstance());
    qint64 cutAfter = 0;
    EXPECT_EQ(Exchange(first.SocketPath(), QByteArray(), &cutAfter), QByteArray());
    // The bounds leave room for timer slack around 1000 ms. A server that never hung up would run
    // into the 3000 ms limit of Exchange and fail the upper one.
    EXPECT_GE(cutAfter, 900);
    EXPECT_LT(cutAfter, 2500);
}

// A symbolic link in place of the lock file must not be followed. The start then goes on without
// the lock, but only after it has looked for a running copy.
TEST_F(SingleInstanceTest, LinkedLockFileGivesNoLockAndAStartAfterTheSearch) {
    SingleInstanceCoordinator first(QStringLiteral("1.1.1"), ::getuid());
    // The link's target does not exist, so opening it with creation would make the file
    // "elsewhere"; its absence is checked at the end.
    std::filesystem::create_symlink(scratch_ / "elsewhere",
                                    Runtime() / (first.ServerName().toStdString() + ".instance"));
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(first.ClaimInstance());
    // A lower bound only: the search for a copy that might answer takes about 2 s before the claim
    // gives up.
    EXPECT_GE(timer.elapsed(), 1900);
    EXPECT_FALSE(first.HoldsLock());
    EXPECT_TRUE(first.IsListening());
    EXPECT_FALSE(std::filesystem::exists(scratch_ / "elsewhere"));
}

// A socket at the expected path that belongs to another user must be left in place and not be
// connected to, and the coordinator does without one.
TEST_F(SingleInstanceTest, ForeignSocketIsNeitherRemovedNorContacted) {
    if (::geteuid() != 0) GTEST_SKIP() << "a socket of another owner needs root";
    SingleInstanceCoordinator first(QStringLiteral("1.1.1"), ::getuid());
    const std::string path = Runtime().string() + "/" + first.ServerName().toStdString();
    // Non-blocking, so that the accept at the end returns at once when nobody has connected.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    // The socket is made as root and handed over afterwards, so the listener stays open in this
    // process and can tell whether somebody connected.
    ASSERT_EQ(::lchown(path.c_str(), 65534, 65534), 0);
    struct stat before {};
    ASSERT_EQ(::lstat(path.c_str(), &before), 0);

    EXPECT_FALSE(first.ClaimInstance());
    EXPECT_FALSE(first.IsListening());
    struct stat after {};
    ASSERT_EQ(::lstat(path.c_str(), &after), 0);
    // The same inode and owner show that the socket was not removed and made anew under the same
    // name.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, 65534u);
    // An empty queue makes accept fail with EAGAIN, the proof that the claim made no connection.
    EXPECT_LT(::accept(listener, nullptr, nullptr), 0);
    EXPECT_EQ(errno, EAGAIN);
    ::close(listener);
}

TEST_F(SingleInstanceTest, ClientOfAnotherUserActivatesNothing) {
    if (::geteuid() != 0) GTEST_SKIP() << "a client of another user needs root";
    SingleInstanceCoordinator first(QStringLiteral("1.1.1"), ::getuid());
    ASSERT_FALSE(first.ClaimInstance());
    first.SetActivationCallback([this] { ++raised_; });
    const std::string path = first.SocketPath().toStdString();
    // A valid request in every field; only its sender is another user.
    const std::string line = "kavo-instance-v1|1.1.1|token|1\n";
    // The child uses only plain system calls and leaves through _exit, so it runs none of the
    // parent's test or Qt cleanup.
    const pid_t child = ::fork();
    if (child == 0) {
        // The order matters: groups and group id can be changed only while the process is still
        // root, so setuid comes last. Status 3 marks a failure here, apart from the 1 that means
        // no answer.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        if (::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ::_exit(1);
        if (::write(s, line.data(), line.size()) < 0) ::_exit(1);
        char reply[64];
        ::_exit(::read(s, reply, sizeof reply) > 0 ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    QElapsedTimer timer;
    timer.start();
    // The parent polls with WNOHANG so that it can go on serving its socket, and kills the child
    // after 5 s.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (timer.elapsed() > 5000) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // A child killed after the time limit fails here, so a hang does not count as a refusal.
    ASSERT_TRUE(WIFEXITED(status));
    // Status 1 covers a refused connection, a failed write and an end without a reply; 0 would
    // mean the child was answered.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(raised_, 0);
}

// Automated runs must be able to work beside a user's open copy, so they leave no lock file in the
// runtime folder.
TEST_F(SingleInstanceTest, AutomationRunTakesNoLock) {
    EXPECT_EQ(RunServing(QStringLiteral(KAVO_TASK_MANAGER_BINARY), {QStringLiteral("--smoke")}), 0);
    for (const auto& entry : std::filesystem::directory_iterator(Runtime()))
        EXPECT_NE(entry.path().extension(), ".instance") << entry.path();
}

// Taking over differs from claiming: the successor neither raises the predecessor nor gives up,
// but waits for the lock while events are handled.
TEST_F(SingleInstanceTest, TakeOverWaitsForThePredecessorAndNeverRaisesIt) {
    auto predecessor =
        std::make_unique<SingleInstanceCoordinator>(QStringLiteral("1.1.1"), ::getuid());
    ASSERT_FALSE(predecessor->ClaimInstance());
    predecessor->SetActivationCallback([this] { ++raised_; });
    SingleInstanceCoordinator successor(QStringLiteral("1.1.1"), ::getuid());
    int successorRaised = 0;
    successor.SetActivationCallback([&] { ++successorRaised; });

    // Returns while the predecessor still holds the instance, so the successor has neither lock
    // nor socket yet.
    successor.TakeOverInstance();
    EXPECT_FALSE(successor.HoldsLock());
    EXPECT_FALSE(successor.IsListening());
    EXPECT_EQ(raised_, 0);
    // Meanwhile a later start still reaches the predecessor.
    EXPECT_EQ(RunProbeServing("activate", "1.1.1"), 0);
    EXPECT_EQ(raised_, 1);

    // Destroying the coordinator frees lock and socket, as the end of its process would.
    predecessor.reset();
    ASSERT_TRUE(ServeUntil([&] { return successor.HoldsLock() && successor.IsListening(); }));
    EXPECT_EQ(RunProbeServing("activate", "1.1.1"), 0);
    // The request reaches the successor alone; the predecessor's count stays at 1.
    EXPECT_EQ(successorRaised, 1);
    EXPECT_EQ(raised_, 1);
}

// The program started for a language change, as its predecessor starts it: once the
// predecessor has ended, it holds the instance, and a later start raises it and ends.
TEST_F(SingleInstanceTest, LanguageRelaunchBecomesTheInstanceOnceItsPredecessorEnds) {
    auto predecessor =
        std::make_unique<SingleInstanceCoordinator>(QStringLiteral("1.1.1"), ::getuid());
    ASSERT_FALSE(predecessor->ClaimInstance());
    predecessor->SetActivationCallback([this] { ++raised_; });
    // The path is taken now, as the predecessor is gone by the time it is needed.
    const QString lockFile = predecessor->SocketPath() + QStringLiteral(".instance");

    QProcess successor;
    successor.setProcessEnvironment(ChildEnvironment());
    successor.start(QStringLiteral(KAVO_TASK_MANAGER_BINARY),
                    {QStringLiteral("--language-relaunch"), QStringLiteral("--language"),
                     QStringLiteral("de")});
    ASSERT_TRUE(successor.waitForStarted(10000));
    // Runs also when an assertion leaves the test early, so the started program never outlives it.
    const auto end = qScopeGuard([&] {
        successor.kill();
        successor.waitForFinished(10000);
    });
    // Ended only once the successor's process has started, which is the order of a real relaunch.
    predecessor.reset();

    // Also stops when the successor has ended, so an early failure shows at once and not after the
    // full wait.
    ASSERT_TRUE(ServeUntil(
        [&] { return LockHeld(lockFile) || successor.state() == QProcess::NotRunning; }));
    ASSERT_EQ(successor.state(), QProcess::Running) << successor.readAllStandardError().data();
    // A later start waits 2 s for an answer; a busy machine can keep the successor's first
    // window work longer than that from its socket, so the start is made again until it is.
    EXPECT_TRUE(ServeUntil([&] {
        return successor.state() == QProcess::NotRunning ||
               RunProbeServing("activate", "1.1.1") == 0;
    }));
    // The wait above also succeeds when the successor ends, so only this check shows that it was
    // the activation that worked.
    EXPECT_EQ(successor.state(), QProcess::Running);
    EXPECT_EQ(raised_, 0);
}

// sudo and pkexec pass no runtime folder, and Qt refuses the one in the temporary folder when
// another user made that name first. An elevated start then must not fall back to the desktop
// user's configuration folder: its lock folder, lock file and socket would be made as root by
// path, behind whatever link the user put there.
TEST(SingleInstanceElevatedTest, WithoutARuntimeFolderNothingIsMadeInTheUsersHome) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
    test_support::ScratchDir scratch;
    ::chmod(scratch.path().c_str(), 0755);
    const fs::path home = scratch / "home";
    const fs::path temporary = scratch / "tmp";
    const fs::path rootdir = scratch / "rootdir";
    fs::create_directories(home);
    test_support::HandToUnprivileged(home);
    // Gets mode 01777 like /tmp: everybody may create entries, but the sticky bit keeps users from
    // removing each other's.
    fs::create_directories(temporary);
    ::chmod(temporary.c_str(), 01777);
    scratch.Write("rootdir/keep", "root's");
    const bool planted =
        test_support::RunUnprivileged([&] {
            // Done as the unprivileged user, so that the folder "runtime-root" and the link belong
            // to that user. The link leads from the user's configuration folder into a folder of
            // root's, where a write by the elevated run would show. Each step runs only if the one
            // before worked.
            std::error_code error;
            fs::create_directory(temporary / "runtime-root", error);
            if (!error) fs::create_directory(home / ".config", error);
            if (!error) fs::create_directory_symlink(rootdir, home / ".config/KAVO", error);
            return error ? 1 : 0;
        }) == 0;
    ASSERT_TRUE(planted);
    // Taken after the planting and before the run, so any difference found later comes from the
    // run.
    const auto homeBefore = testing_probe::StateOf(home);
    const auto rootdirBefore = testing_probe::StateOf(rootdir);

    auto environment = testing_probe::NssHomesEnvironment(scratch, "/root", home);
    environment["SUDO_UID"] = "65534";
    // Qt takes its temporary folder from TMPDIR, so it comes upon the name planted above and not
    // one in the real /tmp.
    environment["TMPDIR"] = temporary.string();
    const auto run = testing_probe::RunProbe({"instance-claim"}, environment,
                                             {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                              "XDG_CACHE_HOME", "XDG_STATE_HOME"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(testing_probe::StateOf(rootdir), rootdirBefore) << run.out << run.err;
    EXPECT_EQ(testing_probe::StateOf(home), homeBefore) << run.out << run.err;
    // The start still became the instance, in a folder of root's; one of its own goes with it.
    EXPECT_NE(run.out.find("activated=0 lock=1 listening=1 socket=/"), std::string::npos)
        << run.out << run.err;
    // The path starts 7 characters on, the length of "socket=", and ends before the newline.
    const std::size_t at = run.out.find("socket=");
    const fs::path socket = run.out.substr(at + 7, run.out.find('\n', at) - at - 7);
    EXPECT_FALSE(socket.string().starts_with(home.string())) << socket;
    // These two folders may exist apart from this run and may stay. Any other parent was made by
    // the start itself and has to be gone with it.
    if (socket.parent_path() != "/run/user/0" && socket.parent_path() != temporary / "runtime-root")
        EXPECT_FALSE(fs::exists(socket.parent_path())) << socket;
}

}  // namespace
}  // namespace kavo::host::linux_client
