#include "host/linux_client/app/elevated_environment.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/linux_client/app/root_private_folder.h"
#include "providers/owned_fd.h"
#include "providers/process/child_process.h"
#include "tests/host/linux_client/app/app_probe.h"
#include "tests/support/poll_until.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

EnvironmentChange Remove(const char* name) { return {name, std::nullopt}; }
EnvironmentChange Set(const char* name, const char* value) { return {name, std::string(value)}; }

TEST(ElevatedEnvironmentTest, ChangesTable) {
    const EnvironmentChange home = Set("HOME", "/home/alice");
    const EnvironmentChange noBus = Set("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    struct Case {
        const char* what;
        std::string rootHome;
        PresentVariables present;
        std::vector<EnvironmentChange> expected;
    } cases[] = {
        {"plain root environment", "/root", {}, {home, noBus}},
        {"root's config",
         "/root",
         {{"XDG_CONFIG_HOME", "/root/.config"}},
         {home, Remove("XDG_CONFIG_HOME"), noBus}},
        {"root's home itself",
         "/root",
         {{"XDG_DATA_HOME", "/root"}},
         {home, Remove("XDG_DATA_HOME"), noBus}},
        {"a sibling of root's home", "/root", {{"XDG_CONFIG_HOME", "/root2/x"}}, {home, noBus}},
        {"the user's own folder",
         "/root",
         {{"XDG_CONFIG_HOME", "/home/alice/.config"}},
         {home, noBus}},
        {"set but empty", "/root", {{"XDG_CACHE_HOME", ""}}, {home, noBus}},
        {"root's home is /",
         "/",
         {{"XDG_CONFIG_HOME", "/home/alice/.config"}, {"XDG_STATE_HOME", "relative"}},
         {home, Remove("XDG_CONFIG_HOME"), noBus}},
        {"removals keep the variables' order",
         "/root",
         {{"XDG_CONFIG_HOME", "/root/a"},
          {"XDG_DATA_HOME", "/root/b"},
          {"XDG_CACHE_HOME", "/root/c"},
          {"XDG_STATE_HOME", "/root/d"},
          {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/0/bus"}},
         {home, Remove("XDG_CONFIG_HOME"), Remove("XDG_DATA_HOME"), Remove("XDG_CACHE_HOME"),
          Remove("XDG_STATE_HOME")}},
        {"an empty bus address", "/root", {{"DBUS_SESSION_BUS_ADDRESS", ""}}, {home, noBus}},
        {"no root home known", "", {{"XDG_CONFIG_HOME", "/root/.config"}}, {home, noBus}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ElevatedEnvironmentChanges("/home/alice", c.rootHome, c.present), c.expected)
            << c.what;
    }
}

TEST(ElevatedEnvironmentTest, OnlyAnElevatedRunIsAdjusted) {
    if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
    using testing_probe::RunProbe;
    const std::map<std::string, std::string> rootish{{"HOME", "/root"},
                                                     {"XDG_CONFIG_HOME", "/root/.config"}};
    const QStringList noBus{QStringLiteral("DBUS_SESSION_BUS_ADDRESS")};
    const auto plain = RunProbe({QStringLiteral("adjust-env")}, rootish, noBus);
    EXPECT_NE(plain.out.find("HOME=/root\nXDG_CONFIG_HOME=/root/.config\n"), std::string::npos)
        << plain.out;
    EXPECT_NE(plain.out.find("DBUS_SESSION_BUS_ADDRESS unset"), std::string::npos);

    auto elevated = rootish;
    elevated["SUDO_UID"] = "65534";
    const auto run = RunProbe({QStringLiteral("adjust-env")}, elevated, noBus);
    // Root's world: its own home and XDG homes, never the user's.
    const std::string rootHome = RootHomeDirectory();
    const std::string home = IsRootPrivateFolder(rootHome) ? rootHome : std::string();
    const std::string homeLine = run.out.substr(0, run.out.find('\n'));
    if (!home.empty()) {
        EXPECT_EQ(homeLine, "HOME=" + home);
    } else {
        EXPECT_EQ(homeLine.rfind("HOME=/tmp/kavo-root-home-", 0), 0u) << run.out;
    }
    const std::string shown = homeLine.substr(5);
    EXPECT_NE(run.out.find("XDG_CONFIG_HOME=" + shown + "/.config\nXDG_DATA_HOME=" + shown +
                           "/.local/share\nXDG_CACHE_HOME=" + shown +
                           "/.cache\nXDG_STATE_HOME=" + shown + "/.local/state\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("DBUS_SESSION_BUS_ADDRESS=disabled:\n"), std::string::npos);
}

// The process reads root's copy of the user's X authority file; a program run as the user gets
// the user's own file, whether XAUTHORITY named it or the home holds it (which the program's
// side finds out, as the user).
TEST(ElevatedEnvironmentTest, ProgramsRunAsTheUserGetTheUsersXauthority) {
    if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
    test_support::ScratchDir scratch;
    ::chmod(scratch.path().c_str(), 0755);
    const std::filesystem::path home = scratch / "home";
    const std::filesystem::path rootHome = scratch / "roothome";
    std::filesystem::create_directories(rootHome);
    ::chmod(rootHome.c_str(), 0700);
    const std::filesystem::path file = scratch.Write("home/.Xauthority", "key");
    std::filesystem::create_directories(scratch / "log");
    test_support::HandToUnprivileged(home);
    test_support::HandToUnprivileged(file);
    test_support::HandToUnprivileged(scratch / "log");
    const std::filesystem::path log = scratch / "log/seen";
    const std::filesystem::path reporter = scratch.Write(
        "bin/report-session",
        "#!/bin/sh\nprintf 'user HOME=%s\\nuser XAUTHORITY=%s\\n' "
        "\"$HOME\" \"$XAUTHORITY\" > " +
            log.string() + ".part && mv " + log.string() + ".part " + log.string() + "\n");
    ::chmod(reporter.c_str(), 0755);
    std::map<std::string, std::string> set =
        testing_probe::NssHomesEnvironment(scratch, rootHome, home);
    set["SUDO_UID"] = "65534";
    const std::string userLines =
        "user HOME=" + home.string() + "\nuser XAUTHORITY=" + file.string() + "\n";
    for (const bool named : {true, false}) {
        if (named) set["XAUTHORITY"] = file.string();
        const auto run = testing_probe::RunProbe(
            {QStringLiteral("desktop-session"), QString::fromStdString(reporter.string())}, set,
            named ? QStringList{} : QStringList{QStringLiteral("XAUTHORITY")});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string own = run.out.substr(0, run.out.find('\n'));
        EXPECT_TRUE(own.starts_with("XAUTHORITY=" + rootHome.string() + "/") ||
                    own.starts_with("XAUTHORITY=/tmp/kavo-root-home-"))
            << named << "\n"
            << run.out;
        EXPECT_NE(run.out.find("started=1"), std::string::npos) << run.out << run.err;
        ASSERT_TRUE(test_support::PollUntil([&] { return std::filesystem::exists(log); }));
        EXPECT_EQ(test_support::ReadFile(log), userLines) << named;
        std::filesystem::remove(log);
        // Root's copy goes with the program.
        EXPECT_FALSE(std::filesystem::exists(own.substr(own.find('=') + 1))) << own;
    }
}

// When root's home is not root's alone, the run makes a private folder for itself in /tmp (its
// home, and root's copy of the X authority file when the user has one); the folder and what was
// put in it go with the run, so elevated starts leave nothing behind.
TEST(ElevatedEnvironmentTest, ARunsOwnFolderGoesWithIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
    for (const bool keyFile : {false, true}) {
        test_support::ScratchDir scratch;
        ::chmod(scratch.path().c_str(), 0755);
        const std::filesystem::path home = scratch / "home";
        // Inside the user's home: a folder the user could change, so it is not used.
        const std::filesystem::path rootHome = home / "roothome";
        std::filesystem::create_directories(rootHome);
        if (keyFile) test_support::HandToUnprivileged(scratch.Write("home/.Xauthority", "key"));
        test_support::HandToUnprivileged(home);
        test_support::HandToUnprivileged(rootHome);
        std::map<std::string, std::string> set =
            testing_probe::NssHomesEnvironment(scratch, rootHome, home);
        set["SUDO_UID"] = "65534";
        const auto run = testing_probe::RunProbe({QStringLiteral("adjust-env")}, set,
                                                 {QStringLiteral("XAUTHORITY")});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string first = run.out.substr(0, run.out.find('\n'));
        ASSERT_EQ(first.rfind("HOME=/tmp/kavo-root-home-", 0), 0u) << keyFile << "\n" << run.out;
        EXPECT_FALSE(std::filesystem::exists(first.substr(5))) << keyFile << ": " << first;
    }
}

// The probe's line "<key>=<value>", the value; empty when missing.
std::string LineValue(const std::string& out, const std::string& key) {
    const std::size_t at = out.find(key + "=");
    if (at == std::string::npos) return {};
    const std::size_t start = at + key.size() + 1;
    return out.substr(start, out.find_first_of(" \n", start) - start);
}

// The user nobody's home and runtime folder in a scratch tree, and root's home beside them, for
// runs as sudo -E starts them: the user's session variables handed over.
class ElevatedSessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
        ::chmod(scratch_.path().c_str(), 0755);
        std::filesystem::create_directories(home_);
        test_support::HandToUnprivileged(home_);
        std::filesystem::create_directories(rootHome_);
        ::chmod(rootHome_.c_str(), 0700);
    }

    void MakeRuntimeFolder() {
        std::filesystem::create_directories(runtime_);
        ::chmod(runtime_.c_str(), 0700);
        test_support::HandToUnprivileged(runtime_);
    }

    std::map<std::string, std::string> Session() const {
        auto set = testing_probe::SudoForNobodyEnvironment(scratch_, rootHome_, home_);
        set["SUDO_USER"] = "nobody";
        set["XDG_RUNTIME_DIR"] = runtime_.string();
        return set;
    }

    testing_probe::ProbeRun Run(const QStringList& arguments,
                                const std::map<std::string, std::string>& more = {}) const {
        auto set = Session();
        for (const auto& [name, value] : more) set[name] = value;
        // Nothing of this machine's own session reaches the run, only what a case sets.
        QStringList removed;
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
              "XDG_CONFIG_DIRS", "XDG_DATA_DIRS", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
              "DBUS_SESSION_BUS_ADDRESS", "TMPDIR"}) {
            if (set.count(name) == 0) removed << QString::fromLatin1(name);
        }
        return testing_probe::RunProbe(arguments, set, removed);
    }

    test_support::ScratchDir scratch_;
    const std::filesystem::path home_ = scratch_ / "home";
    const std::filesystem::path rootHome_ = scratch_ / "roothome";
    const std::filesystem::path runtime_ = scratch_ / "run";
};

// Qt makes the folder XDG_RUNTIME_DIR names when it is missing and refuses one of another
// owner: root's process has a folder of its own for it, root's alone, which goes with the run,
// and the user's is neither made nor found wanting.
TEST_F(ElevatedSessionTest, RootHasARuntimeFolderOfItsOwnAndNeverMakesOrChecksTheUsers) {
    for (const bool exists : {false, true}) {
        if (exists) MakeRuntimeFolder();
        const auto run = Run({"runtime-folder"});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string own = LineValue(run.out, "XDG_RUNTIME_DIR");
        EXPECT_TRUE(own.starts_with("/tmp/kavo-root-runtime-")) << exists << "\n" << run.out;
        EXPECT_EQ(LineValue(run.out, "qt"), own) << run.out;
        EXPECT_EQ(LineValue(run.out, "owner"), "0") << run.out;
        EXPECT_EQ(LineValue(run.out, "mode"), "700") << run.out;
        EXPECT_FALSE(std::filesystem::exists(own)) << "the run's own folder goes with it";
        EXPECT_EQ(run.err.find("QStandardPaths"), std::string::npos) << run.err;
        if (!exists) {
            EXPECT_FALSE(std::filesystem::exists(runtime_)) << "the user's folder was made";
        } else {
            EXPECT_TRUE(testing_probe::StateOf(runtime_).empty());
            testing_probe::ExpectTreeOwnedBy(runtime_, test_support::kNobody, "runtime");
        }
    }
}

// The user's Wayland display, named in the user's runtime folder or by its path, reaches root's
// process as a connection the user's side made: the display sees the user, and root neither
// looks for the socket nor connects to it by path.
TEST_F(ElevatedSessionTest, TheUsersWaylandDisplayIsConnectedAsTheUser) {
    MakeRuntimeFolder();
    const std::filesystem::path socketPath = runtime_ / "wayland-kavo";
    providers::OwnedFd listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener.get(), 4), 0);
    test_support::HandToUnprivileged(socketPath);
    for (const std::string& display : {std::string("wayland-kavo"), socketPath.string()}) {
        const auto run = Run({"runtime-folder"}, {{"WAYLAND_DISPLAY", display}});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(LineValue(run.out, "display peer"), socketPath.string()) << display << run.out;
        providers::OwnedFd accepted(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
        ASSERT_TRUE(accepted) << display;
        ucred peer{};
        socklen_t size = sizeof peer;
        ASSERT_EQ(::getsockopt(accepted.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size), 0);
        EXPECT_EQ(peer.uid, test_support::kNobody) << display;
    }
}

// A session bus that sudo -E handed over: the process's own connections are made by the user's
// side, so the bus (which refuses root) serves them as the user's; the address the process keeps
// gives Qt's own bus library nothing to connect to by path; programs run as the user get the
// session's address.
TEST_F(ElevatedSessionTest, TheSessionBusServesTheUserAndIsNeverReachedByPath) {
    if (::access("/usr/bin/dbus-daemon", X_OK) != 0) GTEST_SKIP() << "no dbus-daemon";
    MakeRuntimeFolder();
    const std::filesystem::path socketPath = runtime_ / "bus";
    providers::ChildLaunch launch;
    launch.user = providers::ChildUser{test_support::kNobody, test_support::kNobody};
    launch.groups = {test_support::kNobody};
    launch.endWithParent = true;
    launch.program = "/usr/bin/dbus-daemon";
    launch.arguments = {"dbus-daemon", "--session", "--nofork", "--nopidfile",
                        "--address=unix:path=" + socketPath.string()};
    launch.environment = {"PATH=/usr/bin:/bin", "HOME=" + home_.string()};
    const providers::ChildStart daemon = providers::StartChildProcess(launch);
    ASSERT_GT(daemon.pid, 0) << daemon.error;
    const bool listening =
        test_support::PollUntil([&] { return std::filesystem::exists(socketPath); });
    const std::string address =
        "unix:path=" + socketPath.string() + ",guid=0123456789abcdef0123456789abcdef";
    const auto run = listening ? Run({"session-bus"}, {{"DBUS_SESSION_BUS_ADDRESS", address}})
                               : testing_probe::ProbeRun{};
    ::kill(daemon.pid, SIGTERM);
    ::waitpid(daemon.pid, nullptr, 0);
    ASSERT_TRUE(listening);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("bus user=65534\n"), std::string::npos) << run.out << run.err;
    EXPECT_NE(run.out.find("\nDBUS_SESSION_BUS_ADDRESS=disabled:\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("user DBUS_SESSION_BUS_ADDRESS=" + address + "\n"), std::string::npos)
        << run.out;
}

// An address that is not a socket the user's side can connect (a program to run, another
// transport) gives root no bus at all: sd-bus would run a unixexec program as root.
TEST_F(ElevatedSessionTest, ASessionBusAddressThatRunsAProgramRunsNothingAsRoot) {
    const std::filesystem::path marker = scratch_ / "ran-as-root";
    const std::string address =
        "unixexec:path=/bin/sh,argv0=sh,argv1=-c,argv2=touch%20" + marker.string() + "%3bsleep%205";
    const auto run = Run({"session-bus"}, {{"DBUS_SESSION_BUS_ADDRESS", address}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("bus failed="), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nDBUS_SESSION_BUS_ADDRESS=disabled:\n"), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(marker));
}

// The search lists sudo -E hands over name folders of the user's (the user's Flatpak exports,
// KDE's defaults, a folder the user made among the temporary ones): root's own libraries never
// see them, Qt included, while the census and the autostart reader still read the user's
// entries there, through the user's side.
TEST_F(ElevatedSessionTest, SearchListsKeepTheUsersFoldersFromRootWhileTheCensusReadsThem) {
    const std::filesystem::path exports = home_ / ".local/share/flatpak/exports/share";
    const std::filesystem::path kdeDefaults = home_ / ".config/kdedefaults";
    ASSERT_EQ(test_support::RunUnprivileged([&] {
                  scratch_.Write(exports / "applications/kavo-test-flatpak.desktop",
                                 "[Desktop Entry]\nType=Application\nName=F\nExec=/bin/true\n");
                  scratch_.Write(kdeDefaults / "autostart/kavo-test-kde.desktop",
                                 "[Desktop Entry]\nType=Application\nName=K\nExec=/bin/true\n");
                  return 0;
              }),
              0);
    const std::string usersTemporary = "/var/tmp/kavo-users-" + std::to_string(::getpid());
    const std::string usersPath = (home_ / "bin").string() + ":bin:/usr/bin:/bin";
    const auto run =
        Run({"search-lists"}, {{"XDG_DATA_DIRS", exports.string() + ":share:" + usersTemporary +
                                                     ":/usr/local/share:/usr/share"},
                               {"XDG_CONFIG_DIRS", kdeDefaults.string() + ":/etc/xdg"},
                               {"PATH", usersPath}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("XDG_CONFIG_DIRS=/etc/xdg\nXDG_DATA_DIRS=/usr/local/share:/usr/share\n"
                           "PATH=/usr/bin:/bin\n"),
              std::string::npos)
        << run.out;
    // The user's programs are still looked for on the user's own search path, as the user.
    EXPECT_NE(run.out.find("user PATH=" + usersPath + "\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("qt " + home_.string()), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("qt /var/tmp"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("application kavo-test-flatpak.desktop user=1\n"), std::string::npos)
        << run.out << run.err;
    EXPECT_NE(run.out.find("autostart kavo-test-kde.desktop\n"), std::string::npos) << run.out;
}

// sudo keeps the folder it was started from, often the user's home, where any relative name a
// library looks up as root would be looked up: the process works from "/", while a relative path
// the user gives still means the folder the user started the program in.
TEST_F(ElevatedSessionTest, RootWorksFromTheRootFolderWhileTheUsersRelativePathsKeepTheirPlace) {
    const auto run = testing_probe::RunProbe(
        {"working-folder", QString::fromStdString(home_.string()), "kavo-relative.txt"}, Session());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("working=/\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("written=1"), std::string::npos) << run.out;
    struct stat status {};
    ASSERT_EQ(::lstat((home_ / "kavo-relative.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, test_support::kNobody);
}

// An X authority file that XAUTHORITY names and the user's side cannot read: root reads it
// itself only in its own home, known to be root's alone; anywhere else, even in a folder of
// root's, telling whether it is root's would mean looking along the way, maybe through folders
// the user made, so the run goes without it.
TEST_F(ElevatedSessionTest, AKeyTheUserCannotReadIsRootsOnlyInRootsOwnHome) {
    const struct {
        std::filesystem::path file;
        bool kept;
    } cases[] = {
        {rootHome_ / ".Xauthority", true},
        {scratch_ / "rootkeys/Xauthority", false},
    };
    for (const auto& c : cases) {
        scratch_.Write(c.file, "key");
        ::chmod(c.file.c_str(), 0600);
        ::chmod(c.file.parent_path().c_str(), 0700);
        const auto run = Run({"adjust-env"}, {{"XAUTHORITY", c.file.string()}});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.find("XAUTHORITY=" + c.file.string() + "\n") != std::string::npos, c.kept)
            << c.file << "\n"
            << run.out;
        EXPECT_EQ(run.out.find("XAUTHORITY unset") != std::string::npos, !c.kept) << run.out;
    }
}

// A Flatpak installed for the user alone is the user's: its removal runs as the user, with the
// user's session environment, so that it acts on the user's installation and not on root's. A
// machine-wide one is still removed as root. The tool comes from the tool folders either way.
TEST_F(ElevatedSessionTest, AUsersFlatpakIsRemovedAsTheUser) {
    std::filesystem::create_directories(scratch_ / "log");
    ::chmod((scratch_ / "log").c_str(), 0777);
    const std::filesystem::path log = scratch_ / "log/flatpak";
    const std::filesystem::path tool =
        scratch_.Write("bin/flatpak",
                       "#!/bin/sh\nprintf 'uid=%s HOME=%s args=%s\\n' \"$(/usr/bin/id -u)\" "
                       "\"$HOME\" \"$*\" >> " +
                           log.string() + "\n");
    ::chmod(tool.c_str(), 0755);
    ::chmod((scratch_ / "bin").c_str(), 0755);
    const struct {
        const char* scope;
        std::string expected;
    } cases[] = {
        {"user",
         "uid=65534 HOME=" + home_.string() + " args=uninstall --user -y org.example.App\n"},
        {"system",
         "uid=0 HOME=" + rootHome_.string() + " args=uninstall --system -y org.example.App\n"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(log);
        const auto run =
            Run({"uninstall-flatpak", QString::fromStdString((scratch_ / "bin").string()),
                 QString::fromLatin1(c.scope)});
        ASSERT_EQ(run.status, 0) << c.scope << "\n" << run.out << run.err;
        EXPECT_NE(run.out.find("report App was uninstalled."), std::string::npos) << run.out;
        EXPECT_EQ(test_support::ReadFile(log), c.expected) << c.scope;
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
