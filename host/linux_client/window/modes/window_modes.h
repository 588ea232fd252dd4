#pragma once

#include "host/linux_client/window/modes/remote_connections_control.h"
#include "host/linux_client/window/modes/screen_recording_control.h"
#include "host/linux_client/window/modes/screensaver_launch.h"
#include "host/linux_client/window/modes/window_mode_links.h"

// The main window's three companions: the screen recorder, the remote viewer server and the
// screensaver program. The window holds one of these and forwards its own names to it.
namespace kavo::host::linux_client {

class WindowModes {
  public:
    explicit WindowModes(WindowModeLinks links)
        : links_(std::move(links)),
          recording_(links_),
          remote_(links_),
          screensaver_(links_.window) {}
    WindowModes(const WindowModes&) = delete;
    WindowModes& operator=(const WindowModes&) = delete;

    ScreenRecordingControl& Recording() { return recording_; }
    RemoteConnectionsControl& Remote() { return remote_; }
    ScreensaverLaunch& Screensaver() { return screensaver_; }
    const ScreenRecordingControl& Recording() const { return recording_; }

  private:
    WindowModeLinks links_;
    ScreenRecordingControl recording_;
    RemoteConnectionsControl remote_;
    ScreensaverLaunch screensaver_;
};

}  // namespace kavo::host::linux_client
