/*
 * Keeps each saved scan as two files named after its id: a snapshot with the whole result, and a
 * small summary that can be rebuilt from it. A save writes the snapshot, then the summary, then
 * lists the folder to find the scans to drop. A listing starts from the snapshot file names, tries
 * each summary first and falls back to the snapshot, so it may write files too. Nothing is
 * remembered between calls: the folder is the only state, reached through the store's function
 * pointers.
 */
#include "host/diskscan/disk_scan_store.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "host/diskscan/disk_scan_documents.h"

namespace kavo::host::diskscan {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderReason =
    "the scan history folder could not be read, or holds too many entries to manage safely";

// The id a folder entry names: the stem of "<uuid>.json", printable ASCII only; summary files
// and anything else give none.
std::optional<std::string> IdOfListedFile(const fs::path& file) {
    // "<id>.summary.json" also has the extension ".json", but its stem "<id>.summary" is longer
    // than 36 characters and fails the id check below.
    if (file.extension().native() != ".json") return std::nullopt;
    std::string stem = file.stem().native();
    for (const char c : stem) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and would
        // pass this test.
        if (static_cast<unsigned char>(c) > '~') return std::nullopt;
    }
    if (!IsDiskScanId(stem)) return std::nullopt;
    return stem;
}

// The size in the tooLarge text holds because both callers pass the status of a snapshot read,
// never that of a summary read.
const char* ReadFailureReason(core::FileReadStatus status) {
    switch (status) {
        case core::FileReadStatus::missing:
            return "its file is missing";
        case core::FileReadStatus::notRegularFile:
            return "its file is not a regular file";
        case core::FileReadStatus::tooLarge:
            return "its file exceeds the 16 MiB safety limit";
        default:
            return "its file could not be read";
    }
}

// The summary of one listed id, from its summary file or else rebuilt from its snapshot.
std::optional<DiskScanSummary> FindSummary(const DiskScanStore& store, const std::string& id,
                                           std::string& reason) {
    const core::FileReadResult cached =
        store.readFile(SummaryPathFor(store, id), kDiskScanSummaryByteLimit);
    if (cached.status == core::FileReadStatus::ok) {
        std::optional<DiskScanSummary> summary = ParseDiskScanSummary(cached.bytes);
        // A summary that is unreadable, malformed or carries another id is passed over without a
        // reason; the snapshot then decides.
        if (summary && summary->id == id) return summary;
    }

    const core::FileReadResult snapshot =
        store.readFile(SnapshotPathFor(store, id), kDiskScanSnapshotByteLimit);
    if (snapshot.status != core::FileReadStatus::ok) {
        reason = ReadFailureReason(snapshot.status);
        return std::nullopt;
    }
    std::optional<DiskScanSummary> summary = ParseDiskScanSummary(snapshot.bytes, &reason);
    if (!summary) return std::nullopt;
    if (summary->id != id) {
        reason = "the document's id is not its file name";
        return std::nullopt;
    }
    // Written back so that the next listing need not read up to 16 MiB for this scan. The summary
    // is returned even if the write fails.
    WriteDiskScanSummaryFile(store, *summary);
    return summary;
}

}  // namespace

bool DiskScanStore::WriteFileAtomicallyDefault(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.parent_path();
    std::error_code error;
    // Only the levels above the scan folder are made here, with default permissions; the folder
    // itself is left to mkdir so that it has its owner-only mode from the start.
    if (!folder.parent_path().empty()) fs::create_directories(folder.parent_path(), error);
    if (error) return false;
    // EEXIST is the usual case after the first save; the mode of an existing folder is not
    // changed.
    if (::mkdir(folder.c_str(), kDiskScanFolderMode) != 0 && errno != EEXIST) return false;
    return core::WriteFileAtomically(path, bytes, core::AtomicWriteOptions{kDiskScanFileMode, {}},
                                     nullptr);
}

std::optional<std::vector<fs::path>> DiskScanStore::ListScanFolderFiles(const fs::path& folder,
                                                                        std::uint64_t maxEntries) {
    return core::ListRegularFiles(folder, maxEntries, core::UnreadableEntry::failListing);
}

// The id is joined as given, so it must have passed IsDiskScanId beforehand, which rules out path
// separators.
fs::path SnapshotPathFor(const DiskScanStore& store, std::string_view id) {
    std::string name(id);
    name += ".json";
    return store.folder / name;
}

fs::path SummaryPathFor(const DiskScanStore& store, std::string_view id) {
    std::string name(id);
    name += ".summary.json";
    return store.folder / name;
}

void WriteDiskScanSummaryFile(const DiskScanStore& store, const DiskScanSummary& summary) {
    const std::string text = SerializeDiskScanSummary(summary);
    // FindSummary reads with the same cap, so a longer summary could never be read back.
    if (text.size() > kDiskScanSummaryByteLimit) return;
    store.writeFile(SummaryPathFor(store, summary.id), text);
}

DiskScanHistoryListing ListDiskScanHistory(const DiskScanStore& store) {
    DiskScanHistoryListing listing;
    const std::optional<std::vector<fs::path>> files =
        store.folder.empty() ? std::nullopt
                             : store.listFiles(store.folder, kDiskScanFolderEntryLimit);
    if (!files) {
        listing.unreadable.push_back({std::string(), kFolderReason});
        return listing;
    }

    for (const fs::path& file : *files) {
        std::optional<std::string> id = IdOfListedFile(file);
        if (!id) continue;
        std::string reason;
        std::optional<DiskScanSummary> summary = FindSummary(store, *id, reason);
        if (summary) {
            listing.summaries.push_back(std::move(*summary));
        } else {
            listing.unreadable.push_back({std::move(*id), std::move(reason)});
        }
    }
    std::sort(listing.summaries.begin(), listing.summaries.end(),
              [](const DiskScanSummary& left, const DiskScanSummary& right) {
                  // Pruning relies on this order. With finishes 300, 200 and 200, the 300 comes
                  // first and the lower id leads the other two.
                  if (left.finished != right.finished) return left.finished > right.finished;
                  return left.id < right.id;
              });
    return listing;
}

std::optional<std::string> SaveDiskScan(const DiskScanStore& store,
                                        const DiskScanSnapshot& snapshot) {
    if (store.folder.empty()) return kSaveNoFolderText;
    if (!IsDiskScanId(snapshot.id)) return kSaveBadIdText;
    // Checked before anything is written: when the listing fails, the pruning below sees no
    // summaries and removes nothing, so the folder would only grow.
    if (!store.listFiles(store.folder, kDiskScanFolderEntryLimit)) return kSaveTooManyEntriesText;
    const std::string text = SerializeDiskScanSnapshot(snapshot);
    if (text.size() > kDiskScanSnapshotByteLimit) return kSaveTooLargeText;
    // The snapshot goes first, so a failed write returns before a summary is written for it.
    if (!store.writeFile(SnapshotPathFor(store, snapshot.id), text)) return kSaveWriteFailedText;
    WriteDiskScanSummaryFile(store, SummaryOf(snapshot));

    const DiskScanHistoryListing listing = ListDiskScanHistory(store);
    // With 22 summaries, indexes 20 and 21 go; with 20 or fewer the loop does not run. Unreadable
    // scans are neither counted nor removed, and a failed removal does not fail the save.
    for (std::size_t index = kDiskScanHistoryKeep; index < listing.summaries.size(); ++index) {
        RemoveDiskScan(store, listing.summaries[index].id);
    }
    return std::nullopt;
}

DiskScanLoadResult LoadDiskScan(const DiskScanStore& store, std::string_view id) {
    DiskScanLoadResult result;
    if (!IsDiskScanId(id)) {
        result.error = "the scan id is malformed";
        return result;
    }
    const core::FileReadResult file =
        store.readFile(SnapshotPathFor(store, id), kDiskScanSnapshotByteLimit);
    if (file.status != core::FileReadStatus::ok) {
        result.error = ReadFailureReason(file.status);
        return result;
    }
    std::optional<DiskScanSnapshot> snapshot = ParseDiskScanSnapshot(file.bytes, &result.error);
    if (!snapshot) return result;
    // Catches a document that was copied or renamed to another id. The snapshot is handed over
    // only after this check, so a result with an error never carries one.
    if (snapshot->id != id) {
        result.error = "the document's id is not its file name";
        return result;
    }
    result.snapshot = std::move(snapshot);
    return result;
}

bool RemoveDiskScan(const DiskScanStore& store, std::string_view id) {
    if (!IsDiskScanId(id)) return false;
    // Two statements rather than one && expression, which would skip the summary when the first
    // removal fails. A summary left alone is not listed, since listings start from snapshot names.
    const bool snapshotRemoved = store.removeFile(SnapshotPathFor(store, id));
    const bool summaryRemoved = store.removeFile(SummaryPathFor(store, id));
    return snapshotRemoved && summaryRemoved;
}

}  // namespace kavo::host::diskscan
