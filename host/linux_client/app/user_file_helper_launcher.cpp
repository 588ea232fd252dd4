/*
 * Gives the program helper processes that run as the user, by way of a launcher that forks each
 * one on request. StartUserFileHelperLauncher makes a socket pair and leaves one end with the
 * launcher. AskLauncherForUserFileHelper makes a second pair for the new helper and sends one byte
 * with the helper's end attached. RunLauncher forks a child that finds this end at descriptor 3,
 * then answers with an error or with a pid and a pidfd. The asker keeps the other end of the
 * second pair and talks to the helper directly.
 */
#include "host/linux_client/app/user_file_helper_launcher.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "host/linux_client/app/child_process.h"

namespace kavo::host::linux_client {
namespace user_file_helper_launcher {

using providers::OwnedFd;

// The descriptor the launcher and each helper find their socket at.
constexpr int kSocketTarget = 3;

// The launcher's answer to one start.
struct LauncherReply {
    // Sent as raw bytes between processes of one program, so both sides agree on the layout. `pid`
    // counts only while `error` is 0.
    std::int32_t error = 0;
    std::int32_t pid = 0;
};

// Copied into the launcher by the fork; read there only.
struct LauncherContext {
    InvokingUserInfo user;
    std::vector<gid_t> groups;
    UserHelperEnvironment environment;
    UserFileHelperLoop loop = nullptr;
};

// The helper's first step: the drop to the user is checked once more before anything is served.
void RunHelper(void* context) {
    const LauncherContext& launcher = *static_cast<const LauncherContext*>(context);
    const InvokingUserInfo& user = launcher.user;
    // Real and effective ids both have to match, since a process that keeps root in either could
    // use root's rights or take them back.
    if (::getuid() != user.userId || ::geteuid() != user.userId || ::getgid() != user.groupId ||
        ::getegid() != user.groupId)
        ::_exit(1);
    (launcher.loop != nullptr ? launcher.loop : RunUserFileHelperChild)(kSocketTarget,
                                                                        launcher.environment);
    ::_exit(0);
}

void SendReply(int socket, const LauncherReply& reply, int pidfd) {
    const iovec part{const_cast<LauncherReply*>(&reply), sizeof reply};
    SendUserFileMessage(socket, &part, 1, pidfd);
}

// The launcher's loop: each message carries the socket end of one new helper.
[[noreturn]] void RunLauncher(void* context) {
    LauncherContext& launcher = *static_cast<LauncherContext*>(context);
    // The helpers are the kernel's to reap; the root process ends them through their pidfd.
    ::signal(SIGCHLD, SIG_IGN);
    ::signal(SIGPIPE, SIG_IGN);
    for (;;) {
        char byte = 0;
        std::vector<int> fds;
        bool truncated = false;
        const ssize_t n = ReceiveUserFileMessage(kSocketTarget, &byte, 1, fds, truncated);
        // The end of the socket means the program is gone, and the launcher goes with it.
        if (n <= 0) ::_exit(0);
        LauncherReply reply;
        if (truncated || fds.size() != 1) {
            for (int fd : fds) ::close(fd);
            reply.error = EINVAL;
            SendReply(kSocketTarget, reply, -1);
            continue;
        }
        ChildLaunch launch;
        launch.user = ChildUserOf(launcher.user);
        launch.groups = launcher.groups;
        // The helper finds its own socket at 3, the number under which the launcher holds a
        // different one.
        launch.descriptors = {{fds.front(), kSocketTarget}};
        launch.newSession = true;
        launch.endWithParent = true;
        launch.run = &RunHelper;
        launch.context = &launcher;
        const ChildStart started = StartChildProcess(launch);
        ::close(fds.front());
        int pidfd = -1;
        if (started.pid > 0) {
            pidfd = static_cast<int>(::syscall(SYS_pidfd_open, started.pid, 0));
            if (pidfd < 0) {
                // The program ends a helper through its pidfd, so a start without one counts as
                // failed and the child is killed.
                reply.error = errno;
                ::kill(started.pid, SIGKILL);
            }
        } else {
            reply.error = started.error != 0 ? started.error : EIO;
        }
        reply.pid = reply.error == 0 ? started.pid : 0;
        SendReply(kSocketTarget, reply, reply.error == 0 ? pidfd : -1);
        if (pidfd >= 0) ::close(pidfd);
    }
}

int Remaining(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // Zero for a deadline already past makes poll return at once, where a negative number would
    // make it wait without end. One wait lasts at most 60 s, even for a deadline 90 s away.
    return static_cast<int>(std::clamp<std::int64_t>(left.count(), 0, 60'000));
}

}  // namespace user_file_helper_launcher

std::optional<UserFileHelperLauncher> StartUserFileHelperLauncher(
    const InvokingUserInfo& user, const UserHelperEnvironment& environment,
    UserFileHelperLoop loop) {
    using namespace user_file_helper_launcher;
    LauncherContext context{user, InvokingUserGroups(user), environment, loop};
    int ends[2];
    // SOCK_SEQPACKET keeps message boundaries, so one receive takes one whole request or reply.
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return std::nullopt;
    OwnedFd mine(ends[0]);
    OwnedFd theirs(ends[1]);
    ChildLaunch launch;
    launch.descriptors = {{theirs.get(), kSocketTarget}};
    launch.newSession = true;
    launch.endWithParent = true;
    launch.run = &RunLauncher;
    launch.context = &context;
    const ChildStart started = StartChildProcess(launch);
    if (started.pid <= 0) return std::nullopt;
    return UserFileHelperLauncher{started.pid, std::move(mine)};
}

StartedUserFileHelper AskLauncherForUserFileHelper(int launcher,
                                                   std::chrono::steady_clock::time_point deadline) {
    using namespace user_file_helper_launcher;
    StartedUserFileHelper started;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
        started.error = errno;
        return started;
    }
    OwnedFd mine(ends[0]);
    OwnedFd theirs(ends[1]);
    char byte = 1;
    const iovec part{&byte, 1};
    if (SendUserFileMessage(launcher, &part, 1, theirs.get(), MSG_DONTWAIT) != 1) {
        started.error = errno != 0 ? errno : EIO;
        return started;
    }
    // With this copy closed, the other end is held only by the message and then by the helper, so
    // `mine` sees the socket close when the helper ends.
    theirs = OwnedFd();
    pollfd waiting{launcher, POLLIN, 0};
    int ready = 0;
    do {
        // An interrupted wait starts again with the time that is left, not the full span.
        ready = ::poll(&waiting, 1, Remaining(deadline));
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) {
        started.error = ready == 0 ? ETIMEDOUT : errno;
        return started;
    }
    LauncherReply reply;
    std::vector<int> fds;
    bool truncated = false;
    const ssize_t n = ReceiveUserFileMessage(launcher, reinterpret_cast<char*>(&reply),
                                             sizeof reply, fds, truncated, MSG_DONTWAIT);
    std::vector<OwnedFd> owned;
    // Owned before the checks, so each return below closes what came.
    for (int fd : fds) owned.emplace_back(fd);
    if (n != static_cast<ssize_t>(sizeof reply) || truncated) {
        started.error = EPROTO;
        return started;
    }
    if (reply.error != 0 || owned.size() != 1 || reply.pid <= 0) {
        started.error = reply.error != 0 ? reply.error : EPROTO;
        return started;
    }
    started.socket = std::move(mine);
    started.pidfd = std::move(owned.front());
    started.pid = reply.pid;
    return started;
}

}  // namespace kavo::host::linux_client
