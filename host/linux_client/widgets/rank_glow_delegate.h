#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QStyledItemDelegate>
#include <cstdint>
#include <functional>
#include <vector>

#include "host/linux_client/widgets/cached_item_text.h"
#include "host/linux_client/widgets/glow_painting.h"
#include "host/linux_client/widgets/kept_cell.h"
#include "host/linux_client/widgets/model_change_counter.h"

class QPaintEvent;
class QTableView;

namespace kavo::host::linux_client {

// A row of the Summary top table with a rounded band behind it while its rank glows, and a
// frame round it while it is the current row of a view that has the focus.
class RankGlowDelegate : public QStyledItemDelegate {
  public:
    RankGlowDelegate(QObject* parent, std::function<QColor(int row)> glowColor);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Kept per text: the table fits its columns to their contents on every sample.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Texts the delegate keeps shaped at most.
    static constexpr qsizetype kRankGlowKeptTexts = 384;
    // How many texts are kept shaped now.
    qsizetype KeptTexts() const { return text_.Count(); }
    // How many glowing cells are kept as two renderings to mix.
    qsizetype KeptGlowCells() const { return glowCells_.size(); }
    // How many glowing cells were painted from their kept renderings with no look at the model.
    std::size_t KeptGlowPaints() const { return keptGlowPaints_; }
    // How many glowing cells were mixed straight onto the surface being painted.
    std::size_t GlowCellsMixedInPlace() const { return mixedInPlace_; }
    // How far inside a row `rowHeight` tall its glow band lies, above and below: the band is
    // one line of text, `textHeight`, plus a pixel above and below, centred in the row.
    static int BandInset(int rowHeight, int textHeight);
    // Watches `view`'s viewport, whose cells this delegate paints: a repaint that covers only
    // the bands announced by `ExpectGlowStep` is then mixed from the kept cells alone, without
    // the view's pass over its cells and the ground laid under them first.
    void FollowView(QTableView* view);
    // The rows' bands a step of the fade is about to repaint, in viewport coordinates.
    void ExpectGlowStep(const QRegion& bands);
    // How many repaints of the followed viewport were such steps.
    std::size_t DirectGlowSteps() const { return directGlowSteps_; }

  private:
    class GlowStepFilter;
    // Whether the cell at `index` lies in the row its view, which has the focus, has current.
    static bool FramesFocusRow(const QStyleOptionViewItem& option, const QModelIndex& index);
    void PaintCell(QPainter* painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const;
    // The slice of the focused row's frame that falls in the cell.
    void PaintFocusFrameSlice(QPainter* painter, const QStyleOptionViewItem& option) const;
    // Repaints the followed view's row of `index` across the viewport, where its frame shows or
    // showed: on a change of the current row while the view has the focus, or of the focus.
    void RepaintFocusRow(const QModelIndex& index, bool focusChanged) const;
    // Handles a paint of the followed viewport; true when it painted the whole of it.
    bool PaintViewport(const QPaintEvent& event);
    // Paints `region` of the followed viewport from the kept cells; false, having painted
    // nothing, when a cell in it is not kept as it now is.
    bool PaintGlowStep(QPainter& painter, const QRegion& region, const QColor& ground);
    // How much of each pixel the band's rounded ends cover, per band height: the same shape
    // ends every band, and a shape costs more to fill than its few pixels.
    struct BandEnds {
        int height = -1;
        std::vector<std::uint8_t> left, right;  // column by column, top to bottom
        QImage scratch;                         // the end in the band's colour
    };
    const BandEnds& EndsFor(int height) const;
    // Paints the slice of the row's band `whole` that falls in `item`'s cell.
    void PaintBandSlice(QPainter* painter, const QStyleOptionViewItem& item, const QBrush& band,
                        const QRectF& whole) const;
    // Paints a glowing cell of a table whose viewport lays one solid opaque ground under its
    // cells from the cell's two kept renderings; false when the cell cannot be painted so.
    bool PaintMixedGlowCell(QPainter* painter, const QStyleOptionViewItem& item,
                            const QModelIndex& index, const QColor& glow,
                            const QRectF& whole) const;
    // The same from the kept renderings alone, when nothing the cell was drawn from has changed
    // since: neither the model, nor what the view hands the cell, nor the band's place.
    bool PaintKeptGlowCell(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const;
    // The row's band behind a cell of `table`, from the columns' places and the text's height.
    static QRectF RowBand(const QStyleOptionViewItem& option, int textHeight);

    // A glowing cell painted over its ground with no band and with the band fully opaque.
    // Every pixel of the cell at a band strength in between lies on the line between the two,
    // so each step of a fade mixes them rather than laying out the band and the text again.
    struct GlowCell {
        QString text;
        QFont font;
        QRgb textColor = 0, glow = 0, ground = 0;
        Qt::Alignment alignment;
        QSize size;
        QRectF band;  // the row's band, from the cell's top left
        QImage none, full;
        // The rows where the two differ or hold more than the ground: the others are the
        // viewport's ground, which lies there already.
        int firstRow = 0, rows = 0;
        GlowMixRows mixRows;
        // What the view handed the cell and the model's change count when it was drawn.
        KeptCellStamp stamp;
        int textHeight = 0;
        bool keyed = false;
    };
    // Draws `cell` mixed at `alpha` with its top left at `at`.
    void DrawMixed(QPainter* painter, const GlowCell& cell, const QPoint& at, int alpha) const;
    std::function<QColor(int)> glowColor_;
    // The table repaints its rows on every sample.
    CachedItemText text_;
    mutable BandEnds ends_;
    // By row and column; a cell leaves when it stops glowing.
    mutable QHash<quint64, GlowCell> glowCells_;
    mutable QImage mixed_;
    // Counts from the first cell painted on.
    mutable ModelChangeCounter modelChanges_;
    mutable std::size_t keptGlowPaints_ = 0;
    mutable std::size_t mixedInPlace_ = 0;
    QPointer<QTableView> view_;
    QPointer<QObject> stepFilter_;
    QRegion expectedSteps_;
    struct StepCell {
        const GlowCell* cell;
        QPoint at;
        int alpha;
    };
    std::vector<StepCell> stepCells_;  // kept from step to step for its storage
    std::size_t directGlowSteps_ = 0;
};

}  // namespace kavo::host::linux_client
