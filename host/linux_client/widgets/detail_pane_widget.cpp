#include "host/linux_client/widgets/detail_pane_widget.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kavo::host::linux_client {

DetailPaneWidget::DetailPaneWidget(QWidget* parent)
    : QWidget(parent), hint_(new QLabel(this)), rows_(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("DetailPane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    hint_->setText(QCoreApplication::translate(
        "QObject", "Select a single entry for detail information."));
    hint_->setAlignment(Qt::AlignCenter);
    rows_->setColumnCount(2);
    rows_->setHeaderHidden(true);
    rows_->setRootIsDecorated(false);
    rows_->setSelectionMode(QAbstractItemView::NoSelection);
    rows_->header()->setStretchLastSection(true);
    layout->addWidget(hint_);
    layout->addWidget(rows_);
    setMaximumHeight(220);
    Clear();
}

DetailPaneWidget::~DetailPaneWidget() = default;

void DetailPaneWidget::SetEntries(const std::vector<LabelValueRow>& rows) {
    if (rows == entries_ && rows_->isVisibleTo(this)) return;
    entries_ = rows;
    rows_->clear();
    for (const auto& [label, value] : rows) rows_->addTopLevelItem(new QTreeWidgetItem({label, value}));
    rows_->resizeColumnToContents(0);
    hint_->hide();
    rows_->show();
}

void DetailPaneWidget::Clear() {
    entries_.clear();
    rows_->clear();
    rows_->hide();
    hint_->show();
}

}  // namespace kavo::host::linux_client
