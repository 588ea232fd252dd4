#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "core/model/system_snapshot.h"

// The least of the popout window, its skin catalogue and the tray gadgets that the Settings
// page drives. Each keeps what it was last told, so the page's rows work and can be checked,
// until the popout and tray code replaces it.
namespace kavo::host::linux_client {

struct LinuxPopoutSkin {
    std::string id;
    std::string name;
};

struct PopoutSkinCatalog {
    std::vector<LinuxPopoutSkin> skins{{"com.kavo.console", "Console"}};
    std::vector<QString> problems;

    // The skin of `id`; else the default console skin, else the first skin, else the built-in
    // one, so a stored id that vanished still gives a skin.
    const LinuxPopoutSkin& Find(const std::string& id) const;
};

class PopoutWindow : public QWidget {
  public:
    using QWidget::QWidget;

    void SetOpacity(double opacity, bool opaqueOnHover);
    double Opacity() const { return opacity_; }
    bool OpaqueOnHover() const { return opaqueOnHover_; }
    int OpacityCalls() const { return opacityCalls_; }

  private:
    double opacity_ = 1.0;
    bool opaqueOnHover_ = true;
    int opacityCalls_ = 0;
};

class TrayGadgets {
  public:
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsNotificationAreaAvailable() const { return notificationAreaAvailable_; }
    void SetNotificationAreaAvailable(bool available) { notificationAreaAvailable_ = available; }
    QString SelectionSummary() const;
    void PopupMenuBelow(QWidget* anchor);
    int MenuPopups() const { return menuPopups_; }
    // Each sample, whether the window shows or not.
    void Refresh(const core::SystemSnapshot&) {}

  private:
    bool enabled_ = false;
    bool notificationAreaAvailable_ = true;
    int menuPopups_ = 0;
};

// Opens the user's skin folder; nothing until the skin catalogue names that folder.
void OpenUserSkinsFolder();

}  // namespace kavo::host::linux_client
