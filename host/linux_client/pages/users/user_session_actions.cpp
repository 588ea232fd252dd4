/*
 * Carries out what a user can do to a login session, mostly through blocking D-Bus calls. Each bus
 * operation opens its own connection with a short timeout, makes its calls, releases the
 * connection and returns an ActionResult. Locking and ending a session share one logind helper,
 * which the switch to the login screen also uses before it asks a display manager for a greeter.
 * Opening the account settings uses no bus here: it walks a table of programs and starts the first
 * one it finds.
 */
#include "host/linux_client/pages/users/user_session_actions.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QInputDialog>
#include <QStandardPaths>
#include <QTableWidget>
#include <cstdlib>

#include "host/linux_client/app/child_process.h"
#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/invoking_user_programs.h"
#include "host/linux_client/pages/services/service_actions.h"
#include "providers/dbus/sd_bus_binding.h"

namespace kavo::host::linux_client {
namespace {

constexpr const char* kSessionActionsLogind = "org.freedesktop.login1";
constexpr const char* kSessionActionsLogindPath = "/org/freedesktop/login1";
constexpr const char* kSessionActionsLogindManager = "org.freedesktop.login1.Manager";

core::ActionResult SessionActionFailure(core::ActionOutcome outcome, const char* messageKey,
                                        std::int64_t systemError = 0) {
    core::ActionResult result;
    result.outcome = outcome;
    result.systemError = systemError;
    result.messageKey = messageKey;
    return result;
}

// A fresh connection whose calls give up well inside a second: they block the GUI thread.
sd_bus* OpenSessionActionBus(bool system) {
    sd_bus* bus = nullptr;
    const int opened = system ? providers::SdBusOpenSystem(&bus) : providers::SdBusOpenUser(&bus);
    if (opened < 0 || bus == nullptr) {
        if (bus) providers::SdBusUnref(bus);
        return nullptr;
    }
    // The limit is 500,000 microseconds, so one unanswered call holds the window for about half a
    // second.
    providers::SdBusSetMethodCallTimeout(bus, kSessionActionCallTimeoutUsec);
    return bus;
}

// Locks or ends one logind session on an open bus.
core::ActionResult CallLogindSessionMethod(sd_bus* bus, const std::string& sessionId,
                                           LogindSessionAction action) {
    sd_bus_error error = providers::SdBusErrorNull();
    sd_bus_message* reply = nullptr;
    const int called = providers::SdBusCallMethod(
        bus, kSessionActionsLogind, kSessionActionsLogindPath, kSessionActionsLogindManager,
        action == LogindSessionAction::lock ? "LockSession" : "TerminateSession", &error, &reply,
        "s", sessionId.c_str());
    providers::SdBusMessageUnref(reply);
    if (called < 0) return MakeBusFailureResult(&error, called, "action.session.failed");
    providers::SdBusErrorFree(&error);
    return core::MakeActionSuccess();
}

// A failed call or an unreadable reply counts as no owner.
bool SessionActionNameHasOwner(sd_bus* bus, const char* name) {
    sd_bus_error error = providers::SdBusErrorNull();
    sd_bus_message* reply = nullptr;
    // An int, not a bool, because sd-bus writes a "b" value as a full int, which would overrun a
    // bool.
    int owned = 0;
    // The steps run left to right and stop at the first failure, so the reply is read only when
    // the call succeeded and gave one.
    const bool answered =
        providers::SdBusCallMethod(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                   "org.freedesktop.DBus", "NameHasOwner", &error, &reply, "s",
                                   name) >= 0 &&
        reply != nullptr && providers::SdBusMessageRead(reply, "b", &owned) > 0;
    providers::SdBusMessageUnref(reply);
    providers::SdBusErrorFree(&error);
    return answered && owned != 0;
}

// Process id 0 means the caller itself. The library allocates the text, so it is copied into `id`
// before it is freed; freeing null, when there is no session, does nothing.
std::optional<std::string> OwnLogindSessionFromLibrary() {
    char* own = nullptr;
    std::optional<std::string> id;
    if (providers::SdPidGetSession(0, &own) >= 0 && own != nullptr && *own != '\0') id = own;
    std::free(own);
    return id;
}

// stat follows symbolic links, so a link to a program counts. Directories carry execute bits too,
// hence the regular-file test. 0111 accepts an execute bit of owner, group or others, not
// necessarily one that applies to this process.
bool IsExecutableFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           (status.st_mode & 0111) != 0;
}

// Tab to carriage return, the space and the no-break space. Other Unicode spaces, such as U+2003,
// are not blanks here, so they survive stripping.
bool IsMessageBlank(QChar c) {
    const char16_t code = c.unicode();
    return (code >= 0x09 && code <= 0x0D) || code == 0x20 || code == 0xA0;
}

}  // namespace

// Built on the first call and shared by later ones. The initializers are positional, so they must
// keep the order of the members in UserSessionSeams.
const UserSessionSeams& DefaultUserSessionSeams() {
    static const UserSessionSeams seams{
        OwnLogindSessionFromLibrary,
        [] { return ::geteuid(); },
        [](const char* name) { return GetEnvironmentValue(name); },
        [](QWidget* parent, const QString& title, const QString& label) {
            bool accepted = false;
            const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal,
                                                       QString(), &accepted);
            return accepted ? std::optional<QString>(text) : std::nullopt;
        },
        [] { return InvokingUser().hasValue; },
        {"/usr/bin", "/bin", "/usr/sbin", "/sbin"},
        [](const QString& name) { return QStandardPaths::findExecutable(name); },
        [](const QString& program, const QStringList& arguments) {
            std::vector<std::string> vector{program.toLocal8Bit().toStdString()};
            for (const QString& argument : arguments)
                vector.push_back(argument.toLocal8Bit().toStdString());
            return StartDetachedProgram(vector.front(), vector,
                                        QDir::currentPath().toLocal8Bit().toStdString(),
                                        CurrentEnvironment());
        },
        StartProgramAsInvokingUser,
    };
    return seams;
}

// Table order is preference order, and the first program found settles the result: if it fails to
// start, startFailed is returned and later entries are not tried. Elevated, with only
// /usr/bin/systemsettings present, gnome-control-center is missed in each folder, then
// "/usr/bin/systemsettings" is started with "kcm_users".
UserAccountsLaunch LaunchUserAccountsSettings(const UserSessionSeams& seams) {
    const bool elevated = seams.elevated();
    for (const UserAccountsProgram& program : kUserAccountsPrograms) {
        const QString name = QString::fromLatin1(program.name);
        const QStringList arguments =
            program.argument ? QStringList{QString::fromLatin1(program.argument)} : QStringList{};
        if (elevated) {
            // The user's own PATH could name anything; root only runs what the system installed.
            for (const std::string& folder : seams.systemProgramFolders) {
                const std::string path = folder + "/" + program.name;
                if (!IsExecutableFile(path)) continue;
                return seams.startAsInvokingUser(QString::fromStdString(path), arguments)
                           ? UserAccountsLaunch::started
                           : UserAccountsLaunch::startFailed;
            }
            // The program is in none of the folders, so the next one is tried without falling
            // through to the search-path lookup.
            continue;
        }
        if (seams.findExecutable(name).isEmpty()) continue;
        return seams.startDetached(name, arguments) ? UserAccountsLaunch::started
                                                    : UserAccountsLaunch::startFailed;
    }
    return UserAccountsLaunch::notInstalled;
}

// The id is checked before a bus is opened, so a session without one is refused as invalidArgument
// and logind is not asked.
core::ActionResult RunLogindSessionAction(const UserSessionTarget& target,
                                          LogindSessionAction action) {
    const std::optional<std::string> sessionId = LookupLogindSessionId(target);
    if (!sessionId || sessionId->empty())
        return SessionActionFailure(core::ActionOutcome::invalidArgument,
                                    "action.session.invalidId");
    sd_bus* bus = OpenSessionActionBus(true);
    if (!bus)
        return SessionActionFailure(core::ActionOutcome::transientFailure,
                                    "action.session.busUnavailable");
    core::ActionResult result = CallLogindSessionMethod(bus, *sessionId, action);
    providers::SdBusUnref(bus);
    return result;
}

// The user name only goes into the title; the connection decides whose desktop shows the message.
// Both texts stay in local byte arrays because the call takes bare pointers into them.
core::ActionResult SendSessionNotification(const QString& userName, const QString& body) {
    const QByteArray summary = (QStringLiteral("Task Manager KAVO — ") + userName).toUtf8();
    const QByteArray text = body.toUtf8();
    sd_bus* bus = OpenSessionActionBus(false);
    if (!bus)
        return SessionActionFailure(core::ActionOutcome::transientFailure,
                                    "action.session.busUnavailable");
    sd_bus_error error = providers::SdBusErrorNull();
    sd_bus_message* reply = nullptr;
    // After the texts come the counts of two empty arrays, actions and hints, then -1, which
    // leaves the display time to the notification server. The 0u means that no earlier
    // notification is replaced.
    const int called = providers::SdBusCallMethod(
        bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
        "org.freedesktop.Notifications", "Notify", &error, &reply, "susssasa{sv}i",
        "Task Manager KAVO", 0u, "com.kavo.taskmanager", summary.constData(), text.constData(), 0,
        0, -1);
    providers::SdBusMessageUnref(reply);
    providers::SdBusUnref(bus);
    providers::SdBusErrorFree(&error);
    if (called < 0)
        return SessionActionFailure(core::ActionOutcome::transientFailure,
                                    "action.session.messageFailed", called);
    return core::MakeActionSuccess();
}

// Accepts "/" alone, or parts of ASCII letters, digits and underscores, each after a single slash.
// For "/a//b" the slash at index 2 follows "a" and passes, but the one at index 3 follows a slash,
// so the path is refused.
bool IsValidBusObjectPath(const std::string& path) {
    if (path.empty() || path.front() != '/') return false;
    if (path.size() == 1) return true;
    if (path.back() == '/') return false;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const char c = path[i];
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain && !(c == '/' && path[i - 1] != '/')) return false;
    }
    return true;
}

// The route and the session id are settled before the lock, so an unsupported desktop or a missing
// id leaves the session as it was. Each return path after the open must release the bus.
core::ActionResult SwitchToLoginScreen(const UserSessionSeams& seams) {
    sd_bus* bus = OpenSessionActionBus(true);
    if (!bus)
        return SessionActionFailure(core::ActionOutcome::transientFailure,
                                    "action.session.busUnavailable");
    const std::optional<std::string> seatPath = seams.environment("XDG_SEAT_PATH");
    const std::optional<std::string> gdmSession = seams.environment("GDMSESSION");
    const bool displayManager = SessionActionNameHasOwner(bus, "org.freedesktop.DisplayManager");
    const bool gnomeDisplayManager = SessionActionNameHasOwner(bus, "org.gnome.DisplayManager");
    // The seat path comes from the environment and becomes the object path of the call, so its
    // form is checked first. This route wins when both are available; the GNOME one needs its
    // manager on the bus and a non-empty GDMSESSION.
    const bool seatRoute = displayManager && seatPath && IsValidBusObjectPath(*seatPath);
    if (!seatRoute && !(gnomeDisplayManager && gdmSession && !gdmSession->empty())) {
        providers::SdBusUnref(bus);
        return SessionActionFailure(core::ActionOutcome::unsupported,
                                    "action.session.switchUnavailable");
    }
    const std::optional<std::string> own = seams.ownLogindSession();
    if (!own || own->empty()) {
        providers::SdBusUnref(bus);
        return SessionActionFailure(core::ActionOutcome::invalidArgument,
                                    "action.session.invalidId");
    }
    // The screen is locked before the greeter appears, so the session is never left open.
    const core::ActionResult locked = CallLogindSessionMethod(bus, *own, LogindSessionAction::lock);
    // If the lock fails, its own result is returned and no greeter is requested. If the switch
    // itself fails later, nothing here undoes the lock.
    if (locked.outcome != core::ActionOutcome::success) {
        providers::SdBusUnref(bus);
        return locked;
    }
    sd_bus_error error = providers::SdBusErrorNull();
    sd_bus_message* reply = nullptr;
    const int called =
        seatRoute
            ? providers::SdBusCallMethod(bus, "org.freedesktop.DisplayManager", seatPath->c_str(),
                                         "org.freedesktop.DisplayManager.Seat", "SwitchToGreeter",
                                         &error, &reply, "")
            : providers::SdBusCallMethod(bus, "org.gnome.DisplayManager",
                                         "/org/gnome/DisplayManager/LocalDisplayFactory",
                                         "org.gnome.DisplayManager.LocalDisplayFactory",
                                         "CreateTransientDisplay", &error, &reply, "");
    providers::SdBusMessageUnref(reply);
    // The result is built from `error`, so this must come before the error is freed.
    core::ActionResult result =
        called < 0 ? MakeBusFailureResult(&error, called, "action.session.switchFailed")
                   : core::MakeActionSuccess();
    providers::SdBusErrorFree(&error);
    providers::SdBusUnref(bus);
    return result;
}

// `last` is one past the kept text. " hi " gives first 1 and last 3, so two characters are kept;
// text of blanks only makes the bounds meet and gives an empty string.
QString StripMessageBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsMessageBlank(text[first])) ++first;
    while (last > first && IsMessageBlank(text[last - 1])) --last;
    return text.mid(first, last - first);
}

}  // namespace kavo::host::linux_client
