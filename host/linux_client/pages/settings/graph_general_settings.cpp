/*
 * Builds three groups of settings rows: graph drawing, general behaviour, and window and tray
 * options. Each Build fills its controls from the stored settings and connects them only
 * afterwards. Most handlers change the record through kit_.Change and then call an applier if one
 * is set, in that order because most appliers receive no value. The tray rows differ: they read
 * from and act on a TrayGadgets object, which may be null and can be attached after the card is
 * built.
 */
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/settings/settings_cards.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/pages/settings/settings_rows.h"
#include "host/linux_client/tray/tray_gadgets.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/fitting_combo_box.h"
#include "host/linux_client/widgets/switch_widget.h"

// The "Graphs", "General" and "Window management" cards. Every change is stored in the live
// settings, applied at once and saved in the background.
namespace kavo::host::linux_client {
namespace {

// Pairs the label of a start page with the value stored for it. The text is only marked for
// translation here and passes through tr when the combo is filled, so the table itself can be
// constexpr.
struct SettingsDefaultPageRow {
    const char* text;
    core::DefaultPage page;
};
// The position in this table is the combo index, and the handler reads the page back by that
// index. A row added or removed also changes the upper limit of 6 used there, and DefaultPageIndex
// must return matching positions.
constexpr SettingsDefaultPageRow kSettingsDefaultPages[] = {
    {QT_TRANSLATE_NOOP("QMainWindow", "Summary"), core::DefaultPage::summary},
    {QT_TRANSLATE_NOOP("QMainWindow", "Performance"), core::DefaultPage::performance},
    {QT_TRANSLATE_NOOP("QMainWindow", "Processes"), core::DefaultPage::processes},
    {QT_TRANSLATE_NOOP("QMainWindow", "System Info"), core::DefaultPage::details},
    {QT_TRANSLATE_NOOP("QMainWindow", "Startup apps"), core::DefaultPage::startup},
    {QT_TRANSLATE_NOOP("QMainWindow", "Users"), core::DefaultPage::users},
    {QT_TRANSLATE_NOOP("QMainWindow", "Services"), core::DefaultPage::services},
};

// OnUpdateSpeedChanged casts the combo index straight to core::UpdateSpeed, so these texts must
// stay in the order of that enum's values, from 0 to 4.
constexpr const char* kSettingsUpdateSpeeds[] = {
    QT_TRANSLATE_NOOP("QMainWindow", "Fast — 4/sec"),
    QT_TRANSLATE_NOOP("QMainWindow", "High — 2/sec"),
    QT_TRANSLATE_NOOP("QMainWindow", "Normal — 1/sec"),
    QT_TRANSLATE_NOOP("QMainWindow", "Slow — 0.5/sec"),
    QT_TRANSLATE_NOOP("QMainWindow", "Paused"),
};

// Makes a spin box that holds its value within the given limits. The range is set first because
// setValue clamps to the range in force at that moment. A stored 100 with limits 4 and 63 shows as
// 63, and since callers connect later, showing it does not change the record.
QSpinBox* MakeSettingsSpin(int minimum, int maximum, int value) {
    auto* spin = new QSpinBox;
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    SetDesignGeometry(spin, 4, 100);
    return spin;
}

}  // namespace

void GraphSettingsRows::Build(QFormLayout* form) {
    switches_[0] = AddSettingsSwitchRow(form, QMainWindow::tr("Color Keyed Graphs"),
                                        kit_.Settings().colorKeyedGraphs);
    switches_[1] = AddSettingsSwitchRow(form, QMainWindow::tr("Use dashed lines on summary graph"),
                                        kit_.Settings().dashedSummaryGraphLines);
    switches_[2] = AddSettingsSwitchRow(form, QMainWindow::tr("Smooth Graph Curves"),
                                        kit_.Settings().smoothGraphCurves);
    switches_[3] = AddSettingsSwitchRow(form, QMainWindow::tr("Compress Older History"),
                                        kit_.Settings().compressedGraphTime);
    historyMultiplierSpin_ = MakeSettingsSpin(4, 63, int(kit_.Settings().graphHistoryMultiplier));
    historyMultiplierSpin_->setSuffix(QStringLiteral("×"));
    // The multiplier only has a use while older history is compressed, so the box follows that
    // switch, here and in its toggled handler.
    historyMultiplierSpin_->setEnabled(kit_.Settings().compressedGraphTime);
    form->addRow(QMainWindow::tr("History multiplier"), historyMultiplierSpin_);
    // The four regions in the text add up to the multiplier: 1 + 2 + 4 + 8 = 15.
    AddSettingsExplanationRow(
        form, QMainWindow::tr("Older time is compressed smoothly. At 15×, four "
                              "equal-width regions contain 1×, 2×, 4×, and 8× history; "
                              "the live quarter tracks the grid 1:1."));
    pixelsPerUpdateSpin_ = MakeSettingsSpin(1, 32, int(kit_.Settings().graphPixelsPerUpdate));
    form->addRow(QMainWindow::tr("Pixels per update"), pixelsPerUpdateSpin_);
    AddSettingsExplanationRow(
        form, QMainWindow::tr("Each data update advances the graph by this many "
                              "pixels; motion is presented in whole-pixel steps between "
                              "updates."));

    // kit_.lifetime is the context object, so Qt removes these connections when it is destroyed.
    // kit_.appliers is dereferenced without a check and must be valid whenever a control changes,
    // while each single applier may be unset.
    QObject::connect(switches_[0], &QAbstractButton::toggled, kit_.lifetime, [this](bool on) {
        kit_.Change([on](core::SettingsRecord& settings) { settings.colorKeyedGraphs = on; });
        if (kit_.appliers->applyColorKeyedGraphs) kit_.appliers->applyColorKeyedGraphs();
    });
    QObject::connect(switches_[1], &QAbstractButton::toggled, kit_.lifetime, [this](bool on) {
        kit_.Change(
            [on](core::SettingsRecord& settings) { settings.dashedSummaryGraphLines = on; });
        if (kit_.appliers->updateSummaryCpuGraphLegend)
            kit_.appliers->updateSummaryCpuGraphLegend();
    });
    QObject::connect(switches_[2], &QAbstractButton::toggled, kit_.lifetime, [this](bool on) {
        kit_.Change([on](core::SettingsRecord& settings) { settings.smoothGraphCurves = on; });
        if (kit_.appliers->applySmoothGraphCurves) kit_.appliers->applySmoothGraphCurves();
    });
    // Switching compression off disables the multiplier box but leaves its value stored, so
    // switching it on again brings back the same multiplier. Both controls end in
    // applyHistoryLength, as each of them affects how much time the graph covers.
    QObject::connect(switches_[3], &QAbstractButton::toggled, kit_.lifetime, [this](bool on) {
        kit_.Change([on](core::SettingsRecord& settings) { settings.compressedGraphTime = on; });
        historyMultiplierSpin_->setEnabled(on);
        if (kit_.appliers->applyHistoryLength) kit_.appliers->applyHistoryLength();
    });
    QObject::connect(
        historyMultiplierSpin_, &QSpinBox::valueChanged, kit_.lifetime, [this](int value) {
            // The limits repeat those given to the spin box, and the clamp comes before the cast
            // because a negative number would turn into a huge unsigned one. If the range is
            // changed, both places need the new limits.
            kit_.Change([value](core::SettingsRecord& settings) {
                settings.graphHistoryMultiplier = std::uint32_t(std::clamp(value, 4, 63));
            });
            if (kit_.appliers->applyHistoryLength) kit_.appliers->applyHistoryLength();
        });
    QObject::connect(
        pixelsPerUpdateSpin_, &QSpinBox::valueChanged, kit_.lifetime, [this](int value) {
            kit_.Change([value](core::SettingsRecord& settings) {
                settings.graphPixelsPerUpdate = std::uint32_t(std::clamp(value, 1, 32));
            });
            if (kit_.appliers->applyGraphPixelsPerUpdate)
                kit_.appliers->applyGraphPixelsPerUpdate();
        });
}

void GeneralSettingsRows::Build(QFormLayout* form) {
    updateSpeedSelector_ = new FittingComboBox;
    for (const char* text : kSettingsUpdateSpeeds)
        updateSpeedSelector_->addItem(QMainWindow::tr(text));
    // A stored speed outside 0 to 4 selects index 2, "Normal — 1/sec"; a value of 7, for example,
    // shows as Normal. The record itself is not corrected here.
    const int speed = int(kit_.Settings().updateSpeed);
    updateSpeedSelector_->setCurrentIndex(speed >= 0 && speed <= 4 ? speed : 2);
    SetDesignGeometry(updateSpeedSelector_, 4, 190);
    form->addRow(QMainWindow::tr("Real-time update speed"), updateSpeedSelector_);

    defaultPageSelector_ = new FittingComboBox;
    for (const SettingsDefaultPageRow& row : kSettingsDefaultPages)
        defaultPageSelector_->addItem(QMainWindow::tr(row.text));
    // The stored page has to be turned into a table position, because the combo knows only indexes
    // and the enum values need not follow the order of the table.
    defaultPageSelector_->setCurrentIndex(DefaultPageIndex(kit_.Settings().defaultPage));
    SetDesignGeometry(defaultPageSelector_, 4, 190);
    form->addRow(QMainWindow::tr("Default start page"), defaultPageSelector_);

    showSelfSwitch_ = AddSettingsSwitchRow(form, QMainWindow::tr("Show KAVO in Report"),
                                           kit_.Settings().showSelfInReports);
    hideKernelThreadsSwitch_ = AddSettingsSwitchRow(form, QMainWindow::tr("Hide Kernel Threads"),
                                                    kit_.Settings().hideKernelThreads);
    AddSettingsExplanationRow(
        form, QMainWindow::tr("Leaves the kernel's own threads, such as kworker, out of "
                              "the Summary and Processes lists."));
    perCoreCpuSwitch_ = AddSettingsSwitchRow(form, QMainWindow::tr("Per Core CPU Statistics"),
                                             kit_.Settings().perCoreCpuStatistics);
    AddSettingsExplanationRow(
        form, QMainWindow::tr("Show CPU usage in logical-core units: one full core is "
                              "100%, five full cores are 500%."));
    auto* updates = AddSettingsSwitchRow(form, QMainWindow::tr("Check for Updates on App Start"),
                                         kit_.Settings().checkForUpdatesOnStart);

    QObject::connect(updateSpeedSelector_, &QComboBox::currentIndexChanged, kit_.lifetime,
                     [this](int index) { OnUpdateSpeedChanged(index); });
    QObject::connect(
        defaultPageSelector_, &QComboBox::currentIndexChanged, kit_.lifetime, [this](int index) {
            // With no selection the index is -1, which the clamp turns into 0, the Summary page.
            // The upper limit 6 is the last of the seven table rows.
            kit_.Change([index](core::SettingsRecord& settings) {
                settings.defaultPage = kSettingsDefaultPages[std::clamp(index, 0, 6)].page;
            });
        });
    // Both list switches share one handler that reads the two states itself, so the toggled value
    // is not passed on.
    QObject::connect(showSelfSwitch_, &QAbstractButton::toggled, kit_.lifetime,
                     [this] { ApplyProcessListFilters(); });
    QObject::connect(hideKernelThreadsSwitch_, &QAbstractButton::toggled, kit_.lifetime,
                     [this] { ApplyProcessListFilters(); });
    QObject::connect(perCoreCpuSwitch_, &QAbstractButton::toggled, kit_.lifetime, [this](bool on) {
        kit_.Change([on](core::SettingsRecord& settings) { settings.perCoreCpuStatistics = on; });
        if (kit_.appliers->applyPerCoreCpu) kit_.appliers->applyPerCoreCpu();
    });
    QObject::connect(updates, &QAbstractButton::toggled, kit_.lifetime, [this](bool on) {
        // Automatic updating depends on the check at start, so switching the check off clears
        // autoUpdateOnStart too. Switching it on again does not restore that choice.
        kit_.Change([on](core::SettingsRecord& settings) {
            settings.checkForUpdatesOnStart = on;
            if (!on) settings.autoUpdateOnStart = false;
        });
        // Only switching off acts at once, through stopStartupUpdateCheck; switching on just
        // stores the choice.
        if (!on && kit_.appliers->stopStartupUpdateCheck) kit_.appliers->stopStartupUpdateCheck();
    });
}

// The index is clamped before the cast, so -1 becomes speed 0 and no value outside the five listed
// speeds is stored. This applier is given the speed directly.
void GeneralSettingsRows::OnUpdateSpeedChanged(int index) {
    const auto speed = core::UpdateSpeed(std::clamp(index, 0, 4));
    kit_.Change([speed](core::SettingsRecord& settings) { settings.updateSpeed = speed; });
    if (kit_.appliers->applyUpdateSpeed) kit_.appliers->applyUpdateSpeed(speed);
}

// Writes the state of both switches in a single Change, whichever of them was toggled. A switch
// that does not exist yet leaves its stored field untouched.
void GeneralSettingsRows::ApplyProcessListFilters() {
    kit_.Change([this](core::SettingsRecord& settings) {
        if (showSelfSwitch_) settings.showSelfInReports = showSelfSwitch_->isChecked();
        if (hideKernelThreadsSwitch_)
            settings.hideKernelThreads = hideKernelThreadsSwitch_->isChecked();
    });
    // The Processes model reads both choices on every refresh, so one refresh with the
    // displayed sample lists or drops the rows at once.
    if (kit_.appliers->refreshProcessLists) kit_.appliers->refreshProcessLists();
}

void WindowManagementCard::Build(QFormLayout* form) {
    auto* onTop =
        AddSettingsSwitchRow(form, QMainWindow::tr("Always on top"), kit_.Settings().alwaysOnTop);
    AddSettingsExplanationRow(
        form, QMainWindow::tr("Keeps the window above other windows. Some Linux desktops "
                              "reserve this decision for their own window manager and "
                              "will ignore the request."));
    // The tray object may not exist yet. The rows are built anyway, switched off, disabled and
    // reading "None", and AttachTray fills in the real state later.
    TrayGadgets* trayGadgets = tray_;
    trayIconsSwitch_ = AddSettingsSwitchRow(form, QMainWindow::tr("Live telemetry icons"),
                                            trayGadgets && trayGadgets->IsEnabled());
    trayItemsButton_ =
        new QPushButton(trayGadgets ? trayGadgets->SelectionSummary() : QMainWindow::tr("None"));
    SetDesignGeometry(trayItemsButton_, 0, 190);
    SetDesignGeometry(trayItemsButton_, 2, 430);
    // The tooltip repeats the button text, so a summary too long for the button can still be read
    // in full.
    trayItemsButton_->setToolTip(trayItemsButton_->text());
    trayItemsButton_->setAccessibleName(QMainWindow::tr("Notification area items"));
    trayItemsButton_->setEnabled(trayGadgets && trayGadgets->IsEnabled());
    form->addRow(QMainWindow::tr("Notification area items"), trayItemsButton_);
    trayHelpLabel_ = AddSettingsExplanationRow(form, TrayGadgetsHelpText());

    QObject::connect(onTop, &QAbstractButton::toggled, kit_.lifetime, [this](bool on) {
        kit_.Change([on](core::SettingsRecord& settings) { settings.alwaysOnTop = on; });
        if (kit_.appliers->setAlwaysOnTop) kit_.appliers->setAlwaysOnTop(on);
    });
    // This choice goes to the tray object and not through kit_.Change. tray_ is read when the
    // switch is toggled, so a tray attached after Build is reached without connecting again.
    QObject::connect(trayIconsSwitch_, &QAbstractButton::toggled, kit_.lifetime, [this](bool on) {
        if (tray_) tray_->SetEnabled(on);
    });
    QObject::connect(trayItemsButton_, &QPushButton::clicked, kit_.lifetime, [this] {
        if (tray_) tray_->PopupMenuBelow(trayItemsButton_);
    });
}

// Puts together two separately translated sentences and, when needed, a third on a line of its
// own. The text depends on the current tray, which is why RefreshTrayGadgetSettings asks for it
// again.
QString WindowManagementCard::TrayGadgetsHelpText() const {
    QString text = QMainWindow::tr(
                       "Each meter you choose gets its own icon in the notification area, and "
                       "keeps updating while the window is hidden. Right-click any icon to change "
                       "the selection.") +
                   u' ' +
                   QMainWindow::tr(
                       "Closing the window hides it there; choose Close from an icon's menu to "
                       "quit.");
    const TrayGadgets* tray = tray_;
    // The notice needs a tray object that reports the area as unavailable. With no tray attached
    // nothing is known about the area, and the notice is left out.
    if (tray && !tray->IsNotificationAreaAvailable())
        text += u'\n' + QMainWindow::tr("No notification area is currently available.");
    return text;
}

// Stores the pointer first, because the refresh and the help text both read tray_.
void WindowManagementCard::AttachTray(TrayGadgets* tray) {
    tray_ = tray;
    RefreshTrayGadgetSettings();
}

// Copies the tray's present state into whichever controls exist, so it can run before or after
// Build. Without a tray it returns and leaves the controls as they are.
void WindowManagementCard::RefreshTrayGadgetSettings() {
    const TrayGadgets* tray = tray_;
    if (!tray) return;
    if (trayIconsSwitch_) {
        // Keeps setChecked from emitting toggled, whose handler would send the state just read
        // from the tray back to it through SetEnabled.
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
    // The help label is separate from the button, so the same text is also set as the button's
    // accessible description for screen readers.
    if (trayItemsButton_) trayItemsButton_->setAccessibleDescription(TrayGadgetsHelpText());
}

// Prefers the items button and falls back to the icons switch. Before Build has created either,
// the result can be null, so callers must check it.
QWidget* WindowManagementCard::TrayScrollTarget() const {
    if (trayItemsButton_) return trayItemsButton_;
    return trayIconsSwitch_;
}

}  // namespace kavo::host::linux_client
