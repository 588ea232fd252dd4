/*
 * Fills the two cards' forms and keeps the shortcut switch and its explanation in step with the
 * registrar's numeric state. Each fill finds or creates a form inside the card and adds its rows.
 * The switch sends the user's wish through an applier callback, and the registrar's answer comes
 * back through ShowSummonShortcutStatus. A flag shared by those two paths keeps a mirrored state
 * from being sent out as a new request.
 */
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QMainWindow>
#include <QWidget>

#include "host/linux_client/about/about_dialog.h"
#include "host/linux_client/about/version_identity.h"
#include "host/linux_client/pages/settings/settings_cards.h"
#include "host/linux_client/pages/settings/settings_links.h"
#include "host/linux_client/pages/settings/settings_rows.h"
#include "host/linux_client/widgets/switch_widget.h"

// The Settings page's "About" card and its "Global shortcut" card, which mirrors the summon
// shortcut's registrar.
namespace kavo::host::linux_client {
namespace {

// Reuses the card's form if it has one, so rows are appended to it. A widget can hold a single
// layout, which is why a card with some other layout gets a child widget to carry the form,
// without margins so it does not indent the rows twice. A card with no layout takes the form
// directly.
QFormLayout* SettingsCardForm(QWidget* card) {
    if (auto* form = qobject_cast<QFormLayout*>(card->layout())) return form;
    if (card->layout()) {
        // A card that already has another layout gets the form as its last item.
        auto* holder = new QWidget(card);
        auto* form = new QFormLayout(holder);
        form->setContentsMargins(0, 0, 0, 0);
        card->layout()->addWidget(holder);
        return form;
    }
    return new QFormLayout(card);
}

// Checked while the desktop holds or is being asked for the binding; usable unless the
// registrar is unavailable, still asking, or waiting for an answer.
bool SummonSwitchChecked(int state) { return state == 3 || state == 4; }
// Together with the checked rule, state 2 is off but usable, 3 is on but locked until the desktop
// answers, and 4 is on and can be turned off. States 5 to 7 are off yet usable, so the user can
// ask again.
bool SummonSwitchEnabled(int state) { return state > 1 && state != 3; }

// Explains the same state numbers that the two switch rules read, so the three must change
// together. A number outside 0 to 7 yields an empty text.
QString SummonStatusText(const SummonShortcutStatus& status) {
    switch (status.state) {
        case 0:
            return QMainWindow::tr(
                "This desktop offers no GlobalShortcuts portal session, so the shortcut "
                "cannot be bound from here. Bind the application's Summon action to a key "
                "in the desktop's own keyboard settings instead.");
        case 1:
            return QMainWindow::tr("Asking the desktop whether the shortcut is bound.");
        case 2:
            return QMainWindow::tr(
                "Ctrl+Shift+Esc does not summon the window. Turning this on asks the "
                "desktop to bind it; some desktops open their own shortcut settings to "
                "ask, and the desktop keeps the binding from then on.");
        case 3:
            return QMainWindow::tr(
                "Waiting for the desktop to answer. If it opened its own shortcut "
                "settings, approve the shortcut there.");
        case 4:
            // A message, when present, is put in front of the sentence as the name of the trigger;
            // without one the wording has to stand on its own.
            if (!status.message.empty()) {
                return QMainWindow::tr(
                           "%1 summons the window from anywhere while Task Manager KAVO is "
                           "running. The desktop keeps the binding and restores it at every "
                           "launch.")
                    .arg(QString::fromStdString(status.message));
            }
            return QMainWindow::tr(
                "The desktop's shortcut summons the window from anywhere while Task "
                "Manager KAVO is running. The desktop keeps the binding and restores it "
                "at every launch.");
        case 5:
            return QMainWindow::tr(
                "The desktop's approval was cancelled, so nothing was bound. Turn the "
                "shortcut on again to ask once more.");
        case 6:
            return QMainWindow::tr(
                "The desktop did not bind the shortcut. Another application may already "
                "own Ctrl+Shift+Esc; pick a different trigger in the desktop's own "
                "keyboard settings.");
        case 7:
            return QMainWindow::tr(
                "The desktop has not answered. If its shortcut settings are still open, "
                "finish there: an approval still takes effect on its own.");
        default:
            return {};
    }
}

}  // namespace

// Adds the label as a row across both columns and returns it, so a caller can pass an empty text
// now and fill it in later.
QLabel* AddSettingsDescriptionRow(QFormLayout* form, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("SecondaryText"));
    label->setWordWrap(true);
    label->setProperty("kavoBodyRelativePoints", -1.0);
    form->addRow(label);
    return label;
}

void ShortcutAndAboutCards::FillAboutCard(QWidget* card) {
    if (card) BuildAboutSection(SettingsCardForm(card));
}

void ShortcutAndAboutCards::FillGlobalShortcutCard(QWidget* card) {
    if (card) BuildGlobalShortcutSection(SettingsCardForm(card));
}

void ShortcutAndAboutCards::BuildAboutSection(QFormLayout* form) {
    aboutTitleLabel_ = new QLabel(ApplicationDisplayName());
    MakeAboutHeading(aboutTitleLabel_);
    form->addRow(aboutTitleLabel_);
    form->addRow(new QLabel(ReleaseVersionText()));
    auto* notice = new QLabel(QMainWindow::tr(kProductLegalNotice));
    notice->setWordWrap(true);
    form->addRow(notice);
}

// Both the switch and the label must exist before the first status is shown, since
// ShowSummonShortcutStatus returns early while either is null. The callbacks in kit_.appliers may
// be empty, but appliers itself must point to an object.
void ShortcutAndAboutCards::BuildGlobalShortcutSection(QFormLayout* form) {
    summonSwitch_ = new LinuxSwitch(QMainWindow::tr("Open with Ctrl+Shift+Esc"));
    form->addRow(summonSwitch_);
    summonStatusLabel_ = AddSettingsDescriptionRow(form, QString());
    if (kit_.appliers->currentSummonStatus)
        ShowSummonShortcutStatus(kit_.appliers->currentSummonStatus());
    QObject::connect(summonSwitch_, &QCheckBox::toggled, kit_.lifetime, [this](bool checked) {
        // A change made by the status mirror is not a request from the user and stops here.
        if (summonStatusUpdating_) return;
        if (kit_.appliers->setGlobalHotkeyEnabled) kit_.appliers->setGlobalHotkeyEnabled(checked);
    });
}

void ShortcutAndAboutCards::ShowSummonShortcutStatus(const SummonShortcutStatus& status) {
    if (!summonSwitch_ || !summonStatusLabel_) return;
    // setChecked emits toggled when the value changes. Without the flag, moving from state 2 to 4
    // would ask the registrar to enable what it has just reported as bound. The flag silences that
    // one handler, while other listeners still get the signal.
    summonStatusUpdating_ = true;
    summonSwitch_->setChecked(SummonSwitchChecked(status.state));
    summonSwitch_->setEnabled(SummonSwitchEnabled(status.state));
    summonStatusUpdating_ = false;
    summonStatusLabel_->setText(SummonStatusText(status));
}

}  // namespace kavo::host::linux_client
