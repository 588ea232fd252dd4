/*
 * Runs the context menus of the Users table and applies the chosen entry. The selected row decides
 * the menu: a process row goes to the menu reached through menuLinks, with a toggle entry added,
 * and other rows get one built here. The choice is matched by comparing action pointers. Both
 * menus can end in ToggleExpanded, which changes the stored list of expanded sessions and then
 * refreshes the table and the details.
 */
#include <QMainWindow>
#include <QMenu>
#include <QTableWidget>

#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/pages/users/users_page.h"
#include "host/linux_client/widgets/clipboard.h"

// The Users table's context menus and the expanding and collapsing of sessions.
namespace kavo::host::linux_client {

void UsersPage::ShowContextMenu(const QPoint& point) {
    const std::optional<std::size_t> row = SelectContextMenuRow(table_, point, rowKeys_.size());
    if (!row) return;
    // A copy, because the menu runs its own event loop and a refresh during it could change
    // rowKeys_; `target` below refers into this copy.
    const UsersRowKey key = rowKeys_[*row];
    if (!key.isSessionRow && key.hasProcess) {
        ShowProcessContextMenu(key.session, key.process, point);
        return;
    }
    const UserSessionTarget& target = key.session;
    QMenu menu(context_.dialogParent);
    QAction* toggle = menu.addAction(IsUserExpanded(context_.settings().expandedUserIDs, target)
                                         ? QMainWindow::tr("Collapse")
                                         : QMainWindow::tr("Expand"));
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
        disconnect = menu.addAction(QMainWindow::tr("Disconnect"));
        signOff = menu.addAction(QMainWindow::tr("Sign off"));
        message = menu.addAction(QMainWindow::tr("Send message"));
        for (QAction* action : {disconnect, signOff, message}) action->setEnabled(own);
        menu.addSeparator();
        switchUser = menu.addAction(QMainWindow::tr("Switch user account"));
        manage = menu.addAction(QMainWindow::tr("Manage user accounts"));
        if (!userName.isEmpty()) copyName = menu.addAction(QMainWindow::tr("Copy user name"));
    }
    const QPoint global = table_->viewport()->mapToGlobal(point);
    QAction* chosen = context_.execMenu ? context_.execMenu(menu, global) : menu.exec(global);
    // This must come before the comparisons: entries that were not added are null, so dismissing a
    // menu without the session entries would match `disconnect` and lock the session.
    if (!chosen) return;
    if (chosen == toggle)
        ToggleExpanded(target);
    else if (chosen == disconnect)
        LockSession(target);
    else if (chosen == signOff)
        SignOffSession(target);
    else if (chosen == message)
        SendSessionMessage(target);
    else if (chosen == switchUser)
        SwitchUserAccount();
    else if (chosen == manage)
        ManageUserAccounts();
    else if (chosen == copyName)
        CopyTextToClipboard(userName);
}

void UsersPage::ShowProcessContextMenu(const UserSessionTarget& target, const core::ProcessKey& key,
                                       const QPoint& point) {
    if (!table_ || !context_.menuLinks.runProcessMenu) return;
    QMenu menu(context_.dialogParent);
    QAction* toggle = menu.addAction(IsUserExpanded(context_.settings().expandedUserIDs, target)
                                         ? QMainWindow::tr("Collapse")
                                         : QMainWindow::tr("Expand"));
    menu.addSeparator();
    const QPoint global = table_->viewport()->mapToGlobal(point);
    // The callback gets the menu with the toggle already in it and runs it; of the actions it may
    // return, only the toggle is handled here.
    if (context_.menuLinks.runProcessMenu(menu, key, global) == toggle) ToggleExpanded(target);
}

// Without a sample `sessions` is empty and the table refresh is skipped, but the setting is still
// toggled and the details are still refreshed.
void UsersPage::ToggleExpanded(const UserSessionTarget& target) {
    const std::shared_ptr<const core::SystemSnapshot> latest = Latest();
    std::vector<UserSessionTarget> sessions;
    if (latest) {
        sessions.reserve(latest->sessions.size());
        for (const core::SessionSnapshot& session : latest->sessions)
            sessions.push_back(SessionTargetOf(session));
    }
    // The lambda refers to `target` and `sessions` by reference, so changeSettings must run it
    // before this method returns.
    context_.changeSettings([&](core::SettingsRecord& settings) {
        settings.expandedUserIDs = ToggledExpandedUsers(settings.expandedUserIDs, target, sessions);
    });
    if (latest) RefreshTable(*latest);
    RefreshDetails();
    if (context_.pageActionChanged) context_.pageActionChanged();
}

}  // namespace kavo::host::linux_client
