#include <unistd.h>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStackedWidget>
#include <algorithm>
#include <map>

#include "host/linux_client/processes/process_filter_proxy.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

// A proxy row can have children only where its source row has: asking the source first spares
// the proxy from mapping the children of every new leaf row.
bool ProcessesRefreshHasChildren(const ProcessFilterProxyModel& proxy, const QModelIndex& index) {
    const QModelIndex source = proxy.mapToSource(index);
    if (proxy.sourceModel()->rowCount(source) == 0) return false;
    return proxy.rowCount(index) != 0;
}

void SelectOnly(QAbstractItemView* view, const QModelIndex& index) {
    view->setCurrentIndex(index);
    view->selectionModel()->select(index,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace

std::vector<DefaultCollapseCandidate> ComputeDefaultCollapseCandidates(
    const std::vector<core::ProcessSnapshot>& processes) {
    // Sorted vectors rather than node containers: this runs over every process of every sample.
    struct KeyClass {
        core::ProcessKey key;
        std::int32_t processClass;
    };
    const auto byKey = [](const auto& a, const auto& b) {
        return core::ProcessKeyLess{}(a.key, b.key);
    };
    std::vector<KeyClass> classes;
    classes.reserve(processes.size());
    for (const auto& process : processes)
        classes.push_back({process.key, static_cast<std::int32_t>(process.processClass)});
    // The first record of a repeated key wins.
    std::stable_sort(classes.begin(), classes.end(), byKey);
    classes.erase(std::unique(classes.begin(), classes.end(),
                              [](const KeyClass& a, const KeyClass& b) { return a.key == b.key; }),
                  classes.end());
    const auto classOf = [&](const core::ProcessKey& key) -> const KeyClass* {
        const auto found = std::lower_bound(classes.begin(), classes.end(), key,
                                            [](const KeyClass& a, const core::ProcessKey& b) {
                                                return core::ProcessKeyLess{}(a.key, b);
                                            });
        return found != classes.end() && found->key == key ? &*found : nullptr;
    };
    // Parents with a same-class child, and whether that class is background.
    std::vector<std::pair<core::ProcessKey, bool>> parents;
    for (const auto& process : processes) {
        if (!process.parent) continue;
        const KeyClass* parent = classOf(*process.parent);
        if (!parent || parent->processClass != static_cast<std::int32_t>(process.processClass))
            continue;
        parents.emplace_back(parent->key, parent->processClass == 1);
    }
    std::sort(parents.begin(), parents.end(), [](const auto& a, const auto& b) {
        return core::ProcessKeyLess{}(a.first, b.first);
    });
    const auto parentOf = [&](const core::ProcessKey& key) {
        const auto found = std::lower_bound(parents.begin(), parents.end(), key,
                                            [](const auto& a, const core::ProcessKey& b) {
                                                return core::ProcessKeyLess{}(a.first, b);
                                            });
        return found != parents.end() && found->first == key ? &*found : nullptr;
    };
    std::vector<DefaultCollapseCandidate> candidates;
    for (const auto& process : processes) {
        const auto processClass = static_cast<std::int32_t>(process.processClass);
        const auto* parent = parentOf(process.key);
        if (processClass != 0 && !parent) continue;
        candidates.push_back({process.key, processClass, parent && parent->second});
    }
    return candidates;
}

const CollapsedProcessRows& TaskManagerWindow::EffectiveCollapsedRows() const {
    // Filtered trees show everything expanded.
    static const CollapsedProcessRows kNone;
    if (processProxyModel_ && !processProxyModel_->FilterText().isEmpty()) return kNone;
    return collapsed_rows_;
}

void TaskManagerWindow::RefreshProcessesPage(const core::SystemSnapshot& snapshot) {
    if (!pageStack_ || !ShouldRefreshLive()) return;
    const int page = pageStack_->currentIndex();
    if (!launchOptions_.automation && page != kProcessesPage) {
        // Both present the sample's processes: on Summary its top lists stand for this page.
        if (page == kSummaryPage) RefreshSummaryTopLists(snapshot);
        return;
    }
    if (!processView_ || !processModel_ || !processProxyModel_) {
        if (launchOptions_.automation) RefreshSummaryTopLists(snapshot);
        return;
    }

    const bool autoScroll = processView_->hasAutoScroll();
    processView_->setAutoScroll(false);
    const auto currentKey = processProxyModel_->ProcessKeyAt(processView_->currentIndex());

    std::vector<core::ProcessKey> present;
    present.reserve(snapshot.processes.size() + snapshot.recentlyExited.size());
    for (const auto& process : snapshot.processes) present.push_back(process.key);
    for (const auto& process : snapshot.recentlyExited) present.push_back(process.key);
    std::sort(present.begin(), present.end(), core::ProcessKeyLess{});
    const auto isPresent = [&present](const core::ProcessKey& key) {
        return std::binary_search(present.begin(), present.end(), key, core::ProcessKeyLess{});
    };
    const auto candidates = ComputeDefaultCollapseCandidates(snapshot.processes);
    std::erase_if(seen_process_keys_, [&](const auto& key) { return !isPresent(key); });
    for (const auto& candidate : candidates) {
        if (!isPresent(candidate.key)) continue;
        if (!seen_process_keys_.insert(candidate.key).second) continue;
        if (candidate.processClass == 0 ||
            (candidate.processClass == 1 && candidate.hasBackgroundChild)) {
            collapsed_rows_.processes.insert(candidate.key);
        }
    }

    processModel_->SetExcludedPid(ExcludedOwnPid());
    processModel_->SetHideKernelThreads(liveSettings_.hideKernelThreads);
    processModel_->SetCollapsedRows(EffectiveCollapsedRows().processes);
    if (textMapState_.showExitedProcesses)
        processModel_->SetRecentlyExited(snapshot.recentlyExited, snapshot.sampledAt);
    else
        processModel_->SetRecentlyExited({}, snapshot.sampledAt);
    // Per-core percentages above 100 are not clipped.
    processModel_->SetCpuPercentCeiling(std::max(100.0 * cpuPercentScale_, 100.0));

    const bool structureChanged = processModel_->UpdateFromSnapshot(snapshot);

    process_table_refreshed_ = true;
    process_table_coherent_ =
        std::int64_t(snapshot.processes.size()) == std::int64_t(processModel_->ProcessRowCount()) -
                                                       processModel_->ExitedRowCount() +
                                                       processModel_->ExcludedProcessCount();

    std::erase_if(collapsed_rows_.processes, [this](const auto& key) {
        return !processModel_->IndexOfProcess(key).isValid();
    });
    processModel_->SetCollapsedRows(EffectiveCollapsedRows().processes);

    if (structureChanged) {
        ApplyProcessTreeExpansion({});
    } else {
        if (!processProxyModel_->FilterText().isEmpty()) processProxyModel_->RefreshFilter();
        const QHeaderView* header = processView_->header();
        processProxyModel_->SortIfStale(header->sortIndicatorSection(),
                                        header->sortIndicatorOrder());
    }

    RepaintAnimatedProcessCells();

    const auto followed = processModel_->FollowedProcess();
    if (followed && (!processModel_->IndexOfProcess(*followed).isValid() ||
                     processModel_->IsExitedProcess(*followed))) {
        processModel_->SetFollowedProcess(std::nullopt);
    }

    std::optional<core::ProcessKey> target = processModel_->FollowedProcess();
    if (!target && structureChanged) target = currentKey;
    if (target) {
        const QModelIndex index = processProxyModel_->IndexOfProcess(*target);
        if (index.isValid()) {
            SelectOnly(processView_, index);
            if (processModel_->FollowedProcess()) processView_->scrollTo(index);
        }
    }
    processView_->setAutoScroll(autoScroll);
    if (launchOptions_.automation) RefreshSummaryTopLists(snapshot);
}

bool TaskManagerWindow::IsRowCollapsedByUser(const QModelIndex& index) const {
    if (!processProxyModel_ || !processProxyModel_->FilterText().isEmpty()) return false;
    if (const auto key = processProxyModel_->ProcessKeyAt(index))
        return collapsed_rows_.processes.contains(*key);
    if (const auto group = processProxyModel_->GroupIdAt(index))
        return collapsed_rows_.groups.contains(*group);
    return false;
}

void TaskManagerWindow::ApplyProcessTreeExpansion(const QModelIndex& parent) {
    if (!processProxyModel_ || !processView_) return;
    const int rows = processProxyModel_->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = processProxyModel_->index(row, 0, parent);
        if (!ProcessesRefreshHasChildren(*processProxyModel_, index)) continue;
        processView_->setExpanded(index, !IsRowCollapsedByUser(index));
        ApplyProcessTreeExpansion(index);
    }
}

void TaskManagerWindow::ExpandInsertedProcessRows(const QModelIndex& parent, int first, int last) {
    if (!processProxyModel_ || !processView_) return;
    if (parent.isValid() && !IsRowCollapsedByUser(parent)) processView_->setExpanded(parent, true);
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = processProxyModel_->index(row, 0, parent);
        if (!ProcessesRefreshHasChildren(*processProxyModel_, index)) continue;
        if (!IsRowCollapsedByUser(index)) processView_->setExpanded(index, true);
        ApplyProcessTreeExpansion(index);
    }
}

void TaskManagerWindow::ApplyProcessFilter(const QString& text) {
    if (!processProxyModel_ || !processView_) return;
    const auto currentKey = processProxyModel_->ProcessKeyAt(processView_->currentIndex());
    const bool clearing = !processProxyModel_->FilterText().isEmpty() && text.trimmed().isEmpty();
    processProxyModel_->SetFilterText(text);
    processModel_->SetCollapsedRows(EffectiveCollapsedRows().processes);
    ApplyProcessTreeExpansion({});
    if (!currentKey) return;
    const QModelIndex index = processProxyModel_->IndexOfProcess(*currentKey);
    if (!index.isValid()) return;
    SelectOnly(processView_, index);
    // After the filter is cleared the row is shown where it now stands; while filtering the
    // view stays put.
    if (clearing) {
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            processView_->setExpanded(up, true);
        processView_->scrollTo(index);
    }
}

}  // namespace kavo::host::linux_client
