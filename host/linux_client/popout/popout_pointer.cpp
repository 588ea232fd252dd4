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

constexpr int kGripBand = 7;
constexpr int kDragThreshold = 4;

}  // namespace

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

Qt::Edges PopoutWindow::ResizeEdgesAt(QPoint p) const {
    Qt::Edges edges;
    if (!resizable_) return edges;
    if (p.x() < kGripBand) edges |= Qt::LeftEdge;
    if (p.y() < kGripBand) edges |= Qt::TopEdge;
    if (p.x() >= width() - kGripBand) edges |= Qt::RightEdge;
    if (p.y() >= height() - kGripBand) edges |= Qt::BottomEdge;
    return edges;
}

QWidget* PopoutWindow::ActionSurfaceAt(QPoint p) const {
    QWidget* widget = childAt(p);
    for (; widget && widget != this; widget = widget->parentWidget())
        if (actionSurfaces_.contains(widget)) return widget;
    return nullptr;
}

void PopoutWindow::RegisterActionSurface(QWidget* widget, const QString& accessibleName,
                                         std::function<void()> action) {
    if (!widget) return;
    auto* button = qobject_cast<QAbstractButton*>(widget);
    // Keyboard and programmatic clicks come through the button; connect it once only.
    if (button && !button->property("kavoPopoutActionSurface").toBool()) {
        button->setProperty("kavoPopoutActionSurface", true);
        QObject::connect(button, &QAbstractButton::clicked, this, [this, button] {
            const auto found = actionSurfaces_.find(button);
            if (found == actionSurfaces_.end() || !found->second) return;
            // A copy: the action may register the surface again.
            const std::function<void()> run = found->second;
            run();
        });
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

void PopoutWindow::UnregisterActionSurface(QWidget* widget) {
    if (!widget) return;
    actionSurfaces_.erase(widget);
    if (pressedSurface_ == widget) pressedSurface_ = nullptr;
    if (!widget->accessibleName().isEmpty()) widget->setAccessibleName(QString());
    if (widget->focusPolicy() != Qt::NoFocus) widget->setFocusPolicy(Qt::NoFocus);
    if (widget->isEnabled()) widget->setEnabled(false);
    if (widget->testAttribute(Qt::WA_SetCursor)) widget->unsetCursor();
}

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

void PopoutWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    const Qt::Edges edges = ResizeEdgesAt(p);
    if (edges) {
        sizeRestored_ = true;
        QWindow* window = windowHandle();
        const bool system =
            window && (seams_.startSystemResize ? seams_.startSystemResize(window, edges)
                                                : window->startSystemResize(edges));
        if (!system) {
            edges_ = edges;
            resizing_ = true;
            resizeStartGeometry_ = geometry();
            resizeStartGlobal_ = event->globalPosition().toPoint();
        }
    } else {
        pressed_ = true;
        moved_ = false;
        pressGlobal_ = event->globalPosition().toPoint();
        pressWindowPosition_ = pos();
        pressedSurface_ = ActionSurfaceAt(p);
        if (pressedSurface_) pressedSurface_->setFocus(Qt::MouseFocusReason);
    }
    event->accept();
}

void PopoutWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (resizing_) {
        const QPoint delta = global - resizeStartGlobal_;
        QRect r = resizeStartGeometry_;
        if (edges_ & Qt::LeftEdge) r.setLeft(r.left() + delta.x());
        if (edges_ & Qt::RightEdge) r.setRight(r.right() + delta.x());
        if (edges_ & Qt::TopEdge) r.setTop(r.top() + delta.y());
        if (edges_ & Qt::BottomEdge) r.setBottom(r.bottom() + delta.y());
        const int minimumW = minimumWidth();
        if (r.width() < minimumW) {
            if (edges_ & Qt::LeftEdge) {
                r.setLeft(r.right() - minimumW + 1);
            } else {
                r.setRight(r.left() + minimumW - 1);
            }
        }
        const int minimumH = resizable_ ? HeightForWidth(r.width()) : minimumHeight();
        if (r.height() < minimumH) {
            if (edges_ & Qt::TopEdge) {
                r.setTop(r.bottom() - minimumH + 1);
            } else {
                r.setBottom(r.top() + minimumH - 1);
            }
        }
        setGeometry(r);
        rememberedPosition_ = r.topLeft();
        return;
    }
    if (!pressed_) {
        const Qt::Edges edges = ResizeEdgesAt(event->position().toPoint());
        const bool left = edges & Qt::LeftEdge;
        const bool right = edges & Qt::RightEdge;
        const bool top = edges & Qt::TopEdge;
        const bool bottom = edges & Qt::BottomEdge;
        if ((top && left) || (bottom && right)) {
            setCursor(Qt::SizeFDiagCursor);
        } else if ((top && right) || (bottom && left)) {
            setCursor(Qt::SizeBDiagCursor);
        } else if (left || right) {
            setCursor(Qt::SizeHorCursor);
        } else if (top || bottom) {
            setCursor(Qt::SizeVerCursor);
        } else {
            unsetCursor();
        }
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint delta = global - pressGlobal_;
    if (!moved_ && std::abs(delta.x()) + std::abs(delta.y()) < kDragThreshold) return;
    moved_ = true;
    // Wayland lets no client place its own window: the compositor moves it, and the press
    // ends here.
    QWindow* window = windowHandle();
    if (PlatformName().startsWith(QLatin1String("wayland"), Qt::CaseInsensitive) && window &&
        (seams_.startSystemMove ? seams_.startSystemMove(window) : window->startSystemMove())) {
        pressed_ = false;
        pressedSurface_ = nullptr;
        return;
    }
    SetPosition(pressWindowPosition_ + delta);
}

void PopoutWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (resizing_) {
        resizing_ = false;
        edges_ = {};
        if (placementChanged) placementChanged();
        settleTimer_.start();
        event->accept();
        return;
    }
    if (!pressed_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    pressed_ = false;
    QWidget* surface = std::exchange(pressedSurface_, nullptr);
    if (moved_) {
        if (placementChanged) placementChanged();
    } else if (surface && ActionSurfaceAt(event->position().toPoint()) == surface) {
        const auto found = actionSurfaces_.find(surface);
        if (found != actionSurfaces_.end() && found->second) {
            const std::function<void()> run = found->second;
            run();
        }
    }
    event->accept();
}

}  // namespace kavo::host::linux_client
