#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

// The one way this program starts a process of its own. Run as root, every child would
// otherwise inherit root's descriptors (its terminal, the user-side helper's socket, open files)
// and could be handed to the user while it still holds them. A child started here holds only
// the descriptors it is handed, with /dev/null on the standard ones it is not handed, is never
// made dumpable, and drops to the user it is given before it does anything else.
namespace kavo::providers {

// One descriptor of the parent's that the child gets, under the number `target`.
struct ChildDescriptor {
    int fd = -1;
    int target = -1;
};

// Whom the child becomes.
struct ChildUser {
    uid_t userId = 0;
    gid_t groupId = 0;
};

// An environment entry ("NAME=value") the child keeps only when `onlyIfExists` names something
// it can see once it is who it runs as; always kept when that is empty. So a child that runs as
// the user looks at the user's folders itself, and this process never does.
struct ChildEnvironmentEntry {
    std::string entry;
    std::string onlyIfExists;
};

struct ChildLaunch {
    // Drop to this user (with `groups`, computed before) first thing in the child; none keeps
    // this process's own identity.
    std::optional<ChildUser> user;
    std::vector<gid_t> groups;
    // What the child gets; standard descriptors not named here get /dev/null.
    std::vector<ChildDescriptor> descriptors;
    // A new process session, so the child has no controlling terminal.
    bool newSession = false;
    // A process group of the child's own, so that it can be signalled with all it starts.
    bool newProcessGroup = false;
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
    // ... or, with these folders, a plain name looked for in them in order by the child, as
    // whom it runs as: the user's own search path is searched as the user.
    std::vector<std::string> searchFolders;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    // After `environment`, in order.
    std::vector<ChildEnvironmentEntry> conditionalEnvironment;
    // ... or a function that runs in the child and must not return. Only while this process has
    // a single thread: anything may be called there.
    void (*run)(void* context) = nullptr;
    void* context = nullptr;
};

struct ChildStart {
    // The child's id, or -1.
    pid_t pid = -1;
    // 0, or why it did not start: fork's error, the error of the drop or the arrangement of its
    // descriptors, or for a program the error of execve, reported back before this returns.
    int error = 0;
};

// Starts the child. This returns once the child has taken its identity and descriptors and, for
// a program, once execve has succeeded or failed; a child that failed has been reaped.
// Everything the child needs is prepared before the fork, so it may be called from a process
// with many threads.
ChildStart StartChildProcess(const ChildLaunch& launch);

// This process's standard descriptors that are open, each handed at its own number: for a
// program that is to write where this one does.
std::vector<ChildDescriptor> OwnStandardStreams();

// This process's environment as it is now, as "NAME=value" entries.
std::vector<std::string> CurrentEnvironment();

// For a freshly forked child: 0 once it is `userId`:`groupId` with `groups` and cannot become
// root again, otherwise an error number. Allocates nothing.
int DropToUser(uid_t userId, gid_t groupId, const std::vector<gid_t>& groups);

}  // namespace kavo::providers
