#include <unistd.h>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStackedWidget>
#include <algorithm>
#include <map>

#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kSummaryPage = 0;
constexpr int kProcessesPage = 2;

// The own process is left out of the list unless the user asked to see it.
std::optional<std::int32_t> ExcludedOwnPid(const core::SettingsRecord& settings) {
    if (settings.showSelfInReports) return std::nullopt;
    return static_cast<std::int32_t>(::getpid());
}

void SelectOnly(QAbstractItemView* view, const QModelIndex& index) {
    view->setCurrentIndex(index);
    view->selectionModel()->select(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace

std::vector<DefaultCollapseCandidate> ComputeDefaultCollapseCandidates(
    const std::vector<core::ProcessSnapshot>& processes) {
    std::map<core::ProcessKey, std::int32_t> classes;
    for (const auto& process : processes)
        classes.emplace(process.key, static_cast<std::int32_t>(process.processClass));
    ProcessKeySet sameClassParents;
    ProcessKeySet backgroundParents;
    for (const auto& process : processes) {
        if (!process.parent) continue;
        const auto parent = classes.find(*process.parent);
        if (parent == classes.end()) continue;
        if (parent->second != static_cast<std::int32_t>(process.processClass)) continue;
        sameClassParents.insert(parent->first);
        if (parent->second == 1) backgroundParents.insert(parent->first);
    }
    std::vector<DefaultCollapseCandidate> candidates;
    for (const auto& process : processes) {
        const auto processClass = static_cast<std::int32_t>(process.processClass);
        if (processClass != 0 && !sameClassParents.contains(process.key)) continue;
        candidates.push_back(
            {process.key, processClass, backgroundParents.contains(process.key)});
    }
    return candidates;
}

const CollapsedProcessRows& TaskManagerWindow::EffectiveCollapsedRows() const {
    // Filtered trees show everything expanded.
    static const CollapsedProcessRows kNone;
    if (process_proxy_model_ && !process_proxy_model_->FilterText().isEmpty()) return kNone;
    return collapsed_rows_;
}

void TaskManagerWindow::RefreshProcessesPage(const core::SystemSnapshot& snapshot) {
    if (!pageStack_ || !isVisible()) return;
    const int page = pageStack_->currentIndex();
    if (!launchOptions_.automation && page != kProcessesPage) {
        // The Summary page's top lists arrive with the Summary panels.
        (void)kSummaryPage;
        return;
    }
    if (!process_view_ || !process_model_ || !process_proxy_model_) return;

    const bool autoScroll = process_view_->hasAutoScroll();
    process_view_->setAutoScroll(false);
    const auto currentKey = process_proxy_model_->ProcessKeyAt(process_view_->currentIndex());

    ProcessKeySet present;
    for (const auto& process : snapshot.processes) present.insert(process.key);
    for (const auto& process : snapshot.recentlyExited) present.insert(process.key);
    const auto candidates = ComputeDefaultCollapseCandidates(snapshot.processes);
    std::erase_if(seen_process_keys_, [&present](const auto& key) { return !present.contains(key); });
    for (const auto& candidate : candidates) {
        if (!present.contains(candidate.key)) continue;
        if (!seen_process_keys_.insert(candidate.key).second) continue;
        if (candidate.processClass == 0 ||
            (candidate.processClass == 1 && candidate.hasBackgroundChild)) {
            collapsed_rows_.processes.insert(candidate.key);
        }
    }

    process_model_->SetExcludedPid(ExcludedOwnPid(liveSettings_));
    process_model_->SetHideKernelThreads(liveSettings_.hideKernelThreads);
    process_model_->SetCollapsedRows(EffectiveCollapsedRows().processes);
    if (textMapState_.showExitedProcesses)
        process_model_->SetRecentlyExited(snapshot.recentlyExited, snapshot.sampledAt);
    else
        process_model_->SetRecentlyExited({}, snapshot.sampledAt);
    const double processors =
        liveSettings_.perCoreCpuStatistics ? std::max<double>(snapshot.system.logicalProcessorCount, 1) : 1;
    process_model_->SetCpuPercentCeiling(std::max(100.0 * processors, 100.0));

    const bool structureChanged = process_model_->UpdateFromSnapshot(snapshot);

    process_table_refreshed_ = true;
    process_table_coherent_ =
        std::int64_t(snapshot.processes.size()) ==
        std::int64_t(process_model_->ProcessRowCount()) - process_model_->ExitedRowCount() +
            process_model_->ExcludedProcessCount();

    std::erase_if(collapsed_rows_.processes, [this](const auto& key) {
        return !process_model_->IndexOfProcess(key).isValid();
    });
    process_model_->SetCollapsedRows(EffectiveCollapsedRows().processes);

    if (structureChanged) {
        ApplyProcessTreeExpansion({});
    } else {
        if (!process_proxy_model_->FilterText().isEmpty()) process_proxy_model_->RefreshFilter();
        const QHeaderView* header = process_view_->header();
        process_proxy_model_->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    }

    const auto followed = process_model_->FollowedProcess();
    if (followed && (!process_model_->IndexOfProcess(*followed).isValid() ||
                     process_model_->IsExitedProcess(*followed))) {
        process_model_->SetFollowedProcess(std::nullopt);
    }

    std::optional<core::ProcessKey> target = process_model_->FollowedProcess();
    if (!target && structureChanged) target = currentKey;
    if (target) {
        const QModelIndex index = process_proxy_model_->IndexOfProcess(*target);
        if (index.isValid()) {
            SelectOnly(process_view_, index);
            if (process_model_->FollowedProcess()) process_view_->scrollTo(index);
        }
    }
    process_view_->setAutoScroll(autoScroll);
}

bool TaskManagerWindow::IsRowCollapsedByUser(const QModelIndex& index) const {
    if (!process_proxy_model_ || !process_proxy_model_->FilterText().isEmpty()) return false;
    if (const auto key = process_proxy_model_->ProcessKeyAt(index))
        return collapsed_rows_.processes.contains(*key);
    if (const auto group = process_proxy_model_->GroupIdAt(index))
        return collapsed_rows_.groups.contains(*group);
    return false;
}

void TaskManagerWindow::ApplyProcessTreeExpansion(const QModelIndex& parent) {
    if (!process_proxy_model_ || !process_view_) return;
    const int rows = process_proxy_model_->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = process_proxy_model_->index(row, 0, parent);
        if (process_proxy_model_->rowCount(index) == 0) continue;
        process_view_->setExpanded(index, !IsRowCollapsedByUser(index));
        ApplyProcessTreeExpansion(index);
    }
}

void TaskManagerWindow::ExpandInsertedProcessRows(const QModelIndex& parent, int first, int last) {
    if (!process_proxy_model_ || !process_view_) return;
    if (parent.isValid() && !IsRowCollapsedByUser(parent)) process_view_->setExpanded(parent, true);
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = process_proxy_model_->index(row, 0, parent);
        if (process_proxy_model_->rowCount(index) == 0) continue;
        if (!IsRowCollapsedByUser(index)) process_view_->setExpanded(index, true);
        ApplyProcessTreeExpansion(index);
    }
}

void TaskManagerWindow::ApplyProcessFilter(const QString& text) {
    if (!process_proxy_model_ || !process_view_) return;
    const auto currentKey = process_proxy_model_->ProcessKeyAt(process_view_->currentIndex());
    const bool clearing = !process_proxy_model_->FilterText().isEmpty() && text.trimmed().isEmpty();
    process_proxy_model_->SetFilterText(text);
    process_model_->SetCollapsedRows(EffectiveCollapsedRows().processes);
    ApplyProcessTreeExpansion({});
    if (!currentKey) return;
    const QModelIndex index = process_proxy_model_->IndexOfProcess(*currentKey);
    if (!index.isValid()) return;
    SelectOnly(process_view_, index);
    // After the filter is cleared the row is shown where it now stands; while filtering the
    // view stays put.
    if (clearing) {
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            process_view_->setExpanded(up, true);
        process_view_->scrollTo(index);
    }
}

}  // namespace kavo::host::linux_client
