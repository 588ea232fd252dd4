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

#include "host/linux_client/app/freed_memory.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/window/task_manager_window.h"

// Every page switch passes through ShowPage; this file also holds what a switch changes in the
// command bar, the refresh of the page just shown, and the inputs that switch pages: the mouse
// Back and Forward buttons.
namespace kavo::host::linux_client {

void TaskManagerWindow::ShowPage(int index) {
    if (!pageStack_ || index < 0 || index >= kPageCount || index >= pageStack_->count()) return;
    const int from = pageStack_->currentIndex();
    for (const std::unique_ptr<Page>& page : pages_) page->Switching(from, index);
    visitedPages_[std::size_t(index)] = true;
    pageStack_->setCurrentIndex(index);
    if (commandBar_.title) commandBar_.title->setText(pageTitles_[std::size_t(index)]);

    const Page* shown = PageAt(index);
    if (commandBar_.filterBox) {
        const char* placeholder = shown ? shown->FilterPlaceholder() : nullptr;
        commandBar_.filterBox->setVisible(placeholder != nullptr);
        commandBar_.filterBox->setEnabled(true);
        if (placeholder) commandBar_.filterBox->setPlaceholderText(tr(placeholder));
    }
    for (const std::unique_ptr<Page>& page : pages_) {
        if (QWidget* added = page->CommandBarWidget()) added->setVisible(page->Index() == index);
    }
    UpdatePageMenuVisibility();
    UpdatePageActionButton();
    // The one page off the rail is Settings, reached through its own button.
    const bool onRail = index < kNavigationRowCount;
    if (rail_.settingsButton) rail_.settingsButton->setChecked(!onRail || SettingsDialogVisible());
    for (const std::unique_ptr<Page>& page : pages_) page->SetCurrent(page->Index() == index);
    UpdateGraphScrollClock();
    if (rail_.list) {
        if (!onRail) {
            rail_.list->clearSelection();
        } else if (rail_.list->currentRow() != index) {
            // The rail's row change would switch to this page a second time.
            const QSignalBlocker blocker(rail_.list);
            rail_.list->setCurrentRow(index);
        }
    }
    RefreshPageNow(index);
    // The page left let go of its kept pictures.
    if (from != index) ReturnFreedMemorySoon(this);
}

// The page just shown catches up with the newest sample at once.
void TaskManagerWindow::RefreshPageNow(int index) {
    Page* page = PageAt(index);
    if (!currentSnapshot_ || !page) return;
    const std::shared_ptr<const core::SystemSnapshot> displayed =
        displayedSnapshot_ ? displayedSnapshot_ : currentSnapshot_;
    const std::shared_ptr<const core::SystemSnapshot> newest = currentSnapshot_;
    page->RefreshShown(ShownSample(*displayed, *newest));
    // Graphs the page just filled from the histories stand where the timeline's edge does.
    SetGraphScrollPhase();
}

PageSample TaskManagerWindow::ShownSample(const core::SystemSnapshot& displayed,
                                          const core::SystemSnapshot& newest) const {
    PageSample shown{displayed, newest};
    shown.currentPage = pageStack_ ? pageStack_->currentIndex() : -1;
    shown.recordedPage = recording_.active ? recording_.page : std::nullopt;
    shown.live = ShouldRefreshLive();
    shown.automation = launchOptions_.automation;
    shown.noteShown = [this](const char* what) {
        if (pageRefreshSpy_) pageRefreshSpy_(what);
    };
    return shown;
}

void TaskManagerWindow::RefreshProcessLists(const core::SystemSnapshot& snapshot) {
    const PageSample shown = ShownSample(snapshot, currentSnapshot_ ? *currentSnapshot_ : snapshot);
    ForEachPageInOrder([&](Page& page) { page.RefreshProcessLists(shown); });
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
    // Back goes to the rail's first row; Forward to the next row, round to the first.
    if (mouse->button() == Qt::BackButton) {
        ShowPage(0);
    } else {
        const int current = pageStack_ ? pageStack_->currentIndex() : 0;
        ShowPage(current >= 0 && current < kNavigationRowCount ? (current + 1) % kNavigationRowCount
                                                               : 0);
    }
    return true;
}

}  // namespace kavo::host::linux_client
