#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

#include "host/linux_client/window/page_stack.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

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

    rootLayout->addWidget(navigationRail_, 0);
    rootLayout->addWidget(column, 1);
    setCentralWidget(root);

    connect(navigation_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < kNavigationRowCount) ShowPage(row);
    });
    // A click on the current row emits no row change; this brings its page back after
    // Settings, which has no row, was opened from the rail button.
    connect(navigation_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = navigation_->row(item);
        if (row >= 0 && row < kNavigationRowCount && row != pageStack_->currentIndex())
            ShowPage(row);
    });
    ShowPage(navigation_->currentRow());
}

}  // namespace kavo::host::linux_client
