/*
 * Opens scan folders as file descriptors, with links on the way to a root refused when the run has
 * an invoking user. A strict open lets the kernel resolve the whole path in one openat2 call and
 * turns to a component-by-component walk only where that call is unavailable. A root comes back as
 * an O_PATH handle, which can serve as the base for reopening folders below it. The caller owns
 * each descriptor returned.
 */
#include "host/linux_client/diskspace/scan_root.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "host/linux_client/app/invoking_user.h"
#include "providers/owned_fd.h"

namespace kavo::host::linux_client::diskspace {
namespace {

int OpenAt2(int at, const char* path, std::uint64_t flags, std::uint64_t resolve) {
    open_how how{};
    how.flags = flags;
    how.resolve = resolve;
    return static_cast<int>(::syscall(SYS_openat2, at, path, &how, sizeof how));
}

// Kernels before 5.6 lack openat2, and some sandboxes forbid it.
bool NoOpenAt2(int error) { return error == ENOSYS || error == EPERM; }

// The same without openat2: one component at a time, each held without following a link, and
// on `device` when it is given. The last is opened with `lastFlags`.
int WalkWithoutLinks(int at, std::string_view path, int lastFlags, const dev_t* device) {
    providers::OwnedFd held(
        ::openat(at, path.starts_with('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!held) return -1;
    std::string component;
    std::size_t from = 0;
    // Empty and "." components are skipped, so "a//./b/" opens just "a" and then "b". After the
    // last component `from` is size + 1, which ends the loop.
    while (from <= path.size()) {
        std::size_t slash = path.find('/', from);
        if (slash == std::string_view::npos) slash = path.size();
        component.assign(path.substr(from, slash - from));
        from = slash + 1;
        if (component.empty() || component == ".") continue;
        // With O_PATH, O_NOFOLLOW opens a link itself instead of failing, so the fstat below can
        // recognise it and report ELOOP.
        providers::OwnedFd next(
            ::openat(held.get(), component.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!next) return -1;
        struct stat status {};
        if (::fstat(next.get(), &status) != 0) return -1;
        if (S_ISLNK(status.st_mode)) {
            errno = ELOOP;
            return -1;
        }
        if (device != nullptr && status.st_dev != *device) {
            errno = EXDEV;
            return -1;
        }
        held = std::move(next);
    }
    // An O_PATH descriptor cannot be read, so a readable one is opened through "." of the held
    // folder. Going through the handle rather than the name means a rename in between cannot swap
    // the folder.
    if ((lastFlags & O_PATH) != 0) return held.release();
    return ::openat(held.get(), ".", lastFlags);
}

}  // namespace

ScanRootLinks ScanRootLinksOfThisRun() {
    return InvokingUser().hasValue ? ScanRootLinks::refuse : ScanRootLinks::follow;
}

int OpenScanRoot(const std::string& path, ScanRootLinks links) {
    if (links == ScanRootLinks::follow) return ::open(path.c_str(), O_PATH | O_CLOEXEC);
    const int fd = OpenAt2(AT_FDCWD, path.c_str(), O_PATH | O_CLOEXEC, RESOLVE_NO_SYMLINKS);
    // Other errors, ELOOP among them, are real answers about the path and go straight back to the
    // caller.
    if (fd >= 0 || !NoOpenAt2(errno)) return fd;
    return WalkWithoutLinks(AT_FDCWD, path, O_PATH | O_CLOEXEC, nullptr);
}

int OpenFolderBelow(int base, std::string_view relative) {
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    const std::string path = relative.empty() ? std::string(".") : std::string(relative);
    const int fd = OpenAt2(base, path.c_str(), kFlags,
                           RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH | RESOLVE_NO_XDEV);
    if (fd >= 0 || !NoOpenAt2(errno)) return fd;
    struct stat baseStatus {};
    if (::fstat(base, &baseStatus) != 0) return -1;
    // Relative, so the walk starts from `base` itself.
    if (path.starts_with('/')) {
        errno = EXDEV;
        return -1;
    }
    return WalkWithoutLinks(base, path, kFlags, &baseStatus.st_dev);
}

bool IsScanRootFolder(const std::string& path, ScanRootLinks links) {
    const providers::OwnedFd held(OpenScanRoot(path, links));
    struct stat status {};
    return held && ::fstat(held.get(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace kavo::host::linux_client::diskspace
