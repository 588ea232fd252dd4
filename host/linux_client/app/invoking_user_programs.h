#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/linux_client/app/child_process.h"
#include "host/linux_client/app/invoking_user.h"

// Opening things for the desktop user: as that user, in a fresh session, with an environment
// rebuilt from the session's own variables and nothing else of the elevated process.
namespace kavo::host::linux_client {

// One user's desktop session as this process sees it.
struct DesktopSessionEnvironment {
    std::uint32_t userId = 0;
    std::string userName;
    std::string homeDirectory;
    std::string loginShell;
    std::optional<std::string> path;
    std::optional<std::string> display;
    std::optional<std::string> waylandDisplay;
    std::optional<std::string> xauthority;
    std::optional<std::string> lang;
    std::optional<std::string> currentDesktop;
    std::optional<std::string> sessionType;
    std::optional<std::string> sessionBusAddress;
    bool runtimeDirectoryExists = false;
    bool sessionBusSocketExists = false;
    bool homeXauthorityExists = false;
};

// Ordered name/value pairs that become a program's whole environment.
using EnvironmentList = std::vector<std::pair<std::string, std::string>>;

std::string UserRuntimeDirectory(std::uint32_t userId);

// The session of the invoking user, from this process's environment. What exists in the user's
// folders is not looked at here, as this process may be root: the three flags stay false, and a
// program run as the user finds out for itself.
DesktopSessionEnvironment CaptureDesktopSession(const InvokingUserInfo& user);

EnvironmentList BuildDesktopUserEnvironment(const DesktopSessionEnvironment& session);
// A child that runs as the invoking user with the environment BuildDesktopUserEnvironment gives:
// whether the user's runtime folder, bus and X authority file exist is the child's to find out,
// as the user. Its search folders are the user's search path, for a program named without a
// folder; a program given by path clears them.
ChildLaunch DesktopUserChildLaunch(const InvokingUserInfo& user);
// The folders of the list's search path (its last PATH, else the default list), in order; empty
// elements are no folder.
std::vector<std::string> DesktopUserSearchFolders(const EnvironmentList& environment);
EnvironmentList BuildRelaunchDisplayEnvironment(const DesktopSessionEnvironment& session);
std::vector<std::string> BuildEnvLaunchCommand(const std::string& first, const std::string& second,
                                               const EnvironmentList& environment,
                                               const std::string& program,
                                               const std::vector<std::string>& arguments);

// Opens a URL or local file for the desktop user. True once the opener was handed it.
bool OpenUrlAsInvokingUser(const QUrl& url);

// Starts a typed command detached, as the invoking user with that user's session environment,
// in this process's working directory. A program name without "/" is sought on the user's
// search path, as the user. True once the program runs.
bool StartProgramAsInvokingUser(const QString& program, const QStringList& arguments);

// Starts `program` detached with this process's own identity, in a new session, with its
// standard streams and `environment`; a name without "/" is sought on this process's PATH, a
// relative path is taken from `workingFolder` ("/" when empty). True once the program runs.
bool StartDetachedProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& workingFolder,
                          const std::vector<std::string>& environment);

}  // namespace kavo::host::linux_client
