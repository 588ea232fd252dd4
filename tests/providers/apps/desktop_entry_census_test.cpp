/*
 * Checks the walk that finds desktop files below a list of folders and the reading of a single
 * file. The tests lay out a scratch tree, run the collection and compare the entries' ids, names
 * and paths; where several entries are expected they are sorted by id first, because the order in
 * which a folder lists its files is not fixed. The order of the roots does matter, since an
 * earlier root takes an id before a later one. Stop tokens and the limits on walk and file size
 * are tested at their edges.
 */
#include "providers/apps/desktop_entry_census.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "tests/providers/apps/census_test_support.h"

namespace kavo::providers {
namespace {

using test_support::ScratchDir;

// Exec is built from the name, so a test can tell whether both came from the same file. `extra`
// lands at the end of the same group, where it can add keys or repeat one.
std::string App(const std::string& name, const std::string& extra = "") {
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + name + " %U\n" + extra;
}

TEST(DesktopEntryCensus, KdeSubfolderAndDashedNameShareOneIdAndTheFirstMetWins) {
    ScratchDir tree;
    // The id is the path below the root with separators turned into dashes, so kde/foo.desktop and
    // kde-foo.desktop both become kde-foo.desktop.
    tree.Write("apps/kde/foo.desktop", App("Sub"));
    tree.Write("apps/kde-foo.desktop", App("Dashed"));
    // A file that is nothing but the suffix, and one whose suffix differs in case, give no entry.
    tree.Write("apps/.desktop", App("NoExtension"));
    tree.Write("apps/bar.Desktop", App("WrongCase"));
    const auto entries = CollectDesktopApplicationEntries({{tree.path() / "apps", false}}, {});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].desktopId, "kde-foo.desktop");
    // Which of the two is met first is up to the file system, so both are accepted; the Exec check
    // then makes sure that the entry is not a mix of the two files.
    EXPECT_TRUE(entries[0].name == "Sub" || entries[0].name == "Dashed");
    EXPECT_EQ(entries[0].exec, entries[0].name + " %U");
}

// The walk joins paths by hand; a root written with a trailing separator must give the same
// ids and the same single-separator paths as one written without.
TEST(DesktopEntryCensus, IdsAndPathsDoNotDependOnTheRootsTrailingSeparator) {
    ScratchDir tree;
    tree.Write("apps/a/b/deep.desktop", App("Deep"));
    tree.Write("apps/top.desktop", App("", "Name=\n"));
    for (const std::string& root :
         {(tree.path() / "apps").string(), (tree.path() / "apps").string() + "/"}) {
        SCOPED_TRACE(root);
        auto entries = CollectDesktopApplicationEntries({{root, false}}, {});
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return a.desktopId < b.desktopId; });
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].desktopId, "a-b-deep.desktop");
        EXPECT_EQ(entries[0].path, (tree.path() / "apps/a/b/deep.desktop").string());
        EXPECT_EQ(entries[1].desktopId, "top.desktop");
        EXPECT_EQ(entries[1].path, (tree.path() / "apps/top.desktop").string());
        // Without a Name the file's stem names the entry.
        EXPECT_EQ(entries[1].name, "top");
    }
}

TEST(DesktopEntryCensus, AHiddenUserEntryRemovesTheSystemOne) {
    ScratchDir tree;
    // Capitals and a trailing blank still make Hidden true, while "on" does not. The viewer
    // therefore stays visible and replaces the system's entry of the same id.
    tree.Write("user/editor.desktop", App("Mine", "Hidden=TRUE \n"));
    tree.Write("user/viewer.desktop", App("MyViewer", "Hidden=on\n"));
    tree.Write("system/editor.desktop", App("Editor"));
    tree.Write("system/viewer.desktop", App("Viewer"));
    tree.Write("system/other.desktop", App("Other"));
    // The user's root must come first. Its hidden editor gives no entry but still takes the id, so
    // the system's editor.desktop is passed over when the walk reaches it.
    auto entries = CollectDesktopApplicationEntries(
        {{tree.path() / "user", true}, {tree.path() / "system", false}}, {});
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.desktopId < b.desktopId; });
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].desktopId, "other.desktop");
    EXPECT_FALSE(entries[0].user);
    EXPECT_EQ(entries[1].name, "MyViewer");
    EXPECT_TRUE(entries[1].user);
}

TEST(DesktopEntryCensus, ALinkLoopStopsAfter8192EntriesExamined) {
    ScratchDir tree;
    std::filesystem::create_directories(tree.path() / "apps/a");
    // One link leads back to apps and the other to apps/a, so scanning keeps finding folders that
    // were already walked under new, longer paths.
    std::filesystem::create_directory_symlink("..", tree.path() / "apps/a/up");
    std::filesystem::create_directory_symlink(".", tree.path() / "apps/a/self");
    DesktopEntryScan scan;
    // The caller keeps the stack of folders still to scan: one is popped per round, and
    // ScanDirectory pushes the subfolders it finds. The scan object carries the count across the
    // calls.
    std::vector<std::filesystem::path> pending{tree.path() / "apps"};
    while (!pending.empty() && !scan.LimitReached()) {
        const auto next = pending.back();
        pending.pop_back();
        ASSERT_TRUE(scan.ScanDirectory(tree.path() / "apps", false, next, pending, {}));
    }
    // The count ends exactly on the limit, so the scan can stop in the middle of a folder.
    EXPECT_EQ(scan.visitedEntries, kDesktopWalkMaxVisitedEntries);
    EXPECT_TRUE(CollectDesktopApplicationEntries({{tree.path() / "apps", false}}, {}).empty());
}

TEST(DesktopEntryCensus, LinksAreFollowedAndOnlyRegularDesktopFilesAreRead) {
    ScratchDir tree;
    const auto target = tree.Write("elsewhere/real.desktop", App("Linked"));
    tree.Write("elsewhere/sub/deep.desktop", App("Deep"));
    std::filesystem::create_directories(tree.path() / "apps");
    std::filesystem::create_symlink(target, tree.path() / "apps/linked.desktop");
    std::filesystem::create_directory_symlink(tree.path() / "elsewhere/sub",
                                              tree.path() / "apps/sub");
    std::filesystem::create_symlink(tree.path() / "missing", tree.path() / "apps/dangling.desktop");
    // Opening a FIFO that has no writer blocks a plain read, so this test would hang if the pipe
    // were opened like a regular file.
    ASSERT_EQ(::mkfifo((tree.path() / "apps/pipe.desktop").c_str(), 0600), 0);
    std::filesystem::create_directories(tree.path() / "apps/folder.desktop");
    auto entries = CollectDesktopApplicationEntries({{tree.path() / "apps", false}}, {});
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.desktopId < b.desktopId; });
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].desktopId, "linked.desktop");
    EXPECT_EQ(entries[0].name, "Linked");
    // Path and id come from the link's place below the root, not from the target:
    // elsewhere/real.desktop is listed as linked.desktop, and the linked folder gives the prefix
    // "sub-".
    EXPECT_EQ(entries[0].path, (tree.path() / "apps/linked.desktop").string());
    EXPECT_EQ(entries[1].desktopId, "sub-deep.desktop");
}

TEST(DesktopEntryCensus, AStoppedWalkReturnsAtOnce) {
    ScratchDir tree;
    tree.Write("apps/a.desktop", App("A"));
    std::stop_source stop;
    stop.request_stop();
    EXPECT_TRUE(CollectDesktopApplicationEntries({{tree.path() / "apps", false}}, stop.get_token())
                    .empty());
    // A stopped read gives no group at all, which tells it apart from a group that was read and is
    // empty.
    EXPECT_FALSE(ReadDesktopEntryGroup("[Desktop Entry]\nName=x\n", stop.get_token()).has_value());
}

TEST(ReadDesktopApplicationEntry, JudgesTypeVisibilityNameAndSize) {
    ScratchDir tree;
    struct Case {
        const char* text;
        std::optional<std::string> name;
    };
    // Blanks around the key and value are trimmed, and a missing Type is as bad as a wrong one.
    // Name[de] does not count as Name, so the file's stem org.x.App is used. In the last case the
    // group appears twice: its parts are read as one, the later Name wins and the Name in [Other]
    // is ignored.
    const Case cases[] = {
        {"[Desktop Entry]\nType = Application\nName = Spaced \n", "Spaced"},
        {"[Desktop Entry]\nType=Link\nName=L\n", std::nullopt},
        {"[Desktop Entry]\nName=NoType\n", std::nullopt},
        {"[Desktop Action new]\nType=Application\nName=Action\n", std::nullopt},
        {"[Desktop Entry]\nType=Application\nNoDisplay=yes\nName=N\n", std::nullopt},
        {"[Desktop Entry]\nType=Application\nName[de]=Deutsch\n", "org.x.App"},
        {"[Desktop Entry]\nType=Application\nName=First\n[Other]\nName=O\n[Desktop "
         "Entry]\nName=Last\n",
         "Last"},
    };
    for (const Case& c : cases) {
        const auto path = tree.Write("org.x.App.desktop", c.text);
        const auto entry = ReadDesktopApplicationEntry(path, false, {});
        ASSERT_EQ(entry.has_value(), c.name.has_value()) << c.text;
        if (entry) {
            EXPECT_EQ(entry->name, *c.name);
            EXPECT_EQ(entry->path, path.string());
        }
    }
    const std::string header = App("Big");
    // The limit of 262144 bytes is inclusive. The header ends with a newline, so the padding forms
    // one long comment line and size alone decides between this file and the next, which is a byte
    // longer.
    const auto atLimit =
        tree.Write("big.desktop", header + std::string(262144 - header.size(), '#'));
    EXPECT_TRUE(ReadDesktopApplicationEntry(atLimit, false, {}).has_value());
    const auto over = tree.Write("big.desktop", header + std::string(262145 - header.size(), '#'));
    EXPECT_FALSE(ReadDesktopApplicationEntry(over, false, {}).has_value());
}

TEST(ParseDesktopBoolean, AcceptsTrueOneAndYesInAnyCase) {
    // Surrounding white space is ignored, including the carriage return left by a CRLF line.
    for (const char* yes : {"true", " TRUE ", "1", "Yes\r"}) {
        EXPECT_TRUE(ParseDesktopBoolean(yes)) << yes;
    }
    // "on" and "y" are not accepted short forms; whatever is not recognised counts as false.
    for (const char* no : {"", "on", "false", "0", "y"}) {
        EXPECT_FALSE(ParseDesktopBoolean(no)) << no;
    }
}

}  // namespace
}  // namespace kavo::providers
