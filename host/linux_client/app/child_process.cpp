#include "host/linux_client/app/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "core/io/write_all.h"

namespace kavo::host::linux_client {
namespace {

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

[[noreturn]] void RunChild(const ChildLaunch& launch, pid_t parent, int park, int report,
                           int* parked, char* const* arguments, char* const* environment) {
    if (launch.endWithParent) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(0);
    }
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (launch.detach) {
        const pid_t grandchild = ::fork();
        if (grandchild < 0) Leave(report, errno);
        if (grandchild > 0) ::_exit(0);
    }
    ArrangeDescriptors(launch, park, report, parked);
    if (launch.newSession) ::setsid();
    if (launch.user) {
        if (const int error = DropToInvokingUser(*launch.user, launch.groups); error != 0)
            Leave(report, error);
    }
    // A drop clears it already; said again so no later step of the child can count on it.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    if (::chdir(launch.workingFolder.empty() ? "/" : launch.workingFolder.c_str()) != 0)
        Leave(report, errno);
    if (launch.run) {
        launch.run(launch.context);
        ::_exit(1);
    }
    // What this process ignores or catches is not the new program's business.
    for (int signal = 1; signal < NSIG; ++signal) {
        if (signal != SIGKILL && signal != SIGSTOP) ::signal(signal, SIG_DFL);
    }
    ::execve(launch.program.c_str(), arguments, environment);
    Leave(report, errno);
}

}  // namespace

ChildStart StartChildProcess(const ChildLaunch& launch) {
    if (!launch.run && (launch.program.empty() || launch.program.front() != '/'))
        return {-1, EINVAL};
    int highest = 2;
    for (const ChildDescriptor& d : launch.descriptors) {
        if (d.fd < 0 || d.target < 0) return {-1, EBADF};
        const auto repeats =
            std::count_if(launch.descriptors.begin(), launch.descriptors.end(),
                          [&](const ChildDescriptor& o) { return o.target == d.target; });
        if (repeats != 1) return {-1, EINVAL};
        highest = std::max({highest, d.fd, d.target});
    }

    // Prepared before the fork: the child only reads these.
    std::vector<std::string> argumentStrings = launch.arguments;
    if (argumentStrings.empty()) argumentStrings.push_back(launch.program);
    std::vector<char*> arguments;
    for (std::string& argument : argumentStrings) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    std::vector<std::string> environmentStrings = launch.environment;
    std::vector<char*> environment;
    for (std::string& entry : environmentStrings) environment.push_back(entry.data());
    environment.push_back(nullptr);
    std::vector<int> parked(launch.descriptors.size() + 1, -1);

    int report[2] = {-1, -1};
    if (!launch.run && ::pipe2(report, O_CLOEXEC) != 0) return {-1, errno};
    highest = std::max({highest, report[0], report[1]});
    const int park = highest + 1;
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        if (report[0] >= 0) ::close(report[0]);
        if (report[1] >= 0) ::close(report[1]);
        return {-1, error};
    }
    if (child == 0) {
        if (report[0] >= 0) ::close(report[0]);
        RunChild(launch, parent, park, report[1], parked.data(), arguments.data(),
                 environment.data());
    }
    if (launch.run) return {child, 0};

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

}  // namespace kavo::host::linux_client
