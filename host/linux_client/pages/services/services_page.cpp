#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>

#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

// Rows, toggles, menus and details arrive with the Services refresh and service actions.
QStackedWidget* TaskManagerWindow::BuildServicesPage() {
    services_table_ = MakeCatalogueTable({tr("Running"), tr("Name"), tr("PID"), tr("Description")});
    services_table_->setObjectName(QStringLiteral("ServicesTable"));
    PersistColumnOrder("servicesColumnOrder", services_table_->horizontalHeader());
    services_details_pane_ = new DetailPaneWidget;
    auto* unreadable = new QLabel(tr("Services cannot read the service manager this system runs. "
                                     "It reads systemd, SysVinit, OpenRC and runit."));
    unreadable->setObjectName(QStringLiteral("ServiceManagerUnreadable"));
    unreadable->setAlignment(Qt::AlignCenter);
    unreadable->setWordWrap(true);
    unreadable->setForegroundRole(QPalette::PlaceholderText);
    services_stack_ = new QStackedWidget;
    services_stack_->addWidget(MakeTableWithDetails(services_table_, services_details_pane_));
    services_stack_->addWidget(unreadable);
    return services_stack_;
}

}  // namespace kavo::host::linux_client
