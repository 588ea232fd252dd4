/*
 * Checks atomic file replacement, removal, capped reading and folder listing against real files
 * and folders. Each test builds its own tree in a ScratchDir, calls one function under test, and
 * compares the outcome, often together with what is left on disk, since a stray temporary counts
 * as a failure too. Tests that depend on refused permissions build the tree first, close part of
 * it with chmod, and run the call through RunUnprivileged, because root is not held back by mode
 * bits. Their lambdas return 0 for success, and an empty result skips the test.
 */
#include "core/io/durable_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::core {
namespace {

namespace fs = std::filesystem;
using test_support::ReadFile;
using test_support::ScratchDir;
using test_support::WriteFile;

// Lists folders and links as well as files, so a leftover temporary shows up in a comparison.
// Sorting is needed because directory_iterator gives no fixed order.
std::vector<std::string> Names(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WriteFileAtomicallyTest, CreatesMissingFoldersAndReplacesContent) {
    ScratchDir scratch;
    const fs::path target = scratch / "a/b/history.json";
    ASSERT_TRUE(WriteFileAtomically(target, "first"));
    EXPECT_EQ(ReadFile(target), "first");
    // The explicit length keeps the zero byte and the y; built from the literal alone, the string
    // would end after x.
    ASSERT_TRUE(WriteFileAtomically(target, std::string("x\0y", 3)));
    EXPECT_EQ(ReadFile(target), std::string("x\0y", 3));
    ASSERT_TRUE(WriteFileAtomically(target, ""));
    EXPECT_TRUE(fs::is_regular_file(target));
    EXPECT_EQ(fs::file_size(target), 0u);
    EXPECT_EQ(Names(target.parent_path()), std::vector<std::string>{"history.json"});
}

TEST(WriteFileAtomicallyTest, WritesBareNameInCurrentFolder) {
    ScratchDir scratch;
    const fs::path previous = fs::current_path();
    // The current folder belongs to the whole process, so it is put back before the first ASSERT,
    // which could leave the test early. A bare name has an empty parent path, so there is no
    // folder to create for it.
    fs::current_path(scratch.path());
    const bool written = WriteFileAtomically("bare.txt", "content");
    fs::current_path(previous);
    ASSERT_TRUE(written);
    EXPECT_EQ(ReadFile(scratch / "bare.txt"), "content");
}

TEST(WriteFileAtomicallyTest, RefusesPathsWithoutFileName) {
    ScratchDir scratch;
    EXPECT_FALSE(WriteFileAtomically("", "x"));
    // The trailing slash leaves the path without a file name. The empty listing below shows that
    // the refusal comes before "sub" is created.
    EXPECT_FALSE(WriteFileAtomically(scratch.path() / "sub/", "x"));
    EXPECT_TRUE(Names(scratch.path()).empty());
}

TEST(WriteFileAtomicallyTest, FailedRenameLeavesNoTemporary) {
    ScratchDir scratch;
    // A file cannot be renamed over a folder, so the write gets as far as its last step and must
    // then clean up after itself.
    fs::create_directories(scratch / "target/inside");
    EXPECT_FALSE(WriteFileAtomically(scratch / "target", "x"));
    EXPECT_EQ(Names(scratch.path()), std::vector<std::string>{"target"});
}

TEST(WriteFileAtomicallyTest, TakesTheModeAndSaysWhyItFailed) {
    ScratchDir scratch;
    WriteFile(scratch / "plain", "x");
    fs::create_directories(scratch / "folder/inside");
    const AtomicWriteOptions ownerOnly{0600, {}};

    // Row by row: missing folders are created; "plain" is a regular file and cannot hold "sub"; a
    // folder cannot be replaced by a file; a path ending in a slash names no file.
    const struct {
        fs::path target;
        std::string errorPrefix;  // empty: the write succeeds
    } cases[] = {
        {scratch / "new/file", ""},
        {scratch / "plain/sub/file", "Not a directory"},
        {scratch / "folder", "rename failed: " + std::to_string(EISDIR)},
        {scratch / "dir/", "no file name in path"},
    };
    for (const auto& c : cases) {
        // Starts non-empty so that a successful call has to clear it. The prefix check cannot show
        // that, since every string starts with an empty prefix, hence the extra check under
        // "written".
        std::string error = "stale";
        const bool written = WriteFileAtomically(c.target, "content", ownerOnly, &error);
        EXPECT_EQ(written, c.errorPrefix.empty()) << c.target;
        EXPECT_TRUE(error.starts_with(c.errorPrefix)) << c.target << ": " << error;
        if (written) {
            EXPECT_TRUE(error.empty()) << c.target;
        }
    }
    struct stat info {};
    ASSERT_EQ(::stat((scratch / "new/file").c_str(), &info), 0);
    // st_mode also carries the file type, which the mask removes before the permission bits are
    // compared.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadFile(scratch / "new/file"), "content");
    // The failed rows left neither a temporary nor a "dir" folder behind, and "folder" below still
    // holds its old content.
    EXPECT_EQ(Names(scratch.path()), (std::vector<std::string>{"folder", "new", "plain"}));
    EXPECT_EQ(Names(scratch / "folder"), std::vector<std::string>{"inside"});
}

TEST(WriteFileAtomicallyTest, ConcurrentWritersEachReplaceTheWholeFile) {
    ScratchDir scratch;
    const fs::path target = scratch / "shared";
    std::atomic<int> failures{0};
    std::vector<std::thread> writers;
    for (int t = 0; t < 6; ++t) {
        // The writer number is captured by value because the loop goes on changing t. The rest is
        // captured by reference, which holds because the threads are joined before those locals go
        // away.
        writers.emplace_back([&, t] {
            // Letter and length both identify the writer: t = 3 writes 1003 times 'd'. A file
            // mixed from two writers would show a second letter or a length that does not fit its
            // first letter.
            const std::string payload(1000 + t, static_cast<char>('a' + t));
            for (int i = 0; i < 20; ++i) {
                if (!WriteFileAtomically(target, payload)) ++failures;
            }
        });
    }
    for (std::thread& writer : writers) writer.join();
    EXPECT_EQ(failures.load(), 0);
    const std::string content = ReadFile(target);
    // Must stop the test on an empty file, because the checks below read content[0].
    ASSERT_FALSE(content.empty());
    EXPECT_EQ(content, std::string(content.size(), content[0]));
    EXPECT_EQ(content.size(), 1000u + static_cast<std::size_t>(content[0] - 'a'));
    EXPECT_EQ(Names(scratch.path()), std::vector<std::string>{"shared"});
}

// A planted link or file under the temporary's name must never be written through or
// truncated; the write moves on to a fresh name.
TEST(WriteFileAtomicallyTest, NeverOpensAnExistingTemporaryName) {
    ScratchDir scratch;
    const fs::path victim = scratch / "victim";
    WriteFile(victim, "precious");
    const fs::path target = scratch / "settings.json";
    const fs::path linkName = scratch / "settings.json.tmp.1";
    const fs::path fileName = scratch / "settings.json.tmp.2";
    fs::create_symlink(victim, linkName);
    WriteFile(fileName, "someone else's");

    std::vector<fs::path> names = {linkName, fileName, scratch / "settings.json.tmp.3"};
    std::size_t next = 0;
    // Hands out the link, then the foreign file, then the free name. A fourth request would make
    // at() throw, and the count of 3 shows that both taken names were tried and passed over.
    ASSERT_TRUE(WriteFileAtomically(target, "new", [&] { return names.at(next++); }));
    EXPECT_EQ(next, 3u);
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_TRUE(fs::is_symlink(linkName));
    EXPECT_EQ(ReadFile(fileName), "someone else's");
    // The third name is gone because that temporary was renamed to the target.
    EXPECT_FALSE(fs::exists(scratch / "settings.json.tmp.3"));

    // When every name is taken the write fails and removes none of them.
    EXPECT_FALSE(WriteFileAtomically(target, "newer", [&] { return linkName; }));
    // The callback above returns the same taken name on every call, so the write has to give up
    // after a limited number of tries. The earlier content stays in place.
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_TRUE(fs::is_symlink(linkName));
}

TEST(RemoveFileIfPresentTest, RemovesFilesAndLinksButNotFolders) {
    ScratchDir scratch;
    WriteFile(scratch / "file", "x");
    WriteFile(scratch / "target", "kept");
    fs::create_symlink(scratch / "target", scratch / "link");
    // A check that follows links would take this one for a missing file and leave it there. The
    // listing at the end shows that the link itself is removed.
    fs::create_symlink(scratch / "nowhere", scratch / "dangling");
    fs::create_directory(scratch / "dir");

    EXPECT_FALSE(RemoveFileIfPresent(""));
    // A file that is already gone counts as success, while an empty path is an error.
    EXPECT_TRUE(RemoveFileIfPresent(scratch / "missing"));
    EXPECT_TRUE(RemoveFileIfPresent(scratch / "file"));
    EXPECT_TRUE(RemoveFileIfPresent(scratch / "link"));
    EXPECT_TRUE(RemoveFileIfPresent(scratch / "dangling"));
    // The folder is empty, so the refusal is about its being a folder and not about its content.
    EXPECT_FALSE(RemoveFileIfPresent(scratch / "dir"));
    EXPECT_EQ(Names(scratch.path()), (std::vector<std::string>{"dir", "target"}));
    EXPECT_EQ(ReadFile(scratch / "target"), "kept");
}

TEST(ReadWholeFileTest, ReadsUpToTheCap) {
    ScratchDir scratch;
    WriteFile(scratch / "ten", "0123456789");
    WriteFile(scratch / "eleven", "0123456789A");
    WriteFile(scratch / "empty", "");
    fs::create_directory(scratch / "dir");
    fs::create_symlink(scratch / "ten", scratch / "link");
    const std::string big(300000, 'b');
    WriteFile(scratch / "big", big);

    const struct {
        fs::path path;
        // The cap is inclusive: ten bytes pass with a cap of 10, eleven are tooLarge, and a cap of
        // 0 still accepts an empty file.
        std::uint64_t cap;
        FileReadStatus status;
        std::string bytes;
    } cases[] = {
        {scratch / "ten", 10, FileReadStatus::ok, "0123456789"},
        {scratch / "eleven", 10, FileReadStatus::tooLarge, ""},
        {scratch / "empty", 0, FileReadStatus::ok, ""},
        {scratch / "ten", 0, FileReadStatus::tooLarge, ""},
        {scratch / "link", 10, FileReadStatus::ok, "0123456789"},
        {scratch / "missing", 10, FileReadStatus::missing, ""},
        {scratch / "dir", 10, FileReadStatus::notRegularFile, ""},
        {"", 10, FileReadStatus::notRegularFile, ""},
        // The largest cap must neither overflow nor size the buffer after itself.
        {scratch / "ten", std::numeric_limits<std::uint64_t>::max(), FileReadStatus::ok,
         "0123456789"},
        {scratch / "big", std::numeric_limits<std::uint64_t>::max(), FileReadStatus::ok, big},
        {scratch / "big", big.size(), FileReadStatus::ok, big},
        {scratch / "big", big.size() - 1, FileReadStatus::tooLarge, ""},
    };
    for (const auto& c : cases) {
        const FileReadResult result = ReadWholeFile(c.path, c.cap);
        EXPECT_EQ(result.status, c.status) << c.path << " cap " << c.cap;
        // Any status other than ok comes with empty bytes, so a file over the cap yields no
        // partial content.
        EXPECT_EQ(result.bytes, c.bytes) << c.path << " cap " << c.cap;
    }
}

TEST(ReadWholeFileTest, FifoIsNotReadAndDoesNotBlock) {
    ScratchDir scratch;
    // Opening a FIFO for reading normally waits for a writer. None exists here, so a plain
    // blocking open would hang the test.
    ASSERT_EQ(::mkfifo((scratch / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(ReadWholeFile(scratch / "fifo", 10).status, FileReadStatus::notRegularFile);
}

TEST(ReadWholeFileTest, UnreadableFileIsReadFailed) {
    ScratchDir scratch;
    test_support::HandToUnprivileged(scratch.path());
    const fs::path secret = scratch / "secret";
    WriteFile(secret, "x");
    ::chmod(secret.c_str(), 0);
    // The lambda turns the comparison into 0 or 1, and the result is empty if it could not be run
    // as the other user. That has to be checked before the code is dereferenced.
    const auto code = test_support::RunUnprivileged(
        [&] { return ReadWholeFile(secret, 10).status == FileReadStatus::readFailed ? 0 : 1; });
    if (!code) GTEST_SKIP() << "could not run as an unprivileged user";
    EXPECT_EQ(*code, 0);
}

// Callers word a failure after the call that failed: a folder that may not be searched
// fails at the status query, a file that may not be read when it is opened.
TEST(ReadWholeFileTest, NamesTheCallThatFailed) {
    ScratchDir scratch;
    test_support::HandToUnprivileged(scratch.path());
    const fs::path closed = scratch / "closed";
    fs::create_directory(closed);
    WriteFile(closed / "inner", "x");
    ::chmod(closed.c_str(), 0);
    // The file lies directly in the scratch folder, which can be searched, so its status query
    // succeeds and only the open is refused. "inner" fails earlier, because its own folder is
    // closed.
    const fs::path secret = scratch / "secret";
    WriteFile(secret, "x");
    ::chmod(secret.c_str(), 0);

    // Each return value names the check that failed: 2 means the wrong step for "inner", 5 the
    // wrong error for "secret".
    const auto code = test_support::RunUnprivileged([&] {
        const FileReadResult query = ReadWholeFile(closed / "inner", 10);
        if (query.status != FileReadStatus::readFailed) return 1;
        if (query.failedStep != FileReadStep::query) return 2;
        if (query.error != std::errc::permission_denied) return 3;
        const FileReadResult open = ReadWholeFile(secret, 10);
        if (open.failedStep != FileReadStep::open) return 4;
        return open.error == std::errc::permission_denied ? 0 : 5;
    });
    if (!code) GTEST_SKIP() << "could not run as an unprivileged user";
    EXPECT_EQ(*code, 0);
}

TEST(ListRegularFilesTest, ListsRegularFilesAndLinksToThem) {
    ScratchDir scratch;
    WriteFile(scratch / "a", "1");
    WriteFile(scratch / "b", "2");
    fs::create_directory(scratch / "sub");
    fs::create_symlink(scratch / "a", scratch / "link");

    // The limit counts folder entries, not results: a, b, sub and link make four, although only
    // three are listed. With a limit of 3 the call fails instead of returning a shortened list.
    auto listed = ListRegularFiles(scratch.path(), 4);
    ASSERT_TRUE(listed);
    std::sort(listed->begin(), listed->end());
    EXPECT_EQ(*listed, (std::vector<fs::path>{scratch / "a", scratch / "b", scratch / "link"}));
    EXPECT_FALSE(ListRegularFiles(scratch.path(), 3));

    // A missing folder is an empty listing, whereas a path to a regular file or an empty path is a
    // failure.
    const auto missing = ListRegularFiles(scratch / "missing", 4);
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->empty());
    EXPECT_FALSE(ListRegularFiles(scratch / "a", 4));
    EXPECT_FALSE(ListRegularFiles("", 4));
}

// One entry that cannot be examined (a link to nothing, or into a folder this user may not
// search) is left out instead of failing the whole listing.
TEST(ListRegularFilesTest, SkipsEntriesThatCannotBeExamined) {
    ScratchDir scratch;
    test_support::HandToUnprivileged(scratch.path());
    const fs::path listed = scratch / "listed";
    fs::create_directory(listed);
    test_support::HandToUnprivileged(listed);
    WriteFile(listed / "kept", "1");
    test_support::HandToUnprivileged(listed / "kept");
    fs::create_symlink(scratch / "nowhere", listed / "dangling");
    fs::create_directory(scratch / "closed");
    WriteFile(scratch / "closed/inner", "x");
    ::chmod((scratch / "closed").c_str(), 0);
    // Creating a link does not look at its target, so this works although the folder is closed.
    // Following it later needs search permission on "closed", which the unprivileged user lacks.
    fs::create_symlink(scratch / "closed/inner", listed / "blocked");

    const auto code = test_support::RunUnprivileged([&] {
        const auto files = ListRegularFiles(listed, 10);
        // Code 1 means the whole listing failed, 2 that it came back with the wrong entries.
        if (!files) return 1;
        return *files == std::vector<fs::path>{listed / "kept"} ? 0 : 2;
    });
    if (!code) GTEST_SKIP() << "could not run as an unprivileged user";
    EXPECT_EQ(*code, 0);
}

// The same dangling link is passed over by a tolerant listing and fails a strict one.
TEST(ListRegularFilesTest, AnUnreadableEntryIsSkippedOrFailsTheListingAsAsked) {
    ScratchDir scratch;
    WriteFile(scratch / "kept", "1");
    fs::create_symlink(scratch / "nowhere", scratch / "dangling");

    const auto tolerant = ListRegularFiles(scratch.path(), 4, UnreadableEntry::skip);
    ASSERT_TRUE(tolerant);
    EXPECT_EQ(*tolerant, std::vector<fs::path>{scratch / "kept"});
    // Two entries are well within the limit of 4, so the failure can only come from the dangling
    // link. Once the link is removed, the strict listing below succeeds.
    EXPECT_FALSE(ListRegularFiles(scratch.path(), 4, UnreadableEntry::failListing));

    fs::remove(scratch / "dangling");
    const auto strict = ListRegularFiles(scratch.path(), 4, UnreadableEntry::failListing);
    ASSERT_TRUE(strict);
    EXPECT_EQ(*strict, std::vector<fs::path>{scratch / "kept"});
    const auto missing = ListRegularFiles(scratch / "missing", 4, UnreadableEntry::failListing);
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->empty());
}

}  // namespace
}  // namespace kavo::core
