#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/settings/settings_record.h"
#include "host/linux_client/app/startup_options.h"
#include "host/linux_client/desktop/summon_shortcut.h"
#include "host/linux_client/pages/page.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/popout/skins/popout_skin_catalog.h"
#include "host/linux_client/tray/tray_gadgets.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

namespace kavo::host::linux_client {

class LinuxSwitch;
class SettingsInterlude;

// What the Settings rows change beyond the settings record: the window's appliers, its
// commands, and the popout and tray the rows drive. A missing entry does nothing.
struct SettingsPageCommands {
    // Appearance card.
    std::function<void(int index)> relaunchForLanguage;
    std::function<void()> applyAppearance;
    std::function<void(std::uint32_t percent)> setTextSizePercent;
    std::function<void()> relabelTemperatureAxis;
    // Refreshes every page from the displayed sample, repaints and saves.
    std::function<void()> refreshForUnitChange;
    std::function<void()> applyVisualFrameRate;
    std::function<void(bool)> setHighlightProcessUpdates;
    // Popout rows: the stored mode and skin live with the window, which also owns the popout.
    std::function<PopoutMode()> popoutMode;
    std::function<std::string()> popoutSkinId;
    std::function<void(PopoutMode)> setPopoutMode;
    std::function<void(const std::string&)> setPopoutSkin;
    std::function<PopoutWindow*()> popoutWindow;
    // The window's skin catalogue, and its rebuild behind "Reload".
    std::function<const PopoutSkinCatalog*()> popoutSkinCatalog;
    std::function<void()> reloadPopoutSkins;
    // Graphs card.
    std::function<void()> applyColorKeyedGraphs;
    std::function<void()> updateSummaryCpuGraphLegend;
    std::function<void()> applySmoothGraphCurves;
    // The history length and the scroll phase that follows it.
    std::function<void()> applyHistoryLength;
    std::function<void()> applyGraphPixelsPerUpdate;
    // General card.
    std::function<void(core::UpdateSpeed)> applyUpdateSpeed;
    // Refreshes the process lists from the displayed sample.
    std::function<void()> refreshProcessLists;
    // Derives the displayed sample again and refreshes every page from it.
    std::function<void()> applyPerCoreCpu;
    std::function<void()> stopStartupUpdateCheck;
    // Window management card.
    std::function<void(bool)> setAlwaysOnTop;
    std::function<TrayGadgets*()> trayGadgets;
    // Global shortcut card.
    std::function<SummonShortcutStatus()> currentSummonStatus;
    std::function<void(bool)> setGlobalHotkeyEnabled;
    // Docking: the page stack, the page shown before Settings and the rail's Settings button.
    std::function<int()> currentPage;
    std::function<int()> pageBeforeSettings;
    std::function<void(int)> showPage;
    std::function<void(bool)> setSettingsButtonChecked;
    // Keeps a wheel from changing `control` unless the user focused it.
    std::function<void(QWidget* control)> guardAgainstStrayWheel;
    // Remote connections card: the window fills the form with the remote viewer's card.
    std::function<void(QFormLayout* form)> buildRemoteConnections;
};

// The Settings page: a scrolling column of titled cards inside the interlude. The one content
// moves between its page and a floating dialog, so every control keeps its state wherever it is
// shown. Every change is stored in the live settings, applied at once and saved.
class SettingsPage final : public Page {
  public:
    SettingsPage(PageContext context, SettingsPageCommands commands);
    ~SettingsPage() override;

    int Index() const override;
    const char* Name() const override { return "settings"; }
    QWidget* Build() override;
    void Refresh(const core::SystemSnapshot&) override {}
    // The interlude listens while the content is on screen: on the page while it is current,
    // or in the open dialog whatever page the stack shows.
    void SetCurrent(bool current) override;

    // Settings shows no sample. A switch to it closes its dialog and remembers the main page
    // it came from, where the dialog sends the page stack back.
    RefreshPolicy Policy() const override { return RefreshPolicy::kOwnClock; }
    void RefreshShown(const PageSample&) override {}
    void Switching(int from, int to) override;
    int PageBefore() const { return pageBefore_; }

    // Shows Settings where the user wants it: its page, or the dialog.
    void Show();
    void ShowDialog();
    // Puts the content back on its page.
    void Dock();
    // Hides an open dialog and docks its content.
    void CloseDialog();
    // Follows a change of the dialog choice while Settings is on screen.
    void Rehome();
    bool DialogVisible() const;

    // The popout rows follow the stored mode, skin and opacity.
    void SyncPopoutControls();
    void PopulateSkinSelector();
    void ShowSkinLoadProblems();
    // Mirrors the text size in its selector without applying it again.
    void SyncTextSize(std::uint32_t percent);
    // Stores the Show-KAVO and kernel-thread switches and refreshes the process lists.
    void ApplyProcessListFilters();
    QString TrayGadgetsHelpText() const;
    // Mirrors the tray controller in its switch, button and help text, without running the
    // switch's handler.
    void RefreshTrayGadgetSettings();
    // Where "Settings…" from a tray icon scrolls to: the items button, else the switch.
    QWidget* TrayScrollTarget() const;
    // Mirrors the summon-shortcut registrar in the Global shortcut card.
    void ShowSummonShortcutStatus(const SummonShortcutStatus& status);

    // Each fills a card's form; `card` is the card frame, whose layout holds the form.
    void FillAboutCard(QWidget* card);
    void FillGlobalShortcutCard(QWidget* card);

    SettingsInterlude* Content() const { return interlude_; }
    QComboBox* FrameRateSelector() const { return frameRateSelector_; }

  private:
    // The self-test drives and reads the page's own widgets.
    friend class SelfTestRun;
    friend struct SettingsPageTestPeer;

    const core::SettingsRecord& Settings() const;
    const PopoutSkinCatalog& SkinCatalog() const;
    void Change(const std::function<void(core::SettingsRecord&)>& change);

    void BuildAppearanceSection(QFormLayout* form);
    void BuildNetworkThroughputSetting(QFormLayout* form);
    void BuildPopoutSettings(QFormLayout* form);
    void BuildGraphSettings(QFormLayout* form);
    void BuildGeneralSettings(QFormLayout* form);
    void BuildWindowManagementSettings(QFormLayout* form);
    void BuildRemoteConnectionsSettings(QFormLayout* form);
    void BuildAboutSection(QFormLayout* form);
    void BuildGlobalShortcutSection(QFormLayout* form);

    void OnDisplayFontChanged(int index);
    void OnTemperatureUnitChanged(int index);
    void OnNetworkThroughputChanged(int index);
    void OnPopoutOpacityChanged(int value);
    void OnPopoutOpaqueOnHoverToggled(bool on);
    void OnUpdateSpeedChanged(int index);

    PageContext context_;
    SettingsPageCommands commands_;
    // Carries the page's connections, so none outlives it.
    QObject lifetime_;

    QWidget* frame_ = nullptr;
    SettingsInterlude* interlude_ = nullptr;
    QWidget* dialog_ = nullptr;
    QWidget* focusWidget_ = nullptr;
    QComboBox* languageSelector_ = nullptr;
    QComboBox* displayFontSelector_ = nullptr;
    QComboBox* textSizeSelector_ = nullptr;
    QComboBox* temperatureSelector_ = nullptr;
    QComboBox* frameRateSelector_ = nullptr;
    LinuxSwitch* highlightSwitch_ = nullptr;
    LinuxSwitch* settingsDialogSwitch_ = nullptr;
    QComboBox* networkThroughputSelector_ = nullptr;
    QComboBox* popoutModeSelector_ = nullptr;
    QComboBox* popoutSkinSelector_ = nullptr;
    QSlider* popoutOpacitySlider_ = nullptr;
    QLabel* popoutOpacityLabel_ = nullptr;
    QLabel* popoutSkinProblemsLabel_ = nullptr;
    LinuxSwitch* popoutOpaqueOnHoverSwitch_ = nullptr;
    std::array<LinuxSwitch*, 4> graphSwitches_{};
    QSpinBox* historyMultiplierSpin_ = nullptr;
    QSpinBox* pixelsPerUpdateSpin_ = nullptr;
    QComboBox* updateSpeedSelector_ = nullptr;
    QComboBox* defaultPageSelector_ = nullptr;
    LinuxSwitch* showSelfSwitch_ = nullptr;
    LinuxSwitch* hideKernelThreadsSwitch_ = nullptr;
    LinuxSwitch* perCoreCpuSwitch_ = nullptr;
    LinuxSwitch* trayIconsSwitch_ = nullptr;
    QPushButton* trayItemsButton_ = nullptr;
    QLabel* trayHelpLabel_ = nullptr;
    LinuxSwitch* summonSwitch_ = nullptr;
    QLabel* summonStatusLabel_ = nullptr;
    bool summonStatusUpdating_ = false;
    QLabel* aboutTitleLabel_ = nullptr;
    int pageBefore_ = 0;
};

}  // namespace kavo::host::linux_client
