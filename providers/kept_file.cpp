/*
 * Keeps files and directories open between reads, so that a repeated read needs no path lookup.
 * ReadKeptOrReopen and Rewind first try what is held, and open the path again when it was removed;
 * a file is also reopened after a failed read. KeptFile adds the choice of path, and KeptDirectory
 * steps through names until the end or an error.
 */
#include "providers/kept_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <cerrno>
#include <cstring>

namespace kavo::providers {

namespace {

// A removed file stays readable through its descriptor; a link count of 0 shows that it is gone. A
// failing fstat counts as removed.
bool Removed(const KeptFd& file) {
    struct stat status {};
    return file.checkRemoved && (::fstat(file.fd.get(), &status) != 0 || status.st_nlink == 0);
}

bool OnKernelFileSystem(int fd) {
    struct statfs system {};
    return ::fstatfs(fd, &system) == 0 &&
           (system.f_type == PROC_SUPER_MAGIC || system.f_type == SYSFS_MAGIC);
}

}  // namespace

BufferedFileRead ReadKeptOrReopen(KeptFd& file, const char* path, std::uint64_t cap, PieceEnd end,
                                  std::vector<char>& buffer) {
    if (file.fd && !Removed(file)) {
        BufferedFileRead read = ReadKeptFileInto(file.fd.get(), cap, end, buffer);
        if (read.complete) {
            return read;
        }
    }
    errno = 0;
    file.fd = OwnedFd(::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (!file.fd) {
        BufferedFileRead failed;
        // errno was cleared before the open, so a failure that sets none still reports a nonzero
        // error.
        failed.error = errno != 0 ? errno : kReadFailedError;
        return failed;
    }
    file.checkRemoved = !OnKernelFileSystem(file.fd.get());
    return ReadKeptFileInto(file.fd.get(), cap, end, buffer);
}

BufferedFileRead KeptFile::Read(const std::filesystem::path& directory, const char* name,
                                std::uint64_t cap, PieceEnd end, std::vector<char>& buffer) {
    if (name_ == nullptr || std::strcmp(name_, name) != 0 || directory_ != directory.native()) {
        directory_ = directory.native();
        // Only the pointer is kept and the next call compares its text, so the caller's string
        // must outlive this object.
        name_ = name;
        path_.assign(directory_).append("/").append(name);
        file_ = KeptFd();
    }
    return ReadKeptOrReopen(file_, path_.c_str(), cap, end, buffer);
}

KeptDirectory::~KeptDirectory() { Close(); }

void KeptDirectory::Close() {
    if (directory_ != nullptr) {
        ::closedir(static_cast<DIR*>(directory_));
        directory_ = nullptr;
    }
}

bool KeptDirectory::Rewind(const std::filesystem::path& path) {
    DIR* directory = static_cast<DIR*>(directory_);
    if (directory != nullptr && path_ == path.native()) {
        struct stat status {};
        const bool removed =
            checkRemoved_ && (::fstat(::dirfd(directory), &status) != 0 || status.st_nlink == 0);
        if (!removed) {
            ::rewinddir(directory);
            return true;
        }
    }
    if (directory != nullptr) {
        ::closedir(directory);
    }
    path_ = path.native();
    directory = ::opendir(path_.c_str());
    // Null after a failed opendir, so the next call tries to open the path again.
    directory_ = directory;
    checkRemoved_ = directory != nullptr && !OnKernelFileSystem(::dirfd(directory));
    return directory != nullptr;
}

const char* KeptDirectory::NextName() {
    for (;;) {
        // readdir tells its end from a failure only through errno.
        errno = 0;
        const dirent* entry = ::readdir(static_cast<DIR*>(directory_));
        if (entry == nullptr) {
            readFailed_ = errno != 0;
            return nullptr;
        }
        // Points into the directory stream and holds only until the next readdir.
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) {
            return name;
        }
    }
}

}  // namespace kavo::providers
