#include <QMenu>
#include <QTableWidget>

#include "host/linux_client/pages/processes/process_affinity.h"
#include "host/linux_client/processes/process_table_model.h"
#include "host/linux_client/window/task_manager_window.h"

// The Users table's context menus and the expanding and collapsing of sessions.
namespace kavo::host::linux_client {

void TaskManagerWindow::ShowUsersContextMenu(const QPoint& point) {
    if (!users_table_) return;
    int row = users_table_->rowAt(point.y());
    if (row < 0) row = users_table_->currentRow();
    if (row < 0 || std::size_t(row) >= users_row_keys_.size()) return;
    users_table_->selectRow(row);
    const UsersRowKey key = users_row_keys_[std::size_t(row)];
    if (!key.isSessionRow && key.hasProcess) {
        ShowUserProcessContextMenu(key.session, key.process, point);
        return;
    }
    const UserSessionTarget& target = key.session;
    QMenu menu(this);
    QAction* toggle = menu.addAction(
        IsUserExpanded(liveSettings_.expandedUserIDs, target) ? tr("Collapse") : tr("Expand"));
    QAction* disconnect = nullptr;
    QAction* signOff = nullptr;
    QAction* message = nullptr;
    QAction* switchUser = nullptr;
    QAction* manage = nullptr;
    QAction* copyName = nullptr;
    const QString userName = SessionUserName(target);
    if (key.isSessionRow) {
        menu.addSeparator();
        const bool own = CanDisconnectSession(target);
        disconnect = menu.addAction(tr("Disconnect"));
        signOff = menu.addAction(tr("Sign off"));
        message = menu.addAction(tr("Send message"));
        for (QAction* action : {disconnect, signOff, message}) action->setEnabled(own);
        menu.addSeparator();
        switchUser = menu.addAction(tr("Switch user account"));
        manage = menu.addAction(tr("Manage user accounts"));
        if (!userName.isEmpty()) copyName = menu.addAction(tr("Copy user name"));
    }
    const QPoint global = users_table_->viewport()->mapToGlobal(point);
    QAction* chosen = seams_.execMenu ? seams_.execMenu(menu, global) : menu.exec(global);
    if (!chosen) return;
    if (chosen == toggle)
        ToggleUserExpanded(target);
    else if (chosen == disconnect)
        LockUserSession(target);
    else if (chosen == signOff)
        SignOffUserSession(target);
    else if (chosen == message)
        SendSessionMessage(target);
    else if (chosen == switchUser)
        SwitchUserAccount();
    else if (chosen == manage)
        ManageUserAccounts();
    else if (chosen == copyName)
        CopyTextToClipboard(userName);
}

void TaskManagerWindow::ShowUserProcessContextMenu(const UserSessionTarget& target,
                                                   const core::ProcessKey& key,
                                                   const QPoint& point) {
    if (!users_table_) return;
    QMenu menu(this);
    QAction* toggle = menu.addAction(
        IsUserExpanded(liveSettings_.expandedUserIDs, target) ? tr("Collapse") : tr("Expand"));
    menu.addSeparator();
    const std::optional<core::ProcessKey> followedKey =
        processModel_ ? processModel_->FollowedProcess() : std::nullopt;
    const bool followed = followedKey && followedKey->pid == key.pid &&
                          followedKey->startIdentity == key.startIdentity;
    const ProcessMenuActions actions = BuildProcessMenu(
        menu, ProcessActionsAvailable(), 1, processModel_ && processModel_->ShowPercents(),
        textMapState_.processTreeEnabled, textMapState_.smoothProcessCpu,
        textMapState_.showExitedProcesses, followed, ReadProcessAffinity(std::int32_t(key.pid)),
        true);
    const QPoint global = users_table_->viewport()->mapToGlobal(point);
    QAction* chosen = seams_.execMenu ? seams_.execMenu(menu, global) : menu.exec(global);
    if (!chosen) return;
    if (chosen == toggle) {
        ToggleUserExpanded(target);
        return;
    }
    RunProcessMenuAction(chosen, actions, {key});
}

void TaskManagerWindow::ToggleUserExpanded(const UserSessionTarget& target) {
    std::vector<UserSessionTarget> sessions;
    if (currentSnapshot_) {
        sessions.reserve(currentSnapshot_->sessions.size());
        for (const core::SessionSnapshot& session : currentSnapshot_->sessions)
            sessions.push_back(SessionTargetOf(session));
    }
    liveSettings_.expandedUserIDs =
        ToggledExpandedUsers(liveSettings_.expandedUserIDs, target, sessions);
    RequestSettingsSave();
    if (currentSnapshot_) RefreshUsersTable(*currentSnapshot_);
    RefreshUserDetails();
    UpdatePageActionButton();
}

}  // namespace kavo::host::linux_client
