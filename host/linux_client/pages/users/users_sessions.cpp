/*
 * Finds the session an action is meant for, decides whether it may be disconnected, and runs the
 * action with its questions and warnings. Sessions are passed around as UserSessionTarget values
 * and looked up again in the latest sample when details are needed, so a target may have vanished
 * in the meantime. Locking and signing off both go through RunSessionAction, which warns on
 * failure and asks for a new sample on success. Messages and user switching report their own
 * failures.
 */
#include <pwd.h>
#include <unistd.h>

#include <QMainWindow>
#include <QTableWidget>
#include <vector>

#include "host/linux_client/pages/users/users_page.h"

// What the Users page does to a login session, on the GUI thread; the bus calls themselves
// live in user_session_actions.cpp.
namespace kavo::host::linux_client {

// Gives nullptr both when there is no sample and when the session is not in it; callers treat the
// two alike.
const core::SessionSnapshot* UsersPage::FindSession(const UserSessionTarget& target) const {
    const std::shared_ptr<const core::SystemSnapshot> latest = Latest();
    if (!latest) return nullptr;
    // The snapshot outlives this call: the window keeps the newest one until the next sample.
    for (const core::SessionSnapshot& session : latest->sessions) {
        if (SessionTargetOf(session) == target) return &session;
    }
    return nullptr;
}

QString UsersPage::SessionUserName(const UserSessionTarget& target) const {
    const core::SessionSnapshot* session = FindSession(target);
    return session ? QString::fromStdString(session->userName) : QString();
}

// A missing "sessions" entry counts the same as an unsupported collector: no actions.
bool UsersPage::SessionActionsAvailable() const {
    const std::shared_ptr<const core::SystemSnapshot> latest = Latest();
    if (!latest) return false;
    const auto found = latest->collectorStatus.find("sessions");
    return found != latest->collectorStatus.end() &&
           found->second.status == core::CapabilityStatus::supported;
}

std::optional<UserSessionTarget> UsersPage::SelectedSession() const {
    if (!table_) return std::nullopt;
    const int row = table_->currentRow();
    if (row < 0 || std::size_t(row) >= rowKeys_.size()) return std::nullopt;
    const UsersRowKey& key = rowKeys_[std::size_t(row)];
    // A process row does not stand for its session here, although its key carries one, so
    // Disconnect does nothing while a process is selected.
    if (!key.isSessionRow) return std::nullopt;
    return key.session;
}

// Allows only sessions of the user this program runs as. A known user id settles the matter;
// account names are compared only when the sample has no usable id.
bool UsersPage::CanDisconnectSession(const UserSessionTarget& target) const {
    const core::SessionSnapshot* session = FindSession(target);
    if (!session) return false;
    // The first part of the target is the session number, and a session numbered 0 is refused.
    if (!SessionActionsAvailable() || std::get<0>(target) == 0) return false;
    const uid_t effective = Seams().effectiveUserId();
    if (const std::uint32_t* userId = core::UsableValue(session->linuxUserId))
        return *userId == effective;
    std::string ownName;
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system states no size. That, and any figure outside 1024 to
    // 1048576, falls back to 16384 bytes.
    std::vector<char> buffer(suggested >= 1024 && suggested <= 1048576 ? std::size_t(suggested)
                                                                       : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when no entry exists and then leaves `found` null, so the return
    // value alone is not enough. The name lies inside `buffer` and is copied out.
    if (::getpwuid_r(effective, &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name)
        ownName = found->pw_name;
    // Both names must be non-empty, or a session without a name would equal a failed lookup.
    return !session->userName.empty() && !ownName.empty() && session->userName == ownName;
}

// The permission is checked again at the moment of use, since the latest sample may differ from
// the one in which the row was selected.
void UsersPage::DisconnectSelectedSession() {
    const std::optional<UserSessionTarget> target = SelectedSession();
    if (target && CanDisconnectSession(*target)) LockSession(*target);
}

// Every outcome other than success gives the same warning and leaves the sample as it is. Success
// requests a new sample so that the table can show the changed session.
void UsersPage::RunSessionAction(const UserSessionTarget& target, LogindSessionAction action,
                                 const QString& title, const QString& failure) {
    const core::ActionResult result = RunLogindSessionAction(target, action);
    if (result.outcome != core::ActionOutcome::success) {
        Ask(PromptKind::warning, title, failure);
        return;
    }
    RequestSample();
}

// Disconnecting locks the session; its programs keep running.
void UsersPage::LockSession(const UserSessionTarget& target) {
    RunSessionAction(target, LogindSessionAction::lock, QMainWindow::tr("Disconnect"),
                     QMainWindow::tr("Could not lock the session."));
}

void UsersPage::SignOffSession(const UserSessionTarget& target) {
    const std::optional<std::string> sessionId = LookupLogindSessionId(target);
    const std::optional<std::string> own = Seams().ownLogindSession();
    // Without an id on either side the session counts as someone else's, and the question then
    // does not mention closing this program.
    const bool ownSession = sessionId && own && !own->empty() && *sessionId == *own;
    const QString question =
        ownSession
            ? QMainWindow::tr(
                  "This ends your own session and closes Task Manager KAVO with it. Continue?")
            : QMainWindow::tr(
                  "This ends the session and closes everything running in it. Continue?");
    // Ending a session cannot be undone, so nothing is sent before the question is accepted.
    if (!Ask(PromptKind::question, QMainWindow::tr("Sign off"), question)) return;
    RunSessionAction(target, LogindSessionAction::terminate, QMainWindow::tr("Sign off"),
                     QMainWindow::tr("Could not sign off the session."));
}

void UsersPage::SendSessionMessage(const UserSessionTarget& target) {
    // The name is fetched before the dialog opens, and the message is addressed by this name, not
    // by the session target. A vanished or unnamed session ends the action without a prompt.
    const QString userName = SessionUserName(target);
    if (userName.isEmpty()) return;
    const std::optional<QString> typed =
        Seams().askText(context_.dialogParent, QMainWindow::tr("Send message to %1").arg(userName),
                        QMainWindow::tr("The message will appear as a desktop notification."));
    if (!typed) return;
    const QString body = StripMessageBlanks(*typed);
    // Checked after stripping, so a message made only of blanks is dropped without a warning.
    if (body.isEmpty()) return;
    const core::ActionResult result = SendSessionNotification(userName, body);
    if (result.outcome != core::ActionOutcome::success)
        Ask(PromptKind::warning, QMainWindow::tr("Send message"),
            QMainWindow::tr("Could not send the message."));
}

void UsersPage::SwitchUserAccount() {
    const core::ActionResult result = SwitchToLoginScreen(Seams());
    if (result.outcome == core::ActionOutcome::success) {
        RequestSample();
        return;
    }
    // The general text covers failures that match neither case below. The unsupported outcome is
    // tested first, so the message key matters only for other failures.
    QString text = QMainWindow::tr("Could not lock the session.");
    if (result.outcome == core::ActionOutcome::unsupported)
        text = QMainWindow::tr("Switching user accounts is not available on this desktop.");
    else if (result.messageKey == "action.session.switchFailed")
        text = QMainWindow::tr("Could not switch to the login screen.");
    Ask(PromptKind::warning, QMainWindow::tr("Switch user account"), text);
}

// Only the two failures produce a prompt; a successful start returns silently.
void UsersPage::ManageUserAccounts() {
    switch (LaunchUserAccountsSettings(Seams())) {
        case UserAccountsLaunch::started:
            return;
        case UserAccountsLaunch::startFailed:
            Ask(PromptKind::warning, QMainWindow::tr("Manage user accounts"),
                QMainWindow::tr("Could not open the user accounts settings."));
            return;
        case UserAccountsLaunch::notInstalled:
            Ask(PromptKind::warning, QMainWindow::tr("Manage user accounts"),
                QMainWindow::tr("No user accounts settings panel is installed."));
            return;
    }
}

}  // namespace kavo::host::linux_client
