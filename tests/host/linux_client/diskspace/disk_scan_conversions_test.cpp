/*
 * Checks the two steps between a live scan and its saved form: the decision whether a result may
 * be kept, and the conversion to a snapshot and back. The decision is tested by changing one
 * condition at a time. The round trip starts from an update with distinct values in its fields, so
 * a swapped or dropped field shows up, and then checks which details survive storage and which are
 * folded together or reset.
 */
#include "host/linux_client/diskspace/disk_scan_conversions.h"

#include <gtest/gtest.h>

namespace kavo::host::linux_client::diskspace {
namespace {

using diskscan::DiskScanCategory;
using diskscan::DiskScanFileEntry;
using diskscan::DiskScanFolderEntry;

TEST(DiskScanConversions, OnlyAWholeScanOfEveryFolderIsSaved) {
    struct Case {
        const char* name;
        bool complete;
        std::uint64_t unreadableFolders;
        std::uint64_t unmeasuredItems;
        bool nestingLimitReached;
        bool saved;
    };
    // The first row is the good case and the others differ from it in one field, so a failure
    // names the condition at fault. Five unmeasured items still allow saving, but a single
    // unreadable folder does not.
    const Case cases[] = {
        {"complete", true, 0, 0, false, true},
        {"unmeasured entries do not count", true, 0, 5, false, true},
        {"stopped", false, 0, 0, false, false},
        {"a folder unreadable", true, 1, 0, false, false},
        {"cut by the nesting limit", true, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        DiskScanUpdate update;
        update.complete = c.complete;
        update.unreadableFolders = c.unreadableFolders;
        update.unmeasuredItems = c.unmeasuredItems;
        update.nestingLimitReached = c.nestingLimitReached;
        EXPECT_EQ(ShouldSaveCompletedScan(update), c.saved) << c.name;
    }
}

TEST(DiskScanConversions, ASavedScanComesBackAsAFinishedOneLargestFirst) {
    DiskScanUpdate update;
    update.totalBytes = 900;
    update.fileCount = 4;
    // The snapshot has one counter for both kinds, so 2 unreadable folders and 3 unmeasured items
    // are stored as 5. This update would not pass ShouldSaveCompletedScan; the conversion itself
    // does not ask.
    update.unreadableFolders = 2;
    update.unmeasuredItems = 3;
    update.permissionDenied = true;
    update.unreadableFolderPaths = {"/a"};
    update.omissions = {"/b: too deep"};
    update.categoryBytes = {1, 2, 3, 4, 5, 6, 7};
    update.categoryCounts = {7, 6, 5, 4, 3, 2, 1};
    // Stored smallest first, with a tie that must keep its order.
    update.folders = {{"s", "/r/s", 10, 1, 1},
                      {"t1", "/r/t1", 50, 2, 1},
                      {"t2", "/r/t2", 50, 3, 2},
                      {"l", "/r/l", 400, 4, 1}};
    update.files = {{"x", "/r/x", 5, DiskScanCategory::Code},
                    {"y", "/r/y", 600, DiskScanCategory::Media}};
    update.progress = 1.0;
    update.complete = true;

    const auto snapshot = DiskScanSnapshotFromUpdate(update, "id-1", "/r", 100, 160);
    EXPECT_EQ(snapshot.id, "id-1");
    EXPECT_EQ(snapshot.rootPath, "/r");
    EXPECT_EQ(snapshot.started, 100);
    EXPECT_EQ(snapshot.finished, 160);
    EXPECT_EQ(snapshot.totalBytes, 900u);
    EXPECT_EQ(snapshot.fileCount, 4u);
    EXPECT_EQ(snapshot.unreadableCount, 5u);
    EXPECT_EQ(snapshot.categoryBytes, update.categoryBytes);
    EXPECT_EQ(snapshot.categoryCounts, update.categoryCounts);
    // The snapshot keeps the order it was given; sorting happens on the way back.
    EXPECT_EQ(snapshot.folders, update.folders);
    EXPECT_EQ(snapshot.files, update.files);

    const auto back = DiskScanUpdateFromSnapshot(snapshot);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->complete);
    EXPECT_EQ(back->progress, 1.0);
    EXPECT_EQ(back->unreadableFolders, 0u);
    // The split between the two counters is lost in storage, so the whole 5 returns as unmeasured
    // items and no folder is reported unreadable.
    EXPECT_EQ(back->unmeasuredItems, 5u);
    EXPECT_FALSE(back->permissionDenied);
    EXPECT_FALSE(back->nestingLimitReached);
    EXPECT_TRUE(back->unreadableFolderPaths.empty());
    EXPECT_TRUE(back->omissions.empty());
    EXPECT_EQ(back->categoryBytes, update.categoryBytes);
    ASSERT_EQ(back->folders.size(), 4u);
    EXPECT_EQ(back->folders[0].name, "l");
    // t1 and t2 both hold 50 bytes, so only a stable sort by size keeps t1 first.
    EXPECT_EQ(back->folders[1].name, "t1");
    EXPECT_EQ(back->folders[2].name, "t2");
    EXPECT_EQ(back->folders[3].name, "s");
    ASSERT_EQ(back->files.size(), 2u);
    EXPECT_EQ(back->files[0].name, "y");
    EXPECT_EQ(back->files[1].name, "x");
}

}  // namespace
}  // namespace kavo::host::linux_client::diskspace
