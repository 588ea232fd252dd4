#include <unistd.h>

#include <QItemSelectionModel>
#include <QLineEdit>
#include <map>

#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {


const char* BoolText(bool value) { return value ? "true" : "false"; }

}  // namespace

void TaskManagerWindow::GoToProcess(const core::ProcessKey& key) {
    if (filterBox_ && !filterBox_->text().isEmpty()) filterBox_->clear();
    ApplyProcessFilter(QString());
    if (currentSnapshot_) {
        std::map<core::ProcessKey, const core::ProcessSnapshot*> live;
        for (const auto& process : currentSnapshot_->processes) live.emplace(process.key, &process);
        // Open the path to the process; the walk ends where a parent is not listed, and a
        // parent cycle ends it too.
        ProcessKeySet walked;
        auto at = live.find(key);
        while (at != live.end() && at->second->parent && walked.insert(at->first).second) {
            at = live.find(*at->second->parent);
            if (at != live.end()) collapsed_rows_.processes.erase(at->first);
        }
        if (processModel_) processModel_->SetCollapsedRows(collapsed_rows_.processes);
    }
    ShowPage(kProcessesPage);
    if (!processProxyModel_ || !processView_) return;
    // Row shapes follow the new collapse state only after the model refreshes.
    if (currentSnapshot_) RefreshProcessesPage(*currentSnapshot_);
    const QModelIndex index = processProxyModel_->IndexOfProcess(key);
    if (index.isValid()) {
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            processView_->setExpanded(up, true);
        processView_->setCurrentIndex(index);
        processView_->selectionModel()->select(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        processView_->scrollTo(index);
        return;
    }
    if (OfferToRevealProcess(key)) GoToProcess(key);
}

bool TaskManagerWindow::OfferToRevealProcess(const core::ProcessKey& key) {
    const QString title = tr("Go to details");
    const core::ProcessSnapshot* process = nullptr;
    if (currentSnapshot_) {
        for (const auto& candidate : currentSnapshot_->processes) {
            if (candidate.key == key) {
                process = &candidate;
                break;
            }
        }
    }
    if (!process) {
        Ask(PromptKind::information, title,
            tr("That process has exited or its process ID was reused."));
        return false;
    }
    // The Settings page's switches own these options; until that page lands the change is
    // made here with the same effect: stored, saved and shown at once.
    if (key.pid == static_cast<std::uint32_t>(::getpid()) && !liveSettings_.showSelfInReports) {
        if (!Ask(PromptKind::question, title,
                 tr("KAVO does not list itself on Processes while Show KAVO in Report is off. "
                    "Turn it on?")))
            return false;
        liveSettings_.showSelfInReports = true;
        RequestSettingsSave();
        if (currentSnapshot_) RefreshProcessesPage(*currentSnapshot_);
        return true;
    }
    if (process->kernelThread && liveSettings_.hideKernelThreads) {
        if (!Ask(PromptKind::question, title,
                 tr("Processes does not list kernel threads while Hide Kernel Threads is on. "
                    "Turn it off?")))
            return false;
        liveSettings_.hideKernelThreads = false;
        RequestSettingsSave();
        if (currentSnapshot_) RefreshProcessesPage(*currentSnapshot_);
        return true;
    }
    return false;
}

void TaskManagerWindow::CollectCollapsibleRows(const QModelIndex& parent,
                                               CollapsedProcessRows& rows) const {
    const int count = processProxyModel_->rowCount(parent);
    for (int row = 0; row < count; ++row) {
        const QModelIndex index = processProxyModel_->index(row, 0, parent);
        if (processProxyModel_->rowCount(index) == 0) continue;
        if (const auto key = processProxyModel_->ProcessKeyAt(index))
            rows.processes.insert(*key);
        else if (const auto group = processProxyModel_->GroupIdAt(index))
            rows.groups.insert(*group);
        CollectCollapsibleRows(index, rows);
    }
}

void TaskManagerWindow::SetAllProcessRowsExpanded(bool expand) {
    if (!textMapState_.processTreeEnabled || !processView_ || !processProxyModel_) return;
    collapsed_rows_ = {};
    if (expand) {
        processModel_->SetCollapsedRows(collapsed_rows_.processes);
        processView_->expandAll();
        return;
    }
    CollapsedProcessRows rows;
    CollectCollapsibleRows({}, rows);
    processModel_->SetCollapsedRows(rows.processes);
    processView_->collapseAll();
    // collapseAll does not report each row, so the remembered sets are written here.
    collapsed_rows_ = std::move(rows);
}

void TaskManagerWindow::SetProcessTreeEnabled(bool enabled) {
    if (textMapState_.processTreeEnabled == enabled) return;
    textMapState_.processTreeEnabled = enabled;
    liveSettings_.extraStrings["processTreeEnabled"] = BoolText(enabled);
    RequestSettingsSave();
    if (processModel_) processModel_->SetTreeEnabled(enabled);
    if (currentSnapshot_) RefreshProcessesPage(*currentSnapshot_);
}

void TaskManagerWindow::SetSmoothProcessCpu(bool enabled) {
    if (textMapState_.smoothProcessCpu == enabled) return;
    textMapState_.smoothProcessCpu = enabled;
    liveSettings_.extraStrings["smoothProcessCPU"] = BoolText(enabled);
    RequestSettingsSave();
    if (processModel_) processModel_->SetSmoothCpu(enabled);
}

void TaskManagerWindow::SetShowExitedProcesses(bool enabled) {
    if (textMapState_.showExitedProcesses == enabled) return;
    textMapState_.showExitedProcesses = enabled;
    liveSettings_.extraStrings["showExitedProcesses"] = BoolText(enabled);
    RequestSettingsSave();
    if (currentSnapshot_) RefreshProcessesPage(*currentSnapshot_);
}

void TaskManagerWindow::SetHighlightProcessUpdates(bool enabled) {
    if (liveSettings_.highlightProcessUpdates == enabled) return;
    liveSettings_.highlightProcessUpdates = enabled;
    RequestSettingsSave();
    if (processModel_) processModel_->SetHighlightUpdates(enabled);
    if (processView_) processView_->viewport()->update();
    // The Summary glow clock stops or resumes at once.
    AnimateRankGlow();
}

}  // namespace kavo::host::linux_client
