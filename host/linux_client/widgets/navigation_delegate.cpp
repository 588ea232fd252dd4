/*
 * Passes each row's painting to QStyledItemDelegate with the arguments unchanged, adding nothing
 * of its own.
 */
#include "host/linux_client/widgets/navigation_delegate.h"

namespace kavo::host::linux_client {

void NavigationDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
}

}  // namespace kavo::host::linux_client
