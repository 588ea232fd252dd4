#include "host/linux_client/remote/linux_remote_store.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/remote/secret_bytes.h"
#include "host/linux_client/app/user_files.h"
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

// The folder as lstat shows it: the owner's own real folder that nobody else may enter.
PrivateDirectoryState CheckPrivateDirectory(UserFiles& files,
                                            const std::filesystem::path& directory,
                                            const RemoteStoreOwner& owner) {
    int error = 0;
    const std::optional<UserFileStatus> status = files.Status(directory, false, &error);
    if (!status)
        return error == ENOENT ? PrivateDirectoryState::missing : PrivateDirectoryState::failed;
    if (!S_ISDIR(status->mode) || status->owner != owner.uid || (status->mode & 077) != 0)
        return PrivateDirectoryState::insecure;
    return PrivateDirectoryState::isPrivate;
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

LinuxRemoteStore::LinuxRemoteStore(std::filesystem::path directory, RemoteStoreOwner owner,
                                   UserFiles& files)
    : directory_(std::move(directory)), owner_(owner), files_(files) {}

LoadResult LinuxRemoteStore::Load() {
    const auto code = [](StoreLoadCode value) {
        return LoadResult{static_cast<std::int32_t>(value), {}};
    };
    const PrivateDirectoryState directory = CheckPrivateDirectory(files_, directory_, owner_);
    if (directory == PrivateDirectoryState::missing) return code(StoreLoadCode::missing);
    // An insecure folder is not told apart from an unreadable one here.
    if (directory != PrivateDirectoryState::isPrivate) return code(StoreLoadCode::failed);
    // A link at the name is a file this store did not write; a FIFO in its place is refused
    // without being waited on.
    OpenedUserFile opened = files_.OpenForReading(directory_ / kStateFileName, 0, false);
    if (!opened.outcome.ok) {
        if (opened.missing) return code(StoreLoadCode::missing);
        return code(opened.error == ELOOP || opened.error == EINVAL ? StoreLoadCode::rejected
                                                                    : StoreLoadCode::failed);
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
    // The folders on the way follow the umask; the state folder is the owner's alone. One that
    // is there with the wrong owner or mode is not repaired.
    if (!files_.MakeFolders(directory_, 0700).ok ||
        CheckPrivateDirectory(files_, directory_, owner_) != PrivateDirectoryState::isPrivate)
        return false;
    return files_.WriteFile(directory_ / kStateFileName, bytes, 0600).ok;
}

bool LinuxRemoteStore::Erase() {
    const PrivateDirectoryState state = CheckPrivateDirectory(files_, directory_, owner_);
    if (state == PrivateDirectoryState::missing) return true;
    return state == PrivateDirectoryState::isPrivate &&
           files_.RemoveFile(directory_ / kStateFileName).ok;
}

}  // namespace kavo::host::linux_client
