#include "host/linux_client/pages/settings/popout_tray_stand_ins.h"

#include <QCoreApplication>

#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

const LinuxPopoutSkin& PopoutSkinCatalog::Find(const std::string& id) const {
    static const LinuxPopoutSkin kBuiltIn{"com.kavo.console", "Console"};
    for (const LinuxPopoutSkin& skin : skins) {
        if (skin.id == id) return skin;
    }
    for (const LinuxPopoutSkin& skin : skins) {
        if (skin.id == kBuiltIn.id) return skin;
    }
    return skins.empty() ? kBuiltIn : skins.front();
}

void PopoutWindow::SetOpacity(double opacity, bool opaqueOnHover) {
    opacity_ = opacity;
    opaqueOnHover_ = opaqueOnHover;
    ++opacityCalls_;
    setWindowOpacity(opacity);
}

QString TrayGadgets::SelectionSummary() const {
    return QCoreApplication::translate("QMainWindow", "None");
}

void TrayGadgets::PopupMenuBelow(QWidget* anchor) {
    if (anchor) ++menuPopups_;
}

void OpenUserSkinsFolder() {}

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

}  // namespace kavo::host::linux_client
