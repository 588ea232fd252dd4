/*
 * Builds the appearance rows of the settings form and carries each change to the settings record
 * and the running application. Controls get their stored values first and are connected
 * afterwards, so filling the form triggers no handler. A handler typically stores the new value
 * through Change, then updates any formatting switch, and last calls an optional applier from
 * links_. Language, text size and row highlighting are handed to their appliers without a Change
 * here. Combo handlers work from indexes, so the order of the items is part of the logic.
 */
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <array>
#include <cmath>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/pages/settings/settings_rows.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/fitting_combo_box.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/switch_widget.h"

// The "Appearance" card: language, fonts, text size, units, frame rate, row highlighting and the
// Settings dialog choice, with what each change does at once.
namespace kavo::host::linux_client {
namespace {

// The combo items follow this order, and the text size handler uses the combo index to look up the
// percentage here.
constexpr std::array<std::uint32_t, 6> kSettingsTextSizes{100, 110, 125, 150, 175, 200};

// A null name marks the entry that is shown as the translated "System default".
struct SettingsLanguageEntry {
    const char* name;  // in its own language, never translated
    const char* code;
};
// Combo positions equal positions in this table, and the language handler passes on only the
// index. Reordering entries therefore changes what relaunchForLanguage receives.
constexpr SettingsLanguageEntry kSettingsLanguages[] = {
    {nullptr, ""},     {"English", "en"},           {"Español", "es"},
    {"Deutsch", "de"}, {"Français", "fr"},          {"Nederlands", "nl"},
    {"Čeština", "cs"}, {"中文（简体）", "zh-Hans"}, {"中文（繁體）", "zh-Hant"},
};

// Finds the preset nearest to a percentage that need not be in the list: 130 gives index 2, which
// is 125. The strict comparison keeps the earlier preset on a tie, so 105 gives 100 and not 110.
int SettingsTextSizeIndex(std::uint32_t percent) {
    int best = 0;
    for (int i = 1; i < int(kSettingsTextSizes.size()); ++i) {
        // The smaller value is subtracted from the larger because the type is unsigned; 100 - 110
        // would wrap to a huge distance.
        const auto distance = [percent](std::uint32_t preset) {
            return preset > percent ? preset - percent : percent - preset;
        };
        if (distance(kSettingsTextSizes[std::size_t(i)]) <
            distance(kSettingsTextSizes[std::size_t(best)]))
            best = i;
    }
    return best;
}

}  // namespace

void SettingsPage::BuildAppearanceSection(QFormLayout* form) {
    languageSelector_ = MakeSettingsCombo(190);
    // A stored code that matches no entry leaves the first one selected.
    int languageIndex = 0;
    for (int i = 0; i < int(std::size(kSettingsLanguages)); ++i) {
        const SettingsLanguageEntry& entry = kSettingsLanguages[i];
        languageSelector_->addItem(entry.name ? QString::fromUtf8(entry.name)
                                              : QMainWindow::tr("System default"));
        if (Settings().applicationLanguage == entry.code) languageIndex = i;
    }
    languageSelector_->setCurrentIndex(languageIndex);
    form->addRow(QMainWindow::tr("Language"), languageSelector_);

    displayFontSelector_ = MakeSettingsCombo(190);
    displayFontSelector_->addItems(
        {QStringLiteral("Selawik"), QStringLiteral("Michroma"), QMainWindow::tr("System")});
    const std::string& font = Settings().applicationFont;
    // Reverses the mapping in OnDisplayFontChanged, so the two must agree on the item order. An
    // unrecognised font name shows as Selawik.
    displayFontSelector_->setCurrentIndex(font == "System" ? 2 : font == "Michroma" ? 1 : 0);
    form->addRow(QMainWindow::tr("Display font"), displayFontSelector_);

    textSizeSelector_ = MakeSettingsCombo(190);
    for (std::uint32_t percent : kSettingsTextSizes)
        textSizeSelector_->addItem(QStringLiteral("%1%").arg(percent), percent);
    form->addRow(QMainWindow::tr("Text size"), textSizeSelector_);
    // Goes through SyncTextSize because the stored percentage may lie between two presets, and the
    // nearest one is then shown.
    SyncTextSize(Settings().textSizePercent);

    temperatureSelector_ = MakeSettingsCombo(190);
    temperatureSelector_->addItems(
        {QMainWindow::tr("Celsius (°C)"), QMainWindow::tr("Fahrenheit (°F)")});
    temperatureSelector_->setCurrentIndex(
        Settings().temperatureUnit == core::TemperatureUnit::fahrenheit ? 1 : 0);
    form->addRow(QMainWindow::tr("Temperature"), temperatureSelector_);

    // This row connects its own signal inside the call, after it has set its initial index.
    BuildNetworkThroughputSetting(form);
    popoutRows_.Build(form);

    frameRateSelector_ = new FittingComboBox;
    // Each item carries its rate as data, with 0 for "Off", so the handler needs no table of its
    // own.
    for (std::uint32_t rate : {60u, 30u, 15u})
        frameRateSelector_->addItem(QMainWindow::tr("%1 fps").arg(rate), rate);
    frameRateSelector_->addItem(QMainWindow::tr("Off"), 0u);
    // findData returns -1 for a rate that is not offered, such as 45, and the combo then shows no
    // selection. The stored rate stays as it is until the user picks one.
    frameRateSelector_->setCurrentIndex(
        frameRateSelector_->findData(Settings().visualFrameRate, Qt::UserRole));
    form->addRow(QMainWindow::tr("High Frequency Visuals"), frameRateSelector_);
    AddSettingsExplanationRow(
        form, QMainWindow::tr("Smooth graph motion and gauge needles between data "
                              "updates. Turn off to redraw only when new data arrives, "
                              "minimizing CPU use."));

    highlightSwitch_ = AddSettingsSwitchRow(form, QMainWindow::tr("Highlight Process Updates"),
                                            Settings().highlightProcessUpdates);
    AddSettingsExplanationRow(
        form, QMainWindow::tr("A process row lights up for a moment when its rank or "
                              "its figures change, then fades. Turn off to keep the "
                              "process lists still; the figures still update just as "
                              "often."));
    settingsDialogSwitch_ = AddSettingsSwitchRow(form, QMainWindow::tr("Show Settings as a Dialog"),
                                                 Settings().showSettingsAsDialog);
    AddSettingsExplanationRow(
        form, QMainWindow::tr("Open Settings in a floating panel instead of this page, "
                              "so the rest of the application stays usable beside it. "
                              "Every setting applies as soon as you change it, so the "
                              "panel has nothing to save — close it when you are "
                              "done."));
    focusWidget_ = displayFontSelector_;

    // Connected only now, so that setting the initial states writes, saves and relaunches
    // nothing.
    QObject::connect(languageSelector_, &QComboBox::currentIndexChanged, &lifetime_,
                     [this](int index) {
                         if (links_.appliers.relaunchForLanguage)
                             links_.appliers.relaunchForLanguage(index);
                     });
    QObject::connect(displayFontSelector_, &QComboBox::currentIndexChanged, &lifetime_,
                     [this](int index) { OnDisplayFontChanged(index); });
    QObject::connect(
        textSizeSelector_, &QComboBox::currentIndexChanged, &lifetime_, [this](int index) {
            // The clamp keeps an index of -1, which a combo reports when it has no selection, from
            // reaching the array; it would select 100.
            const int preset = std::clamp(index, 0, int(kSettingsTextSizes.size()) - 1);
            if (links_.appliers.setTextSizePercent)
                links_.appliers.setTextSizePercent(kSettingsTextSizes[std::size_t(preset)]);
        });
    QObject::connect(temperatureSelector_, &QComboBox::currentIndexChanged, &lifetime_,
                     [this](int index) { OnTemperatureUnitChanged(index); });
    QObject::connect(
        frameRateSelector_, &QComboBox::currentIndexChanged, &lifetime_, [this](int index) {
            // Without a selection there is no item data, and toUInt would give 0, which means
            // "Off". Returning keeps that from being stored.
            if (index < 0) return;
            const std::uint32_t rate = frameRateSelector_->itemData(index).toUInt();
            // The applier receives no rate, so the record is changed before it is called.
            Change([rate](core::SettingsRecord& settings) { settings.visualFrameRate = rate; });
            if (links_.appliers.applyVisualFrameRate) links_.appliers.applyVisualFrameRate();
        });
    QObject::connect(highlightSwitch_, &QAbstractButton::toggled, &lifetime_, [this](bool on) {
        if (links_.appliers.setHighlightProcessUpdates)
            links_.appliers.setHighlightProcessUpdates(on);
    });
    QObject::connect(settingsDialogSwitch_, &QAbstractButton::toggled, &lifetime_, [this](bool on) {
        // Stored before Rehome, which is not given the new choice.
        Change([on](core::SettingsRecord& settings) { settings.showSettingsAsDialog = on; });
        Rehome();
    });
}

void SettingsPage::BuildNetworkThroughputSetting(QFormLayout* form) {
    networkThroughputSelector_ = new FittingComboBox;
    networkThroughputSelector_->addItem(
        QMainWindow::tr("Bytes per second (%1)").arg(QStringLiteral("MB/sec")));
    networkThroughputSelector_->addItem(
        QMainWindow::tr("Bits per second (%1)").arg(QStringLiteral("Mbps")));
    // Index 1 means bits here and in OnNetworkThroughputChanged. It is set before the connection
    // below, so showing the stored unit does not count as a change.
    networkThroughputSelector_->setCurrentIndex(
        Settings().networkThroughputUnit == core::ThroughputUnit::bitsPerSecond ? 1 : 0);
    SetDesignGeometry(networkThroughputSelector_, 0, 190);
    form->addRow(QMainWindow::tr("Network throughput"), networkThroughputSelector_);
    QObject::connect(networkThroughputSelector_, &QComboBox::currentIndexChanged, &lifetime_,
                     [this](int index) { OnNetworkThroughputChanged(index); });
}

// Stores fixed names, not the item text, because the "System" item is translated and its text
// depends on the language.
void SettingsPage::OnDisplayFontChanged(int index) {
    Change([index](core::SettingsRecord& settings) {
        settings.applicationFont = index == 2 ? "System" : index == 1 ? "Michroma" : "Selawik";
    });
    if (links_.appliers.applyAppearance) links_.appliers.applyAppearance();
}

void SettingsPage::OnNetworkThroughputChanged(int index) {
    const bool bits = index == 1;
    Change([bits](core::SettingsRecord& settings) {
        settings.networkThroughputUnit =
            bits ? core::ThroughputUnit::bitsPerSecond : core::ThroughputUnit::bytesPerSecond;
    });
    // The formatting switch is set before the refresh, so that values redrawn by it can already
    // use the new unit.
    SetShowsThroughputInBits(bits);
    if (links_.appliers.refreshForUnitChange) links_.appliers.refreshForUnitChange();
}

void SettingsPage::OnTemperatureUnitChanged(int index) {
    const bool fahrenheit = index == 1;
    Change([fahrenheit](core::SettingsRecord& settings) {
        settings.temperatureUnit =
            fahrenheit ? core::TemperatureUnit::fahrenheit : core::TemperatureUnit::celsius;
    });
    // The order matters here as well: the unit is stored and the formatter switched before the
    // axis is relabelled and the figures are refreshed.
    SetShowsFahrenheit(fahrenheit);
    if (links_.appliers.relabelTemperatureAxis) links_.appliers.relabelTemperatureAxis();
    if (links_.appliers.refreshForUnitChange) links_.appliers.refreshForUnitChange();
}

// Shows a text size in the combo without applying it. Before the combo is built there is nothing
// to update, and the call returns.
void SettingsPage::SyncTextSize(std::uint32_t percent) {
    if (!textSizeSelector_) return;
    // Without the blocker the index change would run the handler, which passes on the preset
    // instead of the given value: a size of 130 would come back as 125.
    const QSignalBlocker blocker(textSizeSelector_);
    textSizeSelector_->setCurrentIndex(SettingsTextSizeIndex(percent));
}

}  // namespace kavo::host::linux_client
