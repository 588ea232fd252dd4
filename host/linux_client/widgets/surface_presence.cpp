#include "host/linux_client/widgets/surface_presence.h"

#include <QWidget>
#include <QWindow>

namespace kavo::host::linux_client {

// Presence tracking arrives with the shared widgets; until then every surface counts as
// present and nobody is told otherwise.
void TrackSurfacePresence(QWidget*, SurfacePresenceListener*) {}

namespace {
bool surfacePresenceScreenLocked = false;
}  // namespace

// Until trackers exist there is nobody to re-evaluate; the flag alone is kept.
void SetSurfacesLocked(bool locked) { surfacePresenceScreenLocked = locked; }
bool IsScreenLocked() { return surfacePresenceScreenLocked; }

bool IsSurfacePresent(const QWidget* widget) {
    if (!widget) return false;
    const QWidget* top = widget->window();
    const QWindow* native = top->windowHandle();
    if (!native || !native->isExposed()) return false;
    return top->isVisible() && !top->isMinimized() && !surfacePresenceScreenLocked;
}

}  // namespace kavo::host::linux_client
