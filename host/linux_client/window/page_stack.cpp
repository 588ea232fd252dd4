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
}

}  // namespace kavo::host::linux_client
