/*
 * Paints a tri-state box over an item view cell. The base delegate draws the cell first, with its
 * check indicator removed by initStyleOption, and the box, tick or dash then goes on top, chosen
 * by the user-role value. EnabledStateCheck turns the same state values into check states.
 */
#include "host/linux_client/widgets/enabled_state_delegate.h"

#include <QPainter>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/plot_grid.h"

namespace kavo::host::linux_client {

void EnabledStateDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyleOptionViewItem background = option;
    background.text.clear();
    QStyledItemDelegate::paint(painter, background, index);

    // A cell with no user-role value reads as 0 and so shows an empty box, not the dash.
    const int state = index.data(Qt::UserRole).toInt();
    const double side = 14 * CurrentDesignMetrics().uiScale;
    const QRectF& cell = QRectF(option.rect);
    // Centres the square in the cell; its side follows the UI scale.
    const QRectF box(cell.left() + (cell.width() - side) / 2,
                     cell.top() + (cell.height() - side) / 2, side, side);
    const HighContrastPalette& contrast = CurrentHighContrastPalette();

    // The view shares one painter among its cells, so pen, brush and antialiasing must be put back
    // afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (state == 1) {
        const QColor highlight = option.palette.color(QPalette::Highlight);
        painter->setPen(GridPen(highlight.lighter(135)));
        painter->setBrush(highlight);
        painter->drawRoundedRect(box, 3, 3);
        painter->setPen(GridPen(
            contrast.active ? option.palette.color(QPalette::HighlightedText) : QColor(Qt::white),
            2));
        // The corner where both strokes of the tick meet. In a 14-pixel box it lies at (5.88,
        // 10.5), with the strokes starting at (3, 7) and (11.5, 3).
        const QPointF bottom(box.x() + 0.42 * box.width(), box.y() + box.height() - 3.5);
        painter->drawLine(QPointF(box.x() + 3, box.y() + box.height() / 2), bottom);
        painter->drawLine(QPointF(box.x() + box.width() - 2.5, box.y() + 3), bottom);
    } else {
        // A darker grey on light windows and a lighter one on dark, so the outline and dash stand
        // out on either.
        QColor grey = option.palette.color(QPalette::Window).lightness() > 127
                          ? QColor(0x6E, 0x6E, 0x6E)
                          : QColor(0x96, 0x96, 0x96);
        // Only the grey needs mapping, as the checked box takes its colours from the option's
        // palette.
        if (contrast.active) grey = MapToHighContrast(grey, contrast);
        if (state == 0) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(GridPen(grey, 1.4));
            painter->drawRoundedRect(box, 3, 3);
        } else {
            painter->setPen(grey);
            painter->drawText(option.rect, Qt::AlignHCenter | Qt::AlignVCenter,
                              QStringLiteral("\u2014"));
        }
    }
    painter->restore();
}

bool EnabledStateDelegate::editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                                       const QModelIndex&) {
    // The base version would toggle a checkable cell on a click or key press; returning false
    // leaves the event unhandled.
    return false;
}

void EnabledStateDelegate::initStyleOption(QStyleOptionViewItem* option,
                                           const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Must follow the base call, which sets this flag when the cell has a check state. Both
    // painting and size measuring pass through here.
    option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
}

QVariant EnabledStateCheck(int state) {
    if (state == 1) return Qt::Checked;
    if (state == 0) return Qt::Unchecked;
    // An invalid QVariant means the cell reports no check state at all.
    return {};
}

}  // namespace kavo::host::linux_client
