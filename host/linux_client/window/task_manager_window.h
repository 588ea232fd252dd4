#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPalette>
#include <QProcess>
#include <QString>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/engine/process_actions.h"
#include "core/engine/sampling_engine.h"
#include "core/engine/shutdown_watchdog.h"
#include "core/model/system_snapshot.h"
#include "core/settings/settings_record.h"
#include "host/linux_client/about/about_seams.h"
#include "host/linux_client/app/startup_options.h"
#include "host/linux_client/disk_lights/disk_lights.h"
#include "host/linux_client/page_kit/graph_history.h"
#include "host/linux_client/page_kit/request_worker.h"
#include "host/linux_client/page_kit/result_mailbox.h"
#include "host/linux_client/page_kit/sample_histories.h"
#include "host/linux_client/page_kit/sample_timeline.h"
#include "host/linux_client/page_kit/stored_view_flags.h"
#include "host/linux_client/page_kit/surface_registry.h"
#include "host/linux_client/pages/connections/connections_widget.h"
#include "host/linux_client/pages/device_views.h"
#include "host/linux_client/pages/drivers/drivers_widget.h"
#include "host/linux_client/pages/page.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/processes/processes_page_state.h"
#include "host/linux_client/pages/refresh_steps.h"
#include "host/linux_client/pages/services/service_actions.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/pages/table_columns.h"
#include "host/linux_client/pages/users/users_rows.h"
#include "host/linux_client/popout/skins/popout_skin_catalog.h"
#include "host/linux_client/popout/skins/popout_skin_catalog_loader.h"
#include "host/linux_client/processes/process_history.h"
#include "host/linux_client/tray/tray_gadgets.h"
#include "host/linux_client/widgets/surface_presence.h"
#include "host/linux_client/window/colors_panel.h"
#include "host/linux_client/window/modes/window_mode_links.h"
#include "host/linux_client/window/popout_host.h"
#include "host/linux_client/window/settings_save_worker.h"
#include "host/linux_client/window/snapshot_mailbox.h"
#include "host/linux_client/window/window_chrome.h"
#include "host/linux_client/window/window_state.h"
#include "providers/linux_platform_services.h"

class QAbstractButton;
class QAction;
class QColor;
class QComboBox;
class QFormLayout;
class QFrame;
class QHBoxLayout;
class QHeaderView;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QMessageBox;
class QModelIndex;
class QMouseEvent;
class QPushButton;
class QResizeEvent;
class QScrollArea;
class QSlider;
class QSpinBox;
class QSplitter;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QTreeWidget;
class QVBoxLayout;

namespace kavo::host::linux_client {

class BrandingWidget;
class CpuCoreGridWidget;
class GraphWidget;
class MetricsPanelWidget;
class VfdMeterWidget;
class ElidedLabel;
class GraphWidget;
class VfdMeterWidget;

class LinuxSwitch;
class ProcessFilterProxyModel;
class ProcessTableModel;
class ProcessTreeView;
class RemoteViewerIndicator;
class WindowModes;
class LinuxSwitch;
class LinuxUpdateChecker;
struct LinuxUpdateResult;
class PerformancePage;
class ProcessesPage;
struct ProcessesPageLinks;
class ProcessInspector;
struct ProcessInspectorLinks;
struct ProcessInspectorState;
class ServicesPage;
class UsersPage;
class StartupPage;
class SettingsPage;
class SystemInfoPage;
struct SystemInfoCategory;
class SortableTableHeader;
struct UserSessionSeams;

// Replaceable pieces of the window's machinery. The defaults are the real ones; tests swap
// in failing or counting stand-ins.
struct WindowSeams {
    std::function<std::unique_ptr<providers::PlatformServices>()> createPlatformServices;
    std::function<core::SettingsLoadResult(const std::filesystem::path&)> loadSettings;
    std::function<bool(const std::filesystem::path&, const core::SettingsRecord&, std::string*)>
        saveSettings;
    // Moves an unreadable settings file aside; returns the error text, empty on success.
    std::function<std::string(const std::filesystem::path&)> moveSettingsAside;
    // Starts one of the window's own threads; throws when the thread cannot start.
    std::function<std::jthread(std::function<void(std::stop_token)>)> startThread;
    // Opens a web address for the desktop user; false when no browser could take it.
    std::function<bool(const QString&)> openUrl;
    // Makes the window's update checker, a child of the window; tests aim it at a local server.
    std::function<LinuxUpdateChecker*(QObject* parent)> createUpdateChecker;
    // Asks the user; tests answer without a dialog. See PromptSeam.
    PromptSeam prompt;
    // Runs a context menu and gives the chosen entry, or null.
    std::function<QAction*(QMenu&, const QPoint&)> execMenu;
    // Asks where to save a file; tests answer without a dialog. See SavePathSeam.
    SavePathSeam chooseSavePath;
    // Shows the System Pressure explanation; tests read it without running the dialog.
    std::function<void(QMessageBox&)> showPressureExplanation;
    // The clock that times how long a status message holds against the status line.
    std::function<std::chrono::steady_clock::time_point()> statusClock;
    // The start identity in a process's stat file, or nothing when it cannot be read; the
    // inspector's details worker checks it before and after reading.
    std::function<std::optional<std::uint64_t>(std::uint32_t pid)> readProcessStartIdentity;
    // Reads one file for the process sample report: its content and whether it was read whole.
    std::function<std::pair<std::string, bool>(const std::string& path)> readSampleFile;
    // What the user session actions ask of the system; null for the real one.
    std::shared_ptr<const UserSessionSeams> userSessions;
    // Relaunching and the summon-shortcut registrar.
    AboutSeams about;
    // The machine the disk lights read, and their clock.
    DiskLightsSeams diskLights;
    // The notification area, the session manager and the root volume the tray gadgets ask.
    TrayGadgetSeams trayGadgets;
    // The screens' work areas the popout is kept inside, and its hand-overs to the window
    // system.
    PopoutSeams popout;
    // What the Connections and Drivers pages collect from, on their own threads.
    ConnectionsWidgetSeams connections;
    DriversSeams drivers;
};

struct ProcessActionRequest {
    std::vector<core::ActionRequest> actions;
    QString displayText;
};
using ProcessActionBatch = ProcessActionRequest;

// What a process-action batch came to, as the worker hands it back.
struct ProcessActionReport {
    core::ActionResult result;
    QString displayText;
};

// The task manager's one main window: owns the platform services, the sampling engine, the
// worker threads and the live settings.
class TaskManagerWindow : public QMainWindow, public SurfacePresenceListener {
    Q_DECLARE_TR_FUNCTIONS(QMainWindow)

  public:
    TaskManagerWindow(QWidget* parent, const StartupOptions& options, WindowSeams seams = {});
    ~TaskManagerWindow() override;

    void ShutDown();
    void RequestSettingsSave();
    void ShowStatusMessage(const QString& text);
    void ShowPage(int index);

    // Called on the sampling thread.
    void EnqueueSnapshot(std::shared_ptr<const core::SystemSnapshot> snapshot);

    // Desktop integrations attached by main; each waits for its own feature to land.
    void AttachSummonShortcut();
    void AllowRemoteServerStart();
    void AttachScreenLockWatcher();
    void BeginSelfTest();

    // Starts one update check at a time; an interactive request also makes a running
    // automatic check report whatever it finds.
    void CheckForUpdates(bool interactive);
    void UpdateCheckOutcome(const LinuxUpdateResult& result);

    void SurfacePresenceChanged(bool present) override;

    core::SettingsRecord& LiveSettings() { return liveSettings_; }
    // The status text as the user reads it.
    QString StatusMessage() const;
    int RunningWorkerCount() const;

    // Settings-save failures from any thread: printed, and shown while the window runs.
    void ReportSettingsSaveFailure(std::string error) noexcept;

    // The Processes page and its commands.
    void QueueProcessAction(std::vector<core::ActionRequest> requests, const QString& displayText);
    ProcessesPage* Processes() const { return typedPages_.processes; }
    QPushButton* ProcessViewButton() const { return commandBar_.processViewButton; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab runs through the command bar, the page and then the status bar on every page.
    bool focusNextPrevChild(bool next) override;
    void customEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void LoadWindowSettings();
    void ApplyLaunchAppearanceOverrides();
    // The desktop's colour scheme and contrast, followed through the portal unless the
    // command line or the elevated start-up probe fixed the scheme.
    void InitializeSystemDarkPreference();
    void ApplyLaunchOptions();
    void BuildCentralWidget();
    void BuildMenuBar();
    void StartSettingsWorker();
    void StartPlatformServices();
    void StoreGeometry();
    std::jthread StartThread(std::function<void(std::stop_token)> body);
    bool Ask(PromptKind kind, const QString& title, const QString& text);
    void PersistColumnOrder(const char* key, QHeaderView* header);

    void ProcessActionWorkerBody(std::stop_token stop);
    void DeliverProcessActionResult(const core::ActionResult& result, const QString& displayText);
    void ShowSettingsSaveFailure(const QString& message);
    bool ProcessActionsAvailable() const;
    void InstallTablePages();
    void InstallBenchmarksPage();
    // Asks the Flight Recorder page before the window closes; false keeps the window open.
    bool FinishFlightRecordingBeforeClose();
    ProcessesPageLinks MakeProcessesPageLinks();
    // Builds `page`, keeps it in the page list and puts its widget at its index.
    void AddPage(std::unique_ptr<Page> page);
    PageContext MakePageContext();
    DeviceViews MakeDeviceViews();
    // Opens a link or a local folder for the desktop user, saying so when nothing can.
    void OpenUrl(const QUrl& url);
    // Nothing in the session opens `url`: its address or path goes to the clipboard and a box
    // says why nothing opened.
    void ReportUnopenedUrl(const QUrl& url);

    WindowSeams seams_;

    core::ShutdownWatchdog watchdog_;
    std::unique_ptr<providers::PlatformServices> platformServices_;
    std::unique_ptr<core::ProcessActionExecutor> actionExecutor_;
    std::unique_ptr<core::SamplingEngine> engine_;
    bool immediateSampleKeyHeld_ = false;

    // The workers' reports; declared before the workers, which are joined first.
    ResultMailbox<ProcessActionReport> processActionReports_{[this](ProcessActionReport report) {
        DeliverProcessActionResult(report.result, report.displayText);
    }};
    ResultMailbox<QString> settingsSaveFailures_{
        [this](QString message) { ShowSettingsSaveFailure(message); }};
    RequestWorker<ProcessActionRequest> processActionWorker_;

    SettingsWriter settingsWriter_;

    std::atomic<bool> shutdownStarted_{false};

    std::shared_ptr<const core::SystemSnapshot> currentSnapshot_;

    core::SettingsRecord liveSettings_;
    std::filesystem::path settingsPath_;
    QString settingsLoadMessage_;
    DesktopAppearance desktop_;
    std::vector<QString> pageTitles_;
    StartupOptions launchOptions_;
    std::optional<core::ThemeMode> savedTheme_;
    StoredViewFlags textMapState_;

    NavigationRailWidgets rail_;
    CommandBarWidgets commandBar_;
    QStackedWidget* pageStack_ = nullptr;

    bool quitRequested_ = false;

    // Page stack, navigation rail and command bar.
  public:
    // The page object at `index`, null for an index no page holds.
    Page* PageAt(int index) const;
    ServicesPage* Services() const { return typedPages_.services; }
    // Seats a page built elsewhere at its fixed index, in place of one seated there before.
    void InstallPage(int index, QWidget* page);
    void ToggleSidebar();
    void RefreshCurrentPage();
    void RunPageAction();
    void ApplyDisplayColor();
    void UpdateNavigationRailSizes();

  private:
    void BuildNavigationRail(QWidget* parent);
    QWidget* BuildCommandBar(QWidget* parent);
    void BuildPageStack(QWidget* parent);

    std::vector<std::unique_ptr<Page>> pages_;
    TypedPages typedPages_;

    // Menus, status bar, window commands and the System Info page.
  public:
    void UpdatePageMenuVisibility();
    void SetStatusBarVisible(bool visible);
    void RefreshStatusLine(const core::SystemSnapshot& snapshot);
    void ShowPerformanceDeviceKind(core::DeviceKind kind);
    void SelectPerformanceDevice(const core::DeviceKey& key);
    void CyclePage(int direction);
    void ToggleFullScreen();
    void SetCombinedDevices(core::DeviceKind kind, bool combined);
    bool CaptureWindowImage(const QString& path);
    void CompleteLaunchAutomation();
    void FinishAutomation(bool success);
    void CloseAndQuit();
    void SetTextSizePercent(std::uint32_t percent);
    void SyncTextSizeSelector();
    void SetVfdTextColor(int mode);
    void SetPopoutMode(PopoutMode mode);
    void ShowSettings();
    void RelaunchElevated();
    void PostDiskLightsSettingsDialog();
    void OpenDiskFromLights(const std::string& diskName);
    // The disk lights' 50 ms poll runs.
    bool DiskLightsPolling() const;

  private:
    friend struct TaskManagerWindowTestAccess;
    void BuildFileMenu(QMenuBar* bar);
    void BuildEditMenu(QMenuBar* bar);
    void BuildViewMenu(QMenuBar* bar);
    void BuildPageMenus(QMenuBar* bar);
    void BuildHelpMenu(QMenuBar* bar);
    std::vector<QAction*> AddPageMenuEntries(QMenu* view);
    std::vector<QAction*> AddTextSizeActions(QMenu* view);
    std::vector<QAction*> BuildDisplayColorMenu(QMenu* view);
    std::vector<QAction*> BuildPopoutMenu(QMenu* view);
    void RebuildPerformanceMenu();
    void BuildDiskSpaceMenu();
    void RebuildDiskSpaceMenu();
    void OpenHelpPage(const QString& path);
    void BuildStatusBar(QWidget* central, QVBoxLayout* layout);

    MenuBarItems menus_;
    UpdateCheckState updateCheck_;
    // Owns the popout window once a mode other than Off has been applied.
    std::unique_ptr<PopoutHost> popout_;
    PopoutSkinCatalog popoutSkins_;
    // Declared after the catalogue it fills, so it is stopped before the catalogue goes.
    std::unique_ptr<PopoutSkinCatalogLoader> popoutSkinLoader_;
    bool popoutSkinsReloaded_ = false;  // the user asked for the catalogue being read

    StatusBarWidgets status_;

    std::vector<core::DeviceSnapshot> devices_;

    // ---- Live refresh: snapshot mailbox, displayed snapshot, per-sample refresh pass ----
  public:
    // Per-sample page work is worth doing: an automation run, a recording, or the window on an
    // unlocked screen.
    bool ShouldRefreshLive() const;
    bool IsWindowPresent() const;
    bool IsRecordingActive() const { return recording_.active; }
    bool IsPageBeingRecorded(int page) const {
        return recording_.active && recording_.page == page;
    }
    // The program's own pid while the user keeps it out of lists and reports.
    std::optional<std::int32_t> ExcludedOwnPid() const;
    bool IsProcessHidden(const core::ProcessSnapshot& process) const;
    void RepaintAnimatedProcessCells();
    // Derives what the pages show from the current snapshot: itself, or a copy with CPU
    // percentages per core.
    void PrepareDisplayedSnapshot();
    double CpuPercentScale() const { return cpuPercentScale_; }
    const ProcessHistory& History() const { return processHistory_; }

  private:
    friend struct TaskManagerWindowTestPeer;

    void DrainSnapshotMailbox();
    void RefreshAllPages(const core::SystemSnapshot& snapshot);
    void AppendSnapshotToHistories(const core::SystemSnapshot& snapshot);
    void RecordProcessHistory(const core::SystemSnapshot& snapshot);
    void NoteRefreshStep(Refreshed step) {
        if (refreshStepSpy_) refreshStepSpy_(step);
    }
    // Every page, in page order.
    void ForEachPageInOrder(const std::function<void(Page&)>& visit) const;
    // The window's own steps of the pass, and what the pages reach of the window for theirs.
    void RebuildDeviceList(const core::SystemSnapshot& snapshot);
    void UpdateGraphScrollClock();
    void RefreshPerformanceDeviceList(std::int64_t sampledAt, const core::SystemSnapshot& snapshot);
    void SetGraphScrollPhase();
    // The sample clock, the histories and the scroll target take `snapshot`, before any page.
    void AdvanceSampleTimeline(const core::SystemSnapshot& snapshot);

    SnapshotMailbox snapshotMailbox_;
    std::shared_ptr<const core::SystemSnapshot> displayedSnapshot_;
    double cpuPercentScale_ = 1.0;
    std::int64_t lastSampledAt_ = 0;
    ProcessHistory processHistory_;
    std::function<void(Refreshed step)> refreshStepSpy_;
    RecordingState recording_;

    // ---- Page switching, window clocks, input guards, column persistence, geometry ----
  public:
    using SummaryCardTarget = linux_client::SummaryCardTarget;

    void UpdatePageActionButton();
    void RefreshPageNow(int page);
    // A sample as a page switch hands it to pages, outside the per-sample pass.
    PageSample ShownSample(const core::SystemSnapshot& displayed,
                           const core::SystemSnapshot& newest) const;
    // Which processes are listed changed: every page's lists of processes follow `snapshot`.
    void RefreshProcessLists(const core::SystemSnapshot& snapshot);
    bool HandleNavigationMouseButtons(QWidget* watched, QEvent* event);
    void GuardAgainstStrayWheel(QWidget* widget);
    bool FilterStrayWheel(QWidget* widget, QEvent* event);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void RestoreWindowGeometry();
    void StartFrameClock();
    void ScheduleStartupUpdateCheck();

    void AdvanceGraphScroll();
    void ApplyVisualFrameRate();
    void UpdateDiskLightsPolling();
    void LoadDiskLightsSettings();
    void AnimateRankGlow();

    std::array<bool, kPageCount> visitedPages_{};
    GraphScrollClock timeline_;
    bool mayGrowToFitSummary_ = false;
    std::function<void(const char*)> pageRefreshSpy_;

    // ---- Summary page: the window's names for its work ----
  public:
    SummaryPage* Summary() const { return typedPages_.summary; }

  private:
    friend struct SummaryPageTestPeer;
    friend struct SummaryWindowTestPeer;
    void InstallSummaryPage();
    SummaryPageLinks MakeSummaryPageLinks();

    // ---- Startup apps and Services pages: sortable headers, rows, details and actions ----
  public:
    // The headers of the Startup apps (0), Users (1) and Services (2) tables; null for another
    // index or a table not built yet.
    SortableTableHeader* TableHeader(int table) const;

    void ShowConnectionProcessMenu(const QPoint& globalPoint,
                                   std::optional<core::ProcessKey> owner);

  private:
    friend struct TablePagesTestPeer;
    friend struct UsersPageTestPeer;

    // ---- Users page: session rows, details, session actions; the table-header self-test ----
  public:
    UsersPage* Users() const { return typedPages_.users; }

    // ---- Window device list, sample histories, graph timeline and display appliers ----
  public:
    const std::vector<core::DeviceSnapshot>& Devices() const { return devices_; }
    const WindowSampleHistories& Histories() const { return sampleTimeline_.Histories(); }
    std::uint64_t GraphPixelIntervalNs() const;
    std::uint64_t HistoryCapacity();
    void ApplyHistoryCapacity();
    void ApplyColorKeyedGraphs();
    void ApplySmoothGraphCurves();
    void UpdateSummaryCpuGraphLegend();
    void ApplyGraphPixelsPerUpdate();
    void ApplyDisplaySaturation();

  private:
    friend struct WindowTimelineTestPeer;

    // The merged network interfaces while they are listed apart; empty otherwise.
    std::optional<core::DeviceSnapshot> combinedNetworkSummary_;
    SampleTimeline sampleTimeline_{timeline_};
    // The graphs, meters and other animated surfaces the pages built.
    SurfaceRegistry surfaces_;
    // The status bar's disk activity lights, made while the settings load.
    std::unique_ptr<DiskLights> diskLights_;

    // ---- Process inspector ----
  public:
    ProcessInspector* Inspector() const { return inspector_.get(); }

  private:
    ProcessInspectorLinks MakeProcessInspectorLinks();

    std::unique_ptr<ProcessInspector> inspector_;

    // ---- Identity, relaunch, summon shortcut and the Colours panel ----
  public:
    // Starts this program again in the language at `index` of the language selector.
    void RelaunchForLanguage(int index);
    bool IsGlobalHotkeyEnabled() const;
    void SetGlobalHotkeyEnabled(bool enabled);
    void ShowSummonShortcutStatus(const SummonShortcutStatus& status);
    void ToggleColorsPanel();
    void SetDisplayColor(int mode);
    void SetDisplaySaturation(double strength);
    void SetVisualBloomLevel(int value);
    void ApplyDisplayColorSettings();
    // Writes the live settings before returning, ahead of any queued save; false when they
    // could not be written (the failure is reported).
    bool SaveSettingsNow();

  private:
    friend struct AboutTestAccess;
    bool WriteSettingsFile(const core::SettingsRecord& record) noexcept;
    void BuildColorsPanel();
    void WatchElevatedInstance(int pid);
    // Ends this copy once a successor runs, whatever the tray and popout settings.
    void EndForSuccessor();
    SummonShortcutStatus CurrentSummonStatus() const;

    ColorsPanelWidgets colorsPanel_;
    bool colorsPanelSyncing_ = false;

    // ---- Appearance: theme, palette, style sheet, fonts and text size ----
  public:
    // Turns theme, desktop preferences, display colour and text size into the palette, the
    // high-contrast record, the fonts and the style sheet; then the other appearance passes.
    void ApplyAppearance();
    bool SystemPrefersDark() const;
    void OnDesktopContrastChanged(bool high);
    void OnDesktopColorSchemeChanged(std::optional<bool> prefersDark);
    void SyncColorsPanel();

  private:
    void ApplyStandardPalette(bool dark, bool tinted);
    // True when the applied palette is dark.
    bool ApplyHighContrastPalette();
    void ApplyApplicationFont();
    void ApplyDisplayHeadingFamily();
    void ApplyDisplayHeadingFonts();
    void ApplyDesignScale();

    double lastAppliedDesignScale_ = 1.0;

    // ---- Performance page: the window's names for its work ----
  public:
    PerformancePage* Performance() const { return typedPages_.performance; }

  private:
    friend struct PerformancePageTestAccess;
    friend struct PerformanceDetailTestAccess;
    void InstallPerformancePage();

    // ---- Summary top lists, history inspection, rank glow, page fitting, live self-test ----
  public:
    void GrowWindowToFit(int needed);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // ---- Settings page: the window's side of its rows, and its names for the page's work ----
  public:
    SettingsPage* Settings() const { return typedPages_.settings; }
    // Replaces the tray controller with a new one wired to this window and loads its settings.
    void InitializeTrayGadgets();
    // Mirrors the tray controller in the Settings page's switch, button and help text.
    void RefreshTrayGadgetSettings();
    void SetPopoutSkin(const std::string& id);
    void PopulateSkinSelector();
    void SyncPopoutControls();
    void RefreshPopoutReadouts(const core::SystemSnapshot& snapshot);
    void RebuildPopout();
    PopoutWindow* Popout() const;

  private:
    friend struct SettingsPageTestPeer;
    void InstallSettingsPage();
    void BuildPopoutSkins();
    PopoutHostLinks MakePopoutHostLinks();
    class SettingsDockingLink;
    bool SettingsDialogVisible() const;
    // Hides the window into the notification area instead of closing it, when the tray
    // gadgets keep the program running; false when the close goes ahead.
    bool HideIntoNotificationArea();

    std::unique_ptr<TrayGadgets> trayGadgets_;

    // ---- Screen recording, remote connections and the screensaver launch ----
  public:
    WindowModes& Modes() const { return *modes_; }

  private:
    WindowModeLinks MakeWindowModeLinks();

    std::unique_ptr<WindowModes> modes_;
};

// How long a status message outlives the per-sample status line.
inline constexpr std::chrono::seconds kStatusMessageHold{5};

// Exit code of a shutdown that outlived its deadline.
inline constexpr int kShutdownTimeoutExitCode = 124;

}  // namespace kavo::host::linux_client
