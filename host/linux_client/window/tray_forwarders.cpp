#include <QCloseEvent>
#include <QDialog>
#include <QScrollArea>

#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/tray/tray_gadgets.h"
#include "host/linux_client/window/task_manager_window.h"
#include "host/linux_client/window/window_utilities.h"

// The window's side of the tray gadgets: the controller's callbacks, the Settings rows that
// mirror it, and the close that hides into the notification area.
namespace kavo::host::linux_client {

void TaskManagerWindow::InitializeTrayGadgets() {
    TrayGadgetCallbacks callbacks;
    callbacks.showWindow = [this] { ShowRaiseAndActivate(this); };
    callbacks.showDeviceKind = [this](core::DeviceKind kind) {
        ShowRaiseAndActivate(this);
        ShowPerformanceDeviceKind(kind);
    };
    callbacks.showSettings = [this] {
        ShowRaiseAndActivate(this);
        ShowSettings();
        QWidget* target = typedPages_.settings ? typedPages_.settings->TrayScrollTarget() : nullptr;
        for (QWidget* widget = target; widget; widget = widget->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(widget)) {
                // Room above and below, so the row does not sit on the edge.
                area->ensureWidgetVisible(target, 0, 56);
                break;
            }
        }
    };
    callbacks.quit = [this] { CloseAndQuit(); };
    callbacks.settingsChanged = [this] {
        trayGadgets_->SaveSettings(liveSettings_);
        RefreshTrayGadgetSettings();
        RequestSettingsSave();
    };
    // A window hidden into a notification area that went away comes back by itself.
    callbacks.availabilityChanged = [this] {
        RefreshTrayGadgetSettings();
        if (!isVisible() && trayGadgets_->IsEnabled() &&
            !trayGadgets_->IsNotificationAreaAvailable() && !trayGadgets_->IsSavingSession())
            ShowRaiseAndActivate(this);
    };
    trayGadgets_ = std::make_unique<TrayGadgets>(std::move(callbacks), seams_.trayGadgets);
    trayGadgets_->LoadSettings(liveSettings_);
}

void TaskManagerWindow::RefreshTrayGadgetSettings() {
    if (trayGadgets_ && typedPages_.settings) typedPages_.settings->RefreshTrayGadgetSettings();
}

void TaskManagerWindow::CloseAndQuit() {
    quitRequested_ = true;
    // An open modal dialog of the window (the disk lights' settings, say) runs a loop of its own
    // and would outlive the window, keeping the program up: it ends first, as its Cancel would.
    for (QDialog* dialog : findChildren<QDialog*>())
        if (dialog->isVisible()) dialog->reject();
    close();
}

bool TaskManagerWindow::HideIntoNotificationArea() {
    if (!trayGadgets_ || !trayGadgets_->IsEnabled() ||
        !trayGadgets_->IsNotificationAreaAvailable() || quitRequested_ ||
        trayGadgets_->IsSavingSession())
        return false;
    hide();
    return true;
}

}  // namespace kavo::host::linux_client
