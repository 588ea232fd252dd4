#include <QStackedWidget>

#include "host/linux_client/desktop/file_manager_reveal.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/task_manager_window.h"

// What the screen recorder, remote viewer server and screensaver launch ask of the window; and
// the remote server's settings card and start, forwarded for Settings and main.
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
    links.publishRecording = [this](bool active, std::optional<int> page) {
        recording_.active = active;
        recording_.page = page;
    };
    links.revealInFileManager = [](const QString& path) { RevealInFileManager(path); };
    links.settings = [this]() -> core::SettingsRecord& { return liveSettings_; };
    links.requestSettingsSave = [this] { RequestSettingsSave(); };
    links.currentSnapshot = [this] { return currentSnapshot_; };
    links.devices = [this]() -> const std::vector<core::DeviceSnapshot>& { return devices_; };
    links.combinedNetwork = [this]() -> const std::optional<core::DeviceSnapshot>& {
        return combinedNetworkSummary_;
    };
    links.remoteIndicator = [this] { return commandBar_.remoteViewerIndicator; };
    links.showSettings = [this] { ShowSettings(); };
    return links;
}

void TaskManagerWindow::AllowRemoteServerStart() { modes_->Remote().AllowStart(); }

}  // namespace kavo::host::linux_client
