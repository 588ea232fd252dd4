#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>

#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/user_file_helper.h"
#include "providers/owned_fd.h"

// The launcher of the user-side helper: a child of the root process forked at start, while the
// process has one thread, that holds nothing but its socket and stays single-threaded. It starts
// each helper through StartChildProcess, the first one and every replacement, so a fresh helper
// can be had while the program runs many threads. It ends with the program, and its helpers with
// it.
namespace kavo::host::linux_client {

struct UserFileHelperLauncher {
    pid_t pid = -1;
    providers::OwnedFd socket;
};

// Forks the launcher for `user`; only while the process has one thread.
std::optional<UserFileHelperLauncher> StartUserFileHelperLauncher(
    const InvokingUserInfo& user, const UserHelperEnvironment& environment,
    UserFileHelperLoop loop);

struct StartedUserFileHelper {
    // This process's end of the helper's socket.
    providers::OwnedFd socket;
    // The helper's process, for ending it; the launcher reaps it.
    providers::OwnedFd pidfd;
    pid_t pid = 0;
    // 0, or why no helper was started.
    int error = 0;
};

// Asks the launcher open at `launcher` for a fresh helper, waiting no later than `deadline`.
StartedUserFileHelper AskLauncherForUserFileHelper(int launcher,
                                                   std::chrono::steady_clock::time_point deadline);

}  // namespace kavo::host::linux_client
