#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/model/enumerations.h"
#include "core/model/system_snapshot.h"
#include "core/settings/settings_record.h"
#include "host/linux_client/tray/tray_gadget_icons.h"

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QWidget;

namespace kavo::host::linux_client {

// What the controller asks of its owner. An empty callable is not called.
struct TrayGadgetCallbacks {
    std::function<void()> showWindow;
    std::function<void(core::DeviceKind)> showDeviceKind;
    std::function<void()> showSettings;
    std::function<void()> quit;
    // The switch or the selection changed and should be persisted.
    std::function<void()> settingsChanged;
    // The notification area appeared or went away.
    std::function<void()> availabilityChanged;
};

// The root file system's size as the SSD Space meter reads it.
struct TrayRootVolume {
    bool validAndReady = false;
    std::int64_t availableBytes = 0;
    std::int64_t totalBytes = 0;
};

// The desktop as the tray gadgets see it. Every member left empty is the real one.
struct TrayGadgetSeams {
    // Whether a notification area exists; asked afresh at every call.
    std::function<bool()> notificationAreaAvailable;
    // Whether the session manager is saving the session.
    std::function<bool()> savingSession;
    std::function<TrayRootVolume()> rootVolume;
};

// The live meters of the notification area: one icon per chosen meter, redrawn from every
// sample, and one menu shared by all of them. Everything runs on the GUI thread.
class TrayGadgets {
  public:
    explicit TrayGadgets(TrayGadgetCallbacks callbacks, TrayGadgetSeams seams = {});
    ~TrayGadgets();
    TrayGadgets(const TrayGadgets&) = delete;
    TrayGadgets& operator=(const TrayGadgets&) = delete;

    // Reads the switch and the selection from the window keys; saves nothing.
    void LoadSettings(const core::SettingsRecord& settings);
    // Writes all six keys.
    void SaveSettings(core::SettingsRecord& settings) const;
    bool IsEnabled() const;
    bool IsNotificationAreaAvailable() const;
    bool IsSavingSession() const;
    void SetEnabled(bool on);
    // Costs nothing while the switch is off. The GPU history takes a point only for a
    // `newSample` the window's sample timeline admitted.
    void Update(const core::SystemSnapshot& snapshot, bool newSample);
    // The chosen meters' names joined by ", ", or "None".
    QString SelectionSummary() const;
    void PopupMenuBelow(QWidget* anchor);

    // ---- The timer's work, and what tests and the self-test look at ----
    void PollAvailability();
    bool IsChosen(TrayGadget gadget) const;
    const TrayGadgetReadings& Readings() const;
    QSystemTrayIcon* MeterIcon(TrayGadget gadget) const;
    QSystemTrayIcon* ApplicationIcon() const;
    QAction* MeterAction(TrayGadget gadget) const;
    QMenu* ContextMenu() const;
    QMenu* SelectionMenu() const;
    QTimer* AvailabilityTimer() const;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace kavo::host::linux_client
