#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/pages/settings/settings_rows.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/switch_widget.h"

// The "Graphs", "General" and "Window management" cards. Every change is stored in the live
// settings, applied at once and saved in the background.
namespace kavo::host::linux_client {
namespace {

struct SettingsDefaultPageRow {
    const char* text;
    core::DefaultPage page;
};
constexpr SettingsDefaultPageRow kSettingsDefaultPages[] = {
    {QT_TRANSLATE_NOOP("QMainWindow", "Summary"), core::DefaultPage::summary},
    {QT_TRANSLATE_NOOP("QMainWindow", "Performance"), core::DefaultPage::performance},
    {QT_TRANSLATE_NOOP("QMainWindow", "Processes"), core::DefaultPage::processes},
    {QT_TRANSLATE_NOOP("QMainWindow", "System Info"), core::DefaultPage::details},
    {QT_TRANSLATE_NOOP("QMainWindow", "Startup apps"), core::DefaultPage::startup},
    {QT_TRANSLATE_NOOP("QMainWindow", "Users"), core::DefaultPage::users},
    {QT_TRANSLATE_NOOP("QMainWindow", "Services"), core::DefaultPage::services},
};

constexpr const char* kSettingsUpdateSpeeds[] = {
    QT_TRANSLATE_NOOP("QMainWindow", "Fast — 4/sec"),
    QT_TRANSLATE_NOOP("QMainWindow", "High — 2/sec"),
    QT_TRANSLATE_NOOP("QMainWindow", "Normal — 1/sec"),
    QT_TRANSLATE_NOOP("QMainWindow", "Slow — 0.5/sec"),
    QT_TRANSLATE_NOOP("QMainWindow", "Paused"),
};

QSpinBox* MakeSettingsSpin(int minimum, int maximum, int value) {
    auto* spin = new QSpinBox;
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    SetDesignGeometry(spin, 4, 100);
    return spin;
}

}  // namespace

void SettingsPage::BuildGraphSettings(QFormLayout* form) {
    graphSwitches_[0] = AddSettingsSwitchRow(form, QMainWindow::tr("Color Keyed Graphs"),
                                             Settings().colorKeyedGraphs);
    graphSwitches_[1] =
        AddSettingsSwitchRow(form, QMainWindow::tr("Use dashed lines on summary graph"),
                             Settings().dashedSummaryGraphLines);
    graphSwitches_[2] = AddSettingsSwitchRow(form, QMainWindow::tr("Smooth Graph Curves"),
                                             Settings().smoothGraphCurves);
    graphSwitches_[3] = AddSettingsSwitchRow(form, QMainWindow::tr("Compress Older History"),
                                             Settings().compressedGraphTime);
    historyMultiplierSpin_ = MakeSettingsSpin(4, 63, int(Settings().graphHistoryMultiplier));
    historyMultiplierSpin_->setSuffix(QStringLiteral("×"));
    historyMultiplierSpin_->setEnabled(Settings().compressedGraphTime);
    form->addRow(QMainWindow::tr("History multiplier"), historyMultiplierSpin_);
    AddSettingsExplanationRow(
        form, QMainWindow::tr("Older time is compressed smoothly. At 15×, four "
                              "equal-width regions contain 1×, 2×, 4×, and 8× history; "
                              "the live quarter tracks the grid 1:1."));
    pixelsPerUpdateSpin_ = MakeSettingsSpin(1, 32, int(Settings().graphPixelsPerUpdate));
    form->addRow(QMainWindow::tr("Pixels per update"), pixelsPerUpdateSpin_);
    AddSettingsExplanationRow(
        form, QMainWindow::tr("Each data update advances the graph by this many "
                              "pixels; motion is presented in whole-pixel steps between "
                              "updates."));

    QObject::connect(graphSwitches_[0], &QAbstractButton::toggled, &lifetime_, [this](bool on) {
        Change([on](core::SettingsRecord& settings) { settings.colorKeyedGraphs = on; });
        if (commands_.applyColorKeyedGraphs) commands_.applyColorKeyedGraphs();
    });
    QObject::connect(graphSwitches_[1], &QAbstractButton::toggled, &lifetime_, [this](bool on) {
        Change([on](core::SettingsRecord& settings) { settings.dashedSummaryGraphLines = on; });
        if (commands_.updateSummaryCpuGraphLegend) commands_.updateSummaryCpuGraphLegend();
    });
    QObject::connect(graphSwitches_[2], &QAbstractButton::toggled, &lifetime_, [this](bool on) {
        Change([on](core::SettingsRecord& settings) { settings.smoothGraphCurves = on; });
        if (commands_.applySmoothGraphCurves) commands_.applySmoothGraphCurves();
    });
    QObject::connect(graphSwitches_[3], &QAbstractButton::toggled, &lifetime_, [this](bool on) {
        Change([on](core::SettingsRecord& settings) { settings.compressedGraphTime = on; });
        historyMultiplierSpin_->setEnabled(on);
        if (commands_.applyHistoryLength) commands_.applyHistoryLength();
    });
    QObject::connect(
        historyMultiplierSpin_, &QSpinBox::valueChanged, &lifetime_, [this](int value) {
            Change([value](core::SettingsRecord& settings) {
                settings.graphHistoryMultiplier = std::uint32_t(std::clamp(value, 4, 63));
            });
            if (commands_.applyHistoryLength) commands_.applyHistoryLength();
        });
    QObject::connect(pixelsPerUpdateSpin_, &QSpinBox::valueChanged, &lifetime_, [this](int value) {
        Change([value](core::SettingsRecord& settings) {
            settings.graphPixelsPerUpdate = std::uint32_t(std::clamp(value, 1, 32));
        });
        if (commands_.applyGraphPixelsPerUpdate) commands_.applyGraphPixelsPerUpdate();
    });
}

void SettingsPage::BuildGeneralSettings(QFormLayout* form) {
    updateSpeedSelector_ = new QComboBox;
    for (const char* text : kSettingsUpdateSpeeds)
        updateSpeedSelector_->addItem(QMainWindow::tr(text));
    const int speed = int(Settings().updateSpeed);
    updateSpeedSelector_->setCurrentIndex(speed >= 0 && speed <= 4 ? speed : 2);
    SetDesignGeometry(updateSpeedSelector_, 4, 190);
    form->addRow(QMainWindow::tr("Real-time update speed"), updateSpeedSelector_);

    defaultPageSelector_ = new QComboBox;
    for (const SettingsDefaultPageRow& row : kSettingsDefaultPages)
        defaultPageSelector_->addItem(QMainWindow::tr(row.text));
    defaultPageSelector_->setCurrentIndex(DefaultPageIndex(Settings().defaultPage));
    SetDesignGeometry(defaultPageSelector_, 4, 190);
    form->addRow(QMainWindow::tr("Default start page"), defaultPageSelector_);

    showSelfSwitch_ = AddSettingsSwitchRow(form, QMainWindow::tr("Show KAVO in Report"),
                                           Settings().showSelfInReports);
    hideKernelThreadsSwitch_ = AddSettingsSwitchRow(form, QMainWindow::tr("Hide Kernel Threads"),
                                                    Settings().hideKernelThreads);
    AddSettingsExplanationRow(
        form, QMainWindow::tr("Leaves the kernel's own threads, such as kworker, out of "
                              "the Summary and Processes lists."));
    perCoreCpuSwitch_ = AddSettingsSwitchRow(form, QMainWindow::tr("Per Core CPU Statistics"),
                                             Settings().perCoreCpuStatistics);
    AddSettingsExplanationRow(
        form, QMainWindow::tr("Show CPU usage in logical-core units: one full core is "
                              "100%, five full cores are 500%."));
    auto* updates = AddSettingsSwitchRow(form, QMainWindow::tr("Check for Updates on App Start"),
                                         Settings().checkForUpdatesOnStart);

    QObject::connect(updateSpeedSelector_, &QComboBox::currentIndexChanged, &lifetime_,
                     [this](int index) { OnUpdateSpeedChanged(index); });
    QObject::connect(
        defaultPageSelector_, &QComboBox::currentIndexChanged, &lifetime_, [this](int index) {
            Change([index](core::SettingsRecord& settings) {
                settings.defaultPage = kSettingsDefaultPages[std::clamp(index, 0, 6)].page;
            });
        });
    QObject::connect(showSelfSwitch_, &QAbstractButton::toggled, &lifetime_,
                     [this] { ApplyProcessListFilters(); });
    QObject::connect(hideKernelThreadsSwitch_, &QAbstractButton::toggled, &lifetime_,
                     [this] { ApplyProcessListFilters(); });
    QObject::connect(perCoreCpuSwitch_, &QAbstractButton::toggled, &lifetime_, [this](bool on) {
        Change([on](core::SettingsRecord& settings) { settings.perCoreCpuStatistics = on; });
        if (commands_.applyPerCoreCpu) commands_.applyPerCoreCpu();
    });
    QObject::connect(updates, &QAbstractButton::toggled, &lifetime_, [this](bool on) {
        Change([on](core::SettingsRecord& settings) {
            settings.checkForUpdatesOnStart = on;
            if (!on) settings.autoUpdateOnStart = false;
        });
        if (!on && commands_.stopStartupUpdateCheck) commands_.stopStartupUpdateCheck();
    });
}

void SettingsPage::OnUpdateSpeedChanged(int index) {
    const auto speed = core::UpdateSpeed(std::clamp(index, 0, 4));
    Change([speed](core::SettingsRecord& settings) { settings.updateSpeed = speed; });
    if (commands_.applyUpdateSpeed) commands_.applyUpdateSpeed(speed);
}

void SettingsPage::ApplyProcessListFilters() {
    Change([this](core::SettingsRecord& settings) {
        if (showSelfSwitch_) settings.showSelfInReports = showSelfSwitch_->isChecked();
        if (hideKernelThreadsSwitch_)
            settings.hideKernelThreads = hideKernelThreadsSwitch_->isChecked();
    });
    // The Processes model reads both choices on every refresh, so one refresh with the
    // displayed sample lists or drops the rows at once.
    if (commands_.refreshProcessLists) commands_.refreshProcessLists();
}

// The remote viewer's card belongs to the window, which owns the server it drives.
void SettingsPage::BuildRemoteConnectionsSettings(QFormLayout* form) {
    if (commands_.buildRemoteConnections) commands_.buildRemoteConnections(form);
}

void SettingsPage::BuildWindowManagementSettings(QFormLayout* form) {
    auto* onTop =
        AddSettingsSwitchRow(form, QMainWindow::tr("Always on top"), Settings().alwaysOnTop);
    AddSettingsExplanationRow(
        form, QMainWindow::tr("Keeps the window above other windows. Some Linux desktops "
                              "reserve this decision for their own window manager and "
                              "will ignore the request."));
    TrayGadgets* trayGadgets = commands_.trayGadgets ? commands_.trayGadgets() : nullptr;
    trayIconsSwitch_ = AddSettingsSwitchRow(form, QMainWindow::tr("Live telemetry icons"),
                                            trayGadgets && trayGadgets->IsEnabled());
    trayItemsButton_ =
        new QPushButton(trayGadgets ? trayGadgets->SelectionSummary() : QMainWindow::tr("None"));
    SetDesignGeometry(trayItemsButton_, 0, 190);
    SetDesignGeometry(trayItemsButton_, 2, 430);
    trayItemsButton_->setToolTip(trayItemsButton_->text());
    trayItemsButton_->setAccessibleName(QMainWindow::tr("Notification area items"));
    trayItemsButton_->setEnabled(trayGadgets && trayGadgets->IsEnabled());
    form->addRow(QMainWindow::tr("Notification area items"), trayItemsButton_);
    trayHelpLabel_ = AddSettingsExplanationRow(form, TrayGadgetsHelpText());

    QObject::connect(onTop, &QAbstractButton::toggled, &lifetime_, [this](bool on) {
        Change([on](core::SettingsRecord& settings) { settings.alwaysOnTop = on; });
        if (commands_.setAlwaysOnTop) commands_.setAlwaysOnTop(on);
    });
    QObject::connect(trayIconsSwitch_, &QAbstractButton::toggled, &lifetime_, [this](bool on) {
        if (TrayGadgets* tray = commands_.trayGadgets ? commands_.trayGadgets() : nullptr)
            tray->SetEnabled(on);
    });
    QObject::connect(trayItemsButton_, &QPushButton::clicked, &lifetime_, [this] {
        if (TrayGadgets* tray = commands_.trayGadgets ? commands_.trayGadgets() : nullptr)
            tray->PopupMenuBelow(trayItemsButton_);
    });
}

QString SettingsPage::TrayGadgetsHelpText() const {
    QString text = QMainWindow::tr(
                       "Each meter you choose gets its own icon in the notification area, and "
                       "keeps updating while the window is hidden. Right-click any icon to change "
                       "the selection.") +
                   u' ' +
                   QMainWindow::tr(
                       "Closing the window hides it there; choose Close from an icon's menu to "
                       "quit.");
    const TrayGadgets* tray = commands_.trayGadgets ? commands_.trayGadgets() : nullptr;
    if (tray && !tray->IsNotificationAreaAvailable())
        text += u'\n' + QMainWindow::tr("No notification area is currently available.");
    return text;
}

void SettingsPage::RefreshTrayGadgetSettings() {
    const TrayGadgets* tray = commands_.trayGadgets ? commands_.trayGadgets() : nullptr;
    if (!tray) return;
    if (trayIconsSwitch_) {
        const QSignalBlocker quiet(trayIconsSwitch_);
        trayIconsSwitch_->setChecked(tray->IsEnabled());
    }
    if (trayItemsButton_) {
        const QString summary = tray->SelectionSummary();
        trayItemsButton_->setText(summary);
        trayItemsButton_->setToolTip(summary);
        trayItemsButton_->setEnabled(tray->IsEnabled());
    }
    if (trayHelpLabel_) trayHelpLabel_->setText(TrayGadgetsHelpText());
}

QWidget* SettingsPage::TrayScrollTarget() const {
    if (trayItemsButton_) return trayItemsButton_;
    return trayIconsSwitch_;
}

}  // namespace kavo::host::linux_client
