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

    commandBar_.sidebarButton = new QPushButton(bar);
    SetTintedButtonIcon(commandBar_.sidebarButton, PageIconSpec(kSidebarIconCode));
    commandBar_.sidebarButton->setObjectName(QStringLiteral("SidebarButton"));
    commandBar_.sidebarButton->setFlat(true);
    SetDesignGeometry(commandBar_.sidebarButton, 4, 34);
    SetDesignGeometry(commandBar_.sidebarButton, 5, 34);
    SetDesignIconSize(commandBar_.sidebarButton, 20);
    commandBar_.sidebarButton->setAccessibleName(tr("Hide sidebar"));
    layout->addWidget(commandBar_.sidebarButton);

    commandBar_.title = new QLabel(pageTitles_.front(), bar);
    commandBar_.title->setObjectName(QStringLiteral("CommandBarTitle"));
    ApplyDisplayHeadingFont(commandBar_.title, 20);
    commandBar_.title->setFixedHeight(commandBar_.title->fontMetrics().height());
    layout->addWidget(commandBar_.title);
    layout->addStretch(1);

    // The Process View menu is attached by the Processes page.
    commandBar_.processViewButton = new QPushButton(tr("&Process View"), bar);
    commandBar_.processViewButton->setObjectName(QStringLiteral("ProcessViewButton"));
    commandBar_.processViewButton->hide();
    layout->addWidget(commandBar_.processViewButton);

    commandBar_.filterBox = new QLineEdit(bar);
    commandBar_.filterBox->setObjectName(QStringLiteral("CommandBarFilter"));
    commandBar_.filterBox->setAccessibleName(tr("Filter current table"));
    commandBar_.filterBox->setPlaceholderText(tr("Filter by name, user, or PID"));
    SetDesignGeometry(commandBar_.filterBox, 4, 285);
    commandBar_.filterBox->hide();
    layout->addWidget(commandBar_.filterBox);

    commandBar_.pageActionButton = new QPushButton(bar);
    commandBar_.pageActionButton->setObjectName(QStringLiteral("PageActionButton"));
    commandBar_.pageActionButton->hide();
    layout->addWidget(commandBar_.pageActionButton);

    commandBar_.runNewTaskButton = new QPushButton(tr("Run &new task"), bar);
    commandBar_.runNewTaskButton->setObjectName(QStringLiteral("RunNewTaskButton"));
    commandBar_.runNewTaskButton->hide();
    layout->addWidget(commandBar_.runNewTaskButton);

    commandBar_.remoteViewerIndicator = new RemoteViewerIndicator(bar);
    layout->addWidget(commandBar_.remoteViewerIndicator);

    commandBar_.refreshButton = new QPushButton(tr("&Refresh"), bar);
    commandBar_.refreshButton->setObjectName(QStringLiteral("RefreshButton"));
    SetTintedButtonIcon(commandBar_.refreshButton, PageIconSpec(kRefreshIconCode));
    SetDesignIconSize(commandBar_.refreshButton, 16);
    commandBar_.refreshButton->setShortcut(QKeySequence::Refresh);
    layout->addWidget(commandBar_.refreshButton);

    connect(commandBar_.runNewTaskButton, &QPushButton::clicked, this,
            [this] { ShowRunNewTaskDialog(this); });
    connect(commandBar_.remoteViewerIndicator, &QPushButton::clicked, this,
            [this] { ShowRemoteConnectionsSettings(); });
    connect(commandBar_.sidebarButton, &QPushButton::clicked, this, [this] { ToggleSidebar(); });
    connect(commandBar_.refreshButton, &QPushButton::clicked, this,
            [this] { RefreshCurrentPage(); });
    connect(commandBar_.filterBox, &QLineEdit::textChanged, this,
            [this](const QString& text) { ApplyFilterText(text); });
    connect(commandBar_.pageActionButton, &QPushButton::clicked, this, [this] { RunPageAction(); });
    return bar;
}

void TaskManagerWindow::ToggleSidebar() {
    if (!rail_.frame) return;
    const bool wasVisible = rail_.frame->isVisibleTo(this);
    rail_.frame->setVisible(!wasVisible);
    if (commandBar_.sidebarButton)
        commandBar_.sidebarButton->setAccessibleName(wasVisible ? tr("Show sidebar")
                                                                : tr("Hide sidebar"));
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
