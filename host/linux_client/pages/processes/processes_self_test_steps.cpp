/*
 * Drives the process tree the way a user would and reports whether the page kept up. One walk
 * makes a live process the current row; the other two change the expansion and compare the view
 * with collapsedRows_, the page's record of collapsed processes and groups. All of them read rows
 * through the proxy, so only rows it currently lets through count.
 */
#include <QModelIndex>

#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/processes/process_filter_proxy.h"
#include "host/linux_client/processes/process_table_model.h"
#include "host/linux_client/processes/process_tree_view.h"

// The self-test's walks over the process tree: the current row, expand and collapse all, and a
// group heading the user collapsed.
namespace kavo::host::linux_client {
namespace {

// Depth first, parent before children: a row without a process key, or with an exited process, is
// passed over but its children are still searched. An invalid index means the whole subtree held
// no live process.
QModelIndex FindFirstLiveProcessRow(const ProcessFilterProxyModel& proxy,
                                    const ProcessTableModel& model, const QModelIndex& parent) {
    for (int row = 0; row < proxy.rowCount(parent); ++row) {
        const QModelIndex index = proxy.index(row, 0, parent);
        if (const auto key = proxy.ProcessKeyAt(index); key && !model.IsExitedProcess(*key))
            return index;
        const QModelIndex below = FindFirstLiveProcessRow(proxy, model, index);
        if (below.isValid()) return below;
    }
    return {};
}

}  // namespace

void ProcessesPage::SelfTestSelectFirstLiveRow() {
    if (!proxy_ || !view_ || !model_) return;
    ProcessFilterProxyModel& proxy = *proxy_;
    QModelIndex chosen;
    for (int row = 0; row < proxy.rowCount() && !chosen.isValid(); ++row) {
        const QModelIndex index = proxy.index(row, 0);
        const auto key = proxy.ProcessKeyAt(index);
        if (key && !model_->IsExitedProcess(*key))
            chosen = index;
        else
            chosen = FindFirstLiveProcessRow(proxy, *model_, index);
    }
    // With no live row the current row stays as it was.
    if (chosen.isValid()) view_->setCurrentIndex(chosen);
}

bool ProcessesPage::SelfTestExpandCollapseAll() {
    SetAllRowsExpanded(false);
    // Both sets must have gained entries, so a tree with no group heading to collapse returns
    // false.
    bool all = !collapsedRows_.processes.empty() && !collapsedRows_.groups.empty();
    SetAllRowsExpanded(true);
    return all && collapsedRows_.processes.empty() && collapsedRows_.groups.empty();
}

bool ProcessesPage::SelfTestCollapsedHeading() {
    if (!proxy_ || !view_) return false;
    ProcessFilterProxyModel& proxy = *proxy_;
    ProcessTreeView& view = *view_;
    QModelIndex group;
    for (int row = 0; row < proxy.rowCount() && !group.isValid(); ++row) {
        const QModelIndex index = proxy.index(row, 0);
        if (proxy.GroupIdAt(index) && proxy.rowCount(index) > 0) group = index;
    }
    if (!group.isValid()) return false;
    const std::uint32_t id = *proxy.GroupIdAt(group);
    // Expanding first makes the collapse a real change even when the heading was already closed.
    view.expand(group);
    view.collapse(group);
    bool passed = collapsedRows_.groups.contains(id);
    // Replays the arrival of all the group's children, 0 to count - 1; the search above guarantees
    // at least one. Inserted rows must not reopen a heading the user closed.
    ExpandInsertedRows(group, 0, proxy.rowCount(group) - 1);
    passed = passed && !view.isExpanded(group);
    // Reapplying the expansion must respect the closed heading too.
    ApplyTreeExpansion({});
    passed = passed && !view.isExpanded(group);
    view.expand(group);
    return passed && view.isExpanded(group) && !collapsedRows_.groups.contains(id);
}

}  // namespace kavo::host::linux_client
