#include "host/linux_client/remote/linux_remote_store.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/io/write_all.h"
#include "core/remote/secret_bytes.h"
#include "host/linux_client/app/invoking_user.h"
#include "providers/owned_fd.h"

namespace kavo::host::linux_client {
namespace {

using core::remote::LoadResult;
using core::remote::SecureWipe;

constexpr const char* kStateFileName = "remote-state.json";
constexpr std::size_t kStoreReadChunk = 16384;

enum class StoreLoadCode : std::int32_t { loaded = 0, missing = 1, rejected = 2, failed = 3 };

enum class PrivateDirectoryState { isPrivate = 0, missing = 1, insecure = 2, failed = 3 };

using providers::OwnedFd;

// The folder, once found private, stays pinned by this descriptor: every later step works
// relative to it, so a folder swapped for a link after the check is never written through.
struct CheckedDirectory {
    PrivateDirectoryState state = PrivateDirectoryState::failed;
    OwnedFd fd;
};

bool HandsToOwner(const RemoteStoreOwner& owner) { return owner.uid != ::geteuid(); }

// Running for another account the folder lies in that account's tree: the user-side helper,
// which runs as that account, looks at it and makes it, and this side holds nothing open there.
bool ForUser(const RemoteStoreOwner& owner) { return HandsToOwner(owner); }

UserFileOwner AsUser(const RemoteStoreOwner& owner) { return {true, owner.uid, owner.gid}; }

PrivateDirectoryState StateForUser(const std::filesystem::path& directory,
                                   const RemoteStoreOwner& owner) {
    const std::optional<UserFileStatus> status = StatusForInvokingUser(directory, AsUser(owner));
    if (!status) {
        return UserFolder::Open(directory, false, AsUser(owner)).missing() ? PrivateDirectoryState::missing
                                                            : PrivateDirectoryState::failed;
    }
    if (!S_ISDIR(status->mode) || status->owner != owner.uid || (status->mode & 077) != 0)
        return PrivateDirectoryState::insecure;
    return PrivateDirectoryState::isPrivate;
}

CheckedDirectory CheckPrivateDirectory(const std::filesystem::path& directory,
                                       const RemoteStoreOwner& owner) {
    CheckedDirectory checked;
    struct stat seen {};
    if (::lstat(directory.c_str(), &seen) != 0) {
        checked.state =
            errno == ENOENT ? PrivateDirectoryState::missing : PrivateDirectoryState::failed;
        return checked;
    }
    if (!S_ISDIR(seen.st_mode) || seen.st_uid != owner.uid || (seen.st_mode & 077) != 0) {
        checked.state = PrivateDirectoryState::insecure;
        return checked;
    }
    OwnedFd fd(::open(directory.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat pinned {};
    if (fd.get() < 0 || ::fstat(fd.get(), &pinned) != 0) return checked;
    if (pinned.st_dev != seen.st_dev || pinned.st_ino != seen.st_ino) {
        checked.state = PrivateDirectoryState::insecure;
        return checked;
    }
    checked.state = PrivateDirectoryState::isPrivate;
    checked.fd = std::move(fd);
    return checked;
}

// Makes one folder; true when it exists afterwards. The store's own account makes its own
// folders, so a link on the way can only lead where that account may write anyway.
bool MakeStoreFolder(const std::filesystem::path& path, mode_t mode) {
    return ::mkdir(path.c_str(), mode) == 0 || errno == EEXIST;
}

CheckedDirectory EnsurePrivateDirectory(const std::filesystem::path& directory,
                                        const RemoteStoreOwner& owner) {
    std::filesystem::path built;
    for (const std::filesystem::path& part : directory.parent_path()) {
        built /= part;
        if (part.empty()) continue;
        if (!MakeStoreFolder(built, 0777)) return {};
    }
    if (!MakeStoreFolder(directory, 0700)) return {};
    return CheckPrivateDirectory(directory, owner);
}

// ".remote-state." and six random letters or digits, as mkostemp would name it.
std::string TemporaryStateName() {
    static constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::array<unsigned char, 6> random{};
    if (::getrandom(random.data(), random.size(), GRND_NONBLOCK) !=
        static_cast<ssize_t>(random.size())) {
        // Only names are drawn here: a fallback that repeats merely costs another try.
        static unsigned counter = 0;
        const unsigned seed = static_cast<unsigned>(::getpid()) * 2654435761u + ++counter;
        for (std::size_t i = 0; i < random.size(); ++i) random[i] = (seed >> (i * 5)) & 0xFF;
    }
    std::string name = ".remote-state.";
    for (unsigned char byte : random) name += kLetters[byte % kLetters.size()];
    return name;
}

// A new temporary file in the folder, created exclusively and never through a link.
OwnedFd CreateTemporaryState(int directoryFd, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryStateName();
        const int fd = ::openat(directoryFd, name.c_str(),
                                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) return OwnedFd(fd);
        if (errno != EEXIST) break;
    }
    return OwnedFd();
}

bool WriteStateAtomically(int directoryFd, std::string_view bytes, const RemoteStoreOwner& owner) {
    std::string temporary;
    OwnedFd file = CreateTemporaryState(directoryFd, temporary);
    if (file.get() < 0) return false;
    const bool written =
        ::fchmod(file.get(), 0600) == 0 &&
        (!HandsToOwner(owner) || ::fchown(file.get(), owner.uid, owner.gid) == 0) &&
        core::WriteAll(file.get(), bytes).complete && ::fsync(file.get()) == 0;
    if (!written || !file.Close() ||
        ::renameat(directoryFd, temporary.c_str(), directoryFd, kStateFileName) != 0) {
        ::unlinkat(directoryFd, temporary.c_str(), 0);
        return false;
    }
    // The rename is durable only once the folder's entry is on disk.
    OwnedFd folder(::openat(directoryFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.get() >= 0 && ::fsync(folder.get()) == 0;
}

// Appends without leaving a stray copy of the secret document in freed memory when the
// string has to grow.
void AppendWiping(std::string& out, const char* data, std::size_t size) {
    if (out.capacity() - out.size() < size) {
        std::string larger;
        larger.reserve(std::max(out.capacity() * 2, out.size() + size));
        larger.append(out);
        SecureWipe(out.data(), out.size());
        out.swap(larger);
    }
    out.append(data, size);
}

LoadResult LoadFailure(StoreLoadCode code, std::string& partial) {
    SecureWipe(partial.data(), partial.size());
    return {static_cast<std::int32_t>(code), {}};
}

LoadResult ReadState(int fd, std::size_t expectedSize) {
    std::string bytes;
    bytes.reserve(expectedSize);
    std::array<char, kStoreReadChunk> chunk{};
    LoadResult result;
    while (true) {
        // The file may have grown since it was measured.
        if (bytes.size() > kRemoteStateLimit) {
            result = LoadFailure(StoreLoadCode::rejected, bytes);
            break;
        }
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result = LoadFailure(StoreLoadCode::failed, bytes);
            break;
        }
        if (got == 0) {
            result.code = static_cast<std::int32_t>(StoreLoadCode::loaded);
            result.bytes = std::move(bytes);
            break;
        }
        AppendWiping(bytes, chunk.data(), static_cast<std::size_t>(got));
    }
    SecureWipe(chunk.data(), chunk.size());
    return result;
}

}  // namespace

RemoteStoreOwner CurrentProcessStoreOwner() { return {::geteuid(), ::getegid()}; }

LinuxRemoteStore::LinuxRemoteStore(std::filesystem::path directory, RemoteStoreOwner owner)
    : directory_(std::move(directory)), owner_(owner) {}

LoadResult LinuxRemoteStore::Load() {
    const auto code = [](StoreLoadCode value) {
        return LoadResult{static_cast<std::int32_t>(value), {}};
    };
    if (ForUser(owner_)) return LoadForUser();
    const CheckedDirectory directory = CheckPrivateDirectory(directory_, owner_);
    if (directory.state == PrivateDirectoryState::missing) return code(StoreLoadCode::missing);
    // An insecure folder is not told apart from an unreadable one here.
    if (directory.state != PrivateDirectoryState::isPrivate) return code(StoreLoadCode::failed);
    // O_NONBLOCK: a FIFO put in place of the file must not hang the caller until fstat
    // rejects it.
    OwnedFd file(::openat(directory.fd.get(), kStateFileName,
                          O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        if (errno == ENOENT) return code(StoreLoadCode::missing);
        return code(errno == ELOOP ? StoreLoadCode::rejected : StoreLoadCode::failed);
    }
    return ReadCheckedState(std::move(file));
}

LoadResult LinuxRemoteStore::LoadForUser() {
    const auto code = [](StoreLoadCode value) {
        return LoadResult{static_cast<std::int32_t>(value), {}};
    };
    const PrivateDirectoryState state = StateForUser(directory_, owner_);
    if (state == PrivateDirectoryState::missing) return code(StoreLoadCode::missing);
    if (state != PrivateDirectoryState::isPrivate) return code(StoreLoadCode::failed);
    const std::filesystem::path path = directory_ / kStateFileName;
    // A link at the name is a file this store did not write.
    const std::optional<UserFileStatus> named = StatusForInvokingUser(path, AsUser(owner_));
    if (!named) return code(StoreLoadCode::missing);
    if (!S_ISREG(named->mode) || named->owner != owner_.uid) return code(StoreLoadCode::rejected);
    OpenedUserFile opened = OpenFileForReadingForInvokingUser(path, 0, AsUser(owner_));
    if (!opened.outcome.ok) {
        if (opened.missing) return code(StoreLoadCode::missing);
        return code(opened.error == EINVAL ? StoreLoadCode::rejected : StoreLoadCode::failed);
    }
    return ReadCheckedState(std::move(opened.fd));
}

LoadResult LinuxRemoteStore::ReadCheckedState(OwnedFd file) const {
    const auto code = [](StoreLoadCode value) {
        return LoadResult{static_cast<std::int32_t>(value), {}};
    };
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return code(StoreLoadCode::failed);
    if (!S_ISREG(status.st_mode) || status.st_uid != owner_.uid ||
        (status.st_mode & 07777) != 0600 ||
        static_cast<std::uintmax_t>(status.st_size) > kRemoteStateLimit) {
        return code(StoreLoadCode::rejected);
    }
    return ReadState(file.get(), static_cast<std::size_t>(status.st_size));
}

bool LinuxRemoteStore::Save(std::string_view bytes) {
    if (bytes.size() > kRemoteStateLimit) return false;
    if (ForUser(owner_)) {
        if (!MakeFoldersForInvokingUser(directory_, AsUser(owner_)).ok ||
            StateForUser(directory_, owner_) != PrivateDirectoryState::isPrivate)
            return false;
        return WriteFileForInvokingUser(directory_ / kStateFileName, bytes, 0600, AsUser(owner_)).ok;
    }
    const CheckedDirectory directory = EnsurePrivateDirectory(directory_, owner_);
    if (directory.state != PrivateDirectoryState::isPrivate) return false;
    return WriteStateAtomically(directory.fd.get(), bytes, owner_);
}

bool LinuxRemoteStore::Erase() {
    if (ForUser(owner_)) {
        const PrivateDirectoryState state = StateForUser(directory_, owner_);
        if (state == PrivateDirectoryState::missing) return true;
        return state == PrivateDirectoryState::isPrivate &&
               RemoveFileForInvokingUser(directory_ / kStateFileName, AsUser(owner_)).ok;
    }
    const CheckedDirectory directory = CheckPrivateDirectory(directory_, owner_);
    if (directory.state == PrivateDirectoryState::missing) return true;
    if (directory.state != PrivateDirectoryState::isPrivate) return false;
    return ::unlinkat(directory.fd.get(), kStateFileName, 0) == 0 || errno == ENOENT;
}

}  // namespace kavo::host::linux_client
