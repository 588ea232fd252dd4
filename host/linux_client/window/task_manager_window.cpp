#include "host/linux_client/window/task_manager_window.h"

#include <unistd.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/settings/settings_file.h"
#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/user_files.h"
#include "host/linux_client/app/user_settings_file.h"
#include "host/linux_client/desktop/portal_settings.h"
#include "host/linux_client/desktop/screen_lock_watcher.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/benchmarks/benchmarks_page.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/power/power_page.h"
#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/pages/system_info/system_info_page.h"
#include "host/linux_client/process_details/process_details_controller.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/keyboard_context_menu.h"
#include "host/linux_client/widgets/tab_stops.h"
#include "host/linux_client/window/modes/window_modes.h"

namespace kavo::host::linux_client {
namespace {

void HardExit(int status) noexcept { std::_Exit(status); }

}  // namespace

TaskManagerWindow::TaskManagerWindow(QWidget* parent, const StartupOptions& options,
                                     WindowSeams seams)
    : QMainWindow(parent),
      seams_(std::move(seams)),
      watchdog_(&HardExit, kShutdownTimeoutExitCode),
      pageTitles_{tr("Summary"),     tr("Performance"),    tr("Processes"),
                  tr("System Info"), tr("Startup apps"),   tr("Users"),
                  tr("Services"),    tr("Power & Freq"),   tr("Flight Recorder"),
                  tr("Connections"), tr("Installed Apps"), tr("Drivers"),
                  tr("Disk Space"),  tr("Benchmarks"),     tr("Settings")},
      launchOptions_(options) {
    QString title = tr("Task Manager KAVO");
    const QString administrator = tr("[Administrator]");
    if (IsRunningAsRoot() && !administrator.isEmpty()) title += u' ' + administrator;
    setWindowTitle(title);
    // Before any table is shown.
    KeepItemViewTabStops();
    OpenContextMenusFromKeyboard();

    // Before anything asks for a save: not even a first start's own settings are written.
    settingsWriter_.held = launchOptions_.selfTest;
    // First: the status bar and the Settings page build their parts of it.
    modes_ = std::make_unique<WindowModes>(MakeWindowModeLinks());
    LoadWindowSettings();
    InitializeTrayGadgets();
    BuildPopoutSkins();
    ApplyLaunchAppearanceOverrides();
    RestoreWindowGeometry();
    SetShowsFahrenheit(liveSettings_.temperatureUnit == core::TemperatureUnit::fahrenheit);
    SetShowsThroughputInBits(liveSettings_.networkThroughputUnit ==
                             core::ThroughputUnit::bitsPerSecond);
    desktop_.palette = QGuiApplication::palette();
    InitializeSystemDarkPreference();
    lastAppliedDesignScale_ = CurrentDesignMetrics().uiScale;
    ApplyAppearance();
    inspector_ = std::make_unique<ProcessInspector>(MakeProcessInspectorLinks());
    // Made before the pages, as the Settings page drives it; no popout window exists until a
    // mode is applied.
    popout_ = std::make_unique<PopoutHost>(this, surfaces_, MakePopoutHostLinks());
    BuildCentralWidget();
    auto systemInfo =
        std::make_unique<SystemInfoPage>(MakePageContext(), launchOptions_.systemInfoCategory);
    typedPages_.systemInfo = systemInfo.get();
    AddPage(std::move(systemInfo));
    AddPage(std::make_unique<PowerAndFreqPage>());
    InstallBenchmarksPage();
    if (QCoreApplication::instance()) qApp->installEventFilter(this);
    if (!settingsLoadMessage_.isEmpty()) ShowStatusMessage(settingsLoadMessage_);
    BuildMenuBar();
    if (!launchOptions_.automation && launchOptions_.startPage) ShowPage(*launchOptions_.startPage);
    if (typedPages_.processes) typedPages_.processes->RestoreColumns();
    diskLights_->Start();
    setWindowFlag(Qt::WindowStaysOnTopHint, liveSettings_.alwaysOnTop);
    if (!launchOptions_.automation) popout_->ApplyMode();
    StartSettingsWorker();
    TrackSurfacePresence(this);
    StartFrameClock();
    ApplyColorKeyedGraphs();
    ApplySmoothGraphCurves();
    ApplyDisplaySaturation();
    if (launchOptions_.automation) QTimer::singleShot(0, this, [this] { ApplyLaunchOptions(); });
    ScheduleStartupUpdateCheck();
    StartPlatformServices();
}

TaskManagerWindow::~TaskManagerWindow() {
    // The screensaver ends with the window; its end must not reach a window being destroyed.
    modes_->Screensaver().Disconnect();
    if (QCoreApplication::instance()) qApp->removeEventFilter(this);
    ShutDown();
    // Its callbacks reach into the window: it goes while everything they touch still exists.
    if (popout_) popout_->Destroy();
}

namespace {
// The whole shutdown has 2 s. A sanitizer build runs the same joins several times slower; its
// test runs would meet the watchdog's exit where they check the slow end itself.
#if defined(__SANITIZE_THREAD__)
constexpr std::chrono::seconds kShutdownBudget{10};
#elif defined(__SANITIZE_ADDRESS__)
constexpr std::chrono::seconds kShutdownBudget{6};
#else
constexpr std::chrono::seconds kShutdownBudget{2};
#endif
// What the joins after the last wait on the user's files are left of the budget.
constexpr std::chrono::milliseconds kShutdownJoinMargin{500};
}  // namespace

std::jthread TaskManagerWindow::StartThread(std::function<void(std::stop_token)> body) {
    if (seams_.startThread) return seams_.startThread(std::move(body));
    return std::jthread(std::move(body));
}

void TaskManagerWindow::ShutDown() {
    if (shutdownStarted_.exchange(true)) return;
    watchdog_.Arm(core::ShutdownWatchdog::Clock::now() + kShutdownBudget);
    // A user-side helper that does not answer must not hold the end past the watchdog: the
    // settings save below then fails with its reason, and the program still ends normally.
    UserFilesInUse().EndWaitsBy(std::chrono::steady_clock::now() + kShutdownBudget -
                                kShutdownJoinMargin);
    modes_->Recording().StopForShutdown();
    if (typedPages_.benchmarks) typedPages_.benchmarks->StopAll();
    modes_->Remote().StopForShutdown();
    RequestSettingsSave();
    {
        std::lock_guard lock(snapshotMailbox_.mutex);
        snapshotMailbox_.pending.clear();
        snapshotMailbox_.event_posted = false;
    }
    processActionWorker_.Stop();
    if (inspector_) inspector_->StopWorkers();
    for (const std::unique_ptr<Page>& page : pages_) page->StopWorkers();
    if (engine_) {
        engine_->RequestStop();
        engine_->Join();
    }
    settingsWriter_.Stop();
    try {
        processActionWorker_.Join();
        if (inspector_) inspector_->JoinWorkers();
        settingsWriter_.Join();
        for (const std::unique_ptr<Page>& page : pages_) page->JoinWorkers();
        if (inspector_) inspector_->StopDetailsWorkers();
    } catch (...) {
        std::_Exit(kShutdownTimeoutExitCode);
    }

    const std::optional<core::SettingsRecord> pending = settingsWriter_.TakePending();
    if (pending) {
        try {
            std::string error;
            const auto save =
                seams_.saveSettings ? seams_.saveSettings : SaveSettingsForInvokingUser;
            if (!save(settingsPath_, *pending, &error)) ReportSettingsSaveFailure(error);
        } catch (const std::exception& e) {
            ReportSettingsSaveFailure(e.what());
        } catch (...) {
            ReportSettingsSaveFailure("unknown settings exception");
        }
    }
    watchdog_.Disarm();
}

void TaskManagerWindow::closeEvent(QCloseEvent* event) {
    // A running recording is saved first; the user may keep a trace that could not be.
    if (!FinishFlightRecordingBeforeClose()) {
        quitRequested_ = false;
        event->ignore();
        return;
    }
    StoreGeometry();
    if (HideIntoNotificationArea()) return event->ignore();
    ShutDown();
    if (popout_) popout_->Destroy();
    QMainWindow::closeEvent(event);
}

void TaskManagerWindow::StoreGeometry() {
    if (launchOptions_.windowSize) return;
    liveSettings_.extraStrings["mainWindowGeometry"] = saveGeometry().toBase64().toStdString();
    RequestSettingsSave();
}

void TaskManagerWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_F5) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // A held key asks for one sample, not one per auto-repeat.
    if (!event->isAutoRepeat() && !immediateSampleKeyHeld_) {
        immediateSampleKeyHeld_ = true;
        if (engine_) engine_->RequestImmediateSample();
    }
    event->accept();
}

void TaskManagerWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_F5) {
        QMainWindow::keyReleaseEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) immediateSampleKeyHeld_ = false;
    event->accept();
}

bool TaskManagerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (modes_->Screensaver().HandleKey(watched, event)) return true;
    if (watched == this && event->type() == QEvent::UpdateRequest) {
        // Every frame the window paints starts with this request. The menu bar's filter on the
        // window asks the style sheet about its Alt key on every event the window receives, at
        // more cost than some frames; no filter has anything to do with this one.
        this->event(event);
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // A click outside closes the pop-up on its own; the Colors button follows it.
    if (event->type() == QEvent::Hide && widget && widget == colorsPanel_.panel &&
        rail_.colorsButton)
        rail_.colorsButton->setChecked(false);
    if (widget && HandleNavigationMouseButtons(widget, event)) return true;
    if (SummaryPage* summary = typedPages_.summary) {
        if (const std::optional<bool> decided =
                summary->Inspector().FilterSummaryInspectionInput(watched, event))
            return *decided;
        if (widget) {
            if (summary->Cards().HandleSummaryCardClick(widget, event)) return true;
            if (event->type() == QEvent::KeyPress &&
                summary->Cards().HandleSummaryCardKey(widget, static_cast<QKeyEvent*>(event)))
                return true;
        }
    }
    if (widget && FilterStrayWheel(widget, event)) return true;
    return QMainWindow::eventFilter(watched, event);
}

bool TaskManagerWindow::focusNextPrevChild(bool next) {
    // Pages built after the status bar, and rows and cards they add later, join the focus chain
    // behind it.
    KeepTabStopsLast(status_.bar);
    return QMainWindow::focusNextPrevChild(next);
}

void TaskManagerWindow::ApplyLaunchAppearanceOverrides() {
    if (launchOptions_.theme) {
        savedTheme_ = liveSettings_.theme;
        liveSettings_.theme = core::ThemeMode(*launchOptions_.theme);
    }
    if (launchOptions_.displayColor) {
        textMapState_.displayMode = *launchOptions_.displayColor;
        CurrentDesignMetrics().displayMode = textMapState_.displayMode;
    }
    if (launchOptions_.textSizePercent) {
        const double scale = *launchOptions_.textSizePercent / 100.0;
        CurrentDesignMetrics().uiScale = scale > 0 ? scale : 1.0;
    }
}

void TaskManagerWindow::InitializeSystemDarkPreference() {
    desktop_.highContrast = launchOptions_.systemContrastHigh.value_or(false);
    if (!launchOptions_.systemContrastHigh) desktop_.highContrast = ReadPortalContrast();
    if (launchOptions_.systemColorScheme) {
        desktop_.prefersDark = launchOptions_.systemColorScheme;
        return;
    }
    desktop_.prefersDark = ReadPortalColorScheme();
    InstallPortalSettingsWatcher(
        this, [this](std::optional<bool> dark) { OnDesktopColorSchemeChanged(dark); },
        [this](bool high) { OnDesktopContrastChanged(high); });
}

void TaskManagerWindow::AttachScreenLockWatcher() {
    AttachLogindLockWatcher(this, [](bool locked) { SetSurfacesLocked(locked); });
}

int TaskManagerWindow::RunningWorkerCount() const {
    int count = processActionWorker_.thread.joinable() ? 1 : 0;
    if (inspector_) count += inspector_->RunningWorkerCount();
    for (const std::unique_ptr<Page>& page : pages_) count += page->RunningWorkerCount();
    return count;
}

void TaskManagerWindow::StartPlatformServices() {
    try {
        platformServices_ = seams_.createPlatformServices
                                ? seams_.createPlatformServices()
                                : providers::CreateLinuxPlatformServices();
        if (!platformServices_) {
            ShowStatusMessage(tr("Linux provider unavailable"));
            return;
        }
        actionExecutor_ = std::make_unique<core::ProcessActionExecutor>(
            &platformServices_->ProcessResolver(), &platformServices_->ActionBackend());

        const auto startWorker = [this](auto& worker, auto body) {
            try {
                worker.thread = StartThread(std::move(body));
            } catch (const std::exception&) {
                worker.accepting = false;
            }
        };
        startWorker(processActionWorker_,
                    [this](std::stop_token stop) { ProcessActionWorkerBody(std::move(stop)); });
        // The pages' workers start second, where the service-action worker always started.
        for (const std::unique_ptr<Page>& page : pages_) page->StartWorkers();
        if (inspector_) inspector_->StartWorkers();

        engine_ = std::make_unique<core::SamplingEngine>(
            &platformServices_->SnapshotSource(),
            [this](std::shared_ptr<const core::SystemSnapshot> snapshot) {
                EnqueueSnapshot(std::move(snapshot));
            },
            liveSettings_.updateSpeed);
        engine_->Start();
        if (liveSettings_.updateSpeed == core::UpdateSpeed::paused)
            engine_->RequestImmediateSample();
    } catch (const std::exception& e) {
        ShowStatusMessage(tr("Linux provider failed: %1").arg(QString::fromUtf8(e.what())));
    }
}

// Input rules that keep stray input harmless: the keys and clicks of the Summary history
// inspection, and the guard that stops a wheel from changing a control the user did not focus.
void TaskManagerWindow::GuardAgainstStrayWheel(QWidget* widget) {
    if (!widget) return;
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->setProperty("kavoGuardsStrayWheel", true);
    widget->installEventFilter(this);
}

bool TaskManagerWindow::FilterStrayWheel(QWidget* widget, QEvent* event) {
    if (!widget || !event || event->type() != QEvent::Wheel) return false;
    if (!widget->property("kavoGuardsStrayWheel").toBool() || widget->hasFocus()) return false;
    // The page around the control scrolls instead: the event goes up the parents, as Qt would
    // pass on a wheel the control ignored (Qt passes on only spontaneous ones itself).
    const auto* wheel = static_cast<QWheelEvent*>(event);
    QPointF position = widget->mapToParent(wheel->position());
    for (QWidget* target = widget->parentWidget(); target; target = target->parentWidget()) {
        QWheelEvent passed(position, wheel->globalPosition(), wheel->pixelDelta(),
                           wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                           wheel->phase(), wheel->inverted(), wheel->source(),
                           wheel->pointingDevice());
        passed.ignore();
        QCoreApplication::sendEvent(target, &passed);
        if (passed.isAccepted() || target->isWindow() ||
            target->testAttribute(Qt::WA_NoMousePropagation))
            break;
        position = target->mapToParent(position);
    }
    event->accept();
    return true;
}

}  // namespace kavo::host::linux_client
