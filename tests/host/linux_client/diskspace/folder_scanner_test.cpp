/*
 * Runs RunDiskScan over real directory trees built in scratch folders and checks the updates it
 * hands to its callback. The last update of a run carries the final totals, so the tests read
 * `updates.back()`; earlier ones are progress reports. Hooks let a test watch or steer the walk
 * from inside: they see streams being opened and entries examined, and can replace the clock, the
 * mount table and the rule for links in roots. Expected sizes come from measuring the created
 * files with the scanner's own size rule, which a separate table test pins with fixed numbers. The
 * pause, stop and progress checks share one large tree.
 */
#include "host/linux_client/diskspace/folder_scanner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/poll_until.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client::diskspace {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using kavo::test_support::PollUntil;
using kavo::test_support::ScratchDir;
using Updates = std::vector<std::unique_ptr<DiskScanUpdate>>;

// Runs a whole scan on plain arguments and returns its updates in the order they were sent. The
// expected size of 0 means no estimate, the null pointer means no pause flag, and the empty stop
// token can't be triggered, so the run goes to its end.
Updates Scan(const std::vector<std::string>& roots, const DiskScanHooks& hooks = {}) {
    Updates updates;
    RunDiskScan(
        roots, 0, nullptr, std::stop_token{},
        [&](std::unique_ptr<DiskScanUpdate> update) { updates.push_back(std::move(update)); },
        hooks);
    return updates;
}

// Writes `size` bytes of data; gives the path.
fs::path MakeFile(const fs::path& path, std::size_t size, mode_t mode = 0644) {
    // Creates the missing parents too, so tests can name a nested path without building its
    // folders first.
    fs::create_directories(path.parent_path());
    kavo::test_support::WriteFile(path, std::string(size, 'x'));
    ::chmod(path.c_str(), mode);
    return path;
}

// Gives the size the scan should report for a file, from its present length and block count. The
// allocation depends on the scratch file system, so tests compare against this instead of a
// constant. lstat measures a link itself, not its target.
std::uint64_t Measured(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return MeasuredFileBytes(status.st_size, static_cast<std::uint64_t>(status.st_blocks));
}

// Adds up a per-category array, to check that the categories together account for the whole total.
std::uint64_t Sum(const std::array<std::uint64_t, kDiskScanCategoryCount>& values) {
    std::uint64_t sum = 0;
    for (const std::uint64_t value : values) sum += value;
    return sum;
}

// Looks a folder up by its exact path string, so the path must be spelt as the scan reports it,
// without a trailing slash. The pointer refers into `update` and is valid only as long as that is;
// null means the folder isn't listed.
const DiskScanFolderEntry* FindFolder(const DiskScanUpdate& update, const std::string& path) {
    for (const DiskScanFolderEntry& folder : update.folders) {
        if (folder.path == path) return &folder;
    }
    return nullptr;
}

// Pins the size rule with literal numbers. Blocks are units of 512 bytes. The allocation counts
// unless it exceeds the length by more than a slack, the larger of 1 MiB and a 64th of the length;
// beyond that the length counts. For 10 bytes with 2049 blocks, 1049088 is more than 10 + 1048576,
// so the result is 10. For 2^55 blocks the product would be 2^64, which wraps to 0 in 64 bits, yet
// the length is expected.
TEST(RunDiskScan, MeasuredFileBytes) {
    struct Case {
        std::int64_t size;
        std::uint64_t blocks;
        std::uint64_t expected;
    };
    const std::vector<Case> cases = {
        {100, 8, 4096},                               // one block
        {5LL << 30, 2048, 1 << 20},                   // sparse: its allocation
        {10, 16384, 10},                              // 8 MiB preallocated: its length
        {10, 2048, 1048576},                          // exactly the 1 MiB slack over
        {10, 2049, 10},                               // one block beyond it
        {64LL << 20, (64 << 11) + 2049, 64LL << 20},  // below 67108928: slack 1 MiB
        {1LL << 30, (1 << 21) + (1 << 15), (1LL << 30) + (1LL << 24)},  // exactly length/64 over
        {1LL << 30, (1 << 21) + (1 << 15) + 1, 1LL << 30},              // one block beyond
        {-5, 8, 4096},                         // no length: 4096 <= 0 + 1 MiB
        {4096, std::uint64_t{1} << 55, 4096},  // implausible block count
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MeasuredFileBytes(c.size, c.blocks), c.expected) << c.size << " " << c.blocks;
    }
    // Without an estimate there is nothing to divide by, so the fraction stays at 0. With one it
    // is capped: 500 of 100 gives 0.99, which leaves 1.0 to a finished scan.
    EXPECT_EQ(ScanProgressFraction(5, 0), 0.0);
    EXPECT_EQ(ScanProgressFraction(50, 100), 0.5);
    EXPECT_EQ(ScanProgressFraction(500, 100), 0.99);
    // The root folder already ends in a slash, so joining must not produce "//etc".
    EXPECT_EQ(JoinScanPath("/", "etc"), "/etc");
    EXPECT_EQ(JoinScanPath("/home/a", "b"), "/home/a/b");
}

TEST(RunDiskScan, CountsEachFileOnceByItsAllocationAndFollowsNoLink) {
    const ScratchDir scratch;
    const fs::path tree = scratch / "tree";
    // Where each file must land; a second link of lib.o counts nothing.
    const std::vector<std::pair<std::string, DiskScanCategory>> files = {
        {"a.txt", DiskScanCategory::Documents},
        {"photo.JPG", DiskScanCategory::Media},
        {"bin/tool", DiskScanCategory::Applications},
        {"src/main.cpp", DiskScanCategory::Code},
        {"src/lib.o", DiskScanCategory::System},
        {"docs/report.pdf", DiskScanCategory::Documents},
        {"Viewer.app/Contents/readme.txt", DiskScanCategory::Applications},
        {"empty/zero.txt", DiskScanCategory::Documents},
        {"sparse.bin", DiskScanCategory::Other},
        {"prealloc.db", DiskScanCategory::System},
    };
    MakeFile(tree / "a.txt", 5000);
    MakeFile(tree / "photo.JPG", 20000);
    MakeFile(tree / "bin/tool", 3000, 0755);
    MakeFile(tree / "src/main.cpp", 100);
    MakeFile(tree / "src/lib.o", 9000);
    // Both names lead to the same inode. The order in which the directory returns them decides
    // which one the scan meets first, so the checks below accept either name.
    fs::create_hard_link(tree / "src/lib.o", tree / "src/lib-link.o");
    MakeFile(tree / "docs/report.pdf", 70000);
    MakeFile(tree / "Viewer.app/Contents/readme.txt", 300);
    MakeFile(tree / "empty/zero.txt", 0);
    {
        // 5 GiB long, 1 MiB written; 10 bytes with 8 MiB reserved behind them.
        const int sparse = ::open((tree / "sparse.bin").c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(sparse, 0);
        // Sets the length without allocating any blocks, which makes the file sparse.
        ASSERT_EQ(::ftruncate(sparse, 5LL << 30), 0);
        const std::string mebibyte(1 << 20, 's');
        // Writing at offset 1 GiB leaves holes on both sides, so only about 1 MiB is allocated out
        // of the 5 GiB length.
        ASSERT_EQ(::pwrite(sparse, mebibyte.data(), mebibyte.size(), 1 << 30), 1 << 20);
        ::close(sparse);
        MakeFile(tree / "prealloc.db", 10);
        const int reserved = ::open((tree / "prealloc.db").c_str(), O_WRONLY);
        ASSERT_GE(reserved, 0);
        // FALLOC_FL_KEEP_SIZE reserves blocks but leaves the length at 10 bytes. The allocation of
        // 8 MiB is then far above the 1 MiB slack, so the file must count as 10 bytes.
        if (::fallocate(reserved, FALLOC_FL_KEEP_SIZE, 0, 8 << 20) != 0) {
            ::close(reserved);
            GTEST_SKIP() << "the scratch file system cannot preallocate";
        }
        ::close(reserved);
        const int big = ::open((scratch / "outside.bin").c_str(), O_CREAT | O_WRONLY, 0644);
        // Mode 0 extends the length as well and allocates real blocks. Following the link to this
        // file would therefore add 64 MiB to the total and be hard to miss.
        ASSERT_EQ(::fallocate(big, 0, 0, 64 << 20), 0);
        ::close(big);
    }
    // Four ways a link could spoil the count: a large file outside the tree, a large foreign
    // directory, a cycle back to the root, and a step up to the parent. A walk that followed the
    // last two would meet its own folders again.
    fs::create_symlink(scratch / "outside.bin", tree / "big-link.bin");
    fs::create_directory_symlink("/usr", tree / "system-link");
    fs::create_directory_symlink(tree, tree / "loop");
    fs::create_directory_symlink("..", tree / "src/up");

    // The root is given with a trailing slash, while the lookups below use the path without it, so
    // the scan has to normalise the spelling.
    const Updates updates = Scan({tree.string() + "/"});
    // A tree this small is done before a progress update falls due, so the final update is the
    // only one.
    ASSERT_EQ(updates.size(), 1u);
    const DiskScanUpdate& result = *updates.back();
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.progress, 1.0);

    std::uint64_t total = 0;
    std::array<std::uint64_t, kDiskScanCategoryCount> categoryBytes{};
    std::array<std::uint64_t, kDiskScanCategoryCount> categoryCounts{};
    std::vector<std::pair<std::uint64_t, std::string>> expectedFiles;
    for (const auto& [relative, category] : files) {
        const std::uint64_t bytes = Measured(tree / relative);
        total += bytes;
        // The enum value is the index into the per-category arrays, in the expectation as in the
        // result.
        categoryBytes[static_cast<int>(category)] += bytes;
        ++categoryCounts[static_cast<int>(category)];
        expectedFiles.emplace_back(bytes, relative);
    }
    // Ten files, although the tree holds eleven names of regular files: the second name of lib.o
    // and the symbolic links add nothing.
    EXPECT_EQ(result.fileCount, files.size());
    EXPECT_EQ(result.totalBytes, total);
    EXPECT_EQ(result.categoryBytes, categoryBytes);
    EXPECT_EQ(result.categoryCounts, categoryCounts);
    EXPECT_EQ(Sum(result.categoryBytes), result.totalBytes);
    EXPECT_EQ(result.unreadableFolders + result.unmeasuredItems, 0u);
    EXPECT_TRUE(result.omissions.empty());

    // Largest first; the hard link listed once, under whichever name came first.
    ASSERT_EQ(result.files.size(), files.size());
    std::vector<std::pair<std::uint64_t, std::string>> listed;
    for (std::size_t i = 0; i < result.files.size(); ++i) {
        const DiskScanFileEntry& file = result.files[i];
        if (i > 0) {
            EXPECT_GE(result.files[i - 1].bytes, file.bytes);
        }
        std::string relative = fs::path(file.path).lexically_relative(tree).string();
        // Maps the second name back to the first, so the comparison holds whichever one the scan
        // listed.
        if (relative == "src/lib-link.o") relative = "src/lib.o";
        EXPECT_EQ(file.name, fs::path(file.path).filename().string());
        listed.emplace_back(file.bytes, relative);
    }
    // Files of equal size may be listed in any order. The loop above has already checked the
    // descending order, so both lists are sorted here and compared as sets of size and name.
    std::sort(listed.begin(), listed.end());
    std::sort(expectedFiles.begin(), expectedFiles.end());
    EXPECT_EQ(listed, expectedFiles);
    for (const DiskScanFileEntry& file : result.files) {
        if (file.name == "sparse.bin") {
            // The upper bound leaves room for blocks the file system may add to the 1 MiB of data,
            // but excludes the 5 GiB length.
            EXPECT_GE(file.bytes, 1u << 20);
            EXPECT_LT(file.bytes, 2u << 20);
        }
        if (file.name == "prealloc.db") {
            EXPECT_EQ(file.bytes, 10u);
        }
    }

    const DiskScanFolderEntry* root = FindFolder(result, tree.string());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name, "tree");
    // `bytes` covers the whole subtree while `fileCount` covers only direct children: here a.txt,
    // photo.JPG, sparse.bin and prealloc.db.
    EXPECT_EQ(root->bytes, total);
    EXPECT_EQ(root->fileCount, 4u) << "only the files directly inside";
    EXPECT_EQ(root->depth, 0);
    const DiskScanFolderEntry* contents =
        FindFolder(result, (tree / "Viewer.app/Contents").string());
    ASSERT_NE(contents, nullptr);
    // Depth counts from the root at 0: Viewer.app is 1 and Contents is 2.
    EXPECT_EQ(contents->depth, 2);
    // main.cpp and one of the two names of lib.o; counting both names would give 3.
    EXPECT_EQ(FindFolder(result, (tree / "src").string())->fileCount, 2u);
    EXPECT_EQ(FindFolder(result, (tree / "empty").string()), nullptr) << "0 bytes: not listed";
    // The root, bin, src, docs, Viewer.app and Viewer.app/Contents. Viewer.app has no file
    // directly inside but is listed for the bytes below it.
    EXPECT_EQ(result.folders.size(), 6u);
    for (std::size_t i = 1; i < result.folders.size(); ++i) {
        EXPECT_GE(result.folders[i - 1].bytes, result.folders[i].bytes);
    }
}

// Lists the descriptors of this process that are open on something below `folder`.
int OpenDescriptorsBelow(const fs::path& folder) {
    int count = 0;
    std::error_code error;
    // Each entry of /proc/self/fd is a link to what the descriptor has open. The iterator's own
    // descriptor points into /proc, so it doesn't count itself. A link that can't be read is
    // skipped.
    for (const fs::directory_entry& fd : fs::directory_iterator("/proc/self/fd", error)) {
        const fs::path target = fs::read_symlink(fd.path(), error);
        if (!error && target.string().starts_with(folder.string())) ++count;
    }
    return count;
}

TEST(RunDiskScan, WalksAFortyLevelChainWithAtMostThirtyTwoStreams) {
    const ScratchDir scratch;
    const fs::path chain = scratch / "chain";
    // Level 0 is the chain folder itself, so there are 41 folders with one file each, more than
    // the 32 streams allowed at once.
    fs::path level = chain;
    MakeFile(level / "f.txt", 1);
    for (int depth = 1; depth <= 40; ++depth) {
        level /= "l" + std::to_string(depth);
        MakeFile(level / "f.txt", 1);
    }
    int opened = 0;
    int mostOpen = 0;
    DiskScanHooks hooks;
    // Takes the count at each opening of a stream, the moments at which the number of open
    // descriptors can grow.
    hooks.streamOpened = [&](const std::string&) {
        ++opened;
        mostOpen = std::max(mostOpen, OpenDescriptorsBelow(chain));
    };
    const Updates updates = Scan({chain.string()}, hooks);
    const DiskScanUpdate& result = *updates.back();
    EXPECT_LE(mostOpen, 32);
    // Opening each of the 41 folders once would give exactly 41, so a higher number proves that
    // some were closed and opened again.
    EXPECT_GT(opened, 41) << "the shallow folders were parked and reopened";
    EXPECT_EQ(result.fileCount, 41u) << "nothing counted twice after a reopen";
    EXPECT_EQ(result.totalBytes, 41 * Measured(chain / "f.txt"));
    EXPECT_EQ(result.folders.size(), 41u);
    // Folders are sorted by size, and each level holds one file less than the one above. The root
    // with 41 files comes first and l40 with a single file last, which fixes both ends of the
    // list.
    EXPECT_EQ(result.folders.back().depth, 40);
    EXPECT_EQ(result.folders.back().path, level.string());
    EXPECT_EQ(result.folders.front().path, chain.string());
    EXPECT_FALSE(result.nestingLimitReached);
    EXPECT_EQ(result.unreadableFolders, 0u);
    // The scan has to close its streams by the time it returns, the reopened ones included.
    EXPECT_EQ(OpenDescriptorsBelow(chain), 0);
}

// A parked folder whose way the user swapped for a link while the walk was deeper down: the
// walk comes back to it without following the link, and counts nothing behind it.
TEST(RunDiskScan, AParkedFolderIsReopenedWithoutFollowingALinkOnTheWay) {
    const ScratchDir scratch;
    const fs::path chain = scratch / "chain";
    // The chain folder itself gets no file here, so the real tree holds 40 files, one in each of
    // l1 to l40.
    fs::path level = chain;
    for (int depth = 1; depth <= 40; ++depth) {
        level /= "l" + std::to_string(depth);
        MakeFile(level / "f.txt", 1);
    }
    // The same chain elsewhere, each level holding many more files than the walk left behind.
    const fs::path elsewhere = scratch / "elsewhere";
    fs::path copy = elsewhere;
    // The copy repeats the folder names l1 to l40, so a path reopened through the swapped link
    // would resolve at every level and lead to the planted files.
    for (int depth = 1; depth <= 40; ++depth) {
        copy /= "l" + std::to_string(depth);
        for (int file = 0; file < 20; ++file)
            MakeFile(copy / ("planted" + std::to_string(file)), 1);
    }
    bool swapped = false;
    DiskScanHooks hooks;
    hooks.streamOpened = [&](const std::string& path) {
        // Acts once, when the deepest folder opens. With 41 folders on the way and at most 32
        // streams, the shallow ones are parked by then and must be reopened on the way back.
        if (swapped || !path.ends_with("/l40")) return;
        // Descriptors that are still open keep pointing at the moved folders, so the swap shows
        // only where the walk goes back by path.
        fs::rename(chain / "l1", scratch / "l1.moved");
        fs::create_directory_symlink(elsewhere / "l1", chain / "l1");
        swapped = true;
    };
    const Updates updates = Scan({chain.string()}, hooks);
    ASSERT_TRUE(swapped);
    const DiskScanUpdate& result = *updates.back();
    // An upper bound, not an exact count, because entries still unread in a folder that can't be
    // reopened are lost.
    EXPECT_LE(result.fileCount, 40u) << "nothing behind the link is counted";
    for (const DiskScanFileEntry& file : result.files)
        EXPECT_EQ(file.name.find("planted"), std::string::npos) << file.path;
    EXPECT_GE(result.unreadableFolders, 1u);
    ASSERT_FALSE(result.omissions.empty());
    // This is the system's text for ELOOP, the error Linux gives when an open that must not follow
    // links runs into one. It shows that the link itself was refused, not that the folder was
    // missing.
    EXPECT_NE(result.omissions.front().find(": Too many levels of symbolic links"),
              std::string::npos)
        << result.omissions.front();
}

// Where the run does not follow links on the way to a root (an elevated run), a root reached
// through one, at its end or further up, is refused as such; the same roots are followed where
// it does.
TEST(RunDiskScan, ARootReachedThroughALinkIsRefusedWhereLinksAreNotFollowed) {
    const ScratchDir scratch;
    const fs::path real = scratch / "real";
    MakeFile(real / "tree/a.bin", 100);
    fs::create_directory_symlink(real / "tree", scratch / "tree-link");
    fs::create_directory_symlink(real, scratch / "real-link");
    struct Case {
        fs::path root;
        bool throughLink;
    };
    // The trailing slash and the ".." step involve no link, so they must pass under both settings.
    // The last two cases have the link at the end of the path and in the middle of it.
    const Case cases[] = {
        {real / "tree", false},
        {real / "tree" / "", false},
        {real / "tree/../tree", false},
        {scratch / "tree-link", true},
        {scratch / "real-link/tree", true},
    };
    for (const Case& c : cases) {
        for (const ScanRootLinks links : {ScanRootLinks::follow, ScanRootLinks::refuse}) {
            const std::string root = c.root.string();
            SCOPED_TRACE(root + (links == ScanRootLinks::refuse ? " (refused links)" : ""));
            DiskScanHooks hooks;
            hooks.rootLinks = links;
            const Updates updates = Scan({root}, hooks);
            const DiskScanUpdate& result = *updates.back();
            // Only a root with a link on its way, scanned with links refused, takes the checks
            // below. The other seven of the ten combinations must find the single file.
            if (links == ScanRootLinks::follow || !c.throughLink) {
                EXPECT_EQ(result.fileCount, 1u);
                EXPECT_EQ(result.unreadableFolders, 0u);
                continue;
            }
            EXPECT_EQ(result.fileCount, 0u);
            EXPECT_TRUE(result.folders.empty() && result.files.empty());
            EXPECT_EQ(result.unreadableFolders, 1u);
            // A refused link is reported as an unreadable folder but must not be taken for missing
            // permission. The path is reported as the caller spelt it.
            EXPECT_FALSE(result.permissionDenied);
            EXPECT_EQ(result.unreadableFolderPaths, std::vector<std::string>{root});
            EXPECT_EQ(
                result.omissions,
                std::vector<std::string>{root + ": The path leads through a symbolic link, which a "
                                                "scan run as administrator does not follow."});
        }
    }
}

TEST(RunDiskScan, ReportsAFolderItCannotOpen) {
    const ScratchDir scratch;
    ::chmod(scratch.path().c_str(), 0755);
    const fs::path tree = scratch / "tree";
    MakeFile(tree / "kept.txt", 10);
    MakeFile(tree / "locked/hidden.txt", 10);
    ::chmod((tree / "locked").c_str(), 0);
    const std::string locked = (tree / "locked").string();
    // Root ignores permission bits and could open the folder in spite of mode 0, so the scan runs
    // without privileges. The checks return distinct codes in place of test assertions, so the
    // code names the check that failed; 0 means all held.
    const std::optional<int> outcome = kavo::test_support::RunUnprivileged([&] {
        const Updates updates = Scan({tree.string()});
        const DiskScanUpdate& result = *updates.back();
        if (result.unreadableFolders != 1) return 1;
        if (!result.permissionDenied) return 2;
        if (result.unreadableFolderPaths != std::vector<std::string>{locked}) return 3;
        if (result.omissions != std::vector<std::string>{locked + ": Permission denied"}) return 4;
        if (result.fileCount != 1 || FindFolder(result, locked) != nullptr) return 5;
        // An unreadable folder doesn't make the scan incomplete; only the omission records it.
        if (!result.complete) return 6;
        return 0;
    });
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(*outcome, 0);
}

TEST(RunDiskScan, EmptyMissingAndOverlappingRoots) {
    // No roots is a valid request: it still ends in one final update, complete and with nothing in
    // it.
    const Updates none = Scan({});
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0]->fileCount + none[0]->totalBytes + none[0]->unreadableFolders, 0u);
    EXPECT_TRUE(none[0]->files.empty() && none[0]->folders.empty());
    EXPECT_EQ(none[0]->progress, 1.0);
    EXPECT_TRUE(none[0]->complete);

    const ScratchDir scratch;
    const fs::path tree = scratch / "tree";
    MakeFile(tree / "sub/a.txt", 10);
    MakeFile(tree / "b.txt", 10);
    MakeFile(scratch / "plain.txt", 10);
    const std::string missing = (scratch / "missing").string();
    // `sub` lies inside `tree`, and `tree` appears twice in different spellings, yet a.txt and
    // b.txt are counted once each. A missing root and a root that is a plain file are reported,
    // and the rest of the scan goes on.
    const Updates updates = Scan({(tree / "sub").string(), tree.string(), tree.string() + "//",
                                  missing, (scratch / "plain.txt").string()});
    const DiskScanUpdate& result = *updates.back();
    EXPECT_EQ(result.fileCount, 2u) << "each file once";
    EXPECT_EQ(result.unreadableFolders, 2u);
    EXPECT_EQ(result.unreadableFolderPaths,
              (std::vector<std::string>{missing, (scratch / "plain.txt").string()}));
    EXPECT_EQ(result.omissions,
              (std::vector<std::string>{missing + ": No such file or directory",
                                        (scratch / "plain.txt").string() + ": Not a directory"}));
    EXPECT_FALSE(result.permissionDenied);
}

// A mount point the table gives another file system is left out before anything asks its file
// system a thing: the mount of a server that went away would never answer. Mounts of the root's
// own file system are walked as folders. The table names real paths, whichever way the root
// is spelt.
TEST(RunDiskScan, LeavesMountPointsOfOtherFileSystemsUnexamined) {
    const ScratchDir scratch;
    const fs::path tree = scratch / "tree";
    MakeFile(tree / "a.bin", 100);
    MakeFile(tree / "share/remote.bin", 100);
    MakeFile(tree / "bound/local.bin", 100);
    MakeFile(tree / "deep/nfs/remote.bin", 100);
    MakeFile(tree / "deep/kept.bin", 100);
    fs::create_directory_symlink(tree, scratch / "link");
    // The scratch path may itself contain links, so the table entries are built from the resolved
    // path. realpath allocates the result, which is copied into a string before it is freed.
    char* real = ::realpath(tree.c_str(), nullptr);
    ASSERT_NE(real, nullptr);
    const std::string realTree = real;
    ::free(real);
    struct stat treeStatus {};
    ASSERT_EQ(::stat(tree.c_str(), &treeStatus), 0);
    // Every entry gets the same file system type, even the ones on the root's own device. Only the
    // device numbers tell them apart, so they must decide what is walked.
    const auto mount = [](std::string point, std::uint32_t major, std::uint32_t minor) {
        providers::MountInfoEntry entry;
        entry.mountPoint = std::move(point);
        entry.fsType = "fuse.sshfs";
        entry.major = major;
        entry.minor = minor;
        return entry;
    };
    // Nothing is really mounted: the remote files are ordinary ones that would be counted if the
    // scan entered those folders. The last entry begins with the same characters as the tree but
    // lies beside it, so it must not affect the scan.
    const std::vector<providers::MountInfoEntry> table = {
        mount("/", ::major(treeStatus.st_dev), ::minor(treeStatus.st_dev)),
        mount(realTree + "/share", 0, 4242),
        mount(realTree + "/bound", ::major(treeStatus.st_dev), ::minor(treeStatus.st_dev)),
        mount(realTree + "/deep/nfs", 0, 4243),
        mount(realTree + "x/elsewhere", 0, 4244),
    };
    for (const fs::path& root : {tree, scratch / "link", tree / ""}) {
        SCOPED_TRACE(root.string());
        std::vector<std::string> examined;
        DiskScanHooks hooks;
        hooks.readMounts = [&] { return table; };
        hooks.entryExamined = [&](const std::string& path) { examined.push_back(path); };
        const Updates updates = Scan({root.string()}, hooks);
        const DiskScanUpdate& result = *updates.back();
        EXPECT_EQ(result.fileCount, 3u) << "a.bin, bound/local.bin and deep/kept.bin";
        EXPECT_EQ(result.unreadableFolders + result.unmeasuredItems, 0u);
        EXPECT_TRUE(result.omissions.empty());
        EXPECT_TRUE(result.complete);
        // Checks the mount points themselves as well as their contents, since examining the mount
        // point alone could already hang on a dead server.
        for (const std::string& path : examined) {
            EXPECT_FALSE(path.ends_with("/share") || path.ends_with("/nfs") ||
                         path.find("remote") != std::string::npos)
                << path;
        }
        // The bound folder must have been examined. Without this, a hook that recorded nothing
        // would pass the loop above.
        EXPECT_NE(std::find_if(examined.begin(), examined.end(),
                               [](const std::string& path) { return path.ends_with("/bound"); }),
                  examined.end());
    }
}

// Another file system mounted inside the tree is neither entered nor reported, and the real
// mount table keeps the scan from even examining it. Needs a mount namespace of its own, so it
// runs in a child.
TEST(RunDiskScan, StaysOnTheRootsFileSystem) {
    const ScratchDir scratch;
    const fs::path tree = scratch / "tree";
    MakeFile(tree / "a.txt", 10);
    fs::create_directories(tree / "mounted");
    // The mount exists only in the child's namespace, so the parent has nothing to unmount. The
    // child leaves through _exit, which runs no destructors, so its copy of `scratch` is not
    // destroyed there.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A new namespace may still share mount events with the one it came from, so all mounts
        // are made private before the tmpfs is added. Each step needs privileges; the code 77
        // tells the parent to skip instead of fail.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", (tree / "mounted").c_str(), "tmpfs", 0, "size=4m") != 0) {
            ::_exit(77);
        }
        // Written after the mount, so the file lives on the tmpfs and would raise the count to 2
        // if the scan went in.
        MakeFile(tree / "mounted/inside.txt", 1000);
        bool examinedTheMount = false;
        DiskScanHooks hooks;
        hooks.entryExamined = [&](const std::string& path) {
            examinedTheMount = examinedTheMount || path.ends_with("/mounted");
        };
        const Updates updates = Scan({tree.string()}, hooks);
        const DiskScanUpdate& result = *updates.back();
        const bool stayed = result.fileCount == 1 && result.unreadableFolders == 0 &&
                            result.omissions.empty() && result.folders.size() == 1 &&
                            !examinedTheMount;
        ::_exit(stayed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private mount namespace allowed here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A tree of 200,000 files in 2,000 folders: long enough a scan to pause, stop and report
// progress in. One file in ten holds a byte.
constexpr int kFolders = 2000;
constexpr int kFilesPerFolder = 100;
constexpr std::uint64_t kLargeTreeFiles = std::uint64_t{kFolders} * kFilesPerFolder;

void MakeLargeTree(const fs::path& root) {
    for (int folder = 0; folder < kFolders; ++folder) {
        // Groups of 100 folders: folder 1234 becomes g12/f1234. With 20 groups and the root, the
        // walk opens 2021 folders.
        const fs::path dir =
            root / ("g" + std::to_string(folder / 100)) / ("f" + std::to_string(folder));
        fs::create_directories(dir);
        for (int file = 0; file < kFilesPerFolder; ++file) {
            const std::string path = (dir / (std::to_string(file) + ".dat")).string();
            const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            // Ten files in each folder, 20,000 in all, get a byte; the others stay empty but still
            // count as files.
            if (fd >= 0 && file % 10 == 0) {
                [[maybe_unused]] const ssize_t written = ::write(fd, "x", 1);
            }
            if (fd >= 0) ::close(fd);
        }
    }
}

// Checks the spacing of progress updates on a simulated clock, then the final totals and the
// limits on the lists.
void ReportsProgressAtMostEveryHalfSecond(const fs::path& root) {
    // A slow disk on the scan's own clock: each folder takes a millisecond to open, so the walk
    // lasts over two seconds however busy the machine is.
    Clock::time_point scanClock = Clock::now();
    DiskScanHooks hooks;
    // The clock moves only here. 2021 folders make about 2.02 seconds, enough for updates near
    // 500, 1000, 1500 and 2000 ms.
    hooks.streamOpened = [&](const std::string&) { scanClock += 1ms; };
    hooks.now = [&] { return scanClock; };
    const std::uint64_t expected = 20000 * 4096 / 2;  // an estimate that falls short
    std::vector<Clock::time_point> times;
    Updates updates;
    const Clock::time_point start = scanClock;
    RunDiskScan(
        {root.string()}, expected, nullptr, std::stop_token{},
        [&](std::unique_ptr<DiskScanUpdate> update) {
            times.push_back(scanClock);
            updates.push_back(std::move(update));
        },
        hooks);
    ASSERT_GE(updates.size(), 4u) << "at least three progress updates and the final one";
    Clock::time_point previous = start;
    // Leaves out the last update, which is sent when the scan ends and needn't keep the interval.
    for (std::size_t i = 0; i + 1 < updates.size(); ++i) {
        EXPECT_FALSE(updates[i]->complete);
        EXPECT_LE(updates[i]->progress, 0.99);
        EXPECT_GE(times[i] - previous, 500ms) << "update " << i;
        // The clock moves in steps of 1 ms, so an update that is due can be late by one step at
        // most.
        EXPECT_LE(times[i] - previous, 501ms) << "update " << i << " is not held back";
        if (i > 0) {
            EXPECT_GE(updates[i]->fileCount, updates[i - 1]->fileCount);
        }
        previous = times[i];
    }
    const DiskScanUpdate& result = *updates.back();
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.progress, 1.0);
    EXPECT_EQ(result.fileCount, kLargeTreeFiles);
    // The lists are capped at 1000 files and 512 folders, though the tree holds more of both; the
    // totals still cover everything.
    EXPECT_EQ(result.files.size(), 1000u);
    EXPECT_EQ(result.folders.size(), 512u);
    EXPECT_EQ(Sum(result.categoryCounts), result.fileCount);
}

void PausesInPlaceAndStopsFromTheCallback(const fs::path& root) {
    // The atomics are shared between the worker and the test thread while the scan runs.
    // `stoppedOn` and `final` are plain pointers because the test reads them only after the join.
    std::atomic<bool> paused{false};
    std::atomic<bool> resumed{false};
    std::atomic<int> foldersOpened{0};
    std::atomic<int> updateCount{0};
    std::atomic<int> pausePolls{0};
    std::stop_source stop;
    std::unique_ptr<DiskScanUpdate> stoppedOn;
    std::unique_ptr<DiskScanUpdate> final;
    DiskScanHooks hooks;
    hooks.streamOpened = [&](const std::string&) {
        // Pausing from inside the walk stops it at a known place, well before the end, however
        // fast the machine is.
        if (++foldersOpened == 50) paused = true;
    };
    hooks.pausePolled = [&] { ++pausePolls; };
    std::jthread worker([&] {
        RunDiskScan(
            {root.string()}, 0, &paused, stop.get_token(),
            [&](std::unique_ptr<DiskScanUpdate> update) {
                ++updateCount;
                // Updates before the resume are only counted. The first one after it is kept and
                // requests the stop; what follows lands in `final`.
                if (stoppedOn) {
                    final = std::move(update);
                } else if (resumed) {
                    stoppedOn = std::move(update);
                    stop.request_stop();
                }
            },
            hooks);
    });
    ASSERT_TRUE(PollUntil([&] { return pausePolls >= 1; })) << "the walk never paused";
    const int updatesWhilePaused = updateCount;
    const int foldersWhilePaused = foldersOpened;
    // Five sleeps of the pause poll: over half a second since the last update.
    ASSERT_TRUE(PollUntil([&] { return pausePolls >= 6; }));
    EXPECT_EQ(updateCount, updatesWhilePaused) << "a paused scan sends nothing";
    EXPECT_EQ(foldersOpened, foldersWhilePaused) << "and does not move";

    // So the first file counted after the resume reports; the callback then stops the scan.
    resumed = true;
    // `resumed` is set before the pause is lifted. In the other order the worker could send an
    // update while the flag was still false, and the callback would not stop the scan on it.
    paused = false;
    const int pollsAtResume = pausePolls;
    worker.join();
    // A look that read the flag before the resume may still count; the next one resumes.
    EXPECT_LE(pausePolls - pollsAtResume, 1) << "the next look at the flag resumes";
    ASSERT_NE(stoppedOn, nullptr);
    ASSERT_NE(final, nullptr);
    EXPECT_FALSE(stoppedOn->complete);
    EXPECT_FALSE(final->complete);
    EXPECT_LE(final->progress, 0.99);
    EXPECT_LE(final->fileCount - stoppedOn->fileCount, 1u) << "the stop ends within one entry";
    // Shows that the stop really cut the walk short and that it didn't simply reach its end.
    EXPECT_LT(final->fileCount, kLargeTreeFiles);
}

// Starts with the pause flag already set, so the scan waits before it has counted a file, and then
// asks it to stop.
void NoticesAStopWhilePaused(const fs::path& root) {
    std::atomic<bool> paused{true};
    std::atomic<int> pausePolls{0};
    std::stop_source stop;
    Updates updates;
    DiskScanHooks hooks;
    hooks.pausePolled = [&] { ++pausePolls; };
    std::jthread worker([&] {
        RunDiskScan(
            {root.string()}, 0, &paused, stop.get_token(),
            [&](std::unique_ptr<DiskScanUpdate> update) { updates.push_back(std::move(update)); },
            hooks);
    });
    ASSERT_TRUE(PollUntil([&] { return pausePolls >= 1; }));
    // The pause flag stays set, so the wait itself has to watch for the stop; otherwise the join
    // below would never return.
    stop.request_stop();
    const int pollsAtStop = pausePolls;
    worker.join();
    EXPECT_LE(pausePolls - pollsAtStop, 1) << "the next look at the flag sees the stop";
    // A stopped scan still sends one final update, marked incomplete.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_FALSE(updates[0]->complete);
    EXPECT_EQ(updates[0]->fileCount, 0u);
}

// Building the tree is the costly part, so the three checks share it; none of them changes it. A
// failed ASSERT in a helper leaves only that helper, so the following checks still run.
TEST(RunDiskScanLargeTree, ReportsPausesAndStopsOverTwoHundredThousandFiles) {
    const ScratchDir scratch;
    const fs::path root = scratch / "large";
    MakeLargeTree(root);
    {
        SCOPED_TRACE("progress cadence");
        ReportsProgressAtMostEveryHalfSecond(root);
    }
    {
        SCOPED_TRACE("pause, resume and a stop from the callback");
        PausesInPlaceAndStopsFromTheCallback(root);
    }
    {
        SCOPED_TRACE("a stop while paused");
        NoticesAStopWhilePaused(root);
    }
}

}  // namespace
}  // namespace kavo::host::linux_client::diskspace
