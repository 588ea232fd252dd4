/*
 * Gives the popout's host its callbacks into the window and passes the window's own popout calls
 * on to that host. Through the links the host reads the mode, skin, settings and displayed
 * snapshot, and sends back choices made in the popout. SetPopoutMode and SetPopoutSkin store a
 * choice and request a save before the host acts on it, so a choice is kept even while there is no
 * host. The links capture the window, which must outlive every call made through them.
 */
#include <QItemSelectionModel>
#include <QTimer>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/processes/process_filter_proxy.h"
#include "host/linux_client/widgets/store_if_changed.h"
#include "host/linux_client/window/task_manager_window.h"

// The window's names for its popout, forwarded to the popout's owner; and what the popout asks
// of the window.
namespace kavo::host::linux_client {
namespace {

void SelectProcessRow(ProcessesPage* page, const core::ProcessKey& key) {
    QAbstractItemView* view = page ? static_cast<QAbstractItemView*>(page->View()) : nullptr;
    ProcessFilterProxyModel* proxy = page ? page->Proxy() : nullptr;
    if (!view || !proxy) return;
    // A process that has gone since the popout showed it leaves the selection as it is.
    const QModelIndex index = proxy->IndexOfProcess(key);
    if (!index.isValid()) return;
    view->setCurrentIndex(index);
    // ClearAndSelect with Rows leaves this process's whole row as the only selection, whatever was
    // selected before.
    if (QItemSelectionModel* selection = view->selectionModel())
        selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->scrollTo(index, QAbstractItemView::EnsureVisible);
}

}  // namespace

PopoutHostLinks TaskManagerWindow::MakePopoutHostLinks() {
    PopoutHostLinks links;
    // The explicit reference return lets the host write positions and sizes straight into
    // liveSettings_; a deduced return type would yield a copy.
    links.settings = [this]() -> core::SettingsRecord& { return liveSettings_; };
    links.requestSettingsSave = [this] { RequestSettingsSave(); };
    links.mode = [this] { return textMapState_.popoutMode; };
    links.skinId = [this] { return textMapState_.popoutSkinId; };
    links.catalog = [this]() -> const PopoutSkinCatalog& { return popoutSkins_; };
    links.setMode = [this](PopoutMode mode) { SetPopoutMode(mode); };
    links.setSkin = [this](const std::string& id) { SetPopoutSkin(id); };
    links.reloadSkins = [this] { PopulateSkinSelector(); };
    links.showDeviceKind = [this](core::DeviceKind kind) {
        ShowPage(kPerformancePage);
        if (typedPages_.performance) typedPages_.performance->SelectDeviceKind(kind);
    };
    // An empty key only brings up the Processes page and leaves its selection alone.
    links.showProcess = [this](const std::optional<core::ProcessKey>& key) {
        ShowPage(kProcessesPage);
        if (key) SelectProcessRow(typedPages_.processes, *key);
    };
    links.updateGraphScrollClock = [this] { UpdateGraphScrollClock(); };
    links.displayedSnapshot = [this] { return displayedSnapshot_; };
    links.automation = [this] { return launchOptions_.automation; };
    links.cpuPercentScale = [this] { return cpuPercentScale_; };
    links.showExitedProcesses = [this] { return textMapState_.showExitedProcesses; };
    links.popoutSeams = seams_.popout;
    links.readoutInputs.isProcessHidden = [this](const core::ProcessSnapshot& process) {
        return IsProcessHidden(process);
    };
    links.readoutInputs.rankGlowStrength = [this](const core::ProcessKey& key) {
        return typedPages_.summary ? typedPages_.summary->TopLists().RankGlowStrength(key)
                                   : std::nullopt;
    };
    return links;
}

PopoutWindow* TaskManagerWindow::Popout() const { return popout_ ? popout_->Window() : nullptr; }

void TaskManagerWindow::RebuildPopout() {
    if (popout_) popout_->Rebuild();
}
void TaskManagerWindow::RefreshPopoutReadouts(const core::SystemSnapshot& snapshot) {
    if (popout_) popout_->RefreshReadouts(snapshot);
}

void TaskManagerWindow::SetPopoutMode(PopoutMode mode) {
    static constexpr const char* kWords[] = {"off", "desktop", "normal", "topMost"};
    const int value = int(mode);
    // Stored before ApplyMode runs, because the host reads the mode back through links.mode.
    textMapState_.popoutMode = mode;
    // A value outside 1 to 3 is saved as "off": 2 gives "normal", while 4 or -1 falls back to
    // index 0.
    liveSettings_.extraStrings["popoutMode"] = kWords[value >= 1 && value <= 3 ? value : 0];
    RequestSettingsSave();
    if (popout_) popout_->ApplyMode();
    SyncPopoutControls();
}

void TaskManagerWindow::SetPopoutSkin(const std::string& requested) {
    const std::string id = NormalizePopoutSkinId(requested);
    // The normalised id is compared, so a request that resolves to the current skin ends here,
    // with no save and no rebuild.
    if (!StoreIfChanged(textMapState_.popoutSkinId, id)) return;
    liveSettings_.extraStrings["popoutSkin"] = id;
    RequestSettingsSave();
    // The new id is already stored, so the host creates the popout with the new skin, after saving
    // the old one's geometry under the skin it still wears.
    RebuildPopout();
    SyncPopoutControls();
}

}  // namespace kavo::host::linux_client
