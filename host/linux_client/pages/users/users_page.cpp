#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>

#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

// Rows, menus and details arrive with the Users page refresh and session commands.
QWidget* TaskManagerWindow::BuildUsersPage() {
    users_table_ = MakeCatalogueTable(
        {tr("User"), tr("Status"), tr("Processes"), tr("CPU"), tr("Memory"), tr("PID")});
    users_table_->setObjectName(QStringLiteral("UsersTable"));
    PersistColumnOrder("usersColumnOrder", users_table_->horizontalHeader());
    users_details_pane_ = new DetailPaneWidget;
    return MakeTableWithDetails(users_table_, users_details_pane_);
}

}  // namespace kavo::host::linux_client
