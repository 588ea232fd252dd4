/*
 * Sets up the Users page: its table, details pane, double-click toggle and action button, and the
 * small wrappers through which the page reaches its host. Each wrapper copes with a callback that
 * was not supplied. Rows are tied to sessions and processes through rowKeys_, which is indexed by
 * table row.
 */
#include "host/linux_client/pages/users/users_page.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QTableWidget>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/widgets/detail_pane_widget.h"

namespace kavo::host::linux_client {

UsersPage::UsersPage(PageContext context, std::shared_ptr<const UserSessionSeams> sessions)
    : CataloguePage(std::move(context), kUsersPage, "users",
                    QT_TRANSLATE_NOOP("QMainWindow", "Filter users")),
      sessions_(std::move(sessions)) {}

const UserSessionSeams& UsersPage::Seams() const {
    return sessions_ ? *sessions_ : DefaultUserSessionSeams();
}

// With no prompt callback the answer counts as yes, so the caller goes ahead unasked.
bool UsersPage::Ask(PromptKind kind, const QString& title, const QString& text) {
    return context_.ask ? context_.ask(kind, title, text) : true;
}

void UsersPage::RequestSample() {
    if (context_.requestSample) context_.requestSample();
}

std::shared_ptr<const core::SystemSnapshot> UsersPage::Latest() const {
    return context_.latestSample ? context_.latestSample() : nullptr;
}

QWidget* UsersPage::Build() {
    BuildTable({QMainWindow::tr("User"), QMainWindow::tr("Status"), QMainWindow::tr("Processes"),
                QMainWindow::tr("CPU"), QMainWindow::tr("Memory"), QMainWindow::tr("PID")},
               QStringLiteral("UsersTable"), "usersColumnOrder");
    table_->setAccessibleName(QMainWindow::tr("Users"));
    // Only a session row opens and closes; a process row or the space below does nothing.
    QObject::connect(table_, &QTableWidget::cellDoubleClicked, &lifetime_, [this](int row, int) {
        // The row number comes from the view, so it is checked against rowKeys_ before indexing;
        // the cast follows the negative test.
        if (row < 0 || std::size_t(row) >= rowKeys_.size()) return;
        const UsersRowKey& key = rowKeys_[std::size_t(row)];
        if (key.isSessionRow) ToggleExpanded(key.session);
    });
    AttachHeader(ColumnTable::users);
    return MakeTableWithDetails(table_, details_);
}

// A button is returned even with nothing selected; its last field is true only for a selected
// session that CanDisconnectSession accepts.
std::optional<PageActionButton> UsersPage::ActionButton() const {
    const std::optional<UserSessionTarget> session = SelectedSession();
    return PageActionButton{QMainWindow::tr("Disconnect"), QString(),
                            session && CanDisconnectSession(*session)};
}

}  // namespace kavo::host::linux_client
