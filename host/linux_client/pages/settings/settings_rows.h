#pragma once

#include <QString>
#include <functional>

#include "core/settings/settings_record.h"
#include "host/linux_client/pages/page.h"
#include "host/linux_client/remote/icon_descriptors.h"

class QComboBox;
class QFormLayout;
class QObject;
class QLabel;
class QVBoxLayout;
class QWidget;

// Pieces every card of the Settings page is made of.
namespace kavo::host::linux_client {

class LinuxSwitch;
struct SettingsAppliers;

// What every card's rows reach: the live settings and a change to them (stored and saved),
// the window-wide appliers, and the page's lifetime, which carries their connections.
struct SettingsCardKit {
    const PageContext* context = nullptr;
    const SettingsAppliers* appliers = nullptr;
    QObject* lifetime = nullptr;

    const core::SettingsRecord& Settings() const { return context->settings(); }
    void Change(const std::function<void(core::SettingsRecord&)>& change) const {
        if (context->changeSettings) context->changeSettings(change);
    }
};

// A titled card appended to `column`: the header with icon and title, then the card frame
// ("SettingsCard") holding the returned form, which the card's filler fills.
QFormLayout* MakeSettingsCard(QWidget* parent, QVBoxLayout* column, const QString& title,
                              const IconSpec& icon);

// A wrapped explanation one point below body text, as a full-width row of `form`.
QLabel* AddSettingsExplanationRow(QFormLayout* form, const QString& text);

// A muted, word-wrapped description row one point below body text; the caller may re-word it.
QLabel* AddSettingsDescriptionRow(QFormLayout* form, const QString& text);

// A selector `designWidth` design pixels wide.
QComboBox* MakeSettingsCombo(int designWidth);

// A switch as a full-width row of `form`, checked as given.
LinuxSwitch* AddSettingsSwitchRow(QFormLayout* form, const QString& text, bool checked);

}  // namespace kavo::host::linux_client
