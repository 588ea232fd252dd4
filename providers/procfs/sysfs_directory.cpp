/*
 * Reads attributes and lists entries relative to one directory handle, opened in the constructor
 * and closed in the destructor. Each call checks the handle first and, without one, answers as for
 * a missing file, whatever made the open fail. Reads go through the bounded readers with a size
 * cap.
 */
#include "providers/procfs/sysfs_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace kavo::providers {

namespace {

constexpr std::uint64_t kSysfsTextCap = 65536;
constexpr std::uint64_t kSysfsNumberCap = 4096;

}  // namespace

// O_PATH gives a handle that serves as a base for the *at calls but cannot itself be read or
// listed.
SysfsDirectory::SysfsDirectory(const std::filesystem::path& path)
    : fd_(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

SysfsDirectory::~SysfsDirectory() {
    if (fd_ >= 0) ::close(fd_);
}

BoundedFileRead SysfsDirectory::ReadFile(const char* name, std::uint64_t cap) const {
    if (fd_ < 0) return BoundedFileRead{{}, false, ENOENT};
    return ReadBoundedFileAt(fd_, name, cap, PieceEnd::shortPiece);
}

std::string SysfsDirectory::ReadTrimmedText(const char* name) const {
    if (fd_ < 0) return {};
    return ReadTrimmedTextAt(fd_, name, kSysfsTextCap, PieceEnd::shortPiece);
}

std::optional<std::uint64_t> SysfsDirectory::ReadUnsigned(const char* name) const {
    if (fd_ < 0) return std::nullopt;
    return ReadUnsignedAt(fd_, name, kSysfsNumberCap, PieceEnd::shortPiece);
}

int SysfsDirectory::StatusError(const char* name) const noexcept {
    if (fd_ < 0) return ENOENT;
    struct stat status {};
    return ::fstatat(fd_, name, &status, 0) == 0 ? 0 : errno;
}

bool SysfsDirectory::HasEntry(const char* subdirectory, std::string_view prefix) const {
    if (fd_ < 0) return false;
    // Listing needs a readable descriptor, so even the directory itself is opened again, as ".".
    const int listing = ::openat(fd_, *subdirectory == '\0' ? "." : subdirectory,
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return false;
    // Once fdopendir succeeds, closedir also closes `listing`; when it fails, the descriptor is
    // still ours and is closed by hand.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(listing), ::closedir);
    if (!dir) {
        ::close(listing);
        return false;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (name.starts_with(prefix)) return true;
    }
    return false;
}

}  // namespace kavo::providers
