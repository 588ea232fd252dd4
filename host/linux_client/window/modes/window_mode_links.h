#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/model/system_snapshot.h"
#include "core/settings/settings_record.h"
#include "host/linux_client/app/startup_options.h"
#include "host/linux_client/window/self_test/self_test_links.h"

class QAction;
class QStackedWidget;
class QString;
class QWidget;

namespace kavo::host::linux_client {

class RemoteViewerIndicator;

// What the screen recorder, the remote server glue and the screensaver launch need of the main
// window; every entry is set by the window.
struct WindowModeLinks {
    // The main window: parent of the dialogs, the notices and the screensaver process.
    QWidget* window = nullptr;
    StartupOptions options;
    std::function<bool()> shuttingDown;

    // Recording.
    std::function<QStackedWidget*()> pageStack;
    std::function<QWidget*()> statusBar;
    std::function<QAction*()> recordingAction;
    std::function<void()> updateGraphScrollClock;
    std::function<void(int page)> refreshPageNow;
    // What the refresh pass reads: whether a recording runs and the page it films.
    std::function<void(bool active, std::optional<int> page)> publishRecording;
    std::function<void(const QString& path)> revealInFileManager;

    // Remote connections.
    std::function<core::SettingsRecord&()> settings;
    std::function<void()> requestSettingsSave;
    std::function<std::shared_ptr<const core::SystemSnapshot>()> currentSnapshot;
    std::function<const std::vector<core::DeviceSnapshot>&()> devices;
    std::function<const std::optional<core::DeviceSnapshot>&()> combinedNetwork;
    std::function<RemoteViewerIndicator*()> remoteIndicator;
    std::function<void()> showSettings;

    // The --self-test run.
    SelfTestLinks selfTest;
};

}  // namespace kavo::host::linux_client
