#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::providers {

// All or nothing: `complete` with the whole file, or a non-zero errno-style `error` and no
// bytes.
struct BoundedFileContent {
    std::string content;
    bool complete = false;
    std::int32_t error = 0;
};

// Reads a regular file of at most `limit` bytes. Opened non-blocking, so a FIFO or a device
// is refused at once (EINVAL) instead of stalling the caller; one byte over the limit gives
// EOVERFLOW.
BoundedFileContent ReadRegularFileBounded(const std::filesystem::path& path, std::uint64_t limit);
// The same for `name` relative to an open folder, which spares walks a path lookup per file.
BoundedFileContent ReadRegularFileBoundedAt(int directoryFd, const char* name, std::uint64_t limit);

// For walks whose folder listing already called `name` a regular file: a file that fits one
// read into `buffer` (reused from call to call) costs open, read and close, no fstat; an empty
// or larger file, or a listing gone stale, takes the checked read above. On success `text`
// views the bytes in `buffer` and 0 is returned, otherwise the errno-style error.
std::int32_t ReadListedRegularFileBoundedAt(int directoryFd, const char* name, std::uint64_t limit,
                                            std::vector<char>& buffer, std::string_view& text);

// How the desktop user's own folders (the user's autostart and applications folders, the
// user's flatpak installation) are read. An elevated run installs an access whose calls the
// user-side helper serves with the user's rights, so that this process opens nothing there by
// name; without one they are opened here. Installed once at start, before any thread reads.
struct DesktopUserFileAccess {
    // A folder opened for listing, or -1 with errno set.
    std::function<int(const std::filesystem::path& folder)> openFolder;
    // A file opened for reading (links followed, a regular file only), or -1 with errno set.
    std::function<int(const std::filesystem::path& file)> openFile;
    // The type bits of what `path` names, links followed; nullopt when it cannot be told.
    std::function<std::optional<std::uint32_t>(const std::filesystem::path& path)> followedType;
};
void SetDesktopUserFileAccess(DesktopUserFileAccess access);
// The installed access, or null.
const DesktopUserFileAccess* InstalledDesktopUserFileAccess();

// A regular file of the desktop user's, read as ReadRegularFileBounded reads one, through the
// installed access when there is one.
BoundedFileContent ReadUserFileBounded(const std::filesystem::path& path, std::uint64_t limit);
// A folder of the desktop user's opened for listing, through the installed access when there
// is one; -1 with errno set when it cannot be opened.
int OpenUserFolder(const std::filesystem::path& folder);
// The names in a folder of the desktop user's, in the folder's order, at most `limit` of them;
// nullopt when the folder cannot be opened.
std::optional<std::vector<std::string>> ListUserFolder(const std::filesystem::path& folder,
                                                       std::size_t limit);

// What a look at a path of the desktop user's shows, links followed.
struct UserPathLook {
    std::filesystem::path canonical;  // where the links lead; empty when it cannot be told
    std::uint32_t mode = 0;           // st_mode
    std::uint64_t size = 0;
    std::uint64_t modifiedNs = 0;  // as FileModifiedWallClockNs gives it
};
enum class UserPathKind { file, folder };
// Looks at a path that a desktop user's entry names or that lies in the user's own folders
// (stat and canonical in one), through one descriptor: with the installed access the user-side
// helper opens it with the user's rights (a file then only when it is a regular one), so a link
// to what only root may reach shows nothing; without one it is held here without being opened
// for reading. nullopt when it cannot be reached.
std::optional<UserPathLook> LookAtUserPath(const std::filesystem::path& path, UserPathKind kind);

// Modification time in ns since the Unix epoch, links followed; 0 when it cannot be told,
// 2^64-1 when it does not fit.
std::uint64_t FileModifiedWallClockNs(const std::filesystem::path& path);

// Component-wise, without normalising either path; an empty prefix matches everything.
bool PathStartsWith(const std::filesystem::path& path, const std::filesystem::path& prefix);

std::string TrimSpaceTabCrLf(std::string_view text);
std::string_view TrimSpaceTabCrLfView(std::string_view text) noexcept;

// A regular file (links followed) that this process may execute.
bool IsExecutableRegularFile(const std::filesystem::path& path);
// The same for a path a desktop user's entry names, looked at as LookAtUserPath looks: through
// the installed access a regular file with an execute bit, as this process (root) may run it.
bool IsExecutableUserFile(const std::filesystem::path& path);

// At most this many non-empty PATH elements are tried for one program name.
inline constexpr int kMaxSearchPathElements = 256;

// The first non-empty element of `searchPath` (a PATH value) holding `name` as an
// executable regular file; the working directory is never searched.
std::optional<std::filesystem::path> FindProgramOnSearchPath(std::string_view name,
                                                             std::string_view searchPath);

}  // namespace kavo::providers
