#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "providers/apps/census_files.h"
#include "providers/apps/census_roots.h"

namespace kavo::providers {

// One launchable desktop entry that the census accepted.
struct DesktopApplicationEntry {
    std::string desktopId;  // relative path below its applications folder, "/" turned to "-"
    std::string path;       // as the walk reached it, links not resolved
    std::string name;
    std::string exec;  // as written, field codes included
    bool user = false;
};

inline constexpr std::uint64_t kDesktopWalkMaxVisitedEntries = 8192;
inline constexpr std::size_t kDesktopWalkMaxEntries = 4096;

// One walk over the applications folders: the first folder to yield a desktop id wins it.
struct DesktopEntryScan {
    std::vector<DesktopApplicationEntry> entries;
    // Hashed: the ids of one folder share long prefixes, which an ordered set compares again
    // and again.
    std::unordered_set<std::string> seenDesktopIds;
    std::uint64_t visitedEntries = 0;
    std::vector<char> readBuffer;  // reused by every file the walk reads
    std::string pathBuffer;        // the path of the entry in hand
    BoundedFileContent userFile;   // a file of the user's, read through the user's file access

    bool LimitReached() const noexcept;

    // Lists one folder; subfolders are appended to `pending`. False only when stopped.
    bool ScanDirectory(const std::filesystem::path& root, bool user,
                       const std::filesystem::path& directory,
                       std::vector<std::filesystem::path>& pending, const std::stop_token& stop);
};

// The accepted entries in the order found; what was found so far when `stop` fires.
std::vector<DesktopApplicationEntry> CollectDesktopApplicationEntries(
    const std::vector<ApplicationsDirectory>& directories, const std::stop_token& stop);

// An application entry that is neither hidden nor undisplayed; `desktopId` left empty.
std::optional<DesktopApplicationEntry> ReadDesktopApplicationEntry(
    const std::filesystem::path& path, bool user, const std::stop_token& stop);

// The keys of the "[Desktop Entry]" group, localised keys left out; nothing when stopped.
std::optional<std::map<std::string, std::string>> ReadDesktopEntryGroup(
    std::string_view text, const std::stop_token& stop);

// "true", "1" or "yes" in any ASCII case, blanks around allowed.
bool ParseDesktopBoolean(std::string_view text);

}  // namespace kavo::providers
