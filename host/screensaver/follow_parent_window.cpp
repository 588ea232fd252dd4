/*
 * Keeps a window the size of an X11 window by asking for that window's geometry without blocking.
 * Each call of FollowParentWindow is one step: it collects the answer to the previous request if
 * it has arrived, applies it, and sends the next. The state between steps lives in the caller's
 * PendingGeometryRequest, so the same object must be passed each time.
 */
#include "host/screensaver/follow_parent_window.h"

#include <xcb/xcbext.h>

#include <QCoreApplication>
#include <QWindow>
#include <cmath>
#include <cstdlib>

namespace kavo::host::screensaver {

// X reports device pixels while Qt sizes are logical: 1920 at ratio 1.5 gives 1280.
int LogicalPixels(int devicePixels, double ratio) {
    return int(std::lround(double(devicePixels) / ratio));
}

void FollowParentWindow(xcb_connection_t* connection, std::uint32_t windowId,
                        PendingGeometryRequest& request, QWindow* window) {
    if (request.pending) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(connection, request.cookie.sequence, &reply, &error) == 0)
            return;  // not there yet: the next step looks again
        // The poll has used up this cookie, so it must not be polled again.
        request.pending = false;
        if (error != nullptr || reply == nullptr) {
            // The manager's window is gone, and with it the reason to run.
            std::free(error);
            std::free(reply);
            QCoreApplication::quit();
            return;
        }
        const auto* geometry = static_cast<const xcb_get_geometry_reply_t*>(reply);
        const double ratio = window->devicePixelRatio();
        const QSize size(LogicalPixels(geometry->width, ratio),
                         LogicalPixels(geometry->height, ratio));
        if (size != window->size()) window->resize(size);
        std::free(reply);
    }
    request.cookie = xcb_get_geometry(connection, windowId);
    request.pending = true;
    // xcb buffers requests; without the flush this one could sit unsent while later steps poll for
    // its reply.
    xcb_flush(connection);
}

}  // namespace kavo::host::screensaver
