/*
 * Checks the reading of Flatpak and snap installations from scratch trees that copy their folder
 * layouts, and the row set that both feed. In each case a reader returns plain records, and an
 * append function turns these into rows in which missing figures get a status instead of a value.
 * The last test uses the row set by itself: a row is identified by its source and id together, and
 * desktop entries are attached to rows that already exist.
 */
#include <gtest/gtest.h>
#include <sys/time.h>

#include "providers/apps/flatpak_apps.h"
#include "providers/apps/snap_packages.h"
#include "tests/providers/apps/census_test_support.h"

namespace kavo::providers {
namespace {

using test_support::ScratchDir;

// An app deployed below `installation`, with `current` and `active` links as Flatpak makes.
void DeployFlatpak(const ScratchDir& tree, const std::string& installation, const std::string& id,
                   const std::string& metadata) {
    const std::string app = installation + "/app/" + id;
    tree.Write(app + "/x86_64/stable/abc123/metadata", metadata);
    // The link targets are relative to the folder that holds the link, so current/active leads to
    // x86_64/stable/abc123. The branch and the deployment are found by following the two.
    std::filesystem::create_directory_symlink("x86_64/stable", tree.path() / app / "current");
    std::filesystem::create_directory_symlink("abc123", tree.path() / app / "x86_64/stable/active");
}

TEST(FlatpakApps, ReadsDeploymentsAndTheApplicationVersion) {
    ScratchDir tree;
    // The version in [Runtime] is ignored. [Application] gives 1.0, then 7, then 1.2, and the last
    // one wins.
    DeployFlatpak(tree, "system", "org.example.Editor",
                  "[Runtime]\nversion=9\n[Application]\nname=org.example.Editor\nversion=1.0\n"
                  "version = 7\nversion=1.2\n");
    DeployFlatpak(tree, "system", "org.example.Bare", "[Application]\nname=x\n");
    // An app whose current link leads nowhere is skipped without ending the read, as is the
    // missing installation passed in below.
    std::filesystem::create_directories(tree.path() / "system/app/org.example.Dangling");
    std::filesystem::create_directory_symlink(
        "x86_64/missing", tree.path() / "system/app/org.example.Dangling/current");
    DeployFlatpak(tree, "user", "org.example.Editor", "[Application]\nversion=2.0\n");

    const auto apps = ReadFlatpakApps({{tree.path() / "system", core::InstallScope::machine},
                                       {tree.path() / "missing", core::InstallScope::machine},
                                       {tree.path() / "user", core::InstallScope::user}},
                                      {});
    ASSERT_EQ(apps.size(), 3u);
    // The order of apps inside one installation is not fixed, and the same id is deployed in both,
    // so the search needs id and scope. Across installations the order is that of the list, which
    // puts the user's app last.
    const auto editor = std::find_if(apps.begin(), apps.end(), [](const FlatpakApp& app) {
        return app.id == "org.example.Editor" && app.scope == core::InstallScope::machine;
    });
    ASSERT_NE(editor, apps.end());
    EXPECT_EQ(editor->version, "1.2");
    EXPECT_EQ(editor->branch, "stable");
    // The root is reported with its links resolved, so the expected path has to be made canonical
    // too.
    EXPECT_EQ(editor->installationRoot, std::filesystem::canonical(tree.path() / "system"));
    EXPECT_NE(editor->deploymentStamp, 0u);
    EXPECT_EQ(apps.back().scope, core::InstallScope::user);
    // A key without "=" sets no version.
    EXPECT_EQ(ReadFlatpakMetadataVersion("[Application]\nversion\n"), "");

    InstalledAppRowSet rows;
    AppendFlatpakRows(rows, apps, {});
    const auto bare = std::find_if(rows.Rows().begin(), rows.Rows().end(),
                                   [](const auto& row) { return row.id == "org.example.Bare"; });
    ASSERT_NE(bare, rows.Rows().end());
    // With no desktop entry attached, the id serves as the name.
    EXPECT_EQ(bare->name, "org.example.Bare");
    EXPECT_EQ(bare->version.status, core::ObservedValueStatus::unsupported);
}

TEST(SnapPackages, ReadsVersionsRevisionsAndPackageFiles) {
    ScratchDir tree;
    // The version is the top-level key with its quotes removed; the indented one under apps must
    // not replace it.
    tree.Write("snap/quoted/42/meta/snap.yaml",
               "name: quoted\nversion: '3.1'\napps:\n  version: 9\n");
    // The name of the link's target is the revision, and name and revision together give the
    // package file quoted_42.snap. That file is empty, so its size is a known zero.
    std::filesystem::create_directory_symlink("42", tree.path() / "snap/quoted/current");
    tree.Write("snaps/quoted_42.snap", "");
    // Here current is a real folder, so there is no revision and no package file to measure.
    tree.Write("snap/loose/current/meta/snap.yaml", "version: \"1.5\"\n");
    // The stamp is the time of snap.yaml in nanoseconds, 1500000000 times 1000000000.
    const timeval times[2] = {{1500000000, 0}, {1500000000, 0}};
    ::utimes((tree.path() / "snap/loose/current/meta/snap.yaml").c_str(), times);
    // A folder without a current entry, such as bin, is not taken for a snap.
    std::filesystem::create_directories(tree.path() / "snap/bin");

    auto snaps = ReadSnapPackages(tree.path() / "snap", tree.path() / "snaps", {});
    std::sort(snaps.begin(), snaps.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    ASSERT_EQ(snaps.size(), 2u);
    EXPECT_EQ(snaps[0].name, "loose");
    EXPECT_EQ(snaps[0].version, "1.5");
    EXPECT_EQ(snaps[0].revision, "");
    EXPECT_FALSE(snaps[0].snapFileBytes.has_value());
    EXPECT_EQ(snaps[0].stamp, 1500000000000000000ULL);
    EXPECT_EQ(snaps[1].version, "3.1");
    EXPECT_EQ(snaps[1].revision, "42");

    InstalledAppRowSet rows;
    AppendSnapRows(rows, snaps, {});
    EXPECT_EQ(rows.Rows()[0].sizeBytes.status, core::ObservedValueStatus::unsupported);
    EXPECT_EQ(rows.Rows()[1].sizeBytes.status, core::ObservedValueStatus::zero);
    EXPECT_EQ(rows.Rows()[1].scope, core::InstallScope::machine);

    std::stop_source stop;
    stop.request_stop();
    EXPECT_TRUE(
        ReadSnapPackages(tree.path() / "snap", tree.path() / "snaps", stop.get_token()).empty());
}

TEST(InstalledAppRowSet, KeepsTheFirstRowOfAKeyAndTheFirstEntrysNameAndCommand) {
    InstalledAppRowSet rows;
    auto first = MakeInstalledAppRow(core::InstalledAppSource::linuxDpkg, "pkg", {});
    first.name = "pkg";
    EXPECT_TRUE(rows.Add(first));
    // Add reports false for a key already present and keeps the first row. The same id from
    // another source is a different key.
    EXPECT_FALSE(rows.Add(MakeInstalledAppRow(core::InstalledAppSource::linuxDpkg, "pkg", {})));
    EXPECT_TRUE(rows.Add(MakeInstalledAppRow(core::InstalledAppSource::linuxSnap, "pkg", {})));
    // A new row states that it has no desktop entry, instead of leaving that unknown.
    EXPECT_EQ(rows.Rows()[0].hasDesktopEntry.status, core::ObservedValueStatus::zero);
    EXPECT_EQ(rows.Rows()[0].scope, kInstallScopeUnknown);

    DesktopApplicationEntry unnamed{"a.desktop", "/a.desktop", "", "run-a", false};
    DesktopApplicationEntry named{"b.desktop", "/b.desktop", "B", "run-b", false};
    // No Flatpak row has this id, so nothing is attached and no row is created.
    EXPECT_FALSE(rows.AttachDesktopEntry(core::InstalledAppSource::linuxFlatpak, "pkg", named, {}));
    // The first entry attached settles name and command. Its name is empty, so the row keeps
    // "pkg"; the second entry is accepted, but its "B" and "run-b" change neither.
    EXPECT_TRUE(rows.AttachDesktopEntry(core::InstalledAppSource::linuxDpkg, "pkg", unnamed, {}));
    EXPECT_TRUE(rows.AttachDesktopEntry(core::InstalledAppSource::linuxDpkg, "pkg", named, {}));
    EXPECT_EQ(rows.Rows()[0].name, "pkg");
    EXPECT_EQ(rows.Rows()[0].command, "run-a");
    EXPECT_EQ(rows.Rows()[0].hasDesktopEntry.value, std::optional<bool>(true));
}

}  // namespace
}  // namespace kavo::providers
