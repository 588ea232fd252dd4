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

#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/pages/settings/settings_rows.h"
#include "host/linux_client/popout/user_skins_folder.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/switch_widget.h"

// The "Appearance" card: language, fonts, text size, units, popout rows, frame rate, row
// highlighting and the Settings dialog choice, with what each change does at once.
namespace kavo::host::linux_client {
namespace {

constexpr std::array<std::uint32_t, 6> kSettingsTextSizes{100, 110, 125, 150, 175, 200};

struct SettingsLanguageEntry {
    const char* name;  // in its own language, never translated
    const char* code;
};
constexpr SettingsLanguageEntry kSettingsLanguages[] = {
    {nullptr, ""},     {"English", "en"},           {"Español", "es"},
    {"Deutsch", "de"}, {"Français", "fr"},          {"Nederlands", "nl"},
    {"Čeština", "cs"}, {"中文（简体）", "zh-Hans"}, {"中文（繁體）", "zh-Hant"},
};

constexpr const char* kSettingsPopoutModeNames[] = {
    QT_TRANSLATE_NOOP("PopoutMode", "Off"), QT_TRANSLATE_NOOP("PopoutMode", "Desktop"),
    QT_TRANSLATE_NOOP("PopoutMode", "Floating"), QT_TRANSLATE_NOOP("PopoutMode", "Topmost")};
constexpr const char* kSettingsPopoutModeTips[] = {
    QT_TRANSLATE_NOOP("PopoutMode", "Hide the popout"),
    QT_TRANSLATE_NOOP("PopoutMode", "Park the popout on the desktop, behind every window"),
    QT_TRANSLATE_NOOP("PopoutMode", "Show the popout as an ordinary floating window"),
    QT_TRANSLATE_NOOP("PopoutMode", "Keep the popout above every other window")};

QString SettingsPopoutModeTip(PopoutMode mode) {
    const int value = int(mode);
    return QCoreApplication::translate(
        "PopoutMode", kSettingsPopoutModeTips[value >= 1 && value <= 3 ? value : 0]);
}

int SettingsTextSizeIndex(std::uint32_t percent) {
    int best = 0;
    for (int i = 1; i < int(kSettingsTextSizes.size()); ++i) {
        const auto distance = [percent](std::uint32_t preset) {
            return preset > percent ? preset - percent : percent - preset;
        };
        if (distance(kSettingsTextSizes[std::size_t(i)]) <
            distance(kSettingsTextSizes[std::size_t(best)]))
            best = i;
    }
    return best;
}

QComboBox* MakeSettingsCombo(int designWidth) {
    auto* combo = new QComboBox;
    SetDesignGeometry(combo, 4, designWidth);
    return combo;
}

QString SettingsPercentText(long percent) {
    return QCoreApplication::translate("QMainWindow", "%1%").arg(percent);
}

}  // namespace

void SettingsPage::BuildAppearanceSection(QFormLayout* form) {
    languageSelector_ = MakeSettingsCombo(190);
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
    displayFontSelector_->setCurrentIndex(font == "System" ? 2 : font == "Michroma" ? 1 : 0);
    form->addRow(QMainWindow::tr("Display font"), displayFontSelector_);

    textSizeSelector_ = MakeSettingsCombo(190);
    for (std::uint32_t percent : kSettingsTextSizes)
        textSizeSelector_->addItem(QStringLiteral("%1%").arg(percent), percent);
    form->addRow(QMainWindow::tr("Text size"), textSizeSelector_);
    SyncTextSize(Settings().textSizePercent);

    temperatureSelector_ = MakeSettingsCombo(190);
    temperatureSelector_->addItems(
        {QMainWindow::tr("Celsius (°C)"), QMainWindow::tr("Fahrenheit (°F)")});
    temperatureSelector_->setCurrentIndex(
        Settings().temperatureUnit == core::TemperatureUnit::fahrenheit ? 1 : 0);
    form->addRow(QMainWindow::tr("Temperature"), temperatureSelector_);

    BuildNetworkThroughputSetting(form);
    BuildPopoutSettings(form);

    frameRateSelector_ = new QComboBox;
    for (std::uint32_t rate : {60u, 30u, 15u})
        frameRateSelector_->addItem(QMainWindow::tr("%1 fps").arg(rate), rate);
    frameRateSelector_->addItem(QMainWindow::tr("Off"), 0u);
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
                         if (commands_.relaunchForLanguage) commands_.relaunchForLanguage(index);
                     });
    QObject::connect(displayFontSelector_, &QComboBox::currentIndexChanged, &lifetime_,
                     [this](int index) { OnDisplayFontChanged(index); });
    QObject::connect(
        textSizeSelector_, &QComboBox::currentIndexChanged, &lifetime_, [this](int index) {
            const int preset = std::clamp(index, 0, int(kSettingsTextSizes.size()) - 1);
            if (commands_.setTextSizePercent)
                commands_.setTextSizePercent(kSettingsTextSizes[std::size_t(preset)]);
        });
    QObject::connect(temperatureSelector_, &QComboBox::currentIndexChanged, &lifetime_,
                     [this](int index) { OnTemperatureUnitChanged(index); });
    QObject::connect(
        frameRateSelector_, &QComboBox::currentIndexChanged, &lifetime_, [this](int index) {
            if (index < 0) return;
            const std::uint32_t rate = frameRateSelector_->itemData(index).toUInt();
            Change([rate](core::SettingsRecord& settings) { settings.visualFrameRate = rate; });
            if (commands_.applyVisualFrameRate) commands_.applyVisualFrameRate();
        });
    QObject::connect(highlightSwitch_, &QAbstractButton::toggled, &lifetime_, [this](bool on) {
        if (commands_.setHighlightProcessUpdates) commands_.setHighlightProcessUpdates(on);
    });
    QObject::connect(settingsDialogSwitch_, &QAbstractButton::toggled, &lifetime_, [this](bool on) {
        Change([on](core::SettingsRecord& settings) { settings.showSettingsAsDialog = on; });
        Rehome();
    });
}

void SettingsPage::BuildNetworkThroughputSetting(QFormLayout* form) {
    networkThroughputSelector_ = new QComboBox;
    networkThroughputSelector_->addItem(
        QMainWindow::tr("Bytes per second (%1)").arg(QStringLiteral("MB/sec")));
    networkThroughputSelector_->addItem(
        QMainWindow::tr("Bits per second (%1)").arg(QStringLiteral("Mbps")));
    networkThroughputSelector_->setCurrentIndex(
        Settings().networkThroughputUnit == core::ThroughputUnit::bitsPerSecond ? 1 : 0);
    networkThroughputSelector_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    SetDesignGeometry(networkThroughputSelector_, 0, 190);
    form->addRow(QMainWindow::tr("Network throughput"), networkThroughputSelector_);
    QObject::connect(networkThroughputSelector_, &QComboBox::currentIndexChanged, &lifetime_,
                     [this](int index) { OnNetworkThroughputChanged(index); });
}

void SettingsPage::BuildPopoutSettings(QFormLayout* form) {
    popoutModeSelector_ = MakeSettingsCombo(190);
    for (const char* name : kSettingsPopoutModeNames)
        popoutModeSelector_->addItem(QCoreApplication::translate("PopoutMode", name));
    const PopoutMode mode = commands_.popoutMode ? commands_.popoutMode() : PopoutMode::Off;
    popoutModeSelector_->setCurrentIndex(int(mode));
    popoutModeSelector_->setToolTip(SettingsPopoutModeTip(mode));

    popoutSkinSelector_ = MakeSettingsCombo(190);
    PopulateSkinSelector();

    auto* buttons = new QWidget;
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(6);
    auto* reload = new QPushButton(QMainWindow::tr("Reload"), buttons);
    auto* openFolder = new QPushButton(QMainWindow::tr("Open Skins Folder"), buttons);
    buttonLayout->addWidget(reload);
    buttonLayout->addWidget(openFolder);

    auto* opacityRow = new QWidget;
    auto* opacityLayout = new QHBoxLayout(opacityRow);
    opacityLayout->setContentsMargins(0, 0, 0, 0);
    opacityLayout->setSpacing(8);
    const long percent = std::lround(100 * Settings().popoutOpacity);
    popoutOpacitySlider_ = new QSlider(Qt::Horizontal, opacityRow);
    popoutOpacitySlider_->setRange(15, 100);
    popoutOpacitySlider_->setValue(int(percent));
    popoutOpacitySlider_->setAccessibleName(QMainWindow::tr("Popout opacity"));
    popoutOpacityLabel_ = new QLabel(SettingsPercentText(percent), opacityRow);
    popoutOpacityLabel_->setMinimumWidth(
        QFontMetrics(popoutOpacityLabel_->font()).horizontalAdvance(QStringLiteral("100%")));
    opacityLayout->addWidget(popoutOpacitySlider_, 1);
    opacityLayout->addWidget(popoutOpacityLabel_);
    SetDesignGeometry(opacityRow, 4, 190);

    popoutOpaqueOnHoverSwitch_ =
        new LinuxSwitch(QMainWindow::tr("Full opacity while pointing at popout"));
    popoutOpaqueOnHoverSwitch_->setChecked(Settings().popoutOpaqueOnHover);
    popoutOpaqueOnHoverSwitch_->setEnabled(Settings().popoutOpacity < 1.0);

    form->addRow(QMainWindow::tr("Popout"), popoutModeSelector_);
    form->addRow(QMainWindow::tr("Popout skin"), popoutSkinSelector_);
    form->addRow(QString(), buttons);
    popoutSkinProblemsLabel_ = AddSettingsExplanationRow(form, QString());
    ShowSkinLoadProblems();
    form->addRow(QMainWindow::tr("Popout opacity"), opacityRow);
    form->addRow(QString(), popoutOpaqueOnHoverSwitch_);

    QObject::connect(popoutModeSelector_, &QComboBox::currentIndexChanged, &lifetime_,
                     [this](int index) {
                         if (commands_.setPopoutMode)
                             commands_.setPopoutMode(PopoutMode(std::clamp(index, 0, 3)));
                     });
    QObject::connect(popoutSkinSelector_, &QComboBox::currentIndexChanged, &lifetime_,
                     [this](int index) {
                         if (index < 0) return;
                         if (commands_.setPopoutSkin)
                             commands_.setPopoutSkin(
                                 popoutSkinSelector_->itemData(index).toString().toStdString());
                     });
    QObject::connect(reload, &QPushButton::clicked, &lifetime_, [this] {
        if (commands_.reloadPopoutSkins)
            commands_.reloadPopoutSkins();
        else
            PopulateSkinSelector();
    });
    QObject::connect(openFolder, &QPushButton::clicked, &lifetime_, [] { OpenUserSkinsFolder(); });
    QObject::connect(popoutOpacitySlider_, &QSlider::valueChanged, &lifetime_,
                     [this](int value) { OnPopoutOpacityChanged(value); });
    QObject::connect(popoutOpaqueOnHoverSwitch_, &QAbstractButton::toggled, &lifetime_,
                     [this](bool on) { OnPopoutOpaqueOnHoverToggled(on); });
}

void SettingsPage::OnPopoutOpacityChanged(int value) {
    Change([value](core::SettingsRecord& settings) {
        settings.popoutOpacity = std::clamp(value / 100.0, 0.15, 1.0);
    });
    if (popoutOpacityLabel_) popoutOpacityLabel_->setText(SettingsPercentText(value));
    if (popoutOpaqueOnHoverSwitch_)
        popoutOpaqueOnHoverSwitch_->setEnabled(Settings().popoutOpacity < 1.0);
    if (PopoutWindow* popout = commands_.popoutWindow ? commands_.popoutWindow() : nullptr)
        popout->SetOpacity(Settings().popoutOpaqueOnHover, Settings().popoutOpacity);
}

void SettingsPage::OnPopoutOpaqueOnHoverToggled(bool on) {
    Change([on](core::SettingsRecord& settings) { settings.popoutOpaqueOnHover = on; });
    if (PopoutWindow* popout = commands_.popoutWindow ? commands_.popoutWindow() : nullptr)
        popout->SetOpacity(on, Settings().popoutOpacity);
}

void SettingsPage::OnDisplayFontChanged(int index) {
    Change([index](core::SettingsRecord& settings) {
        settings.applicationFont = index == 2 ? "System" : index == 1 ? "Michroma" : "Selawik";
    });
    if (commands_.applyAppearance) commands_.applyAppearance();
}

void SettingsPage::OnNetworkThroughputChanged(int index) {
    const bool bits = index == 1;
    Change([bits](core::SettingsRecord& settings) {
        settings.networkThroughputUnit =
            bits ? core::ThroughputUnit::bitsPerSecond : core::ThroughputUnit::bytesPerSecond;
    });
    if (QCoreApplication::instance()) qApp->setProperty("kavoNetworkThroughputBits", bits);
    if (commands_.refreshForUnitChange) commands_.refreshForUnitChange();
}

void SettingsPage::OnTemperatureUnitChanged(int index) {
    const bool fahrenheit = index == 1;
    Change([fahrenheit](core::SettingsRecord& settings) {
        settings.temperatureUnit =
            fahrenheit ? core::TemperatureUnit::fahrenheit : core::TemperatureUnit::celsius;
    });
    if (QCoreApplication::instance()) qApp->setProperty("kavoTemperatureUnit", fahrenheit);
    if (commands_.relabelTemperatureAxis) commands_.relabelTemperatureAxis();
    if (commands_.refreshForUnitChange) commands_.refreshForUnitChange();
}

void SettingsPage::SyncTextSize(std::uint32_t percent) {
    if (!textSizeSelector_) return;
    const QSignalBlocker blocker(textSizeSelector_);
    textSizeSelector_->setCurrentIndex(SettingsTextSizeIndex(percent));
}

void SettingsPage::PopulateSkinSelector() {
    if (popoutSkinSelector_) {
        const std::string skinId =
            commands_.popoutSkinId ? commands_.popoutSkinId() : std::string();
        const QSignalBlocker blocker(popoutSkinSelector_);
        popoutSkinSelector_->clear();
        const PopoutSkinCatalog& catalog = SkinCatalog();
        const std::string& found = catalog.Find(skinId)->skin.id;
        int selected = 0;
        for (const LinuxPopoutSkin& entry : catalog.skins) {
            if (entry.skin.id == found) selected = popoutSkinSelector_->count();
            popoutSkinSelector_->addItem(QIcon(), QString::fromStdString(entry.skin.name),
                                         QVariant(QString::fromStdString(entry.skin.id)));
        }
        popoutSkinSelector_->setCurrentIndex(popoutSkinSelector_->count() ? selected : -1);
    }
    ShowSkinLoadProblems();
}

const PopoutSkinCatalog& SettingsPage::SkinCatalog() const {
    static const PopoutSkinCatalog kNone;
    const PopoutSkinCatalog* catalog =
        commands_.popoutSkinCatalog ? commands_.popoutSkinCatalog() : nullptr;
    return catalog ? *catalog : kNone;
}

void SettingsPage::ShowSkinLoadProblems() {
    const QString joined = SkinCatalog().problems.join(u'\n');
    const QString text = joined.isEmpty()
                             ? QString()
                             : QMainWindow::tr("Some skins could not be loaded:\n%1").arg(joined);
    if (popoutSkinProblemsLabel_) {
        SetPlainText(popoutSkinProblemsLabel_, text);
        popoutSkinProblemsLabel_->setVisible(!text.isEmpty());
    }
    if (popoutSkinSelector_) popoutSkinSelector_->setToolTip(PlainToolTip(text));
}

void SettingsPage::SyncPopoutControls() {
    const PopoutMode mode = commands_.popoutMode ? commands_.popoutMode() : PopoutMode::Off;
    const std::string skinId = commands_.popoutSkinId ? commands_.popoutSkinId() : std::string();
    if (popoutModeSelector_) {
        const QSignalBlocker blocker(popoutModeSelector_);
        popoutModeSelector_->setCurrentIndex(int(mode));
        popoutModeSelector_->setToolTip(SettingsPopoutModeTip(mode));
    }
    if (popoutSkinSelector_) {
        const QSignalBlocker blocker(popoutSkinSelector_);
        const std::string& found = SkinCatalog().Find(skinId)->skin.id;
        const int index = popoutSkinSelector_->findData(QString::fromStdString(found), Qt::UserRole,
                                                        Qt::MatchCaseSensitive);
        popoutSkinSelector_->setCurrentIndex(std::max(index, 0));
    }
    const long percent = std::lround(100 * Settings().popoutOpacity);
    if (popoutOpacitySlider_) {
        const QSignalBlocker blocker(popoutOpacitySlider_);
        popoutOpacitySlider_->setValue(int(percent));
    }
    if (popoutOpacityLabel_) popoutOpacityLabel_->setText(SettingsPercentText(percent));
    if (popoutOpaqueOnHoverSwitch_) {
        const QSignalBlocker blocker(popoutOpaqueOnHoverSwitch_);
        popoutOpaqueOnHoverSwitch_->setChecked(Settings().popoutOpaqueOnHover);
        popoutOpaqueOnHoverSwitch_->setEnabled(Settings().popoutOpacity < 1.0);
    }
}

}  // namespace kavo::host::linux_client
