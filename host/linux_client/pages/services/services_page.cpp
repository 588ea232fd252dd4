#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>

#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/widgets/item_delegates.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

QStackedWidget* TaskManagerWindow::BuildServicesPage() {
    services_table_ = MakeCatalogueTable({tr("Running"), tr("Name"), tr("PID"), tr("Description")});
    services_table_->setObjectName(QStringLiteral("ServicesTable"));
    PersistColumnOrder("servicesColumnOrder", services_table_->horizontalHeader());
    services_table_->setItemDelegateForColumn(
        0, new ServiceToggleDelegate(services_table_, ToggleWhenCurrentRow(services_table_, [this] {
                                         ToggleSelectedService();
                                     })));
    services_table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(services_table_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& point) { ShowServicesContextMenu(point); });
    connect(services_table_, &QTableWidget::itemSelectionChanged, this, [this] {
        RefreshServiceDetails();
        UpdatePageActionButton();
    });
    services_details_pane_ = new DetailPaneWidget;
    auto* unreadable =
        new QLabel(tr("Services cannot read the service manager this system runs. "
                      "It reads systemd, SysVinit, OpenRC and runit."));
    unreadable->setObjectName(QStringLiteral("ServiceManagerUnreadable"));
    unreadable->setAlignment(Qt::AlignCenter);
    unreadable->setWordWrap(true);
    unreadable->setForegroundRole(QPalette::PlaceholderText);
    services_stack_ = new QStackedWidget;
    services_stack_->addWidget(MakeTableWithDetails(services_table_, services_details_pane_));
    services_stack_->addWidget(unreadable);
    pageHooks_.filterServices = [this](const QString& text) { FilterServiceRows(text); };
    pageHooks_.toggleSelectedService = [this] { ToggleSelectedService(); };
    ConfigureSortableTableHeader(int(ColumnTable::services));
    return services_stack_;
}

}  // namespace kavo::host::linux_client
