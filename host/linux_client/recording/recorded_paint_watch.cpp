/*
 * Turns the Qt events of a widget tree into the region of its root that must be rendered again. An
 * event filter on the root and its descendants maps paints, moves, resizes, shows and hides to
 * root coordinates and adds them up; TakeChangedRegion hands over the sum and starts afresh. While
 * the whole_ flag is set it stands for the entire root, and single regions are ignored. Before
 * Watch is given a root, every take is empty.
 */
#include "host/linux_client/recording/recorded_paint_watch.h"

#include <QAbstractScrollArea>
#include <QChildEvent>
#include <QEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <utility>

namespace kavo::host::linux_client {
namespace {

// Whether Qt paints `widget` on screen: shown, in a window the display shows.
bool OnScreen(const QWidget& widget) {
    // isVisible() also holds for a window the display is not showing, so exposure and the
    // minimised state are checked as well.
    if (!widget.isVisible()) return false;
    const QWidget* top = widget.window();
    const QWindow* handle = top ? top->windowHandle() : nullptr;
    return handle && handle->isExposed() && !top->isMinimized();
}

// Where `widget`'s origin lies in `root`; nothing when `root` does not contain it or a window
// of its own lies between them (render() does not draw other windows).
std::optional<QPoint> OffsetIn(const QWidget* widget, const QWidget* root) {
    // Adds up positions on the way to the root: a child at (5, 5) in a panel at (10, 20) gives
    // (15, 25). The root is tested before isWindow(), so the root may itself be a window.
    QPoint offset;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == root) return offset;
        if (w->isWindow()) return std::nullopt;
        offset += w->pos();
    }
    return std::nullopt;
}

// A scroll area scrolls by moving its viewport's pixels and paints only the strip it uncovers:
// the whole viewport has changed.
bool IsScrollViewport(const QWidget& widget) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
    return area && area->viewport() == &widget;
}

}  // namespace

RecordedPaintWatch::RecordedPaintWatch(QObject* parent) : QObject(parent) {}

void RecordedPaintWatch::Watch(QWidget* root) {
    if (!root) return;
    root_ = root;
    WatchTree(root);
    MarkWhole();
}

void RecordedPaintWatch::WatchTree(QWidget* widget) {
    widget->installEventFilter(this);
    // findChildren() goes through all levels. Installing the filter again on a watched widget only
    // moves it, so no event is counted twice.
    for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
}

void RecordedPaintWatch::MarkWhole() {
    whole_ = true;
    changed_ = QRegion();
}

void RecordedPaintWatch::Mark(const QWidget* widget, const QRegion& region) {
    if (whole_ || !root_ || region.isEmpty()) return;
    if (const std::optional<QPoint> offset = OffsetIn(widget, root_))
        changed_ += region.translated(*offset);
}

QRegion RecordedPaintWatch::TakeChangedRegion() {
    lastTakeWhole_ = false;
    if (!root_) return {};
    const QRect all = root_->rect();
    // The exchange comes first so the flag is cleared even off screen, where every take returns
    // the whole root.
    if (std::exchange(whole_, false) || !OnScreen(*root_)) {
        changed_ = QRegion();
        lastTakeWhole_ = true;
        return all;
    }
    // Children may reach beyond the root's edges, so the region is clipped to it.
    return std::exchange(changed_, QRegion()) & all;
}

bool RecordedPaintWatch::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return QObject::eventFilter(watched, event);
    // The root's own geometry: the part of it that matters is all of it.
    const bool isRoot = widget == root_;
    switch (event->type()) {
        case QEvent::Paint:
            if (rendering_ > 0) break;
            Mark(widget, IsScrollViewport(*widget) ? QRegion(widget->rect())
                                                   : static_cast<QPaintEvent*>(event)->region());
            break;
        case QEvent::Move:
            if (isRoot) break;
            if (QWidget* parent = widget->parentWidget()) {
                const auto* move = static_cast<QMoveEvent*>(event);
                // Both places change: the one left behind and the one now covered.
                Mark(parent, QRegion(QRect(move->oldPos(), widget->size())) +
                                 QRect(move->pos(), widget->size()));
            }
            break;
        case QEvent::Resize:
            if (isRoot) {
                MarkWhole();
            } else if (QWidget* parent = widget->parentWidget()) {
                const auto* resize = static_cast<QResizeEvent*>(event);
                Mark(parent, QRegion(QRect(widget->pos(), resize->oldSize())) +
                                 QRect(widget->pos(), resize->size()));
            }
            break;
        case QEvent::Show:
        case QEvent::Hide:
            if (isRoot)
                MarkWhole();
            else if (QWidget* parent = widget->parentWidget())
                Mark(parent, widget->geometry());
            break;
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
                // ChildPolished comes after ChildAdded, when the child may have gained children of
                // its own, so its tree is watched again.
                WatchTree(child);
                MarkWhole();
            }
            break;
        default:
            break;
    }
    // Events are only observed and still reach their widgets.
    return QObject::eventFilter(watched, event);
}

}  // namespace kavo::host::linux_client
