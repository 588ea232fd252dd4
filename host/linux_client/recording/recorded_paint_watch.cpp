#include "host/linux_client/recording/recorded_paint_watch.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace kavo::host::linux_client {
namespace {

// Whether Qt paints `widget` on screen: shown, in a window the display shows.
bool OnScreen(const QWidget& widget) {
    if (!widget.isVisible()) return false;
    const QWidget* top = widget.window();
    const QWindow* handle = top ? top->windowHandle() : nullptr;
    return handle && handle->isExposed() && !top->isMinimized();
}

}  // namespace

RecordedPaintWatch::RecordedPaintWatch(QObject* parent) : QObject(parent) {}

void RecordedPaintWatch::Watch(QWidget* root) {
    if (!root) return;
    roots_.emplace_back(root);
    WatchTree(root);
    painted_ = true;
}

void RecordedPaintWatch::WatchTree(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
}

bool RecordedPaintWatch::TakeChanged() {
    bool changed = std::exchange(painted_, false);
    for (const QPointer<QWidget>& root : roots_) {
        if (root && !OnScreen(*root)) changed = true;
    }
    return changed;
}

bool RecordedPaintWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint:
            if (rendering_ == 0) painted_ = true;
            break;
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
                WatchTree(child);
                painted_ = true;
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kavo::host::linux_client
