/*
 * Starts a root copy of the program through pkexec and lets the caller poll how that went, and
 * separately starts a detached successor copy. For the root copy, the search functions locate
 * root-owned pkexec and env, the user's display details are gathered into a session record, and
 * the resulting command starts as a child process. The child's process id is the only link between
 * launching and polling: nothing is stored here, so the caller keeps it and passes it to each
 * poll.
 */
#include "host/linux_client/app/elevated_relaunch.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <array>

#include "host/linux_client/app/child_process.h"
#include "host/linux_client/app/elevated_environment.h"
#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/invoking_user_programs.h"

namespace kavo::host::linux_client {
namespace {

constexpr const char* kRelaunchDefaultPath =
    "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin";

// stat follows symbolic links, so owner and mode are those of the target file. A root-owned file
// of mode 0755 passes, one of mode 0775 does not.
bool RelaunchTrusted(const std::string& candidate) {
    struct stat status {};
    return ::stat(candidate.c_str(), &status) == 0 && status.st_uid == 0 &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// getpwuid_r also returns 0 when the user has no entry, hence the separate null check. An empty
// result makes the launch skip its look for .Xauthority.
std::string RelaunchHomeDirectory() {
    if (auto home = GetEnvironmentValue("HOME"); home && !home->empty()) return *home;
    passwd storage{};
    passwd* entry = nullptr;
    std::array<char, 16384> buffer{};
    if (::getpwuid_r(::getuid(), &storage, buffer.data(), buffer.size(), &entry) == 0 &&
        entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return {};
}

bool RelaunchPathExists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

}  // namespace

std::optional<std::string> FindExecutableInSearchPath(const std::string& name,
                                                      const std::optional<std::string>& path,
                                                      bool requireRootOwned) {
    const std::string searchPath = path && !path->empty() ? *path + ":" + kRelaunchDefaultPath
                                                          : std::string(kRelaunchDefaultPath);
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        // The last element has no colon after it, so the end is clamped to the size. With "/a:b"
        // (size 4) the first round takes "/a" and sets start to 3, the second skips "b" and sets
        // start to 5, which ends the loop.
        const std::size_t end = std::min(searchPath.find(':', start), searchPath.size());
        const std::string element = searchPath.substr(start, end - start);
        start = end + 1;
        // A relative element would make the working directory choose what runs.
        if (element.empty() || element.front() != '/') continue;
        const std::string candidate = element + "/" + name;
        if (::access(candidate.c_str(), X_OK) != 0) continue;
        // A refused candidate doesn't end the search; a later folder may still hold an acceptable
        // one.
        if (requireRootOwned && !RelaunchTrusted(candidate)) continue;
        return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> FindExecutableInPath(const std::string& name, bool requireRootOwned) {
    return FindExecutableInSearchPath(name, GetEnvironmentValue("PATH"), requireRootOwned);
}

int LaunchElevatedInstance(const std::string& executable,
                           const std::vector<std::string>& arguments) {
    if (::geteuid() == 0 || executable.empty()) return -1;
    // pkexec asks for the password and env runs as root: only root's own copies qualify.
    const auto pkexec = FindExecutableInPath("pkexec", true);
    const auto env = FindExecutableInPath("env", true);
    if (!pkexec || !env) return -1;

    // pkexec gives the program it runs a minimal environment, so the display settings are read
    // here, while still running as the user, and travel in the command built below.
    DesktopSessionEnvironment session;
    session.userId = ::getuid();
    session.homeDirectory = RelaunchHomeDirectory();
    session.display = GetEnvironmentValue("DISPLAY");
    session.waylandDisplay = GetEnvironmentValue("WAYLAND_DISPLAY");
    session.xauthority = GetEnvironmentValue("XAUTHORITY");
    session.runtimeDirectoryExists = RelaunchPathExists(UserRuntimeDirectory(session.userId));
    session.homeXauthorityExists = !session.homeDirectory.empty() &&
                                   RelaunchPathExists(session.homeDirectory + "/.Xauthority");

    // pkexec sees this process's environment and standard streams (its agent may ask on the
    // terminal), and nothing else of it.
    ChildLaunch launch;
    launch.program = *pkexec;
    launch.arguments = BuildEnvLaunchCommand(
        *pkexec, *env, BuildRelaunchDisplayEnvironment(session), executable, arguments);
    launch.environment = CurrentEnvironment();
    launch.descriptors = OwnStandardStreams();
    return StartChildProcess(launch).pid;
}

bool StartSuccessorCopy(const QString& executable, const QStringList& arguments) {
    // The program's own path goes first, as argument zero.
    std::vector<std::string> vector{QFile::encodeName(executable).toStdString()};
    for (const QString& argument : arguments)
        vector.push_back(QFile::encodeName(argument).toStdString());
    return StartDetachedProgram(vector.front(), vector, {}, SuccessorEnvironment());
}

// An ended child is reaped here, so a later call with the same id finds no such child and reports
// Failed; keep the first Cancelled or Failed.
ElevatedInstanceState PollElevatedInstance(int processId) {
    // A failed launch gives -1, which waitpid would take to mean any child.
    if (processId <= 0) return ElevatedInstanceState::Failed;
    int status = 0;
    const pid_t waited = ::waitpid(processId, &status, WNOHANG);
    if (waited == processId) {
        // pkexec exits with 126 when the user dismisses the password dialog. Any other ending seen
        // here counts as Failed, even exit code 0.
        return WIFEXITED(status) && WEXITSTATUS(status) == 126 ? ElevatedInstanceState::Cancelled
                                                               : ElevatedInstanceState::Failed;
    }
    if (waited < 0) return ElevatedInstanceState::Failed;
    // Exec keeps the process id but changes the name in comm, so the name shows how far the chain
    // from pkexec through env to the program has come.
    const std::string comm = "/proc/" + std::to_string(processId) + "/comm";
    const int descriptor = ::open(comm.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return ElevatedInstanceState::Waiting;
    std::array<char, 64> buffer{};
    const ssize_t received = ::read(descriptor, buffer.data(), buffer.size());
    ::close(descriptor);
    if (received <= 0) return ElevatedInstanceState::Waiting;
    std::string name(buffer.data(), static_cast<std::size_t>(received));
    // The kernel ends the name with a newline, which would keep "env\n" from matching "env".
    name = name.substr(0, name.find('\n'));
    if (name.empty() || name == "pkexec" || name == "env") return ElevatedInstanceState::Waiting;
    return ElevatedInstanceState::Started;
}

}  // namespace kavo::host::linux_client
