#pragma once

#include <QStyledItemDelegate>

#include "host/linux_client/widgets/cached_item_text.h"

namespace kavo::host::linux_client {

// The process table's cells: plain text cells are drawn with their text shaped once and kept,
// as the table repaints every visible row on every sample; group rows with their own font and
// the focused cell take the standard path. A figure too wide for its column keeps its unit.
class ProcessCellDelegate : public QStyledItemDelegate {
  public:
    explicit ProcessCellDelegate(QObject* parent = nullptr);
    ~ProcessCellDelegate() override = default;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    const CachedItemText& TextCache() const { return text_; }

  private:
    CachedItemText text_;
};

}  // namespace kavo::host::linux_client
