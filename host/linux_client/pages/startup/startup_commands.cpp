/*
 * Carries out what the user asks of a startup row. The button path finds the row from the table's
 * selection, the menu path from the clicked point, and both end in ToggleItem. A successful toggle
 * marks the new state on the page and then asks for a fresh sample; a failed one shows a warning
 * with the reason. The callbacks in `context_` are optional, so each is tested before it is
 * called.
 */
#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QTableWidget>
#include <QUrl>

#include "host/linux_client/pages/startup/autostart_toggle.h"
#include "host/linux_client/pages/startup/startup_details.h"
#include "host/linux_client/pages/startup/startup_page.h"
#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/widgets/clipboard.h"

// The Startup apps page's commands: the enable/disable toggle, from the command-bar button or
// the context menu, and the menu's other entries.
namespace kavo::host::linux_client {

void StartupPage::ToggleItem(const core::StartupItemSnapshot& shown) {
    // A copy: marking the new state rewrites the row `shown` may belong to.
    const core::StartupItemSnapshot item = shown;
    const UserFileOutcome outcome = ToggleAutostartEntry(item);
    if (outcome.ok) {
        // Marked only after the file was written, so a failed toggle leaves the row as it was.
        MarkPendingState(item.entryName, ToggledStartupState(item.state));
        if (context_.requestSample) context_.requestSample();
        return;
    }
    const QString text = QMainWindow::tr("Could not change the enabled state for \"%1\".")
                             .arg(QString::fromStdString(item.name)) +
                         u'\n' + QString::fromStdString(outcome.message);
    if (context_.ask) context_.ask(PromptKind::warning, QMainWindow::tr("Startup apps"), text);
}

void StartupPage::ToggleSelectedItem() {
    // Qt keeps the current row apart from the selection, so a current row can remain when nothing
    // is selected.
    if (!table_ || table_->selectedItems().isEmpty()) return;
    const int row = table_->currentRow();
    // Table rows index `rows_` directly, so the two must keep the same order.
    if (row < 0 || std::size_t(row) >= rows_.size()) return;
    ToggleItem(rows_[std::size_t(row)]);
}

void StartupPage::ShowContextMenu(const QPoint& point) {
    const std::optional<std::size_t> row = SelectContextMenuRow(table_, point, rows_.size());
    if (!row) return;
    // A copy, because the menu runs its own event loop and a refresh during it may replace
    // `rows_`.
    const core::StartupItemSnapshot item = rows_[*row];

    QMenu menu(context_.dialogParent);
    QAction* enable = menu.addAction(QMainWindow::tr("Enable"));
    enable->setEnabled(item.state == core::StartupState::disabled);
    QAction* disable = menu.addAction(QMainWindow::tr("Disable"));
    disable->setEnabled(item.state != core::StartupState::disabled);
    menu.addSeparator();
    QAction* openLocation = menu.addAction(QMainWindow::tr("Open file location"));
    QAction* search = menu.addAction(QMainWindow::tr("Search online"));
    QAction* copyCommand = menu.addAction(QMainWindow::tr("Copy command line"));

    const QPoint global = table_->viewport()->mapToGlobal(point);
    QAction* chosen = context_.execMenu ? context_.execMenu(menu, global) : menu.exec(global);
    // Null when the menu was dismissed without a choice.
    if (!chosen) return;
    if (chosen == enable || chosen == disable) {
        ToggleItem(item);
    } else if (chosen == search) {
        if (context_.menuLinks.searchOnline)
            context_.menuLinks.searchOnline(QString::fromStdString(item.name));
    } else if (chosen == copyCommand) {
        CopyTextToClipboard(QString::fromStdString(item.command));
    } else if (chosen == openLocation) {
        const std::optional<QString> program =
            ResolveStartupProgram(QString::fromStdString(item.command),
                                  item.source == core::StartupSource::userXdgAutostart);
        // Without a resolvable program, the folder that holds the autostart entry is opened
        // instead.
        const QString folder =
            program ? QFileInfo(*program).absolutePath() : QString::fromStdString(item.location);
        if (context_.openUrl) context_.openUrl(QUrl::fromLocalFile(folder));
    }
}

}  // namespace kavo::host::linux_client
