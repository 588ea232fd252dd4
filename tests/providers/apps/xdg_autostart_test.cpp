/*
 * Checks the collection of XDG autostart entries against real files in a scratch tree. A test
 * writes desktop entries below "user" and "system", RunAutostart points a fake environment at
 * those folders and runs the collector, and the test looks at the returned items and the
 * completeness flag. Two tests do their collecting in a child process, one to lose the right to
 * read a file and one because the installed file access cannot be taken back. Such a child reports
 * through its exit code, with a different number for each failed check.
 */
#include "providers/apps/xdg_autostart.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "providers/apps/census_files.h"
#include "tests/providers/apps/census_test_support.h"
#include "tests/support/unprivileged.h"

namespace kavo::providers {
namespace {

using test_support::ScratchDir;
using testing::FakeEnvironment;

// Far enough off that the deadline does not end a run that is meant to finish.
constexpr auto kFarAhead = std::chrono::hours(1);

// The extra text lands inside the same group, after Exec, and has to bring its own line end.
std::string Entry(const std::string& name, const std::string& extra = "") {
    return "[Desktop Entry]\nName=" + name + "\nExec=/usr/bin/" + name + "\n" + extra;
}

struct AutostartRun {
    std::vector<core::StartupItemSnapshot> items;
    // Starts false, so a collector that never sets the flag shows up as an incomplete run.
    bool complete = false;

    // Looks up by the desktop file's name, not by the Name key shown to the user. The pointer
    // leads into items, so the run must outlive it.
    const core::StartupItemSnapshot* Find(const std::string& id) const {
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const auto& item) { return item.entryName == id; });
        return found == items.end() ? nullptr : &*found;
    }
};

AutostartRun RunAutostart(const ScratchDir& tree, std::map<std::string, std::string> environment) {
    // emplace does not overwrite, so a test that passes its own XDG_CONFIG_DIRS or XDG_CONFIG_HOME
    // keeps it.
    environment.emplace("XDG_CONFIG_HOME", (tree.path() / "user").string());
    environment.emplace("XDG_CONFIG_DIRS", (tree.path() / "system").string());
    AutostartRun run;
    run.items =
        CollectXdgAutostartItems({}, &run.complete, std::chrono::steady_clock::now() + kFarAhead,
                                 FakeEnvironment(std::move(environment)));
    return run;
}

// A file name found in the user folder settles that name, whatever state the user's file is in.
// The hidden entry is reported once, disabled and as the user's; the locked one and the folder
// yield no item, yet still keep the system file of the same name out. With plain.desktop that
// leaves two items.
TEST(XdgAutostart, TheUserFileDecidesEvenWhenHiddenOrUnreadable) {
    ScratchDir tree;
    tree.Write("user/autostart/hidden.desktop", Entry("MineHidden", "Hidden=true\n"));
    tree.Write("system/autostart/hidden.desktop", Entry("System"));
    tree.Write("user/autostart/locked.desktop", Entry("Locked"));
    ::chmod((tree.path() / "user/autostart/locked.desktop").c_str(), 0);
    tree.Write("system/autostart/locked.desktop", Entry("SystemLocked"));
    // A directory that carries a desktop file's name shadows the system entry too.
    std::filesystem::create_directories(tree.path() / "user/autostart/folder.desktop");
    tree.Write("system/autostart/folder.desktop", Entry("Shadowed"));
    tree.Write("system/autostart/plain.desktop", Entry("Plain"));

    if (const std::string why = test_support::WhyPermissionTestCannotRun(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    // The unreadable file needs a reader that the permission bits stop, so the whole run is
    // checked from a child running as user 65534.
    ::chmod(tree.path().c_str(), 0755);
    std::filesystem::permissions(tree.path(), std::filesystem::perms::all);
    const std::optional<int> verdict = test_support::RunUnprivileged([&] {
        const AutostartRun run = RunAutostart(tree, {});
        // The run must count as complete although one file could not be read.
        if (!run.complete || run.items.size() != 2) return 1;
        const auto* hidden = run.Find("hidden.desktop");
        if (hidden == nullptr || hidden->name != "MineHidden" ||
            hidden->state != core::StartupState::disabled ||
            hidden->source != core::StartupSource::userXdgAutostart ||
            hidden->location != (tree.path() / "user/autostart").string()) {
            return 2;
        }
        if (run.Find("plain.desktop") == nullptr) return 3;
        return 0;
    });
    EXPECT_EQ(verdict, std::optional<int>(0));
}

TEST(XdgAutostart, EnabledStateTypeExecAndSortOrder) {
    ScratchDir tree;
    tree.Write("system/autostart/a.desktop", Entry("Zed", "X-GNOME-Autostart-enabled=True\n"));
    tree.Write("system/autostart/b.desktop", Entry("Beta", "X-GNOME-Autostart-enabled=true\n"));
    tree.Write("system/autostart/c.desktop", Entry("Alpha", "Type=Application\n"));
    tree.Write("system/autostart/d.desktop", Entry("Link", "Type=Link\n"));
    tree.Write("system/autostart/e.desktop", "[Desktop Entry]\nName=NoExec\n");
    tree.Write("system/autostart/f.desktop", "[Desktop Entry]\nExec=/bin/true\n");
    tree.Write("system/autostart/g.txt", Entry("NotDesktop"));
    const AutostartRun run = RunAutostart(tree, {});
    ASSERT_TRUE(run.complete);
    std::vector<std::string> names;
    for (const auto& item : run.items) names.push_back(item.name);
    // The Link type, the entry without Exec and the .txt file are dropped, and an entry without
    // Name goes by its file name. The order is case-sensitive: ignoring case would put f.desktop
    // before Zed.
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Beta", "Zed", "f.desktop"}));
    // The value is "True" with a capital, and nothing but the exact "true" of b.desktop counts as
    // enabled here.
    EXPECT_EQ(run.Find("a.desktop")->state, core::StartupState::disabled);
    EXPECT_EQ(run.Find("b.desktop")->state, core::StartupState::enabled);
    EXPECT_EQ(run.Find("c.desktop")->command, "/usr/bin/Alpha");
    EXPECT_EQ(run.Find("c.desktop")->source, core::StartupSource::machineXdgAutostart);
    EXPECT_EQ(run.Find("c.desktop")->runningNow.status, core::ObservedValueStatus::notYetAvailable);
}

TEST(XdgAutostart, ShowInKeysCountOnlyWithACurrentDesktop) {
    ScratchDir tree;
    tree.Write("system/autostart/kde.desktop", Entry("Kde", "OnlyShowIn=KDE;\n"));
    tree.Write("system/autostart/both.desktop", Entry("Both", "OnlyShowIn=GNOME;KDE;\n"));
    tree.Write("system/autostart/notgnome.desktop", Entry("NotGnome", "NotShowIn=GNOME\n"));
    // The value is split at the colon and trimmed, so " GNOME " matches GNOME. That drops
    // kde.desktop, which names KDE alone, and notgnome.desktop, which excludes GNOME; both.desktop
    // stays because its list holds GNOME as well.
    const AutostartRun gnome = RunAutostart(tree, {{"XDG_CURRENT_DESKTOP", "ubuntu: GNOME "}});
    EXPECT_EQ(gnome.items.size(), 1u);
    EXPECT_NE(gnome.Find("both.desktop"), nullptr);
    // Without a current desktop there is nothing to compare with, and all three entries stay.
    EXPECT_EQ(RunAutostart(tree, {}).items.size(), 3u);
}

TEST(XdgAutostart, TryExecMissingFromPathDropsTheEntryUnlessPathIsUnset) {
    ScratchDir tree;
    testing::WriteExecutable(tree, "bin/present", "#!/bin/sh\n");
    tree.Write("system/autostart/missing.desktop", Entry("Missing", "TryExec=absent-tool\n"));
    tree.Write("system/autostart/present.desktop", Entry("Present", "TryExec=present\n"));
    const AutostartRun withPath = RunAutostart(tree, {{"PATH", (tree.path() / "bin").string()}});
    EXPECT_EQ(withPath.items.size(), 1u);
    EXPECT_NE(withPath.Find("present.desktop"), nullptr);
    // With PATH unset a bare tool name cannot be looked up, and the entry gets the benefit of the
    // doubt.
    EXPECT_EQ(RunAutostart(tree, {}).items.size(), 2u);
    EXPECT_TRUE(TryExecSatisfied("", std::string("/nowhere"), false));
    // An overlong value fails even without PATH, where a short bare name would pass. An absolute
    // path, as on the next line, needs no PATH and is therefore still checked.
    EXPECT_FALSE(TryExecSatisfied(std::string(4097, 'x'), std::nullopt, false));
    EXPECT_FALSE(TryExecSatisfied((tree.path() / "bin/absent").string(), std::nullopt, false));
}

TEST(XdgAutostart, OnlyThe128FirstSystemFoldersAreScanned) {
    std::string dirs;
    for (int i = 0; i < 200; ++i) dirs += "/cfg" + std::to_string(i) + ":";
    // 200 folders are offered, cfg0 to cfg199. The first 128 in list order are kept, so the last
    // one is cfg127, and the list is cut without an error.
    const auto folders = SystemAutostartDirectories(FakeEnvironment({{"XDG_CONFIG_DIRS", dirs}}));
    ASSERT_EQ(folders.size(), 128u);
    EXPECT_EQ(folders.back(), "/cfg127/autostart");
    EXPECT_EQ(SystemAutostartDirectories(FakeEnvironment({})),
              (std::vector<std::filesystem::path>{"/etc/xdg/autostart"}));
}

TEST(XdgAutostart, AStopOrAPassedDeadlineLeavesTheRunIncomplete) {
    ScratchDir tree;
    tree.Write("system/autostart/a.desktop", Entry("A"));
    std::stop_source stop;
    stop.request_stop();
    // Set to true before both calls, so that a false afterwards must come from the collector.
    bool complete = true;
    const auto env = FakeEnvironment({{"XDG_CONFIG_DIRS", (tree.path() / "system").string()}});
    CollectXdgAutostartItems(stop.get_token(), &complete,
                             std::chrono::steady_clock::now() + kFarAhead, env);
    EXPECT_FALSE(complete);
    complete = true;
    // A deadline of now has already been reached by the time the collector compares it with the
    // clock.
    CollectXdgAutostartItems({}, &complete, std::chrono::steady_clock::now(), env);
    EXPECT_FALSE(complete);
}

// In an elevated run (a desktop user's file access installed) a system folder in the user's
// home, as KDE's XDG_CONFIG_DIRS names one, is listed and read through the access, and its
// TryExec paths looked at through it; its entries stay the system's. A folder elsewhere is read
// here. Installing the access is for good, so this runs in a child.
TEST(XdgAutostart, ASystemFolderInTheUsersHomeIsReadThroughTheUserFileAccess) {
    ScratchDir tree;
    const auto home = tree.path() / "home";
    // The TryExec path is absolute and lies outside the home, which shows that the folder of the
    // entry decides how the tool is looked at, not the tool's own place.
    tree.Write("home/kdedefaults/autostart/kde.desktop",
               Entry("Kde", "TryExec=" + (tree.path() / "tool").string() + "\n"));
    tree.Write("etc/autostart/etc.desktop", Entry("Etc"));
    const auto tool = tree.Write("tool", "#!/bin/sh\n");
    ::chmod(tool.c_str(), 0755);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Records the paths in the order they are opened, so the order of access is checked along
        // with the set.
        std::vector<std::string> asked;
        DesktopUserFileAccess access;
        access.openFolder = [&asked](const std::filesystem::path& path) {
            asked.push_back(path.string());
            return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        };
        access.openFile = [&asked](const std::filesystem::path& path) {
            asked.push_back(path.string());
            return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        };
        access.followedType = [](const std::filesystem::path&) { return std::nullopt; };
        SetDesktopUserFileAccess(std::move(access));
        const AutostartRun run =
            RunAutostart(tree, {{"HOME", home.string()},
                                {"XDG_CONFIG_DIRS", (home / "kdedefaults").string() + ":" +
                                                        (tree.path() / "etc").string()}});
        const auto* kde = run.Find("kde.desktop");
        // _exit ends the child on the spot. An ordinary return would destroy the scratch tree
        // object a second time and let the test runner go on in two processes.
        if (!run.complete || kde == nullptr || run.Find("etc.desktop") == nullptr) ::_exit(1);
        if (kde->source != core::StartupSource::machineXdgAutostart) ::_exit(2);
        // The user folder comes first; it does not exist in this tree, and the run is complete all
        // the same. Then follow the system folder in the home, its entry and that entry's tool.
        // Nothing below "etc" may appear, as that folder is read directly.
        const std::vector<std::string> expected = {
            (tree.path() / "user/autostart").string(), (home / "kdedefaults/autostart").string(),
            (home / "kdedefaults/autostart/kde.desktop").string(), tool.string()};
        ::_exit(asked == expected ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code, so this must hold before the code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the check that failed, counted from 1";
}

TEST(SplitDesktopEntryList, KeepsEscapedSemicolonsAndDropsEmptyItems) {
    // The escaped semicolon stays in its item without the backslash, while a backslash before
    // another character is kept, as in "\x". Spaces around items are trimmed.
    EXPECT_EQ(SplitDesktopEntryList(" a\\;b ;; c;\\x"),
              (std::vector<std::string>{"a;b", "c", "\\x"}));
    EXPECT_TRUE(SplitDesktopEntryList(";;").empty());
}

}  // namespace
}  // namespace kavo::providers
