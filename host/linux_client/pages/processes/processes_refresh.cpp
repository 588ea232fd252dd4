#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <algorithm>
#include <map>

#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/processes/process_filter_proxy.h"
#include "host/linux_client/widgets/table_updates.h"

namespace kavo::host::linux_client {
namespace {

// A proxy row can have children only where its source row has: asking the source first spares
// the proxy from mapping the children of every new leaf row.
bool ProcessesRefreshHasChildren(const ProcessFilterProxyModel& proxy, const QModelIndex& index) {
    const QModelIndex source = proxy.mapToSource(index);
    if (proxy.sourceModel()->rowCount(source) == 0) return false;
    return proxy.rowCount(index) != 0;
}

bool IsOnlySelectedRow(const QItemSelectionModel& selection, const QModelIndex& index) {
    const QModelIndexList rows = selection.selectedRows();
    return rows.size() == 1 && rows.front() == index.siblingAtColumn(0);
}

void SelectOnly(QAbstractItemView* view, const QModelIndex& index) {
    view->setCurrentIndex(index);
    view->selectionModel()->select(index,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Puts the refreshed table's selection back on `index`. The view tells a screen reader of every
// current and selection change it hears as focus and selection events, so the row already
// chosen is left alone, and a row put back where it was (after the model was rebuilt) or moved
// while another window is active is placed without the view hearing of it; the viewport is
// repainted instead. Everything else on the page reads the selection at the next pass.
void RestoreSelection(QAbstractItemView* view, const QModelIndex& index, bool unchangedRow) {
    QItemSelectionModel* selection = view->selectionModel();
    if (view->currentIndex() == index && IsOnlySelectedRow(*selection, index)) return;
    if (!unchangedRow && view->isActiveWindow()) {
        SelectOnly(view, index);
        return;
    }
    {
        const QSignalBlocker quiet(selection);
        selection->setCurrentIndex(index,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    view->viewport()->update();
}

// When the selected row leaves the view, Qt moves the current index to a neighbour, and the next
// refresh would select that one: a Delete would then end a process the user never chose.
void ForgetSelection(QAbstractItemView* view) {
    if (QItemSelectionModel* selection = view->selectionModel()) selection->clear();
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

const CollapsedProcessRows& ProcessesPage::EffectiveCollapsedRows() const {
    // Filtered trees show everything expanded.
    static const CollapsedProcessRows kNone;
    if (proxy_ && !proxy_->FilterText().isEmpty()) return kNone;
    return collapsedRows_;
}

void ProcessesPage::Refresh(const core::SystemSnapshot& snapshot) {
    if (!view_ || !model_ || !proxy_) return;

    const AutoScrollPause autoScrollPause(view_);
    const auto currentKey = proxy_->ProcessKeyAt(view_->currentIndex());

    std::vector<core::ProcessKey> present;
    present.reserve(snapshot.processes.size() + snapshot.recentlyExited.size());
    for (const auto& process : snapshot.processes) present.push_back(process.key);
    for (const auto& process : snapshot.recentlyExited) present.push_back(process.key);
    std::sort(present.begin(), present.end(), core::ProcessKeyLess{});
    const auto isPresent = [&present](const core::ProcessKey& key) {
        return std::binary_search(present.begin(), present.end(), key, core::ProcessKeyLess{});
    };
    const auto candidates = ComputeDefaultCollapseCandidates(snapshot.processes);
    std::erase_if(seenKeys_, [&](const auto& key) { return !isPresent(key); });
    for (const auto& candidate : candidates) {
        if (!isPresent(candidate.key)) continue;
        if (!seenKeys_.insert(candidate.key).second) continue;
        if (candidate.processClass == 0 ||
            (candidate.processClass == 1 && candidate.hasBackgroundChild)) {
            collapsedRows_.processes.insert(candidate.key);
        }
    }

    model_->SetExcludedPid(links_.excludedOwnPid());
    model_->SetHideKernelThreads(Settings().hideKernelThreads);
    model_->SetCollapsedRows(EffectiveCollapsedRows().processes);
    if (Flags().showExitedProcesses)
        model_->SetRecentlyExited(snapshot.recentlyExited, snapshot.sampledAt);
    else
        model_->SetRecentlyExited({}, snapshot.sampledAt);
    // Per-core percentages above 100 are not clipped.
    model_->SetCpuPercentCeiling(std::max(100.0 * links_.cpuPercentScale(), 100.0));

    const bool structureChanged = model_->UpdateFromSnapshot(snapshot);

    tableCoherent_ = std::int64_t(snapshot.processes.size()) ==
                     std::int64_t(model_->ProcessRowCount()) - model_->ExitedRowCount() +
                         model_->ExcludedProcessCount();

    std::erase_if(collapsedRows_.processes,
                  [this](const auto& key) { return !model_->IndexOfProcess(key).isValid(); });
    model_->SetCollapsedRows(EffectiveCollapsedRows().processes);

    if (structureChanged) {
        ApplyTreeExpansion({});
    } else {
        if (!proxy_->FilterText().isEmpty()) proxy_->RefreshFilter();
        const QHeaderView* header = view_->header();
        proxy_->SortIfStale(header->sortIndicatorSection(), header->sortIndicatorOrder());
    }

    RepaintAnimatedCells();

    const auto followed = model_->FollowedProcess();
    if (followed &&
        (!model_->IndexOfProcess(*followed).isValid() || model_->IsExitedProcess(*followed))) {
        model_->SetFollowedProcess(std::nullopt);
    }

    std::optional<core::ProcessKey> target = model_->FollowedProcess();
    if (!target && structureChanged) target = currentKey;
    if (target) {
        const QModelIndex index = proxy_->IndexOfProcess(*target);
        if (index.isValid()) {
            RestoreSelection(view_, index, currentKey && *currentKey == *target);
            if (model_->FollowedProcess()) view_->scrollTo(index);
        }
    }
    if (currentKey && !proxy_->IndexOfProcess(*currentKey).isValid()) ForgetSelection(view_);
}

bool ProcessesPage::IsRowCollapsedByUser(const QModelIndex& index) const {
    if (!proxy_ || !proxy_->FilterText().isEmpty()) return false;
    if (const auto key = proxy_->ProcessKeyAt(index))
        return collapsedRows_.processes.contains(*key);
    if (const auto group = proxy_->GroupIdAt(index)) return collapsedRows_.groups.contains(*group);
    return false;
}

void ProcessesPage::ApplyTreeExpansion(const QModelIndex& parent) {
    if (!proxy_ || !view_) return;
    const int rows = proxy_->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = proxy_->index(row, 0, parent);
        if (!ProcessesRefreshHasChildren(*proxy_, index)) continue;
        view_->setExpanded(index, !IsRowCollapsedByUser(index));
        ApplyTreeExpansion(index);
    }
}

void ProcessesPage::ExpandInsertedRows(const QModelIndex& parent, int first, int last) {
    if (!proxy_ || !view_) return;
    if (parent.isValid() && !IsRowCollapsedByUser(parent)) view_->setExpanded(parent, true);
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = proxy_->index(row, 0, parent);
        if (!ProcessesRefreshHasChildren(*proxy_, index)) continue;
        if (!IsRowCollapsedByUser(index)) view_->setExpanded(index, true);
        ApplyTreeExpansion(index);
    }
}

void ProcessesPage::ApplyFilter(const QString& text) {
    if (!proxy_ || !view_) return;
    const auto currentKey = proxy_->ProcessKeyAt(view_->currentIndex());
    const bool clearing = !proxy_->FilterText().isEmpty() && text.trimmed().isEmpty();
    proxy_->SetFilterText(text);
    model_->SetCollapsedRows(EffectiveCollapsedRows().processes);
    ApplyTreeExpansion({});
    if (!currentKey) return;
    const QModelIndex index = proxy_->IndexOfProcess(*currentKey);
    if (!index.isValid()) {
        ForgetSelection(view_);
        return;
    }
    SelectOnly(view_, index);
    // After the filter is cleared the row is shown where it now stands; while filtering the
    // view stays put.
    if (clearing) {
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            view_->setExpanded(up, true);
        view_->scrollTo(index);
    }
}

}  // namespace kavo::host::linux_client
