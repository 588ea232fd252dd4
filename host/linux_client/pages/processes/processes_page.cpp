/*
 * Assembles the Processes table and routes its signals to the page, the process menu and the
 * settings. Small wrappers stand between that code and the window's callbacks and decide what an
 * unset one means. Build connects the model, proxy and view first, then restores column order and
 * sorting, and only then listens for the user's changes. Rows the user collapses are recorded in
 * the page's collapsed sets, from which refreshes expand the tree again. View options live in the
 * shared stored flags, not in the menu that shows them.
 */
#include "host/linux_client/pages/processes/processes_page.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cmath>

#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/processes/process_cell.h"
#include "host/linux_client/processes/process_cell_delegate.h"
#include "host/linux_client/processes/process_lookup.h"
#include "host/linux_client/processes/process_sort_settings.h"

namespace kavo::host::linux_client {

void ProcessesPage::ApplyAppearance() { columns_.ApplyDefaultColumnWidths(); }

ProcessesPage::ProcessesPage(PageContext context, ProcessesPageLinks links)
    : context_(std::move(context)), links_(std::move(links)) {}

int ProcessesPage::Index() const { return kProcessesPage; }

// Without an ask callback the answer is yes, so the caller goes ahead unprompted.
bool ProcessesPage::Ask(PromptKind kind, const QString& title, const QString& text) {
    return context_.ask ? context_.ask(kind, title, text) : true;
}

void ProcessesPage::ShowStatus(const QString& text) {
    if (context_.showStatus) context_.showStatus(text);
}

void ProcessesPage::SaveSettings(const std::function<void(core::SettingsRecord&)>& change) {
    // Unlike the prompt and status callbacks, this one is not checked first: the context has to
    // supply it, as calling an empty std::function throws.
    context_.changeSettings(change);
}

// Null means there is no sample to read yet or no source for one; a caller that reads the snapshot
// should hold the returned pointer while it does.
std::shared_ptr<const core::SystemSnapshot> ProcessesPage::Latest() const {
    return context_.latestSample ? context_.latestSample() : nullptr;
}

const core::ProcessSnapshot* ProcessesPage::Find(const core::ProcessKey& key) const {
    return FindProcess(Latest().get(), key);
}

QString ProcessesPage::DisplayName(const core::ProcessKey& key) const {
    return ProcessDisplayName(Latest().get(), key);
}

// Three sources are tried in turn: the window's link, the invoking user, then the password entry
// of the effective uid. The name is empty when that last lookup finds nothing.
QString ProcessesPage::CallerUserName() const {
    if (links_.callerUserName) return links_.callerUserName();
    const InvokingUserInfo& invoking = InvokingUser();
    if (invoking.hasValue) return QString::fromStdString(invoking.userName);
    const std::optional<PasswdEntry> own = LookupPasswdEntryByUid(::geteuid());
    return own ? QString::fromStdString(own->userName) : QString();
}

bool ProcessesPage::ActionsAvailable() const {
    // An unset link counts as unavailable, which makes the Delete key do nothing.
    return links_.actionsAvailable && links_.actionsAvailable();
}

QAction* ProcessesPage::ExecMenu(QMenu& menu, const QPoint& global) {
    // Either way the result is the chosen action, and QMenu::exec gives null when the menu is
    // dismissed.
    return context_.execMenu ? context_.execMenu(menu, global) : menu.exec(global);
}

QWidget* ProcessesPage::Build() {
    view_ = new ProcessTreeView;
    view_->setObjectName(QStringLiteral("ProcessTree"));
    view_->setAccessibleName(QMainWindow::tr("Processes"));
    model_ = new ProcessTableModel(view_);
    // The options are set before the proxy and view are attached, so the table starts out in the
    // stored mode.
    model_->SetTreeEnabled(Flags().processTreeEnabled);
    model_->SetSmoothCpu(Flags().smoothProcessCpu);
    model_->SetHighlightUpdates(Settings().highlightProcessUpdates);
    proxy_ = new ProcessFilterProxyModel(model_, view_);
    view_->setModel(proxy_);
    view_->setItemDelegate(new ProcessCellDelegate(view_));
    WatchTableShown();

    view_->setAlternatingRowColors(false);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setRootIsDecorated(true);
    // Indentation and branch marks stay with the Name column (the model's first) wherever the
    // user drags it, rather than with whichever column is shown first.
    view_->setTreePosition(0);
    view_->setItemsExpandable(true);
    // Lets Qt measure one row and reuse its height for the rest, which matters in a long list; it
    // requires all rows to be equally high.
    view_->setUniformRowHeights(true);
    QHeaderView* header = view_->header();
    header->setHighlightSections(false);
    view_->setSortingEnabled(true);

    // The restored order must stand before sorting refers to sections.
    if (context_.persistColumnOrder) context_.persistColumnOrder("processesColumnOrder", header);
    const auto [sortColumn, descending] = ProcessSortFromSettings(Settings());
    // The stored sort is applied before the signal below is connected, so restoring it is not
    // saved back as a user's change.
    view_->sortByColumn(sortColumn, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    QObject::connect(header, &QHeaderView::sortIndicatorChanged, &lifetime_,
                     [this](int column, Qt::SortOrder order) {
                         // The inner function captures column and order by reference, so it must
                         // be run before SaveSettings returns.
                         SaveSettings([&](core::SettingsRecord& settings) {
                             StoreProcessSort(column, order == Qt::DescendingOrder, settings);
                         });
                     });

    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    columns_.ApplyDefaultColumnWidths();

    // The view emits customContextMenuRequested only under this policy.
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view_, &QWidget::customContextMenuRequested, &lifetime_,
                     [this](const QPoint& point) { menu_.ShowContextMenu(point); });
    QObject::connect(view_, &QAbstractItemView::doubleClicked, &lifetime_,
                     [this](const QModelIndex& index) { RowActivated(index); });
    // Both signals also fire when code calls setExpanded, not just on a click. Outside a filter,
    // ApplyTreeExpansion sets rows to the state already recorded, so hearing it back changes
    // nothing.
    QObject::connect(view_, &QTreeView::collapsed, &lifetime_,
                     [this](const QModelIndex& index) { RowCollapsed(index, true); });
    QObject::connect(view_, &QTreeView::expanded, &lifetime_,
                     [this](const QModelIndex& index) { RowCollapsed(index, false); });
    // Connected after setModel, so the view has already handled the insertion when this slot
    // expands the new rows.
    QObject::connect(proxy_, &QAbstractItemModel::rowsInserted, &lifetime_,
                     [this](const QModelIndex& parent, int first, int last) {
                         ExpandInsertedRows(parent, first, last);
                     });
    auto* deleteKey = new QShortcut(QKeySequence::Delete, view_);
    // Limits Delete to when the tree or a child of it has the focus, leaving the key to text boxes
    // elsewhere in the window.
    deleteKey->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(deleteKey, &QShortcut::activated, &lifetime_, [this] { menu_.DeleteKey(); });

    detailsPane_ = new DetailPaneWidget;
    // The selection model exists only since setModel, and another setModel call would replace it
    // and leave this connection on the old one. The details pane is created first because the slot
    // refreshes it.
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, &lifetime_,
                     [this] { RefreshDetails(); });
    return MakeTableWithDetails(view_, detailsPane_);
}

// Keeps the collapsed sets in step with the view. Expanding a row removes its entry, so revealing
// a row by opening its ancestors after a filter is cleared also forgets that they were collapsed.
void ProcessesPage::RowCollapsed(const QModelIndex& index, bool collapsed) {
    // Collapses that filtering causes are not the user's.
    if (!proxy_ || !proxy_->FilterText().isEmpty()) return;
    if (const auto key = proxy_->ProcessKeyAt(index)) {
        if (collapsed)
            collapsedRows_.processes.insert(*key);
        else
            collapsedRows_.processes.erase(*key);
        // The model is told about processes only; a collapsed group heading is remembered by the
        // page alone.
        model_->SetProcessCollapsed(*key, collapsed);
    } else if (const auto group = proxy_->GroupIdAt(index)) {
        if (collapsed)
            collapsedRows_.groups.insert(*group);
        else
            collapsedRows_.groups.erase(*group);
    }
}

void ProcessesPage::RowActivated(const QModelIndex& index) {
    if (!proxy_) return;
    const auto key = proxy_->ProcessKeyAt(index);
    // Rows without a process key, such as group headings, have nothing to inspect.
    if (!key) return;
    // In tree mode a parent row's double-click belongs to the view: it expands or collapses.
    if (Flags().processTreeEnabled && proxy_->rowCount(index) > 0) return;
    if (links_.showInspector) links_.showInspector(*key);
}

void ProcessMenu::DeleteKey() {
    // The keys are read once, so what was confirmed is exactly what is queued even if the
    // selection changes while the question is open.
    const auto keys = page_.SelectedKeys();
    if (keys.empty() || !page_.ActionsAvailable()) return;
    if (!ConfirmAction(keys, false)) return;
    QueueForSelection(core::ActionKind::terminate, keys, QMainWindow::tr("Terminate"));
}

void ProcessesPage::AttachViewMenu(QPushButton* button) {
    viewButton_ = button;
    menu_.AttachViewMenu(button);
}

// Builds the view options menu. The check marks are only a display: each switch inverts the stored
// flag when chosen, and the marks are set anew whenever the menu opens.
void ProcessMenu::AttachViewMenu(QPushButton* button) {
    auto* menu = new QMenu(button);
    QAction* tree = menu->addAction(QMainWindow::tr("Process tree"));
    tree->setCheckable(true);
    QAction* smooth = menu->addAction(QMainWindow::tr("Smooth CPU readings"));
    smooth->setCheckable(true);
    QAction* exited = menu->addAction(QMainWindow::tr("Show exited processes"));
    exited->setCheckable(true);
    menu->addSeparator();
    QAction* expandAll = menu->addAction(QMainWindow::tr("Expand all"));
    QAction* collapseAll = menu->addAction(QMainWindow::tr("Collapse all"));
    button->setMenu(menu);

    // Marks are read from the stored flags each time, so a change by any road shows.
    QObject::connect(menu, &QMenu::aboutToShow, &page_.lifetime_,
                     [this, tree, smooth, exited, expandAll, collapseAll] {
                         const StoredViewFlags& flags = page_.Flags();
                         tree->setChecked(flags.processTreeEnabled);
                         smooth->setChecked(flags.smoothProcessCpu);
                         exited->setChecked(flags.showExitedProcesses);
                         // Without the tree there are no process branches to open or close, so
                         // both entries are greyed out.
                         expandAll->setEnabled(flags.processTreeEnabled);
                         collapseAll->setEnabled(flags.processTreeEnabled);
                     });
    // Uses triggered rather than toggled because the setChecked calls above emit toggled as well
    // and would flip the options just by opening the menu. With the stored flag false, a click
    // asks for true whatever the mark shows.
    QObject::connect(tree, &QAction::triggered, &page_.lifetime_,
                     [this] { SetTreeEnabled(!page_.Flags().processTreeEnabled); });
    QObject::connect(smooth, &QAction::triggered, &page_.lifetime_,
                     [this] { SetSmoothCpu(!page_.Flags().smoothProcessCpu); });
    QObject::connect(exited, &QAction::triggered, &page_.lifetime_,
                     [this] { SetShowExited(!page_.Flags().showExitedProcesses); });
    // These two act on the rows at once and change no stored view flag here.
    QObject::connect(expandAll, &QAction::triggered, &page_.lifetime_,
                     [this] { page_.SetAllRowsExpanded(true); });
    QObject::connect(collapseAll, &QAction::triggered, &page_.lifetime_,
                     [this] { page_.SetAllRowsExpanded(false); });
}

}  // namespace kavo::host::linux_client
