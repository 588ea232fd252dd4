#include "host/linux_client/widgets/item_delegates.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QListView>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/linux_client/widgets/cpu_core_grid.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/glow_painting.h"
#include "host/linux_client/widgets/kept_text_line.h"
#include "host/linux_client/widgets/painting.h"

namespace kavo::host::linux_client {
namespace {

// Corner radius of the rank glow's band.
constexpr int kBandRadius = 3;

// A cell's place in the kept glowing cells: its row and column.
quint64 GlowCellKey(const QModelIndex& index) {
    return (quint64(quint32(index.row())) << 32) | quint32(index.column());
}

double UiScale() { return CurrentDesignMetrics().uiScale; }

QPen GridPen(const QColor& color, double width = 1) {
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

bool IsDarkWindow(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

// Clips the painter to `rect`. An antialiased painter clips through a coverage mask, which
// slows every fill and blend under it; where the rectangle's edges fall on device pixels that
// mask is all or nothing, and the plain rectangle clip it equals is set instead.
void ClipToRect(QPainter* painter, const QRectF& rect) {
    const auto whole = [](double v) { return v == std::floor(v); };
    if (painter->testRenderHint(QPainter::Antialiasing) && PaintsWholeDevicePixels(painter) &&
        whole(rect.left()) && whole(rect.top()) && whole(rect.right()) && whole(rect.bottom())) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setClipRect(rect);
        painter->setRenderHint(QPainter::Antialiasing, true);
        return;
    }
    painter->setClipRect(rect);
}

// Which of a plot grid's horizontal lines to draw.
enum class GridRows { all, firstOnly, allButFirst, none };

// Vertical lines at the given x positions and horizontal lines every 18 px from the top; the
// spacing is deliberately unscaled so the grid keeps its density at any text size. The painter
// is clipped to `plot`. Drawing some rows only is for whole device pixels; elsewhere all rows
// are drawn.
void DrawPlotGrid(QPainter* painter, const QRectF& plot, const std::vector<double>& gridX,
                  const QColor& color, GridRows which = GridRows::all) {
    painter->setRenderHint(QPainter::Antialiasing, false);
    const auto rows = [&](auto line) {
        bool first = true;
        for (double y = plot.top(); y <= plot.top() + plot.height(); y += 18) {
            if (which == GridRows::all ||
                (which != GridRows::none && first == (which == GridRows::firstOnly)))
                line(y);
            first = false;
        }
    };
    if (PaintsWholeDevicePixels(painter)) {
        // An aliased one-pixel line at x covers the pixel column floor(x) at a ratio of 1, and
        // its caps end under the clip; filling those pixels in one call spares Qt's line
        // stroker, which costs a tile as much as its glow for a dozen short lines.
        const QRect band = plot.adjusted(-1, -1, 1, 1).toAlignedRect();
        thread_local std::vector<QRect> lines;
        lines.clear();
        for (double x : gridX) lines.emplace_back(int(std::floor(x)), band.top(), 1, band.height());
        rows([&](double y) {
            lines.emplace_back(band.left(), int(std::floor(y)), band.width(), 1);
        });
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawRects(lines.data(), int(lines.size()));
        painter->restore();
        return;
    }
    painter->setPen(GridPen(color));
    which = GridRows::all;
    for (double x : gridX) painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    rows([&](double y) { painter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y)); });
}

// Copies a tile's kept look onto the surface being repainted with the plot's vertical grid
// lines written into it, row by row while each row is in the cache, as DrawImageInBands and
// DrawPlotGrid's aliased fill would leave them: the look's pixels are opaque and so is the
// lines' colour, and on whole device pixels each replaces what lies there. A call through the
// painter costs a tile more than its few lines. False, having drawn nothing, when the paint
// does not allow it.
bool CopyLookWithGridColumns(QPainter* painter, const QPoint& at, const QImage& look,
                             const QRectF& plot, const std::vector<double>& gridX,
                             const QColor& color) {
    const QRect pixels = plot.toRect();
    if (look.format() != QImage::Format_RGB32 || look.devicePixelRatio() != 1 ||
        color.alpha() != 255 || QRectF(pixels) != plot ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter->opacity() != 1.0)
        return false;
    QImage surface = SurfaceArea(*painter, QRect(at, look.size()));
    if (surface.isNull()) return false;
    const QRect plotInLook = pixels.translated(-at) & look.rect();
    thread_local std::vector<int> columns;
    columns.clear();
    for (double x : gridX) {
        const double column = std::floor(x) - at.x();
        if (column >= plotInLook.left() && column <= plotInLook.right())
            columns.push_back(int(column));
    }
    const QRgb line = color.rgba();
    const std::size_t bytes = std::size_t(look.width()) * sizeof(QRgb);
    for (int row = 0; row < look.height(); ++row) {
        auto* out = reinterpret_cast<QRgb*>(surface.scanLine(row));
        std::memcpy(out, look.constScanLine(row), bytes);
        if (row < plotInLook.top() || row > plotInLook.bottom()) continue;
        for (const int column : columns) out[column] = line;
    }
    return true;
}

}  // namespace

double GlowStrengthFactor(double colorStrength) {
    if (colorStrength < 0) return 0;
    if (colorStrength <= 1) return colorStrength;
    if (colorStrength <= 2) return 1 + (colorStrength - 1) * 0.2;
    return 1.2;
}

void NavigationDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
}

void EnabledStateDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyleOptionViewItem background = option;
    background.text.clear();
    QStyledItemDelegate::paint(painter, background, index);

    const int state = index.data(Qt::UserRole).toInt();
    const double side = 14 * UiScale();
    const QRectF& cell = QRectF(option.rect);
    const QRectF box(cell.left() + (cell.width() - side) / 2,
                     cell.top() + (cell.height() - side) / 2, side, side);
    const HighContrastPalette& contrast = CurrentHighContrastPalette();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (state == 1) {
        const QColor highlight = option.palette.color(QPalette::Highlight);
        painter->setPen(GridPen(highlight.lighter(135)));
        painter->setBrush(highlight);
        painter->drawRoundedRect(box, 3, 3);
        painter->setPen(GridPen(
            contrast.active ? option.palette.color(QPalette::HighlightedText) : QColor(Qt::white),
            2));
        const QPointF bottom(box.x() + 0.42 * box.width(), box.y() + box.height() - 3.5);
        painter->drawLine(QPointF(box.x() + 3, box.y() + box.height() / 2), bottom);
        painter->drawLine(QPointF(box.x() + box.width() - 2.5, box.y() + 3), bottom);
    } else {
        QColor grey = option.palette.color(QPalette::Window).lightness() > 127
                          ? QColor(0x6E, 0x6E, 0x6E)
                          : QColor(0x96, 0x96, 0x96);
        if (contrast.active) grey = MapToHighContrast(grey, contrast);
        if (state == 0) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(GridPen(grey, 1.4));
            painter->drawRoundedRect(box, 3, 3);
        } else {
            painter->setPen(grey);
            painter->drawText(option.rect, Qt::AlignHCenter | Qt::AlignVCenter,
                              QStringLiteral("\u2014"));
        }
    }
    painter->restore();
}

ServiceToggleDelegate::ServiceToggleDelegate(QObject* parent, std::function<void(int)> toggle)
    : EnabledStateDelegate(parent), toggle_(std::move(toggle)) {}

bool EnabledStateDelegate::editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                                       const QModelIndex&) {
    return false;
}

void EnabledStateDelegate::initStyleOption(QStyleOptionViewItem* option,
                                           const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
}

QVariant EnabledStateCheck(int state) {
    if (state == 1) return Qt::Checked;
    if (state == 0) return Qt::Unchecked;
    return {};
}

bool ServiceToggleDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                        const QStyleOptionViewItem& option,
                                        const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease)
        return EnabledStateDelegate::editorEvent(event, model, option, index);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return EnabledStateDelegate::editorEvent(event, model, option, index);
    const int state = index.data(Qt::UserRole).toInt();
    if (state != 0 && state != 1)
        return EnabledStateDelegate::editorEvent(event, model, option, index);
    // The drawn box widened by 3 px on each side, so a slightly missed click still counts.
    const double side = 14 * UiScale();
    const QRect& cell = option.rect;
    const QRectF hit(cell.x() + (cell.width() - side) / 2 - 3,
                     cell.y() + (cell.height() - side) / 2 - 3, side + 6, side + 6);
    if (hit.contains(mouse->position()) && toggle_) {
        toggle_(index.row());
        return true;
    }
    return EnabledStateDelegate::editorEvent(event, model, option, index);
}

std::function<void(int)> ToggleWhenCurrentRow(const QAbstractItemView* view,
                                              std::function<void()> toggle) {
    QPointer<const QAbstractItemView> guarded(view);
    return [guarded, toggle = std::move(toggle)](int row) {
        if (guarded && toggle && guarded->currentIndex().isValid() &&
            guarded->currentIndex().row() == row)
            toggle();
    };
}

namespace {

// A device row's graph, at the right of the row.
QRectF DeviceRowGraphRect(const QRect& row) {
    const double m = UiScale();
    return QRectF(row.right() - 72 * m - 9 * m, row.top() + (row.height() - 50 * m) / 2, 72 * m,
                  50 * m);
}

}  // namespace

MiniGraphDelegate::MiniGraphDelegate(QObject* parent, RowGraph rowGraph)
    : QStyledItemDelegate(parent), rowGraph_(std::move(rowGraph)) {
    if (auto* view = qobject_cast<QAbstractItemView*>(parent)) {
        viewport_ = view->viewport();
        viewport_->installEventFilter(this);
    }
}

bool MiniGraphDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched == viewport_.data())
        paintRegion_ = static_cast<QPaintEvent*>(event)->region();
    // Not the base class's filter: it treats the object as an editor and would take its keys.
    return false;
}

void ModelChangeCounter::Follow(const QAbstractItemModel* model, QObject* receiver) {
    if (followed_ == model) return;
    if (followed_) QObject::disconnect(followed_, nullptr, receiver, nullptr);
    followed_ = model;
    ++count_;
    if (!model) return;
    const auto changed = [this] { ++count_; };
    QObject::connect(model, &QAbstractItemModel::dataChanged, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::modelReset, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::columnsInserted, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::columnsMoved, receiver, changed);
}

QRegion MiniGraphDelegate::TimelineRegion(const QAbstractItemView& view) const {
    const QAbstractItemModel* model = view.model();
    if (!model) return QRect();
    modelChanges_.Follow(model, const_cast<MiniGraphDelegate*>(this));
    // The rows' places change with the model, the viewport and the scroll, not with the
    // timeline: asking the view for each row's rectangle on every step costs more than the
    // rest of the step outside the paint.
    const auto* list = qobject_cast<const QListView*>(&view);
    bool hidden = false;
    const int rows = model->rowCount(view.rootIndex());
    for (int row = 0; list && row < rows && !hidden; ++row) hidden = list->isRowHidden(row);
    const auto key = [&] {
        return TimelineKey{
            &view,
            view.rootIndex(),
            rows,
            modelChanges_.Count(),
            view.viewport()->rect(),
            QPoint(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value()),
            list ? list->spacing() : 0,
            UiScale()};
    };
    if (!hidden && timelineKey_ && *timelineKey_ == key()) return timelineColumn_;
    // A pending layout runs with the first row's rectangle and may bring or take a scroll bar:
    // the viewport is read after it.
    thread_local std::vector<QRect> rects;
    rects.clear();
    for (int row = 0; row < rows; ++row)
        rects.push_back(view.visualRect(model->index(row, 0, view.rootIndex())));
    // One rectangle over the graphs' column: under a clip of several rectangles Qt takes its
    // slower paths for every antialiased stroke and blend, which costs more than repainting
    // the row ground between the graphs.
    QRect column;
    const QRect visible = view.viewport()->rect();
    for (const QRect& rect : rects) {
        if (!rect.isValid() || !rect.intersects(visible)) continue;
        // A caret sits on the graph's right edge and reaches past its top and bottom.
        column |= DeviceRowGraphRect(rect).adjusted(-1, -8, 1, 8).toAlignedRect();
    }
    timelineColumn_ = column.intersected(visible);
    if (hidden)
        timelineKey_.reset();
    else
        timelineKey_ = key();
    return timelineColumn_;
}

void RepaintTimeline(QAbstractItemView& view) {
    // A hidden view is painted whole when it is shown again.
    if (!view.isVisible()) return;
    if (const auto* rows = dynamic_cast<const MiniGraphDelegate*>(view.itemDelegate())) {
        view.viewport()->update(rows->TimelineRegion(view));
        return;
    }
    if (auto* grid = dynamic_cast<CpuCoreGridWidget*>(&view)) {
        grid->viewport()->update(grid->TimelineRect());
        return;
    }
    view.viewport()->update();
}

void MiniGraphDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const double m = UiScale();
    const QRect& rect = option.rect;
    const double left = rect.left(), top = rect.top(), height = rect.height();
    const QRectF graph = DeviceRowGraphRect(rect);
    const QRectF inner = graph.adjusted(1.5, 1.5, -1.5, -1.5);
    const DeviceRowGraph item = rowGraph_ ? rowGraph_(index.row(), inner) : DeviceRowGraph{};

    const HighContrastPalette& contrast = CurrentHighContrastPalette();
    const bool onHighlight = contrast.active && (option.state & QStyle::State_Selected);
    const QColor accent = option.palette.color(QPalette::HighlightedText);

    // A repaint of the graphs alone leaves the icon and texts as they are.
    const QRect besideGraph =
        QRectF(left, top, graph.left() - 2 - left, height).toAlignedRect().intersected(rect);
    const bool drawBeside =
        painter->device() != viewport_.data() || paintRegion_.intersects(besideGraph);
    const double iconLeft = left + 10 * m;
    const double iconColumn = 28 * m;
    if (drawBeside && !item.icon.isNull()) {
        const int side = int(std::lround(20 * m));
        QPixmap pixmap = item.icon.pixmap(QSize(side, side), QIcon::Normal, QIcon::Off);
        if (onHighlight) {
            QPainter tint(&pixmap);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(QRectF(QPointF(0, 0), pixmap.deviceIndependentSize()), accent);
        }
        painter->drawPixmap(
            QPointF(iconLeft + (iconColumn - side) / 2, top + height / 2 - side / 2.0), pixmap);
    }

    if (drawBeside) {
        const double textLeft = iconLeft + iconColumn + 9 * m;
        const double textWidth = std::max(graph.x() - 8 * m - textLeft, 1.0);
        const QFont titleFont = MakeDisplayFont(10);
        QFont detailFont = option.font;
        detailFont.setPointSizeF(9 * m);
        const RowTexts& texts = Texts(index.row(), item, textWidth, titleFont, detailFont);
        double y = top + height / 2 -
                   (texts.titleHeight + 3 * m + item.lines.size() * texts.lineHeight) / 2;

        // Each line is placed as vertical centring in a rectangle of its own height places it.
        const auto draw = [&](const RowLine& line, double lineHeight) {
            if (line.kept) {
                painter->drawStaticText(QPointF(textLeft, y), line.laidOut);
                return;
            }
            painter->drawText(QRectF(textLeft, y, textWidth, lineHeight),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              line.laidOut.text());
        };
        painter->save();
        painter->setFont(texts.titleFont);
        painter->setPen(onHighlight ? accent : option.palette.color(QPalette::Text));
        draw(texts.titleText, texts.titleHeight);
        y += texts.titleHeight + 3 * m;
        painter->setFont(texts.detailFont);
        painter->setPen(onHighlight ? accent : option.palette.color(QPalette::PlaceholderText));
        for (const RowLine& line : texts.lineTexts) {
            draw(line, texts.lineHeight);
            y += texts.lineHeight;
        }
        painter->restore();
    }

    const bool light = option.palette.color(QPalette::Window).lightness() > 127;
    QColor fill, grid, border;
    if (contrast.active) {
        fill = contrast.background;
        grid = contrast.faint;
        border = contrast.foreground;
    } else {
        fill = light ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x0E, 0x13, 0x19);
        grid = light ? QColor(0xD3, 0xDD, 0xE6) : QColor(0x2D, 0x39, 0x44);
        border = light ? QColor(0xAE, 0xBB, 0xC7) : QColor(0x4B, 0x58, 0x64);
        if (item.series_color.isValid()) {
            if (!light) fill = BlendColors(fill, item.series_color, 0.1);
            grid = BlendColors(grid, item.series_color, light ? 0.16 : 0.22);
            border = BlendColors(border, item.series_color, light ? 0.26 : 0.34);
        }
        fill = AdjustColorForDisplay(fill);
        grid = AdjustColorForDisplay(grid);
        border = AdjustColorForDisplay(border);
    }
    fill.setAlpha(light ? 255 : 235);
    const QColor curve = AdjustColorForDisplay(item.series_color);

    painter->save();
    painter->fillRect(graph, fill);
    painter->setClipRect(inner);
    DrawPlotGrid(painter, inner, item.grid_x, grid);
    painter->setRenderHint(QPainter::Antialiasing, true);
    glow_.Begin(painter, inner);
    glow_.Add(item.line_path, curve, 1,
              GlowStrengthFactor(CurrentDesignMetrics().colorStrength) * item.glow * 1.5);
    glow_.End();
    painter->setClipping(false);
    painter->setPen(GridPen(border));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(graph);
    if (item.has_marker) {
        carets_.Draw(painter, QPointF(inner.left() + inner.width(), item.marker_y), 6);
    }
    painter->restore();
}

const MiniGraphDelegate::RowTexts& MiniGraphDelegate::Texts(int row, const DeviceRowGraph& item,
                                                            double width, const QFont& titleFont,
                                                            const QFont& detailFont) const {
    if (row < 0) row = 0;
    if (std::size_t(row) >= rowTexts_.size()) rowTexts_.resize(std::size_t(row) + 1);
    RowTexts& texts = rowTexts_[std::size_t(row)];
    if (texts.width == width && texts.title == item.title && texts.lines == item.lines &&
        texts.titleFont == titleFont && texts.detailFont == detailFont)
        return texts;
    ++textLayouts_;
    const auto laidOut = [width](QString text, const QFont& font) {
        // One line, as a single-line text rectangle shows it.
        for (QChar& c : text) {
            const char16_t u = c.unicode();
            if (u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029) c = QChar::Space;
        }
        RowLine line;
        line.laidOut.setText(QFontMetricsF(font).elidedText(text, Qt::ElideRight, width));
        // Device names and models come from outside the program: shown as the characters
        // they are.
        line.laidOut.setTextFormat(Qt::PlainText);
        line.laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
        line.kept = WithinFont(line.laidOut.text(), font);
        if (line.kept) line.laidOut.prepare(QTransform(), font);
        return line;
    };
    texts.title = item.title;
    texts.lines = item.lines;
    texts.width = width;
    texts.titleFont = titleFont;
    texts.detailFont = detailFont;
    texts.titleText = laidOut(item.title, titleFont);
    texts.lineTexts.clear();
    for (const QString& line : item.lines) texts.lineTexts.push_back(laidOut(line, detailFont));
    texts.titleHeight = QFontMetricsF(titleFont).height();
    texts.lineHeight = QFontMetricsF(detailFont).height();
    return texts;
}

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
    const auto found = glowCells_.constFind(GlowCellKey(index));
    if (found == glowCells_.cend() || !found->keyed) return false;
    const GlowCell& cell = *found;
    if (!modelChanges_.Followed() || cell.modelChanges != modelChanges_.Count() ||
        cell.size != option.rect.size() || cell.state != option.state ||
        cell.features != option.features || cell.paletteKey != option.palette.cacheKey() ||
        !(cell.viewFont == option.font) || option.direction != Qt::LeftToRight ||
        !PaintsWholeDevicePixels(painter))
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

void RankGlowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    // A fading row repaints many times a second between two changes of its cells.
    if (glowColor_ && PaintKeptGlowCell(painter, option, index)) return;
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    QBrush band = item.backgroundBrush;
    QColor glow;
    if (glowColor_) {
        glow = glowColor_(index.row());
        if (glow.isValid()) band = QBrush(glow);
    }
    const quint64 cellKey = GlowCellKey(index);
    if (band.style() != Qt::NoBrush && band.color().alpha() > 0) {
        const QRectF whole = RowBand(item, item.fontMetrics.height());
        if (glow.isValid() && PaintMixedGlowCell(painter, item, index, glow, whole)) {
            GlowCell& cell = glowCells_[cellKey];
            cell.modelChanges = modelChanges_.Count();
            cell.state = option.state;
            cell.features = option.features;
            cell.paletteKey = option.palette.cacheKey();
            cell.viewFont = option.font;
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

    const quint64 cellKey = GlowCellKey(index);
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

    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::Paint &&
               delegate_->PaintViewport(*static_cast<QPaintEvent*>(event));
    }

  private:
    RankGlowDelegate* delegate_;
};

void RankGlowDelegate::FollowView(QTableView* view) {
    if (view_ == view) return;
    if (view_) {
        view_->viewport()->removeEventFilter(stepFilter_);
        disconnect(view_->horizontalScrollBar(), nullptr, this, nullptr);
        disconnect(view_->verticalScrollBar(), nullptr, this, nullptr);
    }
    delete stepFilter_;
    view_ = view;
    expectedSteps_ = QRegion();
    if (!view) return;
    stepFilter_ = new GlowStepFilter(this, this);
    view->viewport()->installEventFilter(stepFilter_);
    // Scrolled pixels no longer lie where a step expects them.
    const auto forget = [this] { expectedSteps_ = QRegion(); };
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, forget);
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, forget);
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
        for (int visualColumn = firstColumn; visualColumn <= lastColumn; ++visualColumn) {
            const int column = columns.logicalIndex(visualColumn);
            if (columns.isSectionHidden(column)) continue;
            const QRect rect(view.columnViewportPosition(column), top, view.columnWidth(column),
                             height);
            if (!region.intersects(rect)) continue;
            const auto found = glowCells_.constFind(GlowCellKey(model->index(row, column)));
            if (found == glowCells_.cend() || !found->keyed) return false;
            const GlowCell& cell = *found;
            // What else the cell was drawn from changes only with a repaint of the whole cell,
            // which goes through the view.
            if (cell.modelChanges != modelChanges_.Count() || cell.size != rect.size() ||
                cell.glow != glow.rgb() || cell.ground != ground.rgba() ||
                cell.paletteKey != paletteKey || !(cell.viewFont == view.font()) ||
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

CpuCoreGridDelegate::CpuCoreGridDelegate(QObject* parent, TileGraph tileGraph)
    : QStyledItemDelegate(parent), tileGraph_(std::move(tileGraph)) {}

void CpuCoreGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const double scale = UiScale();
    const QRectF tile(option.rect.x() + 2, option.rect.y() + 2, option.rect.width() - 4,
                      option.rect.height() - 4);
    const bool header = tile.height() >= 32 * scale && tile.width() >= 38 * scale;
    const double headerHeight = header ? std::min(15 * scale, tile.height() / 4) : 2;
    const QRectF plot(tile.x() + 3, tile.y() + headerHeight, std::max(tile.width() - 6, 1.0),
                      std::max(tile.height() - headerHeight - 3, 1.0));
    const CoreTileGraph graph = tileGraph_ ? tileGraph_(index.row(), plot) : CoreTileGraph{};

    const QPalette palette = QApplication::palette();
    const bool dark = IsDarkWindow(palette);
    const HighContrastPalette& contrast = CurrentHighContrastPalette();
    QColor grid;
    if (contrast.active) {
        grid = contrast.faint;
    } else {
        grid = dark ? QColor(0x2D, 0x39, 0x44) : QColor(0xD3, 0xDD, 0xE6);
        if (graph.series_color.isValid())
            grid = BlendColors(grid, graph.series_color, dark ? 0.22 : 0.16);
        grid = AdjustColorForDisplay(grid);
    }
    const QColor series = AdjustColorForDisplay(graph.series_color);
    QColor fill = series;
    if (dark) {
        fill.setAlphaF(0.055f);
    } else {
        fill = QColor(Qt::white);
    }
    QColor outline = series;
    outline.setAlphaF(0.72f);

    painter->save();
    const QPaintDevice* device = painter->device();
    const double dpr = device ? device->devicePixelRatio() : 1.0;
    // The outline never reaches the plot, so it can lie under the graph with the ground.
    // Painted into its own view's viewport, which lays one solid opaque ground under every
    // tile, the frame is kept composed over that ground and is copied rather than blended.
    const QColor ground = ViewportSolidGround(painter, option.widget);
    // Over that ground the plot's horizontal grid lines are kept in the frame too: they are
    // opaque, do not move, and nothing drawn before them reaches them. The first one is left
    // out, as the title's clip reaches down onto it and the line is drawn over the title.
    const bool rowsKept = ground.isValid() && grid.alpha() == 255 &&
                          PaintsWholeDevicePixels(painter) && dpr == std::floor(dpr);
    const QImage& frame =
        Frame(option.rect, tile, dpr, fill, outline, ground, plot, rowsKept ? grid : QColor());
    const TileTitle* title = nullptr;
    QRectF titleArea;
    if (header && !graph.title.isEmpty()) {
        title = &Title(index.row(), graph.title, int(tile.width() - 8), MakeDisplayFont(8), device);
        titleArea = QRectF(tile.x() + 4, tile.y() + 1, tile.width() - 8, headerHeight);
    }
    const QColor titleColor = palette.color(QPalette::PlaceholderText);
    // Over that ground the title and the first grid line do not move either: the frame is kept
    // with them drawn on it, per tile, and only the moving grid lines are drawn on each paint.
    const QImage* look = rowsKept ? Look(index.row(), option.rect, frame, title, titleArea,
                                         titleColor, plot, grid, device)
                                  : nullptr;
    if (look &&
        CopyLookWithGridColumns(painter, option.rect.topLeft(), *look, plot, graph.grid_x, grid)) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        ClipToRect(painter, plot);
    } else {
        DrawImageInBands(painter, option.rect.topLeft(), look ? *look : frame);
        painter->setRenderHint(QPainter::Antialiasing, true);
        if (title && !look) DrawTitle(painter, *title, titleArea, titleColor);
        ClipToRect(painter, plot);
        DrawPlotGrid(painter, plot, graph.grid_x, grid,
                     look       ? GridRows::none
                     : rowsKept ? GridRows::firstOnly
                                : GridRows::all);
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    const double glowSize = std::clamp(plot.height() / 160, 0.4, 1.0);
    const double glow = GlowStrengthFactor(CurrentDesignMetrics().colorStrength) * graph.glow * 1.5;
    glow_.Begin(painter, plot);
    glow_.Add(graph.series_path, series, glowSize, glow);
    glow_.Add(graph.kernel_path, AdjustColorForDisplay(QColor(0xFF, 0x45, 0x3A)), glowSize, glow);
    glow_.End();
    painter->setClipping(false);
    const double caretSize = tile.height() < 30 ? 3 : 6;
    const double caretX = tile.x() + tile.width() - 0.5;
    if (graph.caret_visible) carets_.Draw(painter, QPointF(caretX, graph.caret.y()), caretSize);
    if (graph.kernel_caret_visible)
        carets_.Draw(painter, QPointF(caretX, graph.kernel_caret.y()), caretSize);
    painter->restore();
}

}  // namespace kavo::host::linux_client

namespace kavo::host::linux_client {

const QImage& CpuCoreGridDelegate::Frame(const QRect& cell, const QRectF& tile,
                                         double devicePixelRatio, const QColor& fill,
                                         const QColor& outline, const QColor& ground,
                                         const QRectF& plot, const QColor& gridRows) const {
    const QRectF ownPlot = plot.translated(-cell.topLeft());
    for (const TileFrame& frame : frames_) {
        if (frame.size == cell.size() && frame.devicePixelRatio == devicePixelRatio &&
            frame.fill == fill && frame.outline == outline && frame.ground == ground &&
            frame.gridRows == gridRows && (!gridRows.isValid() || frame.plot == ownPlot))
            return frame.image;
    }
    // Tiles share a few sizes and colours; a change of either starts the set afresh.
    if (frames_.size() >= 8) frames_.clear();
    ++tileFrameBuilds_;
    TileFrame& frame = frames_.emplace_back();
    frame.size = cell.size();
    frame.devicePixelRatio = devicePixelRatio;
    frame.fill = fill;
    frame.outline = outline;
    frame.image = QImage(
        QSize(qCeil(cell.width() * devicePixelRatio), qCeil(cell.height() * devicePixelRatio)),
        QImage::Format_ARGB32_Premultiplied);
    frame.image.setDevicePixelRatio(devicePixelRatio);
    frame.image.fill(Qt::transparent);
    QPainter out(&frame.image);
    out.setRenderHint(QPainter::Antialiasing, true);
    out.translate(-cell.topLeft());
    out.setPen(Qt::NoPen);
    out.setBrush(fill);
    out.drawRoundedRect(tile, 3, 3);
    out.setPen(QPen(outline, 1));
    out.setBrush(Qt::NoBrush);
    out.drawRoundedRect(tile, 3, 3);
    out.end();
    frame.ground = ground;
    if (ground.isValid()) {
        // The same blend a paint would make over that ground, made once.
        QImage composed(frame.image.size(), QImage::Format_RGB32);
        composed.setDevicePixelRatio(devicePixelRatio);
        composed.fill(ground);
        QPainter over(&composed);
        over.drawImage(QPointF(0, 0), frame.image);
        if (gridRows.isValid()) {
            // As the paint would draw them: antialiased painter, clipped to the plot.
            over.translate(-cell.topLeft());
            over.setRenderHint(QPainter::Antialiasing, true);
            ClipToRect(&over, plot);
            DrawPlotGrid(&over, plot, {}, gridRows, GridRows::allButFirst);
        }
        over.end();
        frame.image = composed;
    }
    frame.plot = ownPlot;
    frame.gridRows = gridRows;
    return frame.image;
}

const CpuCoreGridDelegate::TileTitle& CpuCoreGridDelegate::Title(int row, const QString& title,
                                                                 int width, const QFont& font,
                                                                 const QPaintDevice* device) const {
    if (row < 0) row = 0;
    if (std::size_t(row) >= titles_.size()) titles_.resize(std::size_t(row) + 1);
    TileTitle& entry = titles_[std::size_t(row)];
    if (entry.text == title && entry.width == width && entry.font == font) return entry;
    entry.text = title;
    entry.width = width;
    entry.font = font;
    entry.laidOut = QStaticText(QFontMetrics(font).elidedText(title, Qt::ElideRight, width));
    entry.laidOut.setTextFormat(Qt::PlainText);
    entry.laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    entry.kept = WithinFont(entry.laidOut.text(), font);
    if (entry.kept) entry.laidOut.prepare(QTransform(), font);
    entry.lineHeight = device ? QFontMetricsF(font, device).height() : QFontMetricsF(font).height();
    return entry;
}

void CpuCoreGridDelegate::DrawTitle(QPainter* painter, const TileTitle& title, const QRectF& area,
                                    const QColor& color) {
    ClipToRect(painter, area);
    painter->setFont(title.font);
    painter->setPen(color);
    // Placed as the header's vertical centring would place the line.
    if (title.kept)
        painter->drawStaticText(
            QPointF(area.left(), area.top() + (area.height() - title.lineHeight) / 2),
            title.laidOut);
    else
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, title.laidOut.text());
}

const QImage* CpuCoreGridDelegate::Look(int row, const QRect& cell, const QImage& frame,
                                        const TileTitle* title, const QRectF& titleArea,
                                        const QColor& titleColor, const QRectF& plot,
                                        const QColor& grid, const QPaintDevice* device) const {
    // Text drawn on the kept image takes that image's resolution for its size.
    if (title && (!device || device->logicalDpiX() != frame.logicalDpiX() ||
                  device->logicalDpiY() != frame.logicalDpiY()))
        return nullptr;
    if (row < 0) row = 0;
    if (std::size_t(row) >= looks_.size()) looks_.resize(std::size_t(row) + 1);
    TileLook& look = looks_[std::size_t(row)];
    const QPointF origin = cell.topLeft();
    const bool same =
        look.frameKey == frame.cacheKey() && look.titled == (title != nullptr) &&
        look.plot == plot.translated(-origin) && look.grid == grid &&
        (!title ||
         (look.text == title->laidOut.text() && look.font == title->font &&
          look.keptText == title->kept && look.lineHeight == title->lineHeight &&
          look.titleColor == titleColor && look.titleArea == titleArea.translated(-origin)));
    if (same) return &look.image;
    ++tileLookBuilds_;
    look.frameKey = frame.cacheKey();
    look.titled = title != nullptr;
    look.plot = plot.translated(-origin);
    look.grid = grid;
    look.text = title ? title->laidOut.text() : QString();
    look.font = title ? title->font : QFont();
    look.keptText = title && title->kept;
    look.lineHeight = title ? title->lineHeight : 0;
    look.titleColor = titleColor;
    look.titleArea = titleArea.translated(-origin);
    look.image = frame.copy();
    // As the paint would draw them over the frame: antialiased, the title under its clip, then
    // the first grid line under the plot's.
    QPainter over(&look.image);
    over.translate(-origin);
    over.setRenderHint(QPainter::Antialiasing, true);
    if (title) DrawTitle(&over, *title, titleArea, titleColor);
    ClipToRect(&over, plot);
    DrawPlotGrid(&over, plot, {}, grid, GridRows::firstOnly);
    over.end();
    return &look.image;
}

}  // namespace kavo::host::linux_client
