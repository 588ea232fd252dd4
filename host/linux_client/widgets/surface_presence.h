#pragma once

class QWidget;

namespace kavo::host::linux_client {

// Widgets that care whether their window is currently presentable on an unlocked screen.
class SurfacePresenceListener {
  public:
    virtual ~SurfacePresenceListener() = default;
    virtual void SurfacePresenceChanged(bool present) = 0;
};

// Follows the surface of `widget` for `listener`.
void TrackSurfacePresence(QWidget* widget, SurfacePresenceListener* listener);

// The process-wide screen-locked flag, set from the session's lock state; GUI thread only.
void SetSurfacesLocked(bool locked);
bool IsScreenLocked();

// Whether the widget's window can be seen now: exposed, visible, not minimised, screen unlocked.
bool IsSurfacePresent(const QWidget* widget);

}  // namespace kavo::host::linux_client
