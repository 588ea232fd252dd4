/*
 * Walks the applications folders and turns their .desktop files into entries.
 * CollectDesktopApplicationEntries keeps a stack of folders still to read and hands each to
 * ScanDirectory, which pushes subfolders back onto the stack and parses the files it accepts. One
 * DesktopEntryScan carries the seen ids, the counters and the read buffers across all folders, so
 * limits and precedence hold for the whole walk and not per folder. Both the walk's parser and the
 * full group reader draw on ForEachDesktopEntryKey and so agree on what counts as a key. A stop
 * request is checked between names and between lines.
 */
#include "providers/apps/desktop_entry_census.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "core/text/ascii.h"
#include "providers/apps/census_files.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

// 256 KiB; a larger file is refused whole by the bounded reads and yields no entry.
constexpr std::uint64_t kDesktopFileLimit = 262144;

// The walk builds every path by appending to its root, so the relative part is the text after
// the root and its separator.
std::string DesktopIdFor(std::string_view root, std::string_view path) {
    // Subfolders become part of the id: below /usr/share/applications, kde/foo.desktop gives
    // "kde-foo.desktop". A path outside the root gives an empty id, which the walk skips.
    if (!path.starts_with(root)) {
        return {};
    }
    path.remove_prefix(root.size());
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    std::string id(path);
    std::replace(id.begin(), id.end(), '/', '-');
    return id;
}

// `directory / name` as std::filesystem::path joins them, without its parsing and allocations:
// a separator unless the folder is empty or already ends in one.
void DesktopJoinPath(std::string& out, const std::filesystem::path& directory,
                     std::string_view name) {
    const std::string& base = directory.native();
    // Assigning keeps the string's capacity, so one buffer serves the whole walk. A listed name
    // holds no slash, so it cannot replace the folder as an absolute path would.
    out.assign(base);
    if (!base.empty() && base.back() != '/') {
        out.push_back('/');
    }
    out.append(name);
}

bool IsDesktopFileName(std::string_view name) {
    constexpr std::string_view kExtension = ".desktop";
    // Strictly longer, so a file named just ".desktop" does not count.
    return name.size() > kExtension.size() && name.ends_with(kExtension);
}

// Calls `visit` with each trimmed key and value of the "[Desktop Entry]" group in file order,
// localised keys left out; false when stopped.
template <typename Visit>
bool ForEachDesktopEntryKey(std::string_view text, const std::stop_token& stop, Visit&& visit) {
    if (stop.stop_requested()) {
        return false;
    }
    bool inGroup = false;
    std::string_view rest = text;
    std::string_view raw;
    while (NextLine(rest, raw)) {
        if (stop.stop_requested()) {
            return false;
        }
        const std::string_view line = TrimSpaceTabCrLfView(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.front() == '[' && line.back() == ']') {
            // Another group header ends the group, which keeps the Name and Exec of a "[Desktop
            // Action new]" group from overwriting the entry's own.
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        // Split at the first equals sign, so "Exec=env A=b run" keeps "env A=b run" as its value.
        const std::size_t equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = TrimSpaceTabCrLfView(line.substr(0, equals));
        // Name[de] must not pass for Name, or a translation would replace the plain name.
        if (key.find('[') != std::string_view::npos) {
            continue;
        }
        visit(key, TrimSpaceTabCrLfView(line.substr(equals + 1)));
    }
    return true;
}

// Only the five keys the census judges are kept, as views into the file's text; the last
// assignment of a key wins, as in the full group reader.
std::optional<DesktopApplicationEntry> ParseDesktopApplicationEntry(std::string_view text,
                                                                    std::string_view path,
                                                                    bool user,
                                                                    const std::stop_token& stop) {
    std::string_view type;
    std::string_view hidden;
    std::string_view noDisplay;
    std::string_view entryName;
    std::string_view exec;
    const bool finished =
        ForEachDesktopEntryKey(text, stop, [&](std::string_view key, std::string_view value) {
            if (key == "Type") {
                type = value;
            } else if (key == "Hidden") {
                hidden = value;
            } else if (key == "NoDisplay") {
                noDisplay = value;
            } else if (key == "Name") {
                entryName = value;
            } else if (key == "Exec") {
                exec = value;
            }
        });
    // A stopped parse yields nothing, because a Hidden or NoDisplay line might still have
    // followed. A missing Type is refused like a wrong one.
    if (!finished || type != "Application") {
        return std::nullopt;
    }
    // An absent key leaves its view empty, which reads as false, so such entries are kept.
    if (ParseDesktopBoolean(hidden) || ParseDesktopBoolean(noDisplay)) {
        return std::nullopt;
    }
    DesktopApplicationEntry entry;
    entry.name = std::string(entryName);
    if (entry.name.empty()) {
        // A nameless entry is called after its file: /usr/share/applications/foo.desktop becomes
        // "foo".
        entry.name = std::filesystem::path(path).stem().string();
    }
    if (entry.name.empty()) {
        return std::nullopt;
    }
    entry.exec = std::string(exec);
    // The views end with the file's text, hence the copies. desktopId stays unset here, since it
    // depends on the root that the walk started from.
    entry.path = std::string(path);
    entry.user = user;
    return entry;
}

}  // namespace

bool DesktopEntryScan::LimitReached() const noexcept {
    // The second bound limits the work in folders full of names that never become entries.
    return entries.size() >= kDesktopWalkMaxEntries ||
           visitedEntries >= kDesktopWalkMaxVisitedEntries;
}

// False means stopped and ends the whole walk. A folder that cannot be opened, or a limit reached
// midway, returns true; the caller checks the limit itself.
bool DesktopEntryScan::ScanDirectory(const std::filesystem::path& root, bool user,
                                     const std::filesystem::path& directory,
                                     std::vector<std::filesystem::path>& pending,
                                     const std::stop_token& stop) {
    // The user's own folders are opened, and their files read, through the desktop user's file
    // access; the others here.
    const DesktopUserFileAccess* access = user ? InstalledDesktopUserFileAccess() : nullptr;
    const int directoryFd =
        user ? OpenUserFolder(directory)
             : ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (directoryFd < 0) {
        return true;
    }
    // On success the stream owns the descriptor and closedir closes it, so directoryFd stays
    // usable for the calls below until then; on failure it has to be closed here.
    DIR* listing = ::fdopendir(directoryFd);
    if (listing == nullptr) {
        ::close(directoryFd);
        return true;
    }
    bool finished = true;
    while (const dirent* item = ::readdir(listing)) {
        const std::string_view name(item->d_name);
        if (name == "." || name == "..") {
            continue;
        }
        if (LimitReached()) {
            break;
        }
        if (stop.stop_requested()) {
            finished = false;
            break;
        }
        ++visitedEntries;
        // The listing's own type spares a stat; links and unknown types are followed with one.
        bool isDirectory = item->d_type == DT_DIR;
        bool isRegular = item->d_type == DT_REG;
        if ((item->d_type == DT_LNK || item->d_type == DT_UNKNOWN) && access != nullptr) {
            const std::optional<std::uint32_t> type = access->followedType(directory / name);
            if (!type) {
                continue;
            }
            isDirectory = S_ISDIR(*type);
            isRegular = S_ISREG(*type);
        } else if (item->d_type == DT_LNK || item->d_type == DT_UNKNOWN) {
            struct stat status {};
            // Flag 0 follows links; a dangling one fails and is skipped.
            if (::fstatat(directoryFd, item->d_name, &status, 0) != 0) {
                continue;
            }
            isDirectory = S_ISDIR(status.st_mode);
            isRegular = S_ISREG(status.st_mode);
        }
        if (isDirectory) {
            // Linked folders are walked too, so a link back to a parent is entered again under a
            // longer path; the visited limit bounds such loops.
            pending.push_back(directory / name);
            continue;
        }
        if (!isRegular || !IsDesktopFileName(name)) {
            continue;
        }
        DesktopJoinPath(pathBuffer, directory, name);
        std::string id = DesktopIdFor(root.native(), pathBuffer);
        // The id is claimed before the file is read, so a user's entry with Hidden=true, or one
        // that cannot be read, still masks a later system entry of the same id.
        if (id.empty() || !seenDesktopIds.insert(id).second) {
            continue;
        }
        std::string_view text;
        if (access != nullptr) {
            // The text views this member, or readBuffer in the other branch; both are overwritten
            // by the next file, so the entry has to be parsed before the loop goes on.
            userFile = ReadUserFileBounded(pathBuffer, kDesktopFileLimit);
            if (!userFile.complete) {
                continue;
            }
            text = userFile.content;
        } else if (ReadListedRegularFileBoundedAt(directoryFd, item->d_name, kDesktopFileLimit,
                                                  readBuffer, text) != 0) {
            continue;
        }
        if (auto entry = ParseDesktopApplicationEntry(text, pathBuffer, user, stop)) {
            entry->desktopId = std::move(id);
            entries.push_back(std::move(*entry));
        }
    }
    ::closedir(listing);
    return finished;
}

std::vector<DesktopApplicationEntry> CollectDesktopApplicationEntries(
    const std::vector<ApplicationsDirectory>& directories, const std::stop_token& stop) {
    DesktopEntryScan scan;
    scan.seenDesktopIds.reserve(kDesktopWalkMaxEntries);
    std::vector<std::filesystem::path> pending;
    for (const ApplicationsDirectory& applications : directories) {
        if (stop.stop_requested() || scan.LimitReached()) {
            break;
        }
        pending.assign(1, applications.directory);
        while (!pending.empty()) {
            if (scan.LimitReached() || stop.stop_requested()) {
                // A stop or a limit returns what was gathered so far. The move is explicit because
                // a member of a local object would otherwise be copied.
                return std::move(scan.entries);
            }
            // Taken out by value, because ScanDirectory pushes onto the same vector and could
            // invalidate a reference into it.
            const std::filesystem::path next = std::move(pending.back());
            pending.pop_back();
            if (!scan.ScanDirectory(applications.directory, applications.user, next, pending,
                                    stop)) {
                return std::move(scan.entries);
            }
        }
    }
    return std::move(scan.entries);
}

// Reads one known file without the walk's limits or id check, and leaves desktopId unset. Stopped,
// unreadable and unsuitable all give nullopt.
std::optional<DesktopApplicationEntry> ReadDesktopApplicationEntry(
    const std::filesystem::path& path, bool user, const std::stop_token& stop) {
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    const BoundedFileContent file = user ? ReadUserFileBounded(path, kDesktopFileLimit)
                                         : ReadRegularFileBounded(path, kDesktopFileLimit);
    if (!file.complete) {
        return std::nullopt;
    }
    return ParseDesktopApplicationEntry(file.content, path.native(), user, stop);
}

// Nullopt means stopped; a text without the group gives an empty map.
std::optional<std::map<std::string, std::string>> ReadDesktopEntryGroup(
    std::string_view text, const std::stop_token& stop) {
    std::map<std::string, std::string> group;
    const bool finished =
        ForEachDesktopEntryKey(text, stop, [&group](std::string_view key, std::string_view value) {
            group.insert_or_assign(std::string(key), std::string(value));
        });
    if (!finished) {
        return std::nullopt;
    }
    return group;
}

bool ParseDesktopBoolean(std::string_view text) {
    // Case and surrounding blanks are ignored, so " Yes" is true; whatever is not one of the three
    // words, empty text included, is false.
    const std::string value = core::ToLowerAscii(TrimSpaceTabCrLf(text));
    return value == "true" || value == "1" || value == "yes";
}

}  // namespace kavo::providers
