#include "host/linux_client/widgets/mini_graph_delegate.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QListView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/kept_text_line.h"
#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/widgets/plot_grid.h"

namespace kavo::host::linux_client {

namespace {

// A device row's graph, at the right of the row.
QRectF DeviceRowGraphRect(const QRect& row) {
    const double m = CurrentDesignMetrics().uiScale;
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
            CurrentDesignMetrics().uiScale};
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

void MiniGraphDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const double m = CurrentDesignMetrics().uiScale;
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

}  // namespace kavo::host::linux_client
