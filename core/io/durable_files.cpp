/*
 * Replaces, removes, reads and lists files, reporting system errors through return values. A write
 * creates the parent folders, claims a temporary file, then writes, syncs, closes and renames it,
 * so the target keeps its old content until the new one is complete. A read checks the file by
 * name, opens it, checks the descriptor again and then reads up to a cap. Calls share just an
 * atomic counter that keeps temporary names apart.
 */
#include "core/io/durable_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <limits>
#include <system_error>
#include <utility>

#include "core/io/write_all.h"

namespace kavo::core {

namespace fs = std::filesystem;

namespace {

// Atomic so that threads writing at the same time draw different numbers, even if they read the
// same clock value.
std::atomic<std::uint32_t> temporaryNameCounter{0};

// A name already taken by someone else is never reused; a handful of fresh names is
// plenty since the counter alone makes them unique within this process.
constexpr int kTemporaryNameAttempts = 16;

bool IsNoSuchFile(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory;
}

fs::path NextTemporaryPath(const fs::path& target) {
    return TemporarySiblingPath(target, temporaryNameCounter.fetch_add(1));
}

// Empty on success, else the reason in the words WriteFileAtomically documents.
std::string WriteContent(int fd, std::string_view content) {
    const WriteAllResult written = WriteAll(fd, content);
    if (written.complete) return {};
    // An error of 0 on an incomplete write means write(2) accepted no bytes, so there is no errno
    // to report.
    if (written.error != 0) return "write failed: " + std::to_string(written.error);
    return "write made no progress";
}

// A rename changes the directory, not the file, so the directory is synced to make the new name
// last through a crash. This is best effort: the target is already replaced by then, and a failure
// here is not reported.
void SyncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// Appending to the full path keeps the temporary in the target's folder and so on its file system,
// which rename(2) needs. For "a.json" and sequence 3 the name is "a.json.tmp.", the nanosecond
// count, then ".3".
fs::path TemporarySiblingPath(const fs::path& target, std::uint64_t sequence) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    fs::path temporary = target;
    temporary += ".tmp." +
                 std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) +
                 "." + std::to_string(sequence);
    return temporary;
}

bool WriteFileAtomically(const fs::path& target, std::string_view content) {
    return WriteFileAtomically(target, content, AtomicWriteOptions{}, nullptr);
}

bool WriteFileAtomically(const fs::path& target, std::string_view content,
                         const std::function<fs::path()>& nextTemporaryPath) {
    return WriteFileAtomically(target, content, AtomicWriteOptions{0666, nextTemporaryPath},
                               nullptr);
}

bool WriteFileAtomically(const fs::path& target, std::string_view content,
                         const AtomicWriteOptions& options, std::string* error) {
    const auto fail = [error](std::string reason) {
        if (error != nullptr) *error = std::move(reason);
        return false;
    };
    // A path ending in a slash, such as "dir/", has no file name and is refused before any folder
    // is created.
    if (target.empty() || !target.has_filename()) return fail("no file name in path");
    // CreateParentFolders has already stored the reason in `error`, so this returns without going
    // through fail.
    if (!CreateParentFolders(target, error)) return false;
    const fs::path parent = target.parent_path();

    // Exclusive create without following links: a file or link planted under the
    // predictable name is never opened, truncated or written through.
    fs::path temporary;
    int fd = -1;
    // Only a taken name is worth another attempt. Any other error, such as a missing permission,
    // would meet the next name as well, so the loop ends with errno still set for the message.
    for (int attempt = 0; attempt < kTemporaryNameAttempts && fd < 0; ++attempt) {
        temporary =
            options.nextTemporaryPath ? options.nextTemporaryPath() : NextTemporaryPath(target);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    static_cast<mode_t>(options.mode));
        if (fd < 0 && errno != EEXIST) break;
    }
    // A name this call could not claim is someone else's and is left alone.
    if (fd < 0) return fail("open failed: " + std::to_string(errno));

    std::string failure = WriteContent(fd, content);
    // The content must reach the disk before the rename; otherwise a crash could leave the
    // target's name on incomplete data.
    if (failure.empty() && ::fsync(fd) != 0) failure = "fsync failed: " + std::to_string(errno);
    // The descriptor is closed even after an earlier failure, but its error is reported only when
    // nothing failed before it.
    if (::close(fd) != 0 && failure.empty()) failure = "close failed: " + std::to_string(errno);
    if (failure.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = "rename failed: " + std::to_string(errno);
    }
    if (failure.empty()) {
        // A bare file name has an empty parent path, which open would refuse; its folder is the
        // current directory.
        SyncDirectory(parent.empty() ? fs::path(".") : parent);
        if (error != nullptr) error->clear();
        return true;
    }
    ::unlink(temporary.c_str());
    // The error number was turned into text at the failing step, so the unlink above cannot change
    // what is reported.
    return fail(std::move(failure));
}

bool CreateParentFolders(const fs::path& target, std::string* error) {
    const fs::path parent = target.parent_path();
    if (parent.empty()) return true;
    std::error_code createError;
    // The boolean result is ignored because it is also false when the folders already exist; only
    // the error code tells failure.
    fs::create_directories(parent, createError);
    if (!createError) return true;
    if (error != nullptr) *error = createError.message();
    return false;
}

bool RemoveFileIfPresent(const fs::path& path) {
    if (path.empty()) return false;
    std::error_code error;
    // Looks at the link itself, so a dangling link is removed instead of being taken for a missing
    // file.
    const fs::file_status status = fs::symlink_status(path, error);
    if (error) return IsNoSuchFile(error);
    if (status.type() == fs::file_type::not_found) return true;
    if (status.type() == fs::file_type::directory) return false;
    // unlink never removes a directory, even one that replaced the file meanwhile.
    return ::unlink(path.c_str()) == 0;
}

FileReadResult ReadWholeFile(const fs::path& path, std::uint64_t maxBytes) {
    return ReadWholeFileAt(AT_FDCWD, path, maxBytes);
}

// The type is checked twice. The check by name avoids opening devices and FIFOs, and the one on
// the descriptor covers a path that was replaced in between. An absolute path ignores `folder`.
FileReadResult ReadWholeFileAt(int folder, const fs::path& path, std::uint64_t maxBytes) {
    FileReadResult result;
    if (path.empty()) {
        result.status = FileReadStatus::notRegularFile;
        return result;
    }
    struct stat status {};
    // With flags 0 links are followed, so a link to a regular file is read like the file itself.
    if (::fstatat(folder, path.c_str(), &status, 0) != 0) {
        const int error = errno;
        // As std::filesystem::status reports them: nothing is there.
        if (error == ENOENT || error == ENOTDIR) {
            result.status = FileReadStatus::missing;
            return result;
        }
        result.status = FileReadStatus::readFailed;
        result.failedStep = FileReadStep::query;
        result.error = std::error_code(error, std::generic_category());
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.status = FileReadStatus::notRegularFile;
        return result;
    }

    // Non-blocking so that a FIFO swapped in after the check cannot stall the caller.
    const int fd = ::openat(folder, path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        // errno is saved before close, which could overwrite it.
        result.error = std::error_code(errno, std::generic_category());
        if (fd >= 0) ::close(fd);
        result.status = FileReadStatus::readFailed;
        result.failedStep = FileReadStep::open;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        result.status = FileReadStatus::notRegularFile;
        return result;
    }

    // One byte beyond the cap tells a file of exactly maxBytes from a larger one.
    const std::uint64_t limit =
        maxBytes == std::numeric_limits<std::uint64_t>::max() ? maxBytes : maxBytes + 1;
    constexpr std::uint64_t kChunk = 64 * 1024;
    // The reported size is only a starting guess, since the file may change while it is read. The
    // extra byte lets the end be seen without growing: a 100-byte file gets a 101-byte buffer, one
    // read returns 100 and the next returns 0.
    const auto reported = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
    std::string buffer(static_cast<std::size_t>(std::min(limit, reported + 1)), '\0');
    std::uint64_t total = 0;
    while (total < limit) {
        if (total == buffer.size()) {
            // Grows by at least 64 KiB and otherwise doubles, never past the limit. A full
            // 101-byte buffer becomes 65,637 bytes.
            const std::uint64_t grown = total + std::max(kChunk, total);
            buffer.resize(static_cast<std::size_t>(std::min(limit, grown)));
        }
        const ssize_t n = ::read(fd, buffer.data() + total, buffer.size() - total);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = std::error_code(errno, std::generic_category());
            ::close(fd);
            result.status = FileReadStatus::readFailed;
            result.failedStep = FileReadStep::read;
            return result;
        }
        if (n == 0) break;
        total += static_cast<std::uint64_t>(n);
    }
    ::close(fd);
    // With maxBytes 10 the loop stops at 11 bytes at the latest, and reaching 11 proves the file
    // is too large. The bytes read are dropped.
    if (total > maxBytes) {
        result.status = FileReadStatus::tooLarge;
        return result;
    }
    buffer.resize(static_cast<std::size_t>(total));
    result.status = FileReadStatus::ok;
    result.bytes = std::move(buffer);
    return result;
}

std::optional<std::vector<fs::path>> ListRegularFiles(const fs::path& directory,
                                                      std::uint64_t maxEntries,
                                                      UnreadableEntry unreadable) {
    if (directory.empty()) return std::nullopt;
    std::error_code error;
    const fs::file_status status = fs::status(directory, error);
    if (status.type() == fs::file_type::not_found || (error && IsNoSuchFile(error))) {
        return std::vector<fs::path>{};
    }
    if (error || status.type() != fs::file_type::directory) return std::nullopt;

    std::vector<fs::path> files;
    std::uint64_t count = 0;
    fs::directory_iterator it(directory, error);
    if (error) return std::nullopt;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error) return std::nullopt;
        // Entries of every kind count, not just the files returned, which bounds the work in a
        // crowded folder. Exactly maxEntries entries still pass.
        if (++count > maxEntries) return std::nullopt;
        // An entry removed meanwhile or a dangling link is simply not a regular file now;
        // it must not spoil the listing of the others.
        std::error_code entryError;
        const fs::file_status entryStatus = fs::status(it->path(), entryError);
        if (entryError && unreadable == UnreadableEntry::failListing) return std::nullopt;
        if (entryError) continue;
        if (entryStatus.type() == fs::file_type::regular) files.push_back(it->path());
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops without
    // reaching its own check. Without this test a partial listing would pass for a complete one.
    if (error) return std::nullopt;
    return files;
}

}  // namespace kavo::core
