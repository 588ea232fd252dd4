#pragma once

#include <QBrush>
#include <QFont>
#include <QHash>
#include <QPalette>
#include <QRect>
#include <QStyledItemDelegate>
#include <cstdint>

#include "host/linux_client/widgets/cached_item_text.h"
#include "host/linux_client/widgets/kept_cell.h"
#include "host/linux_client/widgets/model_change_counter.h"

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
    // How many cells were painted from their kept layouts.
    std::size_t KeptPaints() const { return keptPaints_; }
    qsizetype KeptCells() const { return kept_.size(); }

  protected:
    // Fills the option as the standard delegate does, with all roles asked in one request and
    // the palette of a recoloured text kept from cell to cell.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  private:
    // `palette` with its text in `brush`, the same object for as long as both stay the same:
    // recolouring a copy for every dimmed cell copies the whole palette each time.
    const QPalette& TextPalette(const QPalette& palette, const QBrush& brush) const;

    // A cell with a ground of its own, laid out as last painted: while a highlight or an exit
    // fade steps, nothing else in it changes until the model announces a change.
    struct KeptCell {
        quintptr parent = 0;  // the index's internal id, which tells rows of two parents apart
        KeptCellStamp stamp;
        QRect rect;
        const QWidget* widget = nullptr;
        CachedItemText::LaidOutItem item;
    };
    // Paints the cell from its kept layout with its ground as the model now gives it; false,
    // having painted nothing, when the cell is not kept as the view now hands it.
    bool PaintKept(QPainter* painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const;
    // Cells kept at most: a screenful of fading rows.
    static constexpr qsizetype kKeptCells = 2048;

    CachedItemText text_;
    mutable QHash<quint64, KeptCell> kept_;
    mutable ModelChangeCounter modelChanges_;
    mutable std::size_t keptPaints_ = 0;
    mutable QPalette textPalette_;
    mutable qint64 textPaletteSource_ = 0;
    mutable QBrush textPaletteBrush_;
    mutable bool textPaletteKnown_ = false;
};

}  // namespace kavo::host::linux_client
