/*
 * Builds the page's widgets and answers what is selected, what state it shows and whether it can
 * be toggled. The table and the unreadable notice share one stack, of which one is visible at a
 * time. Table row n stands for rows_[n], which is how a selection becomes a service.
 * DisplayedState lays the pending requests over the sampled state, and the action button follows
 * that combined state.
 */
#include "host/linux_client/pages/services/services_page.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QStackedWidget>
#include <QTableWidget>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/widgets/detail_pane_widget.h"
#include "host/linux_client/widgets/service_toggle_delegate.h"

namespace kavo::host::linux_client {

ServicesPage::ServicesPage(PageContext context)
    : CataloguePage(std::move(context), kServicesPage, "services",
                    QT_TRANSLATE_NOOP("QMainWindow", "Filter services")) {}

// The worker is told to stop before it is joined, so a request in flight ends its bus call
// within the call's own timeout.
ServicesPage::~ServicesPage() {
    worker_.Stop();
    worker_.Join();
}

// A clock set on the page wins over the context's, and the steady clock is the fallback. Deadlines
// must be both set and checked through here, or they would compare two different clocks.
std::chrono::steady_clock::time_point ServicesPage::Now() const {
    if (clock_) return clock_();
    return context_.clock ? context_.clock() : std::chrono::steady_clock::now();
}

QWidget* ServicesPage::Build() {
    BuildTable({QMainWindow::tr("Running"), QMainWindow::tr("Name"), QMainWindow::tr("PID"),
                QMainWindow::tr("Description")},
               QStringLiteral("ServicesTable"), "servicesColumnOrder");
    table_->setAccessibleName(QMainWindow::tr("Services"));
    // Column 0 is "Running". ToggleSelectedService takes no row and works on the selection, hence
    // the wrapper around the callback.
    table_->setItemDelegateForColumn(
        0, new ServiceToggleDelegate(
               table_, ToggleWhenCurrentRow(table_, [this] { ToggleSelectedService(); })));
    auto* unreadable =
        new QLabel(QMainWindow::tr("Services cannot read the service manager this system runs. "
                                   "It reads systemd, SysVinit, OpenRC and runit."));
    unreadable->setObjectName(QStringLiteral("ServiceManagerUnreadable"));
    unreadable->setAlignment(Qt::AlignCenter);
    unreadable->setWordWrap(true);
    unreadable->setForegroundRole(QPalette::PlaceholderText);
    stack_ = new QStackedWidget;
    // The order fixes the indexes: 0 is the table with its details, 1 the notice.
    // ShowsUnreadableNotice relies on the 1.
    stack_->addWidget(MakeTableWithDetails(table_, details_));
    stack_->addWidget(unreadable);
    AttachHeader(ColumnTable::services);
    return stack_;
}

bool ServicesPage::ShowsUnreadableNotice() const { return stack_ && stack_->currentIndex() == 1; }

// The pointer leads into rows_ and is good only until the rows are rebuilt; copy the service
// before queueing anything. The selection is checked first because a table can keep a current row
// with nothing selected. The range check covers a table longer than rows_: row 5 with five
// services gives null.
const core::ServiceSnapshot* ServicesPage::SelectedService() const {
    if (!table_ || table_->selectedItems().isEmpty()) return nullptr;
    const int row = table_->currentRow();
    if (row < 0 || std::size_t(row) >= rows_.size()) return nullptr;
    return &rows_[std::size_t(row)];
}

// Starts out disabled and without a tool tip, which is also the answer when nothing is selected.
std::optional<PageActionButton> ServicesPage::ActionButton() const {
    PageActionButton button{QMainWindow::tr("Start / Stop"), QString(), false};
    if (const core::ServiceSnapshot* service = SelectedService()) {
        if (service->unitName.empty()) {
            button.toolTip = QMainWindow::tr("Starting and stopping services needs systemd.");
        } else {
            // A pending unit shows as starting or stopping, so the button stays disabled until its
            // request settles.
            const core::ServiceState state = DisplayedState(*service);
            button.enabled =
                state == core::ServiceState::running || state == core::ServiceState::stopped;
        }
    }
    return button;
}

// Only action 1, stop, reads as stopping; 0 and 2 both read as starting, so a restart shows
// "starting" from the outset.
core::ServiceState ServicesPage::DisplayedState(const core::ServiceSnapshot& service) const {
    const auto pending = pending_.find(service.unitName);
    if (pending == pending_.end()) return service.state;
    return pending->second.action == 1 ? core::ServiceState::stopping
                                       : core::ServiceState::starting;
}

void ServicesPage::StartWorkers() {
    // The body captures this, so the thread has to be joined before the page's members go; the
    // destructor sees to that.
    worker_.StartWith(context_.startWorker,
                      [this](std::stop_token stop) { WorkerBody(std::move(stop)); });
}

}  // namespace kavo::host::linux_client
