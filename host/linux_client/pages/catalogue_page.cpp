/*
 * Shared skeleton of the pages built around one table and a details pane; derived pages supply the
 * rows, details, filtering and menu through virtual methods. BuildTable has to run before
 * AttachHeader, which hands the table to the sortable header.
 */
#include "host/linux_client/pages/catalogue_page.h"

#include <QHeaderView>
#include <QPoint>
#include <QTableWidget>
#include <utility>

#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/widgets/detail_pane_widget.h"

namespace kavo::host::linux_client {

CataloguePage::CataloguePage(PageContext context, int index, const char* name,
                             const char* filterPlaceholder)
    : context_(std::move(context)),
      index_(index),
      name_(name),
      filterPlaceholder_(filterPlaceholder) {}

void CataloguePage::Refresh(const core::SystemSnapshot& displayed) {
    // The table goes first, so the details are read against the rows of the new sample.
    RefreshTable(displayed);
    RefreshDetails();
}

void CataloguePage::BuildTable(const QStringList& labels, const QString& objectName,
                               const char* orderKey) {
    table_ = MakeCatalogueTable(labels);
    table_->setObjectName(objectName);
    if (context_.persistColumnOrder)
        context_.persistColumnOrder(orderKey, table_->horizontalHeader());
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    // With lifetime_ as context object, Qt drops the connection when the page dies, so the
    // captured `this` cannot dangle.
    QObject::connect(table_, &QWidget::customContextMenuRequested, &lifetime_,
                     [this](const QPoint& point) { ShowContextMenu(point); });
    details_ = new DetailPaneWidget;
}

void CataloguePage::AttachHeader(ColumnTable columns) {
    header_ = SortableTableHeader::ForPage(columns, table_, context_, *this,
                                           [this] { RefreshDetails(); });
}

}  // namespace kavo::host::linux_client
