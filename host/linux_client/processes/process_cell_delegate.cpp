#include "host/linux_client/processes/process_cell_delegate.h"

#include <QApplication>
#include <QStyle>

namespace kavo::host::linux_client {

ProcessCellDelegate::ProcessCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {
    // The right-aligned columns hold figures; a narrowed one keeps its unit.
    text_.SetKeepsUnits(true);
}

void ProcessCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // Group rows bring a bold font of their own; the kept texts are shaped in the table's font,
    // and alternating fonts would start the cache afresh twice per repaint.
    if (opt.font != option.font) {
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }
    text_.PaintItem(painter, opt);
}

}  // namespace kavo::host::linux_client
