#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "host/linux_client/app/invoking_user.h"

// The one way this program starts a process of its own. In an elevated run every child would
// otherwise inherit root's descriptors (its terminal, the user-side helper's socket, open files)
// and could be handed to the user while it still holds them. A child started here holds only
// the descriptors it is handed, with /dev/null on the standard ones it is not handed, is never
// made dumpable, and drops to the desktop user before it does anything else when asked to.
namespace kavo::host::linux_client {

// One descriptor of the parent's that the child gets, under the number `target`.
struct ChildDescriptor {
    int fd = -1;
    int target = -1;
};

struct ChildLaunch {
    // Drop to this user (with `groups`, computed before) first thing in the child; null keeps
    // this process's own identity.
    const InvokingUserInfo* user = nullptr;
    std::vector<gid_t> groups;
    // What the child gets; standard descriptors not named here get /dev/null.
    std::vector<ChildDescriptor> descriptors;
    // A new process session, so the child has no controlling terminal.
    bool newSession = false;
    // The child is killed when this process ends.
    bool endWithParent = false;
    // Orphaned at once (a child in between exits), so nobody reaps it; the returned id is then
    // that of the child in between, already reaped.
    bool detach = false;
    // Set after the drop; "/" when empty.
    std::string workingFolder;

    // Either a program: an absolute path (never searched for), the whole argument vector and the
    // whole environment ("NAME=value"; nothing of this process's own reaches the child) ...
    std::string program;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    // ... or a function that runs in the child and must not return. Only while this process has
    // a single thread: anything may be called there.
    void (*run)(void* context) = nullptr;
    void* context = nullptr;
};

struct ChildStart {
    // The child's id, or -1.
    pid_t pid = -1;
    // 0, or why it did not start: fork's error, or for a program the error of the drop or of
    // execve, reported back before this returns.
    int error = 0;
};

// Starts the child. For a program this returns once execve has succeeded or failed in the
// child; a child that failed has been reaped. Everything the child needs is prepared before the
// fork, so it may be called from a process with many threads.
ChildStart StartChildProcess(const ChildLaunch& launch);

}  // namespace kavo::host::linux_client
