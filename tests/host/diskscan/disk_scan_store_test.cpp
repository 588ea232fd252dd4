/*
 * Exercises the history of scans kept in a folder: saving, listing, loading and removing, with a
 * snapshot document and a summary document for each scan, both found through its id. The summary
 * is derived data, which listing writes again from the snapshot when it is missing or wrong. A
 * save reports failure as a sentence and success as no value, and it also trims the history to the
 * newest twenty. The tests run on real files in a scratch folder, so modes, links, size limits and
 * a killed process are checked as the file system shows them.
 */
#include "host/diskscan/disk_scan_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "host/diskscan/disk_scan_documents.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::diskscan {
namespace {

namespace fs = std::filesystem;
using test_support::ReadFile;
using test_support::ScratchDir;
using test_support::WriteFile;

// Builds a well-formed id from a small non-negative number: 21 gives
// 00000015-0000-4000-8000-000000000015. The digits are hexadecimal and padded with zeros, so ids
// sort as text in the order of their numbers. The 36 characters and the terminator fit the buffer.
std::string IdNumber(int n) {
    char id[40];
    std::snprintf(id, sizeof id, "%08x-0000-4000-8000-%012x", n, n);
    return id;
}

// Equal arguments give equal snapshots, so tests compare what they read back with a fresh call
// instead of keeping a copy. The finish time is a parameter because listing order and trimming
// depend on it; the start is always 10 seconds earlier.
DiskScanSnapshot Snapshot(int n, std::int64_t finished) {
    DiskScanSnapshot snapshot;
    snapshot.id = IdNumber(n);
    snapshot.rootPath = "/home/ann/" + std::to_string(n);
    snapshot.started = finished - 10;
    snapshot.finished = finished;
    snapshot.totalBytes = 1000u + n;
    snapshot.fileCount = 3;
    snapshot.categoryBytes = {1, 2, 3, 4, 5, 6, 7};
    snapshot.folders = {{"a", "/home/ann/a", 900, 2, 1}};
    snapshot.files = {{"b.txt", "/home/ann/a/b.txt", 800, DiskScanCategory::Documents}};
    return snapshot;
}

class DiskScanStoreTest : public ::testing::Test {
  protected:
    // Only names the folder inside the scratch directory and does not create it, so the first save
    // in a test has to.
    DiskScanStoreTest() { store.folder = scratch / "DiskScans"; }

    // Keeps the order of the listing, so callers can check sorting as well as content.
    std::vector<std::string> ListedIds() const {
        std::vector<std::string> ids;
        for (const DiskScanSummary& summary : ListDiskScanHistory(store).summaries) {
            ids.push_back(summary.id);
        }
        return ids;
    }

    ScratchDir scratch;
    DiskScanStore store;
};

TEST_F(DiskScanStoreTest, AnAbsentFolderListsEmptyAndTheFirstSaveMakesIt) {
    // A folder that does not exist yet counts as an empty history, with no unreadable entry.
    EXPECT_EQ(ListDiskScanHistory(store), DiskScanHistoryListing{});
    EXPECT_EQ(SaveDiskScan(store, Snapshot(1, 5000)), std::nullopt);
    const DiskScanHistoryListing listing = ListDiskScanHistory(store);
    ASSERT_EQ(listing.summaries.size(), 1u);
    EXPECT_EQ(listing.summaries[0], SummaryOf(Snapshot(1, 5000)));
    EXPECT_TRUE(listing.unreadable.empty());
    const DiskScanLoadResult loaded = LoadDiskScan(store, IdNumber(1));
    EXPECT_EQ(loaded.snapshot, Snapshot(1, 5000));
    EXPECT_EQ(loaded.error, "");
}

// Saved scans name the user's files: others may neither list the folder nor read a document,
// whatever the umask.
TEST_F(DiskScanStoreTest, TheFolderAndItsDocumentsAreTheOwnersAlone) {
    // With a umask of 0 the system clears no permission bits, so the modes found below are the
    // store's own doing. The umask belongs to the whole process, so it is put back before the
    // first assertion that could leave the test early.
    const mode_t previous = ::umask(0);
    const std::optional<std::string> error = SaveDiskScan(store, Snapshot(1, 100));
    ::umask(previous);
    ASSERT_EQ(error, std::nullopt);
    // Looks at the entry itself and does not follow a link. The mask drops the file type and keeps
    // the permission bits together with setuid, setgid and sticky.
    const auto modeOf = [](const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
        return status.st_mode & 07777;
    };
    EXPECT_EQ(modeOf(store.folder), 0700u);
    EXPECT_EQ(modeOf(SnapshotPathFor(store, IdNumber(1))), 0600u);
    EXPECT_EQ(modeOf(SummaryPathFor(store, IdNumber(1))), 0600u);
}

TEST_F(DiskScanStoreTest, AFolderTooFullOrWithADanglingLinkIsLeftAlone) {
    const std::string folderReason =
        "the scan history folder could not be read, or holds too many entries to manage safely";
    const std::string saveError =
        "Couldn't save scan history because its folder contains too many entries to manage "
        "safely.";
    for (const bool dangling : {false, true}) {
        ScratchDir local;
        store.folder = local / "DiskScans";
        fs::create_directories(store.folder);
        if (dangling) {
            // The target is never created, so this single entry is enough to make the folder
            // unmanageable.
            fs::create_symlink(local / "gone", store.folder / "link");
        } else {
            // 510 entries; the save below brings them to 512.
            for (int i = 0; i < 508; ++i) WriteFile(store.folder / std::to_string(i), "");
            fs::create_directory(store.folder / "sub");
            // This link has a target that exists, so it merely counts as an entry: 508 files, one
            // folder and one link make 510.
            fs::create_symlink(store.folder / "0", store.folder / "link");
        }
        // 512 entries are still managed, one more is not.
        if (!dangling) {
            // A save adds two files, the snapshot and the summary, which gives exactly 512.
            EXPECT_EQ(SaveDiskScan(store, Snapshot(1, 10)), std::nullopt);
            EXPECT_EQ(ListDiskScanHistory(store).summaries.size(), 1u);
            WriteFile(store.folder / "extra", "");
        }

        const DiskScanHistoryListing listing = ListDiskScanHistory(store);
        EXPECT_TRUE(listing.summaries.empty()) << dangling;
        // The id is empty because the reason concerns the whole folder, not one scan.
        EXPECT_EQ(listing.unreadable, (std::vector<DiskScanUnreadableEntry>{{"", folderReason}}));
        EXPECT_EQ(SaveDiskScan(store, Snapshot(2, 20)), saveError);
        // The refusal comes before the snapshot is put in place, so the folder gains no further
        // scan.
        EXPECT_FALSE(fs::exists(SnapshotPathFor(store, IdNumber(2))));
    }
}

TEST_F(DiskScanStoreTest, KeepsTheNewestTwentyAlsoWhenTheNewOneIsOldest) {
    for (int n = 1; n <= 20; ++n)
        ASSERT_EQ(SaveDiskScan(store, Snapshot(n, 1000 + n)), std::nullopt);
    // The 21st scan finished before all others: it is saved, listed last and removed at once.
    EXPECT_EQ(SaveDiskScan(store, Snapshot(21, 500)), std::nullopt);
    // Scans 1 to 20 finished at 1001 to 1020, so the one from 500 ranks 21st and is the one
    // trimmed, although it was saved last. The save still reports success.
    std::vector<std::string> ids = ListedIds();
    ASSERT_EQ(ids.size(), 20u);
    EXPECT_EQ(ids.front(), IdNumber(20));
    EXPECT_EQ(ids.back(), IdNumber(1));
    EXPECT_FALSE(fs::exists(SnapshotPathFor(store, IdNumber(21))));
    EXPECT_FALSE(fs::exists(SummaryPathFor(store, IdNumber(21))));

    // This one is the newest, so trimming now removes scan 1, which finished at 1001, and scan 2
    // becomes the last.
    EXPECT_EQ(SaveDiskScan(store, Snapshot(22, 2000)), std::nullopt);
    ids = ListedIds();
    ASSERT_EQ(ids.size(), 20u);
    EXPECT_EQ(ids.front(), IdNumber(22));
    EXPECT_EQ(ids.back(), IdNumber(2));
    EXPECT_FALSE(fs::exists(SnapshotPathFor(store, IdNumber(1))));
}

TEST_F(DiskScanStoreTest, ListsEqualFinishTimesByAscendingId) {
    // Saved neither in ascending nor descending order of id, so the expected order cannot come
    // from the order of saving.
    for (const int n : {7, 3, 9}) ASSERT_EQ(SaveDiskScan(store, Snapshot(n, 4242)), std::nullopt);
    ASSERT_EQ(SaveDiskScan(store, Snapshot(1, 4243)), std::nullopt);
    EXPECT_EQ(ListedIds(),
              (std::vector<std::string>{IdNumber(1), IdNumber(3), IdNumber(7), IdNumber(9)}));
}

TEST_F(DiskScanStoreTest, RebuildsAMissingOrForeignSummaryFromTheSnapshot) {
    ASSERT_EQ(SaveDiskScan(store, Snapshot(1, 100)), std::nullopt);
    ASSERT_EQ(SaveDiskScan(store, Snapshot(2, 200)), std::nullopt);
    const std::string expected = SerializeDiskScanSummary(SummaryOf(Snapshot(1, 100)));
    ASSERT_EQ(ReadFile(SummaryPathFor(store, IdNumber(1))), expected);

    // Three kinds of damage in turn: the empty string stands for deleting the file, the next is a
    // valid summary that belongs to another scan, and the last is JSON cut short.
    for (const std::string& damage :
         {std::string(), ReadFile(SummaryPathFor(store, IdNumber(2))), std::string("{")}) {
        if (damage.empty()) {
            fs::remove(SummaryPathFor(store, IdNumber(1)));
        } else {
            WriteFile(SummaryPathFor(store, IdNumber(1)), damage);
        }
        EXPECT_EQ(ListedIds(), (std::vector<std::string>{IdNumber(2), IdNumber(1)}));
        // Listing has repaired the file on disk, not just its own result, so each round starts
        // from a whole summary.
        EXPECT_EQ(ReadFile(SummaryPathFor(store, IdNumber(1))), expected);
    }
}

TEST_F(DiskScanStoreTest, ReportsUnusableSnapshotsByIdAndSkipsOtherFiles) {
    ASSERT_EQ(SaveDiskScan(store, Snapshot(1, 100)), std::nullopt);
    // Another UUID inside the file, a malformed folder entry, an oversized file, a folder.
    WriteFile(SnapshotPathFor(store, IdNumber(2)), SerializeDiskScanSnapshot(Snapshot(3, 300)));
    std::string malformed = SerializeDiskScanSnapshot(Snapshot(4, 400));
    // The 9 is the length of the piece replaced, from the opening quote of the name to the digit
    // 1.
    malformed.replace(malformed.find("\"depth\":1"), 9, "\"depth\":-1");
    WriteFile(SnapshotPathFor(store, IdNumber(4)), malformed);
    // One byte more than 16 MiB, which is 16777216.
    WriteFile(SnapshotPathFor(store, IdNumber(5)), std::string(16777217, ' '));
    // Not listed at all: other case, a further extension, a name that is no UUID.
    WriteFile(store.folder / (IdNumber(6) + ".JSON"), malformed);
    WriteFile(store.folder / (IdNumber(7) + ".json.bak"), malformed);
    WriteFile(store.folder / "notes.json", "{}");

    const DiskScanHistoryListing listing = ListDiskScanHistory(store);
    // Scan 4 finished at 400 and scan 1 at 100, so the one with the bad folder entry comes first.
    ASSERT_EQ(listing.summaries.size(), 2u);
    EXPECT_EQ(listing.summaries[0].id, IdNumber(4));  // only summary members are read
    EXPECT_EQ(listing.summaries[1].id, IdNumber(1));
    // Keyed by id, so the comparison does not depend on the order in which unreadable entries are
    // reported.
    std::map<std::string, std::string> reasons;
    for (const DiskScanUnreadableEntry& entry : listing.unreadable)
        reasons[entry.id] = entry.reason;
    EXPECT_EQ(reasons, (std::map<std::string, std::string>{
                           {IdNumber(2), "the document's id is not its file name"},
                           {IdNumber(5), "its file exceeds the 16 MiB safety limit"}}));

    EXPECT_EQ(LoadDiskScan(store, IdNumber(2)).error, "the document's id is not its file name");
    // Loading reads the folder entries too, so it refuses the document that the listing above
    // accepted.
    EXPECT_EQ(LoadDiskScan(store, IdNumber(4)).error,
              "a folder entry is malformed: \"depth\" is missing or not a whole number in range");
    EXPECT_EQ(LoadDiskScan(store, IdNumber(5)).error, "its file exceeds the 16 MiB safety limit");
    EXPECT_EQ(LoadDiskScan(store, IdNumber(8)).error, "its file is missing");
    // The answer is about the form of the id, not a missing file: an id with path parts is turned
    // down as such.
    EXPECT_EQ(LoadDiskScan(store, "../" + IdNumber(1)).error, "the scan id is malformed");
    // Made only now, after the listing was compared, so it does not appear among the reasons
    // above.
    fs::create_directory(SnapshotPathFor(store, IdNumber(9)));
    EXPECT_EQ(LoadDiskScan(store, IdNumber(9)).error, "its file is not a regular file");
}

TEST_F(DiskScanStoreTest, ANameThatIsNotUtf8ComesBackWithAReplacementCharacter) {
    DiskScanSnapshot snapshot = Snapshot(1, 100);
    // A lone byte E9 begins a longer UTF-8 sequence that never comes. It returns as EF BF BD, the
    // encoding of U+FFFD, so a snapshot with such a name does not read back equal to the one
    // saved.
    snapshot.folders[0].name = "caf\xe9";
    ASSERT_EQ(SaveDiskScan(store, snapshot), std::nullopt);
    const DiskScanLoadResult loaded = LoadDiskScan(store, snapshot.id);
    ASSERT_TRUE(loaded.snapshot) << loaded.error;
    EXPECT_EQ(loaded.snapshot->folders[0].name, "caf\xEF\xBF\xBD");
}

TEST_F(DiskScanStoreTest, SaveRefusesWhatItCannotPlace) {
    // No folder is set on this store. Saving answers with a sentence, while listing reports the
    // problem as a single unreadable entry.
    DiskScanStore nowhere;
    EXPECT_EQ(SaveDiskScan(nowhere, Snapshot(1, 1)), "Couldn't locate the scan history folder.");
    EXPECT_EQ(ListDiskScanHistory(nowhere).unreadable.size(), 1u);
    DiskScanSnapshot bad = Snapshot(1, 1);
    bad.id = "../escape";
    EXPECT_EQ(SaveDiskScan(store, bad),
              "Couldn't save scan history because the scan id is malformed.");
    DiskScanSnapshot huge = Snapshot(2, 1);
    // Seventeen names of 1 MiB each pass the 16 MiB limit before any other member is counted.
    huge.files.assign(17, {std::string(1048576, 'x'), "/p", 1, DiskScanCategory::Other});
    EXPECT_EQ(SaveDiskScan(store, huge),
              "Couldn't save scan history because the retained result exceeds the 16 MiB "
              "safety limit.");
    // The store writes through this replaceable function, so a failing disk can be imitated. It
    // stays in place for the rest of the test and therefore comes last.
    store.writeFile = [](const fs::path&, std::string_view) { return false; };
    EXPECT_EQ(SaveDiskScan(store, Snapshot(3, 1)),
              "Couldn't save scan history: the snapshot file could not be written.");
}

TEST_F(DiskScanStoreTest, RemovesBothFilesAndCountsAbsentOnesAsRemoved) {
    ASSERT_EQ(SaveDiskScan(store, Snapshot(1, 100)), std::nullopt);
    // Leaves only the summary, so one of the two removals finds nothing and must still count as
    // done.
    fs::remove(SnapshotPathFor(store, IdNumber(1)));
    EXPECT_TRUE(RemoveDiskScan(store, IdNumber(1)));
    EXPECT_FALSE(fs::exists(SummaryPathFor(store, IdNumber(1))));
    EXPECT_TRUE(RemoveDiskScan(store, IdNumber(2)));
    // Dropping the first digit makes the id malformed. That is a failure, unlike a well-formed id
    // without files, which succeeds just above.
    EXPECT_FALSE(RemoveDiskScan(store, IdNumber(2).substr(1)));
    fs::create_directories(SnapshotPathFor(store, IdNumber(3)));
    WriteFile(SummaryPathFor(store, IdNumber(3)), "{}");
    // The snapshot path is a folder: that removal fails, the summary's is still tried.
    EXPECT_FALSE(RemoveDiskScan(store, IdNumber(3)));
    EXPECT_FALSE(fs::exists(SummaryPathFor(store, IdNumber(3))));
}

// A child saving over and over is killed at some moment: the scan reads back whole, as the
// old or the new document, never as a mixture or a torn file.
TEST_F(DiskScanStoreTest, ASaveKilledMidwayLeavesTheOldOrTheNewDocument) {
    // Both versions share one id, so each save in the child replaces the same two files.
    DiskScanSnapshot older = Snapshot(1, 100);
    DiskScanSnapshot newer = Snapshot(1, 200);
    // Two thousand entries make this document far longer than the other, so a file cut short or a
    // mixture of the two would differ from both.
    newer.files.assign(2000, {"big", "/home/ann/big", 5, DiskScanCategory::Media});
    ASSERT_EQ(SaveDiskScan(store, older), std::nullopt);
    for (const int delayMs : {1, 3, 7, 15}) {
        const pid_t child = ::fork();
        // Must stop here if the fork failed: kill with -1 as the process id would signal every
        // process this user may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no exit, so the child never goes on to run the remaining tests; the
            // signal below is its only end.
            for (int i = 0;; ++i) SaveDiskScan(store, i % 2 == 0 ? newer : older);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(child, SIGKILL);
        // Waiting collects the child and makes sure it is gone before the folder is read.
        int status = 0;
        ::waitpid(child, &status, 0);
        const DiskScanLoadResult loaded = LoadDiskScan(store, older.id);
        ASSERT_TRUE(loaded.snapshot) << loaded.error;
        EXPECT_TRUE(*loaded.snapshot == older || *loaded.snapshot == newer);
        // Whatever an interrupted save leaves behind must not show up as another scan.
        EXPECT_EQ(ListedIds(), std::vector<std::string>{older.id});
    }
}

}  // namespace
}  // namespace kavo::host::diskscan
