#pragma once

#include <QStyledItemDelegate>

namespace kavo::host::linux_client {

// Rows of the navigation rail, painted the standard way.
class NavigationDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace kavo::host::linux_client
