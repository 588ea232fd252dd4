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
#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/task_manager_window.h"

// The window's side of the Settings page: the docking state, popout and tray it hands the page,
// the appliers its rows call, and the few names product code calls the page by.
namespace kavo::host::linux_client {

// The page stack and the rail's Settings button, as the Settings page docks and undocks.
class TaskManagerWindow::SettingsDockingLink final : public SettingsDocking {
  public:
    explicit SettingsDockingLink(TaskManagerWindow& window) : window_(window) {}
    int CurrentPage() const override {
        return window_.pageStack_ ? window_.pageStack_->currentIndex() : -1;
    }
    int PageBeforeSettings() const override {
        return window_.typedPages_.settings ? window_.typedPages_.settings->PageBefore() : 0;
    }
    void ShowPage(int index) override { window_.ShowPage(index); }
    void SetSettingsButtonChecked(bool checked) override {
        if (window_.rail_.settingsButton) window_.rail_.settingsButton->setChecked(checked);
    }

  private:
    TaskManagerWindow& window_;
};

void TaskManagerWindow::InstallSettingsPage() {
    SettingsPageLinks links;
    links.docking = std::make_unique<SettingsDockingLink>(*this);
    links.popout = popout_.get();
    links.tray = trayGadgets_.get();
    SettingsAppliers& a = links.appliers;
    a.relaunchForLanguage = [this](int index) { RelaunchForLanguage(index); };
    a.applyAppearance = [this] { ApplyAppearance(); };
    a.setTextSizePercent = [this](std::uint32_t percent) { SetTextSizePercent(percent); };
    a.relabelTemperatureAxis = [this] {
        if (typedPages_.summary) typedPages_.summary->Panels().RelabelTemperatureAxis();
    };
    a.refreshForUnitChange = [this] {
        if (displayedSnapshot_) {
            const std::shared_ptr<const core::SystemSnapshot> snapshot = displayedSnapshot_;
            RefreshAllPages(*snapshot);
            RefreshPopoutReadouts(*snapshot);
        }
        for (QWidget* widget : findChildren<QWidget*>()) widget->update();
        update();
        RequestSettingsSave();
    };
    a.applyVisualFrameRate = [this] { ApplyVisualFrameRate(); };
    a.setHighlightProcessUpdates = [this](bool on) {
        if (typedPages_.processes) typedPages_.processes->SetHighlightUpdates(on);
        if (popout_) popout_->SetRowAnimationsEnabled(on);
    };
    a.applyColorKeyedGraphs = [this] { ApplyColorKeyedGraphs(); };
    a.updateSummaryCpuGraphLegend = [this] { UpdateSummaryCpuGraphLegend(); };
    a.applySmoothGraphCurves = [this] { ApplySmoothGraphCurves(); };
    a.applyHistoryLength = [this] {
        ApplyHistoryCapacity();
        SetGraphScrollPhase();
    };
    a.applyGraphPixelsPerUpdate = [this] { ApplyGraphPixelsPerUpdate(); };
    a.applyUpdateSpeed = [this](core::UpdateSpeed speed) {
        if (engine_) engine_->SetUpdateSpeed(speed);
        // The Connections page reads the speed for its own refresh.
        if (Page* connections = PageAt(kConnectionsPage)) connections->ApplySettings();
        modes_->Remote().SetPaused(speed == core::UpdateSpeed::paused);
        ApplyGraphPixelsPerUpdate();
    };
    a.refreshProcessLists = [this] {
        if (!displayedSnapshot_) return;
        const std::shared_ptr<const core::SystemSnapshot> snapshot = displayedSnapshot_;
        RefreshProcessLists(*snapshot);
        RefreshPopoutReadouts(*snapshot);
    };
    a.applyPerCoreCpu = [this] {
        if (!currentSnapshot_) return;
        PrepareDisplayedSnapshot();
        if (!displayedSnapshot_) return;
        const std::shared_ptr<const core::SystemSnapshot> snapshot = displayedSnapshot_;
        RefreshAllPages(*snapshot);
    };
    a.stopStartupUpdateCheck = [this] {
        if (updateCheck_.startupTimer) updateCheck_.startupTimer->stop();
    };
    a.setAlwaysOnTop = [this](bool on) {
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        show();
    };
    a.currentSummonStatus = [this] { return CurrentSummonStatus(); };
    a.setGlobalHotkeyEnabled = [this](bool enabled) { SetGlobalHotkeyEnabled(enabled); };
    a.buildRemoteConnections = [this](QFormLayout* form) { modes_->Remote().BuildSettings(form); };
    a.guardAgainstStrayWheel = [this](QWidget* control) { GuardAgainstStrayWheel(control); };

    modes_->Remote().CreateServer();
    auto page = std::make_unique<SettingsPage>(MakePageContext(), std::move(links));
    typedPages_.settings = page.get();
    AddPage(std::move(page));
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
bool TaskManagerWindow::SettingsDialogVisible() const {
    return typedPages_.settings && typedPages_.settings->DialogVisible();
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
                if (typedPages_.settings) typedPages_.settings->Popout().PopulateSkinSelector();
                if (rebuild) RebuildPopout();
            });
    }
    popoutSkinLoader_->Request();
}
void TaskManagerWindow::SyncPopoutControls() {
    if (typedPages_.settings) typedPages_.settings->Popout().SyncControls();
}
void TaskManagerWindow::ShowSummonShortcutStatus(const SummonShortcutStatus& status) {
    if (typedPages_.settings)
        typedPages_.settings->ShortcutAndAbout().ShowSummonShortcutStatus(status);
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
