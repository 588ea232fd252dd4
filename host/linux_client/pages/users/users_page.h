#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "host/linux_client/pages/catalogue_page.h"
#include "host/linux_client/pages/users/user_session_actions.h"
#include "host/linux_client/pages/users/users_rows.h"

class QPoint;

namespace kavo::host::linux_client {

// The Users page: one row per login session, its processes below it while the user keeps it
// expanded, the details pane, and what the user can do to a session (lock, sign off, send a
// message, switch user, manage accounts).
class UsersPage final : public CataloguePage {
  public:
    // `sessions` replaces what the session actions ask of the system; null for the real one.
    UsersPage(PageContext context, std::shared_ptr<const UserSessionSeams> sessions);

    QWidget* Build() override;
    std::optional<PageActionButton> ActionButton() const override;
    void RunAction() override { DisconnectSelectedSession(); }

    void RefreshTable(const core::SystemSnapshot& snapshot) override;
    void RefreshDetails() override;
    void FilterRows(const QString& text) override;

    const core::SessionSnapshot* FindSession(const UserSessionTarget& target) const;
    QString SessionUserName(const UserSessionTarget& target) const;
    bool SessionActionsAvailable() const;
    std::optional<UserSessionTarget> SelectedSession() const;
    bool CanDisconnectSession(const UserSessionTarget& target) const;
    void DisconnectSelectedSession();
    void LockSession(const UserSessionTarget& target);
    void SignOffSession(const UserSessionTarget& target);
    void SendSessionMessage(const UserSessionTarget& target);
    void SwitchUserAccount();
    void ManageUserAccounts();
    void ShowContextMenu(const QPoint& point) override;
    void ShowProcessContextMenu(const UserSessionTarget& target, const core::ProcessKey& key,
                                const QPoint& point);
    void ToggleExpanded(const UserSessionTarget& target);

    const std::vector<UsersRowKey>& RowKeys() const { return rowKeys_; }

  private:
    const UserSessionSeams& Seams() const;
    bool Ask(PromptKind kind, const QString& title, const QString& text);
    // Runs `action` on the session; a failure is reported under `title`, a success resampled.
    void RunSessionAction(const UserSessionTarget& target, LogindSessionAction action,
                          const QString& title, const QString& failure);
    void RequestSample();
    std::shared_ptr<const core::SystemSnapshot> Latest() const;

    std::shared_ptr<const UserSessionSeams> sessions_;
    std::vector<UsersRowKey> rowKeys_;
    UsersBranchIcons branchIcons_;
};

}  // namespace kavo::host::linux_client
