#include "providers/process/process_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace kavo::providers {

ProcessDirectory::ProcessDirectory(const std::filesystem::path& procRoot, std::uint32_t pid)
    : pid_(pid) {
    const std::string path = procRoot.native() + "/" + std::to_string(pid);
    errno = 0;
    fd_ = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        openError_ = errno != 0 ? errno : kReadFailedError;
    }
}

ProcessDirectory::~ProcessDirectory() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

BoundedFileRead ProcessDirectory::ReadFile(const char* name, std::uint64_t cap) const {
    if (fd_ < 0) {
        return BoundedFileRead{{}, false, openError_};
    }
    return ReadBoundedFileAt(fd_, name, cap, PieceEnd::shortPiece);
}

BufferedFileRead ProcessDirectory::ReadFile(const char* name, std::uint64_t cap,
                                            std::vector<char>& buffer) const {
    if (fd_ < 0) {
        return BufferedFileRead{{}, false, openError_};
    }
    return ReadBoundedFileAtInto(fd_, name, cap, PieceEnd::shortPiece, buffer);
}

LinkTargetRead ProcessDirectory::ReadLink(const char* name) const {
    if (fd_ < 0) {
        return LinkTargetRead{{}, openError_};
    }
    return ReadLinkTargetAt(fd_, name);
}

bool RunningFileRemoved(const ProcessDirectory& directory) {
    // The link is followed through the kernel's own reference to the running file, not by
    // looking up the name it shows, which the process chose and which may sit on a stalled
    // file system. Cached attributes are enough for a link count and never wait on one.
    struct statx running {};
    if (::statx(directory.Fd(), "exe", AT_STATX_DONT_SYNC, STATX_NLINK, &running) != 0 ||
        (running.stx_mask & STATX_NLINK) == 0) {
        return true;
    }
    return running.stx_nlink == 0;
}

bool ProcessDirectory::StillPresent() const noexcept {
    struct stat entry {};
    // A lookup under the handle fails once the process it names is gone.
    return fd_ >= 0 && ::fstatat(fd_, "stat", &entry, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace kavo::providers
