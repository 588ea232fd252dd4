/*
 * Reads whole files up to a size limit, lists folders, examines paths and searches for programs.
 * The functions for user paths go through the installed DesktopUserFileAccess when there is one
 * and otherwise open the path directly. The bounded reads that return a BoundedFileContent end in
 * one shared loop, which owns the descriptor and gives either the complete content or an error
 * number, not a part. ReadListedRegularFileBoundedAt tries a cheaper single read first and falls
 * back to that loop.
 */
#include "providers/apps/census_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "providers/held_path.h"
#include "providers/owned_fd.h"

namespace kavo::providers {

namespace {

constexpr std::size_t kChunkBytes = 16384;
// Bounds the retries after EINTR, so a steady stream of signals cannot keep a read going forever.
constexpr int kMaxInterruptedReads = 64;

// Makes sure a failure is not reported as 0, which ReadListedRegularFileBoundedAt uses for
// success. Callers clear errno before opening, so an old value is not mistaken for the cause.
std::int32_t CurrentErrorOrIo() noexcept { return errno != 0 ? errno : EIO; }

bool IsSpaceTabCrLf(char c) noexcept { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::optional<DesktopUserFileAccess>& UserFileAccess() {
    static std::optional<DesktopUserFileAccess> access;
    return access;
}

// Reads the opened `fd` (and closes it) as ReadRegularFileBoundedAt reads what it opened.
BoundedFileContent ReadOpenedRegularFileBounded(int fd, std::uint64_t limit);

// A time stat gave in ns since the Unix epoch: 0 before it, 2^64-1 when it does not fit.
std::uint64_t WallClockNs(const timespec& time) {
    if (time.tv_sec < 0) {
        return 0;
    }
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    constexpr std::uint64_t kNsPerSecond = 1000000000ULL;
    const auto seconds = static_cast<std::uint64_t>(time.tv_sec);
    const std::uint64_t nanos = time.tv_nsec < 0 ? 0 : static_cast<std::uint64_t>(time.tv_nsec);
    // Tested before multiplying, which would wrap. 18446744073 whole seconds still fit; the
    // nanoseconds are then checked against the room that is left.
    if (seconds > kMax / kNsPerSecond) {
        return kMax;
    }
    const std::uint64_t product = seconds * kNsPerSecond;
    return nanos > kMax - product ? kMax : product + nanos;
}

}  // namespace

void SetDesktopUserFileAccess(DesktopUserFileAccess access) {
    UserFileAccess() = std::move(access);
}

// Points at the stored object itself, not at a copy, so a later SetDesktopUserFileAccess changes
// what the pointer shows.
const DesktopUserFileAccess* InstalledDesktopUserFileAccess() {
    const std::optional<DesktopUserFileAccess>& access = UserFileAccess();
    return access ? &*access : nullptr;
}

BoundedFileContent ReadUserFileBounded(const std::filesystem::path& path, std::uint64_t limit) {
    const DesktopUserFileAccess* access = InstalledDesktopUserFileAccess();
    if (access == nullptr) return ReadRegularFileBounded(path, limit);
    errno = 0;
    const int fd = access->openFile(path);
    if (fd < 0) {
        BoundedFileContent result;
        result.error = CurrentErrorOrIo();
        return result;
    }
    return ReadOpenedRegularFileBounded(fd, limit);
}

// The caller owns the descriptor; a negative value means failure. In the direct case O_DIRECTORY
// makes the open fail for anything that is not a folder.
int OpenUserFolder(const std::filesystem::path& folder) {
    if (const DesktopUserFileAccess* access = InstalledDesktopUserFileAccess())
        return access->openFolder(folder);
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
}

// The kind only chooses between the two installed functions; without them a file and a folder are
// opened alike.
std::optional<UserPathLook> LookAtUserPath(const std::filesystem::path& path, UserPathKind kind) {
    int fd = -1;
    if (const DesktopUserFileAccess* access = InstalledDesktopUserFileAccess()) {
        fd = kind == UserPathKind::file ? access->openFile(path) : access->openFolder(path);
    } else {
        // O_PATH needs no read permission on the file and does not open a device or FIFO for use,
        // yet fstat works on the result.
        fd = ::open(path.c_str(), O_PATH | O_CLOEXEC);
    }
    const OwnedFd held(fd);
    struct stat status {};
    if (!held || ::fstat(held.get(), &status) != 0) return std::nullopt;
    UserPathLook look;
    // Name, mode, size and time all come from the one held descriptor, so replacing the path
    // meanwhile cannot mix two files. The name stays empty when HeldPath gives none.
    look.canonical = HeldPath(held.get()).value_or(std::string());
    look.mode = status.st_mode;
    look.size = status.st_size > 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
    look.modifiedNs = WallClockNs(status.st_mtim);
    return look;
}

std::optional<std::vector<std::string>> ListUserFolder(const std::filesystem::path& folder,
                                                       std::size_t limit) {
    const int fd = OpenUserFolder(folder);
    if (fd < 0) return std::nullopt;
    // On success the stream owns fd and closedir closes it; only when this fails must fd be closed
    // by hand.
    DIR* listing = ::fdopendir(fd);
    if (listing == nullptr) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::string> names;
    // Counts only names that are kept, so "." and ".." do not use up the limit. Names come in the
    // order readdir gives them, unsorted.
    while (names.size() < limit) {
        const dirent* item = ::readdir(listing);
        if (item == nullptr) break;
        const std::string_view name(item->d_name);
        if (name == "." || name == "..") continue;
        names.emplace_back(name);
    }
    ::closedir(listing);
    return names;
}

BoundedFileContent ReadRegularFileBounded(const std::filesystem::path& path, std::uint64_t limit) {
    return ReadRegularFileBoundedAt(AT_FDCWD, path.c_str(), limit);
}

// A relative name is resolved from directoryFd; an absolute one ignores it.
BoundedFileContent ReadRegularFileBoundedAt(int directoryFd, const char* name,
                                            std::uint64_t limit) {
    errno = 0;
    // The file's type is known only after opening. O_NONBLOCK keeps a FIFO without a writer from
    // hanging the open, and O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::openat(directoryFd, name, O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        BoundedFileContent result;
        result.error = CurrentErrorOrIo();
        return result;
    }
    return ReadOpenedRegularFileBounded(fd, limit);
}

namespace {

// Takes over fd and closes it on every return.
BoundedFileContent ReadOpenedRegularFileBounded(int fd, std::uint64_t limit) {
    BoundedFileContent result;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        result.error = CurrentErrorOrIo();
        ::close(fd);
        return result;
    }
    // Tested on the open descriptor, so what is checked is what gets read, even if the name now
    // leads elsewhere.
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        result.error = EINVAL;
        return result;
    }
    // A short read that ends exactly at the size fstat gave is the end of a regular file, which
    // spares the final empty read; a file that grew meanwhile is still read until read gives 0.
    const std::uint64_t expected = status.st_size > 0 ? std::uint64_t(status.st_size) : 0;
    char chunk[kChunkBytes];
    int interrupted = 0;
    for (;;) {
        errno = 0;
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0) {
            ::close(fd);
            result.complete = true;
            return result;
        }
        if (got < 0) {
            if (errno == EINTR && interrupted < kMaxInterruptedReads) {
                ++interrupted;
                continue;
            }
            result.error = CurrentErrorOrIo();
            result.content.clear();
            ::close(fd);
            return result;
        }
        const std::uint64_t held = result.content.size();
        // Comparing with the room left avoids overflow in a sum, and the first test keeps the
        // subtraction from wrapping. With a limit of 20000, a first chunk of 16384 leaves 3616, so
        // a second full chunk ends in EOVERFLOW; content of exactly the limit passes.
        if (held > limit || static_cast<std::uint64_t>(got) > limit - held) {
            result.content.clear();
            result.content.shrink_to_fit();
            result.error = EOVERFLOW;
            ::close(fd);
            return result;
        }
        // Reserves once, and only when the stated size is within the limit, so a huge file does
        // not cause a huge allocation before it is refused.
        if (held == 0 && expected <= limit) {
            result.content.reserve(static_cast<std::size_t>(expected));
        }
        result.content.append(chunk, static_cast<std::size_t>(got));
        // A 5000 byte file is done after one read. Files that state size 0 but have content, as
        // many under /proc do, cannot match here and are read until read gives 0.
        if (static_cast<std::size_t>(got) < sizeof chunk && result.content.size() == expected) {
            ::close(fd);
            result.complete = true;
            return result;
        }
    }
}

}  // namespace

// Meant for many small files in turn: the caller's buffer is reused and only ever grows. On
// success `text` points into it and holds until the buffer is next changed; on failure it is
// empty. Returns 0 or an error number.
std::int32_t ReadListedRegularFileBoundedAt(int directoryFd, const char* name, std::uint64_t limit,
                                            std::vector<char>& buffer, std::string_view& text) {
    text = {};
    if (buffer.size() < kChunkBytes) {
        buffer.resize(kChunkBytes);
    }
    errno = 0;
    const int fd = ::openat(directoryFd, name, O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return CurrentErrorOrIo();
    }
    ssize_t got = -1;
    for (int interrupted = 0; interrupted <= kMaxInterruptedReads; ++interrupted) {
        got = ::read(fd, buffer.data(), buffer.size());
        if (got >= 0 || errno != EINTR) {
            break;
        }
    }
    ::close(fd);
    // A short, non-empty read of a regular file is all of it. Anything else (nothing read, a
    // full buffer, an error such as EAGAIN from a FIFO swapped in since the listing) is settled
    // by the read that checks the file's type and size.
    if (got > 0 && static_cast<std::size_t>(got) < buffer.size()) {
        if (static_cast<std::uint64_t>(got) > limit) {
            return EOVERFLOW;
        }
        text = std::string_view(buffer.data(), static_cast<std::size_t>(got));
        return 0;
    }
    // Opens the name afresh and starts from the beginning. A file that exactly fills the buffer
    // also comes this way, since one read cannot show whether more follows.
    BoundedFileContent checked = ReadRegularFileBoundedAt(directoryFd, name, limit);
    if (!checked.complete) {
        return checked.error;
    }
    if (buffer.size() < checked.content.size()) {
        buffer.resize(checked.content.size());
    }
    std::copy(checked.content.begin(), checked.content.end(), buffer.begin());
    text = std::string_view(buffer.data(), checked.content.size());
    return 0;
}

std::uint64_t FileModifiedWallClockNs(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return 0;
    }
    return WallClockNs(status.st_mtim);
}

// Compares whole components, so "/usr/lib" is a prefix of "/usr/lib/x" but not of "/usr/lib64". An
// empty prefix matches every path.
bool PathStartsWith(const std::filesystem::path& path, const std::filesystem::path& prefix) {
    auto it = path.begin();
    for (const auto& component : prefix) {
        if (it == path.end() || *it != component) {
            return false;
        }
        ++it;
    }
    return true;
}

std::string TrimSpaceTabCrLf(std::string_view text) {
    return std::string(TrimSpaceTabCrLfView(text));
}

// The result points into `text` and lives no longer than its characters do; text of nothing but
// these four characters gives an empty view.
std::string_view TrimSpaceTabCrLfView(std::string_view text) noexcept {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpaceTabCrLf(text[begin])) {
        ++begin;
    }
    while (end > begin && IsSpaceTabCrLf(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

bool IsExecutableRegularFile(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

bool IsExecutableUserFile(const std::filesystem::path& path) {
    if (InstalledDesktopUserFileAccess() == nullptr) return IsExecutableRegularFile(path);
    const std::optional<UserPathLook> look = LookAtUserPath(path, UserPathKind::file);
    // Goes by the mode bits: an execute bit for owner, group or others is enough.
    // IsExecutableRegularFile asks access instead, which answers for the calling process.
    return look && S_ISREG(look->mode) && (look->mode & 0111) != 0;
}

std::optional<std::filesystem::path> FindProgramOnSearchPath(std::string_view name,
                                                             std::string_view searchPath) {
    if (name.empty() || name.find('/') != std::string_view::npos) {
        return std::nullopt;
    }
    int tried = 0;
    std::size_t start = 0;
    // The end position itself is allowed, and `start` moves one past it after the last element,
    // which ends the loop: for "/a:/b" it goes 0, 3, 6.
    while (start <= searchPath.size() && tried < kMaxSearchPathElements) {
        std::size_t colon = searchPath.find(':', start);
        if (colon == std::string_view::npos) {
            colon = searchPath.size();
        }
        const std::string_view element = searchPath.substr(start, colon - start);
        start = colon + 1;
        // An empty element is skipped rather than taken as the working folder, and does not count
        // towards the maximum.
        if (element.empty()) {
            continue;
        }
        ++tried;
        std::filesystem::path candidate(element);
        candidate /= name;
        if (IsExecutableRegularFile(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace kavo::providers
