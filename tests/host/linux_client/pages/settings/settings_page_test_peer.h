#pragma once

#include <memory>

#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

// The Settings page's controls and the stand-ins it drives.
struct SettingsPageTestPeer {
    static QComboBox* Language(TaskManagerWindow& w) { return w.languageSelector_; }
    static QComboBox* DisplayFont(TaskManagerWindow& w) { return w.displayFontSelector_; }
    static QComboBox* TextSize(TaskManagerWindow& w) { return w.textSizeSelector_; }
    static QComboBox* Temperature(TaskManagerWindow& w) { return w.temperatureSelector_; }
    static QComboBox* FrameRate(TaskManagerWindow& w) { return w.frameRateSelector_; }
    static QComboBox* Throughput(TaskManagerWindow& w) { return w.networkThroughputSelector_; }
    static QComboBox* PopoutSkin(TaskManagerWindow& w) { return w.popoutSkinSelector_; }
    static QSlider* PopoutOpacity(TaskManagerWindow& w) { return w.popoutOpacitySlider_; }
    static QLabel* PopoutOpacityLabel(TaskManagerWindow& w) { return w.popoutOpacityLabel_; }
    static LinuxSwitch* OpaqueOnHover(TaskManagerWindow& w) { return w.popoutOpaqueOnHoverSwitch_; }
    static LinuxSwitch* GraphSwitch(TaskManagerWindow& w, int i) {
        return w.graphSwitches_[std::size_t(i)];
    }
    static QSpinBox* HistoryMultiplier(TaskManagerWindow& w) { return w.historyMultiplierSpin_; }
    static QComboBox* UpdateSpeed(TaskManagerWindow& w) { return w.updateSpeedSelector_; }
    static QComboBox* DefaultPage(TaskManagerWindow& w) { return w.defaultPageSelector_; }
    static LinuxSwitch* ShowSelf(TaskManagerWindow& w) { return w.showSelfSwitch_; }
    static LinuxSwitch* HideKernelThreads(TaskManagerWindow& w) {
        return w.hideKernelThreadsSwitch_;
    }
    static LinuxSwitch* TrayIcons(TaskManagerWindow& w) { return w.trayIconsSwitch_; }
    static QPushButton* TrayItems(TaskManagerWindow& w) { return w.trayItemsButton_; }
    static LinuxSwitch* DialogSwitch(TaskManagerWindow& w) { return w.settingsDialogSwitch_; }
    static QWidget* Dialog(TaskManagerWindow& w) { return w.settingsDialog_; }
    static QWidget* Page(TaskManagerWindow& w) { return w.settings_page_; }
    static void SetPopout(TaskManagerWindow& w, QWidget* popout) { w.popoutWindow_ = popout; }
    static void SetTemperatureAxis(TaskManagerWindow& w, QWidget* axis) {
        w.summaryCpuTemperatureAxis_ = axis;
    }
    static PopoutSkinCatalog& SkinCatalog(TaskManagerWindow& w) { return w.popoutSkinCatalog_; }
    static void SetCurrentSnapshot(TaskManagerWindow& w,
                                   std::shared_ptr<const core::SystemSnapshot> snapshot) {
        w.currentSnapshot_ = std::move(snapshot);
        w.displayedSnapshot_ = w.currentSnapshot_;
    }
};

}  // namespace kavo::host::linux_client
