#pragma once

#include <xcb/xcb.h>

#include <cstdint>

class QWindow;

// Embedded mode: the screensaver's window follows the size and the life of the screensaver
// manager's window, polled over X11 without ever blocking the GUI thread.
namespace kavo::host::screensaver {

// The geometry request in flight between two steps.
struct PendingGeometryRequest {
    bool pending = false;
    xcb_get_geometry_cookie_t cookie{};
};

// One step, every 100 ms: reads the previous request's reply when it has come (a gone window
// quits the application with 0), resizes `window` to the manager window's size in logical
// pixels, and sends the next request.
void FollowParentWindow(xcb_connection_t* connection, std::uint32_t windowId,
                        PendingGeometryRequest& request, QWindow* window);

// A device size in logical pixels at `ratio`, rounded half away from zero.
int LogicalPixels(int devicePixels, double ratio);

}  // namespace kavo::host::screensaver
