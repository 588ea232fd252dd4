#include "host/linux_client/processes/process_cell_delegate.h"

#include <array>

namespace kavo::host::linux_client {

void ProcessCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // One trip through the proxy for every role the option needs, where filling it the
    // standard way asks for each role apart and copies the palette for each cell.
    std::array<QModelRoleData, 7> roles{
        {QModelRoleData(Qt::DisplayRole), QModelRoleData(Qt::FontRole),
         QModelRoleData(Qt::TextAlignmentRole), QModelRoleData(Qt::ForegroundRole),
         QModelRoleData(Qt::BackgroundRole), QModelRoleData(Qt::DecorationRole),
         QModelRoleData(Qt::CheckStateRole)}};
    index.multiData(roles);
    const QVariant& display = roles[0].data();
    if (roles[1].data().isValid() || roles[5].data().isValid() || roles[6].data().isValid() ||
        (display.isValid() && display.typeId() != QMetaType::QString)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt(option);
    opt.index = index;
    opt.text = display.toString();
    if (!opt.text.isEmpty()) opt.features |= QStyleOptionViewItem::HasDisplay;
    if (const QVariant& alignment = roles[2].data(); alignment.isValid())
        opt.displayAlignment = Qt::Alignment(alignment.toInt());
    if (const QVariant& foreground = roles[3].data(); foreground.canConvert<QBrush>())
        opt.palette.setBrush(QPalette::Text, qvariant_cast<QBrush>(foreground));
    opt.backgroundBrush = qvariant_cast<QBrush>(roles[4].data());
    if (!CachedItemText::Handles(opt) || !text_.Paint(painter, opt))
        QStyledItemDelegate::paint(painter, option, index);
}

}  // namespace kavo::host::linux_client
