#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/durable_files.h"
#include "host/diskscan/disk_scan_history_records.h"

namespace kavo::host::diskscan {

// At most this many saved scans are kept; a save removes the oldest beyond it.
inline constexpr std::size_t kDiskScanHistoryKeep = 20;
// Saved scans name the user's files and folders: the folder and its documents are the
// owner's alone, as the settings are.
inline constexpr std::uint32_t kDiskScanFolderMode = 0700;
inline constexpr std::uint32_t kDiskScanFileMode = 0600;
// The folder may hold at most this many entries of any kind before it is left alone.
inline constexpr std::uint64_t kDiskScanFolderEntryLimit = 512;

// The sentences a save fails with; the Qt program translates them.
inline constexpr const char* kSaveNoFolderText = "Couldn't locate the scan history folder.";
inline constexpr const char* kSaveBadIdText =
    "Couldn't save scan history because the scan id is malformed.";
inline constexpr const char* kSaveTooManyEntriesText =
    "Couldn't save scan history because its folder contains too many entries to manage safely.";
inline constexpr const char* kSaveTooLargeText =
    "Couldn't save scan history because the retained result exceeds the 16 MiB safety limit.";
inline constexpr const char* kSaveWriteFailedText =
    "Couldn't save scan history: the snapshot file could not be written.";

// Where saved scans live and the four file calls every document operation goes through.
// Plain function pointers, so a copy is cheap for each request thread and tests can stand
// in slow, failing or recording versions.
struct DiskScanStore {
    using ReadFileFunction = core::FileReadResult (*)(const std::filesystem::path&,
                                                      std::uint64_t maxBytes);
    using WriteFileFunction = bool (*)(const std::filesystem::path&, std::string_view bytes);
    using RemoveFileFunction = bool (*)(const std::filesystem::path&);
    using ListFilesFunction = std::optional<std::vector<std::filesystem::path>> (*)(
        const std::filesystem::path&, std::uint64_t maxEntries);

    std::filesystem::path folder;  // empty when the platform gives no data location
    ReadFileFunction readFile = &core::ReadWholeFile;
    WriteFileFunction writeFile = &WriteFileAtomicallyDefault;
    RemoveFileFunction removeFile = &core::RemoveFileIfPresent;
    ListFilesFunction listFiles = &ListScanFolderFiles;

    // Makes the folder (kDiskScanFolderMode) when missing and writes the document
    // (kDiskScanFileMode).
    static bool WriteFileAtomicallyDefault(const std::filesystem::path& path,
                                           std::string_view bytes);
    // The regular files of the folder (links followed). Unlike a tolerant listing it fails
    // when any entry's status cannot be read, a dangling link for instance, as well as when
    // the folder cannot be walked or holds more than `maxEntries` entries; an absent folder
    // lists as empty.
    static std::optional<std::vector<std::filesystem::path>> ListScanFolderFiles(
        const std::filesystem::path& folder, std::uint64_t maxEntries);
};

std::filesystem::path SnapshotPathFor(const DiskScanStore& store, std::string_view id);
std::filesystem::path SummaryPathFor(const DiskScanStore& store, std::string_view id);

// Writes the summary document when it fits its cap; the outcome is not reported, since the
// next listing rebuilds a missing summary from the snapshot.
void WriteDiskScanSummaryFile(const DiskScanStore& store, const DiskScanSummary& summary);

// The saved scans, newest finish first (ties by ascending id), and those that could not be
// read with the reason. Rebuilds summary files that are missing or unusable.
DiskScanHistoryListing ListDiskScanHistory(const DiskScanStore& store);

// Saves both documents and keeps the newest 20 saved scans; the error text on failure: one of
// the sentences above.
std::optional<std::string> SaveDiskScan(const DiskScanStore& store,
                                        const DiskScanSnapshot& snapshot);

struct DiskScanLoadResult {
    std::optional<DiskScanSnapshot> snapshot;
    std::string error;  // empty on success
};

DiskScanLoadResult LoadDiskScan(const DiskScanStore& store, std::string_view id);

// Removes both files of a saved scan, always trying both; true when neither remains.
bool RemoveDiskScan(const DiskScanStore& store, std::string_view id);

}  // namespace kavo::host::diskscan
