#pragma once

#include <QStyledItemDelegate>
#include <QVariant>

namespace kavo::host::linux_client {

// An enabled/disabled box from the cell's user-role value: 1 checked, 0 empty, anything else a
// dash for an unknown state.
class EnabledStateDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The cells carry a check state for screen readers only: Qt's own check box is neither
    // drawn, measured nor toggled, since the box painted here and the page's action own it.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// The check state (Qt::CheckStateRole) an enabled-state cell of value `state` (1 on, 0 off)
// tells a screen reader: the box it paints. Nothing for an unknown state.
QVariant EnabledStateCheck(int state);

}  // namespace kavo::host::linux_client
