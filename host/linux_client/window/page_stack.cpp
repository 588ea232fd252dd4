#include "host/linux_client/window/page_stack.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/item_delegates.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

QString PageSurfaceWord(int index) {
    if (index == kSummaryPage) return QStringLiteral("summary");
    if (index >= kSystemInfoPage && index <= kServicesPage) return QStringLiteral("content");
    if (index >= kPowerPage && index <= kBenchmarksPage) return QStringLiteral("panel");
    return QStringLiteral("chrome");
}

int DefaultPageIndex(core::DefaultPage page) {
    switch (page) {
        case core::DefaultPage::processes:
            return kProcessesPage;
        case core::DefaultPage::performance:
            return kPerformancePage;
        case core::DefaultPage::startup:
            return kStartupPage;
        case core::DefaultPage::users:
            return kUsersPage;
        case core::DefaultPage::details:
            return kSystemInfoPage;
        case core::DefaultPage::services:
            return kServicesPage;
        default:
            return kSummaryPage;
    }
}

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
    pageStack_->addWidget(BuildSummaryPage());
    for (int index = kPerformancePage; index < kSettingsPage; ++index) {
        pageStack_->addWidget(MakePlaceholderPage(pageTitles_[std::size_t(index)], pageStack_));
    }
    pageStack_->addWidget(MakePlaceholderPage(pageTitles_[kSettingsPage], pageStack_));
    for (int index = 0; index < pageStack_->count(); ++index) {
        pageStack_->widget(index)->setProperty("kavoSurface", PageSurfaceWord(index));
    }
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
}

QWidget* TaskManagerWindow::BuildSummaryWaitingView() {
    auto* view = new QWidget(summaryStack_);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(8);
    layout->addStretch(1);
    auto* ready = new QLabel(tr("Ready!"), view);
    ready->setAlignment(Qt::AlignHCenter);
    ApplyDisplayHeadingFont(ready, 11.5);
    layout->addWidget(ready);
    auto* waiting = new QLabel(tr("Waiting for all sensors to report..."), view);
    waiting->setAlignment(Qt::AlignHCenter);
    waiting->setStyleSheet(QStringLiteral("color: palette(mid);"));
    layout->addWidget(waiting);
    layout->addStretch(1);
    return view;
}

QStackedWidget* TaskManagerWindow::BuildSummaryPage() {
    summaryStack_ = new QStackedWidget;
    QWidget* waiting = BuildSummaryWaitingView();

    auto* content = new QScrollArea;
    content->setWidgetResizable(true);
    content->setFrameShape(QFrame::NoFrame);
    content->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content->setFocusPolicy(Qt::NoFocus);
    summaryContent_ = content;

    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);

    summaryTopRow_ = new QWidget(inner);
    auto* topRow = new QHBoxLayout(summaryTopRow_);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->setSpacing(10);
    topRow->addWidget(BuildSummaryMetersPanel(), 0);
    topRow->addWidget(BuildSummaryCpuOverviewPanel(), 2);
    topRow->addWidget(BuildSummaryTopProcessesPanel(), 2);

    column->addWidget(summaryTopRow_, 2);
    column->addWidget(BuildSummaryMemoryPanel(), 0);
    summaryTileRowWidget_ = new QWidget(inner);
    summaryTileRow_ = new QHBoxLayout(summaryTileRowWidget_);
    summaryTileRow_->setContentsMargins(0, 0, 0, 0);
    summaryTileRow_->setSpacing(10);
    column->addWidget(summaryTileRowWidget_, 0);

    content->setWidget(inner);
    summaryStack_->addWidget(waiting);
    summaryStack_->addWidget(summaryContent_);
    summaryStack_->setCurrentWidget(waiting);
    return summaryStack_;
}

}  // namespace kavo::host::linux_client
