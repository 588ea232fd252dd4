/*
 * Checks how DefaultInstalledAppCensusRoots turns environment variables into the places the census
 * reads. The tests pass in a fake environment and flatten the applications folders to strings, so
 * that path, order and the user flag are compared together. The last two tests also install
 * process-wide settings for the user's file access and places; they do so in a forked child, which
 * compares the result itself and reports it through its exit code, so the parent's state stays as
 * it was for the other tests.
 */
#include "providers/apps/census_roots.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "providers/apps/census_files.h"
#include "tests/providers/apps/census_test_support.h"

namespace kavo::providers {
namespace {

using testing::FakeEnvironment;

// Appends " user" to a folder that counts as the user's, so a wrong flag fails the same comparison
// as a wrong path or order.
std::vector<std::string> ApplicationFolders(const InstalledAppCensusRoots& roots) {
    std::vector<std::string> folders;
    for (const auto& folder : roots.applicationsDirectories) {
        folders.push_back(folder.directory.string() + (folder.user ? " user" : ""));
    }
    return folders;
}

TEST(DefaultInstalledAppCensusRoots, SkipsEmptyDataDirPiecesAndPutsTheDataHomeFirst) {
    // The empty XDG_DATA_HOME acts as if unset, so the data home falls back to .local/share below
    // HOME. The data dirs split at the colons into five pieces, three of them empty, and two
    // folders remain.
    const auto roots = DefaultInstalledAppCensusRoots(
        FakeEnvironment({{"HOME", "/home/u"},
                         {"XDG_DATA_HOME", ""},
                         {"XDG_DATA_DIRS", ":/opt/share::/usr/share:"}}));
    EXPECT_EQ(ApplicationFolders(roots),
              (std::vector<std::string>{"/home/u/.local/share/applications user",
                                        "/opt/share/applications", "/usr/share/applications"}));
    // The size must be asserted before the elements are indexed. The order here is the reverse of
    // the applications folders: the system installation comes first, the user's second.
    ASSERT_EQ(roots.flatpakInstallations.size(), 2u);
    EXPECT_EQ(roots.flatpakInstallations[0].root, "/var/lib/flatpak");
    EXPECT_EQ(roots.flatpakInstallations[1].root, "/home/u/.local/share/flatpak");
    EXPECT_EQ(roots.flatpakInstallations[1].scope, core::InstallScope::user);
    EXPECT_EQ(roots.dpkgStatusFile, "/var/lib/dpkg/status");
    EXPECT_EQ(roots.snapdDesktopApplicationsDirectory, "/var/lib/snapd/desktop/applications");
}

TEST(DefaultInstalledAppCensusRoots, WithoutAHomeHasOnlyTheSystemPlaces) {
    // An empty HOME counts as no home, so neither a user applications folder nor a user Flatpak
    // installation is listed. With XDG_DATA_DIRS unset, the two standard share folders stand in.
    const auto roots = DefaultInstalledAppCensusRoots(FakeEnvironment({{"HOME", ""}}));
    EXPECT_EQ(ApplicationFolders(roots), (std::vector<std::string>{"/usr/local/share/applications",
                                                                   "/usr/share/applications"}));
    ASSERT_EQ(roots.flatpakInstallations.size(), 1u);

    // A relative data home is kept as written, even with no HOME set; it is neither dropped nor
    // made absolute.
    const auto relative =
        DefaultInstalledAppCensusRoots(FakeEnvironment({{"XDG_DATA_HOME", "rel"}}));
    EXPECT_EQ(relative.applicationsDirectories.front().directory, "rel/applications");
}

// An elevated run handed the user's XDG_DATA_DIRS reads the folders in the user's home as the
// user's; a run without the user's file access reads them as any other. Installing the access
// is for good, so that half runs in a child.
TEST(DefaultInstalledAppCensusRoots, DataDirsInTheUsersHomeAreTheUsersInAnElevatedRun) {
    const auto environment =
        FakeEnvironment({{"HOME", "/home/u"},
                         {"XDG_DATA_DIRS",
                          "/home/u/.local/share/flatpak/exports/share:/home/user2/share:"
                          "/usr/share:/home/u/../../usr/local/share"}});
    // Without the access, the data home alone is marked as the user's, although the second folder
    // also lies below /home/u. The paths stay as spelled, ".." included.
    const std::vector<std::string> plain = {
        "/home/u/.local/share/applications user",
        "/home/u/.local/share/flatpak/exports/share/applications", "/home/user2/share/applications",
        "/usr/share/applications", "/home/u/../../usr/local/share/applications"};
    EXPECT_EQ(ApplicationFolders(DefaultInstalledAppCensusRoots(environment)), plain);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // A failed gtest assertion in the child would be recorded in its own copy of the test state,
    // which the parent never sees. The child therefore compares plainly and leaves by _exit, which
    // also skips the exit handlers and buffers inherited from the parent.
    if (child == 0) {
        // An access with no functions set is enough to change how the folders are judged.
        SetDesktopUserFileAccess({});
        std::vector<std::string> elevated = plain;
        // Index 1 is the one folder that changes. /home/user2 shares the text "/home/u" but is
        // another folder, so whole path components must be compared, and the last path climbs out
        // of the home through "..".
        elevated[1] += " user";
        ::_exit(ApplicationFolders(DefaultInstalledAppCensusRoots(environment)) == elevated ? 0
                                                                                            : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Both parts are needed: a child killed by a signal has no exit code to read.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Beyond the home, an elevated run's other places of the user's (the runtime folder, the
// temporary folders) hold the user's folders too, and so does any folder whose place cannot be
// told from its name: relative ones, and those where ".." leaves the way to the links.
TEST(DefaultInstalledAppCensusRoots, DataDirsAmongTheUsersPlacesAreTheUsers) {
    const auto environment = FakeEnvironment(
        {{"HOME", "/home/u"},
         {"XDG_DATA_DIRS",
          "/tmp/made:share:/usr/share:/usr/../tmp/y:/run/user/1000/s:/run/user/10001/s:"
          "/tmpfiles/s:/var/lib/flatpak/exports/share"}});
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SetDesktopUserFileAccess({});
        // The places come with and without a trailing separator, and one is relative; none of
        // these forms may disturb the matching of the others.
        SetDesktopUserPlaces({"/home/u/", "/run/user/1000", "/tmp", "relative"});
        // /run/user/10001 and /tmpfiles begin with the text of the places /run/user/1000 and /tmp
        // but do not lie below them, so they stay unmarked.
        const std::vector<std::string> expected = {"/home/u/.local/share/applications user",
                                                   "/tmp/made/applications user",
                                                   "share/applications user",
                                                   "/usr/share/applications",
                                                   "/usr/../tmp/y/applications user",
                                                   "/run/user/1000/s/applications user",
                                                   "/run/user/10001/s/applications",
                                                   "/tmpfiles/s/applications",
                                                   "/var/lib/flatpak/exports/share/applications"};
        ::_exit(ApplicationFolders(DefaultInstalledAppCensusRoots(environment)) == expected ? 0
                                                                                            : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace kavo::providers
