#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <cmath>

#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/pages/summary/summary_tiles.h"
#include "host/linux_client/window/page_stack.h"
#include "host/linux_client/window/task_manager_window.h"

// Every page switch passes through ShowPage; this file also holds what a switch changes in the
// command bar and the inputs that switch pages: the mouse Back and Forward buttons and the
// Summary cards.
namespace kavo::host::linux_client {
namespace {

struct PageFilterRow {
    int page;
    const char* placeholder;
};

// Pages that show the filter box, with its placeholder there.
constexpr PageFilterRow kPageFilterRows[] = {
    {kProcessesPage, QT_TRANSLATE_NOOP("QMainWindow", "Filter by name, user, or PID")},
    {kStartupPage, QT_TRANSLATE_NOOP("QMainWindow", "Filter startup apps")},
    {kUsersPage, QT_TRANSLATE_NOOP("QMainWindow", "Filter users")},
    {kServicesPage, QT_TRANSLATE_NOOP("QMainWindow", "Filter services")},
    {kConnectionsPage, QT_TRANSLATE_NOOP("QMainWindow", "Filter by process name")},
    {kInstalledAppsPage, QT_TRANSLATE_NOOP("QMainWindow", "Filter applications")},
    {kDriversPage, QT_TRANSLATE_NOOP("QMainWindow", "Filter drivers")},
};

const PageFilterRow* PageSwitchFilterRow(int page) {
    for (const PageFilterRow& row : kPageFilterRows) {
        if (row.page == page) return &row;
    }
    return nullptr;
}

}  // namespace

void TaskManagerWindow::ShowPage(int index) {
    if (!pageStack_ || index < 0 || index >= kPageCount || index >= pageStack_->count()) return;
    if (index == kSettingsPage) {
        if (typedPages_.settings) typedPages_.settings->CloseDialog();
        const int current = pageStack_->currentIndex();
        if (current >= 0 && current < kSettingsPage) pageBeforeSettings_ = current;
    }
    // A switch to Summary keeps a running history inspection; every other switch ends it.
    if (index != kSummaryPage) {
        EndSummaryHistoryInspection();
        ShowSummaryHistorySample(std::nullopt, 0);
    }
    visitedPages_[std::size_t(index)] = true;
    pageStack_->setCurrentIndex(index);
    if (commandBar_.title) commandBar_.title->setText(pageTitles_[std::size_t(index)]);

    if (commandBar_.filterBox) {
        const PageFilterRow* filter = PageSwitchFilterRow(index);
        commandBar_.filterBox->setVisible(filter != nullptr);
        commandBar_.filterBox->setEnabled(true);
        if (filter) commandBar_.filterBox->setPlaceholderText(tr(filter->placeholder));
    }
    if (commandBar_.processViewButton)
        commandBar_.processViewButton->setVisible(index == kProcessesPage);
    UpdatePageMenuVisibility();
    UpdatePageActionButton();
    if (rail_.settingsButton) {
        rail_.settingsButton->setChecked(index == kSettingsPage || SettingsDialogVisible());
    }
    for (const std::unique_ptr<Page>& page : pages_) page->SetCurrent(page->Index() == index);
    UpdateGraphScrollClock();
    if (rail_.list) {
        if (index == kSettingsPage) {
            rail_.list->clearSelection();
        } else if (rail_.list->currentRow() != index && index < kNavigationRowCount) {
            // The rail's row change would switch to this page a second time.
            const QSignalBlocker blocker(rail_.list);
            rail_.list->setCurrentRow(index);
        }
    }
    RefreshPageNow(index);
}

void TaskManagerWindow::UpdatePageActionButton() {
    if (!commandBar_.pageActionButton) return;
    const Page* current = PageAt(pageStack_ ? pageStack_->currentIndex() : -1);
    const std::optional<PageActionButton> button = current ? current->ActionButton() : std::nullopt;
    commandBar_.pageActionButton->setText(button ? button->text : QString());
    commandBar_.pageActionButton->setEnabled(button && button->enabled);
    // Always set, so an empty tooltip clears an earlier one.
    commandBar_.pageActionButton->setToolTip(button ? button->toolTip : QString());
    commandBar_.pageActionButton->setVisible(button.has_value());
    if (commandBar_.runNewTaskButton) commandBar_.runNewTaskButton->setVisible(button.has_value());
}

void TaskManagerWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    UpdateGraphScrollClock();
    UpdateDiskLightsPolling();
    if (ShouldRefreshLive() && currentSnapshot_ && pageStack_) ShowPage(pageStack_->currentIndex());
}

void TaskManagerWindow::SurfacePresenceChanged(bool present) {
    UpdateGraphScrollClock();
    UpdateDiskLightsPolling();
    AnimateRankGlow();
    RepaintAnimatedProcessCells();
    // Back on screen: the page catches up with the newest sample at once.
    if (present && ShouldRefreshLive() && currentSnapshot_ && pageStack_)
        ShowPage(pageStack_->currentIndex());
}

bool TaskManagerWindow::HandleNavigationMouseButtons(QWidget* watched, QEvent* event) {
    if (!watched || !event || event->type() != QEvent::MouseButtonPress) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::BackButton && mouse->button() != Qt::ForwardButton) return false;
    if (watched->window() != this) return false;
    if (mouse->button() == Qt::BackButton) {
        ShowPage(kSummaryPage);
    } else {
        const int current = pageStack_ ? pageStack_->currentIndex() : kSummaryPage;
        ShowPage(current >= 0 && current < kNavigationRowCount ? (current + 1) % kNavigationRowCount
                                                               : kSummaryPage);
    }
    return true;
}

}  // namespace kavo::host::linux_client
