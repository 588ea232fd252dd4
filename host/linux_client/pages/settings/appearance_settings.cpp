#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <array>
#include <cmath>

#include "host/linux_client/pages/settings/settings_rows.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/switch_widget.h"
#include "host/linux_client/window/task_manager_window.h"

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

void TaskManagerWindow::BuildAppearanceSection(QFormLayout* form) {
    languageSelector_ = MakeSettingsCombo(190);
    int languageIndex = 0;
    for (int i = 0; i < int(std::size(kSettingsLanguages)); ++i) {
        const SettingsLanguageEntry& entry = kSettingsLanguages[i];
        languageSelector_->addItem(entry.name ? QString::fromUtf8(entry.name)
                                              : tr("System default"));
        if (liveSettings_.applicationLanguage == entry.code) languageIndex = i;
    }
    languageSelector_->setCurrentIndex(languageIndex);
    form->addRow(tr("Language"), languageSelector_);

    displayFontSelector_ = MakeSettingsCombo(190);
    displayFontSelector_->addItems(
        {QStringLiteral("Selawik"), QStringLiteral("Michroma"), tr("System")});
    const std::string& font = liveSettings_.applicationFont;
    displayFontSelector_->setCurrentIndex(font == "System" ? 2 : font == "Michroma" ? 1 : 0);
    form->addRow(tr("Display font"), displayFontSelector_);

    textSizeSelector_ = MakeSettingsCombo(190);
    for (std::uint32_t percent : kSettingsTextSizes)
        textSizeSelector_->addItem(QStringLiteral("%1%").arg(percent), percent);
    form->addRow(tr("Text size"), textSizeSelector_);
    SyncTextSizeSelector();

    temperatureSelector_ = MakeSettingsCombo(190);
    temperatureSelector_->addItems({tr("Celsius (°C)"), tr("Fahrenheit (°F)")});
    temperatureSelector_->setCurrentIndex(
        liveSettings_.temperatureUnit == core::TemperatureUnit::fahrenheit ? 1 : 0);
    form->addRow(tr("Temperature"), temperatureSelector_);

    BuildNetworkThroughputSetting(form);
    BuildPopoutSettings(form);

    frameRateSelector_ = new QComboBox;
    for (std::uint32_t rate : {60u, 30u, 15u})
        frameRateSelector_->addItem(tr("%1 fps").arg(rate), rate);
    frameRateSelector_->addItem(tr("Off"), 0u);
    frameRateSelector_->setCurrentIndex(
        frameRateSelector_->findData(liveSettings_.visualFrameRate, Qt::UserRole));
    form->addRow(tr("High Frequency Visuals"), frameRateSelector_);
    AddSettingsExplanationRow(form, tr("Smooth graph motion and gauge needles between data "
                                       "updates. Turn off to redraw only when new data arrives, "
                                       "minimizing CPU use."));

    highlightSwitch_ = AddSettingsSwitchRow(form, tr("Highlight Process Updates"),
                                            liveSettings_.highlightProcessUpdates);
    AddSettingsExplanationRow(form, tr("A process row lights up for a moment when its rank or "
                                       "its figures change, then fades. Turn off to keep the "
                                       "process lists still; the figures still update just as "
                                       "often."));
    settingsDialogSwitch_ = AddSettingsSwitchRow(form, tr("Show Settings as a Dialog"),
                                                 liveSettings_.showSettingsAsDialog);
    AddSettingsExplanationRow(form, tr("Open Settings in a floating panel instead of this page, "
                                       "so the rest of the application stays usable beside it. "
                                       "Every setting applies as soon as you change it, so the "
                                       "panel has nothing to save — close it when you are "
                                       "done."));
    settings_focus_widget_ = displayFontSelector_;

    // Connected only now, so that setting the initial states writes, saves and relaunches
    // nothing.
    connect(languageSelector_, &QComboBox::currentIndexChanged, this,
            [this](int index) { RelaunchForLanguage(index); });
    connect(displayFontSelector_, &QComboBox::currentIndexChanged, this,
            [this](int index) { OnDisplayFontChanged(index); });
    connect(textSizeSelector_, &QComboBox::currentIndexChanged, this, [this](int index) {
        const int preset = std::clamp(index, 0, int(kSettingsTextSizes.size()) - 1);
        SetTextSizePercent(kSettingsTextSizes[std::size_t(preset)]);
    });
    connect(temperatureSelector_, &QComboBox::currentIndexChanged, this,
            [this](int index) { OnTemperatureUnitChanged(index); });
    connect(frameRateSelector_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        liveSettings_.visualFrameRate = frameRateSelector_->itemData(index).toUInt();
        ApplyVisualFrameRate();
        RequestSettingsSave();
    });
    connect(highlightSwitch_, &QAbstractButton::toggled, this,
            [this](bool on) { SetHighlightProcessUpdates(on); });
    connect(settingsDialogSwitch_, &QAbstractButton::toggled, this, [this](bool on) {
        liveSettings_.showSettingsAsDialog = on;
        RehomeSettings();
        RequestSettingsSave();
    });
}

void TaskManagerWindow::BuildNetworkThroughputSetting(QFormLayout* form) {
    networkThroughputSelector_ = new QComboBox;
    networkThroughputSelector_->addItem(tr("Bytes per second (%1)").arg(QStringLiteral("MB/sec")));
    networkThroughputSelector_->addItem(tr("Bits per second (%1)").arg(QStringLiteral("Mbps")));
    networkThroughputSelector_->setCurrentIndex(
        liveSettings_.networkThroughputUnit == core::ThroughputUnit::bitsPerSecond ? 1 : 0);
    networkThroughputSelector_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    SetDesignGeometry(networkThroughputSelector_, 0, 190);
    form->addRow(tr("Network throughput"), networkThroughputSelector_);
    connect(networkThroughputSelector_, &QComboBox::currentIndexChanged, this,
            [this](int index) { OnNetworkThroughputChanged(index); });
}

void TaskManagerWindow::BuildPopoutSettings(QFormLayout* form) {
    popoutModeSelector_ = MakeSettingsCombo(190);
    for (const char* name : kSettingsPopoutModeNames)
        popoutModeSelector_->addItem(QCoreApplication::translate("PopoutMode", name));
    popoutModeSelector_->setCurrentIndex(int(textMapState_.popoutMode));
    popoutModeSelector_->setToolTip(SettingsPopoutModeTip(textMapState_.popoutMode));

    popoutSkinSelector_ = MakeSettingsCombo(190);
    PopulateSkinSelector();

    auto* buttons = new QWidget;
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(6);
    auto* reload = new QPushButton(tr("Reload"), buttons);
    auto* openFolder = new QPushButton(tr("Open Skins Folder"), buttons);
    buttonLayout->addWidget(reload);
    buttonLayout->addWidget(openFolder);

    auto* opacityRow = new QWidget;
    auto* opacityLayout = new QHBoxLayout(opacityRow);
    opacityLayout->setContentsMargins(0, 0, 0, 0);
    opacityLayout->setSpacing(8);
    const long percent = std::lround(100 * liveSettings_.popoutOpacity);
    popoutOpacitySlider_ = new QSlider(Qt::Horizontal, opacityRow);
    popoutOpacitySlider_->setRange(15, 100);
    popoutOpacitySlider_->setValue(int(percent));
    popoutOpacitySlider_->setAccessibleName(tr("Popout opacity"));
    popoutOpacityLabel_ = new QLabel(SettingsPercentText(percent), opacityRow);
    popoutOpacityLabel_->setMinimumWidth(
        QFontMetrics(popoutOpacityLabel_->font()).horizontalAdvance(QStringLiteral("100%")));
    opacityLayout->addWidget(popoutOpacitySlider_, 1);
    opacityLayout->addWidget(popoutOpacityLabel_);
    SetDesignGeometry(opacityRow, 4, 190);

    popoutOpaqueOnHoverSwitch_ = new LinuxSwitch(tr("Full opacity while pointing at popout"));
    popoutOpaqueOnHoverSwitch_->setChecked(liveSettings_.popoutOpaqueOnHover);
    popoutOpaqueOnHoverSwitch_->setEnabled(liveSettings_.popoutOpacity < 1.0);

    form->addRow(tr("Popout"), popoutModeSelector_);
    form->addRow(tr("Popout skin"), popoutSkinSelector_);
    form->addRow(QString(), buttons);
    popoutSkinProblemsLabel_ = AddSettingsExplanationRow(form, QString());
    ShowSkinLoadProblems();
    form->addRow(tr("Popout opacity"), opacityRow);
    form->addRow(QString(), popoutOpaqueOnHoverSwitch_);

    connect(popoutModeSelector_, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetPopoutMode(PopoutMode(std::clamp(index, 0, 3))); });
    connect(popoutSkinSelector_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        SetPopoutSkin(popoutSkinSelector_->itemData(index).toString().toStdString());
    });
    connect(reload, &QPushButton::clicked, this, [this] { PopulateSkinSelector(); });
    connect(openFolder, &QPushButton::clicked, this, [this] { OpenUserSkinsFolder(); });
    connect(popoutOpacitySlider_, &QSlider::valueChanged, this,
            [this](int value) { OnPopoutOpacityChanged(value); });
    connect(popoutOpaqueOnHoverSwitch_, &QAbstractButton::toggled, this,
            [this](bool on) { OnPopoutOpaqueOnHoverToggled(on); });
}

void TaskManagerWindow::OnPopoutOpacityChanged(int value) {
    liveSettings_.popoutOpacity = std::clamp(value / 100.0, 0.15, 1.0);
    if (popoutOpacityLabel_) popoutOpacityLabel_->setText(SettingsPercentText(value));
    if (popoutOpaqueOnHoverSwitch_)
        popoutOpaqueOnHoverSwitch_->setEnabled(liveSettings_.popoutOpacity < 1.0);
    if (auto* popout = dynamic_cast<PopoutWindow*>(popoutWindow_))
        popout->SetOpacity(liveSettings_.popoutOpacity, liveSettings_.popoutOpaqueOnHover);
    RequestSettingsSave();
}

void TaskManagerWindow::OnPopoutOpaqueOnHoverToggled(bool on) {
    liveSettings_.popoutOpaqueOnHover = on;
    if (auto* popout = dynamic_cast<PopoutWindow*>(popoutWindow_))
        popout->SetOpacity(liveSettings_.popoutOpacity, on);
    RequestSettingsSave();
}

void TaskManagerWindow::OnDisplayFontChanged(int index) {
    liveSettings_.applicationFont = index == 2 ? "System" : index == 1 ? "Michroma" : "Selawik";
    ApplyAppearance();
    RequestSettingsSave();
}

void TaskManagerWindow::RefreshForUnitChange() {
    if (displayedSnapshot_) {
        const std::shared_ptr<const core::SystemSnapshot> snapshot = displayedSnapshot_;
        RefreshAllPages(*snapshot);
        RefreshPopoutReadouts(*snapshot);
    }
    for (QWidget* widget : findChildren<QWidget*>()) widget->update();
    update();
    RequestSettingsSave();
}

void TaskManagerWindow::OnNetworkThroughputChanged(int index) {
    const bool bits = index == 1;
    liveSettings_.networkThroughputUnit =
        bits ? core::ThroughputUnit::bitsPerSecond : core::ThroughputUnit::bytesPerSecond;
    if (QCoreApplication::instance()) qApp->setProperty("kavoNetworkThroughputBits", bits);
    RefreshForUnitChange();
}

void TaskManagerWindow::OnTemperatureUnitChanged(int index) {
    const bool fahrenheit = index == 1;
    liveSettings_.temperatureUnit =
        fahrenheit ? core::TemperatureUnit::fahrenheit : core::TemperatureUnit::celsius;
    if (QCoreApplication::instance()) qApp->setProperty("kavoTemperatureUnit", fahrenheit);
    RelabelTemperatureAxis();
    RefreshForUnitChange();
}

void TaskManagerWindow::RelabelTemperatureAxis() {
    if (!summaryCpuTemperatureAxis_) return;
    const bool fahrenheit =
        QCoreApplication::instance() && qApp->property("kavoTemperatureUnit").toBool();
    const QList<QLabel*> labels = summaryCpuTemperatureAxis_->findChildren<QLabel*>();
    constexpr double kDegrees[] = {110, 55, 0};
    for (int i = 0; i < std::min<int>(3, int(labels.size())); ++i) {
        const double celsius = kDegrees[i];
        const double shown = fahrenheit ? 9 * celsius / 5 + 32 : celsius;
        labels[i]->setText(QStringLiteral("%1°").arg(shown, 0, 'f', 0));
    }
}

void TaskManagerWindow::SyncTextSizeSelector() {
    const std::uint32_t percent = liveSettings_.textSizePercent;
    if (textSizeSelector_) {
        const QSignalBlocker blocker(textSizeSelector_);
        textSizeSelector_->setCurrentIndex(SettingsTextSizeIndex(percent));
    }
    if (textBiggerAction_) textBiggerAction_->setEnabled(percent < 200);
    if (textSmallerAction_) textSmallerAction_->setEnabled(percent > 100);
}

void TaskManagerWindow::SetPopoutSkin(const std::string& requested) {
    const std::string id = requested == "com.kavo.console.two" ? "com.kavo.console" : requested;
    if (id == textMapState_.popoutSkinId) return;
    textMapState_.popoutSkinId = id;
    liveSettings_.extraStrings["popoutSkin"] = id;
    RequestSettingsSave();
    SyncPopoutControls();
}

void TaskManagerWindow::PopulateSkinSelector() {
    if (popoutSkinSelector_) {
        const QSignalBlocker blocker(popoutSkinSelector_);
        popoutSkinSelector_->clear();
        const LinuxPopoutSkin& found = popoutSkinCatalog_.Find(textMapState_.popoutSkinId);
        int selected = 0;
        for (const LinuxPopoutSkin& skin : popoutSkinCatalog_.skins) {
            if (skin.id == found.id) selected = popoutSkinSelector_->count();
            popoutSkinSelector_->addItem(QIcon(), QString::fromStdString(skin.name),
                                         QVariant(QString::fromStdString(skin.id)));
        }
        popoutSkinSelector_->setCurrentIndex(popoutSkinSelector_->count() ? selected : -1);
    }
    ShowSkinLoadProblems();
}

void TaskManagerWindow::ShowSkinLoadProblems() {
    QStringList problems;
    for (const QString& problem : popoutSkinCatalog_.problems) problems << problem;
    const QString joined = problems.join(u'\n');
    const QString text =
        joined.isEmpty() ? QString() : tr("Some skins could not be loaded:\n%1").arg(joined);
    if (popoutSkinProblemsLabel_) {
        SetPlainText(popoutSkinProblemsLabel_, text);
        popoutSkinProblemsLabel_->setVisible(!text.isEmpty());
    }
    if (popoutSkinSelector_) popoutSkinSelector_->setToolTip(PlainToolTip(text));
}

void TaskManagerWindow::SyncPopoutControls() {
    const PopoutMode mode = textMapState_.popoutMode;
    if (popoutModeSelector_) {
        const QSignalBlocker blocker(popoutModeSelector_);
        popoutModeSelector_->setCurrentIndex(int(mode));
        popoutModeSelector_->setToolTip(SettingsPopoutModeTip(mode));
    }
    if (popoutSkinSelector_) {
        const QSignalBlocker blocker(popoutSkinSelector_);
        const LinuxPopoutSkin& found = popoutSkinCatalog_.Find(textMapState_.popoutSkinId);
        const int index = popoutSkinSelector_->findData(QString::fromStdString(found.id),
                                                        Qt::UserRole, Qt::MatchCaseSensitive);
        popoutSkinSelector_->setCurrentIndex(std::max(index, 0));
    }
    const long percent = std::lround(100 * liveSettings_.popoutOpacity);
    if (popoutOpacitySlider_) {
        const QSignalBlocker blocker(popoutOpacitySlider_);
        popoutOpacitySlider_->setValue(int(percent));
    }
    if (popoutOpacityLabel_) popoutOpacityLabel_->setText(SettingsPercentText(percent));
    if (popoutOpaqueOnHoverSwitch_) {
        const QSignalBlocker blocker(popoutOpaqueOnHoverSwitch_);
        popoutOpaqueOnHoverSwitch_->setChecked(liveSettings_.popoutOpaqueOnHover);
        popoutOpaqueOnHoverSwitch_->setEnabled(liveSettings_.popoutOpacity < 1.0);
    }
}

}  // namespace kavo::host::linux_client
