#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <cmath>

#include "host/linux_client/remote/remote_viewer_indicator.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/icon_descriptors.h"
#include "host/linux_client/window/page_stack.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kSidebarIconCode = 101;
constexpr int kRefreshIconCode = 102;

void SetDesignIconSize(QPushButton* button, int design) {
    button->setProperty("kavoDesignIconSize", design);
    const int pixels = int(std::lround(design * CurrentDesignMetrics().uiScale));
    button->setIconSize(QSize(pixels, pixels));
}

}  // namespace

QWidget* TaskManagerWindow::BuildCommandBar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("CommandBar"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(18, 4, 18, 10);
    layout->setSpacing(12);

    sidebarButton_ = new QPushButton(bar);
    SetTintedButtonIcon(sidebarButton_, PageIconSpec(kSidebarIconCode));
    sidebarButton_->setObjectName(QStringLiteral("SidebarButton"));
    sidebarButton_->setFlat(true);
    SetDesignGeometry(sidebarButton_, 4, 34);
    SetDesignGeometry(sidebarButton_, 5, 34);
    SetDesignIconSize(sidebarButton_, 20);
    sidebarButton_->setAccessibleName(tr("Hide sidebar"));
    layout->addWidget(sidebarButton_);

    commandBarTitle_ = new QLabel(pageTitles_.front(), bar);
    commandBarTitle_->setObjectName(QStringLiteral("CommandBarTitle"));
    ApplyDisplayHeadingFont(commandBarTitle_, 20);
    commandBarTitle_->setFixedHeight(commandBarTitle_->fontMetrics().height());
    layout->addWidget(commandBarTitle_);
    layout->addStretch(1);

    // The Process View menu is attached by the Processes page.
    processViewButton_ = new QPushButton(tr("&Process View"), bar);
    processViewButton_->setObjectName(QStringLiteral("ProcessViewButton"));
    processViewButton_->hide();
    layout->addWidget(processViewButton_);

    filterBox_ = new QLineEdit(bar);
    filterBox_->setObjectName(QStringLiteral("CommandBarFilter"));
    filterBox_->setAccessibleName(tr("Filter current table"));
    filterBox_->setPlaceholderText(tr("Filter by name, user, or PID"));
    SetDesignGeometry(filterBox_, 4, 285);
    filterBox_->hide();
    layout->addWidget(filterBox_);

    pageActionButton_ = new QPushButton(bar);
    pageActionButton_->setObjectName(QStringLiteral("PageActionButton"));
    pageActionButton_->hide();
    layout->addWidget(pageActionButton_);

    runNewTaskButton_ = new QPushButton(tr("Run &new task"), bar);
    runNewTaskButton_->setObjectName(QStringLiteral("RunNewTaskButton"));
    runNewTaskButton_->hide();
    layout->addWidget(runNewTaskButton_);

    remoteViewerIndicator_ = new RemoteViewerIndicator(bar);
    layout->addWidget(remoteViewerIndicator_);

    refreshButton_ = new QPushButton(tr("&Refresh"), bar);
    refreshButton_->setObjectName(QStringLiteral("RefreshButton"));
    SetTintedButtonIcon(refreshButton_, PageIconSpec(kRefreshIconCode));
    SetDesignIconSize(refreshButton_, 16);
    refreshButton_->setShortcut(QKeySequence::Refresh);
    layout->addWidget(refreshButton_);

    connect(runNewTaskButton_, &QPushButton::clicked, this, [this] { ShowRunNewTaskDialog(this); });
    connect(remoteViewerIndicator_, &QPushButton::clicked, this,
            [this] { ShowRemoteConnectionsSettings(); });
    connect(sidebarButton_, &QPushButton::clicked, this, [this] { ToggleSidebar(); });
    connect(refreshButton_, &QPushButton::clicked, this, [this] { RefreshCurrentPage(); });
    connect(filterBox_, &QLineEdit::textChanged, this,
            [this](const QString& text) { ApplyFilterText(text); });
    connect(pageActionButton_, &QPushButton::clicked, this, [this] { RunPageAction(); });
    return bar;
}

void TaskManagerWindow::ToggleSidebar() {
    if (!navigationRail_) return;
    const bool wasVisible = navigationRail_->isVisibleTo(this);
    navigationRail_->setVisible(!wasVisible);
    if (sidebarButton_)
        sidebarButton_->setAccessibleName(wasVisible ? tr("Show sidebar") : tr("Hide sidebar"));
}

void TaskManagerWindow::RefreshCurrentPage() {
    const int page = pageStack_ ? pageStack_->currentIndex() : -1;
    if (Page* current = PageAt(page)) current->RefreshNow();
    if (engine_) engine_->RequestImmediateSample();
}

void TaskManagerWindow::ApplyFilterText(const QString& text) {
    // Every table keeps the filter, whichever page is on screen, so a page switch shows it
    // already filtered.
    for (const std::unique_ptr<Page>& page : pages_) page->ApplyFilter(text);
}

void TaskManagerWindow::RunPageAction() {
    if (Page* current = PageAt(pageStack_ ? pageStack_->currentIndex() : -1)) current->RunAction();
}

}  // namespace kavo::host::linux_client
