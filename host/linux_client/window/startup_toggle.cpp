/*
 * Turns a choice on the Startup apps page into an action on one entry. The button and the context
 * menu each map a table row to an element of startup_rows_, so the table and that list must keep
 * the same order. Both paths meet in ToggleStartupItem, which asks for a new sample on success and
 * tells the user on failure.
 */
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>
#include <QUrl>

#include "host/linux_client/pages/startup/autostart_toggle.h"
#include "host/linux_client/pages/startup/startup_details.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/window/task_manager_window.h"

// The Startup apps page's commands: the enable/disable toggle, from the command-bar button or
// the context menu, and the menu's other entries.
namespace kavo::host::linux_client {

void TaskManagerWindow::ToggleStartupItem(const core::StartupItemSnapshot& item) {
    const UserFileOutcome outcome = ToggleAutostartEntry(item);
    if (outcome.ok) {
        // Neither the item nor the table is changed here; the new state is left to the sample
        // requested now.
        if (engine_) engine_->RequestImmediateSample();
        return;
    }
    const QString text = tr("Could not change the enabled state for \"%1\".")
                             .arg(QString::fromStdString(item.name)) +
                         u'\n' + QString::fromStdString(outcome.message);
    // Tests answer the box through the prompt seam.
    if (seams_.prompt) {
        seams_.prompt(PromptKind::information, tr("Startup apps"), text);
        return;
    }
    ShowPlainMessageBox(this, QMessageBox::Warning, tr("Startup apps"), text);
}

void TaskManagerWindow::ToggleSelectedStartupItem() {
    if (!startup_table_ || startup_table_->selectedItems().isEmpty()) return;
    const int row = startup_table_->currentRow();
    if (row < 0 || std::size_t(row) >= startup_rows_.size()) return;
    ToggleStartupItem(startup_rows_[std::size_t(row)]);
}

void TaskManagerWindow::ShowStartupContextMenu(const QPoint& point) {
    if (!startup_table_) return;
    int row = startup_table_->rowAt(point.y());
    // rowAt gives -1 for a point below the last row; the current row then stands in for it.
    if (row < 0) row = startup_table_->currentRow();
    if (row < 0 || std::size_t(row) >= startup_rows_.size()) return;
    startup_table_->selectRow(row);
    // A copy, because the menu runs an event loop of its own and startup_rows_ may be refilled
    // while it is open.
    const core::StartupItemSnapshot item = startup_rows_[std::size_t(row)];

    QMenu menu(this);
    QAction* enable = menu.addAction(tr("Enable"));
    enable->setEnabled(item.state == core::StartupState::disabled);
    QAction* disable = menu.addAction(tr("Disable"));
    // Any state other than disabled offers Disable, so exactly one of the two entries can be
    // chosen and both can lead to the same toggle.
    disable->setEnabled(item.state != core::StartupState::disabled);
    menu.addSeparator();
    QAction* openLocation = menu.addAction(tr("Open file location"));
    QAction* search = menu.addAction(tr("Search online"));
    QAction* copyCommand = menu.addAction(tr("Copy command line"));

    const QPoint global = startup_table_->viewport()->mapToGlobal(point);
    QAction* chosen = seams_.execMenu ? seams_.execMenu(menu, global) : menu.exec(global);
    if (!chosen) return;
    if (chosen == enable || chosen == disable) {
        ToggleStartupItem(item);
    } else if (chosen == search) {
        OpenWebSearch(QString::fromStdString(item.name));
    } else if (chosen == copyCommand) {
        CopyTextToClipboard(QString::fromStdString(item.command));
    } else if (chosen == openLocation) {
        const std::optional<QString> program =
            ResolveStartupProgram(QString::fromStdString(item.command));
        // A command that resolves to /usr/bin/foo opens /usr/bin; one that does not resolve falls
        // back to the item's own location.
        const QString folder =
            program ? QFileInfo(*program).absolutePath() : QString::fromStdString(item.location);
        OpenUrl(QUrl::fromLocalFile(folder));
    }
}

}  // namespace kavo::host::linux_client
