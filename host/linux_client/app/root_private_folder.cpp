#include "host/linux_client/app/root_private_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>

#include "providers/owned_fd.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;
using providers::OwnedFd;

constexpr char kSystemTemporaryFolder[] = "/tmp";

bool RootAlone(const struct stat& status, bool stickyAllowed) {
    if (!S_ISDIR(status.st_mode) || status.st_uid != 0) return false;
    return (status.st_mode & (S_IWGRP | S_IWOTH)) == 0 ||
           (stickyAllowed && (status.st_mode & S_ISVTX) != 0);
}

// Opens `folder` one component at a time, never through a link, checking each as it goes;
// the last one may be sticky only when `stickyLast`.
OwnedFd OpenRootFolder(const fs::path& folder, bool stickyLast) {
    const fs::path normal = folder.lexically_normal();
    if (!normal.is_absolute()) return {};
    OwnedFd current(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    if (!current || ::fstat(current.get(), &status) != 0) return {};
    bool last = normal.relative_path().empty();
    if (!RootAlone(status, !last || stickyLast)) return {};
    const fs::path relative = normal.relative_path();
    for (auto part = relative.begin(); part != relative.end(); ++part) {
        const std::string& name = part->native();
        if (name.empty() || name == ".") continue;
        if (name == "..") return {};
        OwnedFd next(
            ::openat(current.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next || ::fstat(next.get(), &status) != 0) return {};
        last = std::next(part) == relative.end();
        if (!RootAlone(status, !last || stickyLast)) return {};
        current = std::move(next);
    }
    return current;
}

}  // namespace

bool IsRootPrivateFolder(const fs::path& folder) {
    return static_cast<bool>(OpenRootFolder(folder, false));
}

std::optional<fs::path> RootPrivateSubfolder(const fs::path& parent, const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        return std::nullopt;
    const OwnedFd folder = OpenRootFolder(parent, false);
    if (!folder) return std::nullopt;
    if (::mkdirat(folder.get(), name.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    struct stat status {};
    if (::fstatat(folder.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !RootAlone(status, false)) {
        return std::nullopt;
    }
    return parent.lexically_normal() / name;
}

std::optional<fs::path> MakeRootPrivateTemporaryFolder(const std::string& stem) {
    if (!OpenRootFolder(kSystemTemporaryFolder, true) || stem.find('/') != std::string::npos)
        return std::nullopt;
    std::string pattern = std::string(kSystemTemporaryFolder) + "/" + stem + "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    if (!IsRootPrivateFolder(pattern)) return std::nullopt;
    return fs::path(pattern);
}

}  // namespace kavo::host::linux_client
