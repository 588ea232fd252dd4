#include "host/linux_client/pages/settings/popout_tray_stand_ins.h"

#include <QCoreApplication>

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

}  // namespace kavo::host::linux_client
