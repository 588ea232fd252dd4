#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>

#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/widgets/item_delegates.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

QWidget* TaskManagerWindow::BuildStartupPage() {
    startup_table_ = MakeCatalogueTable({tr("Enabled"), tr("Name"), tr("Command")});
    startup_table_->setObjectName(QStringLiteral("StartupTable"));
    PersistColumnOrder("startupColumnOrder", startup_table_->horizontalHeader());
    startup_table_->setItemDelegateForColumn(0, new EnabledStateDelegate(startup_table_));
    startup_table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(startup_table_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& point) { ShowStartupContextMenu(point); });
    connect(startup_table_, &QTableWidget::itemSelectionChanged, this, [this] {
        RefreshStartupDetails();
        UpdatePageActionButton();
    });
    startup_details_pane_ = new DetailPaneWidget;
    pageHooks_.filterStartupItems = [this](const QString& text) { FilterStartupRows(text); };
    pageHooks_.toggleSelectedStartupItem = [this] { ToggleSelectedStartupItem(); };
    ConfigureSortableTableHeader(int(ColumnTable::startup));
    return MakeTableWithDetails(startup_table_, startup_details_pane_);
}

}  // namespace kavo::host::linux_client
