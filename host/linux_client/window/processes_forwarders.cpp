#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/process_details/process_inspector.h"
#include "host/linux_client/processes/process_lookup.h"
#include "host/linux_client/window/task_manager_window.h"

// What the window gives the Processes page beyond a page's context, the window's own refresh
// rule for the page, and the window's names for the page's work, kept as one-line forwarders.
namespace kavo::host::linux_client {

ProcessesPageLinks TaskManagerWindow::MakeProcessesPageLinks() {
    ProcessesPageLinks links;
    links.viewFlags = [this]() -> WindowTextMapState& { return textMapState_; };
    links.refreshFromLatest = [this] {
        if (currentSnapshot_) RefreshProcessesPage(*currentSnapshot_);
    };
    links.showPage = [this](int page) { ShowPage(page); };
    links.clearFilterBox = [this] {
        if (filterBox_ && !filterBox_->text().isEmpty()) filterBox_->clear();
    };
    links.windowPresent = [this] { return IsWindowPresent(); };
    links.excludedOwnPid = [this] { return ExcludedOwnPid(); };
    links.cpuPercentScale = [this] { return cpuPercentScale_; };
    links.actionsAvailable = [this] { return ProcessActionsAvailable(); };
    links.queueAction = [this](std::vector<core::ActionRequest> requests, const QString& text) {
        QueueProcessAction(std::move(requests), text);
    };
    links.showInspector = [this](const core::ProcessKey& key) { ShowProcessInspector(key); };
    links.createSample = [this](const core::ProcessKey& key) { RequestProcessSample(key); };
    links.highlightChanged = [this] { AnimateRankGlow(); };
    return links;
}

ProcessInspectorLinks TaskManagerWindow::MakeProcessInspectorLinks() {
    ProcessInspectorLinks links;
    const PageContext context = MakePageContext();
    links.dialogParent = context.dialogParent;
    links.settings = context.settings;
    links.changeSettings = context.changeSettings;
    links.latestSample = context.latestSample;
    links.requestSample = context.requestSample;
    links.showStatus = context.showStatus;
    links.ask = context.ask;
    links.shuttingDown = context.shuttingDown;
    links.startWorker = context.startWorker;
    links.platformServices = [this] { return platformServices_.get(); };
    links.readStartIdentity = seams_.readProcessStartIdentity;
    links.readSampleFile = seams_.readSampleFile;
    return links;
}

// The page refreshes while it is current; on Summary the top lists stand for it, since both
// present the sample's processes. An automation run refreshes both.
void TaskManagerWindow::RefreshProcessesPage(const core::SystemSnapshot& snapshot) {
    if (!pageStack_ || !ShouldRefreshLive()) return;
    const int page = pageStack_->currentIndex();
    if (!launchOptions_.automation && page != kProcessesPage) {
        if (page == kSummaryPage) RefreshSummaryTopLists(snapshot);
        return;
    }
    if (processesPage_) processesPage_->Refresh(snapshot);
    if (launchOptions_.automation) RefreshSummaryTopLists(snapshot);
}

const core::ProcessSnapshot* TaskManagerWindow::FindProcess(const core::ProcessKey& key) const {
    return linux_client::FindProcess(currentSnapshot_.get(), key);
}
QString TaskManagerWindow::ProcessDisplayName(const core::ProcessKey& key) const {
    return linux_client::ProcessDisplayName(currentSnapshot_.get(), key);
}

ProcessTreeView* TaskManagerWindow::ProcessView() const {
    return processesPage_ ? processesPage_->View() : nullptr;
}
ProcessTableModel* TaskManagerWindow::ProcessModel() const {
    return processesPage_ ? processesPage_->Model() : nullptr;
}
ProcessFilterProxyModel* TaskManagerWindow::ProcessProxyModel() const {
    return processesPage_ ? processesPage_->Proxy() : nullptr;
}
DetailPaneWidget* TaskManagerWindow::ProcessDetailsPane() const {
    return processesPage_ ? processesPage_->DetailsPane() : nullptr;
}
bool TaskManagerWindow::ProcessTableCoherent() const {
    return processesPage_ && processesPage_->TableCoherent();
}
const CollapsedProcessRows& TaskManagerWindow::CollapsedRows() const {
    static const CollapsedProcessRows kNone;
    return processesPage_ ? processesPage_->CollapsedRows() : kNone;
}
QTimer* TaskManagerWindow::ProcessHighlightTimer() const {
    return processesPage_ ? processesPage_->HighlightClock() : nullptr;
}

void TaskManagerWindow::ApplyProcessFilter(const QString& text) {
    if (processesPage_) processesPage_->ApplyFilter(text);
}
std::vector<core::ProcessKey> TaskManagerWindow::SelectedProcessKeys() const {
    return processesPage_ ? processesPage_->SelectedKeys() : std::vector<core::ProcessKey>();
}
void TaskManagerWindow::ShowProcessesContextMenu(const QPoint& point) {
    if (processesPage_) processesPage_->ShowContextMenu(point);
}
ProcessMenuActions TaskManagerWindow::BuildProcessMenu(
    QMenu& menu, bool actionsAvailable, int selectedCount, bool showPercents, bool treeEnabled,
    bool smoothCpu, bool showExited, bool followed,
    const std::optional<ProcessAffinityInfo>& affinity, bool embedded) {
    if (!processesPage_) return {};
    return processesPage_->BuildMenu(menu, actionsAvailable, selectedCount, showPercents,
                                     treeEnabled, smoothCpu, showExited, followed, affinity,
                                     embedded);
}
bool TaskManagerWindow::HandleProcessViewOption(QAction* action, const ProcessMenuActions& a) {
    return processesPage_ && processesPage_->HandleViewOption(action, a);
}
void TaskManagerWindow::RunProcessMenuAction(QAction* action, const ProcessMenuActions& a,
                                             const std::vector<core::ProcessKey>& keys) {
    if (processesPage_) processesPage_->RunMenuAction(action, a, keys);
}
QAction* TaskManagerWindow::RunEmbeddedProcessMenu(QMenu& menu, const core::ProcessKey& key,
                                                   const QPoint& global) {
    return processesPage_ ? processesPage_->RunEmbeddedMenu(menu, key, global) : nullptr;
}
std::vector<core::ProcessKey> TaskManagerWindow::CollectProcessTrees(
    const std::vector<core::ProcessKey>& keys) const {
    return processesPage_ ? processesPage_->CollectTrees(keys) : keys;
}
void TaskManagerWindow::OpenProcessFileLocation(const std::string& executablePath) {
    if (processesPage_) processesPage_->OpenFileLocation(executablePath);
}
void TaskManagerWindow::OpenWebSearch(const QString& text) {
    if (processesPage_) processesPage_->OpenWebSearch(text);
}
void TaskManagerWindow::SetFollowedProcess(std::optional<core::ProcessKey> key) {
    if (processesPage_) processesPage_->SetFollowed(key);
}
void TaskManagerWindow::SetProcessAffinity(const core::ProcessKey& key,
                                           std::optional<std::int32_t> processor) {
    if (processesPage_) processesPage_->SetAffinity(key, processor);
}
void TaskManagerWindow::GoToProcess(const core::ProcessKey& key) {
    if (processesPage_) processesPage_->GoTo(key);
}
void TaskManagerWindow::SetAllProcessRowsExpanded(bool expand) {
    if (processesPage_) processesPage_->SetAllRowsExpanded(expand);
}
void TaskManagerWindow::SetProcessTreeEnabled(bool enabled) {
    if (processesPage_) processesPage_->SetTreeEnabled(enabled);
}
void TaskManagerWindow::SetHighlightProcessUpdates(bool enabled) {
    if (processesPage_) processesPage_->SetHighlightUpdates(enabled);
}
void TaskManagerWindow::RepaintAnimatedProcessCells() {
    if (processesPage_) processesPage_->RepaintAnimatedCells();
}
void TaskManagerWindow::RefreshProcessDetails() {
    if (processesPage_) processesPage_->RefreshDetails();
}
void TaskManagerWindow::ShowProcessInspector(const core::ProcessKey& key) {
    if (inspector_) inspector_->Show(key);
}
void TaskManagerWindow::RefreshProcessInspector() {
    if (inspector_) inspector_->Refresh();
}
void TaskManagerWindow::RequestProcessSample(const core::ProcessKey& key) {
    if (inspector_) inspector_->RequestSample(key);
}
const std::shared_ptr<ProcessInspectorState>& TaskManagerWindow::InspectorState() const {
    static const std::shared_ptr<ProcessInspectorState> kNone;
    return inspector_ ? inspector_->State() : kNone;
}
int TaskManagerWindow::DetailsWorkerCount() const {
    return inspector_ ? inspector_->DetailsWorkerCount() : 0;
}
void TaskManagerWindow::RestoreProcessColumns() {
    if (processesPage_) processesPage_->RestoreColumns();
}
void TaskManagerWindow::ShowProcessColumnMenu(QPoint position) {
    if (processesPage_) processesPage_->ShowColumnMenu(position);
}
void TaskManagerWindow::SetProcessColumnHidden(int column, bool hidden) {
    if (processesPage_) processesPage_->SetColumnHidden(column, hidden);
}
void TaskManagerWindow::SaveProcessColumnWidth(int logicalIndex, int oldSize, int newSize) {
    if (processesPage_) processesPage_->SaveColumnWidth(logicalIndex, oldSize, newSize);
}

}  // namespace kavo::host::linux_client
