#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>

#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

// Rows, delegates, menus and details arrive with the Startup apps refresh and commands; the
// page stands here so its column layout persists from the start.
QWidget* TaskManagerWindow::BuildStartupPage() {
    startup_table_ = MakeCatalogueTable({tr("Enabled"), tr("Name"), tr("Command")});
    startup_table_->setObjectName(QStringLiteral("StartupTable"));
    PersistColumnOrder("startupColumnOrder", startup_table_->horizontalHeader());
    startup_details_pane_ = new DetailPaneWidget;
    return MakeTableWithDetails(startup_table_, startup_details_pane_);
}

}  // namespace kavo::host::linux_client
