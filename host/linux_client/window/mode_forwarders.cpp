/*
 * Gives the window's modes their access to the window as a bundle of callbacks and pointers, and
 * passes a few requests on to those modes. The callbacks look up window state each time they run,
 * so a mode sees the current page stack, devices or snapshot, not those of the moment the bundle
 * was made. Everything in the bundle refers back to this window and must not be used after it is
 * gone.
 */
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>

#include "host/linux_client/desktop/file_manager_reveal.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/self_test/self_test_run.h"
#include "host/linux_client/window/task_manager_window.h"

// What the screen recorder, remote viewer server, screensaver launch and self-test run ask of the
// window; and the remote server's settings card and start, forwarded for Settings and main.
namespace kavo::host::linux_client {

WindowModeLinks TaskManagerWindow::MakeWindowModeLinks() {
    WindowModeLinks links;
    links.window = this;
    links.options = launchOptions_;
    links.shuttingDown = [this] { return shutdownStarted_.load(); };
    links.pageStack = [this] { return pageStack_; };
    links.statusBar = [this] { return status_.bar; };
    links.recordingAction = [this] { return menus_.recordingAction; };
    links.updateGraphScrollClock = [this] { UpdateGraphScrollClock(); };
    links.refreshPageNow = [this](int page) { RefreshPageNow(page); };
    // Both fields change together, so the page stored always belongs to the latest active flag; it
    // is empty when the caller names no page.
    links.publishRecording = [this](bool active, std::optional<int> page) {
        recording_.active = active;
        recording_.page = page;
    };
    // A session without a file manager: say so and copy the path, as "Open file location" does.
    links.revealInFileManager = [this](const QString& path) {
        if (!RevealInFileManager(path)) ReportUnopenedUrl(QUrl::fromLocalFile(path));
    };
    // The spelled-out reference return type matters: without it the lambda would return a copy,
    // and a mode's edits would never reach the live settings.
    links.settings = [this]() -> core::SettingsRecord& { return liveSettings_; };
    links.requestSettingsSave = [this] { RequestSettingsSave(); };
    links.currentSnapshot = [this] { return currentSnapshot_; };
    links.devices = [this]() -> const std::vector<core::DeviceSnapshot>& { return devices_; };
    links.combinedNetwork = [this]() -> const std::optional<core::DeviceSnapshot>& {
        return combinedNetworkSummary_;
    };
    links.remoteIndicator = [this] { return commandBar_.remoteViewerIndicator; };
    links.showSettings = [this] { ShowSettings(); };

    SelfTestLinks& selfTest = links.selfTest;
    // These are addresses of the window's own members, so the self-test works on the live objects.
    selfTest.pages = &typedPages_;
    selfTest.pageStack = [this] { return pageStack_; };
    selfTest.rail = &rail_;
    selfTest.commandBar = &commandBar_;
    selfTest.status = &status_;
    selfTest.menus = &menus_;
    selfTest.colorsPanel = &colorsPanel_;
    selfTest.desktop = &desktop_;
    selfTest.textMap = &textMapState_;
    selfTest.timeline = &timeline_;
    selfTest.visitedPages = &visitedPages_;
    selfTest.currentSnapshot = [this] { return currentSnapshot_; };
    selfTest.displayedSnapshot = [this] { return displayedSnapshot_; };
    // Does nothing while there is no engine.
    selfTest.requestImmediateSample = [this] {
        if (engine_) engine_->RequestImmediateSample();
    };
    selfTest.stopStartupUpdateCheck = [this] {
        if (updateCheck_.startupTimer) updateCheck_.startupTimer->stop();
    };
    selfTest.holdSettingsWrites = [this] { settingsWriter_.held = true; };
    selfTest.applyPopoutMode = [this] {
        if (popout_) popout_->ApplyMode();
    };
    selfTest.updateGraphScrollClock = [this] { UpdateGraphScrollClock(); };
    selfTest.buildColorsPanel = [this] { BuildColorsPanel(); };
    // The device list is rebuilt first, then the performance list is refreshed from the same
    // snapshot and its own sample time.
    selfTest.rebuildDeviceList = [this](const core::SystemSnapshot& snapshot) {
        RebuildDeviceList(snapshot);
        RefreshPerformanceDeviceList(snapshot.sampledAt, snapshot);
    };
    return links;
}

void TaskManagerWindow::AllowRemoteServerStart() { modes_->Remote().AllowStart(); }

void TaskManagerWindow::BeginSelfTest() {
    // A reference to the slot that owns the run, so the new run is already stored there when Begin
    // executes. A second call destroys the earlier run.
    std::unique_ptr<SelfTestRun>& run = modes_->SelfTest();
    run = std::make_unique<SelfTestRun>(*this, modes_->SelfTestParts());
    run->Begin();
}

}  // namespace kavo::host::linux_client
