/*
 * Connects the stored wish for the global shortcut, the registrar that binds it and the switch
 * that shows it. AttachSummonShortcut installs the shortcut and subscribes to status changes, and
 * each status ends in ShowSummonShortcutStatus, which updates the switch and its text. A user's
 * click travels the other way, through SetGlobalHotkeyEnabled to the settings and the registrar.
 * The flag summonStatusUpdating_ keeps the two directions apart. Calls to the registrar go through
 * a seam when one is set, else to the real function.
 */
#include <QFormLayout>
#include <QLabel>

#include "host/linux_client/about/settings_cards.h"
#include "host/linux_client/desktop/summon_shortcut.h"
#include "host/linux_client/widgets/switch_widget.h"
#include "host/linux_client/window/task_manager_window.h"

// The window's side of the global summon shortcut: whether it is wanted, what happens when it
// fires, and the Settings page's "Global shortcut" section that mirrors the registrar.
namespace kavo::host::linux_client {
namespace {

constexpr char kSummonSettingKey[] = "globalHotkeyEnabled";

// Checked while the desktop holds or is being asked for the binding; usable unless the
// registrar is unavailable, still asking, or waiting for an answer.
bool SummonSwitchChecked(int state) { return state == 3 || state == 4; }
// State 3 is checked but locked until an answer comes. State 7, no answer, is unchecked yet
// usable, so the user can ask again.
bool SummonSwitchEnabled(int state) { return state > 1 && state != 3; }

// Free functions have no tr() of their own, so the lambda looks the texts up in the QMainWindow
// context. A state outside 0 to 7 gives an empty text.
QString SummonStatusText(const SummonShortcutStatus& status) {
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("QMainWindow", text);
    };
    switch (status.state) {
        case 0:
            return tr(
                "This desktop offers no GlobalShortcuts portal session, so the shortcut "
                "cannot be bound from here. Bind the application's Summon action to a key "
                "in the desktop's own keyboard settings instead.");
        case 1:
            return tr("Asking the desktop whether the shortcut is bound.");
        case 2:
            return tr(
                "Ctrl+Shift+Esc does not summon the window. Turning this on asks the "
                "desktop to bind it; some desktops open their own shortcut settings to "
                "ask, and the desktop keeps the binding from then on.");
        case 3:
            return tr(
                "Waiting for the desktop to answer. If it opened its own shortcut "
                "settings, approve the shortcut there.");
        case 4:
            // In state 4 the message is shown as the shortcut's name; when it is empty, the
            // wording below does without one.
            if (!status.message.empty()) {
                return tr("%1 summons the window from anywhere while Task Manager KAVO is "
                          "running. The desktop keeps the binding and restores it at every "
                          "launch.")
                    .arg(QString::fromStdString(status.message));
            }
            return tr(
                "The desktop's shortcut summons the window from anywhere while Task "
                "Manager KAVO is running. The desktop keeps the binding and restores it "
                "at every launch.");
        case 5:
            return tr(
                "The desktop's approval was cancelled, so nothing was bound. Turn the "
                "shortcut on again to ask once more.");
        case 6:
            return tr(
                "The desktop did not bind the shortcut. Another application may already "
                "own Ctrl+Shift+Esc; pick a different trigger in the desktop's own "
                "keyboard settings.");
        case 7:
            return tr(
                "The desktop has not answered. If its shortcut settings are still open, "
                "finish there: an approval still takes effect on its own.");
        default:
            return {};
    }
}

}  // namespace

// On by default: a missing key counts as enabled, and only the exact text "false" disables it, so
// "0" or an empty value still means on.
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
    // Showing a minimized window again with show() would leave it minimized, hence showNormal().
    // raise() then lifts it above other windows and activateWindow() asks for the keyboard focus.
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
    // Picks up a status that was reached before the observer was set. It does nothing while the
    // settings section is not built; that section reads the status itself, so the two may come in
    // either order.
    ShowSummonShortcutStatus(CurrentSummonStatus());
}

void TaskManagerWindow::BuildGlobalShortcutSection(QFormLayout* form) {
    summonSwitch_ = new LinuxSwitch(tr("Open with Ctrl+Shift+Esc"));
    form->addRow(summonSwitch_);
    summonStatusLabel_ = AddSettingsDescriptionRow(form, QString());
    // Set before toggled is connected, so the first state cannot be taken for a click.
    ShowSummonShortcutStatus(CurrentSummonStatus());
    connect(summonSwitch_, &QCheckBox::toggled, this, [this](bool checked) {
        if (summonStatusUpdating_) return;
        SetGlobalHotkeyEnabled(checked);
    });
}

// Saves the choice before turning to the registrar, so the setting records what the user wants
// even when the desktop refuses: a failed rebind resets the switch, not the stored "true".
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

void TaskManagerWindow::ShowSummonShortcutStatus(const SummonShortcutStatus& status) {
    if (!summonSwitch_ || !summonStatusLabel_) return;
    // setChecked emits toggled at once when the value changes. Without the flag, a cancelled
    // approval (state 5) would switch the control off, store "false" and release the shortcut as
    // if the user had done it.
    summonStatusUpdating_ = true;
    summonSwitch_->setChecked(SummonSwitchChecked(status.state));
    summonSwitch_->setEnabled(SummonSwitchEnabled(status.state));
    summonStatusUpdating_ = false;
    summonStatusLabel_->setText(SummonStatusText(status));
}

}  // namespace kavo::host::linux_client
