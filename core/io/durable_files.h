#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kavo::core {

enum class FileReadStatus : std::int32_t {
    ok = 0,
    missing = 1,
    notRegularFile = 2,
    readFailed = 3,
    tooLarge = 4,
};

// The call a failed read stopped at, so that a caller can word the failure.
enum class FileReadStep : std::int32_t {
    none = 0,
    query = 1,  // the file's status
    open = 2,
    read = 3,
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::missing;
    std::string bytes;
    // For readFailed: the failed call and the system's error.
    FileReadStep failedStep = FileReadStep::none;
    std::error_code error;
};

struct AtomicWriteOptions {
    // Permission bits of the new file, before the umask; the replaced file's are not kept.
    std::uint32_t mode = 0666;
    // Temporary names to try in turn; when empty, fresh sibling names are drawn.
    std::function<std::filesystem::path()> nextTemporaryPath;
};

// Replaces the whole content of `target` through a fresh sibling temporary, so a reader
// sees the old or the new content and the new one is on disk before true is returned.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content);

// The same with the temporary names drawn from `nextTemporaryPath`; a name that is already
// taken is skipped for the next one. Lets tests place files under the names it will try.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                         const std::function<std::filesystem::path()>& nextTemporaryPath);

// The same with `options`. On failure `error`, when given, receives the reason: the system's
// text when the parent folder cannot be created, else "open failed: ", "write failed: ",
// "fsync failed: ", "close failed: " or "rename failed: " and the error number in decimal,
// or "write made no progress"; on success it is cleared.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                         const AtomicWriteOptions& options, std::string* error);

// Creates the missing folders above `target`; a path without a folder part needs none. On
// failure `error`, when given, receives the system's text.
bool CreateParentFolders(const std::filesystem::path& target, std::string* error);

// target + ".tmp." + the steady clock's count in nanoseconds + "." + `sequence`: the name
// of a temporary sibling, recognisable by its prefix when leftovers are cleared.
std::filesystem::path TemporarySiblingPath(const std::filesystem::path& target,
                                           std::uint64_t sequence);

// True when nothing exists at `path` afterwards; a directory is never removed.
bool RemoveFileIfPresent(const std::filesystem::path& path);

// The whole file when it holds at most `maxBytes` bytes.
FileReadResult ReadWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes);

// The same for `path` taken relative to the folder open at `folder` (AT_FDCWD: as given).
FileReadResult ReadWholeFileAt(int folder, const std::filesystem::path& path,
                               std::uint64_t maxBytes);

// What a listing does with an entry whose status cannot be read (a dangling link, a link into
// a folder this user may not search).
enum class UnreadableEntry : std::int32_t {
    skip = 0,
    failListing = 1,
};

// The regular files of `directory` (links to one included), unsorted; absent on failure
// or when the directory holds more than `maxEntries` entries of any kind. A missing
// directory lists as empty.
std::optional<std::vector<std::filesystem::path>> ListRegularFiles(
    const std::filesystem::path& directory, std::uint64_t maxEntries,
    UnreadableEntry unreadable = UnreadableEntry::skip);

}  // namespace kavo::core
