#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/process_actions.h"
#include "host/linux_client/pages/users/users_rows.h"

class QWidget;

// What the Users page can do to a login session: lock it, end it, put a message on its desktop,
// switch to the login screen and open the desktop's user-accounts settings. Every bus call runs
// on the GUI thread, so each is bounded well under a second.
namespace kavo::host::linux_client {

inline constexpr std::uint64_t kSessionActionCallTimeoutUsec = 500'000;

enum class LogindSessionAction : std::int32_t { lock = 0, terminate = 1 };

// The parts of the system the session actions ask; tests replace them.
struct UserSessionSeams {
    // The logind session of this process, empty when there is none.
    std::function<std::optional<std::string>()> ownLogindSession;
    std::function<uid_t()> effectiveUserId;
    std::function<std::optional<std::string>(const char* name)> environment;
    // Asks for one line of text; nothing when the user cancels.
    std::function<std::optional<QString>(QWidget* parent, const QString& title,
                                         const QString& label)>
        askText;
    // Running elevated on behalf of a desktop user.
    std::function<bool()> elevated;
    // Where an elevated run looks for the accounts program: the system's own program folders.
    std::vector<std::string> systemProgramFolders;
    // The unelevated lookup on the search path; an empty text when not found.
    std::function<QString(const QString& name)> findExecutable;
    // Starts a program detached with this process's identity.
    std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
    // Starts a program detached as the desktop user, in that user's environment.
    std::function<bool(const QString& program, const QStringList& arguments)> startAsInvokingUser;
};

const UserSessionSeams& DefaultUserSessionSeams();

// One program that opens the user-accounts settings, with its one argument or none.
struct UserAccountsProgram {
    const char* name;
    const char* argument;
};
inline constexpr UserAccountsProgram kUserAccountsPrograms[] = {
    {"gnome-control-center", "user-accounts"},
    {"systemsettings", "kcm_users"},
    {"systemsettings5", "kcm_users"},
    {"cinnamon-settings", "user"},
    {"mate-users-admin", nullptr},
    {"lxqt-admin-user", nullptr},
    {"users-admin", nullptr},
};

enum class UserAccountsLaunch { started, startFailed, notInstalled };

// Starts the first accounts program found. Elevated, it is found only in the system program
// folders and runs as the desktop user; otherwise it is sought on the search path and runs as
// this process.
UserAccountsLaunch LaunchUserAccountsSettings(const UserSessionSeams& seams);

// Locks or ends a session through logind by the id the session inventory recorded for it.
core::ActionResult RunLogindSessionAction(const UserSessionTarget& target,
                                          LogindSessionAction action);

// Shows `body` as a desktop notification on this user's session bus.
core::ActionResult SendSessionNotification(const QString& userName, const QString& body);

// Locks this process's own session, then asks the display manager for its greeter.
core::ActionResult SwitchToLoginScreen(const UserSessionSeams& seams);

// A D-Bus object path as the seat route needs it.
bool IsValidBusObjectPath(const std::string& path);

// The message text without the blanks and no-break spaces around it.
QString StripMessageBlanks(const QString& text);

}  // namespace kavo::host::linux_client
