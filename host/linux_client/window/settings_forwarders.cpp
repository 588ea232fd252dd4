#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>

#include "host/linux_client/about/version_identity.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/window/page_stack.h"
#include "host/linux_client/window/task_manager_window.h"

// The window's side of the Settings page: what its rows change in the window, and the window's
// own names for the page's work, kept as one-line forwarders.
namespace kavo::host::linux_client {

void TaskManagerWindow::InstallSettingsPage() {
    auto page = std::make_unique<SettingsPage>(MakePageContext(), MakeSettingsPageCommands());
    settingsPage_ = page.get();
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
    c.popoutWindow = [this] { return dynamic_cast<PopoutWindow*>(popoutWindow_); };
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
        if (startupUpdateTimer_) startupUpdateTimer_->stop();
    };
    c.setAlwaysOnTop = [this](bool on) {
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        show();
    };
    c.trayGadgets = [this] { return trayGadgets_.get(); };
    c.currentSummonStatus = [this] { return CurrentSummonStatus(); };
    c.setGlobalHotkeyEnabled = [this](bool enabled) { SetGlobalHotkeyEnabled(enabled); };
    c.currentPage = [this] { return pageStack_ ? pageStack_->currentIndex() : -1; };
    c.pageBeforeSettings = [this] { return pageBeforeSettings_; };
    c.showPage = [this](int index) { ShowPage(index); };
    c.setSettingsButtonChecked = [this](bool checked) {
        if (settingsButton_) settingsButton_->setChecked(checked);
    };
    c.guardAgainstStrayWheel = [this](QWidget* control) { GuardAgainstStrayWheel(control); };
    return c;
}

void TaskManagerWindow::ApplyUpdateSpeed(core::UpdateSpeed speed) {
    if (engine_) engine_->SetUpdateSpeed(speed);
    // The Connections page reads the speed for its own refresh.
    if (Page* connections = PageAt(kConnectionsPage)) connections->ApplySettings();
    remoteServer_.SetPaused(speed == core::UpdateSpeed::paused);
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
    if (settingsPage_) settingsPage_->SyncTextSize(percent);
    if (textBiggerAction_) textBiggerAction_->setEnabled(percent < 200);
    if (textSmallerAction_) textSmallerAction_->setEnabled(percent > 100);
}

void TaskManagerWindow::SetPopoutSkin(const std::string& requested) {
    const std::string id = requested == "com.kavo.console.two" ? "com.kavo.console" : requested;
    if (id == textMapState_.popoutSkinId) return;
    textMapState_.popoutSkinId = id;
    liveSettings_.extraStrings["popoutSkin"] = id;
    RequestSettingsSave();
    SyncPopoutControls();
}

// The popout's own window is not built yet: a mode change is stored and shown on the Settings
// page, and the readouts have nothing to refresh.
void TaskManagerWindow::SetPopoutMode(PopoutMode mode) {
    static constexpr const char* kWords[] = {"off", "desktop", "normal", "topMost"};
    const int value = int(mode);
    textMapState_.popoutMode = mode;
    liveSettings_.extraStrings["popoutMode"] = kWords[value >= 1 && value <= 3 ? value : 0];
    RequestSettingsSave();
    SyncPopoutControls();
}

void TaskManagerWindow::RefreshPopoutReadouts(const core::SystemSnapshot&) {}

QString TaskManagerWindow::ProductDisplayName() { return ApplicationDisplayName(); }
QString TaskManagerWindow::VersionDisplayText() { return ReleaseVersionText(); }

void TaskManagerWindow::ShowSettings() {
    if (settingsPage_) settingsPage_->Show();
}
void TaskManagerWindow::ShowSettingsDialog() {
    if (settingsPage_) settingsPage_->ShowDialog();
}
void TaskManagerWindow::RehomeSettings() {
    if (settingsPage_) settingsPage_->Rehome();
}
bool TaskManagerWindow::SettingsDialogVisible() const {
    return settingsPage_ && settingsPage_->DialogVisible();
}
SettingsInterlude* TaskManagerWindow::SettingsContent() const {
    return settingsPage_ ? settingsPage_->Content() : nullptr;
}
void TaskManagerWindow::PopulateSkinSelector() {
    if (settingsPage_) settingsPage_->PopulateSkinSelector();
}
void TaskManagerWindow::ShowSkinLoadProblems() {
    if (settingsPage_) settingsPage_->ShowSkinLoadProblems();
}
void TaskManagerWindow::SyncPopoutControls() {
    if (settingsPage_) settingsPage_->SyncPopoutControls();
}
void TaskManagerWindow::ApplyProcessListFilters() {
    if (settingsPage_) settingsPage_->ApplyProcessListFilters();
}
QString TaskManagerWindow::TrayGadgetsHelpText() const {
    return settingsPage_ ? settingsPage_->TrayGadgetsHelpText() : QString();
}
void TaskManagerWindow::FillAboutCard(QWidget* card) {
    if (settingsPage_) settingsPage_->FillAboutCard(card);
}
void TaskManagerWindow::FillGlobalShortcutCard(QWidget* card) {
    if (settingsPage_) settingsPage_->FillGlobalShortcutCard(card);
}
void TaskManagerWindow::ShowSummonShortcutStatus(const SummonShortcutStatus& status) {
    if (settingsPage_) settingsPage_->ShowSummonShortcutStatus(status);
}

}  // namespace kavo::host::linux_client
