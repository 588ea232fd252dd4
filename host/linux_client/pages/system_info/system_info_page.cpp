#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QListWidget>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "host/linux_client/pages/system_info/system_info_tree.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {


int DesignPixels(double pixels) {
    return int(std::lround(pixels * CurrentDesignMetrics().uiScale));
}

}  // namespace

QSplitter* TaskManagerWindow::BuildSystemInfoPage() {
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setChildrenCollapsible(false);

    systemInfoCategoryList_ = new QListWidget(splitter);
    systemInfoCategoryList_->setObjectName(QStringLiteral("CategoryList"));
    systemInfoCategoryList_->setAccessibleName(tr("System information categories"));
    systemInfoCategoryList_->setMinimumWidth(DesignPixels(190));
    systemInfoCategoryList_->setMaximumWidth(DesignPixels(280));
    QObject::connect(systemInfoCategoryList_, &QListWidget::currentItemChanged, this,
                     [this](QListWidgetItem* current) {
                         if (current)
                             ShowSystemInfoCategory(current->data(Qt::UserRole).toString());
                     });

    auto* right = new QWidget(splitter);
    auto* layout = new QVBoxLayout(right);
    layout->setContentsMargins(16, 4, 16, 16);
    layout->setSpacing(10);

    const QString title = tr("System Info");
    systemInfoHeading_ = new ElidedLabel(QString(), right);
    systemInfoHeading_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    systemInfoHeading_->setForegroundRole(QPalette::WindowText);
    QFont heading = QApplication::font();
    if (heading.family() != u"Michroma") heading.setWeight(QFont::DemiBold);
    heading.setPointSizeF(20 * CurrentDesignMetrics().uiScale);
    systemInfoHeading_->setFont(heading);
    systemInfoHeading_->setProperty("kavoDisplayHeading", 20);
    systemInfoHeading_->setFixedHeight(QFontMetrics(heading).height());
    systemInfoHeading_->SetFullText(title);
    layout->addWidget(systemInfoHeading_);

    systemInfoTree_ = new QTreeWidget(right);
    systemInfoTree_->setObjectName(QStringLiteral("SystemInfoTree"));
    systemInfoTree_->setColumnCount(2);
    systemInfoTree_->setHeaderLabels({tr("Property"), tr("Value")});
    ConfigureWrappedTreeView(systemInfoTree_);
    // The window filters every event of the application, the viewport's resizes included.
    systemInfoTree_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(systemInfoTree_, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint& position) { ShowSystemInfoContextMenu(position); });
    QObject::connect(systemInfoTree_, &QTreeWidget::itemExpanded, this,
                     [this](QTreeWidgetItem* item) {
                         if (!systemInfoFilling_)
                             systemInfoExpandedKeys_.insert(item->data(0, Qt::UserRole).toString());
                     });
    QObject::connect(systemInfoTree_, &QTreeWidget::itemCollapsed, this,
                     [this](QTreeWidgetItem* item) {
                         if (!systemInfoFilling_)
                             systemInfoExpandedKeys_.erase(item->data(0, Qt::UserRole).toString());
                     });
    layout->addWidget(systemInfoTree_, 1);

    splitter->setStretchFactor(1, 1);
    return splitter;
}

// Puts the page in its place in the page stack, in place of whatever held the place.
void TaskManagerWindow::InstallSystemInfoPage() {
    if (launchOptions_.systemInfoCategory)
        pendingSystemInfoCategory_ = *launchOptions_.systemInfoCategory;
    if (!pageStack_ || pageStack_->count() <= kSystemInfoPage) return;
    QWidget* old = pageStack_->widget(kSystemInfoPage);
    const bool wasCurrent = pageStack_->currentIndex() == kSystemInfoPage;
    QSplitter* page = BuildSystemInfoPage();
    page->setProperty("kavoSurface", QStringLiteral("content"));
    pageStack_->insertWidget(kSystemInfoPage, page);
    pageStack_->removeWidget(old);
    delete old;
    if (wasCurrent) pageStack_->setCurrentIndex(kSystemInfoPage);
}

void TaskManagerWindow::ShowSystemInfoContextMenu(const QPoint&) {
    // The copy and export commands arrive with the full catalogue.
}

}  // namespace kavo::host::linux_client
