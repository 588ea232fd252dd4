#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <unordered_map>

class QMouseEvent;
class QWidget;

// The popout's pointer: it tells a click on a reading from a drag of the window, and moves and
// resizes the frameless window itself when the window system does not.
namespace kavo::host::linux_client {

// What the pointer asks of the window it moves; every entry is set by the window.
struct PopoutPointerLinks {
    // Hand the gesture to the window system; false when it refuses or cannot.
    std::function<bool(Qt::Edges)> startSystemResize;
    std::function<bool()> startSystemMove;
    std::function<bool()> resizable;
    // The least height the resizable layout takes at a width.
    std::function<int(int)> heightForWidth;
    std::function<void(QPoint)> moveTo;
    std::function<void(const QRect&)> resizeTo;
    std::function<void()> resizeBegun;
    // A drag or a resize done by the popout itself has ended.
    std::function<void()> resizeEnded;
    std::function<void()> dragEnded;
};

class PopoutPointer {
  public:
    PopoutPointer(QWidget* window, PopoutPointerLinks links);

    void RegisterSurface(QWidget* widget, const QString& accessibleName,
                         std::function<void()> action);
    void UnregisterSurface(QWidget* widget);
    QWidget* SurfaceAt(QPoint p) const;
    Qt::Edges EdgesAt(QPoint p) const;

    // Each returns false when the window's own default handling should see the event.
    bool Press(QMouseEvent* event);
    bool Move(QMouseEvent* event);
    bool Release(QMouseEvent* event);

    bool Resizing() const { return resizing_; }
    // A press or a resize of the popout's own is under way.
    bool Busy() const { return pressed_ || resizing_; }

  private:
    void RunSurfaceAction(QWidget* widget);

    QWidget* window_;
    PopoutPointerLinks links_;
    std::unordered_map<QWidget*, std::function<void()>> actionSurfaces_;
    QWidget* pressedSurface_ = nullptr;
    QPoint pressGlobal_;
    QPoint pressWindowPosition_;
    bool pressed_ = false;
    bool moved_ = false;
    bool resizing_ = false;
    Qt::Edges edges_;
    QRect resizeStartGeometry_;
    QPoint resizeStartGlobal_;
};

}  // namespace kavo::host::linux_client
