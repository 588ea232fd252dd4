#pragma once

#include <memory>

#include "host/linux_client/window/modes/remote_connections_control.h"
#include "host/linux_client/window/modes/screen_recording_control.h"
#include "host/linux_client/window/modes/screensaver_launch.h"
#include "host/linux_client/window/modes/window_mode_links.h"

// The main window's three companions: the screen recorder, the remote viewer server and the
// screensaver program, and the --self-test run that drives the window itself. The window holds
// one of these and forwards its own names to it.
namespace kavo::host::linux_client {

class SelfTestRun;

class WindowModes {
  public:
    explicit WindowModes(WindowModeLinks links);
    WindowModes(const WindowModes&) = delete;
    WindowModes& operator=(const WindowModes&) = delete;
    ~WindowModes();

    ScreenRecordingControl& Recording() { return recording_; }
    RemoteConnectionsControl& Remote() { return remote_; }
    ScreensaverLaunch& Screensaver() { return screensaver_; }
    const ScreenRecordingControl& Recording() const { return recording_; }
    // Made when a --self-test launch begins its run; empty otherwise.
    std::unique_ptr<SelfTestRun>& SelfTest() { return selfTest_; }
    // What the run and its steps reach of the window beyond its public names.
    const SelfTestLinks& SelfTestParts() const { return links_.selfTest; }

  private:
    WindowModeLinks links_;
    ScreenRecordingControl recording_;
    RemoteConnectionsControl remote_;
    ScreensaverLaunch screensaver_;
    std::unique_ptr<SelfTestRun> selfTest_;
};

}  // namespace kavo::host::linux_client
