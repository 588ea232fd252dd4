/*
 * Brings a given process into view and changes how the table shows its rows. GoTo clears the
 * filter, opens the path to the process and selects it; if the row is still absent, OfferToReveal
 * may change the setting that hides it. The collapsed rows live in collapsedRows_, and the model
 * is given the process part of that set, so the two must change together. View options are stored
 * first and applied after, and an unchanged option stops early.
 */
#include <unistd.h>

#include <QItemSelectionModel>
#include <QMainWindow>
#include <map>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/processes/process_tree_view.h"

namespace kavo::host::linux_client {
namespace {

const char* ProcessFlagText(bool value) { return value ? "true" : "false"; }

}  // namespace

void ProcessesPage::GoTo(const core::ProcessKey& key) {
    // The filter goes first, both in the box and in the table, since a filtered-out process would
    // have no row to select.
    if (links_.clearFilterBox) links_.clearFilterBox();
    ApplyFilter(QString());
    const std::shared_ptr<const core::SystemSnapshot> latest = Latest();
    if (latest) {
        std::map<core::ProcessKey, const core::ProcessSnapshot*> live;
        for (const auto& process : latest->processes) live.emplace(process.key, &process);
        // Open the path to the process; the walk ends where a parent is not listed, and a
        // parent cycle ends it too.
        ProcessKeySet walked;
        auto at = live.find(key);
        // Climbs from the process to its ancestors and marks those as open, leaving its own
        // collapse state alone. If 900 is a child of 40 and 40 a child of 1, going to 900 opens 40
        // and then 1.
        while (at != live.end() && at->second->parent && walked.insert(at->first).second) {
            at = live.find(*at->second->parent);
            if (at != live.end()) collapsedRows_.processes.erase(at->first);
        }
        if (model_) model_->SetCollapsedRows(collapsedRows_.processes);
    }
    if (links_.showPage) links_.showPage(kProcessesPage);
    if (!proxy_ || !view_) return;
    // Row shapes follow the new collapse state only after the model refreshes.
    links_.refreshFromLatest();
    const QModelIndex index = proxy_->IndexOfProcess(key);
    if (index.isValid()) {
        // The model knows the new state by now, but the view keeps its own expansion, so each
        // parent row is opened there too before scrolling.
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            view_->setExpanded(up, true);
        view_->setCurrentIndex(index);
        view_->selectionModel()->select(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        view_->scrollTo(index);
        return;
    }
    // Tried again only after the user agreed to change a setting that hid the process.
    if (OfferToReveal(key)) GoTo(key);
}

// Returns true only when a setting was changed and the table refreshed, which tells GoTo to look
// again. A process missing from the latest snapshot gets a message instead of an offer.
bool ProcessesPage::OfferToReveal(const core::ProcessKey& key) {
    const QString title = QMainWindow::tr("Go to details");
    const core::ProcessSnapshot* process = nullptr;
    // Held so `process` stays valid while a prompt runs the event loop.
    const std::shared_ptr<const core::SystemSnapshot> latest = Latest();
    if (latest) {
        for (const auto& candidate : latest->processes) {
            if (candidate.key == key) {
                process = &candidate;
                break;
            }
        }
    }
    if (!process) {
        Ask(PromptKind::information, title,
            QMainWindow::tr("That process has exited or its process ID was reused."));
        return false;
    }
    // The Settings page's switch owns this option; turning it on from here has the same effect:
    // stored, saved and shown at once.
    const auto offerToList = [&](const QString& question, auto change) {
        if (!Ask(PromptKind::question, title, question)) return false;
        SaveSettings(change);
        links_.refreshFromLatest();
        return true;
    };
    if (key.pid == static_cast<std::uint32_t>(::getpid()) && !Settings().showSelfInReports) {
        return offerToList(
            QMainWindow::tr("KAVO does not list itself on Processes while Show KAVO in Report is "
                            "off. Turn it on?"),
            [](core::SettingsRecord& settings) { settings.showSelfInReports = true; });
    }
    if (process->kernelThread && Settings().hideKernelThreads) {
        return offerToList(
            QMainWindow::tr("Processes does not list kernel threads while Hide Kernel Threads is "
                            "on. Turn it off?"),
            [](core::SettingsRecord& settings) { settings.hideKernelThreads = false; });
    }
    // The process is listed, but neither setting explains the missing row, so there is nothing to
    // offer.
    return false;
}

// Gathers each row that has children, at every depth, including those inside rows now collapsed,
// because the proxy's row counts do not depend on the view's expansion. A row is stored under its
// process key if it has one, otherwise under its group.
void ProcessesPage::CollectCollapsibleRows(const QModelIndex& parent,
                                           CollapsedProcessRows& rows) const {
    const int count = proxy_->rowCount(parent);
    for (int row = 0; row < count; ++row) {
        const QModelIndex index = proxy_->index(row, 0, parent);
        if (proxy_->rowCount(index) == 0) continue;
        if (const auto key = proxy_->ProcessKeyAt(index))
            rows.processes.insert(*key);
        else if (const auto group = proxy_->GroupIdAt(index))
            rows.groups.insert(*group);
        CollectCollapsibleRows(index, rows);
    }
}

void ProcessesPage::SetAllRowsExpanded(bool expand) {
    if (!Flags().processTreeEnabled || !view_ || !proxy_) return;
    collapsedRows_ = {};
    if (expand) {
        model_->SetCollapsedRows(collapsedRows_.processes);
        view_->expandAll();
        return;
    }
    // Gathered into a separate set, so the model gets the complete list before the view collapses.
    CollapsedProcessRows rows;
    CollectCollapsibleRows({}, rows);
    model_->SetCollapsedRows(rows.processes);
    view_->collapseAll();
    // collapseAll does not report each row, so the remembered sets are written here.
    collapsedRows_ = std::move(rows);
}

// Returns false without saving when nothing changes, so callers can skip their updates. The lambda
// captures only the pointer to the key; the callers pass string literals, which stay valid however
// late it runs.
bool ProcessMenu::StoreViewFlag(bool& flag, const char* key, bool enabled) {
    if (flag == enabled) return false;
    flag = enabled;
    page_.SaveSettings([key, enabled](core::SettingsRecord& settings) {
        settings.extraStrings[key] = ProcessFlagText(enabled);
    });
    return true;
}

void ProcessMenu::SetTreeEnabled(bool enabled) {
    if (!StoreViewFlag(page_.Flags().processTreeEnabled, "processTreeEnabled", enabled)) return;
    if (page_.model_) page_.model_->SetTreeEnabled(enabled);
    page_.links_.refreshFromLatest();
}

// Unlike the tree option, this one asks for no refresh; only the model is told.
void ProcessMenu::SetSmoothCpu(bool enabled) {
    if (!StoreViewFlag(page_.Flags().smoothProcessCpu, "smoothProcessCPU", enabled)) return;
    if (page_.model_) page_.model_->SetSmoothCpu(enabled);
}

// The model is not told directly: the refresh runs with the flag already changed, and the listener
// is notified after it.
void ProcessMenu::SetShowExited(bool enabled) {
    if (!StoreViewFlag(page_.Flags().showExitedProcesses, "showExitedProcesses", enabled)) return;
    page_.links_.refreshFromLatest();
    if (page_.links_.exitedOptionChanged) page_.links_.exitedOptionChanged();
}

void ProcessesPage::SetHighlightUpdates(bool enabled) {
    if (Settings().highlightProcessUpdates == enabled) return;
    SaveSettings(
        [enabled](core::SettingsRecord& settings) { settings.highlightProcessUpdates = enabled; });
    if (model_) model_->SetHighlightUpdates(enabled);
    // Repaints the whole visible table, since cells already drawn may show the previous highlight
    // state.
    if (view_) view_->viewport()->update();
    // The Summary glow clock stops or resumes at once.
    if (links_.highlightChanged) links_.highlightChanged();
}

}  // namespace kavo::host::linux_client
