#pragma once

#include <QString>

#include "host/linux_client/widgets/icon_descriptors.h"

class QFormLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// Pieces every card of the Settings page is made of.
namespace kavo::host::linux_client {

class LinuxSwitch;

// A titled card appended to `column`: the header with icon and title, then the card frame
// ("SettingsCard") holding the returned form, which the card's filler fills.
QFormLayout* MakeSettingsCard(QWidget* parent, QVBoxLayout* column, const QString& title,
                              const IconSpec& icon);

// A wrapped explanation one point below body text, as a full-width row of `form`.
QLabel* AddSettingsExplanationRow(QFormLayout* form, const QString& text);

// A muted, word-wrapped description row one point below body text; the caller may re-word it.
QLabel* AddSettingsDescriptionRow(QFormLayout* form, const QString& text);

// A switch as a full-width row of `form`, checked as given.
LinuxSwitch* AddSettingsSwitchRow(QFormLayout* form, const QString& text, bool checked);

}  // namespace kavo::host::linux_client
