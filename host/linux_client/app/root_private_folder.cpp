#include "host/linux_client/app/root_private_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "providers/owned_fd.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;
using providers::OwnedFd;

constexpr char kSystemTemporaryFolder[] = "/tmp";
// Every folder made here is named so.
constexpr char kFolderPrefix[] = "kavo-";
constexpr std::size_t kRandomPartLength = 6;
// Folders a process makes for itself: its home, its libraries' homes, its instance lock.
constexpr int kOwnFolderLimit = 8;
// Deeper than anything the libraries make in a home (a shader cache is three levels down).
constexpr int kRemovalDepth = 24;

// The folders this process made, for the removal at its end. Constant-initialised and filled
// before the count is raised, so that a signal handler may read them at any time.
struct OwnFolder {
    int fd = -1;
    char name[NAME_MAX + 1] = {};
};
OwnFolder ownFolders[kOwnFolderLimit];
std::atomic<int> ownFolderCount{0};
int temporaryFolder = -1;
pid_t folderOwner = 0;

// Removes everything below the folder `folder` holds open, relative to it and never through a
// link. Only system calls and stack memory: it runs in a signal handler too.
void RemoveContents(int folder, int depth) {
    alignas(dirent64) char buffer[2048];
    for (;;) {
        if (::lseek(folder, 0, SEEK_SET) < 0) return;
        const ssize_t got = ::getdents64(folder, buffer, sizeof buffer);
        if (got <= 0) return;
        bool removed = false;
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            at += entry->d_reclen;
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            if (::unlinkat(folder, name, 0) == 0) {
                removed = true;
                continue;
            }
            if (errno != EISDIR) continue;
            if (depth < kRemovalDepth) {
                const int inner =
                    ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (inner >= 0) {
                    RemoveContents(inner, depth + 1);
                    ::close(inner);
                }
            }
            if (::unlinkat(folder, name, AT_REMOVEDIR) == 0) removed = true;
        }
        // A pass that removed nothing finds nothing more to remove.
        if (!removed) return;
    }
}

void RemoveOwnFolders() {
    // A forked child shares the table but not the folders.
    if (::getpid() != folderOwner) return;
    const int count = ownFolderCount.load();
    for (int i = 0; i < count; ++i) {
        RemoveContents(ownFolders[i].fd, 0);
        ::unlinkat(temporaryFolder, ownFolders[i].name, AT_REMOVEDIR);
    }
}

void RemoveOwnFoldersAndEnd(int signal) {
    RemoveOwnFolders();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// At the process's end, and on the two signals that end it when nothing else handles them; a
// signal that was ignored or already handled is left so.
void RemoveOwnFoldersAtEnd() {
    std::atexit(RemoveOwnFolders);
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
        struct sigaction removal {};
        removal.sa_handler = RemoveOwnFoldersAndEnd;
        sigemptyset(&removal.sa_mask);
        ::sigaction(signal, &removal, nullptr);
    }
}

// The process a folder of kFolderPrefix's form was made for, or 0: the decimal field before the
// random part.
pid_t OwnerInName(std::string_view name) {
    if (!name.starts_with(kFolderPrefix) || name.size() < kRandomPartLength + 3) return 0;
    const std::size_t random = name.size() - kRandomPartLength;
    if (name[random - 1] != '-') return 0;
    const std::size_t dash = name.rfind('-', random - 2);
    if (dash == std::string_view::npos) return 0;
    const std::string_view digits = name.substr(dash + 1, random - 2 - dash);
    if (digits.empty() || digits.size() > 9) return 0;
    pid_t pid = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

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
    if (!stem.starts_with(kFolderPrefix) || stem.find('/') != std::string::npos)
        return std::nullopt;
    if (ownFolderCount.load() >= kOwnFolderLimit) return std::nullopt;
    if (temporaryFolder < 0) {
        OwnedFd temporary = OpenRootFolder(kSystemTemporaryFolder, true);
        if (!temporary) return std::nullopt;
        temporaryFolder = temporary.release();
        folderOwner = ::getpid();
    }
    std::string pattern = std::string(kSystemTemporaryFolder) + "/" + stem +
                          std::to_string(::getpid()) + "-" + std::string(kRandomPartLength, 'X');
    if (::mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    const std::string name = pattern.substr(std::strlen(kSystemTemporaryFolder) + 1);
    OwnedFd folder(
        ::openat(temporaryFolder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!folder || ::fstat(folder.get(), &status) != 0 || !RootAlone(status, false) ||
        (status.st_mode & 077) != 0 || ::flock(folder.get(), LOCK_EX | LOCK_NB) != 0 ||
        name.size() > NAME_MAX) {
        ::unlinkat(temporaryFolder, name.c_str(), AT_REMOVEDIR);
        return std::nullopt;
    }
    OwnFolder& own = ownFolders[ownFolderCount.load()];
    std::memcpy(own.name, name.c_str(), name.size() + 1);
    own.fd = folder.release();
    if (ownFolderCount.fetch_add(1) == 0) RemoveOwnFoldersAtEnd();
    return fs::path(pattern);
}

void RemoveStaleRootPrivateFolders() {
    const OwnedFd temporary = OpenRootFolder(kSystemTemporaryFolder, true);
    if (!temporary) return;
    DIR* listing = ::fdopendir(::fcntl(temporary.get(), F_DUPFD_CLOEXEC, 0));
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
        const pid_t owner = OwnerInName(entry->d_name);
        if (owner <= 0 || owner == ::getpid()) continue;
        const OwnedFd folder(::openat(temporary.get(), entry->d_name,
                                      O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        if (!folder || ::fstat(folder.get(), &status) != 0 || !RootAlone(status, false) ||
            (status.st_mode & 077) != 0)
            continue;
        // Its process holds the lock while it lives; a process that only came to have the same
        // id since holds none, so the id decides too.
        if (::flock(folder.get(), LOCK_EX | LOCK_NB) != 0) continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        RemoveContents(folder.get(), 0);
        ::unlinkat(temporary.get(), entry->d_name, AT_REMOVEDIR);
    }
    ::closedir(listing);
}

}  // namespace kavo::host::linux_client
