#pragma once

#include <QBrush>
#include <QPalette>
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

  protected:
    // Fills the option as the standard delegate does, with all roles asked in one request and
    // the palette of a recoloured text kept from cell to cell.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  private:
    // `palette` with its text in `brush`, the same object for as long as both stay the same:
    // recolouring a copy for every dimmed cell copies the whole palette each time.
    const QPalette& TextPalette(const QPalette& palette, const QBrush& brush) const;

    CachedItemText text_;
    mutable QPalette textPalette_;
    mutable qint64 textPaletteSource_ = 0;
    mutable QBrush textPaletteBrush_;
    mutable bool textPaletteKnown_ = false;
};

}  // namespace kavo::host::linux_client
