/*
 * Builds the environment of programs run for the desktop user and starts them. A snapshot of the
 * session is turned into one list of entries, some of which hold only if a path in the user's
 * folders exists. That list is then used in two ways: a launch description leaves the open entries
 * for the child to settle, while a plain name/value list settles them at once from the flags in
 * the snapshot. When there is no invoking user, URLs go to Qt and programs start under the
 * process's own identity.
 */
#include "host/linux_client/app/invoking_user_programs.h"

#include <QDesktopServices>
#include <algorithm>

#include "host/linux_client/app/child_process.h"
#include "host/linux_client/app/elevated_environment.h"

namespace kavo::host::linux_client {
namespace {

constexpr const char* kDesktopUserDefaultPath = "/usr/local/bin:/usr/bin:/bin";

// A variable that is set but empty counts as unset, so the callers here fall back to a default or
// leave the entry out.
bool PresentAndNotEmpty(const std::optional<std::string>& value) {
    return value && !value->empty();
}

std::string HomeXauthority(const DesktopSessionEnvironment& session) {
    return session.homeDirectory + "/.Xauthority";
}

// Cuts at each colon and keeps the order. For "/a::/b", start goes 0, 3, 4, 7: the element at 3
// has no length and is dropped, leaving "/a" and "/b". An empty string gives an empty list.
std::vector<std::string> SplitSearchPath(const std::string& searchPath) {
    std::vector<std::string> elements;
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        // With no further colon, find returns npos, which min brings down to the size. The last
        // element then ends at the string's end, and start becomes size + 1, which ends the loop.
        const std::size_t end = std::min(searchPath.find(':', start), searchPath.size());
        if (end > start) elements.push_back(searchPath.substr(start, end - start));
        start = end + 1;
    }
    return elements;
}

std::string SearchPathOf(const EnvironmentList& environment) {
    std::optional<std::string> path;
    for (const auto& [name, value] : environment) {
        // Assigned on each match without stopping, so the last PATH wins. A PATH that is present
        // but empty is kept as it is and later splits into no folders; the default stands in only
        // when there is no PATH entry.
        if (name == "PATH") path = value;
    }
    return path ? *path : std::string(kDesktopUserDefaultPath);
}

// Where a path the environment names must exist for its entry to be given, looked at by the
// program's child once it is the user.
enum class SessionPath { none, runtimeFolder, busSocket, homeXauthority };

// One variable, with the path its presence hangs on; the initial none means it is given
// unconditionally.
struct DesktopUserEntry {
    std::string name;
    std::string value;
    SessionPath onlyIfExists = SessionPath::none;
};

std::string PathOf(SessionPath path, const DesktopSessionEnvironment& session) {
    const std::string runtime = UserRuntimeDirectory(session.userId);
    switch (path) {
        case SessionPath::none:
            return {};
        case SessionPath::runtimeFolder:
            return runtime;
        case SessionPath::busSocket:
            return runtime + "/bus";
        case SessionPath::homeXauthority:
            return HomeXauthority(session);
    }
    return {};
}

// Answers from the flags in the snapshot without touching the disk. In a session straight from
// CaptureDesktopSession these are false, so each entry that hangs on a path is left out unless the
// caller has set them.
bool Exists(SessionPath path, const DesktopSessionEnvironment& session) {
    switch (path) {
        case SessionPath::none:
            return true;
        case SessionPath::runtimeFolder:
            return session.runtimeDirectoryExists;
        case SessionPath::busSocket:
            return session.sessionBusSocketExists;
        case SessionPath::homeXauthority:
            return session.homeXauthorityExists;
    }
    return false;
}

// The whole environment of a program run as the desktop user, with the entries that depend on
// what exists in the user's folders still open.
std::vector<DesktopUserEntry> DesktopUserEntries(const DesktopSessionEnvironment& session) {
    std::vector<DesktopUserEntry> entries{
        {"HOME", session.homeDirectory},
        {"USER", session.userName},
        {"LOGNAME", session.userName},
        {"SHELL", session.loginShell.empty() ? std::string("/bin/sh") : session.loginShell},
        {"PATH",
         PresentAndNotEmpty(session.path) ? *session.path : std::string(kDesktopUserDefaultPath)},
    };
    // Holds pointers to the session's own fields, so nothing is copied until an entry is made.
    // Hence the double dereference below: first the pointer, then the optional.
    const std::pair<const char*, const std::optional<std::string>*> passed[] = {
        {"DISPLAY", &session.display},
        {"WAYLAND_DISPLAY", &session.waylandDisplay},
        {"LANG", &session.lang},
        {"XDG_CURRENT_DESKTOP", &session.currentDesktop},
        {"XDG_SESSION_TYPE", &session.sessionType},
    };
    for (const auto& [name, value] : passed) {
        if (PresentAndNotEmpty(*value)) entries.push_back({name, **value});
    }
    // A value the session named itself is passed on without a check, wherever it points. Only the
    // guess at the home folder's file depends on that file existing.
    if (PresentAndNotEmpty(session.xauthority))
        entries.push_back({"XAUTHORITY", *session.xauthority});
    else
        entries.push_back({"XAUTHORITY", HomeXauthority(session), SessionPath::homeXauthority});
    const std::string runtime = UserRuntimeDirectory(session.userId);
    entries.push_back({"XDG_RUNTIME_DIR", runtime, SessionPath::runtimeFolder});
    // "disabled:" is what the elevated start-up wrote for "no bus"; the user's own socket
    // serves better than nothing.
    if (PresentAndNotEmpty(session.sessionBusAddress) && *session.sessionBusAddress != "disabled:")
        entries.push_back({"DBUS_SESSION_BUS_ADDRESS", *session.sessionBusAddress});
    else
        entries.push_back(
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime + "/bus", SessionPath::busSocket});
    return entries;
}

// Runs `program` as the invoking user, found as the user on the user's own search path when it
// names no folder, in a new session and orphaned so that nobody has to reap it. True once it
// runs.
bool SpawnDetachedAsInvokingUser(const InvokingUserInfo& user, const std::string& program,
                                 const std::vector<std::string>& arguments,
                                 const std::string& workingFolder) {
    // Supplies identity, groups, environment and search folders. It must come first, as the lines
    // below adjust that result.
    ChildLaunch launch = DesktopUserChildLaunch(user);
    launch.newSession = true;
    launch.detach = true;
    launch.workingFolder = workingFolder;
    launch.program = program;
    launch.arguments = arguments;
    // A slash anywhere counts as a path, so "./tool" is not looked up in the search folders
    // either.
    if (program.find('/') != std::string::npos) launch.searchFolders.clear();
    return StartChildProcess(launch).pid > 0;
}

}  // namespace

// User 1000 gives "/run/user/1000". The path is only composed; whether it exists is for the
// callers to settle.
std::string UserRuntimeDirectory(std::uint32_t userId) {
    return "/run/user/" + std::to_string(userId);
}

DesktopSessionEnvironment CaptureDesktopSession(const InvokingUserInfo& user) {
    DesktopSessionEnvironment session;
    session.userId = user.userId;
    session.userName = user.userName;
    session.homeDirectory = user.homeDirectory;
    session.loginShell = user.loginShell;
    // The user's own search path: the process's own keeps none of the user's folders.
    session.path = DesktopUserVariable("PATH");
    session.display = GetEnvironmentValue("DISPLAY");
    session.waylandDisplay = GetEnvironmentValue("WAYLAND_DISPLAY");
    // The user's own value: the process itself may use root's copy of the file.
    session.xauthority = DesktopUserVariable("XAUTHORITY");
    session.lang = GetEnvironmentValue("LANG");
    session.currentDesktop = GetEnvironmentValue("XDG_CURRENT_DESKTOP");
    session.sessionType = GetEnvironmentValue("XDG_SESSION_TYPE");
    // The session's own address: the process itself may reach the bus through a connection
    // the user's side made.
    session.sessionBusAddress = DesktopUserVariable("DBUS_SESSION_BUS_ADDRESS");
    return session;
}

ChildLaunch DesktopUserChildLaunch(const InvokingUserInfo& user) {
    const DesktopSessionEnvironment session = CaptureDesktopSession(user);
    ChildLaunch launch;
    launch.user = ChildUserOf(user);
    launch.groups = InvokingUserGroups(user);
    std::string searchPath = kDesktopUserDefaultPath;
    for (const DesktopUserEntry& entry : DesktopUserEntries(session)) {
        // The search folders come from the same PATH entry the program receives, so the lookup and
        // the program's own environment agree.
        if (entry.name == "PATH") searchPath = entry.value;
        const std::string text = entry.name + "=" + entry.value;
        // An open entry travels with the path to test. For user 1000 the bus entry is
        // "DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus", paired with
        // "/run/user/1000/bus".
        if (entry.onlyIfExists == SessionPath::none)
            launch.environment.push_back(text);
        else
            launch.conditionalEnvironment.push_back({text, PathOf(entry.onlyIfExists, session)});
    }
    launch.searchFolders = SplitSearchPath(searchPath);
    return launch;
}

EnvironmentList BuildDesktopUserEnvironment(const DesktopSessionEnvironment& session) {
    EnvironmentList list;
    for (DesktopUserEntry& entry : DesktopUserEntries(session)) {
        // The entries are a temporary list owned by this loop, so their strings can be moved out
        // rather than copied.
        if (Exists(entry.onlyIfExists, session))
            list.emplace_back(std::move(entry.name), std::move(entry.value));
    }
    return list;
}

std::vector<std::string> DesktopUserSearchFolders(const EnvironmentList& environment) {
    return SplitSearchPath(SearchPathOf(environment));
}

// Gives one display only: X when DISPLAY is set, otherwise Wayland, and an empty list when neither
// is. Unlike the full environment, it carries no HOME, PATH or bus address.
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
        // WAYLAND_DISPLAY is usually a bare socket name that clients look up inside
        // XDG_RUNTIME_DIR, so the two go together.
        if (session.runtimeDirectoryExists)
            list.emplace_back("XDG_RUNTIME_DIR", UserRuntimeDirectory(session.userId));
    }
    return list;
}

// The order is first, second, the NAME=value words, program, arguments. With DISPLAY=:0, program
// "/x" and argument "-v", the tail is "DISPLAY=:0", "/x", "-v". The program is added here, so
// arguments that begin with its name would repeat it.
std::vector<std::string> BuildEnvLaunchCommand(const std::string& first, const std::string& second,
                                               const EnvironmentList& environment,
                                               const std::string& program,
                                               const std::vector<std::string>& arguments) {
    std::vector<std::string> command;
    // The three extra places are for first, second and program.
    command.reserve(arguments.size() + environment.size() + 3);
    command.push_back(first);
    command.push_back(second);
    for (const auto& [name, value] : environment) command.push_back(name + "=" + value);
    command.push_back(program);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

bool StartDetachedProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& workingFolder,
                          const std::vector<std::string>& environment) {
    if (program.empty()) return false;
    ChildLaunch launch;
    launch.newSession = true;
    launch.detach = true;
    launch.workingFolder = workingFolder;
    launch.arguments = arguments;
    launch.environment = environment;
    if (program.find('/') == std::string::npos) {
        launch.program = program;
        // Read from this process, not from the `environment` parameter, so a PATH passed there
        // reaches the program but does not steer the lookup.
        const std::optional<std::string> path = GetEnvironmentValue("PATH");
        launch.searchFolders =
            SplitSearchPath(path && !path->empty() ? *path : std::string(kDesktopUserDefaultPath));
    } else if (program.front() != '/') {
        // "bin/tool" with working folder "/home/a" becomes "/home/a/bin/tool"; with no working
        // folder it becomes "/bin/tool".
        launch.program = (workingFolder.empty() ? std::string("/") : workingFolder + "/") + program;
    } else {
        launch.program = program;
    }
    // The program writes where this one does, as a program started from its shell would.
    launch.descriptors = OwnStandardStreams();
    return StartChildProcess(launch).pid > 0;
}

bool OpenUrlAsInvokingUser(const QUrl& url) {
    const InvokingUserInfo& user = InvokingUser();
    if (!user.hasValue) return QDesktopServices::openUrl(url);
    // A local file is handed over as a plain path, without the file scheme or percent-encoding;
    // any other URL goes fully encoded.
    const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    // The argument list starts with the program's own name, as argv does. The working folder is
    // left empty.
    return SpawnDetachedAsInvokingUser(user, "xdg-open",
                                       {"xdg-open", target.toUtf8().toStdString()}, {});
}

bool StartProgramAsInvokingUser(const QString& program, const QStringList& arguments) {
    if (program.isEmpty()) return false;
    // The first element is the program itself, serving both as the name to start and as its
    // argv[0]; the typed arguments follow it.
    std::vector<std::string> vector{program.toLocal8Bit().toStdString()};
    for (const QString& argument : arguments)
        vector.push_back(argument.toLocal8Bit().toStdString());
    const InvokingUserInfo& user = InvokingUser();
    // Where the user started the program, as a program started from the user's shell would be.
    const std::string here = DesktopUserWorkingFolder();
    if (!user.hasValue)
        return StartDetachedProgram(vector.front(), vector, here, CurrentEnvironment());
    return SpawnDetachedAsInvokingUser(user, vector.front(), vector, here);
}

}  // namespace kavo::host::linux_client
