/*
 * Runs the file helpers against real entries in a scratch folder: bounded reads, modification
 * times, path prefixes, trimming and the program search. The two bounded reads share one contract,
 * either the whole content within the limit or an errno value and no content, and the listed
 * variant is checked against the plain one. Each test builds its own tree, so none depends on
 * another's files.
 */
#include "providers/apps/census_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string_view>
#include <vector>

#include "tests/providers/apps/census_test_support.h"

namespace kavo::providers {
namespace {

using test_support::ScratchDir;

TEST(ReadRegularFileBounded, ReadsAFileOfExactlyTheLimitAndRefusesOneByteMore) {
    ScratchDir tree;
    const auto exact = tree.Write("exact", std::string(40000, 'a'));
    const auto over = tree.Write("over", std::string(40001, 'a'));

    const BoundedFileContent whole = ReadRegularFileBounded(exact, 40000);
    EXPECT_TRUE(whole.complete);
    EXPECT_EQ(whole.error, 0);
    EXPECT_EQ(whole.content.size(), 40000u);

    // A file above the limit is refused as a whole; a shortened content would look like a valid
    // file to the caller.
    const BoundedFileContent refused = ReadRegularFileBounded(over, 40000);
    EXPECT_FALSE(refused.complete);
    EXPECT_EQ(refused.error, EOVERFLOW);
    EXPECT_TRUE(refused.content.empty());
}

TEST(ReadRegularFileBounded, RefusesFifosAtOnceAndFoldersAndReportsMissingFiles) {
    ScratchDir tree;
    const auto fifo = tree.path() / "fifo";
    // Opening a FIFO for reading normally blocks until a writer appears. None does here, so the
    // read has to refuse it without waiting.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto started = std::chrono::steady_clock::now();
    const BoundedFileContent fromFifo = ReadRegularFileBounded(fifo, 1024);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_EQ(fromFifo.error, EINVAL);
    EXPECT_FALSE(fromFifo.complete);

    const BoundedFileContent fromFolder = ReadRegularFileBounded(tree.path(), 1024);
    EXPECT_EQ(fromFolder.error, EINVAL);
    EXPECT_EQ(ReadRegularFileBounded(tree.path() / "missing", 1024).error, ENOENT);

    // An empty file fits even a limit of 0, so the limit itself counts as allowed.
    const BoundedFileContent empty = ReadRegularFileBounded(tree.Write("empty", ""), 0);
    EXPECT_TRUE(empty.complete);
}

// The listed read skips the type check for short files, so it must still give the checked
// read's answer for every other kind of entry, and keep one buffer across calls.
TEST(ReadListedRegularFileBoundedAt, MatchesTheCheckedReadForEveryKindOfEntry) {
    ScratchDir tree;
    // 16 bytes for the first line and 17 for the second make the 33 used in the cases below, so a
    // limit of 32 is one byte short.
    tree.Write("short", "[Desktop Entry]\nType=Application\n");
    tree.Write("empty", "");
    tree.Write("large", std::string(40000, 'b'));
    tree.Write("over", std::string(40001, 'b'));
    ASSERT_EQ(::mkfifo((tree.path() / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(tree.path() / "folder");
    const int folder = ::open(tree.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);

    struct Case {
        const char* name;
        std::uint64_t limit;
        std::int32_t error;
        std::size_t size;
    };
    // The short file comes again at the end, after the 40000-byte one, to show that nothing of
    // earlier content stays in the shared buffer's result.
    const Case cases[] = {
        {"short", 1024, 0, 33},      {"short", 32, EOVERFLOW, 0},   {"empty", 0, 0, 0},
        {"large", 40000, 0, 40000},  {"over", 40000, EOVERFLOW, 0}, {"fifo", 1024, EINVAL, 0},
        {"folder", 1024, EINVAL, 0}, {"missing", 1024, ENOENT, 0},  {"short", 1024, 0, 33}};
    std::vector<char> buffer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled beforehand so that a failing call has to clear it: the expected size is then 0,
        // not the 5 of "stale".
        std::string_view text = "stale";
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(ReadListedRegularFileBoundedAt(folder, c.name, c.limit, buffer, text), c.error);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        EXPECT_EQ(text.size(), c.size);
        const BoundedFileContent checked = ReadRegularFileBounded(tree.path() / c.name, c.limit);
        if (c.error == 0) {
            EXPECT_EQ(text, checked.content);
        }
    }
    ::close(folder);
}

TEST(FileModifiedWallClockNs, GivesNanosecondsFollowingLinksAndZeroWhenMissing) {
    ScratchDir tree;
    const auto file = tree.Write("f", "x");
    // The second entry is the modification time: 1700000000 s plus 250000 microseconds gives
    // 1700000000250000000 ns.
    const timeval times[2] = {{1700000000, 250000}, {1700000000, 250000}};
    ASSERT_EQ(::utimes(file.c_str(), times), 0);
    std::filesystem::create_symlink(file, tree.path() / "link");
    EXPECT_EQ(FileModifiedWallClockNs(file), 1700000000250000000ULL);
    // The link itself was created just now, so the old time can only come from the file it points
    // to.
    EXPECT_EQ(FileModifiedWallClockNs(tree.path() / "link"), 1700000000250000000ULL);
    EXPECT_EQ(FileModifiedWallClockNs(tree.path() / "missing"), 0u);
}

TEST(PathStartsWith, ComparesWholeComponentsWithoutNormalising) {
    struct Case {
        const char* path;
        const char* prefix;
        bool expected;
    };
    // "org.xy" begins with the text "org.x" but is a different component, so it does not match. An
    // empty prefix matches, and "." counts as a component like any other.
    const Case cases[] = {
        {"/var/lib/flatpak/app/org.x/current", "/var/lib/flatpak/app/org.x", true},
        {"/var/lib/flatpak/app/org.xy", "/var/lib/flatpak/app/org.x", false},
        {"/snap", "/snap/foo", false},
        {"/snap/foo", "", true},
        {"/a/./b", "/a/b", false},
        {"a/b", "/a", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathStartsWith(c.path, c.prefix), c.expected) << c.path << " " << c.prefix;
    }
}

TEST(TrimSpaceTabCrLf, TrimsOnlyTheFourBlanks) {
    EXPECT_EQ(TrimSpaceTabCrLf(" \t a b\r\n"), "a b");
    // Vertical tab and form feed are white space to isspace, but they stay, and so do the blanks
    // between them and the text.
    EXPECT_EQ(TrimSpaceTabCrLf("\v x \f"), "\v x \f");
    EXPECT_EQ(TrimSpaceTabCrLf(" \r\n\t"), "");
}

TEST(FindProgramOnSearchPath, TriesNonEmptyElementsInOrderAndNeverTheWorkingDirectory) {
    ScratchDir tree;
    testing::WriteExecutable(tree, "b/tool", "#!/bin/sh\n");
    // Comes earlier on the path under the same name but without execute permission, so the search
    // has to pass over it and go on to b.
    tree.Write("a/tool", "not executable");
    // The leading colons make two empty elements, which a shell would take as the working
    // directory; here they are skipped.
    const std::string path =
        "::" + (tree.path() / "a").string() + ":" + (tree.path() / "b").string();
    EXPECT_EQ(FindProgramOnSearchPath("tool", path), tree.path() / "b/tool");
    EXPECT_FALSE(FindProgramOnSearchPath("tool", "").has_value());
    // A name with a slash is refused, even though the joined path leads to an executable file.
    EXPECT_FALSE(FindProgramOnSearchPath("b/tool", tree.path().string()).has_value());

    std::string manyEmpty;
    // Fills the path with 256 elements that all name folder a, where the tool is not executable.
    // Folder b is element 257 and is not reached, so the search ends after at most 256 elements.
    for (int i = 0; i < 256; ++i) {
        manyEmpty += (tree.path() / "a").string() + ":";
    }
    EXPECT_FALSE(FindProgramOnSearchPath("tool", manyEmpty + (tree.path() / "b").string()));
}

}  // namespace
}  // namespace kavo::providers
