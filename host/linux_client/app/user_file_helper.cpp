// The root process's side of the user-side helper: the fork at start and the requests after it.
#include "host/linux_client/app/user_file_helper.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <utility>

#include "core/io/write_all.h"

namespace kavo::host::linux_client {
namespace user_file_helper_client {

using providers::OwnedFd;

struct HelperState {
    std::mutex mutex;
    int socket = -1;
    pid_t pid = 0;
    std::optional<UserFolders> folders;
};

HelperState& State() {
    static HelperState state;
    return state;
}

// The helper has gone: its end is closed and the process reaped, so later requests fail at once.
void Forget(HelperState& state) {
    if (state.socket >= 0) ::close(std::exchange(state.socket, -1));
    if (state.pid > 0) {
        int status = 0;
        ::waitpid(std::exchange(state.pid, 0), &status, WNOHANG);
    }
}

HelperReply Gone(std::string message) {
    HelperReply reply;
    reply.error = EPIPE;
    reply.message = std::move(message);
    return reply;
}

OwnedFd SealedData(std::string_view bytes) {
    OwnedFd fd(::memfd_create("kavo-user-file", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (!fd) return fd;
    const core::WriteAllResult written = core::WriteAll(fd.get(), bytes);
    if (written.error != 0 || !written.complete) return OwnedFd();
    // The helper reads a file nobody can change any more.
    ::fcntl(fd.get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
    return fd;
}

HelperReply Exchange(HelperState& state, const std::string& request, int sendFd) {
    if (state.socket < 0) return Gone("the user-side helper is not running");
    const iovec out{const_cast<char*>(request.data()), request.size()};
    ssize_t n = SendUserFileMessage(state.socket, &out, 1, sendFd);
    if (n != static_cast<ssize_t>(request.size())) {
        Forget(state);
        return Gone("the user-side helper has ended");
    }

    std::string buffer(kUserFileReplyLimit, '\0');
    std::vector<int> received;
    bool truncated = false;
    n = ReceiveUserFileMessage(state.socket, buffer.data(), buffer.size(), received, truncated);
    std::vector<OwnedFd> fds;
    for (int fd : received) fds.emplace_back(fd);
    if (n <= 0) {
        Forget(state);
        return Gone("the user-side helper has ended");
    }
    UserFileReplyHeader header;
    const bool whole = !truncated && static_cast<std::size_t>(n) >= sizeof header;
    if (whole) std::memcpy(&header, buffer.data(), sizeof header);
    // A reply that does not add up means the helper is not the one this process started.
    if (!whole || sizeof header + header.textLength != static_cast<std::size_t>(n) ||
        fds.size() > 1 || (header.error != 0 && !fds.empty()) || header.error < 0) {
        Forget(state);
        return Gone("the user-side helper answered out of turn");
    }
    HelperReply result;
    result.ok = header.error == 0;
    result.error = header.error;
    if (header.error != 0) result.message = std::generic_category().message(header.error);
    result.text.assign(buffer.data() + sizeof header, header.textLength);
    result.flags = header.flags;
    result.mode = header.mode;
    result.owner = header.owner;
    result.size = header.size;
    if (!fds.empty()) result.fd = std::move(fds.front());
    return result;
}

std::optional<UserFolders> ParseFolders(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\0', start);
        if (end == std::string::npos) return std::nullopt;
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (parts.size() != 11) return std::nullopt;
    for (const std::string& part : parts) {
        if (!part.empty() && part.front() != '/') return std::nullopt;
    }
    return UserFolders{parts[0], parts[1], parts[2], parts[3], parts[4],  parts[5],
                       parts[6], parts[7], parts[8], parts[9], parts[10]};
}

}  // namespace user_file_helper_client

ssize_t SendUserFileMessage(int socket, const iovec* parts, std::size_t count, int fd) {
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = const_cast<iovec*>(parts);
    message.msg_iovlen = count;
    if (fd >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* c = CMSG_FIRSTHDR(&message);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(c), &fd, sizeof(int));
    }
    ssize_t n = -1;
    do {
        n = ::sendmsg(socket, &message, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n;
}

ssize_t ReceiveUserFileMessage(int socket, char* data, std::size_t size, std::vector<int>& fds,
                               bool& truncated) {
    iovec io{data, size};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 4)] = {};
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t n = -1;
    do {
        n = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
    } while (n < 0 && errno == EINTR);
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); n > 0 && c != nullptr;
         c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
        const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count; ++i) {
            int fd = -1;
            std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
            fds.push_back(fd);
        }
    }
    truncated = (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) != 0;
    return n;
}

std::string RandomFileNamePart(std::size_t length) {
    static constexpr char kCharacters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[32] = {};
    length = std::min(length, sizeof bytes);
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::getrandom(bytes + got, length - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    std::string name(length, 'x');
    for (std::size_t i = 0; i < length; ++i)
        name[i] = kCharacters[bytes[i] % (sizeof kCharacters - 1)];
    return name;
}

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}


bool StartUserFileHelper(const InvokingUserInfo& user, const UserHelperEnvironment& environment) {
    StopUserFileHelper();
    if (!user.hasValue) return false;
    user_file_helper_client::HelperState& state = user_file_helper_client::State();
    const std::vector<gid_t> groups = InvokingUserGroups(user);
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return false;
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return false;
    }
    if (child == 0) {
        ::close(ends[0]);
        RunUserFileHelperChild(ends[1], parent, user, groups, environment);
    }
    ::close(ends[1]);
    {
        std::lock_guard lock(state.mutex);
        state.socket = ends[0];
        state.pid = child;
    }
    HelperReply folders = AskUserFileHelper(UserFileRequest::resolveFolders, {});
    std::lock_guard lock(state.mutex);
    if (folders.ok) state.folders = user_file_helper_client::ParseFolders(folders.text);
    return state.socket >= 0;
}

void StopUserFileHelper() {
    user_file_helper_client::HelperState& state = user_file_helper_client::State();
    std::lock_guard lock(state.mutex);
    if (state.socket >= 0) ::close(std::exchange(state.socket, -1));
    if (state.pid > 0) {
        int status = 0;
        while (::waitpid(state.pid, &status, 0) < 0 && errno == EINTR) {
        }
        state.pid = 0;
    }
    state.folders.reset();
}

pid_t UserFileHelperProcessId() {
    user_file_helper_client::HelperState& state = user_file_helper_client::State();
    std::lock_guard lock(state.mutex);
    return state.socket >= 0 ? state.pid : 0;
}

const std::optional<UserFolders>& HelperUserFolders() {
    // Set once at start, before any other thread asks.
    return user_file_helper_client::State().folders;
}

HelperReply AskUserFileHelper(UserFileRequest kind, std::string_view first,
                              std::string_view second, std::string_view third, std::uint32_t mode,
                              std::uint32_t flags, std::uint64_t limit,
                              std::optional<std::string_view> data) {
    for (std::string_view part : {first, second, third}) {
        if (part.size() > kUserFilePathLimit || part.find('\0') != std::string_view::npos) {
            HelperReply reply;
            reply.error = ENAMETOOLONG;
            reply.message = std::generic_category().message(reply.error);
            return reply;
        }
    }
    providers::OwnedFd sealed;
    if (data) {
        if (data->size() > kUserFileWriteLimit || !(sealed = user_file_helper_client::SealedData(*data))) {
            HelperReply reply;
            reply.error = data->size() > kUserFileWriteLimit ? EFBIG : errno;
            if (reply.error == 0) reply.error = EIO;
            reply.message = std::generic_category().message(reply.error);
            return reply;
        }
    }
    UserFileRequestHeader header;
    header.kind = static_cast<std::uint32_t>(kind);
    header.mode = mode;
    header.flags = flags;
    header.firstLength = static_cast<std::uint32_t>(first.size());
    header.secondLength = static_cast<std::uint32_t>(second.size());
    header.thirdLength = static_cast<std::uint32_t>(third.size());
    header.limit = limit;
    std::string request(reinterpret_cast<const char*>(&header), sizeof header);
    request.append(first);
    request.append(second);
    request.append(third);
    user_file_helper_client::HelperState& state = user_file_helper_client::State();
    std::lock_guard lock(state.mutex);
    return user_file_helper_client::Exchange(state, request, sealed.get());
}

std::string HelperFailureText(const std::string& path, const HelperReply& reply) {
    return path + ": " + (reply.message.empty() ? std::string("failed") : reply.message);
}

}  // namespace kavo::host::linux_client
