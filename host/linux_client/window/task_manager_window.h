#pragma once

#include <QMainWindow>
#include <QPalette>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "core/engine/process_actions.h"
#include "core/engine/sampling_engine.h"
#include "core/engine/shutdown_watchdog.h"
#include "core/model/system_snapshot.h"
#include "core/settings/settings_record.h"
#include "host/linux_client/app/startup_options.h"
#include "host/linux_client/widgets/surface_presence.h"
#include "host/linux_client/window/page_stack.h"
#include "host/linux_client/window/window_settings.h"
#include "providers/linux_platform_services.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QVBoxLayout;

namespace kavo::host::linux_client {

class BrandingWidget;
class RemoteViewerIndicator;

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
};

// One queue that the GUI thread fills and one worker thread drains.
template <typename Request>
struct RequestWorker {
    std::jthread thread;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Request> queue;
    bool accepting = true;
};

struct ProcessActionRequest {
    std::vector<core::ActionRequest> actions;
    QString displayText;
};

struct ServiceActionRequest {
    std::string unitName;
    std::int32_t command = 0;
    QString displayText;
};

struct ProcessSampleRequest {
    core::ProcessKey process;
    QString displayText;
};

// The task manager's one main window: owns the platform services, the sampling engine, the
// worker threads and the live settings.
class TaskManagerWindow : public QMainWindow, public SurfacePresenceListener {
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

    void SurfacePresenceChanged(bool present) override;

    core::SettingsRecord& LiveSettings() { return liveSettings_; }
    const WindowTextMapState& TextMapState() const { return textMapState_; }
    const std::filesystem::path& SettingsFilePath() const { return settingsPath_; }
    QString StatusMessage() const;
    int RunningWorkerCount() const;
    bool HasSamplingEngine() const { return engine_ != nullptr; }
    const std::shared_ptr<const core::SystemSnapshot>& CurrentSnapshot() const {
        return currentSnapshot_;
    }

    // Settings-save failures from any thread: printed, and shown while the window runs.
    void ReportSettingsSaveFailure(const std::string& error);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void LoadWindowSettings();
    void ApplyLaunchAppearanceOverrides();
    void ApplyLaunchOptions();
    void BuildCentralWidget();
    void BuildMenuBar();
    void StartSettingsWorker();
    void StartPlatformServices();
    void SettingsWorkerBody(std::stop_token stop);
    void DrainSnapshotMailbox();
    void RefreshAllPages(const core::SystemSnapshot& snapshot);
    void StoreGeometry();
    std::jthread StartThread(std::function<void(std::stop_token)> body);

    WindowSeams seams_;

    core::ShutdownWatchdog watchdog_;
    std::unique_ptr<providers::PlatformServices> platformServices_;
    std::unique_ptr<core::ProcessActionExecutor> actionExecutor_;
    std::unique_ptr<core::SamplingEngine> engine_;
    bool immediateSampleKeyHeld_ = false;

    RequestWorker<ProcessActionRequest> processActionWorker_;
    RequestWorker<ServiceActionRequest> serviceActionWorker_;
    RequestWorker<ProcessSampleRequest> processSampleWorker_;

    std::jthread settingsThread_;
    std::mutex settingsMutex_;
    std::condition_variable_any settingsWake_;
    std::optional<core::SettingsRecord> pendingSettings_;
    // A settings file that could not be read or moved aside is never overwritten.
    bool settingsWritesBlocked_ = false;
    std::atomic<bool> settingsBlockReported_{false};

    std::atomic<bool> shutdownStarted_{false};

    std::mutex mailboxMutex_;
    std::deque<std::shared_ptr<const core::SystemSnapshot>> mailbox_;
    bool mailboxEventPending_ = false;
    std::uint64_t mailboxDropped_ = 0;

    std::shared_ptr<const core::SystemSnapshot> currentSnapshot_;
    std::shared_ptr<const core::SystemSnapshot> displayedSnapshot_;

    core::SettingsRecord liveSettings_;
    std::filesystem::path settingsPath_;
    QString settingsLoadMessage_;
    QPalette desktopPalette_;
    std::optional<bool> desktopPrefersDark_;
    bool desktopHighContrast_ = false;
    std::vector<QString> pageTitles_;
    StartupOptions launchOptions_;
    std::optional<core::ThemeMode> savedTheme_;
    WindowTextMapState textMapState_;

    QListWidget* navigation_ = nullptr;
    QLabel* commandBarTitle_ = nullptr;
    QLineEdit* filterBox_ = nullptr;
    QStackedWidget* pageStack_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QLabel* summaryLine_ = nullptr;

    bool quitRequested_ = false;

    // Page stack, navigation rail and command bar.
  public:
    PageHooks& Hooks() { return pageHooks_; }
    // Puts a page built elsewhere at its fixed index in place of its placeholder.
    void InstallPage(int index, QWidget* page);
    void ToggleSidebar();
    void ApplyFilterText(const QString& text);
    void RefreshCurrentPage();
    void RunPageAction();
    void ApplyDisplayColor();
    void UpdateNavigationRailSizes();

  private:
    void BuildNavigationRail(QWidget* parent);
    QWidget* BuildCommandBar(QWidget* parent);
    void BuildPageStack(QWidget* parent);
    QStackedWidget* BuildSummaryPage();
    QWidget* BuildSummaryWaitingView();
    QSplitter* BuildPerformancePage();
    void BuildPerformanceDeviceList(QSplitter* splitter);
    QWidget* BuildPerformanceDetailArea(QSplitter* splitter);
    void BuildStatusBar(QWidget* column, QVBoxLayout* layout);

    PageHooks pageHooks_;
    QFrame* navigationRail_ = nullptr;
    BrandingWidget* brandingWidget_ = nullptr;
    QPushButton* settingsButton_ = nullptr;
    QPushButton* colorsButton_ = nullptr;
    QPushButton* sidebarButton_ = nullptr;
    QPushButton* processViewButton_ = nullptr;
    QPushButton* pageActionButton_ = nullptr;
    QPushButton* runNewTaskButton_ = nullptr;
    QPushButton* refreshButton_ = nullptr;
    RemoteViewerIndicator* remoteViewerIndicator_ = nullptr;
    QStackedWidget* summaryStack_ = nullptr;
    QScrollArea* summaryContent_ = nullptr;
    QWidget* summaryTopRow_ = nullptr;
    QWidget* summaryTileRowWidget_ = nullptr;
    QHBoxLayout* summaryTileRow_ = nullptr;
    QListWidget* performanceDeviceList_ = nullptr;
};

// Exit code of a shutdown that outlived its deadline.
inline constexpr int kShutdownTimeoutExitCode = 124;

}  // namespace kavo::host::linux_client
