#include "host/linux_client/pages/startup/startup_page.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QTableWidget>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/widgets/detail_pane_widget.h"
#include "host/linux_client/widgets/item_delegates.h"

namespace kavo::host::linux_client {

StartupPage::StartupPage(PageContext context) : context_(std::move(context)) {}

int StartupPage::Index() const { return kStartupPage; }

const char* StartupPage::FilterPlaceholder() const {
    return QT_TRANSLATE_NOOP("QMainWindow", "Filter startup apps");
}

QWidget* StartupPage::Build() {
    table_ = MakeCatalogueTable(
        {QMainWindow::tr("Enabled"), QMainWindow::tr("Name"), QMainWindow::tr("Command")});
    table_->setObjectName(QStringLiteral("StartupTable"));
    if (context_.persistColumnOrder)
        context_.persistColumnOrder("startupColumnOrder", table_->horizontalHeader());
    table_->setItemDelegateForColumn(0, new EnabledStateDelegate(table_));
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(table_, &QWidget::customContextMenuRequested, &lifetime_,
                     [this](const QPoint& point) { ShowContextMenu(point); });
    details_ = new DetailPaneWidget;
    header_ = SortableTableHeader::ForPage(ColumnTable::startup, table_, context_, *this,
                                           [this] { RefreshDetails(); });
    return MakeTableWithDetails(table_, details_);
}

void StartupPage::Refresh(const core::SystemSnapshot& displayed) {
    RefreshTable(displayed);
    RefreshDetails();
}

std::optional<PageActionButton> StartupPage::ActionButton() const {
    const bool selected = table_ && !table_->selectedItems().isEmpty() && table_->currentRow() >= 0;
    return PageActionButton{QMainWindow::tr("Enable / Disable"), QString(), selected};
}

}  // namespace kavo::host::linux_client
