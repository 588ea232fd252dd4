#include "providers/process/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "core/io/write_all.h"

namespace kavo::providers {
namespace {

// What the child reads, all of it made before the fork.
struct PreparedChild {
    std::vector<std::string> candidates;
    std::vector<char*> candidatePointers;
    std::vector<char*> arguments;
    // Room for every entry; the child fills it with the ones it keeps.
    std::vector<char*> environment;
    std::vector<const char*> conditionPaths;
    std::vector<int> parked;
    pid_t parent = 0;
    int park = 3;
};

// Everything below runs in the forked child of a process that may have many threads: no
// allocation, no lock, only calls that are safe after fork.

[[noreturn]] void Leave(int report, int error) {
    if (report >= 0) core::WriteAll(report, &error, sizeof error);
    ::_exit(127);
}

bool IsTarget(const ChildLaunch& launch, int fd) {
    for (const ChildDescriptor& d : launch.descriptors) {
        if (d.target == fd) return true;
    }
    return false;
}

// Leaves the child with exactly the handed descriptors at their numbers, /dev/null on the
// standard ones it was not handed, and the report end (when there is one) at `park`.
void ArrangeDescriptors(const ChildLaunch& launch, int park, int& report, int* parked) {
    if (report >= 0 && report != park) {
        if (::dup3(report, park, O_CLOEXEC) < 0) Leave(report, errno);
        report = park;
    }
    // Copies above every number in play first, so that no handed descriptor is overwritten by
    // another one's move to its target.
    for (std::size_t i = 0; i < launch.descriptors.size(); ++i) {
        parked[i] = ::fcntl(launch.descriptors[i].fd, F_DUPFD_CLOEXEC, park + 1);
        if (parked[i] < 0) Leave(report, errno);
    }
    for (std::size_t i = 0; i < launch.descriptors.size(); ++i) {
        if (::dup2(parked[i], launch.descriptors[i].target) < 0) Leave(report, errno);
    }
    int null = -1;
    for (int standard = 0; standard <= 2; ++standard) {
        if (IsTarget(launch, standard)) continue;
        if (null < 0) {
            null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
            if (null < 0) Leave(report, errno);
        }
        // A standard descriptor that was closed is where the open lands.
        if (null == standard ? ::fcntl(standard, F_SETFD, 0) < 0 : ::dup2(null, standard) < 0)
            Leave(report, errno);
    }
    // What is left of /dev/null above the standard ones goes with the rest.
    for (int fd = 3; fd < park; ++fd) {
        if (!IsTarget(launch, fd)) ::close(fd);
    }
    if (::close_range(static_cast<unsigned>(park) + 1, ~0U, 0) != 0) Leave(report, errno);
    if (report < 0 && park > 2 && !IsTarget(launch, park)) ::close(park);
}

// Keeps the unconditional entries and those whose path this child can see.
void FillEnvironment(const ChildLaunch& launch, PreparedChild& prepared) {
    const std::size_t fixed = launch.environment.size();
    std::size_t kept = fixed;
    for (std::size_t i = 0; i < prepared.conditionPaths.size(); ++i) {
        const char* path = prepared.conditionPaths[i];
        struct stat status {};
        if (path[0] == '\0' || ::stat(path, &status) == 0)
            prepared.environment[kept++] = prepared.environment[fixed + i];
    }
    prepared.environment[kept] = nullptr;
}

[[noreturn]] void RunChild(const ChildLaunch& launch, PreparedChild& prepared, int report) {
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // What this process ignores or catches is not the child's business.
    for (int signal = 1; signal < NSIG; ++signal) {
        if (signal != SIGKILL && signal != SIGSTOP) ::signal(signal, SIG_DFL);
    }
    if (launch.detach) {
        const pid_t grandchild = ::fork();
        if (grandchild < 0) Leave(report, errno);
        if (grandchild > 0) ::_exit(0);
    }
    if (launch.newSession) {
        ::setsid();
    } else if (launch.newProcessGroup && ::setpgid(0, 0) != 0) {
        Leave(report, errno);
    }
    ArrangeDescriptors(launch, prepared.park, report, prepared.parked.data());
    if (launch.user) {
        if (const int error = DropToUser(launch.user->userId, launch.user->groupId, launch.groups);
            error != 0)
            Leave(report, error);
    }
    if (launch.endWithParent) {
        // Set after the drop, which clears it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (!launch.detach && ::getppid() != prepared.parent) ::_exit(0);
    }
    // A drop clears it already; said again so no later step of the child can count on it.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    if (::chdir(launch.workingFolder.empty() ? "/" : launch.workingFolder.c_str()) != 0)
        Leave(report, errno);
    if (launch.run) {
        if (report >= 0) ::close(report);
        launch.run(launch.context);
        ::_exit(1);
    }
    FillEnvironment(launch, prepared);
    // As a search of PATH does: a file that is not there or may not be run lets the next
    // folder try; any other failure is the answer.
    bool denied = false;
    int error = ENOENT;
    for (char* candidate : prepared.candidatePointers) {
        ::execve(candidate, prepared.arguments.data(), prepared.environment.data());
        if (errno == EACCES) {
            denied = true;
        } else if (errno != ENOENT && errno != ENOTDIR) {
            error = errno;
            denied = false;
            break;
        }
    }
    Leave(report, denied ? EACCES : error);
}

bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

std::vector<ChildDescriptor> OwnStandardStreams() {
    std::vector<ChildDescriptor> streams;
    for (int standard = 0; standard <= 2; ++standard) {
        if (::fcntl(standard, F_GETFD) >= 0) streams.push_back({standard, standard});
    }
    return streams;
}

std::vector<std::string> CurrentEnvironment() {
    std::vector<std::string> entries;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry)
        entries.emplace_back(*entry);
    return entries;
}

int DropToUser(uid_t userId, gid_t groupId, const std::vector<gid_t>& groups) {
    const auto failure = [] { return errno != 0 ? errno : 1; };
    errno = 0;
    if (::setgroups(groups.size(), groups.data()) != 0) return failure();
    if (::setgid(groupId) != 0) return failure();
    if (::setuid(userId) != 0) return failure();
    if (::setuid(0) == 0) return 1;
    return 0;
}

ChildStart StartChildProcess(const ChildLaunch& launch) {
    PreparedChild prepared;
    if (!launch.run) {
        if (launch.searchFolders.empty()) {
            if (launch.program.empty() || launch.program.front() != '/') return {-1, EINVAL};
            prepared.candidates.push_back(launch.program);
        } else {
            if (!IsPlainName(launch.program)) return {-1, EINVAL};
            for (const std::string& folder : launch.searchFolders) {
                if (!folder.empty()) prepared.candidates.push_back(folder + "/" + launch.program);
            }
            if (prepared.candidates.empty()) return {-1, ENOENT};
        }
    }
    int highest = 2;
    for (const ChildDescriptor& d : launch.descriptors) {
        if (d.fd < 0 || d.target < 0) return {-1, EBADF};
        const auto repeats =
            std::count_if(launch.descriptors.begin(), launch.descriptors.end(),
                          [&](const ChildDescriptor& o) { return o.target == d.target; });
        if (repeats != 1) return {-1, EINVAL};
        highest = std::max({highest, d.fd, d.target});
    }

    // Prepared before the fork: the child only reads these, or writes into room made here.
    for (std::string& candidate : prepared.candidates)
        prepared.candidatePointers.push_back(candidate.data());
    std::vector<std::string> argumentStrings = launch.arguments;
    if (argumentStrings.empty()) argumentStrings.push_back(launch.program);
    for (std::string& argument : argumentStrings) prepared.arguments.push_back(argument.data());
    prepared.arguments.push_back(nullptr);
    std::vector<std::string> environmentStrings = launch.environment;
    for (const ChildEnvironmentEntry& entry : launch.conditionalEnvironment) {
        environmentStrings.push_back(entry.entry);
        prepared.conditionPaths.push_back(entry.onlyIfExists.c_str());
    }
    for (std::string& entry : environmentStrings) prepared.environment.push_back(entry.data());
    prepared.environment.push_back(nullptr);
    prepared.parked.assign(launch.descriptors.size() + 1, -1);

    int report[2] = {-1, -1};
    if (::pipe2(report, O_CLOEXEC) != 0) return {-1, errno};
    highest = std::max({highest, report[0], report[1]});
    prepared.park = highest + 1;
    prepared.parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return {-1, error};
    }
    if (child == 0) {
        ::close(report[0]);
        RunChild(launch, prepared, report[1]);
    }
    // Also from here, so that the group exists before anyone signals it.
    if (launch.newProcessGroup && !launch.newSession && !launch.detach) ::setpgid(child, child);

    ::close(report[1]);
    int error = 0;
    ssize_t got = 0;
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    const bool failed = got != 0;
    if (failed && error == 0) error = EIO;
    if (failed || launch.detach) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (!failed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) return {-1, ECHILD};
    }
    if (failed) return {-1, error};
    return {child, 0};
}

}  // namespace kavo::providers
