#pragma once

#include <memory>

#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

// The Settings page's controls and the stand-ins it drives, on a page of its own or the
// window's.
struct SettingsPageTestPeer {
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
    static void SetDialog(SettingsPage& p, QWidget* dialog) { p.dialog_ = dialog; }
    static void SetFrameRateBox(SettingsPage& p, QComboBox* box) { p.frameRateSelector_ = box; }

    // The same on the window's page.
    static QComboBox* Language(TaskManagerWindow& w) { return Language(*w.Settings()); }
    static QComboBox* DisplayFont(TaskManagerWindow& w) { return DisplayFont(*w.Settings()); }
    static QComboBox* TextSize(TaskManagerWindow& w) { return TextSize(*w.Settings()); }
    static QComboBox* Temperature(TaskManagerWindow& w) { return Temperature(*w.Settings()); }
    static QComboBox* FrameRate(TaskManagerWindow& w) { return FrameRate(*w.Settings()); }
    static QComboBox* Throughput(TaskManagerWindow& w) { return Throughput(*w.Settings()); }
    static QComboBox* PopoutSkin(TaskManagerWindow& w) { return PopoutSkin(*w.Settings()); }
    static QSlider* PopoutOpacity(TaskManagerWindow& w) { return PopoutOpacity(*w.Settings()); }
    static QLabel* PopoutOpacityLabel(TaskManagerWindow& w) {
        return PopoutOpacityLabel(*w.Settings());
    }
    static LinuxSwitch* OpaqueOnHover(TaskManagerWindow& w) { return OpaqueOnHover(*w.Settings()); }
    static LinuxSwitch* GraphSwitch(TaskManagerWindow& w, int i) {
        return GraphSwitch(*w.Settings(), i);
    }
    static QSpinBox* HistoryMultiplier(TaskManagerWindow& w) {
        return HistoryMultiplier(*w.Settings());
    }
    static QComboBox* UpdateSpeed(TaskManagerWindow& w) { return UpdateSpeed(*w.Settings()); }
    static QComboBox* DefaultPage(TaskManagerWindow& w) { return DefaultPage(*w.Settings()); }
    static LinuxSwitch* ShowSelf(TaskManagerWindow& w) { return ShowSelf(*w.Settings()); }
    static LinuxSwitch* HideKernelThreads(TaskManagerWindow& w) {
        return HideKernelThreads(*w.Settings());
    }
    static LinuxSwitch* TrayIcons(TaskManagerWindow& w) { return TrayIcons(*w.Settings()); }
    static QPushButton* TrayItems(TaskManagerWindow& w) { return TrayItems(*w.Settings()); }
    static QLabel* TrayHelp(TaskManagerWindow& w) { return TrayHelp(*w.Settings()); }
    static LinuxSwitch* DialogSwitch(TaskManagerWindow& w) { return DialogSwitch(*w.Settings()); }
    static QWidget* Dialog(TaskManagerWindow& w) { return Dialog(*w.Settings()); }
    static QWidget* Page(TaskManagerWindow& w) { return Page(*w.Settings()); }
    static PopoutSkinCatalog& SkinCatalog(TaskManagerWindow& w) { return w.popoutSkins_; }
    static void SetTemperatureAxis(TaskManagerWindow& w, QWidget* axis) {
        w.Summary()->Panels().summary_temperature_axis_ = axis;
    }
    static void SetCurrentSnapshot(TaskManagerWindow& w,
                                   std::shared_ptr<const core::SystemSnapshot> snapshot) {
        w.currentSnapshot_ = std::move(snapshot);
        w.displayedSnapshot_ = w.currentSnapshot_;
    }
};

}  // namespace kavo::host::linux_client
