#pragma once

#include <QIcon>
#include <QPointer>
#include <QSystemTrayIcon>
#include <functional>

class QObject;
class QTimer;

namespace kavo::host::linux_client {

// A blinking red dot in the system tray while a recording runs; a click on it asks to stop.
// Without a system tray it exists but shows nothing.
class RecordingTrayIndicator {
  public:
    explicit RecordingTrayIndicator(QObject* parent);
    ~RecordingTrayIndicator();
    RecordingTrayIndicator(const RecordingTrayIndicator&) = delete;
    RecordingTrayIndicator& operator=(const RecordingTrayIndicator&) = delete;

    QSystemTrayIcon* Icon() const { return icon; }
    bool IsLit() const { return lit; }

    std::function<void()> onClicked;

  private:
    QPointer<QSystemTrayIcon> icon;  // the parent may delete it first
    QTimer* blinkTimer = nullptr;
    bool lit = true;
    QIcon litIcon;
    QIcon dimIcon;
};

}  // namespace kavo::host::linux_client
