#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "host/linux_client/about/version_identity.h"
#include "host/linux_client/desktop/summon_shortcut.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/task_manager_window.h"

// The window's side of the Settings page: what its rows change in the window, and the window's
// own names for the page's work, kept as one-line forwarders.
namespace kavo::host::linux_client {

void TaskManagerWindow::InstallSettingsPage() {
    auto page = std::make_unique<SettingsPage>(MakePageContext(), MakeSettingsPageCommands());
    typedPages_.settings = page.get();
    AddPage(std::move(page));
}

SettingsPageCommands TaskManagerWindow::MakeSettingsPageCommands() {
    SettingsPageCommands c;
    c.relaunchForLanguage = [this](int index) { RelaunchForLanguage(index); };
    c.applyAppearance = [this] { ApplyAppearance(); };
    c.setTextSizePercent = [this](std::uint32_t percent) { SetTextSizePercent(percent); };
    c.relabelTemperatureAxis = [this] { RelabelTemperatureAxis(); };
    c.refreshForUnitChange = [this] { RefreshForUnitChange(); };
    c.applyVisualFrameRate = [this] { ApplyVisualFrameRate(); };
    c.setHighlightProcessUpdates = [this](bool on) { SetHighlightProcessUpdates(on); };
    c.popoutMode = [this] { return textMapState_.popoutMode; };
    c.popoutSkinId = [this] { return textMapState_.popoutSkinId; };
    c.setPopoutMode = [this](PopoutMode mode) { SetPopoutMode(mode); };
    c.setPopoutSkin = [this](const std::string& id) { SetPopoutSkin(id); };
    c.popoutWindow = [this] { return Popout(); };
    c.popoutSkinCatalog = [this] { return &popoutSkins_; };
    c.reloadPopoutSkins = [this] { PopulateSkinSelector(); };
    c.applyColorKeyedGraphs = [this] { ApplyColorKeyedGraphs(); };
    c.updateSummaryCpuGraphLegend = [this] { UpdateSummaryCpuGraphLegend(); };
    c.applySmoothGraphCurves = [this] { ApplySmoothGraphCurves(); };
    c.applyHistoryLength = [this] {
        ApplyHistoryCapacity();
        SetGraphScrollPhase();
    };
    c.applyGraphPixelsPerUpdate = [this] { ApplyGraphPixelsPerUpdate(); };
    c.applyUpdateSpeed = [this](core::UpdateSpeed speed) { ApplyUpdateSpeed(speed); };
    c.refreshProcessLists = [this] {
        if (!displayedSnapshot_) return;
        const std::shared_ptr<const core::SystemSnapshot> snapshot = displayedSnapshot_;
        RefreshProcessesPage(*snapshot);
        RefreshPopoutReadouts(*snapshot);
    };
    c.applyPerCoreCpu = [this] {
        if (!currentSnapshot_) return;
        PrepareDisplayedSnapshot();
        if (!displayedSnapshot_) return;
        const std::shared_ptr<const core::SystemSnapshot> snapshot = displayedSnapshot_;
        RefreshAllPages(*snapshot);
    };
    c.stopStartupUpdateCheck = [this] {
        if (updateCheck_.startupTimer) updateCheck_.startupTimer->stop();
    };
    c.setAlwaysOnTop = [this](bool on) {
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        show();
    };
    c.trayGadgets = [this] { return trayGadgets_.get(); };
    c.currentSummonStatus = [this] { return CurrentSummonStatus(); };
    c.setGlobalHotkeyEnabled = [this](bool enabled) { SetGlobalHotkeyEnabled(enabled); };
    c.currentPage = [this] { return pageStack_ ? pageStack_->currentIndex() : -1; };
    c.pageBeforeSettings = [this] { return PageBeforeSettings(); };
    c.showPage = [this](int index) { ShowPage(index); };
    c.setSettingsButtonChecked = [this](bool checked) {
        if (rail_.settingsButton) rail_.settingsButton->setChecked(checked);
    };
    c.guardAgainstStrayWheel = [this](QWidget* control) { GuardAgainstStrayWheel(control); };
    c.buildRemoteConnections = [this](QFormLayout* form) { BuildRemoteConnectionsSettings(form); };
    return c;
}

void TaskManagerWindow::ApplyUpdateSpeed(core::UpdateSpeed speed) {
    if (engine_) engine_->SetUpdateSpeed(speed);
    // The Connections page reads the speed for its own refresh.
    if (Page* connections = PageAt(kConnectionsPage)) connections->ApplySettings();
    modes_->Remote().SetPaused(speed == core::UpdateSpeed::paused);
    ApplyGraphPixelsPerUpdate();
}

void TaskManagerWindow::RefreshForUnitChange() {
    if (displayedSnapshot_) {
        const std::shared_ptr<const core::SystemSnapshot> snapshot = displayedSnapshot_;
        RefreshAllPages(*snapshot);
        RefreshPopoutReadouts(*snapshot);
    }
    for (QWidget* widget : findChildren<QWidget*>()) widget->update();
    update();
    RequestSettingsSave();
}

void TaskManagerWindow::SyncTextSizeSelector() {
    const std::uint32_t percent = liveSettings_.textSizePercent;
    if (typedPages_.settings) typedPages_.settings->SyncTextSize(percent);
    if (menus_.textBiggerAction) menus_.textBiggerAction->setEnabled(percent < 200);
    if (menus_.textSmallerAction) menus_.textSmallerAction->setEnabled(percent > 100);
}

void TaskManagerWindow::ShowSettings() {
    if (typedPages_.settings) typedPages_.settings->Show();
}
void TaskManagerWindow::RehomeSettings() {
    if (typedPages_.settings) typedPages_.settings->Rehome();
}
bool TaskManagerWindow::SettingsDialogVisible() const {
    return typedPages_.settings && typedPages_.settings->DialogVisible();
}
SettingsInterlude* TaskManagerWindow::SettingsContent() const {
    return typedPages_.settings ? typedPages_.settings->Content() : nullptr;
}
// The catalogue is read again, so skins added to the folder since are offered once it is back;
// the popout is then rebuilt, as the user asked for a reload.
void TaskManagerWindow::PopulateSkinSelector() {
    popoutSkinsReloaded_ = true;
    BuildPopoutSkins();
}
// The user's skins are read and decoded on the loader's thread; until they are back the shipped
// skins serve, and the popout is rebuilt at start-up only when the user's skins change its
// choices.
void TaskManagerWindow::BuildPopoutSkins() {
    if (!popoutSkinLoader_) {
        popoutSkins_ = BuildPopoutSkinCatalog(QString::fromLatin1(kResourceSkinFolder), QString());
        popoutSkinLoader_ =
            std::make_unique<PopoutSkinCatalogLoader>(this, [this](PopoutSkinCatalog catalog) {
                const bool rebuild = std::exchange(popoutSkinsReloaded_, false) ||
                                     !SameSkinChoices(popoutSkins_, catalog);
                popoutSkins_ = std::move(catalog);
                if (typedPages_.settings) typedPages_.settings->PopulateSkinSelector();
                if (rebuild) RebuildPopout();
            });
    }
    popoutSkinLoader_->Request();
}
void TaskManagerWindow::SyncPopoutControls() {
    if (typedPages_.settings) typedPages_.settings->SyncPopoutControls();
}
void TaskManagerWindow::ShowSummonShortcutStatus(const SummonShortcutStatus& status) {
    if (typedPages_.settings) typedPages_.settings->ShowSummonShortcutStatus(status);
}

// The window's side of the global summon shortcut: whether it is wanted and what happens when it
// fires; the Settings page's "Global shortcut" card mirrors the registrar.
namespace {

constexpr char kSummonSettingKey[] = "globalHotkeyEnabled";

}  // namespace

bool TaskManagerWindow::IsGlobalHotkeyEnabled() const {
    const auto it = liveSettings_.extraStrings.find(kSummonSettingKey);
    return it == liveSettings_.extraStrings.end() || it->second != "false";
}

SummonShortcutStatus TaskManagerWindow::CurrentSummonStatus() const {
    return seams_.about.currentSummon ? seams_.about.currentSummon(this)
                                      : CurrentSummonShortcutStatus(this);
}

void TaskManagerWindow::AttachSummonShortcut() {
    const bool enabled = IsGlobalHotkeyEnabled();
    auto bringForward = [this] {
        if (isMinimized()) {
            showNormal();
        } else {
            show();
        }
        raise();
        activateWindow();
    };
    if (seams_.about.installSummon) {
        seams_.about.installSummon(this, bringForward, enabled);
    } else {
        InstallSummonShortcut(this, bringForward, enabled);
    }
    auto observer = [this](const SummonShortcutStatus& status) {
        ShowSummonShortcutStatus(status);
    };
    if (seams_.about.observeSummon) {
        seams_.about.observeSummon(this, observer);
    } else {
        SetSummonShortcutObserver(this, observer);
    }
    ShowSummonShortcutStatus(CurrentSummonStatus());
}

void TaskManagerWindow::SetGlobalHotkeyEnabled(bool enabled) {
    liveSettings_.extraStrings[kSummonSettingKey] = enabled ? "true" : "false";
    RequestSettingsSave();
    if (!enabled) {
        // The registrar reports "not bound" through the observer.
        if (seams_.about.releaseSummon) {
            seams_.about.releaseSummon(this);
        } else {
            ReleaseSummonShortcut(this);
        }
        return;
    }
    const bool asked =
        seams_.about.rebindSummon ? seams_.about.rebindSummon(this) : RebindSummonShortcut(this);
    // A refused rebind leaves the switch on what the registrar really holds.
    if (!asked) ShowSummonShortcutStatus(CurrentSummonStatus());
}

}  // namespace kavo::host::linux_client
