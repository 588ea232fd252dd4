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

// Stands in for the status bar until its own code lands: one message line under the pages.
void TaskManagerWindow::BuildStatusBar(QWidget* column, QVBoxLayout* layout) {
    statusLabel_ = new QLabel(column);
    statusLabel_->setObjectName(QStringLiteral("StatusMessage"));
    statusLabel_->setContentsMargins(18, 4, 18, 4);
    statusLabel_->setVisible(textMapState_.statusBarVisible);
    layout->addWidget(statusLabel_, 0);
}

void TaskManagerWindow::BuildMenuBar() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* exit = file->addAction(tr("E&xit"));
    QObject::connect(exit, &QAction::triggered, this, [this] {
        quitRequested_ = true;
        close();
    });
    if (launchOptions_.automation) menuBar()->hide();
}

// Stands in for the full page switch: the stack, the title and the navigation row.
void TaskManagerWindow::ShowPage(int index) {
    if (!pageStack_ || index < 0 || index >= pageStack_->count()) return;
    pageStack_->setCurrentIndex(index);
    commandBarTitle_->setText(pageTitles_[std::size_t(index)]);
    if (settingsButton_) settingsButton_->setChecked(index == kSettingsPage);
    if (index == kSettingsPage) {
        navigation_->clearSelection();
    } else if (navigation_->currentRow() != index && index < kNavigationRowCount) {
        navigation_->setCurrentRow(index);
    }
}

void TaskManagerWindow::ShowStatusMessage(const QString& text) {
    if (statusLabel_) statusLabel_->setText(text);
}

QString TaskManagerWindow::StatusMessage() const {
    return statusLabel_ ? statusLabel_->text() : QString();
}

}  // namespace kavo::host::linux_client
