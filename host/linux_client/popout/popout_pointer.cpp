/*
 * Turns raw mouse events on the frameless window into a resize, a move or a click. PopoutWindow's
 * event handlers pass each event to PopoutPointer, which first offers a resize or move to the
 * window system and carries it out itself only when that is refused. A press sets either the
 * resizing or the pressed state, later moves act on that state, and the release clears it and
 * decides whether a click took place. The actions live in a map keyed by widget, shared by mouse
 * clicks and button signals.
 */
#include "host/linux_client/popout/popout_pointer.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <cstdlib>
#include <utility>

#include "host/linux_client/popout/popout_window.h"

// The popout has no window-manager frame, so it moves and resizes itself: a left drag anywhere
// moves it, the resizable skin's edges resize it, and a press and release on a reading without
// a drag in between runs that reading's action.
namespace kavo::host::linux_client {
namespace {

// Width in pixels of the strip along each window edge where a press resizes instead of moving.
constexpr int kGripBand = 7;
// Compared with the horizontal and vertical travel added together: 3 pixels sideways is still a
// click, 2 across and 2 down is a drag.
constexpr int kDragThreshold = 4;

}  // namespace

// Alert shares the thermals kind, and a channel without a case of its own, cpu included, falls to
// the cpu kind.
core::DeviceKind PopoutWindow::DeviceKindOfChannel(core::SkinChannel channel) {
    switch (channel) {
        case core::SkinChannel::memory:
            return core::DeviceKind::memory;
        case core::SkinChannel::gpu:
            return core::DeviceKind::gpu;
        case core::SkinChannel::thermal:
        case core::SkinChannel::alert:
            return core::DeviceKind::thermals;
        case core::SkinChannel::disk:
            return core::DeviceKind::disk;
        case core::SkinChannel::network:
            return core::DeviceKind::network;
        case core::SkinChannel::power:
            return core::DeviceKind::energy;
        default:
            return core::DeviceKind::cpu;
    }
}

PopoutPointer::PopoutPointer(QWidget* window, PopoutPointerLinks links)
    : window_(window), links_(std::move(links)) {}

// `p` is in window coordinates. Near a corner two edges are set together, which makes a diagonal
// resize; in a window 300 wide the right band starts at x = 293. A window that is not resizable
// reports no edges, so a press there starts a move.
Qt::Edges PopoutPointer::EdgesAt(QPoint p) const {
    Qt::Edges edges;
    if (!links_.resizable()) return edges;
    if (p.x() < kGripBand) edges |= Qt::LeftEdge;
    if (p.y() < kGripBand) edges |= Qt::TopEdge;
    if (p.x() >= window_->width() - kGripBand) edges |= Qt::RightEdge;
    if (p.y() >= window_->height() - kGripBand) edges |= Qt::BottomEdge;
    return edges;
}

// Climbs from the innermost child to the first registered ancestor, so a press on a label inside a
// row finds the row. The window itself is not looked up.
QWidget* PopoutPointer::SurfaceAt(QPoint p) const {
    QWidget* widget = window_->childAt(p);
    for (; widget && widget != window_; widget = widget->parentWidget())
        if (actionSurfaces_.contains(widget)) return widget;
    return nullptr;
}

void PopoutPointer::RunSurfaceAction(QWidget* widget) {
    // A button stays connected after its surface is unregistered, so a click may find no entry
    // here and then does nothing.
    const auto found = actionSurfaces_.find(widget);
    if (found == actionSurfaces_.end() || !found->second) return;
    // A copy: the action may register the surface again.
    const std::function<void()> run = found->second;
    run();
}

void PopoutPointer::RegisterSurface(QWidget* widget, const QString& accessibleName,
                                    std::function<void()> action) {
    if (!widget) return;
    auto* button = qobject_cast<QAbstractButton*>(widget);
    // Keyboard and programmatic clicks come through the button; connect it once only.
    if (button && !button->property("kavoPopoutActionSurface").toBool()) {
        button->setProperty("kavoPopoutActionSurface", true);
        // The connection looks the action up at click time instead of holding it, so registering
        // again only has to replace the map entry.
        QObject::connect(button, &QAbstractButton::clicked, window_,
                         [this, button] { RunSurfaceAction(button); });
    }
    actionSurfaces_[widget] = std::move(action);
    // Rows are registered again on every readout: what is already so is left alone, so an
    // unchanged row costs no events.
    if (widget->accessibleName() != accessibleName) widget->setAccessibleName(accessibleName);
    if (widget->focusPolicy() != Qt::StrongFocus) widget->setFocusPolicy(Qt::StrongFocus);
    if (!widget->isEnabled()) widget->setEnabled(true);
    if (!widget->testAttribute(Qt::WA_SetCursor) ||
        widget->cursor().shape() != Qt::PointingHandCursor)
        widget->setCursor(Qt::PointingHandCursor);
}

// Undoes what RegisterSurface set but leaves the button's marker property and connection in place
// for the next registration. Forgetting a pressed surface keeps the coming release from running an
// action that was just withdrawn.
void PopoutPointer::UnregisterSurface(QWidget* widget) {
    if (!widget) return;
    actionSurfaces_.erase(widget);
    if (pressedSurface_ == widget) pressedSurface_ = nullptr;
    if (!widget->accessibleName().isEmpty()) widget->setAccessibleName(QString());
    if (widget->focusPolicy() != Qt::NoFocus) widget->setFocusPolicy(Qt::NoFocus);
    if (widget->isEnabled()) widget->setEnabled(false);
    if (widget->testAttribute(Qt::WA_SetCursor)) widget->unsetCursor();
}

bool PopoutPointer::Press(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return false;
    const QPoint p = event->position().toPoint();
    const Qt::Edges edges = EdgesAt(p);
    if (edges) {
        // Announced before the window system is asked, so the window hears of the start of either
        // kind of resize. When the system takes over, no resize state is kept here, and Release
        // therefore does not report an end for it.
        links_.resizeBegun();
        if (!links_.startSystemResize(edges)) {
            edges_ = edges;
            resizing_ = true;
            resizeStartGeometry_ = window_->geometry();
            resizeStartGlobal_ = event->globalPosition().toPoint();
        }
    } else {
        pressed_ = true;
        moved_ = false;
        pressGlobal_ = event->globalPosition().toPoint();
        pressWindowPosition_ = window_->pos();
        pressedSurface_ = SurfaceAt(p);
        if (pressedSurface_) pressedSurface_->setFocus(Qt::MouseFocusReason);
    }
    event->accept();
    return true;
}

bool PopoutPointer::Move(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (resizing_) {
        // Measured from the geometry at the press, not from the last move, so rounding and
        // clamping do not add up over a long drag.
        const QPoint delta = global - resizeStartGlobal_;
        QRect r = resizeStartGeometry_;
        if (edges_ & Qt::LeftEdge) r.setLeft(r.left() + delta.x());
        if (edges_ & Qt::RightEdge) r.setRight(r.right() + delta.x());
        if (edges_ & Qt::TopEdge) r.setTop(r.top() + delta.y());
        if (edges_ & Qt::BottomEdge) r.setBottom(r.bottom() + delta.y());
        const int minimumW = window_->minimumWidth();
        // The edge being dragged gives way and the opposite one stays put. QRect's right and
        // bottom are inclusive, hence the 1: with left 180, right 399 and a minimum of 260, left
        // becomes 140.
        if (r.width() < minimumW) {
            if (edges_ & Qt::LeftEdge) {
                r.setLeft(r.right() - minimumW + 1);
            } else {
                r.setRight(r.left() + minimumW - 1);
            }
        }
        // Taken after the width is settled, because the least height depends on it. Narrowing by a
        // side edge alone can thus push the bottom edge down.
        const int minimumH =
            links_.resizable() ? links_.heightForWidth(r.width()) : window_->minimumHeight();
        if (r.height() < minimumH) {
            if (edges_ & Qt::TopEdge) {
                r.setTop(r.bottom() - minimumH + 1);
            } else {
                r.setBottom(r.top() + minimumH - 1);
            }
        }
        links_.resizeTo(r);
        return true;
    }
    // With no gesture under way the move only picks the cursor for the edge beneath it, and false
    // lets the default handling see the event too.
    if (!pressed_) {
        const Qt::Edges edges = EdgesAt(event->position().toPoint());
        const bool left = edges & Qt::LeftEdge;
        const bool right = edges & Qt::RightEdge;
        const bool top = edges & Qt::TopEdge;
        const bool bottom = edges & Qt::BottomEdge;
        if ((top && left) || (bottom && right)) {
            window_->setCursor(Qt::SizeFDiagCursor);
        } else if ((top && right) || (bottom && left)) {
            window_->setCursor(Qt::SizeBDiagCursor);
        } else if (left || right) {
            window_->setCursor(Qt::SizeHorCursor);
        } else if (top || bottom) {
            window_->setCursor(Qt::SizeVerCursor);
        } else {
            window_->unsetCursor();
        }
        return false;
    }
    const QPoint delta = global - pressGlobal_;
    // Once the threshold is passed, `moved_` stays set, so bringing the pointer back to its start
    // does not turn the drag into a click.
    if (!moved_ && std::abs(delta.x()) + std::abs(delta.y()) < kDragThreshold) return true;
    moved_ = true;
    // The window system now owns the gesture; the press is dropped so that a release arriving
    // later is not taken for a click or a drag's end.
    if (links_.startSystemMove()) {
        pressed_ = false;
        pressedSurface_ = nullptr;
        return true;
    }
    links_.moveTo(pressWindowPosition_ + delta);
    return true;
}

bool PopoutPointer::Release(QMouseEvent* event) {
    if (resizing_) {
        resizing_ = false;
        edges_ = {};
        links_.resizeEnded();
        event->accept();
        return true;
    }
    if (!pressed_) return false;
    pressed_ = false;
    // State is cleared before the callbacks run, so an action or `dragEnded` that asks Busy() gets
    // false. A click needs the release over the surface that was pressed; sliding to another row
    // runs neither.
    QWidget* surface = std::exchange(pressedSurface_, nullptr);
    if (moved_) {
        links_.dragEnded();
    } else if (surface && SurfaceAt(event->position().toPoint()) == surface) {
        RunSurfaceAction(surface);
    }
    event->accept();
    return true;
}

// From here on the window's own members forward to `pointer_`, which holds the gesture state and
// the registered surfaces.
Qt::Edges PopoutWindow::ResizeEdgesAt(QPoint p) const { return pointer_->EdgesAt(p); }

QWidget* PopoutWindow::ActionSurfaceAt(QPoint p) const { return pointer_->SurfaceAt(p); }

void PopoutWindow::RegisterActionSurface(QWidget* widget, const QString& accessibleName,
                                         std::function<void()> action) {
    pointer_->RegisterSurface(widget, accessibleName, std::move(action));
}

void PopoutWindow::UnregisterActionSurface(QWidget* widget) { pointer_->UnregisterSurface(widget); }

// Lets Return and Enter click a push button. Auto-repeat is left out, so holding the key down
// clicks once.
bool PopoutWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button && !key->isAutoRepeat() &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            button->click();
            key->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// An event the pointer declines, such as a press of another button, goes to QWidget's default
// handling; the move and release handlers work the same way.
void PopoutWindow::mousePressEvent(QMouseEvent* event) {
    if (!pointer_->Press(event)) QWidget::mousePressEvent(event);
}

void PopoutWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!pointer_->Move(event)) QWidget::mouseMoveEvent(event);
}

void PopoutWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (!pointer_->Release(event)) QWidget::mouseReleaseEvent(event);
}

}  // namespace kavo::host::linux_client
