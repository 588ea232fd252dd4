#include "providers/process/process_directory.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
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

ProcessDirectory::ProcessDirectory(int procRootFd, std::uint32_t pid) : pid_(pid) {
    std::array<char, 16> name{};
    const auto end = std::to_chars(name.data(), name.data() + name.size() - 1, pid).ptr;
    *end = '\0';
    errno = 0;
    fd_ = ::openat(procRootFd, name.data(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        openError_ = errno != 0 ? errno : kReadFailedError;
    }
}

ProcessDirectory::ProcessDirectory(std::uint32_t pid, int fd, bool owned) noexcept
    : pid_(pid), fd_(fd), openError_(fd >= 0 ? 0 : kReadFailedError), owned_(owned) {}

ProcessDirectory ProcessDirectory::Borrowing(int fd, std::uint32_t pid) noexcept {
    return ProcessDirectory(pid, fd, false);
}

ProcessDirectory::~ProcessDirectory() {
    if (owned_ && fd_ >= 0) {
        ::close(fd_);
    }
}

int ProcessDirectory::Release() noexcept {
    const int fd = fd_;
    fd_ = -1;
    openError_ = kReadFailedError;
    return fd;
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

namespace {

// A quarter of the descriptor limit, and no more than a large machine's process count.
std::size_t DefaultMostHeld() noexcept {
    constexpr std::size_t kMostEver = 16384;
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) {
        return 0;
    }
    if (files.rlim_cur == RLIM_INFINITY) {
        return kMostEver;
    }
    return std::min<std::size_t>(static_cast<std::size_t>(files.rlim_cur / 4), kMostEver);
}

void CloseAll(std::vector<HeldProcessDirectories::Entry>::const_iterator from,
              std::vector<HeldProcessDirectories::Entry>::const_iterator to) {
    for (; from != to; ++from) {
        ::close(from->fd);
    }
}

}  // namespace

HeldProcessDirectories::HeldProcessDirectories() : HeldProcessDirectories(DefaultMostHeld()) {}

HeldProcessDirectories::HeldProcessDirectories(std::size_t most) : most_(most) {}

HeldProcessDirectories::~HeldProcessDirectories() {
    CloseAll(held_.cbegin() + static_cast<std::ptrdiff_t>(next_), held_.cend());
    CloseAll(kept_.cbegin(), kept_.cend());
}

void HeldProcessDirectories::BeginPass() {
    next_ = 0;
    kept_.clear();
    kept_.reserve(held_.size());
}

int HeldProcessDirectories::Take(std::uint32_t pid) {
    while (next_ < held_.size() && held_[next_].pid < pid) {
        ::close(held_[next_].fd);
        ++next_;
    }
    if (next_ < held_.size() && held_[next_].pid == pid) {
        return held_[next_++].fd;
    }
    return -1;
}

void HeldProcessDirectories::Keep(std::uint32_t pid, int fd) {
    if (fd < 0) {
        return;
    }
    if (kept_.size() + (held_.size() - next_) >= most_ ||
        (!kept_.empty() && kept_.back().pid >= pid)) {
        ::close(fd);
        return;
    }
    kept_.push_back(Entry{pid, fd});
}

void HeldProcessDirectories::EndPass(bool listingFinished) {
    const auto rest = held_.cbegin() + static_cast<std::ptrdiff_t>(next_);
    if (listingFinished) {
        CloseAll(rest, held_.cend());
    } else {
        // Not reached this pass; still in pid order after everything kept.
        for (auto it = rest; it != held_.cend(); ++it) {
            if (kept_.empty() || kept_.back().pid < it->pid) {
                kept_.push_back(*it);
            } else {
                ::close(it->fd);
            }
        }
    }
    held_.swap(kept_);
    kept_.clear();
    next_ = 0;
}

}  // namespace kavo::providers
