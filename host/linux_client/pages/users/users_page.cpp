#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>

#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

QWidget* TaskManagerWindow::BuildUsersPage() {
    users_table_ = MakeCatalogueTable(
        {tr("User"), tr("Status"), tr("Processes"), tr("CPU"), tr("Memory"), tr("PID")});
    users_table_->setObjectName(QStringLiteral("UsersTable"));
    PersistColumnOrder("usersColumnOrder", users_table_->horizontalHeader());
    users_table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(users_table_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& point) { ShowUsersContextMenu(point); });
    connect(users_table_, &QTableWidget::itemSelectionChanged, this, [this] {
        RefreshUserDetails();
        UpdatePageActionButton();
    });
    // Only a session row opens and closes; a process row or the space below does nothing.
    connect(users_table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row < 0 || std::size_t(row) >= users_row_keys_.size()) return;
        const UsersRowKey& key = users_row_keys_[std::size_t(row)];
        if (key.isSessionRow) ToggleUserExpanded(key.session);
    });
    users_details_pane_ = new DetailPaneWidget;
    pageHooks_.filterUsers = [this](const QString& text) { FilterUserRows(text); };
    pageHooks_.disconnectSelectedSession = [this] { DisconnectSelectedSession(); };
    ConfigureSortableTableHeader(int(ColumnTable::users));
    return MakeTableWithDetails(users_table_, users_details_pane_);
}

}  // namespace kavo::host::linux_client
