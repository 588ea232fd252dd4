#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>

#include "host/linux_client/pages/settings/settings_rows.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/switch_widget.h"
#include "host/linux_client/window/task_manager_window.h"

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

void TaskManagerWindow::BuildGraphSettings(QFormLayout* form) {
    graphSwitches_[0] =
        AddSettingsSwitchRow(form, tr("Color Keyed Graphs"), liveSettings_.colorKeyedGraphs);
    graphSwitches_[1] = AddSettingsSwitchRow(form, tr("Use dashed lines on summary graph"),
                                             liveSettings_.dashedSummaryGraphLines);
    graphSwitches_[2] =
        AddSettingsSwitchRow(form, tr("Smooth Graph Curves"), liveSettings_.smoothGraphCurves);
    graphSwitches_[3] =
        AddSettingsSwitchRow(form, tr("Compress Older History"), liveSettings_.compressedGraphTime);
    historyMultiplierSpin_ = MakeSettingsSpin(4, 63, int(liveSettings_.graphHistoryMultiplier));
    historyMultiplierSpin_->setSuffix(QStringLiteral("×"));
    historyMultiplierSpin_->setEnabled(liveSettings_.compressedGraphTime);
    form->addRow(tr("History multiplier"), historyMultiplierSpin_);
    AddSettingsExplanationRow(form, tr("Older time is compressed smoothly. At 15×, four "
                                       "equal-width regions contain 1×, 2×, 4×, and 8× history; "
                                       "the live quarter tracks the grid 1:1."));
    pixelsPerUpdateSpin_ = MakeSettingsSpin(1, 32, int(liveSettings_.graphPixelsPerUpdate));
    form->addRow(tr("Pixels per update"), pixelsPerUpdateSpin_);
    AddSettingsExplanationRow(form, tr("Each data update advances the graph by this many "
                                       "pixels; motion is presented in whole-pixel steps between "
                                       "updates."));

    connect(graphSwitches_[0], &QAbstractButton::toggled, this, [this](bool on) {
        liveSettings_.colorKeyedGraphs = on;
        ApplyColorKeyedGraphs();
        RequestSettingsSave();
    });
    connect(graphSwitches_[1], &QAbstractButton::toggled, this, [this](bool on) {
        liveSettings_.dashedSummaryGraphLines = on;
        UpdateSummaryCpuGraphLegend();
        RequestSettingsSave();
    });
    connect(graphSwitches_[2], &QAbstractButton::toggled, this, [this](bool on) {
        liveSettings_.smoothGraphCurves = on;
        ApplySmoothGraphCurves();
        RequestSettingsSave();
    });
    connect(graphSwitches_[3], &QAbstractButton::toggled, this, [this](bool on) {
        liveSettings_.compressedGraphTime = on;
        historyMultiplierSpin_->setEnabled(on);
        ApplyHistoryCapacity();
        SetGraphScrollPhase();
        RequestSettingsSave();
    });
    connect(historyMultiplierSpin_, &QSpinBox::valueChanged, this, [this](int value) {
        liveSettings_.graphHistoryMultiplier = std::uint32_t(std::clamp(value, 4, 63));
        ApplyHistoryCapacity();
        SetGraphScrollPhase();
        RequestSettingsSave();
    });
    connect(pixelsPerUpdateSpin_, &QSpinBox::valueChanged, this, [this](int value) {
        liveSettings_.graphPixelsPerUpdate = std::uint32_t(std::clamp(value, 1, 32));
        ApplyGraphPixelsPerUpdate();
        RequestSettingsSave();
    });
}

void TaskManagerWindow::BuildGeneralSettings(QFormLayout* form) {
    updateSpeedSelector_ = new QComboBox;
    for (const char* text : kSettingsUpdateSpeeds) updateSpeedSelector_->addItem(tr(text));
    const int speed = int(liveSettings_.updateSpeed);
    updateSpeedSelector_->setCurrentIndex(speed >= 0 && speed <= 4 ? speed : 2);
    SetDesignGeometry(updateSpeedSelector_, 4, 190);
    form->addRow(tr("Real-time update speed"), updateSpeedSelector_);

    defaultPageSelector_ = new QComboBox;
    for (const SettingsDefaultPageRow& row : kSettingsDefaultPages)
        defaultPageSelector_->addItem(tr(row.text));
    defaultPageSelector_->setCurrentIndex(DefaultPageIndex(liveSettings_.defaultPage));
    SetDesignGeometry(defaultPageSelector_, 4, 190);
    form->addRow(tr("Default start page"), defaultPageSelector_);

    showSelfSwitch_ =
        AddSettingsSwitchRow(form, tr("Show KAVO in Report"), liveSettings_.showSelfInReports);
    hideKernelThreadsSwitch_ =
        AddSettingsSwitchRow(form, tr("Hide Kernel Threads"), liveSettings_.hideKernelThreads);
    AddSettingsExplanationRow(form, tr("Leaves the kernel's own threads, such as kworker, out of "
                                       "the Summary and Processes lists."));
    perCoreCpuSwitch_ = AddSettingsSwitchRow(form, tr("Per Core CPU Statistics"),
                                             liveSettings_.perCoreCpuStatistics);
    AddSettingsExplanationRow(form, tr("Show CPU usage in logical-core units: one full core is "
                                       "100%, five full cores are 500%."));
    auto* updates = AddSettingsSwitchRow(form, tr("Check for Updates on App Start"),
                                         liveSettings_.checkForUpdatesOnStart);

    connect(updateSpeedSelector_, &QComboBox::currentIndexChanged, this,
            [this](int index) { OnUpdateSpeedChanged(index); });
    connect(defaultPageSelector_, &QComboBox::currentIndexChanged, this, [this](int index) {
        liveSettings_.defaultPage = kSettingsDefaultPages[std::clamp(index, 0, 6)].page;
        RequestSettingsSave();
    });
    connect(showSelfSwitch_, &QAbstractButton::toggled, this,
            [this] { ApplyProcessListFilters(); });
    connect(hideKernelThreadsSwitch_, &QAbstractButton::toggled, this,
            [this] { ApplyProcessListFilters(); });
    connect(perCoreCpuSwitch_, &QAbstractButton::toggled, this, [this](bool on) {
        liveSettings_.perCoreCpuStatistics = on;
        if (currentSnapshot_) {
            PrepareDisplayedSnapshot();
            if (displayedSnapshot_) {
                const std::shared_ptr<const core::SystemSnapshot> snapshot = displayedSnapshot_;
                RefreshAllPages(*snapshot);
            }
        }
        RequestSettingsSave();
    });
    connect(updates, &QAbstractButton::toggled, this, [this](bool on) {
        liveSettings_.checkForUpdatesOnStart = on;
        if (!on) {
            liveSettings_.autoUpdateOnStart = false;
            if (startupUpdateTimer_) startupUpdateTimer_->stop();
        }
        RequestSettingsSave();
    });
}

void TaskManagerWindow::OnUpdateSpeedChanged(int index) {
    const auto speed = core::UpdateSpeed(std::clamp(index, 0, 4));
    liveSettings_.updateSpeed = speed;
    if (engine_) engine_->SetUpdateSpeed(speed);
    if (pageHooks_.setConnectionsUpdateSpeed) pageHooks_.setConnectionsUpdateSpeed(speed);
    if (pageHooks_.setRemoteServerPaused)
        pageHooks_.setRemoteServerPaused(speed == core::UpdateSpeed::paused);
    ApplyGraphPixelsPerUpdate();
    RequestSettingsSave();
}

void TaskManagerWindow::ApplyProcessListFilters() {
    if (showSelfSwitch_) liveSettings_.showSelfInReports = showSelfSwitch_->isChecked();
    if (hideKernelThreadsSwitch_)
        liveSettings_.hideKernelThreads = hideKernelThreadsSwitch_->isChecked();
    // The Processes model reads both choices on every refresh, so one refresh with the
    // displayed sample lists or drops the rows at once.
    if (displayedSnapshot_) {
        const std::shared_ptr<const core::SystemSnapshot> snapshot = displayedSnapshot_;
        RefreshProcessesPage(*snapshot);
        RefreshPopoutReadouts(*snapshot);
    }
    RequestSettingsSave();
}

void TaskManagerWindow::BuildWindowManagementSettings(QFormLayout* form) {
    auto* onTop = AddSettingsSwitchRow(form, tr("Always on top"), liveSettings_.alwaysOnTop);
    AddSettingsExplanationRow(form, tr("Keeps the window above other windows. Some Linux desktops "
                                       "reserve this decision for their own window manager and "
                                       "will ignore the request."));
    trayIconsSwitch_ = AddSettingsSwitchRow(form, tr("Live telemetry icons"),
                                            trayGadgets_ && trayGadgets_->IsEnabled());
    trayItemsButton_ =
        new QPushButton(trayGadgets_ ? trayGadgets_->SelectionSummary() : tr("None"));
    SetDesignGeometry(trayItemsButton_, 0, 190);
    SetDesignGeometry(trayItemsButton_, 2, 430);
    trayItemsButton_->setToolTip(trayItemsButton_->text());
    trayItemsButton_->setAccessibleName(tr("Notification area items"));
    trayItemsButton_->setEnabled(trayGadgets_ && trayGadgets_->IsEnabled());
    form->addRow(tr("Notification area items"), trayItemsButton_);
    trayHelpLabel_ = AddSettingsExplanationRow(form, TrayGadgetsHelpText());

    connect(onTop, &QAbstractButton::toggled, this, [this](bool on) {
        liveSettings_.alwaysOnTop = on;
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        show();
        RequestSettingsSave();
    });
    connect(trayIconsSwitch_, &QAbstractButton::toggled, this, [this](bool on) {
        if (trayGadgets_) trayGadgets_->SetEnabled(on);
    });
    connect(trayItemsButton_, &QPushButton::clicked, this, [this] {
        if (trayGadgets_) trayGadgets_->PopupMenuBelow(trayItemsButton_);
    });
}

QString TaskManagerWindow::TrayGadgetsHelpText() const {
    QString text = tr("Each meter you choose gets its own icon in the notification area, and "
                      "keeps updating while the window is hidden. Right-click any icon to change "
                      "the selection.") +
                   u' ' +
                   tr("Closing the window hides it there; choose Close from an icon's menu to "
                      "quit.");
    if (trayGadgets_ && !trayGadgets_->IsNotificationAreaAvailable())
        text += u'\n' + tr("No notification area is currently available.");
    return text;
}

}  // namespace kavo::host::linux_client
