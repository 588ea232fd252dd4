#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/settings/settings_record.h"
#include "host/linux_client/desktop/summon_shortcut.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/popout/skins/popout_skin_catalog.h"

class QFormLayout;
class QWidget;

namespace kavo::host::linux_client {

class TrayGadgets;

// Where the Settings content sits among the pages: the stack's current page, the main page
// shown before Settings, a switch of page, and the rail's Settings button.
class SettingsDocking {
  public:
    virtual ~SettingsDocking() = default;
    // -1 while there is no page stack.
    virtual int CurrentPage() const = 0;
    virtual int PageBeforeSettings() const = 0;
    virtual void ShowPage(int index) = 0;
    virtual void SetSettingsButtonChecked(bool checked) = 0;
};

// The popout as the Settings rows drive it: its stored mode and skin, the skin catalogue and
// its reload, and the window itself once it exists.
class PopoutSettingsTarget {
  public:
    virtual ~PopoutSettingsTarget() = default;
    virtual PopoutMode Mode() const = 0;
    virtual std::string SkinId() const = 0;
    virtual void SetMode(PopoutMode mode) = 0;
    virtual void SetSkin(const std::string& id) = 0;
    virtual const PopoutSkinCatalog& SkinCatalog() const = 0;
    // Reads the catalogue again; the rows are filled once it is back.
    virtual void ReloadSkins() = 0;
    virtual PopoutWindow* Window() const = 0;
};

// Appliers that reach across the window: each touches several pages, the window's own clocks
// and flags or a server it owns, so no single object stands behind them. Kept as callbacks;
// a missing entry does nothing.
struct SettingsAppliers {
    // Appearance card.
    std::function<void(int index)> relaunchForLanguage;
    std::function<void()> applyAppearance;
    std::function<void(std::uint32_t percent)> setTextSizePercent;
    std::function<void()> relabelTemperatureAxis;
    // Refreshes every page from the displayed sample, repaints and saves.
    std::function<void()> refreshForUnitChange;
    std::function<void()> applyVisualFrameRate;
    std::function<void(bool)> setHighlightProcessUpdates;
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
    // Window management, global shortcut and remote cards.
    std::function<void(bool)> setAlwaysOnTop;
    std::function<SummonShortcutStatus()> currentSummonStatus;
    std::function<void(bool)> setGlobalHotkeyEnabled;
    // The remote viewer's card: the window fills the form, as it owns the server.
    std::function<void(QFormLayout* form)> buildRemoteConnections;
    // Keeps a wheel from changing `control` unless the user focused it.
    std::function<void(QWidget* control)> guardAgainstStrayWheel;
};

// What the Settings page is handed beyond its context. The page owns `docking`; the popout
// and the tray belong to the window, and either may be missing.
struct SettingsPageLinks {
    std::unique_ptr<SettingsDocking> docking;
    PopoutSettingsTarget* popout = nullptr;
    TrayGadgets* tray = nullptr;
    SettingsAppliers appliers;
};

}  // namespace kavo::host::linux_client
