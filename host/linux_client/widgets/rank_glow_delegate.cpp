#include "host/linux_client/widgets/rank_glow_delegate.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/painting.h"

namespace kavo::host::linux_client {
namespace {

// Corner radius of the rank glow's band.
constexpr int kBandRadius = 3;
// Pen width of the focused row's frame, the keyboard focus ring's.
constexpr int kFocusFrameWidth = 2;

}  // namespace

RankGlowDelegate::RankGlowDelegate(QObject* parent, std::function<QColor(int)> glowColor)
    : QStyledItemDelegate(parent), glowColor_(std::move(glowColor)) {
    // A top list shows a few dozen texts; a few samples' worth is all worth keeping.
    text_.SetLimit(kRankGlowKeptTexts);
}

QRectF RankGlowDelegate::RowBand(const QStyleOptionViewItem& option, int textHeight) {
    double bandLeft = option.rect.left();
    double bandWidth = option.rect.width();
    // Every cell paints its slice of one band that spans the whole row.
    if (auto* table = qobject_cast<const QTableWidget*>(option.widget);
        table && table->columnCount() > 0) {
        const int last = table->columnCount() - 1;
        bandLeft = table->columnViewportPosition(0);
        bandWidth = table->columnViewportPosition(last) + table->columnWidth(last) - bandLeft;
    }
    const int rowHeight = option.rect.height();
    const int inset = BandInset(rowHeight, textHeight);
    return QRectF(bandLeft, option.rect.top() + inset, bandWidth, rowHeight - 2 * inset);
}

int RankGlowDelegate::BandInset(int rowHeight, int textHeight) {
    return std::max(0, int(std::floor((rowHeight - (textHeight + 2)) / 2.0)));
}

bool RankGlowDelegate::PaintKeptGlowCell(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    modelChanges_.Follow(index.model(), const_cast<RankGlowDelegate*>(this));
    if (glowCells_.isEmpty()) return false;
    const auto found = glowCells_.constFind(KeptCellKey(index));
    if (found == glowCells_.cend() || !found->keyed) return false;
    const GlowCell& cell = *found;
    if (!cell.stamp.Holds(option, modelChanges_) || cell.size != option.rect.size() ||
        option.direction != Qt::LeftToRight || !PaintsWholeDevicePixels(painter))
        return false;
    const QColor glow = glowColor_(index.row());
    if (!glow.isValid() || glow.alpha() == 0 || glow.rgb() != cell.glow) return false;
    const QColor ground = ViewportSolidGround(painter, option.widget);
    if (!ground.isValid() || ground.rgba() != cell.ground ||
        RowBand(option, cell.textHeight).translated(-option.rect.topLeft()) != cell.band)
        return false;
    if (cell.rows > 0) DrawMixed(painter, cell, option.rect.topLeft(), glow.alpha());
    ++keptGlowPaints_;
    return true;
}

bool RankGlowDelegate::FramesFocusRow(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!view || !view->hasFocus()) return false;
    const QModelIndex current = view->currentIndex();
    return current.isValid() && current.row() == index.row() && current.parent() == index.parent();
}

void RankGlowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& given,
                             const QModelIndex& index) const {
    // The focus is the current row's frame, drawn round every cell of the row with the keyboard
    // focus ring's pen; the style would mark only the current cell, with a faint line. Every
    // cell of that row carries the focus state, so that what is kept of a cell is kept with it.
    QStyleOptionViewItem option = given;
    const bool framed = FramesFocusRow(option, index);
    option.state.setFlag(QStyle::State_HasFocus, framed);
    PaintCell(painter, option, index);
    if (framed) PaintFocusFrameSlice(painter, option);
}

void RankGlowDelegate::PaintFocusFrameSlice(QPainter* painter,
                                            const QStyleOptionViewItem& option) const {
    const QRectF band = RowBand(option, option.fontMetrics.height());
    const QRectF row(band.left(), option.rect.top(), band.width(), option.rect.height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setClipRect(option.rect);
    // The keyboard focus ring's pen.
    painter->setPen(QPen(QGuiApplication::palette().color(QPalette::Highlight), kFocusFrameWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(row.adjusted(1, 1, -1, -1), kBandRadius, kBandRadius);
    painter->restore();
}

void RankGlowDelegate::PaintCell(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    // A fading row repaints many times a second between two changes of its cells.
    if (glowColor_ && PaintKeptGlowCell(painter, option, index)) return;
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    item.state.setFlag(QStyle::State_HasFocus, false);
    QBrush band = item.backgroundBrush;
    QColor glow;
    if (glowColor_) {
        glow = glowColor_(index.row());
        if (glow.isValid()) band = QBrush(glow);
    }
    const quint64 cellKey = KeptCellKey(index);
    if (band.style() != Qt::NoBrush && band.color().alpha() > 0) {
        const QRectF whole = RowBand(item, item.fontMetrics.height());
        if (glow.isValid() && PaintMixedGlowCell(painter, item, index, glow, whole)) {
            GlowCell& cell = glowCells_[cellKey];
            cell.stamp = KeptCellStamp::Of(option, modelChanges_);
            cell.textHeight = item.fontMetrics.height();
            cell.keyed = true;
            return;
        }
        PaintBandSlice(painter, item, band, whole);
        item.backgroundBrush = QBrush();
    }
    if (!glowCells_.isEmpty()) glowCells_.remove(cellKey);
    text_.PaintItem(painter, item);
}

void RankGlowDelegate::PaintBandSlice(QPainter* painter, const QStyleOptionViewItem& item,
                                      const QBrush& band, const QRectF& whole) const {
    // The band's straight middle has its edges on whole pixels: a plain fill covers what the
    // rounded shape would. Only the few columns of each rounded end are drawn as a shape, and
    // as one no wider than needed, which looks the same there: the rasteriser gives a pixel the
    // coverage of the outline to its left, and left of an end's columns that is the same in
    // both.
    const double cellLeft = item.rect.left();
    const double cellRight = item.rect.right() + 1;
    const double middleLeft = std::max(cellLeft, whole.left() + kBandRadius);
    const double middleRight = std::min(cellRight, whole.right() - kBandRadius);
    if (middleRight > middleLeft)
        painter->fillRect(QRectF(middleLeft, whole.top(), middleRight - middleLeft, whole.height()),
                          band);
    const double endWidth = 2 * kBandRadius + 2;
    const bool narrowEnds = whole.width() >= 2 * endWidth;
    // A solid band on whole device pixels takes its ends from the kept coverage: each pixel
    // gets the colour times its coverage composed over it, as Qt fills a shape.
    const bool keptEnds = narrowEnds && band.style() == Qt::SolidPattern &&
                          PaintsWholeDevicePixels(painter) &&
                          painter->compositionMode() == QPainter::CompositionMode_SourceOver &&
                          painter->opacity() == 1.0 && whole.height() >= 1;
    const auto drawEnd = [&](double from, double to, const QRectF& shape, bool left) {
        from = std::max(from, cellLeft);
        to = std::min(to, cellRight);
        if (to <= from) return;
        if (keptEnds) {
            const int height = int(whole.height());
            const BandEnds& ends = EndsFor(height);
            const std::vector<std::uint8_t>& coverage = left ? ends.left : ends.right;
            const int first = int(from - (left ? whole.left() : whole.right() - kBandRadius));
            const int columns = int(to - from);
            // Premultiplied at 16 bits a channel and rounded to 8, as Qt prepares a solid
            // colour.
            const QRgb colour = band.color().rgba64().premultiplied().toArgb32();
            QImage& scratch = ends_.scratch;
            for (int y = 0; y < height; ++y) {
                QRgb* row = reinterpret_cast<QRgb*>(scratch.scanLine(y));
                for (int c = 0; c < columns; ++c) {
                    const std::uint32_t cover = coverage[std::size_t((first + c) * height + y)];
                    row[c] = cover == 255 ? colour : GlowScalePixel(colour, cover);
                }
            }
            painter->drawImage(QPointF(from, whole.top()), scratch, QRectF(0, 0, columns, height));
            return;
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setClipRect(QRectF(from, item.rect.top(), to - from, item.rect.height()));
        painter->setPen(Qt::NoPen);
        painter->setBrush(band);
        painter->drawRoundedRect(shape, kBandRadius, kBandRadius);
        painter->restore();
    };
    drawEnd(whole.left(), whole.left() + kBandRadius,
            narrowEnds ? QRectF(whole.left(), whole.top(), endWidth, whole.height()) : whole, true);
    drawEnd(whole.right() - kBandRadius, whole.right(),
            narrowEnds ? QRectF(whole.right() - endWidth, whole.top(), endWidth, whole.height())
                       : whole,
            false);
}

bool RankGlowDelegate::PaintMixedGlowCell(QPainter* painter, const QStyleOptionViewItem& item,
                                          const QModelIndex& index, const QColor& glow,
                                          const QRectF& whole) const {
    // Only where the ground under the cell is known: painting into the view's own viewport,
    // which fills it with one solid opaque colour, on whole device pixels.
    const QColor ground = ViewportSolidGround(painter, item.widget);
    if (!ground.isValid() || item.rect.isEmpty() || !PaintsWholeDevicePixels(painter) ||
        (item.state & QStyle::State_Selected) ||
        (item.features & QStyleOptionViewItem::Alternate) ||
        item.backgroundBrush.style() != Qt::NoBrush || !CachedItemText::Handles(item))
        return false;

    const QRgb textColor = ItemTextColor(item).rgba();
    const QRgb glowColor = glow.rgb();
    const QRgb groundColor = ground.rgba();
    const QRectF band = whole.translated(-item.rect.topLeft());

    const quint64 cellKey = KeptCellKey(index);
    GlowCell& cell = glowCells_[cellKey];
    if (cell.none.isNull() || cell.size != item.rect.size() || cell.text != item.text ||
        cell.textColor != textColor || cell.glow != glowColor || cell.ground != groundColor ||
        cell.alignment != item.displayAlignment || cell.band != band || cell.font != item.font) {
        cell.text = item.text;
        cell.font = item.font;
        cell.textColor = textColor;
        cell.glow = glowColor;
        cell.ground = groundColor;
        cell.alignment = item.displayAlignment;
        cell.size = item.rect.size();
        cell.band = band;
        const auto render = [&](QImage& image, bool withBand) {
            image = QImage(item.rect.size(), QImage::Format_RGB32);
            image.fill(groundColor);
            QPainter out(&image);
            out.translate(-item.rect.topLeft());
            out.setRenderHints(painter->renderHints());
            if (withBand) PaintBandSlice(&out, item, QBrush(QColor::fromRgb(glowColor)), whole);
            text_.PaintItem(&out, item);
        };
        render(cell.none, false);
        render(cell.full, true);
        cell.firstRow = cell.none.height();
        int lastRow = -1;
        const QRgb plain = QRgb(groundColor) | 0xff000000u;
        for (int y = 0; y < cell.none.height(); ++y) {
            const auto* none = reinterpret_cast<const QRgb*>(cell.none.constScanLine(y));
            const auto* full = reinterpret_cast<const QRgb*>(cell.full.constScanLine(y));
            if (std::any_of(none, none + cell.none.width(), [&](QRgb p) { return p != plain; }) ||
                std::any_of(full, full + cell.full.width(), [&](QRgb p) { return p != plain; })) {
                cell.firstRow = std::min(cell.firstRow, y);
                lastRow = y;
            }
        }
        cell.rows = std::max(0, lastRow + 1 - cell.firstRow);
        cell.mixRows.Build(cell.full, cell.none, cell.firstRow, cell.rows);
    }
    if (cell.rows == 0) return true;

    DrawMixed(painter, cell, item.rect.topLeft(), glow.alpha());
    return true;
}

void RankGlowDelegate::DrawMixed(QPainter* painter, const GlowCell& cell, const QPoint& at,
                                 int alpha) const {
    // Each pixel mixed as Qt composes the band's colour at the glow's alpha over what lies
    // under it.
    const std::uint32_t weight = std::uint32_t(std::clamp(alpha, 0, 255));
    const int width = cell.none.width();
    const QPoint top(at.x(), at.y() + cell.firstRow);
    const auto mixRows = [&](QImage& out) {
        for (int y = 0; y < cell.rows; ++y)
            cell.mixRows.MixRow(reinterpret_cast<QRgb*>(out.scanLine(y)), cell.full, cell.none, y,
                                weight);
    };
    // The mixed pixels are opaque: where the whole cell is being repainted they go straight
    // onto the surface.
    if (painter->compositionMode() == QPainter::CompositionMode_SourceOver &&
        painter->opacity() == 1.0) {
        QImage surface = SurfaceArea(*painter, QRect(top, QSize(width, cell.rows)));
        if (!surface.isNull()) {
            mixRows(surface);
            ++mixedInPlace_;
            return;
        }
    }
    if (mixed_.width() < width || mixed_.height() < cell.rows)
        mixed_ = QImage(std::max(width, mixed_.width()), std::max(cell.rows, mixed_.height()),
                        QImage::Format_RGB32);
    mixRows(mixed_);
    painter->drawImage(top, mixed_, QRect(0, 0, width, cell.rows));
}

class RankGlowDelegate::GlowStepFilter : public QObject {
  public:
    GlowStepFilter(RankGlowDelegate* delegate, QObject* parent)
        : QObject(parent), delegate_(delegate) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            if (delegate_->view_ && watched == delegate_->view_)
                delegate_->RepaintFocusRow(delegate_->view_->currentIndex(), true);
            return false;
        }
        return event->type() == QEvent::Paint && watched != delegate_->view_ &&
               delegate_->PaintViewport(*static_cast<QPaintEvent*>(event));
    }

  private:
    RankGlowDelegate* delegate_;
};

void RankGlowDelegate::FollowView(QTableView* view) {
    if (view_ == view) return;
    if (view_) {
        view_->viewport()->removeEventFilter(stepFilter_);
        view_->removeEventFilter(stepFilter_);
        disconnect(view_->horizontalScrollBar(), nullptr, this, nullptr);
        disconnect(view_->verticalScrollBar(), nullptr, this, nullptr);
        if (view_->selectionModel()) disconnect(view_->selectionModel(), nullptr, this, nullptr);
    }
    delete stepFilter_;
    view_ = view;
    expectedSteps_ = QRegion();
    if (!view) return;
    stepFilter_ = new GlowStepFilter(this, this);
    view->viewport()->installEventFilter(stepFilter_);
    // The focus frame goes round the whole row, of which the view repaints one cell.
    view->installEventFilter(stepFilter_);
    if (view->selectionModel())
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current, const QModelIndex& previous) {
                    RepaintFocusRow(previous, false);
                    RepaintFocusRow(current, false);
                });
    // Scrolled pixels no longer lie where a step expects them.
    const auto forget = [this] { expectedSteps_ = QRegion(); };
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, forget);
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, forget);
}

void RankGlowDelegate::RepaintFocusRow(const QModelIndex& index, bool focusChanged) const {
    // A frame shows only while the view has the focus.
    if (!view_ || !index.isValid() || (!focusChanged && !view_->hasFocus())) return;
    QWidget* viewport = view_->viewport();
    viewport->update(QRect(0, view_->rowViewportPosition(index.row()), viewport->width(),
                           view_->rowHeight(index.row())));
}

void RankGlowDelegate::ExpectGlowStep(const QRegion& bands) {
    if (view_) expectedSteps_ += bands & view_->viewport()->rect();
}

bool RankGlowDelegate::PaintViewport(const QPaintEvent& event) {
    if (!view_) return false;
    QWidget* viewport = view_->viewport();
    const QColor ground = ViewportFillColor(viewport);
    // Kept cells are drawn over one solid ground that Qt lays under the viewport; that ground
    // is then laid here instead, so that a step lays it only where no kept cell covers it.
    KeepOpaquePaint(viewport, ground.isValid());
    const QRegion& region = event.region();
    const bool step = !expectedSteps_.isEmpty() && (region - expectedSteps_).isEmpty();
    expectedSteps_ -= region;
    if (!viewport->testAttribute(Qt::WA_OpaquePaintEvent)) return false;
    QPainter painter(viewport);
    if (step && ground.isValid() && PaintGlowStep(painter, region, ground)) {
        ++directGlowSteps_;
        return true;
    }
    // What Qt lays under a viewport that is not marked opaque, for the view to paint over.
    LayViewportGround(painter, viewport, region);
    return false;
}

bool RankGlowDelegate::PaintGlowStep(QPainter& painter, const QRegion& region,
                                     const QColor& ground) {
    QTableView& view = *view_;
    const QAbstractItemModel* model = view.model();
    // A render into a picture of its own starts from nothing; the window's surface holds the
    // last frame, of which only the bands change.
    if (!model || model != modelChanges_.Followed() || glowCells_.isEmpty() || view.showGrid() ||
        view.isRightToLeft() || !PaintsOnWindowSurface(painter) ||
        !PaintsWholeDevicePixels(&painter))
        return false;
    const QHeaderView& rows = *view.verticalHeader();
    const QHeaderView& columns = *view.horizontalHeader();
    const QRect bounds = region.boundingRect();
    const int firstRow = rows.visualIndexAt(bounds.top());
    const int firstColumn = columns.visualIndexAt(bounds.left());
    if (firstRow < 0 || firstColumn < 0) return false;
    int lastRow = rows.visualIndexAt(bounds.bottom());
    if (lastRow < 0) lastRow = rows.count() - 1;
    int lastColumn = columns.visualIndexAt(bounds.right());
    if (lastColumn < 0) lastColumn = columns.count() - 1;
    const qint64 paletteKey = view.palette().cacheKey();
    stepCells_.clear();
    QRegion mixed;
    for (int visualRow = firstRow; visualRow <= lastRow; ++visualRow) {
        const int row = rows.logicalIndex(visualRow);
        if (rows.isSectionHidden(row)) continue;
        const int top = view.rowViewportPosition(row);
        const int height = view.rowHeight(row);
        if (!region.intersects(QRect(bounds.left(), top, bounds.width(), height))) continue;
        const QColor glow = glowColor_(row);
        if (!glow.isValid() || glow.alpha() == 0) return false;
        // The kept cells hold no frame.
        if (view.hasFocus() && view.currentIndex().row() == row) return false;
        for (int visualColumn = firstColumn; visualColumn <= lastColumn; ++visualColumn) {
            const int column = columns.logicalIndex(visualColumn);
            if (columns.isSectionHidden(column)) continue;
            const QRect rect(view.columnViewportPosition(column), top, view.columnWidth(column),
                             height);
            if (!region.intersects(rect)) continue;
            const auto found = glowCells_.constFind(KeptCellKey(model->index(row, column)));
            if (found == glowCells_.cend() || !found->keyed) return false;
            const GlowCell& cell = *found;
            // What else the cell was drawn from changes only with a repaint of the whole cell,
            // which goes through the view.
            if (cell.stamp.modelChanges != modelChanges_.Count() || cell.size != rect.size() ||
                cell.glow != glow.rgb() || cell.ground != ground.rgba() ||
                cell.stamp.paletteKey != paletteKey || !(cell.stamp.viewFont == view.font()) ||
                view.rowSpan(row, column) != 1 || view.columnSpan(row, column) != 1)
                return false;
            stepCells_.push_back({&cell, rect.topLeft(), glow.alpha()});
            if (cell.rows > 0)
                mixed += QRect(rect.left(), top + cell.firstRow, rect.width(), cell.rows);
        }
    }
    // Around the cells' mixed rows lies nothing but the ground.
    LayViewportGround(painter, view.viewport(), region - mixed);
    for (const StepCell& step : stepCells_)
        if (step.cell->rows > 0) DrawMixed(&painter, *step.cell, step.at, step.alpha);
    keptGlowPaints_ += stepCells_.size();
    return true;
}

const RankGlowDelegate::BandEnds& RankGlowDelegate::EndsFor(int height) const {
    if (ends_.height == height) return ends_;
    constexpr int kRadius = kBandRadius;
    constexpr int kWidth = 2 * kRadius + 2;
    // The band's ends drawn once in opaque white: each pixel's alpha is its coverage.
    QImage shape(kWidth, height, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(0, 0, kWidth, height), kRadius, kRadius);
    }
    ends_.height = height;
    ends_.left.assign(std::size_t(kRadius * height), 0);
    ends_.right.assign(std::size_t(kRadius * height), 0);
    for (int c = 0; c < kRadius; ++c) {
        for (int y = 0; y < height; ++y) {
            ends_.left[std::size_t(c * height + y)] = std::uint8_t(qAlpha(shape.pixel(c, y)));
            ends_.right[std::size_t(c * height + y)] =
                std::uint8_t(qAlpha(shape.pixel(kWidth - kRadius + c, y)));
        }
    }
    ends_.scratch = QImage(kRadius, height, QImage::Format_ARGB32_Premultiplied);
    return ends_;
}

QSize RankGlowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    if (!CachedItemText::Handles(item) || index.data(Qt::SizeHintRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    return text_.SizeHint(item, [&] { return QStyledItemDelegate::sizeHint(option, index); });
}

}  // namespace kavo::host::linux_client
