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
#include "host/linux_client/widgets/marginless_box.h"
#include "host/linux_client/widgets/tab_stops.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

namespace {

// Stands in for a page whose own code has not landed; it names the page so the frame reads.
QWidget* MakePlaceholderPage(const QString& title, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("PagePlaceholder"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(title, page));
    layout->addStretch(1);
    return page;
}

}  // namespace

void TaskManagerWindow::BuildPageStack(QWidget* parent) {
    pageStack_ = new QStackedWidget(parent);
    pageStack_->setObjectName(QStringLiteral("PageStack"));
    for (int index = kSummaryPage; index < kSettingsPage; ++index) {
        pageStack_->addWidget(MakePlaceholderPage(pageTitles_[std::size_t(index)], pageStack_));
    }
    pageStack_->addWidget(MakePlaceholderPage(pageTitles_[kSettingsPage], pageStack_));
    for (int index = 0; index < pageStack_->count(); ++index) {
        pageStack_->widget(index)->setProperty("kavoSurface", PageSurfaceWord(index));
    }
    InstallSummaryPage();
    InstallPerformancePage();
}

void TaskManagerWindow::InstallPage(int index, QWidget* page) {
    if (!pageStack_ || !page || index < 0 || index >= pageStack_->count()) return;
    QWidget* placeholder = pageStack_->widget(index);
    if (placeholder == page) return;
    const bool wasCurrent = pageStack_->currentIndex() == index;
    {
        const QSignalBlocker blocker(pageStack_);
        pageStack_->insertWidget(index, page);
        pageStack_->removeWidget(placeholder);
        if (wasCurrent) pageStack_->setCurrentIndex(index);
    }
    page->setProperty("kavoSurface", PageSurfaceWord(index));
    delete placeholder;
    // A page built late joins the focus chain behind the status bar.
    KeepTabStopsLast(status_.bar);
}

// The frame every page lives in: the navigation rail at the left, and a column of the command
// bar, the page stack and the status bar at the right.
void TaskManagerWindow::BuildCentralWidget() {
    auto* root = new QWidget(this);
    root->setObjectName(QStringLiteral("CentralWidget"));
    auto* rootLayout = MarginlessBox<QHBoxLayout>(root, 0);

    BuildNavigationRail(root);

    auto* column = new QWidget(root);
    auto* columnLayout = MarginlessBox<QVBoxLayout>(column, 0);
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
