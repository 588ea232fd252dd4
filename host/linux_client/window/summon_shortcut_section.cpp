#include "host/linux_client/desktop/summon_shortcut.h"
#include "host/linux_client/window/task_manager_window.h"

// The window's side of the global summon shortcut: whether it is wanted and what happens when it
// fires; the Settings page's "Global shortcut" card mirrors the registrar.
namespace kavo::host::linux_client {
namespace {

constexpr char kSummonSettingKey[] = "globalHotkeyEnabled";

}  // namespace

bool TaskManagerWindow::IsGlobalHotkeyEnabled() const {
    const auto it = liveSettings_.extraStrings.find(kSummonSettingKey);
    return it == liveSettings_.extraStrings.end() || it->second != "false";
}

SummonShortcutStatus TaskManagerWindow::CurrentSummonStatus() const {
    return seams_.about.currentSummon ? seams_.about.currentSummon(this)
                                      : CurrentSummonShortcutStatus(this);
}

void TaskManagerWindow::AttachSummonShortcut() {
    const bool enabled = IsGlobalHotkeyEnabled();
    auto bringForward = [this] {
        if (isMinimized()) {
            showNormal();
        } else {
            show();
        }
        raise();
        activateWindow();
    };
    if (seams_.about.installSummon) {
        seams_.about.installSummon(this, bringForward, enabled);
    } else {
        InstallSummonShortcut(this, bringForward, enabled);
    }
    auto observer = [this](const SummonShortcutStatus& status) {
        ShowSummonShortcutStatus(status);
    };
    if (seams_.about.observeSummon) {
        seams_.about.observeSummon(this, observer);
    } else {
        SetSummonShortcutObserver(this, observer);
    }
    ShowSummonShortcutStatus(CurrentSummonStatus());
}

void TaskManagerWindow::SetGlobalHotkeyEnabled(bool enabled) {
    liveSettings_.extraStrings[kSummonSettingKey] = enabled ? "true" : "false";
    RequestSettingsSave();
    if (!enabled) {
        // The registrar reports "not bound" through the observer.
        if (seams_.about.releaseSummon) {
            seams_.about.releaseSummon(this);
        } else {
            ReleaseSummonShortcut(this);
        }
        return;
    }
    const bool asked =
        seams_.about.rebindSummon ? seams_.about.rebindSummon(this) : RebindSummonShortcut(this);
    // A refused rebind leaves the switch on what the registrar really holds.
    if (!asked) ShowSummonShortcutStatus(CurrentSummonStatus());
}

}  // namespace kavo::host::linux_client
