#include "providers/apps/census_roots.h"

#include <gtest/gtest.h>

#include "tests/providers/apps/census_test_support.h"

namespace kavo::providers {
namespace {

using testing::FakeEnvironment;

std::vector<std::string> ApplicationFolders(const InstalledAppCensusRoots& roots) {
    std::vector<std::string> folders;
    for (const auto& folder : roots.applicationsDirectories) {
        folders.push_back(folder.directory.string() + (folder.user ? " user" : ""));
    }
    return folders;
}

TEST(DefaultInstalledAppCensusRoots, SkipsEmptyDataDirPiecesAndPutsTheDataHomeFirst) {
    const auto roots = DefaultInstalledAppCensusRoots(
        FakeEnvironment({{"HOME", "/home/u"},
                         {"XDG_DATA_HOME", ""},
                         {"XDG_DATA_DIRS", ":/opt/share::/usr/share:"}}));
    EXPECT_EQ(ApplicationFolders(roots),
              (std::vector<std::string>{"/home/u/.local/share/applications user",
                                        "/opt/share/applications", "/usr/share/applications"}));
    ASSERT_EQ(roots.flatpakInstallations.size(), 2u);
    EXPECT_EQ(roots.flatpakInstallations[0].root, "/var/lib/flatpak");
    EXPECT_EQ(roots.flatpakInstallations[1].root, "/home/u/.local/share/flatpak");
    EXPECT_EQ(roots.flatpakInstallations[1].scope, core::InstallScope::user);
    EXPECT_EQ(roots.dpkgStatusFile, "/var/lib/dpkg/status");
    EXPECT_EQ(roots.snapdDesktopApplicationsDirectory, "/var/lib/snapd/desktop/applications");
}

TEST(DefaultInstalledAppCensusRoots, WithoutAHomeHasOnlyTheSystemPlaces) {
    const auto roots = DefaultInstalledAppCensusRoots(FakeEnvironment({{"HOME", ""}}));
    EXPECT_EQ(ApplicationFolders(roots), (std::vector<std::string>{"/usr/local/share/applications",
                                                                   "/usr/share/applications"}));
    ASSERT_EQ(roots.flatpakInstallations.size(), 1u);

    const auto relative =
        DefaultInstalledAppCensusRoots(FakeEnvironment({{"XDG_DATA_HOME", "rel"}}));
    EXPECT_EQ(relative.applicationsDirectories.front().directory, "rel/applications");
}

}  // namespace
}  // namespace kavo::providers
