/*
 * Checks which environment a desktop user's programs get and that an elevated process starts them
 * as that user. The first tests pass session values straight to the building functions and compare
 * the results, order included. The tests that need root put a logging script into a scratch
 * folder, name that folder as PATH and let the probe open an address or run a command. The script
 * records its user id, arguments and environment, and WaitForLog reads and deletes that record, so
 * a run that logs must be followed by its own wait before the next one starts.
 */
#include "host/linux_client/app/invoking_user_programs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/host/linux_client/app/app_probe.h"
#include "tests/support/nobody_session_lock.h"
#include "tests/support/poll_until.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

using testing_probe::RunProbe;

// The common starting point, with a value behind each variable in the full list, so a test can
// change one thing and see its effect. The runtime folder is not a field: /run/user/1000 follows
// from the user id.
DesktopSessionEnvironment FullSession() {
    DesktopSessionEnvironment session;
    session.userId = 1000;
    session.userName = "alice";
    session.homeDirectory = "/home/alice";
    session.loginShell = "/bin/zsh";
    session.path = "/opt/bin:/usr/bin";
    session.display = ":0";
    session.waylandDisplay = "wayland-0";
    session.xauthority = "/run/user/1000/xauth";
    session.lang = "de_DE.UTF-8";
    session.currentDesktop = "KDE";
    session.sessionType = "wayland";
    session.sessionBusAddress = "unix:path=/run/user/1000/bus";
    session.runtimeDirectoryExists = true;
    session.sessionBusSocketExists = true;
    session.homeXauthorityExists = true;
    return session;
}

TEST(DesktopUserEnvironmentTest, FullSessionInOrder) {
    // The list is compared as a sequence, so a changed order fails just as a missing variable
    // does.
    const EnvironmentList expected{
        {"HOME", "/home/alice"},
        {"USER", "alice"},
        {"LOGNAME", "alice"},
        {"SHELL", "/bin/zsh"},
        {"PATH", "/opt/bin:/usr/bin"},
        {"DISPLAY", ":0"},
        {"WAYLAND_DISPLAY", "wayland-0"},
        {"LANG", "de_DE.UTF-8"},
        {"XDG_CURRENT_DESKTOP", "KDE"},
        {"XDG_SESSION_TYPE", "wayland"},
        {"XAUTHORITY", "/run/user/1000/xauth"},
        {"XDG_RUNTIME_DIR", "/run/user/1000"},
        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus"},
    };
    EXPECT_EQ(BuildDesktopUserEnvironment(FullSession()), expected);
}

TEST(DesktopUserEnvironmentTest, FallbacksTable) {
    using Edit = void (*)(DesktopSessionEnvironment&);
    struct Case {
        const char* what;
        // A plain function pointer, so the edits below must stay lambdas without captures.
        Edit edit;
        const char* name;
        // No value means the variable must be missing from the list, which is not the same as
        // being present but empty.
        std::optional<std::string> value;
    } cases[] = {
        {"empty shell", [](auto& s) { s.loginShell.clear(); }, "SHELL", "/bin/sh"},
        {"no PATH", [](auto& s) { s.path.reset(); }, "PATH", "/usr/local/bin:/usr/bin:/bin"},
        {"empty PATH", [](auto& s) { s.path = ""; }, "PATH", "/usr/local/bin:/usr/bin:/bin"},
        {"empty XAUTHORITY, home file", [](auto& s) { s.xauthority = ""; }, "XAUTHORITY",
         "/home/alice/.Xauthority"},
        {"empty XAUTHORITY, no home file",
         [](auto& s) {
             s.xauthority = "";
             // An empty XAUTHORITY falls back to the file in the home folder only if that file
             // exists. With both gone, the variable is left out.
             s.homeXauthorityExists = false;
         },
         "XAUTHORITY", std::nullopt},
        {"disabled bus, socket there", [](auto& s) { s.sessionBusAddress = "disabled:"; },
         "DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus"},
        {"disabled bus, no socket",
         [](auto& s) {
             // The exact text "disabled:" counts as no address, so the runtime folder's socket is
             // used if it is there. "disabled:x" is passed on unchanged.
             s.sessionBusAddress = "disabled:";
             s.sessionBusSocketExists = false;
         },
         "DBUS_SESSION_BUS_ADDRESS", std::nullopt},
        {"an address that only begins with disabled:",
         [](auto& s) { s.sessionBusAddress = "disabled:x"; }, "DBUS_SESSION_BUS_ADDRESS",
         "disabled:x"},
        {"no runtime folder", [](auto& s) { s.runtimeDirectoryExists = false; }, "XDG_RUNTIME_DIR",
         std::nullopt},
        {"empty display", [](auto& s) { s.display = ""; }, "DISPLAY", std::nullopt},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh session, so edits do not add up.
        DesktopSessionEnvironment session = FullSession();
        c.edit(session);
        std::optional<std::string> found;
        for (const auto& [name, value] : BuildDesktopUserEnvironment(session)) {
            if (name == c.name) found = value;
        }
        EXPECT_EQ(found, c.value) << c.what;
    }
}

TEST(DesktopUserEnvironmentTest, RelaunchCarriesOneDisplay) {
    DesktopSessionEnvironment session = FullSession();
    // DISPLAY wins when both displays are known, and the Wayland variables are then left out.
    EXPECT_EQ(BuildRelaunchDisplayEnvironment(session),
              (EnvironmentList{{"DISPLAY", ":0"}, {"XAUTHORITY", "/run/user/1000/xauth"}}));
    // Without DISPLAY the Wayland name is carried together with the runtime folder, because a
    // plain name such as wayland-0 is looked up inside that folder.
    session.display.reset();
    EXPECT_EQ(
        BuildRelaunchDisplayEnvironment(session),
        (EnvironmentList{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}}));
    // An empty display counts as none, and with neither left there is nothing to carry, not even
    // XAUTHORITY.
    session.waylandDisplay = "";
    EXPECT_TRUE(BuildRelaunchDisplayEnvironment(session).empty());

    // pkexec gives the program a minimal environment, so the variables travel as NAME=value
    // arguments to env, ahead of the program and its own arguments.
    EXPECT_EQ(BuildEnvLaunchCommand("/usr/bin/pkexec", "/usr/bin/env",
                                    {{"DISPLAY", ":0"}, {"XAUTHORITY", "/x"}}, "/opt/kavo",
                                    {"--start-page=processes", "--system-contrast=high"}),
              (std::vector<std::string>{"/usr/bin/pkexec", "/usr/bin/env", "DISPLAY=:0",
                                        "XAUTHORITY=/x", "/opt/kavo", "--start-page=processes",
                                        "--system-contrast=high"}));
}

TEST(DesktopUserEnvironmentTest, OpenerSearchSkipsEmptyElements) {
    using Folders = std::vector<std::string>;
    // Shells take an empty PATH element as the current folder. Here "::/b" yields /b alone.
    EXPECT_EQ(DesktopUserSearchFolders({{"PATH", "::/b"}}), Folders{"/b"});
    // When PATH appears twice, the later entry replaces the earlier one.
    EXPECT_EQ(DesktopUserSearchFolders({{"PATH", "/a"}, {"PATH", "/b:/c"}}), (Folders{"/b", "/c"}));
    EXPECT_EQ(DesktopUserSearchFolders({}), (Folders{"/usr/local/bin", "/usr/bin", "/bin"}));
    // An empty PATH gives no folders, while a missing PATH gives the three default ones.
    EXPECT_TRUE(DesktopUserSearchFolders({{"PATH", ""}}).empty());
}

// A fake opener that logs who ran it, its arguments and its whole environment.
class AsDesktopUserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
        // The expected environment follows whether nobody's runtime folder and bus exist,
        // which the appearance probe tests create and remove while they run.
        if (!lock_.Held()) GTEST_SKIP() << "no test lock";
        ::chmod(scratch_.path().c_str(), 0755);
        std::filesystem::create_directories(scratch_ / "log");
        // The script runs as the unprivileged user and has to create and rename files in this
        // folder.
        test_support::HandToUnprivileged(scratch_ / "log");
        // The script writes to log/part and then renames it to log/done, so whoever waits for the
        // finished name does not read half a log. Tools are called by full path because PATH holds
        // just the scratch folder. /proc/$$/environ shows the environment the shell was started
        // with, without variables it set for itself later.
        const std::string script =
            "#!/bin/sh\n{ /usr/bin/id -u; printf '%s\\n' \"$@\"; "
            "/usr/bin/tr '\\0' '\\n' < /proc/$$/environ; } > " +
            (scratch_ / "log/part").string() + " && /bin/mv " + (scratch_ / "log/part").string() +
            " " + LogPath() + "\n";
        // One script serves under two names: the opener that is looked up for addresses, and a
        // program for the typed command.
        for (const char* name : {"bin/xdg-open", "bin/logging-program"}) {
            ::chmod(scratch_.Write(name, script).c_str(), 0755);
        }
    }

    std::string LogPath() const { return (scratch_ / "log/done").string(); }

    // Deleting the log after reading it lets a second run in the same test be waited for without
    // taking the old log for the new one.
    std::string WaitForLog() const {
        test_support::PollUntil([this] { return std::filesystem::exists(LogPath()); });
        const std::string log = test_support::ReadFile(LogPath());
        std::filesystem::remove(LogPath());
        return log;
    }

    // SUDO_UID names the invoking user, 65534. The empty XAUTHORITY and the "disabled:" bus bring
    // the fallbacks into play, and KAVO_ROOT_ONLY would show up in the log if the elevated
    // process's own environment were passed on.
    std::map<std::string, std::string> Session() const {
        return {{"SUDO_UID", "65534"},
                {"PATH", (scratch_ / "bin").string()},
                {"DISPLAY", ":7"},
                {"WAYLAND_DISPLAY", "wayland-9"},
                {"XAUTHORITY", ""},
                {"LANG", "C.UTF-8"},
                {"XDG_CURRENT_DESKTOP", "KDE"},
                {"XDG_SESSION_TYPE", "x11"},
                {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                {"KAVO_ROOT_ONLY", "must not leak"}};
    }

    // Follows the order of the full session list. XAUTHORITY is missing because the session's
    // value is empty and the expected home, /nonexistent, offers no file to fall back on.
    std::string ExpectedEnvironment() const {
        std::string text =
            "HOME=/nonexistent\nUSER=nobody\nLOGNAME=nobody\n"
            "SHELL=/usr/sbin/nologin\nPATH=" +
            (scratch_ / "bin").string() +
            "\nDISPLAY=:7\nWAYLAND_DISPLAY=wayland-9\nLANG=C.UTF-8\n"
            "XDG_CURRENT_DESKTOP=KDE\nXDG_SESSION_TYPE=x11\n";
        struct stat status {};
        if (::stat("/run/user/65534", &status) == 0) text += "XDG_RUNTIME_DIR=/run/user/65534\n";
        // The session's bus is disabled, so an address is expected just when the socket exists on
        // this machine.
        if (::stat("/run/user/65534/bus", &status) == 0)
            text += "DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/65534/bus\n";
        return text;
    }

    // Declared before the scratch folder, so the lock is taken first and released last, after the
    // folder has been cleaned up.
    test_support::NobodySessionLock lock_;
    test_support::ScratchDir scratch_;
};

TEST_F(AsDesktopUserTest, OpenerRunsAsTheUserWithOnlyTheSessionVariables) {
    const auto local =
        RunProbe({QStringLiteral("open"), QStringLiteral("file:///tmp/a%20b.txt")}, Session());
    EXPECT_EQ(local.out, "opened=1 reaped=1\n") << local.err;
    // The file address reaches the opener as a decoded local path: %20 has become a space.
    // Comparing the whole log also catches an extra variable.
    EXPECT_EQ(WaitForLog(), "65534\n/tmp/a b.txt\n" + ExpectedEnvironment());

    const auto web = RunProbe(
        {QStringLiteral("open"), QString::fromUtf8("https://example.org/a b?q=\u00fc")}, Session());
    EXPECT_EQ(web.out, "opened=1 reaped=1\n") << web.err;
    // A web address stays encoded: the space becomes %20, and U+00FC becomes its UTF-8 bytes,
    // %C3%BC.
    EXPECT_EQ(WaitForLog(), "65534\nhttps://example.org/a%20b?q=%C3%BC\n" + ExpectedEnvironment());
}

TEST_F(AsDesktopUserTest, WithoutAnInvokingUserOnlyQtOpens) {
    auto session = Session();
    session.erase("SUDO_UID");
    // The offscreen platform has no opener of its own, so Qt declines; nothing is forked.
    const auto run =
        RunProbe({QStringLiteral("open"), QStringLiteral("https://example.org/")}, session);
    EXPECT_EQ(run.out, "opened=0 reaped=1\n") << run.err;
    // A log that should not appear cannot be waited for, so an opener started by mistake gets 200
    // ms to write one before the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(std::filesystem::exists(LogPath()));
}

TEST_F(AsDesktopUserTest, FailedExecReportsFalseAndLeavesNothingBehind) {
    ::chmod(scratch_.Write("bin/xdg-open", "not a program\n").c_str(), 0755);
    // The file is executable but has no #! line and no program format, so the exec itself fails.
    // The result must reflect that and not merely that a process was created, and no child may be
    // left unreaped.
    const auto run =
        RunProbe({QStringLiteral("open"), QStringLiteral("https://example.org/")}, Session());
    EXPECT_EQ(run.out, "opened=0 reaped=1\n") << run.err;

    // Now the lookup finds nothing, since the scratch folder is the whole search path.
    std::filesystem::remove(scratch_ / "bin/xdg-open");
    const auto missing =
        RunProbe({QStringLiteral("open"), QStringLiteral("https://example.org/")}, Session());
    EXPECT_EQ(missing.out, "opened=0 reaped=1\n") << missing.err;
}

TEST_F(AsDesktopUserTest, TypedCommandRunsAsTheUserFromTheUsersPath) {
    const auto run = RunProbe(
        {QStringLiteral("run"), QStringLiteral("logging-program"), QStringLiteral("one two")},
        Session());
    EXPECT_EQ(run.out, "started=1\n") << run.err;
    // The bare name was found through the session's PATH, and "one two" fills a single line
    // because it arrived as one argument.
    EXPECT_EQ(WaitForLog(), "65534\none two\n" + ExpectedEnvironment());

    const auto missing =
        RunProbe({QStringLiteral("run"), QStringLiteral("no-such-program")}, Session());
    EXPECT_EQ(missing.out, "started=0\n") << missing.err;
}

}  // namespace
}  // namespace kavo::host::linux_client
