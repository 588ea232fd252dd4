/*
 * Runs the whole installed-apps census over a scratch tree, then tests the parts that tie a
 * desktop entry to its package. Packages from dpkg, Flatpak and snap give rows first; each desktop
 * entry is then attached to the row of its owner, turned into an AppImage row if its command leads
 * to one, or kept as a row of its own. The fixture holds an example of each path. The later tests
 * cover stops, the lookup of programs, and the rule that a user's files are opened through the
 * user's access, which is tested in a child process.
 */
#include "providers/apps/installed_apps_census.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "providers/apps/census_files.h"
#include "providers/apps/desktop_entry_attribution.h"
#include "tests/providers/apps/census_test_support.h"

namespace kavo::providers {
namespace {

using test_support::ScratchDir;

// Unlike the name, the command is passed separately here, because it decides how the entry is
// classified.
std::string App(const std::string& name, const std::string& exec) {
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec + "\n";
}

// Every source of the census below one scratch root.
struct CensusFixture {
    ScratchDir tree;
    InstalledAppCensusRoots roots;

    CensusFixture() {
        const auto& root = tree.path();
        roots.dpkgStatusFile = root / "dpkg/status";
        roots.dpkgInfoDirectory = root / "dpkg/info";
        roots.flatpakInstallations = {{root / "flatpak-system", core::InstallScope::machine},
                                      {root / "flatpak-user", core::InstallScope::user}};
        roots.snapMountDirectory = root / "snap";
        roots.snapdSnapsDirectory = root / "snaps";
        roots.snapdDesktopApplicationsDirectory = root / "snapd-desktop";
        // The user's folder comes first, so its entries win over system ones with the same id. The
        // snapd folder is both walked like the others and named above as the place that marks an
        // entry as a snap's.
        roots.applicationsDirectories = {{root / "user/applications", true},
                                         {root / "system/applications", false},
                                         {root / "snapd-desktop", false}};

        tree.Write("dpkg/status",
                   "Package: editor\nStatus: install ok installed\nVersion: 3\n\n"
                   "Package: viewer\nStatus: install ok installed\n");
        tree.Write("dpkg/info/editor.list",
                   (root / "system/applications/editor.desktop").string() + "\n");
        // The list names the file below real, a folder that is not among the roots. The walk
        // reaches it through the link in system/applications, so the owner is found only if links
        // are resolved.
        tree.Write("dpkg/info/viewer.list",
                   (root / "real/applications/viewer.desktop").string() + "\n");
        tree.Write("system/applications/editor.desktop", App("Editor", "editor %F"));
        tree.Write("real/applications/viewer.desktop", App("Viewer", "viewer"));
        std::filesystem::create_symlink(root / "real/applications/viewer.desktop",
                                        root / "system/applications/viewer.desktop");

        // The same app is deployed for the machine and for the user, with identical files, so the
        // id alone does not say which installation an entry belongs to.
        for (const char* installation : {"flatpak-system", "flatpak-user"}) {
            const std::string app = std::string(installation) + "/app/org.example.Paint";
            tree.Write(app + "/x86_64/stable/c1/metadata", "[Application]\nversion=5\n");
            tree.Write(
                app + "/x86_64/stable/c1/export/share/applications/org.example.Paint.desktop",
                App("Paint", "/usr/bin/flatpak run org.example.Paint"));
            std::filesystem::create_directory_symlink("x86_64/stable", root / app / "current");
            std::filesystem::create_directory_symlink("c1", root / app / "x86_64/stable/active");
        }
        std::filesystem::create_directories(root / "user/applications");
        // The user's entry links into the user's deployment, as exported entries do.
        std::filesystem::create_symlink(
            root /
                "flatpak-user/app/org.example.Paint/current/active/export/share/applications/"
                "org.example.Paint.desktop",
            root / "user/applications/org.example.Paint.desktop");

        tree.Write("snap/foo/7/meta/snap.yaml", "name: foo\nversion: 2.0\n");
        std::filesystem::create_directory_symlink("7", root / "snap/foo/current");
        // The part of the file name before the underscore is the snap, which ties this entry to
        // the foo row.
        tree.Write("snapd-desktop/foo_bar.desktop", App("Foo Bar", "/snap/bin/foo.bar"));

        // Three bytes of content give the size checked later. The second file has a space in its
        // path and a suffix in capitals.
        tree.Write("apps/Tool.AppImage", "ELF");
        tree.Write("apps/My Tool.APPIMAGE", "ELF");
        // The program comes after env and an assignment, both of which have to be skipped to find
        // the AppImage.
        tree.Write("system/applications/tool.desktop",
                   App("Tool", "env FOO=1 " + (root / "apps/Tool.AppImage").string() + " %U"));
        // A second entry for the same file must not make a second row.
        tree.Write("system/applications/tool-again.desktop",
                   App("Tool again", (root / "apps/Tool.AppImage").string()));
        // Without the quotes the path would end at the space in "My Tool".
        tree.Write("system/applications/quoted.desktop",
                   App("Quoted", "\"" + (root / "apps/My Tool.APPIMAGE").string() + "\" --x"));
        // An unclosed quote yields no program, so this entry stays a row under its own id.
        tree.Write("system/applications/Plain.desktop", App("Plain", "\"unclosed"));
    }
};

TEST(InstalledAppsCensus, AttachesEntriesToTheirPackagesAndOrdersTheRows) {
    CensusFixture fixture;
    DpkgInventory dpkg;
    // Sequence, elapsed time and the sample time 999 have no effect on which rows are found; they
    // reappear in the provenance of the values below.
    core::SampleRequest request;
    request.sequence = 12;
    request.elapsed = 250;
    const auto result = CollectInstalledApps(request, 999, dpkg, fixture.roots, {});
    ASSERT_FALSE(result.cancelled);
    const auto& root = fixture.tree.path();

    std::vector<std::string> keys;
    // The source goes in as its number, so the comparison covers the ordering: by source first,
    // then by id.
    for (const auto& app : result.apps) {
        keys.push_back(std::to_string(static_cast<int>(app.source)) + " " + app.id);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "3 editor", "3 viewer", "5 org.example.Paint", "6 foo",
                        "7 " + (root / "apps/My Tool.APPIMAGE").string(),
                        "7 " + (root / "apps/Tool.AppImage").string(), "8 Plain.desktop"}));
    // Eight entries lead to seven rows. Editor, viewer, Paint and foo take one entry each,
    // Tool.AppImage takes two, and the quoted AppImage and Plain add one row each.
    EXPECT_EQ(result.summary,
              "dpkg, flatpak, snap, XDG desktop entries: 7 rows (8 desktop entries)");

    // Returns a copy of the row. The row must exist, because the search result is dereferenced at
    // once.
    const auto find = [&](core::InstalledAppSource source, const std::string& id) {
        return *std::find_if(result.apps.begin(), result.apps.end(),
                             [&](const auto& app) { return app.source == source && app.id == id; });
    };
    const auto editor = find(core::InstalledAppSource::linuxDpkg, "editor");
    // The package was called "editor"; the name shown to the user comes from the desktop entry
    // attached to it.
    EXPECT_EQ(editor.name, "Editor");
    EXPECT_EQ(editor.command, "editor %F");
    EXPECT_EQ(editor.version.provenance.sourceId, "linux.installedApps");
    EXPECT_EQ(editor.version.provenance.generation, 12u);
    EXPECT_EQ(editor.version.provenance.sampledAtNs, 999);
    EXPECT_EQ(editor.version.provenance.elapsedNs, 250);
    EXPECT_EQ(find(core::InstalledAppSource::linuxDpkg, "viewer").name, "Viewer");
    const auto paint = find(core::InstalledAppSource::linuxFlatpak, "org.example.Paint");
    // Both deployments of Paint share one key, and the row that remains is the user's.
    EXPECT_EQ(paint.scope, core::InstallScope::user);
    EXPECT_EQ(paint.name, "Paint");
    EXPECT_EQ(find(core::InstalledAppSource::linuxSnap, "foo").hasDesktopEntry.value,
              std::optional<bool>(true));
    const auto tool =
        find(core::InstalledAppSource::linuxAppImage, (root / "apps/Tool.AppImage").string());
    // Either entry may be met first, and the first one names the row.
    EXPECT_TRUE(tool.name == "Tool" || tool.name == "Tool again");
    EXPECT_EQ(tool.sizeBytes.value, std::optional<std::uint64_t>(3));
}

TEST(InstalledAppsCensus, NamesOnlyTheSourcesFoundAndAStopGivesNoRows) {
    CensusFixture fixture;
    DpkgInventory dpkg;
    std::stop_source stop;
    stop.request_stop();
    const auto stopped = CollectInstalledApps({}, 0, dpkg, fixture.roots, stop.get_token());
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.apps.empty());
    EXPECT_EQ(stopped.summary, "installed-apps refresh cancelled");

    // This run fills the inventory, so the next one can show that a status file that has gone is
    // no longer counted as a source, even though packages were known from before.
    CollectInstalledApps({}, 0, dpkg, fixture.roots, {});
    EXPECT_TRUE(dpkg.valid);
    std::filesystem::remove(fixture.roots.dpkgStatusFile);
    fixture.roots.flatpakInstallations.clear();
    fixture.roots.snapMountDirectory = fixture.tree.path() / "nothing";
    fixture.roots.applicationsDirectories.clear();
    const auto bare = CollectInstalledApps({}, 0, dpkg, fixture.roots, {});
    // Sources that are not found are left out of the summary, whereas the desktop entries are
    // named even when there are none.
    EXPECT_EQ(bare.summary, "XDG desktop entries: 0 rows (0 desktop entries)");
}

TEST(InstalledAppsCensus, AStopAtAnyMomentGivesEitherEveryRowOrNone) {
    CensusFixture fixture;
    // The extra files make the walk longer, so that some of the delays can fall in the middle of
    // it.
    for (int i = 0; i < 300; ++i) {
        fixture.tree.Write("system/applications/many" + std::to_string(i) + ".desktop",
                           App("Many " + std::to_string(i), "many"));
    }
    DpkgInventory dpkg;
    // An uninterrupted run gives the row count that any run not cancelled has to reach.
    const std::size_t whole = CollectInstalledApps({}, 0, dpkg, fixture.roots, {}).apps.size();
    for (int delayUs : {0, 200, 1000, 3000, 10000}) {
        std::stop_source stop;
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
            stop.request_stop();
        });
        // A new inventory for each delay makes the dpkg files be read again; a filled one would
        // skip that step and leave no stop to test there.
        DpkgInventory fresh;
        const auto result = CollectInstalledApps({}, 0, fresh, fixture.roots, stop.get_token());
        // The thread uses `stop` and `delayUs` by reference, so it must end before this round's
        // variables do.
        stopper.join();
        if (result.cancelled) {
            EXPECT_TRUE(result.apps.empty());
            EXPECT_EQ(result.summary, "installed-apps refresh cancelled");
        } else {
            // Which branch runs depends on timing, and both are valid: a stop that comes too late
            // leaves a complete result.
            EXPECT_EQ(result.apps.size(), whole);
        }
    }
}

TEST(DesktopEntryAttribution, ABareProgramNameIsLookedUpOnPathNeverInTheWorkingDirectory) {
    ScratchDir tree;
    tree.Write("x.AppImage", "ELF");
    std::filesystem::create_directories(tree.path() / "cwd");
    std::filesystem::create_directories(tree.path() / "bin");
    ::chmod((tree.path() / "x.AppImage").c_str(), 0755);
    // The link called "tool" lies in the working directory, where a lookup relative to that
    // directory would find it.
    std::filesystem::create_symlink(tree.path() / "x.AppImage", tree.path() / "cwd/tool");
    const DesktopApplicationEntry entry{"tool.desktop", "/nowhere/tool.desktop", "Tool", "tool %U",
                                        false};
    // The working directory belongs to the whole process. It is put back before the assertions,
    // since a fatal one returns from the test at once.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(tree.path() / "cwd");

    DesktopEntryAttributionContext context;
    // The search path names bin alone, which is still empty in the first round. The entry is
    // therefore expected to stay a plain desktop entry row.
    context.programSearchPath = (tree.path() / "bin").string();
    InstalledAppRowSet fromWorkingDirectory;
    ClassifyDesktopEntry(fromWorkingDirectory, entry, context, {});

    // The same entry is classified again, and all that changed is the link in bin. "tool" has no
    // AppImage suffix, so the resolved target decides the kind, and its canonical path becomes the
    // id.
    std::filesystem::create_symlink(tree.path() / "x.AppImage", tree.path() / "bin/tool");
    InstalledAppRowSet fromPath;
    ClassifyDesktopEntry(fromPath, entry, context, {});
    std::filesystem::current_path(previous);

    ASSERT_EQ(fromWorkingDirectory.Rows().size(), 1u);
    EXPECT_EQ(fromWorkingDirectory.Rows()[0].source, core::InstalledAppSource::linuxDesktopEntry);
    EXPECT_EQ(fromWorkingDirectory.Rows()[0].id, "tool.desktop");
    ASSERT_EQ(fromPath.Rows().size(), 1u);
    EXPECT_EQ(fromPath.Rows()[0].source, core::InstalledAppSource::linuxAppImage);
    EXPECT_EQ(fromPath.Rows()[0].id,
              std::filesystem::canonical(tree.path() / "x.AppImage").string());
}

// With a user-file access installed (an elevated run), every look at what a user's entry names
// goes through it: a file it refuses gives the AppImage row no size and no date, and a program
// it refuses to resolve is no AppImage. A system entry's paths are still looked at here.
// Installing the access is for good, so this runs in a child.
TEST(DesktopEntryAttribution, AUserEntrysPathsAreLookedAtOnlyThroughTheUserFileAccess) {
    ScratchDir tree;
    // The sizes 3000 and 7 differ so that a row shows which file was measured.
    const auto own = tree.Write("own.AppImage", std::string(3000, 'o'));
    const auto refused = tree.Write("refused.AppImage", std::string(7, 'r'));
    // Its name does not give it away as an AppImage; that would show after resolving the link,
    // which the access refuses.
    std::filesystem::create_symlink(refused, tree.path() / "refused-tool");
    // Writes the desktop file anew for each command, because the entry's own path is looked at as
    // well.
    const auto user = [&](const std::string& exec) {
        return DesktopApplicationEntry{
            "u.desktop", tree.Write("u.desktop", App("U", exec)).string(), "U", exec, true};
    };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child gives each check its own exit code, from 1 to 6, so the parent can tell which one
    // failed without a message from the child.
    if (child == 0) {
        std::vector<std::string> asked;
        // Stands in for opening files as the user. It notes a path before deciding on it, so
        // refused paths are recorded too, and it refuses as open does, with -1 and errno set.
        const auto open = [&asked](const std::filesystem::path& path, int flags) {
            asked.push_back(path.string());
            if (path.string().find("refused") != std::string::npos) {
                errno = EACCES;
                return -1;
            }
            // O_NONBLOCK keeps the open from waiting on a FIFO.
            return ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK);
        };
        DesktopUserFileAccess access;
        // The lambda holds its own copy of `open`, but that copy still refers to `asked`, which
        // has to live as long as the installed access. It does, as the child leaves by _exit from
        // inside this block.
        access.openFile = [open](const std::filesystem::path& path) {
            return open(path, O_RDONLY);
        };
        access.openFolder = [open](const std::filesystem::path& path) {
            return open(path, O_RDONLY | O_DIRECTORY);
        };
        access.followedType = [](const std::filesystem::path&) { return std::nullopt; };
        SetDesktopUserFileAccess(std::move(access));
        // Each entry gets an empty row set and a default context, so there is no package to attach
        // it to and row 0 is its own.
        const auto rowOf = [](const DesktopApplicationEntry& entry) {
            InstalledAppRowSet rows;
            ClassifyDesktopEntry(rows, entry, {}, {});
            return rows.Rows().at(0);
        };
        const auto hasFigures = [](const core::InstalledAppSnapshot& row) {
            return row.sizeBytes.value.has_value() && row.installedAtWallClockNs.value.has_value();
        };
        // The permitted file shows that size and date do arrive through the access; without this
        // check, the missing figures of the next one would prove little.
        const core::InstalledAppSnapshot ownRow = rowOf(user(own.string()));
        if (ownRow.source != core::InstalledAppSource::linuxAppImage ||
            ownRow.sizeBytes.value != 3000u || !hasFigures(ownRow))
            ::_exit(1);
        // The command's own suffix still marks the refused file as an AppImage, but its figures
        // stay empty rather than being read directly.
        const core::InstalledAppSnapshot refusedRow = rowOf(user(refused.string()));
        if (refusedRow.source != core::InstalledAppSource::linuxAppImage ||
            refusedRow.sizeBytes.value || refusedRow.installedAtWallClockNs.value)
            ::_exit(2);
        // Without resolving the link there is no sign of an AppImage, so the entry falls back to a
        // desktop entry row.
        if (rowOf(user((tree.path() / "refused-tool").string())).source !=
            core::InstalledAppSource::linuxDesktopEntry)
            ::_exit(3);
        // The count is taken here so that any request made for the system entry shows up as a
        // difference.
        const std::size_t askedByUsers = asked.size();
        // Names the very file refused above, but with the user flag off. Its size of 7 is found by
        // direct access, and the list of requests does not grow.
        const DesktopApplicationEntry system{"s.desktop", (tree.path() / "s.desktop").string(), "S",
                                             refused.string(), false};
        const core::InstalledAppSnapshot systemRow = rowOf(system);
        if (systemRow.sizeBytes.value != 7u || !hasFigures(systemRow)) ::_exit(4);
        if (asked.size() != askedByUsers) ::_exit(5);
        // Finally, the desktop file and the three programs named by the user's entries must each
        // have been asked for; a direct look that left no trace in the list would fail here.
        for (const std::string& path : {(tree.path() / "u.desktop").string(), own.string(),
                                        refused.string(), (tree.path() / "refused-tool").string()})
            if (std::find(asked.begin(), asked.end(), path) == asked.end()) ::_exit(6);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // This must hold before the exit code is read, which has no meaning for a child ended by a
    // signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the check that failed, counted from 1";
}

TEST(DesktopExecProgram, SkipsEnvAndAssignmentsAndHonoursQuotes) {
    struct Case {
        const char* exec;
        std::optional<std::string> program;
    };
    // Blanks before the program are skipped and quotes keep a path with a space whole. There is no
    // program if a quote is left open, if nothing follows the assignments, or if the quoted word
    // is empty; in that last case the search does not move on to "x".
    const Case cases[] = {
        {"env FOO=1 BAR=2 /opt/Tool.AppImage %U", "/opt/Tool.AppImage"},
        {" \t\"/opt/My App/run\" --flag", "/opt/My App/run"},
        {"\"/opt/unclosed", std::nullopt},
        {"", std::nullopt},
        {"A=1 B=2", std::nullopt},
        {"env \"\" x", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopExecProgram(c.exec), c.program) << c.exec;
    }
}

TEST(SnapNameForDesktopEntry, TakesTheSnapFromTheSnapdFolderOrTheMountedSnap) {
    const DesktopApplicationEntry snapd{
        "foo_bar.desktop", "/var/lib/snapd/desktop/applications/foo_bar.desktop", "Foo", "", false};
    // The entry lies in snapd's folder, so foo_bar.desktop gives "foo" from its name alone, with
    // neither a resolved path nor a mount folder known.
    EXPECT_EQ(SnapNameForDesktopEntry(snapd, std::nullopt, "/var/lib/snapd/desktop/applications",
                                      std::nullopt),
              "foo");
    const DesktopApplicationEntry mounted{"x.desktop", "/usr/share/applications/x.desktop", "X", "",
                                          false};
    // Outside that folder the resolved path decides: its first component below the mount folder is
    // the snap, here "code" from /snap/code/12.
    EXPECT_EQ(SnapNameForDesktopEntry(mounted, std::filesystem::path("/snap/code/12/x.desktop"),
                                      "/var/lib/snapd/desktop/applications",
                                      std::filesystem::path("/snap")),
              "code");
    // A resolved path outside the mount folder gives an empty name, meaning that the entry is not
    // a snap's.
    EXPECT_EQ(SnapNameForDesktopEntry(mounted, std::filesystem::path("/usr/x.desktop"),
                                      "/var/lib/snapd/desktop/applications",
                                      std::filesystem::path("/snap")),
              "");
}

TEST(DpkgInventoryLive, ReadsThisMachinesDatabase) {
    // Not every machine that runs the tests has dpkg, so a missing database skips the test instead
    // of failing it.
    if (!std::filesystem::exists("/var/lib/dpkg/status")) {
        GTEST_SKIP() << "no dpkg database on this machine";
    }
    DpkgInventory dpkg;
    ReadDpkgInventory(dpkg, "/var/lib/dpkg/status", "/var/lib/dpkg/info", {});
    // The packages differ from machine to machine, so the test asks no more than that the real
    // file is accepted and gives at least one.
    EXPECT_TRUE(dpkg.valid);
    EXPECT_FALSE(dpkg.packages.empty());
}

}  // namespace
}  // namespace kavo::providers
