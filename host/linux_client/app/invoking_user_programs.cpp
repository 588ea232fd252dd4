#include "host/linux_client/app/invoking_user_programs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <algorithm>
#include <cerrno>

#include "core/io/write_all.h"
#include "host/linux_client/app/elevated_environment.h"
#include "host/linux_client/app/user_files.h"

namespace kavo::host::linux_client {
namespace {

constexpr const char* kDesktopUserDefaultPath = "/usr/local/bin:/usr/bin:/bin";

bool PathExists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

// A path under the user's home is looked at as the user's files of this run look: in an elevated
// run by the user-side helper, so this process makes no call by path there.
bool UserPathExists(const std::string& path) {
    return UserFilesInUse().Status(path, true).has_value();
}

bool PresentAndNotEmpty(const std::optional<std::string>& value) {
    return value && !value->empty();
}

std::string HomeXauthority(const DesktopSessionEnvironment& session) {
    return session.homeDirectory + "/.Xauthority";
}

std::vector<std::string> SplitSearchPath(const std::string& searchPath) {
    std::vector<std::string> elements;
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        const std::size_t end = std::min(searchPath.find(':', start), searchPath.size());
        if (end > start) elements.push_back(searchPath.substr(start, end - start));
        start = end + 1;
    }
    return elements;
}

std::string SearchPathOf(const EnvironmentList& environment) {
    std::optional<std::string> path;
    for (const auto& [name, value] : environment) {
        if (name == "PATH") path = value;
    }
    return path ? *path : std::string(kDesktopUserDefaultPath);
}

// What the children of one launch need, all allocated before the fork.
struct InvokingUserLaunch {
    std::vector<std::string> candidates;
    std::vector<std::string> arguments;
    EnvironmentList environment;
};

[[noreturn]] void WriteErrorAndLeave(int descriptor, int error) {
    core::WriteAll(descriptor, &error, sizeof error);
    ::_exit(127);
}

// Runs the first candidate that executes as the invoking user, in a new session, orphaned so
// that nobody has to reap it. True once it runs; the pipe's end of file says execve worked.
bool SpawnDetachedAsInvokingUser(const InvokingUserInfo& user, const InvokingUserLaunch& launch) {
    if (launch.candidates.empty()) return false;
    std::vector<std::string> environmentStrings;
    environmentStrings.reserve(launch.environment.size());
    for (const auto& [name, value] : launch.environment)
        environmentStrings.push_back(name + "=" + value);
    std::vector<char*> environment;
    for (std::string& entry : environmentStrings) environment.push_back(entry.data());
    environment.push_back(nullptr);
    std::vector<std::string> argumentStrings = launch.arguments;
    std::vector<char*> arguments;
    for (std::string& argument : argumentStrings) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    std::vector<const char*> candidates;
    for (const std::string& candidate : launch.candidates) candidates.push_back(candidate.c_str());
    const std::vector<gid_t> groups = InvokingUserGroups(user);

    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return false;
    const pid_t first = ::fork();
    if (first < 0) {
        ::close(pipe[0]);
        ::close(pipe[1]);
        return false;
    }
    if (first == 0) {
        const pid_t second = ::fork();
        if (second != 0) ::_exit(second > 0 ? 0 : 1);
        ::close(pipe[0]);
        const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        if (null >= 0) {
            for (int target = 0; target <= 2; ++target) {
                if (null == target)
                    ::fcntl(target, F_SETFD, 0);
                else
                    ::dup2(null, target);
            }
        }
        ::setsid();
        int error = DropToInvokingUser(user, groups);
        if (error == 0) {
            for (const char* candidate : candidates) {
                ::execve(candidate, arguments.data(), environment.data());
                error = errno;
            }
        }
        WriteErrorAndLeave(pipe[1], error);
    }
    ::close(pipe[1]);
    int status = 0;
    while (::waitpid(first, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t received = 0;
    do {
        received = ::read(pipe[0], &error, sizeof error);
    } while (received < 0 && errno == EINTR);
    ::close(pipe[0]);
    if (received != 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string UserRuntimeDirectory(std::uint32_t userId) {
    return "/run/user/" + std::to_string(userId);
}

DesktopSessionEnvironment CaptureDesktopSession(const InvokingUserInfo& user) {
    DesktopSessionEnvironment session;
    session.userId = user.userId;
    session.userName = user.userName;
    session.homeDirectory = user.homeDirectory;
    session.loginShell = user.loginShell;
    session.path = GetEnvironmentValue("PATH");
    session.display = GetEnvironmentValue("DISPLAY");
    session.waylandDisplay = GetEnvironmentValue("WAYLAND_DISPLAY");
    // The user's own value: the process itself may use root's copy of the file.
    session.xauthority = DesktopUserXauthority();
    session.lang = GetEnvironmentValue("LANG");
    session.currentDesktop = GetEnvironmentValue("XDG_CURRENT_DESKTOP");
    session.sessionType = GetEnvironmentValue("XDG_SESSION_TYPE");
    session.sessionBusAddress = GetEnvironmentValue("DBUS_SESSION_BUS_ADDRESS");
    const std::string runtime = UserRuntimeDirectory(session.userId);
    session.runtimeDirectoryExists = PathExists(runtime);
    session.sessionBusSocketExists = PathExists(runtime + "/bus");
    session.homeXauthorityExists = UserPathExists(HomeXauthority(session));
    return session;
}

EnvironmentList BuildDesktopUserEnvironment(const DesktopSessionEnvironment& session) {
    EnvironmentList list{
        {"HOME", session.homeDirectory},
        {"USER", session.userName},
        {"LOGNAME", session.userName},
        {"SHELL", session.loginShell.empty() ? std::string("/bin/sh") : session.loginShell},
        {"PATH",
         PresentAndNotEmpty(session.path) ? *session.path : std::string(kDesktopUserDefaultPath)},
    };
    const std::pair<const char*, const std::optional<std::string>*> passed[] = {
        {"DISPLAY", &session.display},
        {"WAYLAND_DISPLAY", &session.waylandDisplay},
        {"LANG", &session.lang},
        {"XDG_CURRENT_DESKTOP", &session.currentDesktop},
        {"XDG_SESSION_TYPE", &session.sessionType},
    };
    for (const auto& [name, value] : passed) {
        if (PresentAndNotEmpty(*value)) list.emplace_back(name, **value);
    }
    if (PresentAndNotEmpty(session.xauthority))
        list.emplace_back("XAUTHORITY", *session.xauthority);
    else if (session.homeXauthorityExists)
        list.emplace_back("XAUTHORITY", HomeXauthority(session));
    const std::string runtime = UserRuntimeDirectory(session.userId);
    if (session.runtimeDirectoryExists) list.emplace_back("XDG_RUNTIME_DIR", runtime);
    // "disabled:" is what the elevated start-up wrote for "no bus"; the user's own socket
    // serves better than nothing.
    if (PresentAndNotEmpty(session.sessionBusAddress) && *session.sessionBusAddress != "disabled:")
        list.emplace_back("DBUS_SESSION_BUS_ADDRESS", *session.sessionBusAddress);
    else if (session.sessionBusSocketExists)
        list.emplace_back("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime + "/bus");
    return list;
}

std::optional<std::string> FindXdgOpen(const EnvironmentList& environment) {
    for (const std::string& element : SplitSearchPath(SearchPathOf(environment))) {
        const std::string candidate = element + "/xdg-open";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

EnvironmentList BuildRelaunchDisplayEnvironment(const DesktopSessionEnvironment& session) {
    EnvironmentList list;
    if (PresentAndNotEmpty(session.display)) {
        list.emplace_back("DISPLAY", *session.display);
        if (PresentAndNotEmpty(session.xauthority))
            list.emplace_back("XAUTHORITY", *session.xauthority);
        else if (session.homeXauthorityExists)
            list.emplace_back("XAUTHORITY", HomeXauthority(session));
    } else if (PresentAndNotEmpty(session.waylandDisplay)) {
        list.emplace_back("WAYLAND_DISPLAY", *session.waylandDisplay);
        if (session.runtimeDirectoryExists)
            list.emplace_back("XDG_RUNTIME_DIR", UserRuntimeDirectory(session.userId));
    }
    return list;
}

std::vector<std::string> BuildEnvLaunchCommand(const std::string& first, const std::string& second,
                                               const EnvironmentList& environment,
                                               const std::string& program,
                                               const std::vector<std::string>& arguments) {
    std::vector<std::string> command;
    command.reserve(arguments.size() + environment.size() + 3);
    command.push_back(first);
    command.push_back(second);
    for (const auto& [name, value] : environment) command.push_back(name + "=" + value);
    command.push_back(program);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

bool OpenUrlAsInvokingUser(const QUrl& url) {
    const InvokingUserInfo& user = InvokingUser();
    if (!user.hasValue) return QDesktopServices::openUrl(url);
    InvokingUserLaunch launch;
    launch.environment = BuildDesktopUserEnvironment(CaptureDesktopSession(user));
    const auto opener = FindXdgOpen(launch.environment);
    if (!opener) return false;
    const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    launch.candidates = {*opener};
    launch.arguments = {*opener, target.toUtf8().toStdString()};
    return SpawnDetachedAsInvokingUser(user, launch);
}

bool StartProgramAsInvokingUser(const QString& program, const QStringList& arguments) {
    const InvokingUserInfo& user = InvokingUser();
    if (!user.hasValue) return QProcess::startDetached(program, arguments, QDir::currentPath());
    if (program.isEmpty()) return false;
    InvokingUserLaunch launch;
    launch.environment = BuildDesktopUserEnvironment(CaptureDesktopSession(user));
    const std::string name = program.toLocal8Bit().toStdString();
    // The search runs in the child, as the user, over the user's own path.
    if (name.find('/') != std::string::npos) {
        launch.candidates = {name};
    } else {
        for (const std::string& element : SplitSearchPath(SearchPathOf(launch.environment)))
            launch.candidates.push_back(element + "/" + name);
    }
    launch.arguments.push_back(name);
    for (const QString& argument : arguments)
        launch.arguments.push_back(argument.toLocal8Bit().toStdString());
    return SpawnDetachedAsInvokingUser(user, launch);
}

}  // namespace kavo::host::linux_client
