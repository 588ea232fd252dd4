#pragma once

#include <QString>
#include <QWidget>

#include "core/model/system_snapshot.h"

// The least of the tray gadgets that the Settings page drives. It keeps what it was last told,
// so the page's rows work and can be checked, until the tray code replaces it.
namespace kavo::host::linux_client {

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

}  // namespace kavo::host::linux_client
