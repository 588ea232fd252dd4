#pragma once

class QWidget;

// Animated widgets stop animating, repainting and polling while their window cannot be seen:
// no exposed native surface, hidden, minimised, or the screen locked. GUI thread only.
namespace kavo::host::linux_client {

// Implemented by widgets that want to hear when their window's presence flips. The Qt widget
// class comes first among the bases, so a tracker finds this interface by dynamic cast.
class SurfacePresenceListener {
  public:
    virtual ~SurfacePresenceListener() = default;
    virtual void SurfacePresenceChanged(bool present) = 0;
};

// Whether the widget's top-level window is exposed, visible, not minimised and the screen is
// unlocked. Cheap and allocation-free: meant for paint and timer paths.
bool IsSurfacePresent(const QWidget* widget);

// Attaches one presence tracker to a top-level window; a second call for it does nothing.
// Listeners inside the window are told on every flip, never at attach time.
void TrackSurfacePresence(QWidget* window);

// The process-wide screen-locked flag, set from the session's lock state. A change tells every
// listener of every tracked window before it returns.
void SetSurfacesLocked(bool locked);
bool IsScreenLocked();

}  // namespace kavo::host::linux_client
