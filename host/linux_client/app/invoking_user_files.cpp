// Writes an elevated run makes for the desktop user. The user controls the folders below their
// home, so a path is never resolved in one call: each folder is opened from the one above it,
// and only folders that root alone controls may hold a link that is followed.
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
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
#include "providers/owned_fd.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kUserFolderMode = 0700;
constexpr int kUniqueNameTries = 100;
constexpr char kNameCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

using providers::OwnedFd;

UserFileOutcome Failed(std::string message) { return {false, std::move(message), {}}; }

UserFileOutcome SystemFailure(const fs::path& path, int error) {
    return Failed(path.string() + ": " + std::generic_category().message(error));
}

struct OpenedFolder {
    OwnedFd folder;
    UserFileOutcome outcome;
    // A component does not exist (and was not to be made).
    bool missing = false;
};

// A folder only root can change: its entries, links included, were put there by root.
bool OnlyRootChanges(const struct stat& folder) {
    return folder.st_uid == 0 && (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Opens `folder` one component at a time from "/", making the missing ones when `make`.
OpenedFolder OpenFolderForUser(const fs::path& folder, const UserFileOwner& owner, bool make) {
    OpenedFolder result;
    const fs::path normal = folder.lexically_normal();
    if (!normal.is_absolute()) {
        result.outcome = Failed(folder.string() + ": not an absolute path");
        return result;
    }
    OwnedFd current(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat currentStatus {};
    if (!current || ::fstat(current.get(), &currentStatus) != 0) {
        result.outcome = SystemFailure("/", errno);
        return result;
    }
    fs::path walked = "/";
    for (const fs::path& part : normal.relative_path()) {
        const std::string& name = part.native();
        if (name.empty() || name == ".") continue;
        walked /= part;
        if (name == "..") {
            result.outcome = Failed(walked.string() + ": leaves the folder it names");
            return result;
        }
        const bool trusted = OnlyRootChanges(currentStatus);
        bool made = false;
        struct stat entry {};
        if (::fstatat(current.get(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
            const int error = errno;
            if (error != ENOENT || !make) {
                result.missing = error == ENOENT;
                result.outcome = SystemFailure(walked, error);
                return result;
            }
            if (::mkdirat(current.get(), name.c_str(), kUserFolderMode) == 0) {
                made = true;
            } else if (errno != EEXIST) {
                result.outcome = SystemFailure(walked, errno);
                return result;
            }
        } else if (S_ISLNK(entry.st_mode) && !trusted) {
            result.outcome = Failed(walked.string() + " is a link; nothing is written through it");
            return result;
        }
        const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (trusted ? 0 : O_NOFOLLOW);
        OwnedFd next(::openat(current.get(), name.c_str(), flags));
        if (!next) {
            const int error = errno;
            result.outcome =
                error == ELOOP
                    ? Failed(walked.string() + " is a link; nothing is written through it")
                : error == ENOTDIR ? Failed(walked.string() + " is not a folder")
                                   : SystemFailure(walked, error);
            return result;
        }
        struct stat nextStatus {};
        if (::fstat(next.get(), &nextStatus) != 0) {
            result.outcome = SystemFailure(walked, errno);
            return result;
        }
        if (nextStatus.st_uid != 0 && nextStatus.st_uid != owner.userId) {
            result.outcome =
                Failed(walked.string() + " belongs to another user; nothing is written there");
            return result;
        }
        if (made && nextStatus.st_uid == 0) {
            if (::fchown(next.get(), owner.userId, owner.groupId) != 0) {
                result.outcome = SystemFailure(walked, errno);
                return result;
            }
            nextStatus.st_uid = owner.userId;
        }
        current = std::move(next);
        currentStatus = nextStatus;
    }
    result.folder = std::move(current);
    result.outcome.ok = true;
    return result;
}

std::string RandomName(std::size_t length) {
    std::string name(length, 'x');
    unsigned char bytes[32] = {};
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::getrandom(bytes + got, length - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    for (std::size_t i = 0; i < length; ++i)
        name[i] = kNameCharacters[bytes[i] % (sizeof kNameCharacters - 1)];
    return name;
}

// Writes, hands over (when elevated) and flushes a file this process has just created.
std::string FillNewFile(int fd, std::string_view bytes, const UserFileOwner& owner) {
    const core::WriteAllResult written = core::WriteAll(fd, bytes);
    if (written.error != 0)
        return "write failed: " + std::generic_category().message(written.error);
    if (!written.complete) return "write made no progress";
    if (owner.active && ::fchown(fd, owner.userId, owner.groupId) != 0)
        return "handing over failed: " + std::generic_category().message(errno);
    if (::fsync(fd) != 0) return "fsync failed: " + std::generic_category().message(errno);
    return {};
}

bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The folder a new file goes into: walked as the user when elevated, opened plainly otherwise.
OpenedFolder OpenFolderForNewFile(const fs::path& folder, const UserFileOwner& owner) {
    if (owner.active) return OpenFolderForUser(folder, owner, false);
    OpenedFolder opened;
    opened.folder = OwnedFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    opened.outcome =
        opened.folder ? UserFileOutcome{true, {}, folder} : SystemFailure(folder, errno);
    return opened;
}

// Creates a file under a fresh name from `makeName` in `folder`, never through a link and never
// over a file already there, trying again on a taken name. On success `name` and `file` hold it.
template <typename MakeName>
UserFileOutcome CreateFreshFile(int folder, const fs::path& shownFolder, std::uint32_t mode,
                                MakeName makeName, std::string& name, OwnedFd& file) {
    for (int attempt = 0; attempt < kUniqueNameTries && !file; ++attempt) {
        name = makeName();
        file = OwnedFd(::openat(folder, name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!file && errno != EEXIST) return SystemFailure(shownFolder / name, errno);
    }
    if (!file) return SystemFailure(shownFolder / name, EEXIST);
    return {true, {}, shownFolder / name};
}

// Fills and closes a file `CreateFreshFile` made; the failure's text, or empty.
std::string FillAndCloseNewFile(OwnedFd& file, std::string_view bytes, const UserFileOwner& owner) {
    std::string failure = FillNewFile(file.get(), bytes, owner);
    if (failure.empty() && ::close(file.release()) != 0)
        failure = "close failed: " + std::generic_category().message(errno);
    return failure;
}

// Hands the folder open at `top` and what lies below it to the owner, never through a link.
void HandTreeBelow(OwnedFd top, const UserFileOwner& owner) {
    struct stat topStatus {};
    if (::fstat(top.get(), &topStatus) == 0 && topStatus.st_uid == 0) {
        [[maybe_unused]] const int ignored = ::fchown(top.get(), owner.userId, owner.groupId);
    }
    // Only what root made is handed over: a file another user placed there keeps its owner.
    const auto handOver = [&owner](int parent, const char* name) {
        struct stat status {};
        if (::fstatat(parent, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
        if (status.st_uid == 0) {
            [[maybe_unused]] const int ignored =
                ::fchownat(parent, name, owner.userId, owner.groupId, AT_SYMLINK_NOFOLLOW);
        }
        return S_ISDIR(status.st_mode);
    };
    DIR* topDir = ::fdopendir(top.get());
    if (topDir == nullptr) return;
    top.release();
    std::vector<DIR*> open{topDir};
    while (!open.empty()) {
        errno = 0;
        const dirent* entry = ::readdir(open.back());
        if (entry == nullptr) {
            if (errno != 0) break;
            ::closedir(open.back());
            open.pop_back();
            continue;
        }
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        const int parent = ::dirfd(open.back());
        // Lock files of running instances keep their owner.
        if (fs::path(name).extension() == ".instance") {
            struct stat status {};
            if (::fstatat(parent, name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISDIR(status.st_mode)) {
                continue;
            }
        } else if (!handOver(parent, name)) {
            continue;
        }
        const int child = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child < 0) continue;
        if (DIR* childDir = ::fdopendir(child)) {
            open.push_back(childDir);
        } else {
            ::close(child);
        }
    }
    for (DIR* dir : open) ::closedir(dir);
}

}  // namespace

UserFileOwner InvokingUserFileOwner() {
    const InvokingUserInfo& user = InvokingUser();
    if (!user.hasValue || !IsRunningAsRoot()) return {};
    return {true, user.userId, user.groupId};
}

UserFileOutcome MakeFoldersForInvokingUser(const fs::path& folder, const UserFileOwner& owner) {
    if (!owner.active) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) return Failed(folder.string() + ": " + error.message());
        return {true, {}, folder};
    }
    OpenedFolder opened = OpenFolderForUser(folder, owner, true);
    opened.outcome.path = folder;
    return opened.outcome;
}

UserFileOutcome WriteFileForInvokingUser(const fs::path& path, std::string_view bytes,
                                         std::uint32_t mode, const UserFileOwner& owner) {
    const std::string name = path.filename().native();
    if (!IsPlainName(name)) return Failed(path.string() + ": not a file name");
    if (!owner.active) {
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        std::string failure;
        if (!error &&
            core::WriteFileAtomically(path, bytes, core::AtomicWriteOptions{mode, {}}, &failure)) {
            return {true, {}, path};
        }
        return Failed(path.string() + ": " + (error ? error.message() : failure));
    }
    OpenedFolder opened = OpenFolderForUser(path.parent_path(), owner, true);
    if (!opened.outcome.ok) return opened.outcome;
    const int folder = opened.folder.get();
    std::string temporary;
    OwnedFd file;
    const UserFileOutcome created = CreateFreshFile(
        folder, path.parent_path(), mode, [&] { return name + ".tmp." + RandomName(12); },
        temporary, file);
    if (!created.ok) return created;
    std::string failure = FillAndCloseNewFile(file, bytes, owner);
    if (failure.empty() && ::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0)
        failure = "rename failed: " + std::generic_category().message(errno);
    if (!failure.empty()) {
        ::unlinkat(folder, temporary.c_str(), 0);
        return Failed(path.string() + ": " + failure);
    }
    ::fsync(folder);
    return {true, {}, path};
}

UserFileOutcome WriteUniqueFileForInvokingUser(const fs::path& folder, std::string_view prefix,
                                               std::string_view suffix, std::string_view bytes,
                                               std::uint32_t mode, const UserFileOwner& owner) {
    const auto makeName = [&] { return std::string(prefix) + RandomName(6) + std::string(suffix); };
    OpenedFolder opened = OpenFolderForNewFile(folder, owner);
    if (!opened.outcome.ok) return opened.outcome;
    const OwnedFd directory = std::move(opened.folder);
    // The random middle is letters and digits, so one name tells whether all would be plain.
    if (const std::string sample = makeName(); !IsPlainName(sample))
        return Failed((folder / sample).string() + ": not a file name");
    std::string name;
    OwnedFd file;
    const UserFileOutcome created =
        CreateFreshFile(directory.get(), folder, mode, makeName, name, file);
    if (!created.ok) return created;
    std::string failure = FillAndCloseNewFile(file, bytes, owner);
    if (!failure.empty()) {
        ::unlinkat(directory.get(), name.c_str(), 0);
        return Failed((folder / name).string() + ": " + failure);
    }
    return {true, {}, folder / name};
}

UserFileOutcome PublishNewFileForInvokingUser(const fs::path& path, std::string_view bytes,
                                              std::uint32_t mode, const UserFileOwner& owner) {
    const std::string name = path.filename().native();
    if (!IsPlainName(name)) return Failed(path.string() + ": not a file name");
    OpenedFolder opened = OpenFolderForNewFile(path.parent_path(), owner);
    if (!opened.outcome.ok) return opened.outcome;
    const OwnedFd directory = std::move(opened.folder);
    std::string temporary;
    OwnedFd file;
    const UserFileOutcome created = CreateFreshFile(
        directory.get(), path.parent_path(), mode,
        [&] { return "." + name + "." + RandomName(12) + ".tmp"; }, temporary, file);
    if (!created.ok) return created;
    std::string failure = FillAndCloseNewFile(file, bytes, owner);
    // The link fails on a taken name, so nothing there is ever replaced.
    if (failure.empty() &&
        ::linkat(directory.get(), temporary.c_str(), directory.get(), name.c_str(), 0) != 0)
        failure = std::generic_category().message(errno);
    ::unlinkat(directory.get(), temporary.c_str(), 0);
    if (!failure.empty()) return Failed(path.string() + ": " + failure);
    ::fsync(directory.get());
    return {true, {}, path};
}

UserFolder::UserFolder(UserFolder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      missing_(other.missing_),
      outcome_(std::move(other.outcome_)) {}

UserFolder& UserFolder::operator=(UserFolder&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        missing_ = other.missing_;
        outcome_ = std::move(other.outcome_);
    }
    return *this;
}

UserFolder::~UserFolder() {
    if (fd_ >= 0) ::close(fd_);
}

UserFolder UserFolder::Open(const fs::path& folder, bool make, const UserFileOwner& owner) {
    UserFolder result;
    if (owner.active) {
        OpenedFolder opened = OpenFolderForUser(folder, owner, make);
        result.missing_ = opened.missing;
        result.outcome_ = std::move(opened.outcome);
        result.fd_ = opened.folder.release();
    } else {
        std::error_code error;
        if (make) fs::create_directories(folder, error);
        if (error) {
            result.outcome_ = Failed(folder.string() + ": " + error.message());
            return result;
        }
        result.fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (result.fd_ < 0) {
            result.missing_ = errno == ENOENT;
            result.outcome_ = SystemFailure(folder, errno);
            return result;
        }
        result.outcome_.ok = true;
    }
    result.outcome_.path = folder;
    return result;
}

UserFileOutcome RemoveFileForInvokingUser(const fs::path& path, const UserFileOwner& owner) {
    const fs::path normal = path.lexically_normal();
    const std::string name = normal.filename().native();
    if (!IsPlainName(name)) return Failed(path.string() + ": not a file name");
    const UserFolder folder = UserFolder::Open(normal.parent_path(), false, owner);
    if (!folder.ok()) return folder.missing() ? UserFileOutcome{true, {}, path} : folder.outcome();
    struct stat status {};
    if (::fstatat(folder.fd(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return {true, {}, path};
        return SystemFailure(path, errno);
    }
    if (S_ISDIR(status.st_mode)) return Failed(path.string() + " is a folder; it is not removed");
    // Without AT_REMOVEDIR unlinkat never removes a folder that replaced the file meanwhile.
    if (::unlinkat(folder.fd(), name.c_str(), 0) != 0 && errno != ENOENT)
        return SystemFailure(path, errno);
    return {true, {}, path};
}

std::optional<std::vector<fs::path>> ListFilesForInvokingUser(const fs::path& folder,
                                                              std::uint64_t maxEntries,
                                                              const UserFileOwner& owner) {
    UserFolder opened = UserFolder::Open(folder, false, owner);
    if (!opened.ok()) {
        if (opened.missing()) return std::vector<fs::path>{};
        return std::nullopt;
    }
    const int listing = ::openat(opened.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return std::nullopt;
    DIR* dir = ::fdopendir(listing);
    if (dir == nullptr) {
        ::close(listing);
        return std::nullopt;
    }
    std::vector<fs::path> files;
    std::uint64_t count = 0;
    bool failed = false;
    while (true) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            failed = errno != 0;
            break;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        if (++count > maxEntries) {
            failed = true;
            break;
        }
        struct stat status {};
        if (::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            failed = true;
            break;
        }
        if (S_ISREG(status.st_mode)) files.push_back(folder / entry->d_name);
    }
    ::closedir(dir);
    if (failed) return std::nullopt;
    return files;
}

UserFileOutcome HandTreeToInvokingUser(const fs::path& folder, const UserFileOwner& owner) {
    if (!owner.active) return {true, {}, folder};
    OpenedFolder opened = OpenFolderForUser(folder, owner, false);
    if (!opened.outcome.ok) {
        // Nothing there is nothing to hand back; a refused link on the way is a refusal.
        if (opened.missing) return {true, {}, folder};
        return opened.outcome;
    }
    HandTreeBelow(std::move(opened.folder), owner);
    return {true, {}, folder};
}

void ChownToInvokingUser(const fs::path& path, const UserFileOwner& owner) {
    if (!owner.active || path.empty()) return;
    const fs::path normal = path.lexically_normal();
    const std::string name = normal.filename().native();
    if (!IsPlainName(name)) return;
    OpenedFolder opened = OpenFolderForUser(normal.parent_path(), owner, false);
    if (!opened.outcome.ok) return;
    struct stat status {};
    if (::fstatat(opened.folder.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return;
    // Only what root made: a second name of a file elsewhere is not handed over with it.
    const bool handable =
        S_ISDIR(status.st_mode) || (S_ISREG(status.st_mode) && status.st_nlink == 1);
    if (status.st_uid != 0 || !handable) return;
    [[maybe_unused]] const int ignored = ::fchownat(opened.folder.get(), name.c_str(), owner.userId,
                                                    owner.groupId, AT_SYMLINK_NOFOLLOW);
}

}  // namespace kavo::host::linux_client
