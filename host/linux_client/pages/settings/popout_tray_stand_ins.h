#pragma once

#include <QString>
#include <QWidget>

#include "core/model/system_snapshot.h"

// The least of the popout window and the tray gadgets that the Settings page drives. Each
// keeps what it was last told, so the page's rows work and can be checked, until the popout and
// tray code replaces it.
namespace kavo::host::linux_client {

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

}  // namespace kavo::host::linux_client
