/*
 * Acts on the live window in-process and compares the widget state, settings and device list that
 * result with what the action should give. The probes reach the window through `window_` and
 * `links_`, and treat a missing page or widget as a failure. Those that change stored settings
 * copy them first, act, compare, restore and then request a save. Where an effect may arrive
 * through the event queue, events are processed before the result is read. The popout and
 * tree-command probes also leave their results in members of the run.
 */
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/performance/device_order.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/pages/system_info/system_info_page.h"
#include "host/linux_client/pages/users/users_page.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/processes/process_tree_view.h"
#include "host/linux_client/window/self_test/self_test_run.h"
#include "host/linux_client/window/task_manager_window.h"

// The probes the self-test drives through the Processes, Performance, Summary, status-bar and
// popout features; each puts back what it changed.
namespace kavo::host::linux_client {
namespace {

// The settings entry as it stood: present with its text, or absent.
std::optional<std::string> WindowProbeEntry(const core::SettingsRecord& settings, const char* key) {
    // Absence is kept apart from an empty value. The popout probe folds both into an empty string,
    // which matches neither "normal" nor "off".
    const auto found = settings.extraStrings.find(key);
    if (found == settings.extraStrings.end()) return std::nullopt;
    return found->second;
}

bool IsPopoutEntry(const std::string& key) {
    // The dot is part of the prefix: "popoutSize.x" counts as a popout entry, "popoutSize" alone
    // does not.
    return key == "popoutMode" || key == "popoutPosition" || key.starts_with("popoutSize.");
}

}  // namespace

std::map<std::string, std::string> PopoutEntries(const std::map<std::string, std::string>& map) {
    std::map<std::string, std::string> entries;
    for (const auto& [key, value] : map)
        if (IsPopoutEntry(key)) entries.emplace(key, value);
    return entries;
}

void RestorePopoutEntries(std::map<std::string, std::string>& map,
                          const std::map<std::string, std::string>& saved) {
    // Erasing comes first because map insert leaves existing keys untouched: a changed position
    // would survive, and so would size entries added since the copy was taken.
    std::erase_if(map, [](const auto& entry) { return IsPopoutEntry(entry.first); });
    map.insert(saved.begin(), saved.end());
}

bool SelfTestRun::CheckProcessTablePopulated() {
    const ProcessTreeView* view =
        links_.pages->processes ? links_.pages->processes->View() : nullptr;
    // Needs at least one refresh to have been recorded as well as rows in the model; whether that
    // projection matched is not considered here.
    return projectionRecorded_ && view && view->model() && view->model()->rowCount() > 0;
}

bool SelfTestRun::CheckProviderDiagnosticsLink() {
    QLabel* dot = links_.status->providerDot;
    if (!dot || !links_.pageStack()) return false;
    // Raises the label's signal as a click on the link would. The page index is read straight
    // afterwards, so the handler has to navigate before the emit returns.
    emit dot->linkActivated(QStringLiteral("provider-diagnostics"));
    const SystemInfoPage* info = links_.pages->systemInfo;
    return links_.pageStack()->currentIndex() == kSystemInfoPage && info &&
           info->PendingCategory() == QStringLiteral("providers") &&
           dot->text().contains(QStringLiteral("provider-diagnostics"));
}

bool SelfTestRun::CheckSummaryFooterTiles() {
    SummaryPage* summary = links_.pages->summary;
    return summary &&
           summary->Tiles().SelfTestFooterTiles(links_.currentSnapshot().get(), window_.width());
}

bool SelfTestRun::CheckDraggedDeviceRow() {
    TaskManagerWindow& w = window_;
    w.ShowPage(kPerformancePage);
    PerformancePage* page = links_.pages->performance;
    QListWidget* list = page ? page->DeviceList() : nullptr;
    // The row number is used below as an index into Devices(), so the list and the device vector
    // must have equal length and a row must be selected. With fewer than two rows there is nothing
    // to reorder.
    if (!links_.currentSnapshot() || !list || list->count() < 2 || list->currentRow() < 0 ||
        list->count() != int(w.Devices().size()))
        return false;

    const std::vector<std::string> storedOrder = w.LiveSettings().performanceDeviceOrder;
    const std::vector<std::string> ids = DeviceOrderKeys(w.Devices().data(), w.Devices().size());
    const int row = list->currentRow();
    const core::DeviceKey selected = w.Devices()[std::size_t(row)].key;
    const int count = list->count();
    // The destination is the row to insert before, as moveRows counts it, so `count` means after
    // the last row. With 4 devices, row 1 goes to destination 4 and ends at row 3; row 3 goes to
    // destination 0 and ends at row 0.
    const int destination = row == count - 1 ? 0 : count;
    const std::vector<std::string> expected = MoveStringBlock(
        ids.data(), ids.size(), std::size_t(row), std::size_t(row), std::size_t(destination));
    // An unchanged order would let the comparisons below pass without any move having happened.
    if (expected == ids) return false;

    const bool accepted = list->model()->moveRows({}, row, 1, {}, destination);
    QCoreApplication::processEvents();
    const int newRow = destination == 0 ? 0 : count - 1;
    const std::vector<std::string> nowIds = DeviceOrderKeys(w.Devices().data(), w.Devices().size());
    // The stored order, the live devices and the list must all agree, and the selection must have
    // followed the device by kind and id, not stayed on its old row number.
    bool passed = accepted && w.LiveSettings().performanceDeviceOrder == expected &&
                  nowIds == expected && list->count() == count && list->currentRow() == newRow &&
                  newRow < int(w.Devices().size()) &&
                  w.Devices()[std::size_t(newRow)].key.kind == selected.kind &&
                  w.Devices()[std::size_t(newRow)].key.id == selected.id;

    // The setting gets back its own earlier value, not `ids`, because the live order can differ
    // from what was stored. The rebuild then derives the list from that setting.
    w.LiveSettings().performanceDeviceOrder = storedOrder;
    w.RequestSettingsSave();
    links_.rebuildDeviceList(*links_.currentSnapshot());
    page->RefreshSelection();
    // Restoring is part of the verdict: the old order and the old selected row must both be back.
    if (passed)
        passed = DeviceOrderKeys(w.Devices().data(), w.Devices().size()) == ids &&
                 list->currentRow() == row;
    return passed;
}

void SelfTestRun::CheckPopoutModes() {
    TaskManagerWindow& w = window_;
    const std::map<std::string, std::string> entries = PopoutEntries(w.LiveSettings().extraStrings);
    // The mode in use is held apart from the stored entries, so both are copied before the first
    // mode change.
    const PopoutMode mode = links_.textMap->popoutMode;
    const auto stored = [&w] {
        return WindowProbeEntry(w.LiveSettings(), "popoutMode").value_or(std::string());
    };

    w.SetPopoutMode(PopoutMode::Off);
    w.activateWindow();
    // The desktop may refuse activation, so keeping the focus is demanded of the popout only if
    // the window really had it beforehand.
    const bool wasActive = w.isActiveWindow();

    w.SetPopoutMode(PopoutMode::Floating);
    PopoutWindow* popout = w.Popout();
    const QComboBox* selector =
        links_.pages->settings ? links_.pages->settings->Popout().ModeSelector() : nullptr;
    // Floating is stored as "normal", sits at index 2 of the selector and carries neither stacking
    // hint.
    bool placement = popout && popout->isVisible() && stored() == "normal" && selector &&
                     selector->currentIndex() == 2 &&
                     !(popout->windowFlags() & Qt::WindowStaysOnTopHint) &&
                     !(popout->windowFlags() & Qt::WindowStaysOnBottomHint) &&
                     (!wasActive || w.isActiveWindow());
    bool readout = false;
    if (placement) {
        const auto& snapshot = links_.currentSnapshot();
        // A snapshot without processes passes, since the popout then has no rows to show.
        readout = snapshot && (snapshot->processes.empty() || popout->VisibleProcessRowCount() > 0);
        w.SetPopoutMode(PopoutMode::Topmost);
        // The popout is fetched again after each mode change instead of relying on the earlier
        // pointer.
        popout = w.Popout();
        placement =
            popout && popout->isVisible() && (popout->windowFlags() & Qt::WindowStaysOnTopHint);
        w.SetPopoutMode(PopoutMode::Desktop);
        popout = w.Popout();
        placement = placement && popout && popout->isVisible() &&
                    (popout->windowFlags() & Qt::WindowStaysOnBottomHint) &&
                    !(popout->windowFlags() & Qt::WindowStaysOnTopHint);
        // The close button has to switch the mode to Off and store "off", not merely hide the
        // popout.
        QPushButton* close = popout ? popout->CloseButton() : nullptr;
        if (close) {
            close->click();
            QCoreApplication::processEvents();
        }
        popout = w.Popout();
        placement = placement && close && !(popout && popout->isVisible()) &&
                    links_.textMap->popoutMode == PopoutMode::Off && stored() == "off";
    }

    // The mode is applied and events are processed before the entries go back. The popout reports
    // its position with a delay, and a late report would otherwise overwrite the restored one.
    links_.textMap->popoutMode = mode;
    links_.applyPopoutMode();
    QCoreApplication::processEvents();
    RestorePopoutEntries(w.LiveSettings().extraStrings, entries);
    w.RequestSettingsSave();
    w.SyncPopoutControls();
    popoutPlacement_ = placement;
    popoutReadout_ = readout;
}

bool SelfTestRun::CheckProcessTreeExpansion() {
    ProcessesPage* page = links_.pages->processes;
    return page && page->SelfTestCollapsedHeading();
}

bool SelfTestRun::CheckProcessTreeCommands() {
    ProcessesPage* page = links_.pages->processes;
    if (!page || !page->Proxy() || !page->View() || !page->Model()) {
        // Both flags start out true, so leaving early without clearing them would report a pass.
        expandCollapse_ = false;
        collapsedHeading_ = false;
        return false;
    }
    page->SelfTestSelectFirstLiveRow();
    // A missing or empty Users table is passed over without failing the probe.
    if (UsersPage* users = links_.pages->users;
        users && users->Table() && users->Table()->rowCount() > 0)
        users->Table()->selectRow(0);

    // Both checks run even if the first fails, so each flag holds its own result.
    expandCollapse_ = page->SelfTestExpandCollapseAll();
    collapsedHeading_ = CheckProcessTreeExpansion();
    return expandCollapse_ && collapsedHeading_;
}

}  // namespace kavo::host::linux_client
