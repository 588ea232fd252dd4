#pragma once

#include <sys/types.h>
#include <sys/uio.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/linux_client/app/invoking_user.h"
#include "providers/owned_fd.h"

// The user-side helper of an elevated run: a process forked at start, while the program has one
// thread, that dropped to the desktop user for good. Every operation on the user's files goes to
// it over a socket, so the kernel applies the user's own rights to every path: a link, a
// root-owned folder or a folder named in the user's configuration gives the user nothing they
// could not do themselves. Streamed writers get the descriptor the helper opened.
namespace kavo::host::linux_client {

// The user's folders as the user's own environment and user-dirs.dirs name them. Empty text for
// a folder that could not be told.
struct UserFolders {
    std::string home;
    std::string config;
    std::string data;
    std::string cache;
    std::string state;
    std::string desktop;
    std::string documents;
    std::string downloads;
    std::string music;
    std::string pictures;
    std::string videos;
};

// What the helper starts from: the user's home and the variables that choose the user's
// folders, as they are to be seen from the user's side.
struct UserHelperEnvironment {
    std::string home;
    std::optional<std::string> configHome;
    std::optional<std::string> dataHome;
    std::optional<std::string> cacheHome;
    std::optional<std::string> stateHome;
};

// The request kinds on the socket.
enum class UserFileRequest : std::uint32_t {
    resolveFolders = 1,
    makeFolders = 2,
    writeFile = 3,
    openForWriting = 4,
    openForReading = 5,
    rename = 6,
    remove = 7,
    list = 8,
    status = 9,
    openFolder = 11,
    // The desktop's colour scheme and contrast from the portal on the session bus whose socket
    // is named; the reply line of the start-up appearance probe.
    appearance = 20,
};

// writeFile's ways.
inline constexpr std::uint32_t kWriteReplace = 0;       // atomic replacement, folders made
inline constexpr std::uint32_t kWritePublishNew = 1;    // a new name only, in an existing folder
inline constexpr std::uint32_t kWriteUniqueName = 2;    // prefix + random + suffix, existing folder
// openForWriting's flags.
inline constexpr std::uint32_t kOpenExclusive = 1;      // a fresh file, never an existing one
inline constexpr std::uint32_t kOpenReadWrite = 2;
inline constexpr std::uint32_t kOpenMakeFolders = 4;
// rename's flag.
inline constexpr std::uint32_t kRenameNoReplace = 1;
// status's flag: a link is followed (the folder it leads to is looked at).
inline constexpr std::uint32_t kStatusFollow = 1;
// list's flag: folders are listed too, each name followed by '/'.
inline constexpr std::uint32_t kListWithFolders = 1;

// Bounds of the socket's messages, both ways.
inline constexpr std::size_t kUserFilePathLimit = 4096;
inline constexpr std::size_t kUserFileRequestLimit = 16384;
inline constexpr std::size_t kUserFileReplyLimit = 65536;
// The largest whole file written in one request.
inline constexpr std::uint64_t kUserFileWriteLimit = 256ull * 1024 * 1024;

struct UserFileRequestHeader {
    std::uint32_t kind = 0;
    std::uint32_t mode = 0;
    std::uint32_t flags = 0;
    std::uint32_t firstLength = 0;
    std::uint32_t secondLength = 0;
    std::uint32_t thirdLength = 0;
    std::uint64_t limit = 0;
};

struct UserFileReplyHeader {
    // 0, or the error number of the step that failed.
    std::int32_t error = 0;
    // The request's own answer: removed or not, an entry's kind.
    std::uint32_t flags = 0;
    std::uint32_t textLength = 0;
    std::uint32_t mode = 0;
    std::uint64_t size = 0;
    std::uint32_t owner = 0;
    std::uint32_t reserved = 0;
};

// Shared by both sides of the socket.

// One message of `count` parts with at most one descriptor, repeated while interrupted; what
// sendmsg gives.
ssize_t SendUserFileMessage(int socket, const iovec* parts, std::size_t count, int fd);
// One message into `data`; the descriptors that came with it are appended to `fds` (the caller
// owns them). What recvmsg gives; `truncated` tells whether the message or its descriptors did
// not fit.
ssize_t ReceiveUserFileMessage(int socket, char* data, std::size_t size, std::vector<int>& fds,
                               bool& truncated);
// Letters and digits from the kernel's random source, for names nobody can guess in advance.
std::string RandomFileNamePart(std::size_t length);
// One name within a folder: not empty, not "." or "..", no '/'.
bool IsPlainFileName(std::string_view name);

// Runs in the forked child only, never returns. `socket` is the child's end.
[[noreturn]] void RunUserFileHelperChild(int socket, pid_t parent, const InvokingUserInfo& user,
                                         const std::vector<gid_t>& groups,
                                         const UserHelperEnvironment& environment);

// The root process's side.

// Forks the helper for `user`; must run while the process has one thread. False when it could
// not be started (the requests then fail with a message). Replaces a helper started before.
bool StartUserFileHelper(const InvokingUserInfo& user, const UserHelperEnvironment& environment);
// Ends the helper and waits for it (tests; the program's helper ends with the program).
void StopUserFileHelper();
// The helper's process id while it runs, else 0.
pid_t UserFileHelperProcessId();

// The user's folders, asked of the helper once when it starts and kept.
const std::optional<UserFolders>& HelperUserFolders();

struct HelperReply {
    bool ok = false;
    // The error number, or a failure of the helper itself (then `message` says so).
    int error = 0;
    std::string message;
    std::string text;
    std::uint32_t flags = 0;
    std::uint32_t mode = 0;
    std::uint32_t owner = 0;
    std::uint64_t size = 0;
    providers::OwnedFd fd;
};

// One request and its checked reply. `data` goes to the helper in a sealed memory file.
HelperReply AskUserFileHelper(UserFileRequest kind, std::string_view first,
                              std::string_view second = {}, std::string_view third = {},
                              std::uint32_t mode = 0, std::uint32_t flags = 0,
                              std::uint64_t limit = 0,
                              std::optional<std::string_view> data = std::nullopt);

// The status line of a failed reply: the path and why.
std::string HelperFailureText(const std::string& path, const HelperReply& reply);

}  // namespace kavo::host::linux_client
