/*
 * Converts between the live result of a disk scan and the snapshot form used for saving, and
 * decides whether a result is fit to save. The two directions are not exact opposites: two skip
 * counts are merged into one on the way out, and the restored update is marked complete and has
 * its lists sorted again.
 */
#include "host/linux_client/diskspace/disk_scan_conversions.h"

#include <algorithm>
#include <utility>

namespace kavo::host::linux_client::diskspace {

bool ShouldSaveCompletedScan(const DiskScanUpdate& update) {
    return update.complete && update.unreadableFolders == 0 && !update.nestingLimitReached;
}

diskscan::DiskScanSnapshot DiskScanSnapshotFromUpdate(const DiskScanUpdate& update, std::string id,
                                                      std::string rootPath, std::int64_t started,
                                                      std::int64_t finished) {
    diskscan::DiskScanSnapshot snapshot;
    snapshot.id = std::move(id);
    snapshot.rootPath = std::move(rootPath);
    snapshot.started = started;
    snapshot.finished = finished;
    snapshot.totalBytes = update.totalBytes;
    snapshot.fileCount = update.fileCount;
    snapshot.categoryBytes = update.categoryBytes;
    snapshot.categoryCounts = update.categoryCounts;
    // Both kinds of skipped entry go into one count: 0 folders and 3 items are stored as 3.
    snapshot.unreadableCount = update.unreadableFolders + update.unmeasuredItems;
    snapshot.folders = update.folders;
    snapshot.files = update.files;
    return snapshot;
}

std::shared_ptr<DiskScanUpdate> DiskScanUpdateFromSnapshot(
    const diskscan::DiskScanSnapshot& snapshot) {
    auto update = std::make_shared<DiskScanUpdate>();
    update->totalBytes = snapshot.totalBytes;
    update->fileCount = snapshot.fileCount;
    // The merged count comes back as unmeasuredItems, since it no longer tells the kinds apart; 2
    // folders and 3 items would return as 5 items. unreadableFolders keeps its default.
    update->unmeasuredItems = snapshot.unreadableCount;
    update->categoryBytes = snapshot.categoryBytes;
    update->categoryCounts = snapshot.categoryCounts;
    update->folders.reserve(snapshot.folders.size());
    update->folders.assign(snapshot.folders.begin(), snapshot.folders.end());
    update->files.reserve(snapshot.files.size());
    update->files.assign(snapshot.files.begin(), snapshot.files.end());
    const auto largestFirst = [](const auto& a, const auto& b) { return a.bytes > b.bytes; };
    std::stable_sort(update->folders.begin(), update->folders.end(), largestFirst);
    std::stable_sort(update->files.begin(), update->files.end(), largestFirst);
    update->progress = 1.0;
    update->complete = true;
    return update;
}

}  // namespace kavo::host::linux_client::diskspace
