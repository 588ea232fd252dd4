/*
 * Builds the Startup apps page on top of CataloguePage and describes its action button. Build
 * creates the table first, because the delegate, the header and the details layout all need it.
 */
#include "host/linux_client/pages/startup/startup_page.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QTableWidget>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/widgets/detail_pane_widget.h"
#include "host/linux_client/widgets/enabled_state_delegate.h"

namespace kavo::host::linux_client {

StartupPage::StartupPage(PageContext context)
    : CataloguePage(std::move(context), kStartupPage, "startup",
                    QT_TRANSLATE_NOOP("QMainWindow", "Filter startup apps")) {}

QWidget* StartupPage::Build() {
    BuildTable({QMainWindow::tr("Enabled"), QMainWindow::tr("Name"), QMainWindow::tr("Command")},
               QStringLiteral("StartupTable"), "startupColumnOrder");
    table_->setAccessibleName(QMainWindow::tr("Startup apps"));
    // Column 0 is the Enabled column of the list above, so the two must move together.
    table_->setItemDelegateForColumn(0, new EnabledStateDelegate(table_));
    AttachHeader(ColumnTable::startup);
    return MakeTableWithDetails(table_, details_);
}

std::optional<PageActionButton> StartupPage::ActionButton() const {
    // The page may be asked before Build has made the table, hence the null test; the button is
    // then shown disabled.
    const bool selected = table_ && !table_->selectedItems().isEmpty() && table_->currentRow() >= 0;
    return PageActionButton{QMainWindow::tr("Enable / Disable"), QString(), selected};
}

}  // namespace kavo::host::linux_client
