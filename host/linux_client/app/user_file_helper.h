#pragma once

#include <sys/types.h>
#include <sys/uio.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/linux_client/app/invoking_user.h"
#include "providers/owned_fd.h"

// The user-side helper of an elevated run: a process that runs as the desktop user for good.
// Every operation on the user's files goes to it over a socket, so the kernel applies the user's
// own rights to every path: a link, a root-owned folder or a folder named in the user's
// configuration gives the user nothing they could not do themselves. Streamed writers get the
// descriptor the helper opened. The helper is the user's process, so the user may stop or kill
// it: every reply has a deadline, and a helper that misses one is ended and replaced.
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
    // A connection to the listening socket at the path, made as the user: the user's display
    // server or session bus, whose peer then sees the user, not root.
    connectSocket = 21,
};

// writeFile's ways.
inline constexpr std::uint32_t kWriteReplace = 0;     // atomic replacement, folders made
inline constexpr std::uint32_t kWritePublishNew = 1;  // a new name only, in an existing folder
inline constexpr std::uint32_t kWriteUniqueName = 2;  // prefix + random + suffix, existing folder
inline constexpr std::uint32_t kWriteReplaceInFolder = 3;  // atomic replacement, existing folder
// openForWriting's flags.
inline constexpr std::uint32_t kOpenExclusive = 1;  // a fresh file, never an existing one
inline constexpr std::uint32_t kOpenReadWrite = 2;
inline constexpr std::uint32_t kOpenMakeFolders = 4;
// openForReading's flag: a link at the name is refused, not followed.
inline constexpr std::uint32_t kReadNoFollow = 1;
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
// How long the helper has for each reply, counted from when it is the helper's turn to answer
// it: enough for a flushed write of a large file on a busy disk, short enough that a window
// waiting on it comes back.
inline constexpr std::chrono::milliseconds kUserFileReplyDeadline{5000};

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
    // Last modification, in nanoseconds since the epoch.
    std::int64_t modified = 0;
};

// Shared by both sides of the socket.

// One message of `count` parts with at most one descriptor, repeated while interrupted; what
// sendmsg gives. `flags` are added to MSG_NOSIGNAL.
ssize_t SendUserFileMessage(int socket, const iovec* parts, std::size_t count, int fd,
                            int flags = 0);
// One message into `data`; the descriptors that came with it are appended to `fds` (the caller
// owns them). What recvmsg gives; `truncated` tells whether the message or its descriptors did
// not fit.
ssize_t ReceiveUserFileMessage(int socket, char* data, std::size_t size, std::vector<int>& fds,
                               bool& truncated, int flags = 0);
// Letters and digits from the kernel's random source, for names nobody can guess in advance.
std::string RandomFileNamePart(std::size_t length);
// One name within a folder: not empty, not "." or "..", no '/'.
bool IsPlainFileName(std::string_view name);

// The operations themselves, as the helper carries them out for the user. A normal run, where
// this process is the user, carries out the same ones here, so both kinds of run treat the
// user's files alike.
namespace user_file_helper_child {

struct Request {
    UserFileRequestHeader header;
    std::string first;
    std::string second;
    std::string third;
    // The file's bytes for writeFile: a sealed memory file from the other side of the socket,
    // or the caller's own bytes when carried out in this process.
    int fd = -1;
    std::optional<std::string_view> data;
};

struct Reply {
    UserFileReplyHeader header;
    std::string text;
    // Owned by whoever takes the reply.
    int fd = -1;
};

Reply Serve(const Request& request, const UserHelperEnvironment& environment);

}  // namespace user_file_helper_child

// The helper's own loop on `socket`; runs in the helper process only, as the user, and never
// returns. A test may start a helper that runs another loop on the same socket.
using UserFileHelperLoop = void (*)(int socket, const UserHelperEnvironment& environment);
[[noreturn]] void RunUserFileHelperChild(int socket, const UserHelperEnvironment& environment);

// The root process's side.

// Starts the helper for `user`; must run while the process has one thread. A launcher forked
// here, which holds nothing but its socket, starts this helper and every fresh one after it, so
// a replacement can be had from a process with many threads. False when the helper could not be
// started (the requests then fail with a message). Replaces a helper started before.
bool StartUserFileHelper(const InvokingUserInfo& user, const UserHelperEnvironment& environment,
                         UserFileHelperLoop loop = nullptr);
// Ends the helper and its launcher and waits for them (tests; the program's end with it).
void StopUserFileHelper();
// The helper's process id while one runs, else 0.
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
    std::int64_t modified = 0;
    providers::OwnedFd fd;
};

// One request and its checked reply, answered within the deadline or failed with a message in
// the user's language. `data` goes to the helper in a sealed memory file. A descriptor handed
// back is of the kind the request asks for (a regular file, a folder, a socket) or the request
// fails.
HelperReply AskUserFileHelper(UserFileRequest kind, std::string_view first,
                              std::string_view second = {}, std::string_view third = {},
                              std::uint32_t mode = 0, std::uint32_t flags = 0,
                              std::uint64_t limit = 0,
                              std::optional<std::string_view> data = std::nullopt);

// From now on every wait on the helper ends by `deadline` at the latest, whatever is left of
// a request's own: for a program that must have ended by then.
void EndUserFileHelperWaitsBy(std::chrono::steady_clock::time_point deadline);

// The same request carried out in this process, for a normal run.
HelperReply ServeUserFileRequestHere(UserFileRequest kind, std::string_view first,
                                     std::string_view second = {}, std::string_view third = {},
                                     std::uint32_t mode = 0, std::uint32_t flags = 0,
                                     std::uint64_t limit = 0,
                                     std::optional<std::string_view> data = std::nullopt);

// The status line of a failed reply: the path and why.
std::string HelperFailureText(const std::string& path, const HelperReply& reply);

}  // namespace kavo::host::linux_client
