#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/item_delegates.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

namespace {

// The index a seated page widget stands for; its stack position differs until all are in.
constexpr char kPageIndexProperty[] = "kavoPageIndex";

}  // namespace

void TaskManagerWindow::BuildPageStack(QWidget* parent) {
    pageStack_ = new QStackedWidget(parent);
    pageStack_->setObjectName(QStringLiteral("PageStack"));
    InstallSummaryPage();
    InstallPerformancePage();
}

// Pages arrive in any order: each goes before the first seated page with a higher index, so
// once every page is in, stack positions are the page indexes.
void TaskManagerWindow::InstallPage(int index, QWidget* page) {
    if (!pageStack_ || !page || index < kSummaryPage || index > kSettingsPage) return;
    int position = 0;
    while (position < pageStack_->count() &&
           pageStack_->widget(position)->property(kPageIndexProperty).toInt() < index)
        ++position;
    QWidget* previous = nullptr;
    if (position < pageStack_->count() &&
        pageStack_->widget(position)->property(kPageIndexProperty).toInt() == index)
        previous = pageStack_->widget(position);
    if (previous == page) return;
    const bool wasCurrent = previous && pageStack_->currentWidget() == previous;
    page->setProperty(kPageIndexProperty, index);
    page->setProperty("kavoSurface", PageSurfaceWord(index));
    {
        const QSignalBlocker blocker(pageStack_);
        pageStack_->insertWidget(position, page);
        if (previous) pageStack_->removeWidget(previous);
        if (wasCurrent) pageStack_->setCurrentIndex(position);
    }
    delete previous;
}

// The frame every page lives in: the navigation rail at the left, and a column of the command
// bar, the page stack and the status bar at the right.
void TaskManagerWindow::BuildCentralWidget() {
    auto* root = new QWidget(this);
    root->setObjectName(QStringLiteral("CentralWidget"));
    auto* rootLayout = new QHBoxLayout(root);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->setSpacing(0);

    BuildNavigationRail(root);

    auto* column = new QWidget(root);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    columnLayout->addWidget(BuildCommandBar(column), 0);
    auto* divider = new QFrame(column);
    divider->setFrameShape(QFrame::HLine);
    divider->setObjectName(QStringLiteral("Divider"));
    columnLayout->addWidget(divider, 0);
    BuildPageStack(column);
    InstallTablePages();
    InstallSettingsPage();
    columnLayout->addWidget(pageStack_, 1);
    BuildStatusBar(column, columnLayout);

    rootLayout->addWidget(rail_.frame, 0);
    rootLayout->addWidget(column, 1);
    setCentralWidget(root);

    connect(rail_.list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < kNavigationRowCount) ShowPage(row);
    });
    // A click on the current row emits no row change; this brings its page back after
    // Settings, which has no row, was opened from the rail button.
    connect(rail_.list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = rail_.list->row(item);
        if (row >= 0 && row < kNavigationRowCount && row != pageStack_->currentIndex())
            ShowPage(row);
    });
    ShowPage(rail_.list->currentRow());
}

}  // namespace kavo::host::linux_client
