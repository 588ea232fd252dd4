#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

// The frame every page plugs into: navigation list, command bar, page stack and status line.
// Each page is a placeholder until its own code lands.
void TaskManagerWindow::BuildCentralWidget() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("CentralWidget"));
    auto* columns = new QHBoxLayout(central);

    navigation_ = new QListWidget(central);
    navigation_->setObjectName(QStringLiteral("NavigationRail"));
    for (const QString& title : pageTitles_) navigation_->addItem(title);
    navigation_->setFixedWidth(180);
    columns->addWidget(navigation_);

    auto* body = new QVBoxLayout;
    auto* commandBar = new QHBoxLayout;
    commandBarTitle_ = new QLabel(pageTitles_.front(), central);
    commandBarTitle_->setObjectName(QStringLiteral("CommandBarTitle"));
    filterBox_ = new QLineEdit(central);
    filterBox_->setObjectName(QStringLiteral("CommandBarFilter"));
    filterBox_->setPlaceholderText(tr("Type to filter"));
    commandBar->addWidget(commandBarTitle_, 1);
    commandBar->addWidget(filterBox_);
    BuildProcessViewButton(central);
    commandBar->addWidget(process_view_button_);
    QObject::connect(filterBox_, &QLineEdit::textChanged, this,
                     [this](const QString& text) { ApplyProcessFilter(text); });
    for (const QString& text : {tr("Run new task"), tr("End task"), tr("Properties")}) {
        auto* button = new QPushButton(text, central);
        button->setEnabled(false);
        commandButtons_.push_back(button);
        commandBar->addWidget(button);
    }
    body->addLayout(commandBar);

    pageStack_ = new QStackedWidget(central);
    pageStack_->setObjectName(QStringLiteral("PageStack"));
    for (int page = 0; page < kPageCount; ++page) {
        auto* placeholder = new QWidget(pageStack_);
        auto* layout = new QVBoxLayout(placeholder);
        if (page == 0) {
            summaryLine_ = new QLabel(tr("Waiting for the first sample…"), placeholder);
            summaryLine_->setObjectName(QStringLiteral("SummaryLine"));
            layout->addWidget(summaryLine_);
        } else {
            layout->addWidget(new QLabel(pageTitles_[std::size_t(page)], placeholder));
        }
        layout->addStretch(1);
        pageStack_->addWidget(placeholder);
    }
    InstallTablePages();
    body->addWidget(pageStack_, 1);
    columns->addLayout(body, 1);
    setCentralWidget(central);

    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("StatusMessage"));
    statusBar()->addWidget(statusLabel_, 1);
    statusBar()->setVisible(textMapState_.statusBarVisible);

    navigation_->setCurrentRow(0);
    QObject::connect(navigation_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) ShowPage(row);
    });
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

void TaskManagerWindow::ShowPage(int index) {
    if (!pageStack_ || index < 0 || index >= pageStack_->count()) return;
    pageStack_->setCurrentIndex(index);
    commandBarTitle_->setText(pageTitles_[std::size_t(index)]);
    if (navigation_->currentRow() != index) navigation_->setCurrentRow(index);
    if (process_view_button_) process_view_button_->setVisible(index == 2);
}

void TaskManagerWindow::ShowStatusMessage(const QString& text) {
    if (statusLabel_) statusLabel_->setText(text);
}

QString TaskManagerWindow::StatusMessage() const {
    return statusLabel_ ? statusLabel_->text() : QString();
}

}  // namespace kavo::host::linux_client
