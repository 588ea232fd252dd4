/*
 * Watches top-level windows and tells the widgets inside when the window starts or stops being
 * visible to the user. Each tracked window has a tracker that filters events of both the widget
 * and its native window, and queues one re-evaluation for a burst of them. A change of the lock
 * flag instead refreshes the trackers directly, before SetSurfacesLocked returns. Both ways end in
 * Refresh, which notifies only if the stored presence differs from the new one.
 */
#include "host/linux_client/widgets/surface_presence.h"

#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "host/linux_client/widgets/store_if_changed.h"

namespace kavo::host::linux_client {
namespace {

bool surfacePresenceLocked = false;

class SurfacePresenceTracker;

// Live trackers in creation order; not owned.
std::vector<SurfacePresenceTracker*>& SurfacePresenceRegistry() {
    static std::vector<SurfacePresenceTracker*> trackers;
    return trackers;
}

class SurfacePresenceTracker : public QObject {
  public:
    // The tracker is a child of the window and is deleted with it. Presence is read at once, so
    // the first notification needs a real change.
    explicit SurfacePresenceTracker(QWidget* widget)
        : QObject(widget), widget_(widget), present_(IsSurfacePresent(widget)) {
        SurfacePresenceRegistry().push_back(this);
        widget_->installEventFilter(this);
        // There may be no native window yet; Refresh binds it once it exists.
        if (QWindow* native = widget_->windowHandle()) {
            native->installEventFilter(this);
            native_ = native;
        }
    }

    // Leaves `widget_` alone, because a child object is deleted when the QWidget part of its
    // parent is already destroyed.
    ~SurfacePresenceTracker() override {
        auto& registry = SurfacePresenceRegistry();
        registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
        if (native_) native_->removeEventFilter(this);
    }

    QWidget* Widget() const { return widget_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::WindowStateChange:
            case QEvent::WinIdChange:
            case QEvent::Expose:
                // A burst of window events is judged once, in its final state.
                if (!pending_) {
                    pending_ = true;
                    // With the tracker as context, Qt drops the queued call if the tracker is
                    // destroyed first.
                    QMetaObject::invokeMethod(
                        this, [this] { Reevaluate(); }, Qt::QueuedConnection);
                }
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

    void Reevaluate() {
        // Cleared before the refresh, so that events caused by a listener can queue another pass.
        pending_ = false;
        Refresh();
    }

    // Re-binds the native window and tells the listeners when the presence flipped.
    void Refresh() {
        QWindow* native = widget_->windowHandle();
        // A widget can get a new native window; the filter must move along, or its expose events
        // would be missed.
        if (native && native != native_.data()) {
            if (native_) native_->removeEventFilter(this);
            native->installEventFilter(this);
            native_ = native;
        }
        const bool present = IsSurfacePresent(widget_);
        if (!StoreIfChanged(present_, present)) return;

        // Listeners may delete widgets, even this window and so this tracker. The loop below
        // therefore uses only guarded pointers and locals, no members.
        std::vector<QPointer<QWidget>> listeners;
        listeners.emplace_back(widget_);
        // Separate windows parented here (dialogs, the popout) have trackers of their own.
        for (QWidget* child : widget_->findChildren<QWidget*>()) {
            if (child->window() == widget_) listeners.emplace_back(child);
        }
        for (const QPointer<QWidget>& entry : listeners) {
            if (!entry) continue;
            if (auto* listener = dynamic_cast<SurfacePresenceListener*>(entry.data()))
                listener->SurfacePresenceChanged(present);
        }
    }

  private:
    QWidget* widget_;
    QPointer<QWindow> native_;
    bool present_;
    bool pending_ = false;
};

}  // namespace

bool IsSurfacePresent(const QWidget* widget) {
    if (!widget) return false;
    const QWidget* top = widget->window();
    const QWindow* native = top->windowHandle();
    if (!native || !native->isExposed()) return false;
    return top->isVisible() && !top->isMinimized() && !surfacePresenceLocked;
}

void TrackSurfacePresence(QWidget* window) {
    if (!window) return;
    const auto& registry = SurfacePresenceRegistry();
    if (std::any_of(registry.begin(), registry.end(),
                    [window](const SurfacePresenceTracker* t) { return t->Widget() == window; }))
        return;
    // Not a leak: the constructor makes the window its parent.
    new SurfacePresenceTracker(window);
}

void SetSurfacesLocked(bool locked) {
    // The flag must be stored before the trackers refresh, since IsSurfacePresent reads it.
    if (!StoreIfChanged(surfacePresenceLocked, locked)) return;
    // A listener may destroy a window, and with it a tracker, while being told.
    std::vector<QPointer<SurfacePresenceTracker>> trackers(SurfacePresenceRegistry().begin(),
                                                           SurfacePresenceRegistry().end());
    for (const auto& tracker : trackers) {
        if (tracker) tracker->Refresh();
    }
}

bool IsScreenLocked() { return surfacePresenceLocked; }

}  // namespace kavo::host::linux_client
