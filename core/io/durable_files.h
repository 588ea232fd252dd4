#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::core {

enum class FileReadStatus : std::int32_t {
    ok = 0,
    missing = 1,
    notRegularFile = 2,
    readFailed = 3,
    tooLarge = 4,
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::missing;
    std::string bytes;
};

// Replaces the whole content of `target` through a fresh sibling temporary, so a reader
// sees the old or the new content and the new one is on disk before true is returned.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content);

// The same with the temporary names drawn from `nextTemporaryPath`; a name that is already
// taken is skipped for the next one. Lets tests place files under the names it will try.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                         const std::function<std::filesystem::path()>& nextTemporaryPath);

// True when nothing exists at `path` afterwards; a directory is never removed.
bool RemoveFileIfPresent(const std::filesystem::path& path);

// The whole file when it holds at most `maxBytes` bytes.
FileReadResult ReadWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes);

// The regular files of `directory` (links to one included), unsorted; absent on failure
// or when the directory holds more than `maxEntries` entries of any kind.
std::optional<std::vector<std::filesystem::path>> ListRegularFiles(
    const std::filesystem::path& directory, std::uint64_t maxEntries);

}  // namespace kavo::core
