/*
 * Gives tests direct access to the controls and state inside a Settings page by reading its
 * members instead of searching the widget tree. Accessors that exist in two forms share a name:
 * one takes a SettingsPage and returns the member as it stands, the other takes a
 * TaskManagerWindow, has its page built, then forwards to the first. A few setters put a test's
 * own widget or snapshot in place of the real one. The struct keeps no state, so every call reads
 * the current members afresh.
 */
#pragma once

#include <memory>

#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

// The Settings page's controls and the stand-ins it drives, on a page of its own or the
// window's.
struct SettingsPageTestPeer {
    // The overloads taking a page build nothing, so a test with a page of its own must build it
    // before it relies on the pointers returned here. The page's widgets stay with their owner;
    // the caller must not delete them.
    static QComboBox* Language(SettingsPage& p) { return p.languageSelector_; }
    static QComboBox* DisplayFont(SettingsPage& p) { return p.displayFontSelector_; }
    static QComboBox* TextSize(SettingsPage& p) { return p.textSizeSelector_; }
    static QComboBox* Temperature(SettingsPage& p) { return p.temperatureSelector_; }
    static QComboBox* FrameRate(SettingsPage& p) { return p.frameRateSelector_; }
    static QComboBox* Throughput(SettingsPage& p) { return p.networkThroughputSelector_; }
    static QComboBox* PopoutSkin(SettingsPage& p) { return p.popoutRows_.skinSelector_; }
    static QSlider* PopoutOpacity(SettingsPage& p) { return p.popoutRows_.opacitySlider_; }
    static QLabel* PopoutOpacityLabel(SettingsPage& p) { return p.popoutRows_.opacityLabel_; }
    static LinuxSwitch* OpaqueOnHover(SettingsPage& p) {
        return p.popoutRows_.opaqueOnHoverSwitch_;
    }
    // The index is converted without a range check: a caller must stay within switches_, as -1
    // would turn into the largest std::size_t value.
    static LinuxSwitch* GraphSwitch(SettingsPage& p, int i) {
        return p.graphRows_.switches_[std::size_t(i)];
    }
    static QSpinBox* HistoryMultiplier(SettingsPage& p) {
        return p.graphRows_.historyMultiplierSpin_;
    }
    static QComboBox* UpdateSpeed(SettingsPage& p) { return p.generalRows_.updateSpeedSelector_; }
    static QComboBox* DefaultPage(SettingsPage& p) { return p.generalRows_.defaultPageSelector_; }
    static LinuxSwitch* ShowSelf(SettingsPage& p) { return p.generalRows_.showSelfSwitch_; }
    static LinuxSwitch* HideKernelThreads(SettingsPage& p) {
        return p.generalRows_.hideKernelThreadsSwitch_;
    }
    static LinuxSwitch* TrayIcons(SettingsPage& p) { return p.windowManagement_.trayIconsSwitch_; }
    static QPushButton* TrayItems(SettingsPage& p) { return p.windowManagement_.trayItemsButton_; }
    static QLabel* TrayHelp(SettingsPage& p) { return p.windowManagement_.trayHelpLabel_; }
    static LinuxSwitch* DialogSwitch(SettingsPage& p) { return p.settingsDialogSwitch_; }
    static QWidget* Dialog(SettingsPage& p) { return p.dialog_; }
    static QWidget* Page(SettingsPage& p) { return p.frame_; }
    static LinuxSwitch* SummonSwitch(SettingsPage& p) { return p.shortcutAndAbout_.summonSwitch_; }
    static QLabel* SummonStatusLabel(SettingsPage& p) {
        return p.shortcutAndAbout_.summonStatusLabel_;
    }
    static QLabel* AboutTitle(SettingsPage& p) { return p.shortcutAndAbout_.aboutTitleLabel_; }
    // Only the pointer is stored, without ownership passing to the page, so the caller must keep
    // the widget alive while the page may still use it.
    static void SetDialog(SettingsPage& p, QWidget* dialog) { p.dialog_ = dialog; }
    // FrameRate() hands back this box from here on, so a test that swaps it and needs the original
    // must fetch that first.
    static void SetFrameRateBox(SettingsPage& p, QComboBox* box) { p.frameRateSelector_ = box; }

    // The same on the window's page, whose cards are built first.
    static SettingsPage& Built(TaskManagerWindow& w) {
        // Runs on every window accessor call, so a test can ask for any control first, in any
        // order, without opening the page itself.
        w.Settings()->EnsureBuilt();
        return *w.Settings();
    }
    // Built() returns a SettingsPage&, which selects the page overload of the same name; that is
    // why these forwarders do not call themselves.
    static QComboBox* Language(TaskManagerWindow& w) { return Language(Built(w)); }
    static QComboBox* DisplayFont(TaskManagerWindow& w) { return DisplayFont(Built(w)); }
    static QComboBox* TextSize(TaskManagerWindow& w) { return TextSize(Built(w)); }
    static QComboBox* Temperature(TaskManagerWindow& w) { return Temperature(Built(w)); }
    static QComboBox* FrameRate(TaskManagerWindow& w) { return FrameRate(Built(w)); }
    static QComboBox* Throughput(TaskManagerWindow& w) { return Throughput(Built(w)); }
    static QComboBox* PopoutSkin(TaskManagerWindow& w) { return PopoutSkin(Built(w)); }
    static QSlider* PopoutOpacity(TaskManagerWindow& w) { return PopoutOpacity(Built(w)); }
    static QLabel* PopoutOpacityLabel(TaskManagerWindow& w) { return PopoutOpacityLabel(Built(w)); }
    static LinuxSwitch* OpaqueOnHover(TaskManagerWindow& w) { return OpaqueOnHover(Built(w)); }
    static LinuxSwitch* GraphSwitch(TaskManagerWindow& w, int i) {
        return GraphSwitch(Built(w), i);
    }
    static QSpinBox* HistoryMultiplier(TaskManagerWindow& w) { return HistoryMultiplier(Built(w)); }
    static QComboBox* UpdateSpeed(TaskManagerWindow& w) { return UpdateSpeed(Built(w)); }
    static QComboBox* DefaultPage(TaskManagerWindow& w) { return DefaultPage(Built(w)); }
    static LinuxSwitch* ShowSelf(TaskManagerWindow& w) { return ShowSelf(Built(w)); }
    static LinuxSwitch* HideKernelThreads(TaskManagerWindow& w) {
        return HideKernelThreads(Built(w));
    }
    static LinuxSwitch* TrayIcons(TaskManagerWindow& w) { return TrayIcons(Built(w)); }
    static QPushButton* TrayItems(TaskManagerWindow& w) { return TrayItems(Built(w)); }
    static QLabel* TrayHelp(TaskManagerWindow& w) { return TrayHelp(Built(w)); }
    static LinuxSwitch* DialogSwitch(TaskManagerWindow& w) { return DialogSwitch(Built(w)); }
    static QWidget* Dialog(TaskManagerWindow& w) { return Dialog(Built(w)); }
    static QWidget* Page(TaskManagerWindow& w) { return Page(Built(w)); }
    // Returns the window's own catalog by reference, so changes a test makes reach the window.
    // This does not build the Settings page.
    static PopoutSkinCatalog& SkinCatalog(TaskManagerWindow& w) { return w.popoutSkins_; }
    // Writes into the Summary page's panels, not the Settings page, and so does not go through
    // Built().
    static void SetTemperatureAxis(TaskManagerWindow& w, QWidget* axis) {
        w.Summary()->Panels().summary_temperature_axis_ = axis;
    }
    // Makes one snapshot both the current and the displayed one. It assigns the members only and
    // asks no page to redraw.
    static void SetCurrentSnapshot(TaskManagerWindow& w,
                                   std::shared_ptr<const core::SystemSnapshot> snapshot) {
        w.currentSnapshot_ = std::move(snapshot);
        // Copied from the member, because the parameter was moved from on the line before and no
        // longer holds the snapshot.
        w.displayedSnapshot_ = w.currentSnapshot_;
    }
};

}  // namespace kavo::host::linux_client
