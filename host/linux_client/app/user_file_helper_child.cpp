// The operations on the user's files, as the desktop user carries them out: in the user-side
// helper of an elevated run, a process that dropped to the user for good, and in the process
// itself for a normal run, which is the user. They act on paths by name, as any program of the
// user's does: the kernel applies the user's rights, so nothing here needs to tell the user's
// links or folders apart. No Qt: the helper's process is forked from one that may not have
// finished starting.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "core/io/write_all.h"
#include "host/linux_client/app/user_file_helper.h"
#include "host/linux_client/desktop/session_appearance.h"

namespace kavo::host::linux_client {
// Named rather than anonymous: builds that join sources into one unit would mix these up.
namespace user_file_helper_child {

// Folders on the way are made as any program of the user's makes them: the umask decides.
constexpr mode_t kFolderMode = 0777;
constexpr int kNameTries = 100;
// user-dirs.dirs is a few lines; anything larger is not read.
constexpr std::size_t kUserDirsLimit = 64 * 1024;

// An error of 0 would read as success to the receiver, so it becomes EIO and every reply built
// here counts as a failure.
Reply Error(int error) {
    Reply reply;
    reply.header.error = error != 0 ? error : EIO;
    return reply;
}

// "/a/b" gives "/a", while "/a" and a name without a slash both give "/". A file name joined to
// "/" then starts with two slashes, which Linux resolves like one.
std::string Parent(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return "/";
    return path.substr(0, slash);
}

std::string Name(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Makes `folder` (with `mode`, before the umask) and the missing ones above it; 0 or the error
// of the step that failed. A folder already there keeps its mode.
int MakeFolders(const std::string& folder, mode_t mode = kFolderMode) {
    // Walks the path one component at a time: "/a/b" makes "/a" with `end` at 2, then "/a/b" with
    // `end` at 4. The search starts at 1, so the root itself is not made.
    std::string built;
    std::size_t at = 1;
    while (at <= folder.size()) {
        const std::size_t slash = folder.find('/', at);
        const std::size_t end = slash == std::string::npos ? folder.size() : slash;
        built = folder.substr(0, end);
        at = end + 1;
        if (end == 0 || folder[end - 1] == '/') continue;
        // Only the wanted folder gets `mode`; those above it get kFolderMode. Looking past the
        // slashes makes "b" the last component of "/a/b/" too.
        const bool last = folder.find_first_not_of('/', end) == std::string::npos;
        if (::mkdir(built.c_str(), last ? mode : kFolderMode) != 0 && errno != EEXIST) return errno;
    }
    // mkdir gives EEXIST for a file or a link under that name as well, so the result is checked.
    // stat follows links: a link to a folder is accepted, a plain file gives ENOTDIR.
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) return errno;
    return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
}

// Copies the request's bytes (its own or its memory file's) into `fd`, then flushes it.
int CopyData(const Request& request, int fd) {
    if (request.data) {
        const core::WriteAllResult written = core::WriteAll(fd, *request.data);
        if (!written.complete) return written.error != 0 ? written.error : EIO;
        return ::fsync(fd) == 0 ? 0 : errno;
    }
    const int source = request.fd;
    struct stat status {};
    if (::fstat(source, &status) != 0) return errno;
    // The loop below relies on a size known beforehand, which a pipe does not have, so only a
    // regular file within the limit is copied.
    if (!S_ISREG(status.st_mode) ||
        static_cast<std::uint64_t>(status.st_size) > kUserFileWriteLimit)
        return EINVAL;
    std::vector<char> chunk(64 * 1024);
    // pread with its own offset copies from the start wherever the descriptor's position stands,
    // and leaves that position, which a passed descriptor shares with the sender's, unmoved.
    off_t offset = 0;
    while (offset < status.st_size) {
        const ssize_t n = ::pread(source, chunk.data(), chunk.size(), offset);
        if (n < 0 && errno == EINTR) continue;
        // No bytes before the recorded size means the source was shortened meanwhile. EIO keeps
        // the partial copy from passing as complete.
        if (n <= 0) return n < 0 ? errno : EIO;
        const core::WriteAllResult written =
            core::WriteAll(fd, chunk.data(), static_cast<std::size_t>(n));
        if (!written.complete) return written.error != 0 ? written.error : EIO;
        offset += n;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// A fresh file named by `makeName` in `folder`, never an existing one.
int CreateFresh(const std::string& folder, mode_t mode, const auto& makeName, std::string& name,
                int& fd) {
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        name = makeName();
        fd = ::open((folder + "/" + name).c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) return 0;
        // Only a taken name is worth another try; other errors, such as a missing folder, would
        // just repeat.
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// Flushes the folder's entries so that a finished rename or link lasts through a crash. The file
// is already in place by then, so a failure here is not reported.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A new name only: the link fails when the name is taken, so nothing is replaced. Where the
// file system has no hard links, an empty file made exclusively under the name takes the
// temporary's place.
int PublishNew(const std::string& temporary, const std::string& path) {
    if (::link(temporary.c_str(), path.c_str()) == 0) return 0;
    if (errno == EEXIST) return EEXIST;
    // Creating the placeholder with O_EXCL claims the name, which rename alone would not do, since
    // it replaces a file already there. The placeholder's mode of 0600 does not last: the rename
    // brings the temporary's own file and mode.
    const int placeholder =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (placeholder < 0) return errno;
    ::close(placeholder);
    if (::rename(temporary.c_str(), path.c_str()) == 0) return 0;
    const int error = errno;
    ::unlink(path.c_str());
    return error;
}

// kWriteUniqueName takes the path as a folder and replies with the name it made. The other ways
// take it as the final file, fill a temporary beside it and then move that into place, so a reader
// of the final name does not meet half-written data.
Reply WriteFile(const Request& request) {
    const std::string& path = request.first;
    const std::string folder = Parent(path);
    const mode_t mode = request.header.mode & 07777;
    if (request.fd < 0 && !request.data) return Error(EINVAL);
    const std::uint32_t way = request.header.flags;
    if (way > kWriteReplaceInFolder) return Error(EINVAL);
    if (way == kWriteReplace) {
        if (const int error = MakeFolders(folder); error != 0) return Error(error);
    }
    std::string name;
    int fd = -1;
    const std::string finalName = Name(path);
    int error = 0;
    if (way == kWriteUniqueName) {
        error = CreateFresh(
            path, mode, [&] { return request.second + RandomFileNamePart(6) + request.third; },
            name, fd);
        if (error != 0) return Error(error);
        error = CopyData(request, fd);
        // close can report a write error that came late, as on network file systems. An earlier
        // error from CopyData is kept, being nearer the cause.
        if (::close(fd) != 0 && error == 0) error = errno;
        if (error != 0) {
            ::unlink((path + "/" + name).c_str());
            return Error(error);
        }
        Reply reply;
        reply.text = name;
        return reply;
    }
    if (!IsPlainFileName(finalName)) return Error(EINVAL);
    // The temporary sits in the target's folder because rename and link work only within one file
    // system. For "a.txt", publishing uses ".a.txt.", a random part and ".tmp"; replacing uses
    // "a.txt.tmp." and a random part.
    const auto temporaryName = [&] {
        return way == kWritePublishNew ? "." + finalName + "." + RandomFileNamePart(12) + ".tmp"
                                       : finalName + ".tmp." + RandomFileNamePart(12);
    };
    error = CreateFresh(folder, mode, temporaryName, name, fd);
    if (error != 0) return Error(error);
    const std::string temporary = folder + "/" + name;
    error = CopyData(request, fd);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0) {
        error = way == kWritePublishNew                          ? PublishNew(temporary, path)
                : ::rename(temporary.c_str(), path.c_str()) == 0 ? 0
                                                                 : errno;
    }
    // After a link the temporary is still a second name for the file and has to go; after the
    // fallback's rename it no longer exists and the unlink changes nothing. A successful replace
    // has moved it, so there only a failure needs the removal.
    if (way == kWritePublishNew || error != 0) ::unlink(temporary.c_str());
    if (error != 0) return Error(error);
    SyncFolder(folder);
    return {};
}

Reply OpenForWriting(const Request& request) {
    const std::string& path = request.first;
    const std::uint32_t flags = request.header.flags;
    if ((flags & kOpenMakeFolders) != 0) {
        if (const int error = MakeFolders(Parent(path)); error != 0) return Error(error);
    }
    // O_NONBLOCK makes the open of a FIFO without a reader fail with ENXIO when opened for writing
    // only, instead of waiting. O_NOFOLLOW turns a link as the last component into ELOOP.
    int openFlags = O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    openFlags |= (flags & kOpenReadWrite) != 0 ? O_RDWR : O_WRONLY;
    openFlags |= (flags & kOpenExclusive) != 0 ? O_EXCL : O_TRUNC;
    const int fd = ::open(path.c_str(), openFlags, request.header.mode & 07777);
    if (fd < 0) return Error(errno);
    // The check is made on the descriptor, not the path, so it holds for the very file handed
    // back. Only then is non-blocking mode cleared for the caller.
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Error(EINVAL);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    Reply reply;
    reply.fd = fd;
    return reply;
}

Reply OpenForReading(const Request& request) {
    // Non-blocking: a FIFO named like the file must not hang the helper.
    const int noFollow = (request.header.flags & kReadNoFollow) != 0 ? O_NOFOLLOW : 0;
    const int fd =
        ::open(request.first.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | noFollow);
    if (fd < 0) return Error(errno);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Error(EINVAL);
    }
    // A limit of 0 means none. A file of exactly `limit` bytes passes and one byte more gives
    // EFBIG; the file may still grow while the caller reads.
    if (request.header.limit != 0 &&
        static_cast<std::uint64_t>(status.st_size) > request.header.limit) {
        ::close(fd);
        return Error(EFBIG);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    Reply reply;
    reply.fd = fd;
    reply.header.size = static_cast<std::uint64_t>(status.st_size);
    reply.header.mode = status.st_mode;
    reply.header.owner = status.st_uid;
    return reply;
}

// A folder opened for listing; what is in it is opened by name through the requests above.
Reply OpenFolder(const Request& request) {
    const int fd = ::open(request.first.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Error(errno);
    Reply reply;
    reply.fd = fd;
    return reply;
}

// Non-blocking, so a listener whose queue is full refuses at once instead of holding the helper;
// the connected socket is handed back blocking, as a connect by the other side would give it.
Reply ConnectSocket(const Request& request) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte is kept for the ending NUL, which the zeroed address supplies. Linux has 108 bytes
    // here, so 107 characters fit and 108 are refused.
    if (request.first.size() >= sizeof address.sun_path) return Error(ENAMETOOLONG);
    std::memcpy(address.sun_path, request.first.data(), request.first.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return Error(errno);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(fd);
        return Error(error);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    Reply reply;
    reply.fd = fd;
    return reply;
}

Reply Rename(const Request& request) {
    // With RENAME_NOREPLACE the kernel tests the target and renames in one step, giving EEXIST for
    // a taken name; a separate test would leave a gap.
    const unsigned flags = (request.header.flags & kRenameNoReplace) != 0 ? RENAME_NOREPLACE : 0;
    if (::renameat2(AT_FDCWD, request.first.c_str(), AT_FDCWD, request.second.c_str(), flags) != 0)
        return Error(errno);
    SyncFolder(Parent(request.second));
    return {};
}

// A path already absent counts as success, so a request can be repeated. `flags` in the reply
// tells the cases apart: it is set to 1 only when this call removed something.
Reply Remove(const Request& request) {
    struct stat status {};
    Reply reply;
    // lstat looks at a link itself, as unlink does, so a link to a folder is removed and only a
    // real folder gives EISDIR.
    if (::lstat(request.first.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return reply;
        return Error(errno);
    }
    if (S_ISDIR(status.st_mode)) return Error(EISDIR);
    if (::unlink(request.first.c_str()) != 0) {
        if (errno == ENOENT) return reply;
        return Error(errno);
    }
    reply.header.flags = 1;
    return reply;
}

// The reply is a run of names, each ended by a NUL, with a slash before it for folders. An error
// drops the names gathered so far, so part of a folder is not taken for the whole. A missing
// folder reads as an empty one.
Reply List(const Request& request) {
    Reply reply;
    DIR* dir = ::opendir(request.first.c_str());
    if (dir == nullptr) {
        if (errno == ENOENT) return reply;
        return Error(errno);
    }
    std::uint64_t count = 0;
    int error = 0;
    while (true) {
        // readdir returns null both at the end and on failure, and only errno differs, so it is
        // cleared before the call.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            error = errno;
            break;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        // Entries are counted before the filter on type, so links and sockets that are left out
        // use up the limit too. With a limit of 2, a third entry gives E2BIG.
        if (++count > request.header.limit) {
            error = E2BIG;
            break;
        }
        struct stat status {};
        if (::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            error = errno;
            break;
        }
        const bool folder =
            S_ISDIR(status.st_mode) && (request.header.flags & kListWithFolders) != 0;
        if (!S_ISREG(status.st_mode) && !folder) continue;
        // The 2 covers the slash and the NUL. The text stays 64 bytes short of the reply limit,
        // which the header shares.
        if (reply.text.size() + std::strlen(entry->d_name) + 2 > kUserFileReplyLimit - 64) {
            error = E2BIG;
            break;
        }
        reply.text.append(entry->d_name);
        if (folder) reply.text.push_back('/');
        reply.text.push_back('\0');
    }
    ::closedir(dir);
    if (error != 0) return Error(error);
    return reply;
}

Reply Status(const Request& request) {
    struct stat status {};
    const bool follow = (request.header.flags & kStatusFollow) != 0;
    if ((follow ? ::stat(request.first.c_str(), &status)
                : ::lstat(request.first.c_str(), &status)) != 0)
        return Error(errno);
    Reply reply;
    reply.header.mode = status.st_mode;
    reply.header.owner = status.st_uid;
    reply.header.size = static_cast<std::uint64_t>(status.st_size);
    // Nanoseconds in one number: 2 s and 5 ns give 2'000'000'005. The seconds are widened before
    // they are multiplied.
    reply.header.modified =
        std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    return reply;
}

// An XDG base folder: the variable when it holds an absolute path, else the default in the home.
std::string BaseFolder(const std::optional<std::string>& variable, const std::string& home,
                       const char* fallback) {
    if (variable && !variable->empty() && variable->front() == '/') return *variable;
    return home.empty() ? std::string() : home + "/" + fallback;
}

// One line of user-dirs.dirs: XDG_<NAME>_DIR="$HOME/…" or an absolute path in quotes.
void ReadUserDirs(const std::string& config, const std::string& home, UserFolders& folders) {
    const int fd =
        ::open((config + "/user-dirs.dirs").c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return;
    std::string text;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        char chunk[4096];
        ssize_t n = 0;
        while (text.size() < kUserDirsLimit && (n = ::read(fd, chunk, sizeof chunk)) > 0)
            text.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // A NUL cannot be in a path, and would split the folders' answer.
        if (!line.starts_with("XDG_") || line.find('\0') != std::string::npos) continue;
        // In `XDG_MUSIC_DIR="$HOME/Tunes/"` the match is at 9, so the key is the 5 characters from
        // 4, MUSIC. The line has 28 characters, so the value is the 28 - 9 - 7 = 12 from 15. The
        // least size, `equals` + 7, keeps the opening quote from being taken for the closing one.
        const std::size_t equals = line.find("_DIR=\"");
        if (equals == std::string::npos || line.size() < equals + 7 || line.back() != '"') continue;
        const std::string key = line.substr(4, equals - 4);
        std::string value;
        const std::string quoted = line.substr(equals + 6, line.size() - equals - 7);
        for (std::size_t i = 0; i < quoted.size(); ++i) {
            if (quoted[i] == '\\' && i + 1 < quoted.size()) ++i;
            value.push_back(quoted[i]);
        }
        // In the same example, with home "/home/u", the value becomes "/home/u/Tunes/" and then
        // loses its last slash; "/" alone is kept.
        if (value.starts_with("$HOME")) value = home + value.substr(5);
        if (value.size() > 1 && value.back() == '/') value.pop_back();
        if (value.empty() || value.front() != '/') continue;
        std::string* slot = key == "DESKTOP"     ? &folders.desktop
                            : key == "DOCUMENTS" ? &folders.documents
                            : key == "DOWNLOAD"  ? &folders.downloads
                            : key == "MUSIC"     ? &folders.music
                            : key == "PICTURES"  ? &folders.pictures
                            : key == "VIDEOS"    ? &folders.videos
                                                 : nullptr;
        if (slot != nullptr) *slot = value;
    }
}

// The reply holds eleven strings, each ended by a NUL and without labels, so the receiver can tell
// them apart by position only. An empty folder still adds its NUL, which keeps the later ones in
// place.
Reply ResolveFolders(const UserHelperEnvironment& environment) {
    UserFolders folders;
    const std::string& home = environment.home;
    folders.home = home;
    folders.config = BaseFolder(environment.configHome, home, ".config");
    folders.data = BaseFolder(environment.dataHome, home, ".local/share");
    folders.cache = BaseFolder(environment.cacheHome, home, ".cache");
    folders.state = BaseFolder(environment.stateHome, home, ".local/state");
    // The config folder has to be settled first, since user-dirs.dirs is looked up in it. The
    // defaults come after, so they fill only the slots that file left empty.
    if (!folders.config.empty()) ReadUserDirs(folders.config, home, folders);
    const auto orHome = [&](std::string& slot, const char* name) {
        if (slot.empty() && !home.empty()) slot = home + "/" + name;
    };
    orHome(folders.desktop, "Desktop");
    orHome(folders.documents, "Documents");
    orHome(folders.downloads, "Downloads");
    orHome(folders.music, "Music");
    orHome(folders.pictures, "Pictures");
    orHome(folders.videos, "Videos");
    Reply reply;
    for (const std::string* part :
         {&folders.home, &folders.config, &folders.data, &folders.cache, &folders.state,
          &folders.desktop, &folders.documents, &folders.downloads, &folders.music,
          &folders.pictures, &folders.videos}) {
        if (part->size() > kUserFilePathLimit) return Error(ENAMETOOLONG);
        reply.text += *part;
        reply.text.push_back('\0');
    }
    return reply;
}

Reply Appearance(const Request& request) {
    Reply reply;
    reply.text = AskSessionAppearance(request.first);
    return reply;
}

// An embedded NUL is refused because c_str() would end the path there, and a different file would
// be opened.
bool ValidPath(const std::string& path) {
    return !path.empty() && path.front() == '/' && path.size() <= kUserFilePathLimit &&
           path.find('\0') == std::string::npos;
}

Reply Serve(const Request& request, const UserHelperEnvironment& environment) {
    const auto kind = static_cast<UserFileRequest>(request.header.kind);
    // This kind uses no path, so it is answered before the check that the other kinds must pass.
    if (kind == UserFileRequest::resolveFolders) return ResolveFolders(environment);
    if (!ValidPath(request.first)) return Error(EINVAL);
    switch (kind) {
        case UserFileRequest::makeFolders: {
            const mode_t mode =
                request.header.mode != 0 ? request.header.mode & 07777 : kFolderMode;
            const int error = MakeFolders(request.first, mode);
            return error == 0 ? Reply{} : Error(error);
        }
        case UserFileRequest::writeFile:
            return WriteFile(request);
        case UserFileRequest::openForWriting:
            return OpenForWriting(request);
        case UserFileRequest::openForReading:
            return OpenForReading(request);
        case UserFileRequest::openFolder:
            return OpenFolder(request);
        case UserFileRequest::rename:
            if (!ValidPath(request.second)) return Error(EINVAL);
            return Rename(request);
        case UserFileRequest::remove:
            return Remove(request);
        case UserFileRequest::list:
            return List(request);
        case UserFileRequest::status:
            return Status(request);
        case UserFileRequest::appearance:
            return Appearance(request);
        case UserFileRequest::connectSocket:
            return ConnectSocket(request);
        default:
            return Error(ENOSYS);
    }
}

// One request off the socket; false when the program has gone.
bool Receive(int socket, Request& request, std::vector<char>& buffer) {
    // Starting afresh drops the last round's descriptor number, which RunUserFileHelperChild has
    // closed by now and which may since belong to something else.
    request = Request{};
    std::vector<int> fds;
    bool truncated = false;
    const ssize_t n = ReceiveUserFileMessage(socket, buffer.data(), buffer.size(), fds, truncated);
    if (n <= 0) {
        for (int fd : fds) ::close(fd);
        return false;
    }
    // Closes what came along and marks the request with kind 0. Returning true keeps the helper
    // running: its loop answers EMSGSIZE and takes the next message.
    const auto malformed = [&] {
        for (int fd : fds) ::close(fd);
        request.header.kind = 0;
        return true;
    };
    if (truncated || fds.size() > 1 || static_cast<std::size_t>(n) < sizeof(UserFileRequestHeader))
        return malformed();
    std::memcpy(&request.header, buffer.data(), sizeof request.header);
    // Added in 64 bits so that large lengths cannot wrap round to a matching total. The strings
    // must fill the message exactly: with lengths 4, 0 and 0, `n` has to be the header's size plus
    // 4.
    const std::uint64_t strings = std::uint64_t(request.header.firstLength) +
                                  request.header.secondLength + request.header.thirdLength;
    if (request.header.firstLength > kUserFilePathLimit ||
        request.header.secondLength > kUserFilePathLimit ||
        request.header.thirdLength > kUserFilePathLimit ||
        sizeof(UserFileRequestHeader) + strings != static_cast<std::uint64_t>(n))
        return malformed();
    const char* at = buffer.data() + sizeof(UserFileRequestHeader);
    request.first.assign(at, request.header.firstLength);
    at += request.header.firstLength;
    request.second.assign(at, request.header.secondLength);
    at += request.header.secondLength;
    request.third.assign(at, request.header.thirdLength);
    if (!fds.empty()) request.fd = fds.front();
    return true;
}

// Sets `textLength` from the text itself, so the functions that fill `text` need not keep it in
// step.
bool Send(int socket, const Reply& reply) {
    UserFileReplyHeader header = reply.header;
    header.textLength = static_cast<std::uint32_t>(reply.text.size());
    const iovec parts[2] = {{&header, sizeof header},
                            {const_cast<char*>(reply.text.data()), reply.text.size()}};
    return SendUserFileMessage(socket, parts, reply.text.empty() ? 1 : 2, reply.fd) >= 0;
}

}  // namespace user_file_helper_child

// Serves one request at a time until the other end closes or a reply cannot be sent. It does not
// return: _exit leaves without running exit handlers or flushing stdio buffers copied by the fork.
void RunUserFileHelperChild(int socket, const UserHelperEnvironment& environment) {
    ::signal(SIGPIPE, SIG_IGN);
    std::vector<char> buffer(kUserFileRequestLimit);
    user_file_helper_child::Request request;
    while (user_file_helper_child::Receive(socket, request, buffer)) {
        user_file_helper_child::Reply reply =
            request.header.kind == 0 ? user_file_helper_child::Error(EMSGSIZE)
                                     : user_file_helper_child::Serve(request, environment);
        if (reply.text.size() > kUserFileReplyLimit - sizeof(UserFileReplyHeader))
            reply = user_file_helper_child::Error(E2BIG);
        // A sent descriptor reaches the other side as a copy of its own, so both can be closed
        // afterwards. Otherwise requests that carry one would use up the helper's descriptors.
        const bool sent = user_file_helper_child::Send(socket, reply);
        if (request.fd >= 0) ::close(request.fd);
        if (reply.fd >= 0) ::close(reply.fd);
        if (!sent) break;
    }
    ::_exit(0);
}

}  // namespace kavo::host::linux_client
