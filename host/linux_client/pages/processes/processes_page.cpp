#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

#include "host/linux_client/pages/services/services_page.h"
#include "host/linux_client/pages/startup/startup_page.h"
#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/pages/users/users_page.h"
#include "host/linux_client/processes/process_cell_delegate.h"
#include "host/linux_client/processes/process_sort_settings.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

// Design widths of columns 0..11; the Command column takes what is left.
constexpr int kProcessColumnWidths[] = {220, 70, 90, 100, 70, 90, 90, 90, 70, 90, 60, 60};

}  // namespace

// Puts the finished table pages into the page stack in place of their placeholders.
void TaskManagerWindow::InstallTablePages() {
    if (!pageStack_) return;
    pageHooks_.filterProcesses = [this](const QString& text) { ApplyProcessFilter(text); };
    BuildProcessViewButton(this);
    InstallPage(kProcessesPage, BuildProcessesPage());
    auto startup = std::make_unique<StartupPage>(MakePageContext());
    startupPage_ = startup.get();
    AddPage(std::move(startup));
    auto users = std::make_unique<UsersPage>(MakePageContext(), seams_.userSessions);
    usersPage_ = users.get();
    AddPage(std::move(users));
    auto services = std::make_unique<ServicesPage>(MakePageContext());
    servicesPage_ = services.get();
    AddPage(std::move(services));
}

QWidget* TaskManagerWindow::BuildProcessesPage() {
    processView_ = new ProcessTreeView;
    processView_->setObjectName(QStringLiteral("ProcessTree"));
    processModel_ = new ProcessTableModel(processView_);
    processModel_->SetTreeEnabled(textMapState_.processTreeEnabled);
    processModel_->SetSmoothCpu(textMapState_.smoothProcessCpu);
    processModel_->SetHighlightUpdates(liveSettings_.highlightProcessUpdates);
    processProxyModel_ = new ProcessFilterProxyModel(processModel_, processView_);
    processView_->setModel(processProxyModel_);
    processView_->setItemDelegate(new ProcessCellDelegate(processView_));

    processView_->setAlternatingRowColors(false);
    processView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    processView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    processView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    processView_->setRootIsDecorated(true);
    processView_->setItemsExpandable(true);
    processView_->setUniformRowHeights(true);
    QHeaderView* header = processView_->header();
    header->setHighlightSections(false);
    processView_->setSortingEnabled(true);

    // The restored order must stand before sorting refers to sections.
    PersistColumnOrder("processesColumnOrder", header);
    const auto [sortColumn, descending] = ProcessSortFromSettings(liveSettings_);
    processView_->sortByColumn(sortColumn, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    QObject::connect(header, &QHeaderView::sortIndicatorChanged, this,
                     [this](int column, Qt::SortOrder order) {
                         StoreProcessSort(column, order == Qt::DescendingOrder, liveSettings_);
                         RequestSettingsSave();
                     });

    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    const double scale = CurrentDesignMetrics().uiScale;
    for (int column = 0; column < int(std::size(kProcessColumnWidths)); ++column) {
        header->resizeSection(column, int(std::lround(kProcessColumnWidths[column] * scale)));
    }

    processView_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(processView_, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint& point) { ShowProcessesContextMenu(point); });
    QObject::connect(processView_, &QAbstractItemView::doubleClicked, this,
                     [this](const QModelIndex& index) { ProcessRowActivated(index); });
    QObject::connect(processView_, &QTreeView::collapsed, this,
                     [this](const QModelIndex& index) { ProcessRowCollapsed(index, true); });
    QObject::connect(processView_, &QTreeView::expanded, this,
                     [this](const QModelIndex& index) { ProcessRowCollapsed(index, false); });
    QObject::connect(processProxyModel_, &QAbstractItemModel::rowsInserted, this,
                     [this](const QModelIndex& parent, int first, int last) {
                         ExpandInsertedProcessRows(parent, first, last);
                     });
    auto* deleteKey = new QShortcut(QKeySequence::Delete, processView_);
    deleteKey->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(deleteKey, &QShortcut::activated, this, [this] { ProcessDeleteKey(); });

    process_details_pane_ = new DetailPaneWidget;
    QObject::connect(processView_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                     [this] { RefreshProcessDetails(); });
    return MakeTableWithDetails(processView_, process_details_pane_);
}

void TaskManagerWindow::ProcessRowCollapsed(const QModelIndex& index, bool collapsed) {
    // Collapses that filtering causes are not the user's.
    if (!processProxyModel_ || !processProxyModel_->FilterText().isEmpty()) return;
    if (const auto key = processProxyModel_->ProcessKeyAt(index)) {
        if (collapsed)
            collapsed_rows_.processes.insert(*key);
        else
            collapsed_rows_.processes.erase(*key);
        processModel_->SetProcessCollapsed(*key, collapsed);
    } else if (const auto group = processProxyModel_->GroupIdAt(index)) {
        if (collapsed)
            collapsed_rows_.groups.insert(*group);
        else
            collapsed_rows_.groups.erase(*group);
    }
}

void TaskManagerWindow::ProcessRowActivated(const QModelIndex& index) {
    if (!processProxyModel_) return;
    const auto key = processProxyModel_->ProcessKeyAt(index);
    if (!key) return;
    // In tree mode a parent row's double-click belongs to the view: it expands or collapses.
    if (textMapState_.processTreeEnabled && processProxyModel_->rowCount(index) > 0) return;
    ShowProcessInspector(*key);
}

void TaskManagerWindow::ProcessDeleteKey() {
    const auto keys = SelectedProcessKeys();
    if (keys.empty() || !ProcessActionsAvailable()) return;
    if (!ConfirmProcessAction(keys, false)) return;
    QueueForSelection(core::ActionKind::terminate, keys, tr("Terminate"));
}

void TaskManagerWindow::BuildProcessViewButton(QWidget* parent) {
    // The command bar owns the button; the page gives it its menu.
    if (!processViewButton_) {
        processViewButton_ = new QPushButton(tr("&Process View"), parent);
        processViewButton_->setObjectName(QStringLiteral("ProcessViewButton"));
        processViewButton_->hide();
    }
    auto* menu = new QMenu(processViewButton_);
    process_tree_action_ = menu->addAction(tr("Process tree"));
    process_tree_action_->setCheckable(true);
    smooth_cpu_action_ = menu->addAction(tr("Smooth CPU readings"));
    smooth_cpu_action_->setCheckable(true);
    show_exited_action_ = menu->addAction(tr("Show exited processes"));
    show_exited_action_->setCheckable(true);
    menu->addSeparator();
    expand_all_action_ = menu->addAction(tr("Expand all"));
    collapse_all_action_ = menu->addAction(tr("Collapse all"));
    processViewButton_->setMenu(menu);

    // Marks are read from the window each time, so a change by any road shows.
    QObject::connect(menu, &QMenu::aboutToShow, this, [this] {
        process_tree_action_->setChecked(textMapState_.processTreeEnabled);
        smooth_cpu_action_->setChecked(textMapState_.smoothProcessCpu);
        show_exited_action_->setChecked(textMapState_.showExitedProcesses);
        expand_all_action_->setEnabled(textMapState_.processTreeEnabled);
        collapse_all_action_->setEnabled(textMapState_.processTreeEnabled);
    });
    QObject::connect(process_tree_action_, &QAction::triggered, this,
                     [this] { SetProcessTreeEnabled(!textMapState_.processTreeEnabled); });
    QObject::connect(smooth_cpu_action_, &QAction::triggered, this,
                     [this] { SetSmoothProcessCpu(!textMapState_.smoothProcessCpu); });
    QObject::connect(show_exited_action_, &QAction::triggered, this,
                     [this] { SetShowExitedProcesses(!textMapState_.showExitedProcesses); });
    QObject::connect(expand_all_action_, &QAction::triggered, this,
                     [this] { SetAllProcessRowsExpanded(true); });
    QObject::connect(collapse_all_action_, &QAction::triggered, this,
                     [this] { SetAllProcessRowsExpanded(false); });
}

}  // namespace kavo::host::linux_client
