/*
 * Turns a left-button release on a cell's box into a call with the row number, and hands other
 * events on to the base delegate. ToggleWhenCurrentRow builds a callback of that shape which runs
 * an action only when the row is the view's current one.
 */
#include "host/linux_client/widgets/service_toggle_delegate.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPointer>

#include "host/linux_client/widgets/design_metrics.h"

namespace kavo::host::linux_client {

ServiceToggleDelegate::ServiceToggleDelegate(QObject* parent, std::function<void(int)> toggle)
    : EnabledStateDelegate(parent), toggle_(std::move(toggle)) {}

bool ServiceToggleDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                        const QStyleOptionViewItem& option,
                                        const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease)
        return EnabledStateDelegate::editorEvent(event, model, option, index);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return EnabledStateDelegate::editorEvent(event, model, option, index);
    // States other than 0 and 1 take no clicks. A cell without this data reads as 0.
    const int state = index.data(Qt::UserRole).toInt();
    if (state != 0 && state != 1)
        return EnabledStateDelegate::editorEvent(event, model, option, index);
    // The drawn box widened by 3 px on each side, so a slightly missed click still counts.
    const double side = 14 * CurrentDesignMetrics().uiScale;
    const QRect& cell = option.rect;
    // At a scale of 1 the box is 14 px, so in a cell 40 by 30 the hit area is 20 by 20 and starts
    // 10 px in and 5 px down.
    const QRectF hit(cell.x() + (cell.width() - side) / 2 - 3,
                     cell.y() + (cell.height() - side) / 2 - 3, side + 6, side + 6);
    if (hit.contains(mouse->position()) && toggle_) {
        toggle_(index.row());
        return true;
    }
    return EnabledStateDelegate::editorEvent(event, model, option, index);
}

std::function<void(int)> ToggleWhenCurrentRow(const QAbstractItemView* view,
                                              std::function<void()> toggle) {
    // The callback may outlive the view; the guarded pointer then turns null and the call does
    // nothing.
    QPointer<const QAbstractItemView> guarded(view);
    return [guarded, toggle = std::move(toggle)](int row) {
        if (guarded && toggle && guarded->currentIndex().isValid() &&
            guarded->currentIndex().row() == row)
            toggle();
    };
}

}  // namespace kavo::host::linux_client
