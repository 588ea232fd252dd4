#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "providers/owned_fd.h"

// The start-up of an elevated run. The root process lives in root's world: its HOME and XDG
// homes are folders of root's alone, so no library reads the desktop user's configuration or
// writes under the user's home. The user's own view of the environment goes to the user-side
// helper, which resolves the user's folders as the user.
namespace kavo::host::linux_client {

// One edit of the process environment; no value removes the variable.
struct EnvironmentChange {
    std::string name;
    std::optional<std::string> value;

    bool operator==(const EnvironmentChange&) const = default;
};

using PresentVariables = std::vector<std::pair<std::string, std::string>>;

// Root's home from the password database; "/root" when root has no entry.
std::string RootHomeDirectory();

// Starts the user-side helper and points the process at root's own folders. Does nothing in a
// run that is not elevated for a known desktop user. Must run while the process still has a
// single thread.
void AdjustElevatedEnvironment();

// A variable as the program was started with it, in an elevated run the desktop user's session's
// value, for programs run as the user and the user's own folders: the process itself may use
// root's own instead (its X authority copy, runtime folder, search lists, no bus by path).
// Before the start-up has run, and in a run that is not elevated, the process's own value.
std::optional<std::string> DesktopUserVariable(const char* name);

// The folder the program was started in, as a path text: in an elevated run the folder the user
// started it from, while the process itself works from "/" so that no relative name a library
// looks up lands among the user's folders; otherwise the process's current folder.
std::string DesktopUserWorkingFolder();
// A path the user gave (on the command line, in a field), made whole: a relative one lies in
// DesktopUserWorkingFolder, as it would for a program the user started there.
std::filesystem::path WholeUserPath(const std::filesystem::path& path);

// A fresh connection to the desktop user's Wayland display, made by the user-side helper as the
// user, for a window of root's: none when the run is not elevated or was given no such display.
providers::OwnedFd ConnectUserWaylandDisplay();

// The environment a new copy of this program starts with: in an elevated run the one this run
// was started with, so that the copy makes its own root-private folders and its own copy of the
// X authority file instead of being handed this run's, which go when this run ends; otherwise
// this process's own.
std::vector<std::string> SuccessorEnvironment();

// The user's side of the environment: the HOME change and the removals that
// ElevatedEnvironmentChanges lists, applied to the present XDG variables.

std::vector<EnvironmentChange> ElevatedEnvironmentChanges(const std::string& userHome,
                                                          const std::string& rootHome,
                                                          const PresentVariables& present);

}  // namespace kavo::host::linux_client
