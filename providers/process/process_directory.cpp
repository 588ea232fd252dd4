/*
 * Reads one process's procfs files through descriptors opened under its directory, and carries
 * those descriptors from one sampling pass to the next. A pass calls BeginPass, then for each pid
 * in ascending order Take, a ProcessDirectory built from the handles, the reads, Release and Keep,
 * and at last EndPass. Ownership moves with ProcessHandles: whoever holds the struct closes its
 * descriptors, and -1 marks a slot with nothing open. There is no locking, so one thread at a time
 * drives a pass.
 */
#include "providers/process/process_directory.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <utility>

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
    // A 32-bit pid has at most ten digits, as in 4294967295, so the conversion cannot run out of
    // room and a byte stays free for the NUL.
    const auto end = std::to_chars(name.data(), name.data() + name.size() - 1, pid).ptr;
    *end = '\0';
    errno = 0;
    fd_ = ::openat(procRootFd, name.data(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        openError_ = errno != 0 ? errno : kReadFailedError;
    }
}

ProcessDirectory::ProcessDirectory(ProcessHandles handles) noexcept
    : pid_(handles.pid),
      fd_(handles.directory),
      openError_(handles.directory >= 0 ? 0 : kReadFailedError),
      files_(handles.files),
      executable_(std::move(handles.executable)) {}

namespace {

void CloseOpen(int fd) noexcept {
    if (fd >= 0) {
        ::close(fd);
    }
}

std::size_t OpenCount(const ProcessHandles& handles) noexcept {
    std::size_t count = handles.directory >= 0 ? 1 : 0;
    for (const int fd : handles.files) {
        count += fd >= 0 ? 1 : 0;
    }
    return count;
}

void CloseHandles(const ProcessHandles& handles) noexcept {
    CloseOpen(handles.directory);
    for (const int fd : handles.files) {
        CloseOpen(fd);
    }
}

int KeptFileIndex(const char* name) noexcept {
    for (std::size_t i = 0; i < ProcessHandles::kKeptFiles.size(); ++i) {
        if (std::strcmp(name, ProcessHandles::kKeptFiles[i]) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

ProcessDirectory::~ProcessDirectory() {
    CloseOpen(fd_);
    for (const int fd : files_) {
        CloseOpen(fd);
    }
}

ProcessHandles ProcessDirectory::Release() noexcept {
    ProcessHandles handles;
    handles.pid = pid_;
    handles.directory = fd_;
    handles.files = files_;
    handles.executable = std::move(executable_);
    // Moving the struct merely copies its plain members, so `known` would stay set beside emptied
    // strings; the reset makes this object know nothing.
    executable_ = {};
    fd_ = -1;
    files_.fill(-1);
    openError_ = kReadFailedError;
    return handles;
}

BoundedFileRead ProcessDirectory::ReadFile(const char* name, std::uint64_t cap) const {
    if (fd_ < 0) {
        return BoundedFileRead{{}, false, openError_};
    }
    return ReadBoundedFileAt(fd_, name, cap, PieceEnd::shortPiece);
}

// Files named in kKeptFiles are opened on first use and stay open in files_; other names go
// through the directory each time. A failed open leaves the slot at -1, so the next read tries
// again.
BufferedFileRead ProcessDirectory::ReadFile(const char* name, std::uint64_t cap,
                                            std::vector<char>& buffer) const {
    if (fd_ < 0) {
        return BufferedFileRead{{}, false, openError_};
    }
    const int kept = KeptFileIndex(name);
    if (kept < 0) {
        return ReadBoundedFileAtInto(fd_, name, cap, PieceEnd::shortPiece, buffer);
    }
    int& file = files_[static_cast<std::size_t>(kept)];
    if (file < 0) {
        errno = 0;
        file = ::openat(fd_, name, O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (file < 0) {
            return BufferedFileRead{{}, false, errno != 0 ? errno : kReadFailedError};
        }
    }
    return ReadKeptFileInto(file, cap, PieceEnd::shortPiece, buffer);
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

// A quarter of the descriptor limit, and no more than 3,072: five descriptors per process
// cover some 600 processes. Each kept file also holds a page of kernel memory for its text.
std::size_t DefaultMostHeld() noexcept {
    constexpr std::size_t kMostEver = 3072;
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) {
        // With a limit of 0 Keep closes whatever it is given, so each pass opens its files afresh.
        return 0;
    }
    if (files.rlim_cur == RLIM_INFINITY) {
        return kMostEver;
    }
    // A soft limit of 1024 gives 256 descriptors, about 51 processes at five each; 65536 would
    // give 16384 and is cut to 3072.
    return std::min<std::size_t>(static_cast<std::size_t>(files.rlim_cur / 4), kMostEver);
}

}  // namespace

HeldProcessDirectories::HeldProcessDirectories() : HeldProcessDirectories(DefaultMostHeld()) {}

HeldProcessDirectories::HeldProcessDirectories(std::size_t most) : most_(most) {}

HeldProcessDirectories::~HeldProcessDirectories() {
    // Entries before next_ were handed out by Take, but moving left their descriptor numbers in
    // place; closing them here could close files that now belong to someone else.
    for (std::size_t i = next_; i < held_.size(); ++i) {
        CloseHandles(held_[i]);
    }
    for (const ProcessHandles& handles : kept_) {
        CloseHandles(handles);
    }
}

void HeldProcessDirectories::BeginPass() {
    next_ = 0;
    // Clears without closing, so EndPass must have emptied kept_ into held_ first.
    kept_.clear();
    kept_.reserve(held_.size());
}

// Walks held_ in step with the ascending pids. With 10, 20 and 30 held, Take(20) closes 10, hands
// out 20 and leaves next_ at 30; a later Take(10) would find nothing.
ProcessHandles HeldProcessDirectories::Take(std::uint32_t pid) {
    while (next_ < held_.size() && held_[next_].pid < pid) {
        heldDescriptors_ -= OpenCount(held_[next_]);
        CloseHandles(held_[next_]);
        ++next_;
    }
    if (next_ < held_.size() && held_[next_].pid == pid) {
        heldDescriptors_ -= OpenCount(held_[next_]);
        return std::move(held_[next_++]);
    }
    ProcessHandles none;
    none.pid = pid;
    return none;
}

void HeldProcessDirectories::Keep(ProcessHandles handles) {
    const std::size_t count = OpenCount(handles);
    if (count == 0) {
        return;
    }
    // The count includes handles still waiting in held_, so with a limit of 256 and 254 open,
    // another five are closed at once. A pid not above the last one kept is refused too, because
    // Take relies on strict order.
    if (heldDescriptors_ + count > most_ || (!kept_.empty() && kept_.back().pid >= handles.pid)) {
        CloseHandles(handles);
        return;
    }
    kept_.push_back(std::move(handles));
    heldDescriptors_ += count;
}

void HeldProcessDirectories::EndPass(bool listingFinished) {
    for (std::size_t i = next_; i < held_.size(); ++i) {
        ProcessHandles& rest = held_[i];
        // Not reached this pass: gone when the listing finished, else still in pid order after
        // everything kept.
        if (listingFinished || (!kept_.empty() && kept_.back().pid >= rest.pid)) {
            heldDescriptors_ -= OpenCount(rest);
            CloseHandles(rest);
        } else {
            kept_.push_back(std::move(rest));
        }
    }
    // Swapping keeps the storage of both vectors for the next pass; the entries cleared afterwards
    // own nothing any more.
    held_.swap(kept_);
    kept_.clear();
    next_ = 0;
}

}  // namespace kavo::providers
