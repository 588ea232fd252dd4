// Files an elevated run keeps for the desktop user. Elevated, every operation is the user-side
// helper's, which runs as the user: the root process names the path and gets back an answer or a
// descriptor, and never resolves a path under the user's home itself. Not elevated, the process
// is the user and writes as any program does.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "core/io/durable_files.h"
#include "core/io/write_all.h"
#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/user_file_helper.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;

// Bounds the retries, so that a run of taken names ends in an EEXIST failure and not in an endless
// loop.
constexpr int kUniqueNameTries = 100;

using providers::OwnedFd;

UserFileOutcome Failed(std::string message) { return {false, std::move(message), {}}; }

UserFileOutcome SystemFailure(const fs::path& path, int error) {
    return Failed(path.string() + ": " + std::generic_category().message(error));
}

// The helper takes absolute paths only; the process's own folder makes a relative one whole.
std::string Whole(const fs::path& path) {
    std::error_code error;
    const fs::path whole = path.is_absolute() ? path : fs::absolute(path, error);
    // Works on the text alone and asks the file system nothing: "/a/b/../c" becomes "/a/c" without
    // a look at what b is.
    return whole.lexically_normal().string();
}

UserFileOutcome FromReply(const fs::path& path, const HelperReply& reply) {
    if (!reply.ok) return Failed(HelperFailureText(path.string(), reply));
    return {true, {}, path};
}

// Creates a file under a fresh name from `makeName` in `folder`, never through a link and never
// over a file already there, trying again on a taken name. On success `name` and `file` hold it.
template <typename MakeName>
UserFileOutcome CreateFreshFile(int folder, const fs::path& shownFolder, std::uint32_t mode,
                                MakeName makeName, std::string& name, OwnedFd& file) {
    for (int attempt = 0; attempt < kUniqueNameTries && !file; ++attempt) {
        name = makeName();
        // O_CREAT with O_EXCL makes the test for a taken name and the creation one step, so two
        // processes cannot both get the same file. The umask still takes bits away from `mode`.
        file = OwnedFd(::openat(folder, name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        // Only a taken name is worth another try with a new one; a missing folder or refused
        // access would fail again.
        if (!file && errno != EEXIST) return SystemFailure(shownFolder / name, errno);
    }
    if (!file) return SystemFailure(shownFolder / name, EEXIST);
    return {true, {}, shownFolder / name};
}

// Fills, flushes and closes a file `CreateFreshFile` made; the failure's text, or empty.
std::string FillAndCloseNewFile(OwnedFd& file, std::string_view bytes) {
    // On each failure the caller still has to remove the file by its name; this function knows the
    // descriptor only.
    const core::WriteAllResult written = core::WriteAll(file.get(), bytes);
    if (written.error != 0)
        return "write failed: " + std::generic_category().message(written.error);
    if (!written.complete) return "write made no progress";
    // Flushed before the caller reports success or links the final name, so a crash cannot leave
    // that name on a file whose data never reached the disk.
    if (::fsync(file.get()) != 0) return "fsync failed: " + std::generic_category().message(errno);
    // The descriptor is released before the close, so the owner does not close the same number a
    // second time, when it might already belong to another file.
    if (::close(file.release()) != 0)
        return "close failed: " + std::generic_category().message(errno);
    return {};
}

OpenedUserFile Opened(const fs::path& path, HelperReply reply) {
    OpenedUserFile opened;
    opened.missing = reply.error == ENOENT;
    opened.error = reply.error;
    opened.outcome = FromReply(path, reply);
    opened.size = reply.size;
    opened.fd = std::move(reply.fd);
    // A reply can say ok and still carry no descriptor. Turning that into a failure lets callers
    // rely on `fd` whenever the outcome is ok; `error` stays as the reply gave it, which may be 0.
    if (opened.outcome.ok && !opened.fd) {
        opened.outcome = Failed(path.string() + ": the user-side helper sent no file");
    }
    return opened;
}

}  // namespace

UserFileOwner InvokingUserFileOwner() {
    const InvokingUserInfo& user = InvokingUser();
    // Root alone is not enough. After a direct root login no desktop user is known, and the empty
    // owner sends the functions below down their direct branch.
    if (!user.hasValue || !IsRunningAsRoot()) return {};
    return {true, user.userId, user.groupId};
}

UserFileOutcome MakeFoldersForInvokingUser(const fs::path& folder, const UserFileOwner& owner) {
    if (!owner.active) {
        std::error_code error;
        // A folder that already exists is no error, so the call can be repeated.
        fs::create_directories(folder, error);
        if (error) return Failed(folder.string() + ": " + error.message());
        return {true, {}, folder};
    }
    return FromReply(folder, AskUserFileHelper(UserFileRequest::makeFolders, Whole(folder)));
}

UserFileOutcome WriteFileForInvokingUser(const fs::path& path, std::string_view bytes,
                                         std::uint32_t mode, const UserFileOwner& owner) {
    const std::string name = path.filename().native();
    // Checked ahead of both branches, so a refused name leaves no folders behind.
    if (!IsPlainFileName(name)) return Failed(path.string() + ": not a file name");
    if (!owner.active) {
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        std::string failure;
        // The write is skipped once the folders have failed. That is why the message below prefers
        // `error` and falls back to `failure`.
        if (!error &&
            core::WriteFileAtomically(path, bytes, core::AtomicWriteOptions{mode, {}}, &failure)) {
            return {true, {}, path};
        }
        return Failed(path.string() + ": " + (error ? error.message() : failure));
    }
    return FromReply(path, AskUserFileHelper(UserFileRequest::writeFile, Whole(path), {}, {}, mode,
                                             kWriteReplace, 0, bytes));
}

UserFileOutcome WriteUniqueFileForInvokingUser(const fs::path& folder, std::string_view prefix,
                                               std::string_view suffix, std::string_view bytes,
                                               std::uint32_t mode, const UserFileOwner& owner) {
    const auto makeName = [&] { return std::string(prefix) + RandomFileNamePart(6) + std::string(suffix); };
    // The random middle is letters and digits, so one name tells whether all would be plain.
    if (const std::string sample = makeName(); !IsPlainFileName(sample))
        return Failed((folder / sample).string() + ": not a file name");
    if (owner.active) {
        const HelperReply reply =
            AskUserFileHelper(UserFileRequest::writeFile, Whole(folder), prefix, suffix, mode,
                              kWriteUniqueName, 0, bytes);
        if (!reply.ok) return FromReply(folder, reply);
        const std::string& name = reply.text;
        // The answer is held against the request. With prefix "shot-" and suffix ".png" the name
        // must have 5 + 6 + 4 = 15 characters; the length also rules out a short name in which
        // prefix and suffix overlap.
        if (!IsPlainFileName(name) || !name.starts_with(prefix) || !name.ends_with(suffix) ||
            name.size() != prefix.size() + 6 + suffix.size())
            return Failed(folder.string() + ": the user-side helper named an unexpected file");
        return {true, {}, folder / name};
    }
    // The folder is held open, so creating the file and removing it after a failure act on the
    // same folder even if its path is renamed in between. This branch does not make a missing
    // folder.
    const OwnedFd directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory) return SystemFailure(folder, errno);
    std::string name;
    OwnedFd file;
    const UserFileOutcome created =
        CreateFreshFile(directory.get(), folder, mode, makeName, name, file);
    if (!created.ok) return created;
    std::string failure = FillAndCloseNewFile(file, bytes);
    // A half-written file is removed, so a failed call leaves nothing under the new name.
    if (!failure.empty()) {
        ::unlinkat(directory.get(), name.c_str(), 0);
        return Failed((folder / name).string() + ": " + failure);
    }
    return {true, {}, folder / name};
}

// Puts a complete file under a name that must still be free. Not elevated, the bytes go to a
// temporary file in the same folder, which is then linked to the wanted name, so a reader finds
// either no file or the whole one. The same folder matters because a hard link cannot cross file
// systems.
UserFileOutcome PublishNewFileForInvokingUser(const fs::path& path, std::string_view bytes,
                                              std::uint32_t mode, const UserFileOwner& owner) {
    const std::string name = path.filename().native();
    if (!IsPlainFileName(name)) return Failed(path.string() + ": not a file name");
    if (owner.active) {
        return FromReply(path, AskUserFileHelper(UserFileRequest::writeFile, Whole(path), {}, {},
                                                 mode, kWritePublishNew, 0, bytes));
    }
    const OwnedFd directory(
        ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory) return SystemFailure(path.parent_path(), errno);
    std::string temporary;
    OwnedFd file;
    const UserFileOutcome created = CreateFreshFile(
        directory.get(), path.parent_path(), mode,
        [&] { return "." + name + "." + RandomFileNamePart(12) + ".tmp"; }, temporary, file);
    if (!created.ok) return created;
    std::string failure = FillAndCloseNewFile(file, bytes);
    // The link fails on a taken name, so nothing there is ever replaced.
    if (failure.empty() &&
        ::linkat(directory.get(), temporary.c_str(), directory.get(), name.c_str(), 0) != 0)
        failure = std::generic_category().message(errno);
    ::unlinkat(directory.get(), temporary.c_str(), 0);
    // The temporary name is gone by now in either case. After a successful link the data lives on
    // under the final name, as unlinking takes away one name and not the file. The folder is
    // flushed next, because the new name is part of the folder's data and not of the file's.
    if (!failure.empty()) return Failed(path.string() + ": " + failure);
    ::fsync(directory.get());
    return {true, {}, path};
}

// The source is left with -1 and not ok, so its destructor closes nothing and the descriptor has
// one owner.
UserFolder::UserFolder(UserFolder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      ok_(std::exchange(other.ok_, false)),
      missing_(other.missing_),
      outcome_(std::move(other.outcome_)) {}

UserFolder& UserFolder::operator=(UserFolder&& other) noexcept {
    // Without this test a self-move would close the descriptor and then keep its number as if it
    // were open.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        ok_ = std::exchange(other.ok_, false);
        missing_ = other.missing_;
        outcome_ = std::move(other.outcome_);
    }
    return *this;
}

UserFolder::~UserFolder() {
    if (fd_ >= 0) ::close(fd_);
}

// Opens a folder, making it first if `make` is set. In the elevated branch success is told by ok_
// and the outcome, not by a descriptor, so callers must not take a missing descriptor for a
// failure.
UserFolder UserFolder::Open(const fs::path& folder, bool make, const UserFileOwner& owner) {
    UserFolder result;
    if (owner.active) {
        // The helper makes the folder or looks at it; nothing is held open on this side.
        HelperReply reply =
            make ? AskUserFileHelper(UserFileRequest::makeFolders, Whole(folder))
                 : AskUserFileHelper(UserFileRequest::status, Whole(folder), {}, {}, 0,
                                     kStatusFollow);
        // A status request also succeeds on a file. Rewriting such a reply to ENOTDIR gives the
        // same error that O_DIRECTORY gives in the direct branch, and it must happen before the
        // fields below are read from the reply.
        if (reply.ok && !make && !S_ISDIR(reply.mode)) {
            reply.ok = false;
            reply.error = ENOTDIR;
            reply.message = std::generic_category().message(ENOTDIR);
        }
        result.missing_ = reply.error == ENOENT;
        result.outcome_ = FromReply(folder, reply);
        result.ok_ = result.outcome_.ok;
        return result;
    }
    std::error_code error;
    if (make) fs::create_directories(folder, error);
    // Without `make` nothing has set the error, so a missing folder is found by the open below and
    // reported as missing.
    if (error) {
        result.outcome_ = Failed(folder.string() + ": " + error.message());
        return result;
    }
    result.fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (result.fd_ < 0) {
        // errno is read here and for the message before a library call can change it.
        result.missing_ = errno == ENOENT;
        result.outcome_ = SystemFailure(folder, errno);
        return result;
    }
    result.ok_ = true;
    result.outcome_.ok = true;
    result.outcome_.path = folder;
    return result;
}

OpenedUserFile OpenFileForReadingForInvokingUser(const fs::path& path, std::uint64_t maxBytes,
                                                 const UserFileOwner& owner) {
    if (owner.active) {
        return Opened(path, AskUserFileHelper(UserFileRequest::openForReading, Whole(path), {}, {},
                                              0, 0, maxBytes));
    }
    OpenedUserFile opened;
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one. The type test comes after the open, on the
    // descriptor, so it judges the very file that will be read.
    opened.fd = OwnedFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat status {};
    // Holds the first failure of open or fstat, or 0. The tests that follow run only while it is
    // 0, so `status` is not used before fstat has filled it.
    int error = !opened.fd ? errno : ::fstat(opened.fd.get(), &status) != 0 ? errno : 0;
    if (error == 0 && !S_ISREG(status.st_mode)) error = EINVAL;
    // A cap of 0 means no cap here, and a file of exactly maxBytes passes.
    if (error == 0 && maxBytes != 0 && static_cast<std::uint64_t>(status.st_size) > maxBytes)
        error = EFBIG;
    // The descriptor is dropped on each failure, so a file that was opened but refused does not
    // reach the caller. EINVAL stands for a file that is not regular and EFBIG for one over the
    // cap.
    if (error != 0) {
        opened.fd = OwnedFd();
        opened.missing = error == ENOENT;
        opened.error = error;
        opened.outcome = SystemFailure(path, error);
        return opened;
    }
    ::fcntl(opened.fd.get(), F_SETFL, ::fcntl(opened.fd.get(), F_GETFL) & ~O_NONBLOCK);
    // This is the size at the time of opening; the file can still grow while it is read.
    opened.size = static_cast<std::uint64_t>(status.st_size);
    opened.outcome = {true, {}, path};
    return opened;
}

core::FileReadResult ReadFileForInvokingUser(const fs::path& path, std::uint64_t maxBytes,
                                             const UserFileOwner& owner) {
    // Not elevated, the core reader does the whole job. The code below serves the helper's
    // descriptor and brings its results into the same form.
    if (!owner.active) return core::ReadWholeFile(path, maxBytes);
    core::FileReadResult result;
    OpenedUserFile opened = OpenFileForReadingForInvokingUser(path, maxBytes, owner);
    if (!opened.outcome.ok) {
        // Turns the error numbers of the opened file back into read states; a number without a
        // state of its own becomes readFailed.
        result.status = opened.missing             ? core::FileReadStatus::missing
                        : opened.error == EFBIG    ? core::FileReadStatus::tooLarge
                        : opened.error == EINVAL   ? core::FileReadStatus::notRegularFile
                                                   : core::FileReadStatus::readFailed;
        result.failedStep = core::FileReadStep::open;
        // A failure can come without an error number, as when the helper sent no file. EIO stands
        // in, because an error_code of 0 would read as success.
        result.error = std::error_code(opened.error != 0 ? opened.error : EIO,
                                       std::generic_category());
        return result;
    }
    char chunk[16384];
    while (true) {
        const ssize_t n = ::read(opened.fd.get(), chunk, sizeof chunk);
        // A signal broke in before any data came, so the read is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.status = core::FileReadStatus::readFailed;
            result.failedStep = core::FileReadStep::read;
            result.error = std::error_code(errno, std::generic_category());
            // What was read so far is thrown away, so a failed result carries no partial content.
            result.bytes.clear();
            return result;
        }
        // Only 0 marks the end of the file; a read shorter than the chunk just goes round again.
        if (n == 0) break;
        // The file grew past the cap after it was measured.
        if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            result.status = core::FileReadStatus::tooLarge;
            result.bytes.clear();
            return result;
        }
        result.bytes.append(chunk, static_cast<std::size_t>(n));
    }
    result.status = core::FileReadStatus::ok;
    return result;
}

OpenedUserFile OpenFileForWritingForInvokingUser(const fs::path& path, std::uint32_t mode,
                                                 std::uint32_t flags, const UserFileOwner& owner) {
    if (owner.active) {
        return Opened(path, AskUserFileHelper(UserFileRequest::openForWriting, Whole(path), {}, {},
                                              mode, flags));
    }
    OpenedUserFile opened;
    std::error_code made;
    if ((flags & kOpenMakeFolders) != 0) fs::create_directories(path.parent_path(), made);
    // O_NOFOLLOW refuses a link as the last part of the path; links among the parent folders are
    // still followed.
    int openFlags = O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
    openFlags |= (flags & kOpenReadWrite) != 0 ? O_RDWR : O_WRONLY;
    // Exclusive opening fails on a file already there. Otherwise an existing file is emptied by
    // the open itself, before the caller has written a byte.
    openFlags |= (flags & kOpenExclusive) != 0 ? O_EXCL : O_TRUNC;
    // Left out if the folders could not be made; the descriptor is then empty, and the message
    // below comes from `made`, as errno would not describe this failure.
    if (!made) opened.fd = OwnedFd(::open(path.c_str(), openFlags, mode));
    if (!opened.fd) {
        opened.outcome = made ? Failed(path.parent_path().string() + ": " + made.message())
                              : SystemFailure(path, errno);
        return opened;
    }
    opened.outcome = {true, {}, path};
    return opened;
}

UserFileOutcome RenameForInvokingUser(const fs::path& from, const fs::path& to, bool noReplace,
                                      const UserFileOwner& owner) {
    if (owner.active) {
        return FromReply(from, AskUserFileHelper(UserFileRequest::rename, Whole(from), Whole(to),
                                                 {}, 0, noReplace ? kRenameNoReplace : 0));
    }
    // RENAME_NOREPLACE lets the kernel refuse a taken target as part of the rename, so no file can
    // slip in between a check and the move. Without it an existing target is replaced.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(),
                    noReplace ? RENAME_NOREPLACE : 0) != 0)
        return SystemFailure(from, errno);
    return {true, {}, to};
}

std::optional<UserFileStatus> StatusForInvokingUser(const fs::path& path,
                                                    const UserFileOwner& owner) {
    if (owner.active) {
        const HelperReply reply = AskUserFileHelper(UserFileRequest::status, Whole(path));
        // A missing file and a failed request look alike to the caller: both give no value.
        if (!reply.ok) return std::nullopt;
        return UserFileStatus{reply.mode, reply.owner, reply.size};
    }
    struct stat status {};
    // lstat describes a link itself and not what it points to, so a link shows up as a link in the
    // mode.
    if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
    return UserFileStatus{status.st_mode, status.st_uid, static_cast<std::uint64_t>(status.st_size)};
}

UserFileOutcome RemoveFileForInvokingUser(const fs::path& path, const UserFileOwner& owner,
                                          bool* removed) {
    // Set first, so that each early return leaves it false.
    if (removed != nullptr) *removed = false;
    const fs::path normal = path.lexically_normal();
    const std::string name = normal.filename().native();
    if (!IsPlainFileName(name)) return Failed(path.string() + ": not a file name");
    if (owner.active) {
        const HelperReply reply = AskUserFileHelper(UserFileRequest::remove, Whole(normal));
        // The helper reports in `flags` whether there was something to remove; an ok reply with 0
        // means the file was already gone.
        if (reply.ok && removed != nullptr) *removed = reply.flags != 0;
        if (reply.error == EISDIR) return Failed(path.string() + " is a folder; it is not removed");
        return FromReply(path, reply);
    }
    struct stat status {};
    if (::lstat(normal.c_str(), &status) != 0) {
        // A file that is not there counts as success with `removed` left false. ENOTDIR says that
        // a parent in the path is no folder, so the file cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR) return {true, {}, path};
        return SystemFailure(path, errno);
    }
    if (S_ISDIR(status.st_mode)) return Failed(path.string() + " is a folder; it is not removed");
    if (::unlink(normal.c_str()) != 0) {
        // The file can vanish between the lstat and the unlink; the result is the wanted one, but
        // this call did not remove it.
        if (errno == ENOENT) return {true, {}, path};
        return SystemFailure(path, errno);
    }
    if (removed != nullptr) *removed = true;
    return {true, {}, path};
}

std::optional<std::vector<UserFolderEntry>> ListEntriesForInvokingUser(const fs::path& folder,
                                                                       std::uint64_t maxEntries) {
    // Takes no owner and puts the request to the helper in every case, unlike
    // ListFilesForInvokingUser, which reads the folder directly when not elevated.
    const HelperReply reply = AskUserFileHelper(UserFileRequest::list, Whole(folder), {}, {}, 0,
                                                kListWithFolders, maxEntries);
    if (!reply.ok) return std::nullopt;
    std::vector<UserFolderEntry> entries;
    std::size_t start = 0;
    while (start < reply.text.size()) {
        // Each name ends in a zero byte and a folder's name has a slash before it: "a\0b/\0" gives
        // the file a and the folder b. A last name without its zero byte means an incomplete text,
        // and the whole listing is refused.
        const std::size_t end = reply.text.find('\0', start);
        if (end == std::string::npos) return std::nullopt;
        UserFolderEntry entry{reply.text.substr(start, end - start), false};
        start = end + 1;
        if (entry.name.ends_with('/')) {
            entry.name.pop_back();
            entry.folder = true;
        }
        // The folder mark has to be off before this test, or it would be judged as part of the
        // name. One bad name refuses the listing; it is not just skipped.
        if (!IsPlainFileName(entry.name)) return std::nullopt;
        entries.push_back(std::move(entry));
    }
    // The cap went along with the request and is checked again on the reply.
    if (entries.size() > maxEntries) return std::nullopt;
    return entries;
}

std::optional<std::vector<fs::path>> ListFilesForInvokingUser(const fs::path& folder,
                                                              std::uint64_t maxEntries,
                                                              const UserFileOwner& owner) {
    std::vector<fs::path> files;
    if (owner.active) {
        const HelperReply reply =
            AskUserFileHelper(UserFileRequest::list, Whole(folder), {}, {}, 0, 0, maxEntries);
        if (!reply.ok) return std::nullopt;
        std::size_t start = 0;
        while (start < reply.text.size()) {
            const std::size_t end = reply.text.find('\0', start);
            if (end == std::string::npos) return std::nullopt;
            const std::string name = reply.text.substr(start, end - start);
            // The name is joined to the folder's path next, so it has to be a plain one first.
            if (!IsPlainFileName(name)) return std::nullopt;
            files.push_back(folder / name);
            start = end + 1;
        }
        if (files.size() > maxEntries) return std::nullopt;
        return files;
    }
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        // In the direct branch a missing folder is an empty list; other failures to open it give
        // no value, so callers can tell "no files" from "not known".
        if (errno == ENOENT) return files;
        return std::nullopt;
    }
    std::uint64_t count = 0;
    bool failed = false;
    while (true) {
        // readdir returns null both at the end and on a failure, and errno alone tells them apart,
        // so it must be cleared before each call.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            failed = errno != 0;
            break;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        // Folders and links count towards the cap although they are not returned: with a cap of 5,
        // a folder of six subfolders fails even though it holds no file.
        if (++count > maxEntries) {
            failed = true;
            break;
        }
        struct stat status {};
        if (::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            failed = true;
            break;
        }
        // The status above does not follow links, so a link to a regular file is left out.
        if (S_ISREG(status.st_mode)) files.push_back(folder / entry->d_name);
    }
    ::closedir(dir);
    // A listing cut short is not handed out as if it were complete.
    if (failed) return std::nullopt;
    return files;
}

}  // namespace kavo::host::linux_client
