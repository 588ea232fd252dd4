#include "host/linux_client/app/elevated_environment.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "host/linux_client/app/root_private_folder.h"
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

}  // namespace
}  // namespace kavo::host::linux_client
